/*
 * Implements the micro-plan grid source: one object bound to a resource index `encja_` of one
 * kind, feeding a Celledi grid with headers, cells, markers and clipboard text, and running
 * commands on selections. Pokaz, Zwiaz and PokazDogrywke set the binding; UstawSiatke then sizes
 * the grid. The grid's callbacks map cells to absolute slots through KolumnaNaDzien and Moment,
 * and reach the bound resource's tables through Tabela and Retusze. Encja checks the index against
 * the current count on every call, so if the model shrinks, the micro-plan acts as unbound instead
 * of indexing out of range.
 */
#include "publish/mikroplan.h"

#include "engine/plan.h"
#include "model/model.h"
#include "model/pomocnicze.h"

#include <algorithm>
#include <utility>

namespace Publikacja {

namespace {

// Returned by W() while Widok is null.
const TWidokPlanu kWidokDomyslny{};

// Sizes of the micro-plans' form.
constexpr int kSzerInfo = 30;
constexpr int kWysInfo = 26;
constexpr int kSzerKolumny = 70;
constexpr int kWysWiersza = 13;
constexpr TColor kKolorRuchu = 0x00FFFFD5;

// Marks of the finishing tool.
constexpr std::uint8_t kZnakPierwszy = 1;
constexpr std::uint8_t kZnakDrugi = 2;
constexpr TColor kKolorZnakuPierwszego = 0x00FF00FF;  // fuchsia
constexpr TColor kKolorZnakuDrugiego = 0x0000FF00;    // lime

std::string Liczba(int n) { return std::to_string(n); }

}  // namespace

TMikroplan::TMikroplan(TModel& m, const TPlan& p, TRodzaj rodzaj) : m_(m), p_(p), rodzaj_(rodzaj) {}

int TMikroplan::RodzajRetuszu() const
{
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel: return kNauczyciel;
    case TRodzaj::Grupa: return kGrupa;
    case TRodzaj::Sala: return kSala;
    default: return -1;
    }
}

const TWidokPlanu& TMikroplan::W() const { return Widok ? *Widok : kWidokDomyslny; }

int TMikroplan::Ile() const
{
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel: return m_.Nauczyciele.Ile();
    case TRodzaj::Sala: return m_.Sale.Ile();
    // Grupa and Dogrywka both count student groups.
    default: return m_.Oddzialy.Ile();
    }
}

int TMikroplan::Encja() const { return encja_ >= 0 && encja_ < Ile() ? encja_ : kBrakIndeksu; }

const TDysp* TMikroplan::Tabela() const
{
    const int e = Encja();
    if (e == kBrakIndeksu)
        return nullptr;
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel: return &m_.Nauczyciele[e].Dysp;
    case TRodzaj::Sala: return &m_.Sale[e].Dysp;
    // Grupa and Dogrywka both use the group's Przedmioty table.
    default: return &m_.Oddzialy[e].Przedmioty;
    }
}

// Delegates to the const overload so that the switch exists only once.
TDysp* TMikroplan::Tabela() { return const_cast<TDysp*>(std::as_const(*this).Tabela()); }

const TNewRetusz* TMikroplan::Retusze() const
{
    const int e = Encja();
    if (e == kBrakIndeksu)
        return nullptr;
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel: return &m_.Nauczyciele[e].Retusz;
    case TRodzaj::Sala: return &m_.Sale[e].Retusz;
    case TRodzaj::Grupa: return &m_.Oddzialy[e].Retusz;
    // Dogrywka has no retouches; callers must handle the null.
    default: return nullptr;
    }
}

TNewRetusz* TMikroplan::Retusze() { return const_cast<TNewRetusz*>(std::as_const(*this).Retusze()); }

// ---- the grid ----------------------------------------------------------------------------

void TMikroplan::UstawDomyslne(Celledi::TCellEdiModel& g) const
{
    g.UstawFixedCols(1);
    g.UstawFixedRows(1);
    g.UstawDefaultSzerIo(kSzerKolumny);
    g.UstawDefaultWysIo(kWysWiersza);
    g.zainicjuj_grid_szer(true);
    g.zainicjuj_grid_wys(true);
    g.UstawSzerInfo(kSzerInfo);
    g.UstawWysInfo(kWysInfo);
    g.UstawTurboMyszRuchKolor(kKolorRuchu);
}

void TMikroplan::Podlacz(Celledi::TCellEdiModel& g, TRysujZnaczniki rysuj)
{
    PodlaczZeZnacznikami(g, *this, std::move(rysuj));
}

// ---- binding -----------------------------------------------------------------------------

void TMikroplan::Pokaz(Celledi::TCellEdiModel& g, int encja, int moment)
{
    const int n = Ile();
    const bool nowaWazna = encja >= 0 && encja < n;
    // The lock holds only while the current binding is still valid.
    const bool trzyma = Zablokuj && encja_ >= 0 && encja_ < n;
    // Group kinds release the binding for an invalid index even when locked; teacher and room
    // windows keep it. Example: a locked teacher window on 3 stays on 3 after Pokaz(-1), while a
    // locked group window on 3 becomes unbound.
    if (rodzaj_ == TRodzaj::Grupa || rodzaj_ == TRodzaj::Dogrywka) {
        if (!nowaWazna)
            encja_ = kBrakIndeksu;
        else if (!trzyma)
            encja_ = encja;
    } else if (!trzyma) {
        encja_ = nowaWazna ? encja : kBrakIndeksu;
    }
    UstawSiatke(g, moment);
}

void TMikroplan::Zwiaz(int encja) { encja_ = encja >= 0 && encja < Ile() ? encja : kBrakIndeksu; }

void TMikroplan::PokazDogrywke(Celledi::TCellEdiModel& g, int grupa, int moment, std::span<const std::uint8_t> znaki)
{
    // Zwiaz ignores Zablokuj. The marks are copied, so the caller's span need not outlive the
    // call.
    Zwiaz(grupa);
    znaki_.assign(znaki.begin(), znaki.end());
    UstawSiatke(g, moment);
}

void TMikroplan::UstawSiatke(Celledi::TCellEdiModel& g, int moment) const
{
    const TDni& d = m_.Dni;
    // With own hours per day, every day takes two columns: its hour labels and its plan.
    const int mnoznik = d.WlasneGodzinyDnia ? 2 : 1;
    // The row count is the hour count of the longest shown day; shorter days leave rows with no
    // slot.
    const int wierszy = d.WidoczneDni > 0 ? d.IleGodzinDnia(d.NajdluzszyWidocznyDzien) : 0;
    g.UstawIlx(d.WidoczneDni * mnoznik);
    g.UstawIly(wierszy);
    // 10000 and every other slot the week does not have leave the cursor.
    if (moment < 0 || moment >= d.IleMomentow)
        return;
    int dzien = 0, godzina = 0;
    d.DzienIGodzina(moment, dzien, godzina);
    const int poz = d.PozycjaDnia(dzien, true);
    if (poz < 0)
        return;
    // Example: shown position 2 with own hours lands in column 5, the odd plan column.
    const int kolumna = d.WlasneGodzinyDnia ? 2 * poz + 1 : poz;
    // The cursor moves only inside the grid's bounds.
    if (kolumna < g.Ilx())
        g.UstawKurx(kolumna);
    if (godzina < wierszy)
        g.UstawKury(godzina);
}

int TMikroplan::KolumnaNaDzien(int c, bool& kolumnaPlanu) const
{
    const TDni& d = m_.Dni;
    kolumnaPlanu = true;
    if (c < 0)
        return -1;
    int poz = c;
    if (d.WlasneGodzinyDnia) {
        // Example: c = 5 gives position 2 with a plan column; c = 4 gives position 2 with its
        // label column.
        poz = c / 2;
        kolumnaPlanu = c % 2 == 1;
    }
    if (poz >= d.WidoczneDni)
        return -1;
    return d.DzienZGodzinami(poz, true);
}

QString TMikroplan::Podpis(bool edytorWidoczny) const
{
    const int e = Encja();
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel:
        if (e == kBrakIndeksu)
            return QStringLiteral("Bez nauczyciela");
        if (SamaNazwa)
            return Tekst(m_.Nauczyciele[e].Opis(ImiePrzedNazwiskiem(m_)));
        // The caption is the name followed by "(total : placed)" hours.
        return Tekst(m_.Nauczyciele[e].Opis(ImiePrzedNazwiskiem(m_)) + " " + " (" +
                     Liczba(m_.Prog.GodzinyNauczyciela(m_, e, true)) + " : " +
                     Liczba(m_.Prog.UlozoneNauczyciela(m_, e, true, false)) + ")");
    case TRodzaj::Grupa: {
        if (e == kBrakIndeksu)
            return QString::fromUtf8("Bez oddziału");
        if (SamaNazwa)
            return Tekst(m_.Oddzialy[e].Nazwa);
        // While the editor is shown, both numbers come from the working plan `p_`; otherwise from
        // the model's Prog.
        const int razem = edytorWidoczny ? p_.GodzinyGrupy(e) : m_.Prog.GodzinyGrupy(m_, e);
        const int ulozone = edytorWidoczny ? p_.UlozoneGrupy(e) : m_.Prog.ZajeteGrupy(m_, e, false);
        return Tekst(m_.Oddzialy[e].Nazwa + " (" + Liczba(razem) + " : " + Liczba(ulozone) + ")");
    }
    case TRodzaj::Sala: return e == kBrakIndeksu ? QStringLiteral("Bez sali") : Tekst(m_.Sale[e].Nazwa);
    default: return QString::fromUtf8("Gdzie można wpisać brakujący przedmiot?");
    }
}

std::string TMikroplan::TytulWydruku() const
{
    const int e = Encja();
    if (e == kBrakIndeksu)
        return kTytulDomyslny;
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel: return m_.Nauczyciele[e].Imie + " " + m_.Nauczyciele[e].Nazwisko;
    case TRodzaj::Sala: return m_.Sale[e].Nazwa;
    default: return m_.Oddzialy[e].Nazwa;
    }
}

// ---- content -----------------------------------------------------------------------------

int TMikroplan::Moment(int x, int y) const
{
    bool planu = false;
    const int dzien = KolumnaNaDzien(x, planu);
    // Label columns, columns outside the shown days and negative rows have no slot.
    if (dzien < 0 || !planu || y < 0)
        return -1;
    const int s = m_.Dni.NrGodziny(dzien, y);
    // NrGodziny's result is kept only when it lies inside the week.
    return s >= 0 && s < m_.Dni.IleMomentow ? s : -1;
}

void TMikroplan::NaglowekKolumny(int x, TTekstOczka& a) const
{
    bool planu = false;
    const int dzien = KolumnaNaDzien(x, planu);
    if (dzien < 0)
        return;
    if (planu)
        a.UstawTekst(0, Tekst(m_.Dni.OpisDnia(dzien, true)));
    // The day's colour is set on both columns of a day; the caption text goes only on the plan
    // column.
    a.UstawKolor(m_.Dni.Dni[static_cast<std::size_t>(dzien)].Kolor);
}

void TMikroplan::NaglowekWiersza(int y, TTekstOczka& a) const
{
    if (y < 0)
        return;
    const TDni& d = m_.Dni;
    // Row numbers are offset by BazaNumeracji; with base 1, row 0 reads "1".
    std::string t = Liczba(y + m_.Opcje.BazaNumeracji);
    // Hour labels join the row header only when all days share hours; otherwise they sit in the
    // even columns.
    if (!d.WlasneGodzinyDnia && d.WidoczneDni > 0) {
        const TDzien& dzien = d.Dni[static_cast<std::size_t>(d.NajdluzszyWidocznyDzien)];
        if (y < dzien.IleGodzin())
            t += ".\r\n" + dzien.Godziny[static_cast<std::size_t>(y)].Etykieta;
    }
    a.UstawTekst(0, Tekst(t));
}

void TMikroplan::Oczko(int x, int y, TTekstOczka& a) const
{
    bool planu = false;
    const int dzien = KolumnaNaDzien(x, planu);
    if (dzien < 0 || y < 0)
        return;
    const TDzien& d = m_.Dni.Dni[static_cast<std::size_t>(dzien)];
    if (!planu) {
        if (y < d.IleGodzin()) {
            a.UstawTekst(0, Tekst(d.Godziny[static_cast<std::size_t>(y)].Etykieta));
            a.UstawKolor(d.Kolor);
        } else {
            // Cells past the end of a shorter day are filled with dots.
            WpiszKropki(a, 0);
        }
        return;
    }
    const int s = Moment(x, y);
    if (s < 0) {
        WpiszKropki(a, 0);
        return;
    }
    const int e = Encja();
    if (e == kBrakIndeksu)
        return;
    switch (rodzaj_) {
    case TRodzaj::Nauczyciel: WypelnijOczkoNauczyciela(m_, p_, W(), a, e, s); break;
    case TRodzaj::Sala: WypelnijOczkoSali(m_, p_, W(), a, e, s); break;
    case TRodzaj::Grupa:
        // OczkoGrupy replaces the editor's builder for Grupa only; Dogrywka always uses
        // WypelnijOczko.
        if (OczkoGrupy) {
            OczkoGrupy(a, e, s);
            break;
        }
        WypelnijOczko(m_, p_, W(), a, e, s);
        break;
    default: WypelnijOczko(m_, p_, W(), a, e, s); break;
    }
}

std::string TMikroplan::Schowek(int x, int y) const
{
    TTekstOczka a;
    Oczko(x, y, a);
    // The clipboard text comes from the same cell filling as the drawing.
    return TekstDoSchowka(a);
}

std::vector<TKsztalt> TMikroplan::Znaczniki(int x, int y, int left, int top, int szer, int wys) const
{
    const int s = Moment(x, y);
    const TDysp* t = Tabela();
    if (s < 0 || t == nullptr)
        return {};
    TZnacznik z(left, top, szer, wys);
    const int r = PromienZnacznika(szer, wys);
    // A nonzero mark in the table gets a red circle.
    if (t->Znacznik(s) != 0)
        z.KoloCzerwone(1, 1, r);
    if (rodzaj_ == TRodzaj::Dogrywka) {
        // Slots beyond the copied marks count as unmarked.
        const std::uint8_t znak = static_cast<std::size_t>(s) < znaki_.size() ? znaki_[static_cast<std::size_t>(s)] : 0;
        if (znak == kZnakPierwszy)
            z.Kolo(2, 1, r, kKolorZnakuPierwszego, kKolorBialy);
        else if (znak == kZnakDrugi)
            z.Kolo(2, 1, r, kKolorZnakuDrugiego, kKolorBialy);
    } else if (Retusze()->Daj(static_cast<unsigned int>(s))) {
        z.KwadratNiebieski(2, 0, r);
    }
    return z.Ksztalty();
}

// ---- commands ----------------------------------------------------------------------------

TZmienione TMikroplan::PrzelaczZakazy(int kurx, int kury, const Celledi::TGridRect& sel)
{
    TZmienione wynik;
    TDysp* t = Tabela();
    const int s = Moment(kurx, kury);
    if (rodzaj_ == TRodzaj::Dogrywka || t == nullptr || s < 0)
        return wynik;
    // The new value is the opposite of the cursor cell's mark and applies to the whole selection.
    // A marked cursor cell clears every free selected slot.
    const std::uint8_t nowy = t->Znacznik(s) == 0 ? 1 : 0;
    KazdaZaznaczona(sel, 0, 0, [&](int x, int y) {
        const int si = Moment(x, y);
        // Occupied slots and label cells are skipped and left out of the result.
        if (si < 0 || t->Zajety(si))
            return;
        t->UstawZnacznik(si, nowy);
        // Only cells that actually changed are reported to the caller.
        wynik.emplace_back(x, y);
    });
    return wynik;
}

bool TMikroplan::PropozycjaRetuszu(int kurx, int kury, int& moment, std::string& tekst, TColor& kolor) const
{
    moment = Moment(kurx, kury);
    if (Retusze() == nullptr || moment < 0)
        return false;
    TTekstOczka a;
    Oczko(kurx, kury, a);
    // The text of the cell's first line, converted to CP1250.
    tekst = QStringNaCp1250(a.DajTekst(0));
    kolor = kKolorRetuszu;
    return true;
}

TZmienione TMikroplan::UstawRetusze(const Celledi::TGridRect& sel, const std::string& tekst, TColor kolor)
{
    TZmienione wynik;
    TNewRetusz* r = Retusze();
    if (r == nullptr)
        return wynik;
    KazdaZaznaczona(sel, 0, 0, [&](int x, int y) {
        const int s = Moment(x, y);
        if (s < 0)
            return;
        r->Ustaw(tekst, kolor, static_cast<unsigned int>(s));
        wynik.emplace_back(x, y);
    });
    return wynik;
}

bool TMikroplan::Skok(int x, int y, bool edytorWidoczny, TSkok& skok) const
{
    const int s = Moment(x, y);
    const int e = Encja();
    if (s < 0 || !edytorWidoczny || e == kBrakIndeksu)
        return false;
    int g = e;
    // For a teacher or room, the target is entry 0 of the occupied slot; for group kinds it is the
    // bound group.
    if (rodzaj_ == TRodzaj::Nauczyciel || rodzaj_ == TRodzaj::Sala) {
        const TDysp* t = Tabela();
        if (!t->Zajety(s))
            return false;
        g = t->Wpis(s, 0);
    }
    if (!JestGrupa(m_, g))
        return false;
    // NaWzgledny maps the absolute slot to the editor's relative row.
    const int q = m_.Dni.NaWzgledny(s);
    // A slot outside the editor's rows leaves the editor where it is.
    if (q < 0 || q >= m_.Dni.WidoczneMomenty)
        return false;
    skok = {g, s};
    return true;
}

}  // namespace Publikacja
