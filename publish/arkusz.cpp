/*
 * Builds the cells of the teachers' and rooms' plan sheets and maps grid coordinates to entities
 * and slots. The shared builder WypelnijZasob walks the entries of one entity's slot table at a
 * slot. For each group listed there, it finds the entry's position in that group's lists. It then
 * joins the group, subject and third resource into the text and colour of one sub-cell, unless a
 * retouch or the condensed view replaces them. TArkusz keeps references to the model and plan.
 * Pokaz fills kolumn_ and wybor_, and Encja, Kolumna and Moment read them, so every cell, marker,
 * clipboard text and command depends on the last Pokaz.
 */
#include "publish/arkusz.h"

#include "engine/plan.h"
#include "model/model.h"
#include "plan/stanokien.h"

#include <algorithm>

namespace Publikacja {

namespace {

// More sub-cells than a cell layout can name are not shown.
constexpr int kMaksPodoczek = 250;
// Marks a missing position or subject in TWpisZasobu, and a first subject not yet found in the
// builder.
constexpr int kBrak = -1;
// Separates the lines of a cell's text, as CR followed by LF.
const std::string kNowaLinia = "\r\n";

// Used by W() when no view is set; it is a namespace-scope object, so the reference W() returns
// stays valid.
const TWidokPlanu kWidokDomyslny{};

// Sizes of the sheets' form.
constexpr int kSzerInfo = 30;
constexpr int kWysInfo = 14;
constexpr int kSzerKolumny = 80;
constexpr int kWysWiersza = 39;

// A break is added only when t already holds text. With the group's name hidden, the subject line
// opens the text with no leading break: "" then "Math" gives "Math", then "12" gives "Math\r\n12".
void Dopisz(std::string& t, const std::string& linia)
{
    if (!t.empty())
        t += kNowaLinia;
    t += linia;
}

// Whether group g has subject s again after the slot.
bool PozniejWTygodniu(const TDysp& d, int ileMomentow, int moment, int s)
{
    // Only slots after `moment` are scanned, from the last one down. When moment is the last slot
    // (ileMomentow - 1), the loop is empty and the result is false.
    for (int x = ileMomentow - 1; x > moment; --x)
        for (short v : d.Wpisy(x))
            if (v == s)
                return true;
    return false;
}

// The last-lesson mark of subject s of group g at the slot.
bool Gwiazdka(const TModel& m, const TPlan& p, int g, int s, int moment)
{
    // The mark needs the option on and the subject's placed hours equal to its required hours.
    // Only then does the group's table decide whether this is the subject's last slot.
    if (!m.Opcje.EksponujOstatnie || m.Prog.Godziny(m, g, s) != p.Ulozone(g, s))
        return false;
    return !PozniejWTygodniu(m.Oddzialy[g].Przedmioty, m.Dni.IleMomentow, moment, s);
}

// What one entry of a teacher's or room's slot shows.
struct TWpisZasobu {
    // The same index reaches the group's subject list and room list at that slot.
    int pozycja = kBrak;  // in the group's lists at the slot
    int przedmiot = kBrak;
};

// With a retouch, the first entry is taken whatever its teacher, since only one entry is processed
// then. Without one, it takes the first entry whose teacher from Prog is t. When no entry matches,
// both fields stay kBrak.
TWpisZasobu WpisNauczyciela(const TModel& m, const TOddz& o, int g, int t, int moment, bool retusz)
{
    const auto w = o.Przedmioty.Wpisy(moment);
    for (std::size_t i = 0; i < w.size(); ++i)
        if (retusz || m.Prog.Nauczyciel(m, g, w[i]) == t)
            return {static_cast<int>(i), w[i]};
    return {};
}

// A negative Indeks means the room is not among the group's rooms at that slot.
TWpisZasobu WpisSali(const TOddz& o, int r, int moment)
{
    const int i = o.Sale.Indeks(moment, static_cast<short>(r));
    if (i < 0)
        return {};
    return {i, o.Przedmioty.Wpis(moment, i)};
}

// The shared body of both cell builders. `sala`: room sheet (lines group,
// subject, teacher) rather than teacher sheet (group, subject, room).
bool WypelnijZasob(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, bool sala, int e, int moment)
{
    // An invalid entity or a negative slot returns before `a` is touched.
    const bool jest = sala ? JestSala(m, e) : JestNauczyciel(m, e);
    if (!jest || moment < 0)
        return false;
    const TDysp& dysp = sala ? m.Sale[e].Dysp : m.Nauczyciele[e].Dysp;
    const TNewRetusz& mapa = sala ? m.Sale[e].Retusz : m.Nauczyciele[e].Retusz;

    // W is built apart from `a` and copied in only at the end, so the early return for an empty
    // slot leaves `a` exactly as it came. Sub-cell 0 of W starts with `a`'s first colour and
    // justification.
    TPodoczko wzor;
    if (!a.Podoczka.empty()) {
        wzor.Kolor = a.Podoczka[0].Kolor;
        wzor.Just = a.Podoczka[0].Just;
        wzor.JustVert = a.Podoczka[0].JustVert;
    }
    TTekstOczka W;
    W.Podoczka[0] = wzor;

    std::string tekstRetuszu;
    TColor kolorRetuszu = kKolorRetuszu;
    // kolorRetuszu starts at the default, so the later comparison tells whether the retouch
    // carries its own colour.
    const bool retusz = mapa.Daj(static_cast<unsigned int>(moment), tekstRetuszu, kolorRetuszu);
    // More entries than kMaksPodoczek are cut off, so the division below never exceeds what a cell
    // can name.
    const int n = std::min(dysp.IleWpisow(moment), kMaksPodoczek);
    if (n == 0 && !retusz)
        return false;
    // j below is both the entry's index and the sub-cell's index, so a skipped entry leaves its
    // sub-cell without text.
    if (n > 1)
        W.UstawPodzial(n, 1);

    const bool imie = ImiePrzedNazwiskiem(m);
    TInt16Wektor grupy, przedmioty, trzecie;  // third list: rooms, or teachers on a room sheet
    // The first subject found; the condensed view describes the set of groups with it.
    int s0 = kBrak;
    bool gwiazdka = false;
    for (int j = 0; j < n; ++j) {
        const int g = dysp.Wpis(moment, j);
        if (!JestGrupa(m, g))
            continue;
        const TOddz& o = m.Oddzialy[g];
        const TWpisZasobu wpis = sala ? WpisSali(o, e, moment) : WpisNauczyciela(m, o, g, e, moment, retusz);
        // A retouch replaces the whole cell, so the first failed match ends the loop. Without a
        // retouch, the entry is only skipped.
        if (wpis.pozycja == kBrak) {
            if (retusz)
                break;
            continue;
        }
        const int s = wpis.przedmiot;
        const bool przedmiotJest = JestPrzedmiot(m, s);
        if (s0 == kBrak)
            s0 = s;
        // Overwritten for each entry, so the condensed view shows the mark of the last entry that
        // got this far.
        gwiazdka = !sala && przedmiotJest && Gwiazdka(m, p, g, s, moment);

        std::string t;
        if (w.PokazujGrupe) {
            // DodajUnikalny collects distinct indices for the condensed lines, whichever line is
            // shown.
            grupy.DodajUnikalny(static_cast<short>(g));
            t = o.Nazwa;
        }
        if (w.PokazujPrzedmiot) {
            przedmioty.DodajUnikalny(static_cast<short>(s));
            // A subject index the model does not hold is shown as " ? ".
            Dopisz(t, (gwiazdka ? "*" : "") + (przedmiotJest ? m.Przedmioty[s].Nazwa : std::string(" ? ")));
        }
        TPodoczko& pod = W.Podoczka[static_cast<std::size_t>(j)];
        TColor kolorTrzeci = pod.Kolor;
        bool trzeciJest = false;
        if (sala) {
            // With no valid subject, kBrakIndeksu fails JestNauczyciel, so no teacher line and no
            // teacher colour follow.
            const int t2 = przedmiotJest ? m.Prog.Nauczyciel(m, g, s) : kBrakIndeksu;
            trzeciJest = JestNauczyciel(m, t2);
            if (trzeciJest) {
                kolorTrzeci = m.Nauczyciele[t2].Kolor;
                if (w.PokazujNauczyciela) {
                    trzecie.DodajUnikalny(static_cast<short>(t2));
                    Dopisz(t, m.Nauczyciele[t2].Opis(imie));
                }
            }
        } else {
            // The room sits at the same position in the group's room list as the subject does in
            // its subject list.
            const int r = o.Sale.Wpis(moment, wpis.pozycja);
            trzeciJest = JestSala(m, r);
            if (trzeciJest) {
                kolorTrzeci = m.Sale[r].Kolor;
                if (w.PokazujSale) {
                    trzecie.DodajUnikalny(static_cast<short>(r));
                    Dopisz(t, m.Sale[r].Nazwa);
                }
            }
        }
        pod.Tekst = Tekst(t);

        // Each sheet colours by the three things it shows; its own kind of
        // resource leaves the colour as it is.
        if (w.Kolor == TKolorowanie::Grupa)
            pod.Kolor = o.Kolor;
        else if (w.Kolor == TKolorowanie::Przedmiot) {
            if (przedmiotJest)
                pod.Kolor = m.Przedmioty[s].Kolor;
        } else if (trzeciJest && w.Kolor == (sala ? TKolorowanie::Nauczyciel : TKolorowanie::Sala))
            pod.Kolor = kolorTrzeci;
        // With a retouch, only the first processed entry is built; its text is replaced below
        // anyway.
        if (retusz)
            break;
    }

    // The retouch text fills one sub-cell. Its colour replaces sub-cell 0's colour only when it
    // differs from the default retouch colour.
    if (retusz) {
        W.UstawPodzial(1, 1);
        W.Podoczka[0].Tekst = Tekst(tekstRetuszu);
        if (kolorRetuszu != kKolorRetuszu)
            W.Podoczka[0].Kolor = kolorRetuszu;
    } else if (w.Skondensowana) {
        W.UstawPodzial(1, 1);
        // every line after the first follows a line break, an empty line
        // (a group without a name) included
        std::string t;
        bool linia = false;
        auto dodaj = [&t, &linia](const std::string& s) {
            if (linia)
                t += kNowaLinia;
            t += s;
            linia = true;
        };
        if (!grupy.empty())
            dodaj(m.Prog.OpisZespolu(m, grupy, s0));
        if (!przedmioty.empty())
            dodaj((gwiazdka ? "*" : "") + m.Prog.OpisListy(m, przedmioty, 2, "+"));
        if (!trzecie.empty())
            dodaj(m.Prog.OpisListy(m, trzecie, sala ? 0 : 3, "+"));
        W.Podoczka[0].Tekst = Tekst(t);
    }

    // `a` is re-divided only for a multi-cell result, and the copy stops at the smaller sub-cell
    // count of the two.
    if (W.IlePodoczek() > 1)
        a.UstawPodzial(W.Ilx, W.Ily);
    for (int i = 0; i < W.IlePodoczek() && i < a.IlePodoczek(); ++i)
        a.Podoczka[static_cast<std::size_t>(i)] = W.Podoczka[static_cast<std::size_t>(i)];
    // True only when the cell shows a retouch, whatever the entries.
    return retusz;
}

}  // namespace

// Both cell builders differ only in the `sala` flag they pass to WypelnijZasob.
bool WypelnijOczkoNauczyciela(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int t, int moment)
{
    return WypelnijZasob(m, p, w, a, false, t, moment);
}

bool WypelnijOczkoSali(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int r, int moment)
{
    return WypelnijZasob(m, p, w, a, true, r, moment);
}

// ---- the sheet ---------------------------------------------------------------------------

TArkusz::TArkusz(TModel& m, const TPlan& p, TRodzaj rodzaj) : m_(m), p_(p), rodzaj_(rodzaj) {}

// The entity colour comes from the rooms' or the teachers' table grid, according to the sheet's
// kind.
void TArkusz::UstawKolory(const TStanOkien& okna)
{
    Kolory.OczkoDni = okna.Dni.Uklad.OczkoKolor;
    Kolory.OczkoEncji = (rodzaj_ == TRodzaj::Sale ? okna.Sale : okna.Naucz).Uklad.OczkoKolor;
}

const TWidokPlanu& TArkusz::W() const { return Widok ? *Widok : kWidokDomyslny; }

// All entity bounds checks use this count, so they follow the model as it is now, not as it was at
// the last Pokaz.
int TArkusz::Ile() const { return rodzaj_ == TRodzaj::Sale ? m_.Sale.Ile() : m_.Nauczyciele.Ile(); }

// Returns null out of range; the selection lambdas below rely on this for a column Encja maps to
// -1.
const TDysp* TArkusz::Dysp(int e) const
{
    if (e < 0 || e >= Ile())
        return nullptr;
    return rodzaj_ == TRodzaj::Sale ? &m_.Sale[e].Dysp : &m_.Nauczyciele[e].Dysp;
}

// The const overload does the bounds check; the cast only removes the const it added.
TDysp* TArkusz::Dysp(int e) { return const_cast<TDysp*>(std::as_const(*this).Dysp(e)); }

const TNewRetusz* TArkusz::Retusz(int e) const
{
    if (e < 0 || e >= Ile())
        return nullptr;
    return rodzaj_ == TRodzaj::Sale ? &m_.Sale[e].Retusz : &m_.Nauczyciele[e].Retusz;
}

TNewRetusz* TArkusz::Retusz(int e) { return const_cast<TNewRetusz*>(std::as_const(*this).Retusz(e)); }

bool TArkusz::Wypelnij(TTekstOczka& a, int e, int moment) const
{
    return WypelnijZasob(m_, p_, W(), a, rodzaj_ == TRodzaj::Sale, e, moment);
}

// Fixed columns and rows are capped one below the grid's count, so at least one column and row can
// scroll.
void TArkusz::UstawDomyslne(Celledi::TCellEdiModel& g) const
{
    g.UstawDefaultSzerIo(kSzerKolumny);
    g.UstawDefaultWysIo(kWysWiersza);
    g.zainicjuj_grid_szer(true);
    g.zainicjuj_grid_wys(true);
    g.UstawSzerInfo(kSzerInfo);
    g.UstawWysInfo(kWysInfo);
    g.UstawFixedCols(std::min(StaleKolumny, g.ColCount() - 1));
    g.UstawFixedRows(std::min(StaleWiersze, g.RowCount() - 1));
}

void TArkusz::Podlacz(Celledi::TCellEdiModel& g, TRysujZnaczniki rysuj)
{
    PodlaczZeZnacznikami(g, *this, std::move(rysuj));
}

void TArkusz::Pokaz(Celledi::TCellEdiModel& g, int moment, int encja)
{
    // wybor_ is rebuilt on each call in ascending index order, which the binary search in Kolumna
    // needs. Hiding applies only when the model has entities.
    const int n = Ile();
    wybor_.clear();
    zWyboru_ = Ukryj && n > 0;
    if (zWyboru_) {
        for (int i = 0; i < n; ++i) {
            const bool pracuje = rodzaj_ == TRodzaj::Sale ? m_.Sale.WPlanie(m_.Dni, i, true, true, false, true)
                                                          : m_.Nauczyciele.WPlanie(m_.Dni, i, true, true, false, true);
            if (pracuje)
                wybor_.push_back(static_cast<short>(i));
        }
        kolumn_ = static_cast<int>(wybor_.size());
    } else {
        kolumn_ = n;
    }
    // One more column and row than data, for the names and slot labels.
    g.UstawIlx(kolumn_ + 1);
    g.UstawIly(m_.Dni.WidoczneMomenty + 1);
    g.UstawFixedCols(std::min(StaleKolumny, g.ColCount() - 1));
    g.UstawFixedRows(std::min(StaleWiersze, g.RowCount() - 1));

    // An entity without a column yields -1, and then the cursor stays in its current column.
    const int kolumna = encja >= 0 && encja < n ? Kolumna(encja) : -1;
    if (kolumna >= 1)
        g.UstawKurx(kolumna);
    if (moment >= 0 && moment < m_.Dni.IleMomentow) {
        // The absolute slot is turned into its shown row q, which goes on grid row q + 1, below
        // the names row.
        const int q = m_.Dni.NaWzgledny(moment);
        if (q >= 0 && q < g.Ily() - 1)
            g.UstawKury(q + 1);
    }
}

void TArkusz::ZmienUkryj(Celledi::TCellEdiModel& g, bool ukryj)
{
    // The cursor's slot and entity are read under the old layout before Ukryj changes, since Encja
    // depends on that layout. Off the data cells, they stay 0.
    int moment = 0, encja = 0;
    if (g.Kurx() >= 1 && g.Kury() >= 1) {
        moment = m_.Dni.NaBezwzgledny(g.Kury() - 1);
        // Encja may give -1 here, and Pokaz then leaves the cursor's column alone.
        encja = Encja(g.Kurx());
    }
    Ukryj = ukryj;
    Pokaz(g, moment, encja);
}

int TArkusz::Encja(int x) const
{
    // Example: hiding with wybor_ = {2, 5, 7} gives kolumn_ 3. Column 2 gives entity 5, and column
    // 4 gives -1.
    if (x < 1 || x > kolumn_)
        return -1;
    const int e = zWyboru_ ? wybor_[static_cast<std::size_t>(x - 1)] : x - 1;
    // The model may have lost entities since the sheet was laid out.
    return e < Ile() ? e : -1;
}

int TArkusz::Kolumna(int encja) const
{
    if (encja < 0 || encja >= Ile())
        return -1;
    // Without hiding, entity i is in column i + 1 when the last layout had that many columns.
    if (!zWyboru_)
        return encja < kolumn_ ? encja + 1 : -1;
    // Example: with wybor_ = {2, 5, 7}, entity 5 is found at index 1 and so is column 2. For
    // entity 4, lower_bound stops at 5, which differs, so the result is -1.
    const auto it = std::lower_bound(wybor_.begin(), wybor_.end(), static_cast<short>(encja));
    return it != wybor_.end() && *it == encja ? static_cast<int>(it - wybor_.begin()) + 1 : -1;
}

int TArkusz::Moment(int y) const
{
    if (y < 1)
        return -1;
    // Row y shows relative slot y - 1; slots that are not visible give -1.
    const int s = m_.Dni.NaBezwzgledny(y - 1);
    return MomentWidoczny(m_, s) ? s : -1;
}

void TArkusz::Oczko(int x, int y, TTekstOczka& a) const
{
    // Negative coordinates and the corner cell are left as they came.
    if (x < 0 || y < 0 || (x == 0 && y == 0))
        return;
    // Slot label column: the label comes from the day and hour of the slot. A day coloured like
    // the days grid's default cells falls back to the header colour.
    if (x == 0) {
        const int s = Moment(y);
        if (s < 0)
            return;
        int d = 0, h = 0;
        m_.Dni.DzienIGodzina(s, d, h);
        a.UstawTekst(0, Tekst(m_.Dni.OpisGodziny(d, h, true, m_.Opcje.BazaNumeracji)));
        const TColor dnia = m_.Dni.Dni[static_cast<std::size_t>(d)].Kolor;
        a.UstawKolor(dnia != Kolory.OczkoDni ? dnia : kKolorNaglowka);
        return;
    }
    const int e = Encja(x);
    if (y == 0) {
        if (e < 0)
            return;
        const bool sala = rodzaj_ == TRodzaj::Sale;
        // Teachers are named by Opis in the model's name order; rooms by their name.
        const std::string nazwa = sala ? m_.Sale[e].Nazwa : m_.Nauczyciele[e].Opis(ImiePrzedNazwiskiem(m_));
        const TColor kolor = sala ? m_.Sale[e].Kolor : m_.Nauczyciele[e].Kolor;
        a.UstawTekst(0, Tekst(nazwa));
        a.UstawKolor(kolor != Kolory.OczkoEncji ? kolor : kKolorNaglowka);
        return;
    }
    // Data rows get LiniaDnia even in a column with no entity.
    const int s = Moment(y);
    if (s < 0)
        return;
    if (e >= 0)
        Wypelnij(a, e, s);
    LiniaDnia(m_, s, a);
}

std::vector<TKsztalt> TArkusz::Znaczniki(int x, int y, int left, int top, int szer, int wys) const
{
    TZnacznik z(left, top, szer, wys);
    const int e = Encja(x);
    const int s = Moment(y);
    if (e < 0 || s < 0)
        return {};
    // A red circle marks a non-zero ban mark, and a blue square marks a retouch at the slot. Dysp
    // and Retusz cannot be null here, because Encja already checked e.
    const int r = PromienZnacznika(szer, wys);
    if (Dysp(e)->Znacznik(s) != 0)
        z.KoloCzerwone(1, 1, r);
    if (Retusz(e)->Daj(static_cast<unsigned int>(s)))
        z.KwadratNiebieski(2, 0, r);
    return z.Ksztalty();
}

std::string TArkusz::Schowek(int x, int y) const
{
    if (x < 0 || y < 0)
        return {};
    // Clipboard texts differ from the shown headers: a teacher gives only the Nazwisko field, and
    // a slot gives a three-letter day name with the hour's label.
    if (x == 0 && y == 0)
        return kTytulDomyslny;
    if (y == 0) {
        const int e = Encja(x);
        if (e < 0)
            return {};
        return rodzaj_ == TRodzaj::Sale ? m_.Sale[e].Nazwa : m_.Nauczyciele[e].Nazwisko;
    }
    if (x == 0) {
        const int s = Moment(y);
        if (s < 0)
            return {};
        int d = 0, h = 0;
        m_.Dni.DzienIGodzina(s, d, h);
        return TDni::NazwaDnia(d, 3) + ", " +
               m_.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
    }
    // A data cell is built as it is shown, then turned into clipboard text.
    TTekstOczka a;
    Oczko(x, y, a);
    return TekstDoSchowka(a);
}

TZmienione TArkusz::PrzelaczZakazy(int kurx, int kury, const Celledi::TGridRect& sel)
{
    TZmienione wynik;
    const int e = Encja(kurx);
    const int s = Moment(kury);
    // Occupied cursor cells toggle nothing and return an empty list.
    if (e < 0 || s < 0 || Dysp(e)->Zajety(s))
        return wynik;
    // The new mark is the opposite of the cursor cell's mark. With the cursor cell marked 1, every
    // free selected cell becomes 0.
    const std::uint8_t nowy = Dysp(e)->Znacznik(s) == 0 ? 1 : 0;
    KazdaZaznaczona(sel, 1, 1, [&](int x, int y) {
        TDysp* d = Dysp(Encja(x));
        const int si = Moment(y);
        // Occupied cells and cells outside any entity or shown slot are skipped, and they are not
        // listed in the result.
        if (d == nullptr || si < 0 || d->Zajety(si))
            return;
        d->UstawZnacznik(si, nowy);
        wynik.emplace_back(x, y);
    });
    return wynik;
}

bool TArkusz::PropozycjaRetuszu(int kurx, int kury, int& encja, int& moment, std::string& tekst, TColor& kolor) const
{
    // The outputs are set even on failure, where encja or moment is -1.
    encja = Encja(kurx);
    moment = Moment(kury);
    if (encja < 0 || moment < 0)
        return false;
    TTekstOczka a;
    // A fresh cell is built, so the suggested text is the current content of the first sub-cell,
    // not a stored retouch.
    Wypelnij(a, encja, moment);
    tekst = QStringNaCp1250(a.DajTekst(0));
    kolor = kKolorRetuszu;
    return true;
}

TZmienione TArkusz::UstawRetusze(const Celledi::TGridRect& sel, const std::string& tekst, TColor kolor)
{
    TZmienione wynik;
    KazdaZaznaczona(sel, 1, 1, [&](int x, int y) {
        TNewRetusz* r = Retusz(Encja(x));
        const int s = Moment(y);
        if (r == nullptr || s < 0)
            return;
        // The same text and colour go to each valid selected cell. Cells outside entities or shown
        // slots are skipped.
        r->Ustaw(tekst, kolor, static_cast<unsigned int>(s));
        wynik.emplace_back(x, y);
    });
    return wynik;
}

bool TArkusz::Skok(int x, int y, TSkok& skok) const
{
    const int e = Encja(x);
    const int s = Moment(y);
    // Only occupied cells jump, and the group is the first entry in the entity's table at that
    // slot.
    if (e < 0 || s < 0 || !Dysp(e)->Zajety(s))
        return false;
    const int g = Dysp(e)->Wpis(s, 0);
    if (!JestGrupa(m_, g))
        return false;
    skok = {g, s};
    return true;
}

}  // namespace Publikacja
