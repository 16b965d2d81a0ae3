/*
 * Moves the plan options dialog's values between the model and TWartosciOpcji. WartosciOpcji
 * copies the week and options fields out, clamping the counters into the dialog's ranges.
 * ZapiszOpcje writes them back and reports in TSkutekOpcji whether the week was recomputed and
 * whether the undo settings changed. OpisObszaru and KatalogSmieci build the dialog's texts: the
 * count of days the chosen range will show, and the listing of .pln files in a folder.
 */
#include "planner/core/opcjeplanu.h"

#include "model/model.h"
#include "model/pliki.h"

#include <algorithm>
#include <cmath>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Stored switches are bytes, and any nonzero byte counts as set.
bool Bajt(std::uint8_t b) { return b != 0; }

}  // namespace

TWartosciOpcji WartosciOpcji(const TModel& m)
{
    const TDni& d = m.Dni;
    const TOpcje& o = m.Opcje;
    TWartosciOpcji w;
    w.Daty = d.DatyWlaczone;
    w.DataPoczatkowa = d.DataPoczatkowa;
    w.WlasneGodziny = d.WlasneGodzinyDnia;
    // Choosing a range only makes sense when the week has at least one day with lesson hours.
    w.ZakresDostepny = d.IleDniZGodzinami > 0;
    w.OdDnia = d.PierwszyWidocznyDzien;
    w.DoDnia = d.OstatniWidocznyDzien;
    w.BazaNumeracji = std::clamp(o.BazaNumeracji, 0, kMaksBazyNumeracji);
    w.ImiePrzedNazwiskiem = Bajt(o.ImiePrzedNazwiskiem);
    w.EksponujOstatnie = Bajt(o.EksponujOstatnie);
    w.WersjaWpisu = o.WersjaWpisu;
    std::copy(o.Sygnaly.begin(), o.Sygnaly.end(), w.Sygnaly.begin());
    std::copy(o.PrzelacznikiPlanowania.begin(), o.PrzelacznikiPlanowania.end(), w.Przelaczniki.begin());
    // the counters keep their values within their ranges
    w.Glebokosc = std::clamp(o.GlebokoscUndo, 0, kMaksGlebokosciCofania);
    w.Odstep = std::clamp(o.OdstepUndo, kMinOdstepuCofania, kMaksOdstepuCofania);
    return w;
}

TSkutekOpcji ZapiszOpcje(TModel& m, const TWartosciOpcji& w, bool zmianaZakresu)
{
    TDni& d = m.Dni;
    TOpcje& o = m.Opcje;
    TSkutekOpcji skutek;
    // Signals and switches are always written back as 0 or 1. They never count as a change in the
    // result.
    for (std::size_t i = 0; i < w.Sygnaly.size(); ++i)
        o.Sygnaly[i] = w.Sygnaly[i] ? 1 : 0;
    for (std::size_t i = 0; i < w.Przelaczniki.size(); ++i)
        o.PrzelacznikiPlanowania[i] = w.Przelaczniki[i] ? 1 : 0;

    // The week counts as changed when the caller says so or when any of the date switch, the start
    // day or the own-hours setting differs.
    skutek.ZmianaDni = zmianaZakresu;
    if (w.Daty != d.DatyWlaczone) {
        d.DatyWlaczone = w.Daty;
        skutek.ZmianaDni = true;
    }
    // a date is a whole day: the time of day is no change
    const double dzien = std::trunc(w.DataPoczatkowa);
    if (dzien != std::trunc(d.DataPoczatkowa)) {
        d.DataPoczatkowa = dzien;
        skutek.ZmianaDni = true;
    }
    if (w.WlasneGodziny != d.WlasneGodzinyDnia) {
        d.WlasneGodzinyDnia = w.WlasneGodziny;
        skutek.ZmianaDni = true;
    }
    // The first and last shown days are taken from the values only when the week changed, and
    // Przelicz then recomputes the week from them.
    if (skutek.ZmianaDni) {
        d.PierwszyWidocznyDzien = w.OdDnia;
        d.OstatniWidocznyDzien = w.DoDnia;
        d.Przelicz();
    }

    o.BazaNumeracji = w.BazaNumeracji;
    o.ImiePrzedNazwiskiem = w.ImiePrzedNazwiskiem ? 1 : 0;
    o.EksponujOstatnie = w.EksponujOstatnie ? 1 : 0;
    // Clamped before narrowing, so a value above 255 stores 255 instead of wrapping.
    o.WersjaWpisu = static_cast<std::uint8_t>(std::clamp(w.WersjaWpisu, 0, kMaksWersjiWpisu));

    // Either counter differing marks the undo store as changed.
    if (w.Glebokosc != o.GlebokoscUndo || w.Odstep != o.OdstepUndo) {
        o.GlebokoscUndo = w.Glebokosc;
        o.OdstepUndo = w.Odstep;
        skutek.ZmianaCofania = true;
    }
    return skutek;
}

QString OpisObszaru(const TDni& dni, int od, int doDnia)
{
    // the days the week's recomputation will show for this choice
    const int k = dni.IleDniZGodzinami;
    // A bad first day falls back to 0, and a bad last day to the last day with hours. For example,
    // with 5 days, od 3 and do 1 give 3..4, so the text reads "2 dni". With no days the count is
    // 0.
    if (od < 0 || od >= k)
        od = 0;
    if (doDnia < od || doDnia >= k)
        doDnia = k - 1;
    const int n = std::max(doDnia - od + 1, 0);
    return QStringLiteral("Obszar obejmuje ") + QString::number(n) +
           (n == 1 ? QStringLiteral(" dzień") : QStringLiteral(" dni"));
}

QStringList KatalogSmieci(const QString& folder)
{
    // The heading line is always returned, even for an empty or unreadable folder.
    QStringList wiersze{QStringLiteral("Katalog śmieciowy ") + folder};
    if (folder.isEmpty())
        return wiersze;
    // read as bytes: a name that is not UTF-8 is listed, in a folder of any name
    const QByteArray k = BajtyNazwy(folder);
    DIR* d = ::opendir(k.constData());
    // A folder that cannot be opened yields only the heading.
    if (!d)
        return wiersze;
    QStringList pliki;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        // The extension is compared case-insensitively, and names shorter than 4 bytes are
        // skipped.
        if (n.size() < 4 || n.right(4).toLower() != ".pln")
            continue;
        struct stat st {};
        const QByteArray sciezka = k + '/' + n;
        // files, links to files, and links that lead nowhere
        if (::stat(sciezka.constData(), &st) == 0 ? S_ISREG(st.st_mode) : ::lstat(sciezka.constData(), &st) == 0)
            pliki << NazwaZBajtow(n);
    }
    ::closedir(d);
    // Sorting happens after decoding, by QString order.
    std::sort(pliki.begin(), pliki.end());
    return wiersze + pliki;
}
