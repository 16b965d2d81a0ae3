/*
 * Computes the progress tables for teachers and student groups and serves them to two grids. Buduj
 * fills both row lists from the model's curriculum and placement counts, keeping only rows that
 * pass Filtr through Przechodzi. UstawWiersze sizes a grid from those lists. The grid sources
 * lewa_ and prawa_ call back into Naglowek, Oczko and Schowek, which read only the stored lists
 * and the model. Sumy and Etykiety recompute the plan totals on every call and ignore the filter,
 * so only the lists need Buduj to run again after Filtr or Zespolowo changes, and before the rows
 * are sized or drawn.
 */
#include "publish/zaawansowanie.h"

#include "model/blad.h"
#include "model/model.h"
#include "model/pomocnicze.h"

namespace Publikacja {

namespace {

constexpr int kKolumn = 5;
constexpr int kSzerKolumny = 60;
constexpr int kSzerInfo = 20;
constexpr int kWysInfo = 28;
// Oczko uses this to paint every cell of a row whose entered hours equal its curriculum hours.
constexpr TColor kKolorZrealizowanych = 0x00FFFF00;  // aqua

QString Liczba(int n) { return TLiczba(n).TekstU(); }

}  // namespace

TZaawansowanie::TZaawansowanie(TModel& m) : m_(m) {}

void TZaawansowanie::UstawDomyslne(Celledi::TCellEdiModel& g) const
{
    g.UstawIlx(kKolumn);
    g.UstawDefaultSzerIo(kSzerKolumny);
    g.zainicjuj_grid_szer(true);
    g.UstawSzerInfo(kSzerInfo);
    g.UstawWysInfo(kWysInfo);
    TCzcionka f = g.Font();
    f.nazwa = "Arial";
    g.UstawFont(f);
    g.UstawOptions(g.Options() & ~Celledi::goRowSizing);
}

void TZaawansowanie::Podlacz(Celledi::TCellEdiModel& g, bool lewa)
{
    if (lewa)
        Celledi::Podlacz(g, lewa_);
    else
        Celledi::Podlacz(g, prawa_);
}

bool TZaawansowanie::Przechodzi(const TOpis& o) const
{
    // "Z brakami" keeps any mismatch, so a teacher with 12 hours and 14 entered passes as well as
    // one with 10 entered. Any value other than 1 or 2 keeps every row.
    switch (Filtr) {
    case kZBrakami: return o.Godziny != o.Wpisano;
    case kZrealizowani: return o.Godziny == o.Wpisano;
    default: return true;
    }
}

void TZaawansowanie::Buduj()
{
    KlepsydrKursor klepsydra;
    nauczyciele_.clear();
    grupy_.clear();
    // Counted once for every teacher: a teacher's sums walk every subject.
    const TUlozone wszystkie = TProg::PoliczUlozone(m_, false);
    // With true the count is limited to the editing period and feeds the third column; with false
    // it covers the whole week.
    const TUlozone widoczne = TProg::PoliczUlozone(m_, true);
    // Zespolowo goes to both the hours and the entered counts, so one reduction rule applies to
    // both sides of the "Pozostaje" difference.
    const std::vector<int> godziny = m_.Prog.GodzinyNauczycieli(m_, Zespolowo);
    const std::vector<int> wpisano = m_.Prog.UlozoneNauczycieli(m_, Zespolowo, wszystkie);
    const std::vector<int> wOkresie = m_.Prog.UlozoneNauczycieli(m_, Zespolowo, widoczne);
    // The three vectors are indexed by teacher number, so each must hold one entry per teacher.
    for (int t = 0; t < m_.Nauczyciele.Ile(); ++t) {
        const auto i = static_cast<std::size_t>(t);
        const TOpis o{t, godziny[i], wpisano[i], wOkresie[i]};
        if (Przechodzi(o))
            nauczyciele_.push_back(o);
    }
    // Groups are counted one by one from the model. false gives the whole week and true gives the
    // editing period, as for the teachers.
    for (int g = 0; g < m_.Oddzialy.Ile(); ++g) {
        const TOpis o{g, m_.Prog.GodzinyGrupy(m_, g), m_.Prog.ZajeteGrupy(m_, g, false),
                      m_.Prog.ZajeteGrupy(m_, g, true)};
        if (Przechodzi(o))
            grupy_.push_back(o);
    }
}

void TZaawansowanie::UstawWiersze(Celledi::TCellEdiModel& g, bool lewa) const
{
    // An empty list still gets one row, which Oczko fills with dots.
    g.UstawIly(std::max(1, static_cast<int>(Wiersze(lewa).size())));
}

TSumyPlanu TZaawansowanie::Sumy() const
{
    TSumyPlanu s;
    s.Razem = m_.Prog.SumaGodzin(m_);
    s.Wpisano = m_.Prog.SumaZajetych(m_, false);
    s.WOkresie = m_.Prog.SumaZajetych(m_, true);
    // A negative result is possible: 12 hours with 14 entered gives -2.
    s.DoWpisania = s.Razem - s.Wpisano;
    return s;
}

std::array<QString, 4> TZaawansowanie::Etykiety() const
{
    const TSumyPlanu s = Sumy();
    return {QStringLiteral("Razem: %1").arg(s.Razem), QStringLiteral("Wpisano: %1").arg(s.Wpisano),
            QStringLiteral("W okresie edycyjnym: %1").arg(s.WOkresie),
            QStringLiteral("Do wpisania: %1").arg(s.DoWpisania)};
}

int TZaawansowanie::Osoba(bool lewa, int y) const
{
    const auto& w = Wiersze(lewa);
    // The placeholder row of an empty list is also outside, so it gives -1.
    if (y < 0 || static_cast<std::size_t>(y) >= w.size())
        return -1;
    return w[static_cast<std::size_t>(y)].Osoba;
}

void TZaawansowanie::Naglowek(bool lewa, int x, TTekstOczka& a) const
{
    static const char* const kNaglowki[kKolumn] = {nullptr, "Razem", "Wpisano", "W okresie\redycyjnym", "Pozostaje"};
    if (x < 0 || x >= kKolumn)
        return;
    a.UstawTekst(0, x == 0 ? QString::fromLatin1(lewa ? "Nauczyciel" : "Grupa") : QString::fromLatin1(kNaglowki[x]));
}

void TZaawansowanie::Oczko(bool lewa, int x, int y, TTekstOczka& a) const
{
    const auto& w = Wiersze(lewa);
    if (x < 0 || x >= kKolumn || y < 0)
        return;
    // An empty list shows only the placeholder row, and every column of it gets dots.
    if (w.empty()) {
        WpiszKropki(a, 0);
        return;
    }
    if (static_cast<std::size_t>(y) >= w.size())
        return;
    const TOpis& o = w[static_cast<std::size_t>(y)];
    switch (x) {
    case 0:
        // The index is checked against the model before it is named, so a row left over from an
        // older Buduj shows an empty name cell.
        if (lewa && JestNauczyciel(m_, o.Osoba))
            a.UstawTekst(0, Tekst(m_.Nauczyciele[o.Osoba].Opis(ImiePrzedNazwiskiem(m_))));
        else if (!lewa && JestGrupa(m_, o.Osoba))
            a.UstawTekst(0, Tekst(m_.Oddzialy[o.Osoba].Nazwa));
        break;
    case 1: a.UstawTekst(0, Liczba(o.Godziny)); break;
    case 2: a.UstawTekst(0, Liczba(o.Wpisano)); break;
    case 3: a.UstawTekst(0, Liczba(o.WOkresie)); break;
    // Column 4, "Pozostaje": 12 hours with 10 entered shows 2.
    default: a.UstawTekst(0, Liczba(o.Godziny - o.Wpisano)); break;
    }
    // This applies to every column, the name included, and also to rows whose hours and entries
    // are both 0.
    if (o.Wpisano == o.Godziny)
        a.UstawKolor(kKolorZrealizowanych);
}

std::string TZaawansowanie::Schowek(bool lewa, int x, int y) const
{
    TTekstOczka a;
    Oczko(lewa, x, y, a);
    // The cell is built the same way as for drawing, so the clipboard gets exactly the shown first
    // line.
    return QStringNaCp1250(a.DajTekst(0));
}

}  // namespace Publikacja
