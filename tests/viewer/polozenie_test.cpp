// The viewer's windows and their bounds in its settings file: the main
// window and the five companions read with frames on the screen, shown,
// closed with the program, started again: the same frames, start after
// start. A frame past the screen's edges is shown whole on it and written
// as shown. Under Xvfb with openbox (viewer_polozenie_openbox) the window
// manager frames the windows; on the offscreen platform the same holds with
// its frames.
#include "plan/siatkiokien.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "tests/support/ramki.h"
#include "tests/viewer/stanowisko.h"
#include "viewer/core/konfiguracjaprzegladarki.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRect>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

using namespace ramki;

namespace {

constexpr int kOkien = 6;

// The records of the settings file in the order of the windows below.
std::array<TPolozenie*, kOkien> Rekordy(TKonfiguracjaPrzegladarki& k)
{
    return {&k.Menu.Polozenie,
            &k.DyspSala.Ramka.Polozenie,
            &k.DyspOddz.Ramka.Polozenie,
            &k.DyspNaucz.Ramka.Polozenie,
            &k.PlanNaucz.Ramka.Polozenie,
            &k.PlanSal.Ramka.Polozenie};
}

std::array<QWidget*, kOkien> Okna(TStanowiskoPrzegladarki& s)
{
    TOknaPrzegladarki& o = *s.Okna;
    return {o.Menu.get(), o.DyspSala.get(), o.DyspOddz.get(), o.DyspNaucz.get(), o.PlanNaucz.get(), o.PlanSal.get()};
}

constexpr std::array<TPolecenieVmenu, kOkien - 1> kPrzyciski{TPolecenieVmenu::OknoSal, TPolecenieVmenu::OknoOddz,
                                                             TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::PlanNaucz,
                                                             TPolecenieVmenu::PlanSal};

// A settings file naming the sample plan, with these frames and the
// windows' own grids.
std::string Konfiguracja(const std::array<TPolozenie, kOkien>& ramki)
{
    TKonfiguracjaPrzegladarki k;
    k.PlikPlanu = QStringLiteral(TABULON_PRZYKLAD);
    k.Menu.Uklad = UkladPrzegladarki();
    k.DyspSala.Ramka.Uklad = UkladOkna(kOknoDyspSala);
    k.DyspOddz.Ramka.Uklad = UkladOkna(kOknoDyspOddz);
    k.DyspNaucz.Ramka.Uklad = UkladOkna(kOknoDyspNaucz);
    k.PlanNaucz.Ramka.Uklad = UkladOkna(kOknoPlanNaucz);
    k.PlanSal.Ramka.Uklad = UkladOkna(kOknoPlanSal);
    const auto r = Rekordy(k);
    for (int i = 0; i < kOkien; ++i)
        *r[i] = ramki[i];
    return BajtyKonfiguracjiPrzegladarki(k, 104);
}

// A window's frame once shown: where expected, or (none expected) anywhere
// wholly on the screen's free area with the size of its record.
using TOczekiwane = std::array<std::optional<TPolozenie>, kOkien>;

// One run of the viewer over the settings file `plik` holding `rekordy`:
// the main window shown, each companion from its button, every frame as
// expected and reporting its record as its bounds; then the companions
// closed and the main window, which writes the file. Gives the file's
// bytes after the run.
std::string Uruchom(const std::array<TPolozenie, kOkien>& rekordy, const TOczekiwane& oczekiwane)
{
    const std::string plik = Konfiguracja(rekordy);
    TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
    {
        QFile f(s.Konfiguracja());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(plik.data(), static_cast<qint64>(plik.size()));
    }
    const auto okna = Okna(s);
    s.Menu().show();
    for (int i = 1; i < kOkien; ++i)
        s.Menu().Przycisk(kPrzyciski[static_cast<std::size_t>(i - 1)])->click();
    for (int i = 0; i < kOkien; ++i) {
        SCOPED_TRACE(okna[i]->metaObject()->className());
        EXPECT_TRUE(okna[i]->isVisible());
        if (oczekiwane[i]) {
            EXPECT_TRUE(CzekajNaRamke(okna[i], *oczekiwane[i], rekordy[i]))
                << "shown at " << Ramka(okna[i]) << ", not " << *oczekiwane[i];
            continue;
        }
        EXPECT_TRUE(CzekajNaSpokoj({okna[i]}));
        const QRect r = okna[i]->windowHandle()->frameGeometry();
        const TPolozenie& p = rekordy[i];
        EXPECT_TRUE(Obszar().contains(r)) << "shown at " << Ramka(okna[i]);
        EXPECT_EQ(r.size(), QSize(p.prawo - p.lewo, p.dol - p.gora)) << "shown at " << Ramka(okna[i]);
        EXPECT_EQ(PolozenieOkna(okna[i]), p);
    }
    for (int i = kOkien - 1; i >= 1; --i)
        okna[i]->close();
    s.Menu().close();
    QFile f(s.Konfiguracja());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

std::array<TPolozenie, kOkien> Zapisane(const std::string& plik)
{
    TKonfiguracjaPrzegladarki k;
    EXPECT_TRUE(CzytajKonfiguracjePrzegladarki(plik, k));
    std::array<TPolozenie, kOkien> r;
    const auto z = Rekordy(k);
    for (int i = 0; i < kOkien; ++i)
        r[i] = *z[i];
    return r;
}

}  // namespace

TEST(PolozenieNaEkraniePrzegladarki, EveryWindowKeepsItsFrameStartAfterStart)
{
    std::array<TPolozenie, kOkien> rekordy;
    {
        // the windows' sizes as their forms set them
        TStanowiskoPrzegladarki wzor;
        const auto okna = Okna(wzor);
        for (int i = 0; i < kOkien; ++i)
            rekordy[i] = NaEkranie(okna[i], i);
    }
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        TOczekiwane oczekiwane;
        std::copy(rekordy.begin(), rekordy.end(), oczekiwane.begin());
        const auto zapisane = Zapisane(Uruchom(rekordy, oczekiwane));
        for (int i = 0; i < kOkien; ++i)
            EXPECT_EQ(zapisane[i], rekordy[i]) << "window " << i;
        rekordy = zapisane;
    }
}

// Shown moved onto the screen, written as stored: the fit to this screen is
// no place of the user's. The main window, shown first, goes into the
// corner; the companions after it go where they hide no title bar, so
// wholly on the screen with their sizes, somewhere.
TEST(PolozenieNaEkraniePrzegladarki, AWindowPastTheScreensEdgesIsShownWholeOnItAndWrittenAsStored)
{
    std::array<TPolozenie, kOkien> rekordy;
    TOczekiwane oczekiwane;
    {
        // the windows' sizes as their forms set them
        TStanowiskoPrzegladarki wzor;
        const auto okna = Okna(wzor);
        for (int i = 0; i < kOkien; ++i)
            rekordy[i] = PozaEkranem(okna[i], i % 2 ? 0 : 60, 40);
        oczekiwane[0] = Przesuniety(rekordy[0]);
    }
    const auto zapisane = Zapisane(Uruchom(rekordy, oczekiwane));
    for (int i = 0; i < kOkien; ++i)
        EXPECT_EQ(zapisane[i], rekordy[i]) << "window " << i;
}
