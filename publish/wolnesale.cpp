/*
 * Builds the "Wolne sale" grid for one slot. Pokaz sets the slot, Wypelnij makes one row per room
 * from the room's availability table and the occupying group's lists, and Sortuj reorders the rows
 * by the remembered column. The grid then asks Naglowek and Oczko for texts by row index, so cells
 * follow the sorted order. The free-room count gathered while filling feeds the caption and the
 * panel colour.
 */
#include "publish/wolnesale.h"

#include "model/model.h"
#include "model/pomocnicze.h"

#include <algorithm>

namespace Publikacja {

namespace {

constexpr int kKolumn = 4;
constexpr int kSzerKolumny = 80;
constexpr int kSzerInfo = 30;
constexpr TColor kKolorZajetej = 0x000000FF;    // red
constexpr TColor kKolorZakazanej = 0x00FF00FF;  // fuchsia
const char* const kNaglowki[kKolumn] = {"Sala", "Grupa studencka", "Nauczyciel", "Przedmiot"};

// A sort key: an index, none counting as -1.
int Klucz(const TPozycja& p, int kolumna)
{
    // Column 0 and any other value sort by room.
    short v = p.Sala;
    switch (kolumna) {
    case 1: v = p.Grupa; break;
    case 2: v = p.Nauczyciel; break;
    case 3: v = p.Przedmiot; break;
    default: break;
    }
    // None becomes -1, so rows without a group, teacher or subject sort before the rest.
    return v == kBrakIndeksu ? -1 : v;
}

}  // namespace

TWolneSale::TWolneSale(const TModel& m) : m_(m) {}

void TWolneSale::UstawDomyslne(Celledi::TCellEdiModel& g) const
{
    g.UstawIlx(kKolumn);
    g.UstawDefaultSzerIo(kSzerKolumny);
    g.zainicjuj_grid_szer(true);
    g.UstawSzerInfo(kSzerInfo);
    // Only range selection is switched off; the other options stay as they were.
    g.UstawOptions(g.Options() & ~Celledi::goRangeSelect);
}

void TWolneSale::OnTopInfoAkcja(Celledi::TCellEdiModel* g, int x, int, Celledi::TShiftState)
{
    // A header click changes the sort column, which later calls to Pokaz keep.
    Sortuj(x);
    g->OdswiezAll();
}

void TWolneSale::Pokaz(Celledi::TCellEdiModel& g, int moment)
{
    moment_ = moment;
    // Filling comes first because Sortuj only reorders the rows already there.
    Wypelnij();
    Sortuj(sortowanie_);
    g.UstawIly(static_cast<int>(wiersze_.size()));
}

void TWolneSale::Wypelnij()
{
    wiersze_.clear();
    wolnych_ = 0;
    // An invalid slot leaves no rows and a zero free count.
    if (moment_ < 0 || moment_ >= m_.Dni.IleMomentow)
        return;
    const int s = moment_;
    wiersze_.resize(static_cast<std::size_t>(m_.Sale.Ile()));
    for (int r = 0; r < m_.Sale.Ile(); ++r) {
        TPozycja& w = wiersze_[static_cast<std::size_t>(r)];
        const TDysp& d = m_.Sale[r].Dysp;
        // The room's ban marker at the slot; non-zero means the room may not be used.
        w.Zakaz = d.Znacznik(s);
        w.Sala = static_cast<short>(r);
        if (d.Zajety(s)) {
            // The first entry of the room's table at the slot is the group that holds it.
            w.Grupa = d.Wpis(s, 0);
            if (JestGrupa(m_, w.Grupa)) {
                // The group's lesson in this room, when it has several at the slot.
                const TOddz& o = m_.Oddzialy[w.Grupa];
                // The room's position in the group's room list points at the subject at the same
                // position of its subject list; -1 leaves the subject and teacher empty.
                const int i = o.Sale.Indeks(s, static_cast<short>(r));
                if (i >= 0)
                    w.Przedmiot = o.Przedmioty.Wpis(s, i);
                if (w.Przedmiot != kBrakIndeksu)
                    w.Nauczyciel = static_cast<short>(m_.Prog.Nauczyciel(m_, w.Grupa, w.Przedmiot));
            }
        }
        // A room counts as free only with no ban and no group.
        if (w.Wolna())
            ++wolnych_;
    }
}

void TWolneSale::Sortuj(int kolumna)
{
    if (kolumna < 0 || kolumna >= kKolumn)
        return;
    sortowanie_ = kolumna;
    std::sort(wiersze_.begin(), wiersze_.end(), [kolumna](const TPozycja& a, const TPozycja& b) {
        const int ka = Klucz(a, kolumna), kb = Klucz(b, kolumna);
        // Ties fall back to room order: with group keys 3, none and 1 the rows come none, 1, 3,
        // and rooms sharing a key stay in room order.
        return ka != kb ? ka < kb : a.Sala < b.Sala;
    });
}

QString TWolneSale::Podpis() const
{
    std::string t = "Wolne sale";
    if (moment_ >= 0 && moment_ < m_.Dni.IleMomentow) {
        int d = 0, h = 0;
        m_.Dni.DzienIGodzina(moment_, d, h);
        t = TDni::NazwaDnia(d, 3) + ", " +
            m_.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
    }
    return Tekst(t + ", wolnych: " + std::to_string(wolnych_));
}

TColor TWolneSale::KolorPanelu() const { return wolnych_ > 0 ? kKolorNiebieski : kKolorCzerwony; }

const TPozycja* TWolneSale::Wiersz(int y) const
{
    if (y < 0 || static_cast<std::size_t>(y) >= wiersze_.size())
        return nullptr;
    return &wiersze_[static_cast<std::size_t>(y)];
}

void TWolneSale::Naglowek(int x, TTekstOczka& a) const
{
    if (x >= 0 && x < kKolumn)
        a.UstawTekst(0, QString::fromLatin1(kNaglowki[x]));
}

void TWolneSale::Oczko(int x, int y, TTekstOczka& a) const
{
    const TPozycja* w = Wiersz(y);
    // Rows outside the list and columns outside 0..3 leave the cell untouched.
    if (w == nullptr || x < 0 || x >= kKolumn)
        return;
    switch (x) {
    case 0:
        if (JestSala(m_, w->Sala))
            a.UstawTekst(0, Tekst(m_.Sale[w->Sala].Nazwa));
        break;
    case 1:
        if (w->Grupa != kBrakIndeksu)
            a.UstawTekst(0, JestGrupa(m_, w->Grupa) ? Tekst(m_.Oddzialy[w->Grupa].Nazwa) : QStringLiteral(" ? "));
        else if (w->Zakaz != 0)
            a.UstawTekst(0, QStringLiteral("Zakaz"));
        else
            WpiszKropki(a, 0);
        break;
    case 2:
        if (JestNauczyciel(m_, w->Nauczyciel))
            a.UstawTekst(0, Tekst(m_.Nauczyciele[w->Nauczyciel].Nazwisko));
        else
            WpiszKropki(a, 0);
        break;
    default:
        if (JestPrzedmiot(m_, w->Przedmiot))
            a.UstawTekst(0, Tekst(m_.Przedmioty[w->Przedmiot].Nazwa));
        else
            WpiszKropki(a, 0);
        break;
    }
    // The ban colour takes precedence over the occupied colour.
    if (w->Zakaz != 0)
        a.UstawKolor(kKolorZakazanej);
    else if (w->Grupa != kBrakIndeksu)
        a.UstawKolor(kKolorZajetej);
}

}  // namespace Publikacja
