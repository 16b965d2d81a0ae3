/*
 * Writes a grid as tab-separated records for a spreadsheet: a header with the style, the sheet's
 * column and row counts and their sizes, a record per day band, a record per sub-cell, and an end
 * marker. TPisarz asks every cell through the grid's OnOczko twice. Przygotuj finds the largest
 * division in each grid column and row, so that each one spans that many sheet columns or rows.
 * Oczka then writes the records at those places. The grid comes from a teachers' or rooms' sheet,
 * the plan editor's cells, a grid handed in, or TStosMikroplanow, which stacks micro-plans.
 * UstawieniaExcela clamps the settings first.
 */
#include "publish/arkuszkalk.h"

#include "controls/core/celledimodel.h"
#include "controls/core/rysunek.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "plan/siatkiokien.h"
#include "publish/arkusz.h"
#include "publish/mikroplan.h"

#include <algorithm>
#include <vector>

namespace {

using Publikacja::TArkusz;
using Publikacja::TMikroplan;

// Each header line ends with TAB and CR; each record also ends its fields with a TAB before the
// CR.
const QString kKoniecLinii = QStringLiteral("\t\r");
const QString kKoniec = QStringLiteral("KONIEC");
// A cell that has nothing valid to show.
const QString kKropki = QStringLiteral(".....");
// The widths and heights lines break after every this many values.
constexpr int kWartosciWLinii = 250;
// Kinds of record.
constexpr int kRekordOczka = 1;
// The Rodzaj field tells a day band from an ordinary cell record.
constexpr int kRekordDnia = 2;
// Alignment of the day bands: centred both ways.
constexpr int kDoSrodka = 2;
// A micro-plan's title is that much larger than the grid's font, on white.
constexpr int kTytulWiekszy = 4;
constexpr TColor kKolorTytulu = 0x00FFFFFF;

// The layout a window keeps in the plan file, over its form's grid.
void UstawSiatke(Celledi::TCellEdiModel& g, int blok, const TStanOkien& okna, const TUkladSiatki& uklad)
{
    // The saved layout is applied over the form's grid only when the window's state was read and
    // the layout's rok is non-zero.
    UstawSiatkeOkna(blok, g);
    if (okna.Odczytane[static_cast<std::size_t>(blok)] && uklad.rok != 0)
        g.ZastosujUklad(uklad);
}

// One record, its fields in order.
struct TRekord {
    QString Tekst;
    // Kol and Wiersz pairs are an inclusive span of 1-based sheet columns and rows; Lewo, Gora,
    // Szer and Wys are in pixels.
    int Kol1 = 0, Wiersz1 = 0, Kol2 = 0, Wiersz2 = 0;
    int Lewo = 0, Gora = 0, Szer = 0, Wys = 0;
    TColor Kolor = 0;
    int Rozmiar = 0;
    // Oczko writes a sub-cell's justification plus one into these fields.
    int Just = 1, JustVert = 1;
    int Rodzaj = kRekordOczka;
};

// The sheet's place of every grid column (row): its first sheet column and
// left pixel, before any sub-cell division.
struct TOs {
    std::vector<int> k;  // sheet columns per grid column (the most divided cell)
    std::vector<int> pierwsza;
    std::vector<int> piksel;
    std::vector<int> rozmiar;  // pixels
    int Ile() const { return static_cast<int>(k.size()); }

    // `margines` the first sheet column's size, `odstep` the gaps (0: none).
    void Rozloz(int margines, int odstep)
    {
        const int n = Ile();
        pierwsza.assign(static_cast<std::size_t>(n), 0);
        piksel.assign(static_cast<std::size_t>(n), 0);
        // Sheet column 1 is the margin, so the first grid column starts at 2, or at 3 after a gap.
        int kol = 2, pik = margines;
        if (odstep > 0) {
            ++kol;
            pik += odstep;
        }
        for (int c = 0; c < n; ++c) {
            const auto i = static_cast<std::size_t>(c);
            pierwsza[i] = kol;
            piksel[i] = pik;
            kol += k[i];
            pik += rozmiar[i];
            if (odstep > 0) {
                ++kol;
                pik += odstep;
            }
        }
    }

    // The sizes of every sheet column (row), the margin first.
    std::vector<int> Rozmiary(int margines, int odstep) const
    {
        // The list follows the order Rozloz counts in, so entry i - 1 is the size of sheet column
        // i. A grid column's pixels are split into k equal parts: 60 over 2 gives 30 and 30, and a
        // remainder is dropped.
        std::vector<int> w{margines};
        if (odstep > 0)
            w.push_back(odstep);
        for (int c = 0; c < Ile(); ++c) {
            const auto i = static_cast<std::size_t>(c);
            w.insert(w.end(), static_cast<std::size_t>(k[i]), rozmiar[i] / k[i]);
            if (odstep > 0)
                w.push_back(odstep);
        }
        return w;
    }
};

// The micro-plans of every teacher, group or room (or of those in use) one
// under another in a hidden grid: per entity a title row, the template's
// header row, its rows and a gap row. The template is the availability
// window's grid, bound to each entity as its cells are asked.
class TStosMikroplanow : public Celledi::IZrodloSiatki {
public:
    TStosMikroplanow(TModel& m, const TPlan& p, const TWidokPlanu& w, const TStanOkien& okna, int rodzaj,
                     bool tylkoUzywane);
    TStosMikroplanow(const TStosMikroplanow&) = delete;
    TStosMikroplanow& operator=(const TStosMikroplanow&) = delete;

    Celledi::TCellEdiModel& Siatka() { return siatka_; }
    int Encji() const { return static_cast<int>(encje_.size()); }

    // Set by the last cell asked: the title of a block, a plan cell.
    bool Tytul = false;
    bool Dane = false;

    void OnOczko(Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) override { Oczko(x, y, a); }

private:
    void Oczko(int x, int y, TTekstOczka& a);

    const TModel& m_;
    TMikroplan mp_;
    int rodzaj_;
    std::vector<int> encje_;
    Celledi::TCellEdiModel szablon_;
    Celledi::TCellEdiModel siatka_;
    // The template's rows plus kWierszyBloku.
    int blok_ = 0;  // rows of one entity
};

// Rows a block adds to the template's: title, header, gap.
constexpr int kWierszyBloku = 3;
constexpr int kWysTytulu = 20;
constexpr int kWysOdstepu = 10;

// 0 is a teacher, 1 a group, and any other value a room.
TMikroplan::TRodzaj RodzajMikroplanu(int rodzaj)
{
    switch (rodzaj) {
    case 0: return TMikroplan::TRodzaj::Nauczyciel;
    case 1: return TMikroplan::TRodzaj::Grupa;
    default: return TMikroplan::TRodzaj::Sala;
    }
}

TStosMikroplanow::TStosMikroplanow(TModel& m, const TPlan& p, const TWidokPlanu& w, const TStanOkien& okna, int rodzaj,
                                   bool tylkoUzywane)
    : m_(m), mp_(m, p, RodzajMikroplanu(rodzaj)), rodzaj_(rodzaj)
{
    mp_.Widok = &w;
    // Every entity is kept, or only those WPlanie reports when tylkoUzywane is set, in index
    // order.
    const int n = rodzaj == 0 ? m.Nauczyciele.Ile() : rodzaj == 1 ? m.Oddzialy.Ile() : m.Sale.Ile();
    for (int i = 0; i < n; ++i) {
        const bool uzywany = rodzaj == 0   ? m.Nauczyciele.WPlanie(m.Dni, i, true, true, false, true)
                             : rodzaj == 1 ? m.Oddzialy.WPlanie(m.Dni, i, true, true, false, true)
                                           : m.Sale.WPlanie(m.Dni, i, true, true, false, true);
        if (!tylkoUzywane || uzywany)
            encje_.push_back(i);
    }

    // the template: the window's grid bound to the first entity, not shown
    const int blok = rodzaj == 0 ? kOknoDyspNaucz : rodzaj == 1 ? kOknoDyspOddz : kOknoDyspSala;
    const TOknoNaWierzchu& st = rodzaj == 0 ? okna.DyspNaucz : rodzaj == 1 ? okna.DyspOddz : okna.DyspSala;
    UstawSiatke(szablon_, blok, okna, st.Ramka.Uklad);
    mp_.Podlacz(szablon_);
    mp_.Zwiaz(0);
    mp_.UstawSiatke(szablon_, kBrakMomentu);

    // Stack column 0 takes the template's info column, and column c + 1 takes template column c.
    const int kolumn = szablon_.Ilx();
    const int wierszy = szablon_.Ily();
    blok_ = wierszy + kWierszyBloku;
    siatka_.UstawIlx(kolumn + 1);
    siatka_.UstawSzerIo(0, szablon_.SzerInfo());
    for (int c = 0; c < kolumn; ++c)
        siatka_.UstawSzerIo(c + 1, szablon_.SzerIo(c));
    // The grid keeps at least one row even with no entities. TPisarz counts no rows in that case.
    siatka_.UstawIly(std::max(1, blok_ * Encji()));
    for (int e = 0; e < Encji(); ++e) {
        // Example: a template of 5 rows gives blok_ 8. Entity 1 has its title on row 8, header on
        // 9, data on 10 to 14 and the gap on 15.
        const int y = e * blok_;
        siatka_.UstawWysIo(y, kWysTytulu);
        siatka_.UstawWysIo(y + 1, szablon_.WysInfo());
        for (int r = 0; r < wierszy; ++r)
            siatka_.UstawWysIo(y + 2 + r, szablon_.WysIo(r));
        siatka_.UstawWysIo(y + blok_ - 1, kWysOdstepu);
    }
    siatka_.UstawInfoKolor(szablon_.InfoKolor());
    siatka_.UstawOczkoKolor(szablon_.OczkoKolor());
    siatka_.UstawDefaultJust(szablon_.DefaultJust());
    siatka_.UstawDefaultJustVert(szablon_.DefaultJustVert());
    siatka_.UstawFont(szablon_.Font());
    // The stack's grid asks its cells through this object's OnOczko.
    Celledi::Podlacz(siatka_, *this);
}

void TStosMikroplanow::Oczko(int x, int y, TTekstOczka& a)
{
    // Both flags are cleared first, so any cell that is neither a title nor a plan cell leaves
    // them false.
    Tytul = false;
    Dane = false;
    // Example: blok_ 8, y 13 gives nr 1 and r 5, which is template row 3.
    const int nr = y / blok_;
    const int r = y % blok_;
    if (x < 0 || nr < 0 || nr >= Encji())
        return;
    const int e = encje_[static_cast<std::size_t>(nr)];
    // The template is rebound on every cell, so its callbacks always answer for this block's
    // entity.
    mp_.Zwiaz(e);
    if (r == 0) {
        // Only column 0 carries the title; TPisarz widens it across the block.
        if (x > 0)
            return;
        Tytul = true;
        switch (rodzaj_) {
        case 0:
            a.UstawTekst(0, Cp1250NaQString(m_.Nauczyciele[e].Opis(ImiePrzedNazwiskiem(m_))));
            a.UstawKolor(m_.Nauczyciele[e].Kolor);
            break;
        case 1:
            a.UstawTekst(0, Cp1250NaQString(m_.Oddzialy[e].Nazwa));
            a.UstawKolor(m_.Oddzialy[e].Kolor);
            break;
        default:
            a.UstawTekst(0, Cp1250NaQString(m_.Sale[e].Nazwa));
            a.UstawKolor(m_.Sale[e].Kolor);
            break;
        }
    } else if (r == 1) {
        // The header row asks the template's top info for column x - 1; its column 0 stays empty.
        if (x > 0 && szablon_.OnTopInfo)
            szablon_.OnTopInfo(&szablon_, x - 1, a);
    } else if (r < blok_ - 1) {
        if (x == 0) {
            if (szablon_.OnLeftInfo)
                szablon_.OnLeftInfo(&szablon_, r - 2, a);
        } else if (szablon_.OnOczko) {
            szablon_.OnOczko(&szablon_, x - 1, r - 2, a);
            Dane = true;
        }
    }
}

class TPisarz {
public:
    // Without u.Dni, no day bands or hour labels are written.
    TPisarz(Celledi::TCellEdiModel& g, const TStanExcela& u, const TDni* dni, const TStosMikroplanow* stos)
        : g_(g), u_(u), dni_(u.Dni ? dni : nullptr), stos_(stos)
    {
    }

    QString Opis();

private:
    TTekstOczka Zapytaj(int c, int r) const;
    void Przygotuj();
    void Naglowek();
    void Dni();
    void Oczka();
    void Oczko(int c, int r);
    void Pisz(const TRekord& r);
    void PiszLiczby(const std::vector<int>& w);
    QString EtykietaGodziny(int r) const;
    int OstatniaKolumnaBloku() const;

    Celledi::TCellEdiModel& g_;
    const TStanExcela& u_;
    const TDni* dni_;
    const TStosMikroplanow* stos_;
    TOs x_, y_;
    QString czcionka_;
    QString w_;
};

TTekstOczka TPisarz::Zapytaj(int c, int r) const
{
    // Header cells start in the info colour and others in the cell colour, with the grid's default
    // justification, before the owner fills them.
    const TColor kolor = c == 0 || r == 0 ? g_.InfoKolor() : g_.OczkoKolor();
    TTekstOczka a(kolor, g_.DefaultJust(), g_.DefaultJustVert());
    if (g_.OnOczko)
        g_.OnOczko(&g_, c, r, a);
    // an owner that left the division and the sub-cells apart gets one sub-cell
    if (a.Ilx < 1 || a.Ily < 1 || a.IlePodoczek() < a.Ilx * a.Ily)
        a.UstawPodzial(1, 1);
    return a;
}

void TPisarz::Przygotuj()
{
    const int n = g_.Ilx();
    // a stack without entities has no rows at all (a grid keeps one)
    const int m = stos_ && stos_->Encji() == 0 ? 0 : g_.Ily();
    x_.k.assign(static_cast<std::size_t>(n), 1);
    y_.k.assign(static_cast<std::size_t>(m), 1);
    x_.rozmiar.resize(static_cast<std::size_t>(n));
    y_.rozmiar.resize(static_cast<std::size_t>(m));
    for (int c = 0; c < n; ++c)
        x_.rozmiar[static_cast<std::size_t>(c)] = std::max(0, g_.SzerIo(c));
    for (int r = 0; r < m; ++r)
        y_.rozmiar[static_cast<std::size_t>(r)] = std::max(0, g_.WysIo(r));
    // Example: if one cell in a column has 3 sub-cells across, k becomes 3, and every cell of that
    // column spans 3 sheet columns.
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < m; ++r) {
            const TTekstOczka a = Zapytaj(c, r);
            auto& kx = x_.k[static_cast<std::size_t>(c)];
            auto& ky = y_.k[static_cast<std::size_t>(r)];
            kx = std::max(kx, a.Ilx);
            ky = std::max(ky, a.Ily);
        }
    x_.Rozloz(u_.MarginesLewy, u_.OdstepPoziomy);
    y_.Rozloz(u_.MarginesGorny, u_.OdstepPionowy);
    czcionka_ = Cp1250NaQString(g_.Font().nazwa);
}

// Each value is followed by a TAB. An extra CR follows index 250, 500 and so on, except after the
// last value, and a CR ends the list.
void TPisarz::PiszLiczby(const std::vector<int>& w)
{
    const int n = static_cast<int>(w.size());
    for (int i = 0; i < n; ++i) {
        w_ += QString::number(w[static_cast<std::size_t>(i)]);
        w_ += QLatin1Char('\t');
        if (i > 0 && i % kWartosciWLinii == 0 && i != n - 1)
            w_ += QLatin1Char('\r');
    }
    w_ += QLatin1Char('\r');
}

void TPisarz::Naglowek()
{
    const std::vector<int> szer = x_.Rozmiary(u_.MarginesLewy, u_.OdstepPoziomy);
    const std::vector<int> wys = y_.Rozmiary(u_.MarginesGorny, u_.OdstepPionowy);
    // The counts include the margin and gap entries Rozmiary adds.
    w_ += QString::number(u_.Styl) + kKoniecLinii;
    w_ += QString::number(szer.size()) + QLatin1Char('\t') + QString::number(wys.size()) + kKoniecLinii;
    PiszLiczby(szer);
    PiszLiczby(wys);
}

void TPisarz::Pisz(const TRekord& r)
{
    // The resolved colour is written as separate red, green and blue numbers.
    const TColor k = Celledi::RozwiazKolor(r.Kolor);
    // clang-format off
    const int liczby[] = {r.Kol1, r.Wiersz1, r.Kol2, r.Wiersz2, r.Lewo, r.Gora, r.Szer, r.Wys,
                          Celledi::Czerwony(k), Celledi::Zielony(k), Celledi::Niebieski(k)};
    // clang-format on
    w_ += r.Tekst;
    w_ += QLatin1Char('\t');
    for (int v : liczby) {
        w_ += QString::number(v);
        w_ += QLatin1Char('\t');
    }
    w_ += czcionka_;
    w_ += QLatin1Char('\t');
    const int reszta[] = {r.Rozmiar, r.Just, r.JustVert, r.Rodzaj, u_.Obwodki ? 1 : 0};
    for (int v : reszta) {
        w_ += QString::number(v);
        w_ += QLatin1Char('\t');
    }
    w_ += QLatin1Char('\r');
}

// The day bands in the left margin, beside the rows of each shown day.
void TPisarz::Dni()
{
    // Bands need the days and at least one column.
    if (!dni_ || x_.Ile() == 0)
        return;
    const int wierszy = y_.Ile();
    for (int i = 0; i < dni_->WidoczneDni; ++i) {
        const int d = dni_->DzienZGodzinami(i, true);
        // Days without hours have no rows and get no band.
        if (d < 0 || dni_->IleGodzinDnia(d) == 0)
            continue;
        // The day's first and last hours go to their shown rows, plus one for the header row.
        const int r1 = dni_->NaWzgledny(dni_->NrGodziny(d, 0)) + 1;
        const int r2 = dni_->NaWzgledny(dni_->NrGodziny(d, dni_->IleGodzinDnia(d) - 1)) + 1;
        // a grid laid out for another week has no rows for the day
        if (r1 < 1 || r2 < r1 || r2 >= wierszy)
            continue;
        const auto a = static_cast<std::size_t>(r1), b = static_cast<std::size_t>(r2);
        TRekord rek;
        rek.Tekst = TekstDlaArkusza(Cp1250NaQString(dni_->OpisDnia(d, false)));
        rek.Kol1 = 1;
        rek.Wiersz1 = y_.pierwsza[a];
        rek.Kol2 = 1;
        // The band runs to the last sheet row of the day's last grid row.
        rek.Wiersz2 = y_.pierwsza[b] + y_.k[b] - 1;
        rek.Lewo = 1;
        rek.Gora = y_.piksel[a];
        // Starts at pixel 1, and the clamped margin of at least 1 keeps the width from going
        // negative.
        rek.Szer = u_.MarginesLewy - 1;
        rek.Wys = y_.piksel[b] + y_.rozmiar[b] - y_.piksel[a];
        // The band takes the colour the grid gives the day's first label cell.
        rek.Kolor = Zapytaj(0, r1).Podoczka[0].Kolor;
        rek.Rozmiar = g_.Font().rozmiar;
        rek.Just = rek.JustVert = kDoSrodka;
        rek.Rodzaj = kRekordDnia;
        Pisz(rek);
    }
}

QString TPisarz::EtykietaGodziny(int r) const
{
    // Out-of-range rows give an empty label; others are quoted with a space inside each quote.
    const int s = dni_->NaBezwzgledny(r - 1);
    if (s < 0 || s >= dni_->IleMomentow)
        return {};
    int d = 0, h = 0;
    dni_->DzienIGodzina(s, d, h);
    if (d < 0 || d >= dni_->IleDni() || h < 0 || h >= dni_->IleGodzinDnia(d))
        return {};
    const std::string& e = dni_->Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
    return QStringLiteral("\" ") + TekstDlaArkusza(Cp1250NaQString(e)) + QStringLiteral(" \"");
}

int TPisarz::OstatniaKolumnaBloku() const
{
    const auto n = static_cast<std::size_t>(x_.Ile());
    // Without grid columns it falls back to sheet column 2, where the first column would start.
    return n == 0 ? 2 : x_.pierwsza[n - 1] + x_.k[n - 1] - 1;
}

void TPisarz::Oczko(int c, int r)
{
    const TTekstOczka a = Zapytaj(c, r);
    const bool tytul = stos_ && stos_->Tytul;
    const bool dane = stos_ && stos_->Dane;
    const auto ic = static_cast<std::size_t>(c), ir = static_cast<std::size_t>(r);
    const int kx = x_.k[ic], ky = y_.k[ir];
    // A cell writes no more sub-cells than its column and row allow. Example: kx 4 and a cell with
    // 2 give sub-cell 1 the span from pierwsza + 2 to pierwsza + 3.
    const int cx = std::min(a.Ilx, kx), cy = std::min(a.Ily, ky);
    const int sw = x_.rozmiar[ic] / cx, sh = y_.rozmiar[ir] / cy;
    for (int j = 0; j < cx; ++j)
        for (int k = 0; k < cy; ++k) {
            const TPodoczko& p = a.Podoczko(j, k);
            // Cells marked with kKropki are never written.
            if (p.Tekst == kKropki)
                continue;
            // Empty sub-cells are skipped when PomijajPuste is set. In a stack, they are skipped
            // for everything but plan cells: titles, headers, gaps and labels.
            if (p.Tekst.isEmpty() && (u_.PomijajPuste || (stos_ && !dane)))
                continue;
            TRekord rek;
            rek.Tekst = TekstDlaArkusza(p.Tekst);
            rek.Kol1 = x_.pierwsza[ic] + j * kx / cx;
            rek.Wiersz1 = y_.pierwsza[ir] + k * ky / cy;
            rek.Kol2 = kx / cx + rek.Kol1 - 1;
            rek.Wiersz2 = ky / cy + rek.Wiersz1 - 1;
            rek.Lewo = x_.piksel[ic] + sw * j;
            rek.Gora = y_.piksel[ir] + sh * k;
            rek.Szer = sw;
            rek.Wys = sh;
            rek.Kolor = p.Kolor;
            rek.Rozmiar = g_.Font().rozmiar;
            rek.Just = p.Just + 1;
            rek.JustVert = p.JustVert + 1;
            // With days, the slot label column takes its text from the day table rather than from
            // the cell.
            if (dni_ && c == 0 && r >= 1)
                rek.Tekst = EtykietaGodziny(r);
            // The title spans to the last sheet column and the last grid column's right edge.
            if (tytul) {
                // the whole width of the micro-plan, on white
                rek.Rozmiar += kTytulWiekszy;
                rek.Kol2 = OstatniaKolumnaBloku();
                const auto n = static_cast<std::size_t>(x_.Ile());
                rek.Szer = x_.piksel[n - 1] + x_.rozmiar[n - 1] - rek.Lewo;
                rek.Kolor = kKolorTytulu;
            }
            Pisz(rek);
        }
}

void TPisarz::Oczka()
{
    for (int c = 0; c < x_.Ile(); ++c)
        for (int r = 0; r < y_.Ile(); ++r)
            Oczko(c, r);
}

QString TPisarz::Opis()
{
    // Przygotuj fills x_ and y_, which every later step indexes.
    Przygotuj();
    Naglowek();
    Dni();
    Oczka();
    w_ += kKoniec;
    return w_;
}

// ---- the sources' grids without their windows ---------------------------------------------------

QString OpisArkusza(TModel& m, const TPlan& p, const TWidokPlanu& w, const TStanOkien& okna, const TStanExcela& u,
                    bool sale)
{
    // The sheet window's saved hide flag and layout shape the exported sheet as the window shows
    // it.
    const TStanArkusza& st = sale ? okna.PlanSal : okna.PlanNaucz;
    TArkusz a(m, p, sale ? TArkusz::TRodzaj::Sale : TArkusz::TRodzaj::Nauczyciele);
    a.Widok = &w;
    a.Ukryj = st.Ukryj;
    a.UstawKolory(okna);
    Celledi::TCellEdiModel g;
    UstawSiatke(g, sale ? kOknoPlanSal : kOknoPlanNaucz, okna, st.Ramka.Uklad);
    a.Podlacz(g);
    // With no slot or entity, the layout leaves the cursor alone.
    a.Pokaz(g, kBrakMomentu, kBrakIndeksu);
    return OpisSiatki(g, u, &m.Dni);
}

QString OpisEdytora(const TModel& m, const TPlan& p, const TWidokPlanu& w, const TStanOkien& okna, const TStanExcela& u)
{
    Celledi::TCellEdiModel g;
    UstawSiatke(g, kOknoPlan, okna, okna.Plan.Ramka.Uklad);
    // One column per group and one row per visible slot, each with a header.
    g.UstawIlx(m.Oddzialy.Ile() + 1);
    g.UstawIly(m.Dni.WidoczneMomenty + 1);
    TKoloryTabel k;
    k.OczkoDni = okna.Dni.Uklad.OczkoKolor;
    k.OczkoOddz = okna.Oddz.Uklad.OczkoKolor;
    // The callback keeps references to k and the arguments, which live until OpisSiatki returns.
    g.OnOczko = [&](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) { OczkoPlanu(m, p, w, k, x, y, a); };
    return OpisSiatki(g, u, &m.Dni);
}

}  // namespace

TStanExcela UstawieniaExcela(const TStanExcela& st)
{
    TStanExcela u = st;
    // Margins are kept at 1 or more, which the day band's width of MarginesLewy - 1 relies on.
    u.Zrodlo = std::clamp(u.Zrodlo, 0, kZrodelExcela - 1);
    u.Styl = std::clamp(u.Styl, 0, kStyliExcela - 1);
    u.MarginesLewy = std::clamp(u.MarginesLewy, 1, kMaksMarginesuExcela);
    u.MarginesGorny = std::clamp(u.MarginesGorny, 1, kMaksMarginesuExcela);
    u.OdstepPoziomy = std::clamp(u.OdstepPoziomy, 0, kMaksOdstepuExcela);
    u.OdstepPionowy = std::clamp(u.OdstepPionowy, 0, kMaksOdstepuExcela);
    return u;
}

QString TekstDlaArkusza(const QString& tekst)
{
    QString w;
    w.reserve(tekst.size() + 2);
    bool zlamany = false;
    // Double quotes become single quotes, so the quotes wrapped around a broken text are the only
    // ones. Example: a\r\nb becomes "a\nb", with its quotes added.
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == QLatin1Char('"')) {
            w += QLatin1Char('\'');
        } else if (c == QLatin1Char('\t')) {
            // a TAB would shift every later field of the record
            w += QLatin1Char(' ');
        } else if (c == QLatin1Char('\r')) {
            w += QLatin1Char('\n');
            zlamany = true;
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            w += c;
        }
    }
    if (zlamany)
        w = QLatin1Char('"') + w + QLatin1Char('"');
    return w;
}

QString OpisSiatki(Celledi::TCellEdiModel& g, const TStanExcela& u, const TDni* dni)
{
    const TStanExcela z = UstawieniaExcela(u);
    return TPisarz(g, z, dni, nullptr).Opis();
}

QString OpisDlaArkusza(TModel& m, const TPlan& p, const TWidokPlanu& w, const TStanOkien& okna, const TStanExcela& u,
                       Celledi::TCellEdiModel* siatka)
{
    const TStanExcela z = UstawieniaExcela(u);
    // A grid handed in is used only for the sources up to kExcelSale. Micro-plans are always built
    // anew.
    if (siatka && z.Zrodlo <= kExcelSale)
        return OpisSiatki(*siatka, z, &m.Dni);
    switch (z.Zrodlo) {
    case kExcelNauczyciele: return OpisArkusza(m, p, w, okna, z, false);
    case kExcelGrupy: return OpisEdytora(m, p, w, okna, z);
    case kExcelSale: return OpisArkusza(m, p, w, okna, z, true);
    default: {
        // The offset from kExcelMikroNauczycieli gives 0, 1 or 2, the kind RodzajMikroplanu
        // expects.
        TStosMikroplanow stos(m, p, w, okna, z.Zrodlo - kExcelMikroNauczycieli, z.TylkoUzywane);
        return TPisarz(stos.Siatka(), z, nullptr, &stos).Opis();
    }
    }
}
