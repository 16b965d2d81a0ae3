/*
 * Draws and edits the cells of the curriculum matrices: the row and column headers, the frame that
 * follows the mouse over a team, the weekly hours with their lower bound, and the six block
 * lengths of the realisation mode. Each routine first checks the cell against the model. It then
 * reads values through TProg and writes them through its setters. A cell's team comes from the
 * subject's team list through GrupyRazem. Placed counts come per group from TProg::Ulozone, or for
 * a whole column from a single pass over the group's subjects table.
 */
#include "dataentry/proguniwer.h"

#include "model/cp1250.h"
#include "model/model.h"

#include <algorithm>
#include <span>

namespace {

// A cell the matrix may address: a stale window can ask beyond the model.
bool JestOczko(const TModel& m, int g, int s) { return JestGrupa(m, g) && JestPrzedmiot(m, s); }

// The groups whose cells a setter of (g, s) writes: g and its team.
TInt16Wektor Razem(const TModel& m, int g, int s)
{
    // When s names no subject, the list holds g alone, so the callers always iterate over at least
    // g.
    TInt16Wektor lista;
    if (JestPrzedmiot(m, s))
        m.Przedmioty[s].Zespoly.GrupyRazem(static_cast<short>(g), lista);
    else
        lista = {static_cast<short>(g)};
    return lista;
}

// Occurrences of every subject in group g's subjects table over the whole
// week, counted in one pass (a column's worth of TProg::Ulozone).
std::vector<int> UlozoneWKolumnie(const TModel& m, int g)
{
    // The vector is sized to every subject even for an invalid group, which gives all zeros, so
    // callers can index any subject.
    std::vector<int> n(static_cast<std::size_t>(m.Przedmioty.Ile()), 0);
    if (!JestGrupa(m, g))
        return n;
    const TDysp& d = m.Oddzialy[g].Przedmioty;
    // Slots past the week's moments or past the table's size are not read.
    const int koniec = std::min(m.Dni.IleMomentow, d.Ile());
    for (int x = 0; x < koniec; ++x)
        for (short e : d.Wpisy(x))
            if (JestPrzedmiot(m, e))
                ++n[static_cast<std::size_t>(e)];
    return n;
}

}  // namespace

// ---- headers ----

void NaglowekPrzedmiotu(const TModel& m, int s, TColor kolorTabeli, TTekstOczka& a)
{
    if (!JestPrzedmiot(m, s))
        return;
    const TPrzedm& p = m.Przedmioty[s];
    a.UstawTekst(0, QString::number(s + 1) + QStringLiteral(". ") + Cp1250NaQString(p.Nazwa));
    if (p.Kolor != kolorTabeli)
        a.UstawKolor(p.Kolor);
}

void NaglowekGrupy(const TModel& m, int g, TColor kolorTabeli, TTekstOczka& a)
{
    if (!JestGrupa(m, g))
        return;
    const TOddz& o = m.Oddzialy[g];
    // The bracketed count covers entries over the whole week (false). For example, 30 hours with
    // 28 placed reads as the name, a line break, then "30 [28]".
    const unsigned godziny = static_cast<unsigned>(m.Prog.GodzinyGrupy(m, g));
    const unsigned zajete = static_cast<unsigned>(m.Prog.ZajeteGrupy(m, g, false));
    a.UstawTekst(0, Cp1250NaQString(o.Nazwa) + QStringLiteral("\r\n") + QString::number(godziny) +
                        QStringLiteral(" [") + QString::number(zajete) + QStringLiteral("]"));
    if (o.Kolor != kolorTabeli)
        a.UstawKolor(o.Kolor);
}

// ---- team highlight ----

bool TPodswietlenieZespolu::Zawiera(int g) const { return razem_.Zawiera(static_cast<short>(g)); }

void TPodswietlenieZespolu::Ruch(const TModel& m, int g, int s, std::vector<int>& doOdswiezenia)
{
    doOdswiezenia.clear();
    // The old row is queued only when it had a frame and the mouse has left that frame's team in
    // that row. When the mouse stays on a member of the framed team, row s is queued below
    // instead, if it is still framed.
    if (razem_.Rozmiar() > 1 && !(s == wierszMyszy_ && Zawiera(g)))
        doOdswiezenia.push_back(wierszMyszy_);
    wierszMyszy_ = s;
    razem_ = ::Razem(m, g, s);
    if (razem_.Rozmiar() > 1) {
        // This avoids queuing the same row twice when the old and new rows coincide.
        if (std::find(doOdswiezenia.begin(), doOdswiezenia.end(), s) == doOdswiezenia.end())
            doOdswiezenia.push_back(s);
    } else {
        // A lone group gets no frame: the empty list makes Zawiera false, so Boki gives 0
        // everywhere, while wierszMyszy_ still records row s.
        razem_.clear();
    }
}

std::uint8_t TPodswietlenieZespolu::Boki(int g, int s) const
{
    if (s != wierszMyszy_ || !Zawiera(g))
        return 0;
    // Start with all four sides, then drop the left side (8) when g-1 is a member and the right
    // side (2) when g+1 is. With team {3,4,5}, cell 4 keeps 1|4 = 5 and cell 3 keeps 1|4|8 = 13.
    std::uint8_t boki = 1 | 2 | 4 | 8;
    if (Zawiera(g - 1))
        boki &= static_cast<std::uint8_t>(~8u);
    if (Zawiera(g + 1))
        boki &= static_cast<std::uint8_t>(~2u);
    return boki;
}

void TPodswietlenieZespolu::Obramuj(int g, int s, TTekstOczka& a) const
{
    const std::uint8_t boki = Boki(g, s);
    if (!boki)
        return;
    a.Ramka = boki;
    a.KolorRamki = kKolorRamkiZespolu;
    a.GruboscRamki = 1;
}

// ---- weekly hours ----

void OpiszGodziny(const TModel& m, int g, int s, TTekstOczka& a)
{
    if (JestOczko(m, g, s))
        a.UstawTekst(0, QString::number(m.Prog.Godziny(m, g, s)));
}

int NajmniejGodzin(const TModel& m, int g, int s)
{
    // The result is the maximum over the team of each member's lessons of s placed in the week.
    // Members with 2 and 3 placed give 3; with no team, only g counts.
    int n = 0;
    for (short x : Razem(m, g, s))
        n = std::max(n, m.Prog.Ulozone(m, x, s, false));
    return n;
}

bool EdytujGodziny(TModel& m, TMiniEdi& edi, const void* siatka, int g, int s, TKlawisz& klawisz, int przycisk)
{
    if (!JestOczko(m, g, s))
        return false;
    // a middle click changes nothing
    if (przycisk != 0 && przycisk != 1 && przycisk != 2)
        return false;
    // The hours are edited as a double with NajmniejGodzin as the floor and kMaksGodzinTygodniowo
    // as the ceiling, then truncated to int when stored.
    double v = m.Prog.Godziny(m, g, s);
    if (!edi.EdytujLiczbe(v, klawisz, przycisk, 1, NajmniejGodzin(m, g, s), kMaksGodzinTygodniowo, 0, siatka, g, s))
        return false;
    m.Prog.UstawGodziny(m, g, s, static_cast<int>(v));
    return true;
}

bool KopiujGodzinyZPoprzedniej(TModel& m, int c)
{
    if (c < 1 || !JestGrupa(m, c))
        return false;
    // Column c's placed counts come from one pass, so the group's own floor for each subject costs
    // no further scan.
    const std::vector<int> ulozone = UlozoneWKolumnie(m, c);
    for (int s = 0; s < m.Przedmioty.Ile(); ++s) {
        // The previous column's hours are taken, but never fewer than c's own placed lessons.
        // Previous 2 with 3 placed gives 3.
        int v = std::max(ulozone[static_cast<std::size_t>(s)], m.Prog.Godziny(m, c - 1, s));
        // the team's other members are counted only where they matter
        if (v < kMaksGodzinTygodniowo && m.Prog.IleRazem(m, c, s))
            v = std::max(v, NajmniejGodzin(m, c, s));
        // Only changed cells are written, so unchanged ones are not set again over their teams.
        if (v != m.Prog.Godziny(m, c, s))
            m.Prog.UstawGodziny(m, c, s, v);
    }
    return true;
}

// ---- realisation mode ----

void OpiszBloki(const TModel& m, int g, int s, TTekstOczka& a)
{
    // Below 2 weekly hours a cell has no room for blocks and stays empty.
    if (!JestOczko(m, g, s) || m.Prog.Godziny(m, g, s) < 2)
        return;
    a.UstawPodzial(kBlokowOczka, 1);
    for (int i = 0; i < kBlokowOczka; ++i) {
        const int b = m.Prog.Blok(m, g, s, i);
        if (b > 1)
            a.UstawTekst(i, QString::number(b));
    }
}

int BlokWPunkcie(int xm, int szerokosc)
{
    if (szerokosc <= 0 || xm <= 0)
        return 0;
    // The product is computed in long long so it cannot overflow int. For example, xm 50 in a
    // width of 120 gives 50*6/120 = 2, and xm equal to the width gives 6, clamped to 5.
    return std::min(kBlokowOczka - 1, static_cast<int>(static_cast<long long>(xm) * kBlokowOczka / szerokosc));
}

bool KliknijBlok(TModel& m, int g, int s, int i, int przycisk)
{
    if (!JestOczko(m, g, s) || i < 0 || i >= kBlokowOczka)
        return false;
    const int b = m.Prog.Blok(m, g, s, i);
    // Any other button leaves the block as it is but still returns true.
    if (przycisk == 1)
        m.Prog.UstawBlok(m, g, s, i, static_cast<std::uint8_t>(b + 1));
    else if (przycisk == 2)
        m.Prog.UstawBlok(m, g, s, i, static_cast<std::uint8_t>(b - 1));
    return true;
}

bool KopiujBlokiZPoprzedniej(TModel& m, int c)
{
    if (c < 1 || !JestGrupa(m, c))
        return false;
    // Every block of every subject is copied without comparison; the setter fits each one to
    // column c's own cell.
    for (int s = 0; s < m.Przedmioty.Ile(); ++s)
        for (int i = 0; i < kBlokowOczka; ++i)
            m.Prog.UstawBlok(m, c, s, i, m.Prog.Blok(m, c - 1, s, i));
    return true;
}
