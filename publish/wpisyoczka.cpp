/*
 * Edits the layout of one group's cell at one slot. Odswiez reads the layout bytes from the group,
 * each byte either an entry position or kPustePodoczko; WpisWiersza turns an entry byte into
 * subject, room and teacher through the plan, and Oczko shows them. Reordering and empty sub-cells
 * change only the layout and go back through SortujOczko; adding, deleting and changing a room go
 * through the plan's engine after the cell is marked. Every edit ends by reading the layout again.
 */
#include "publish/wpisyoczka.h"

#include "engine/plan.h"
#include "engine/wsad.h"
#include "model/model.h"
#include "model/oddzialy.h"
#include "model/pomocnicze.h"

#include <algorithm>

namespace Publikacja {

namespace {

constexpr int kKolumn = 4;
constexpr int kSzerInfo = 50;
constexpr int kSzerKolumny = 100;
constexpr int kWysWiersza = 14;
const char* const kNaglowki[kKolumn] = {"Przedmiot", "Nauczyciel", "Sala", "Zespół"};

}  // namespace

TWpisyOczka::TWpisyOczka(TModel& m, TPlan& p) : m_(m), p_(p) {}

void TWpisyOczka::UstawDomyslne(Celledi::TCellEdiModel& g) const
{
    g.UstawIlx(kKolumn);
    g.UstawDefaultSzerIo(kSzerKolumny);
    g.UstawDefaultWysIo(kWysWiersza);
    g.zainicjuj_grid_szer(true);
    g.zainicjuj_grid_wys(true);
    g.UstawSzerInfo(kSzerInfo);
    g.UstawWysInfo(kWysWiersza);
    g.UstawOptions(g.Options() | Celledi::goRowMoving);
}

void TWpisyOczka::Podlacz(Celledi::TCellEdiModel& g, TRysujZnaczniki rysuj)
{
    PodlaczZeZnacznikami(g, *this, std::move(rysuj));
}

void TWpisyOczka::Pokaz(Celledi::TCellEdiModel& g, int moment, int grupa)
{
    // Group and slot are set before the reading, since Odswiez reads exactly this cell.
    moment_ = moment;
    grupa_ = grupa;
    Odswiez(g);
}

void TWpisyOczka::Odswiez()
{
    uklad_.clear();
    retusz_ = false;
    // An unknown group or slot leaves the layout empty and the retouch flag off; FormatOczka fills
    // both for a valid cell.
    if (JestGrupa(m_, grupa_) && moment_ >= 0 && moment_ < m_.Dni.IleMomentow)
        uklad_ = m_.Oddzialy[grupa_].FormatOczka(moment_, retusz_);
}

void TWpisyOczka::Odswiez(Celledi::TCellEdiModel& g)
{
    Odswiez();
    // An empty layout still gets one row, which Oczko fills with dots.
    g.UstawIly(std::max<int>(1, static_cast<int>(uklad_.size())));
    g.OdswiezAll();
}

QString TWpisyOczka::Podpis() const
{
    if (moment_ < 0 || moment_ >= m_.Dni.IleMomentow)
        return {};
    int d = 0, h = 0;
    m_.Dni.DzienIGodzina(moment_, d, h);
    std::string t = TDni::NazwaDnia(d, 3) + ", " +
                    m_.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
    t += ", " + (JestGrupa(m_, grupa_) ? m_.Oddzialy[grupa_].Nazwa : std::string());
    return Tekst(t);
}

int TWpisyOczka::Wpisow() const
{
    // Layout bytes below this count are entry positions of the group at the slot.
    return JestGrupa(m_, grupa_) ? m_.Oddzialy[grupa_].Przedmioty.IleWpisow(moment_) : 0;
}

void TWpisyOczka::Naglowek(int x, TTekstOczka& a) const
{
    if (x >= 0 && x < kKolumn)
        a.UstawTekst(0, QString::fromUtf8(kNaglowki[x]));
}

bool TWpisyOczka::WpisWiersza(int y, int& przedmiot, int& sala, int& nauczyciel) const
{
    if (y < 0 || static_cast<std::size_t>(y) >= uklad_.size() || !JestGrupa(m_, grupa_))
        return false;
    const int v = uklad_[static_cast<std::size_t>(y)];
    if (v == kPustePodoczko)
        return false;
    // The layout byte is the entry's position; the plan gives its subject and room.
    p_.DajWpis(moment_, grupa_, v, przedmiot, sala);
    if (!JestPrzedmiot(m_, przedmiot))
        return false;
    nauczyciel = m_.Prog.Nauczyciel(m_, grupa_, przedmiot);
    return true;
}

void TWpisyOczka::Oczko(int x, int y, TTekstOczka& a) const
{
    if (x < 0 || x >= kKolumn || y < 0)
        return;
    if (static_cast<std::size_t>(y) >= uklad_.size()) {
        WpiszKropki(a, 0);
        return;
    }
    int przedmiot = kBrakIndeksu, sala = kBrakIndeksu, nauczyciel = kBrakIndeksu;
    // Empty sub-cells and entries whose subject is not in the model leave the cell blank.
    if (!WpisWiersza(y, przedmiot, sala, nauczyciel))
        return;
    std::string t;
    switch (x) {
    case 0: t = m_.Przedmioty[przedmiot].Nazwa; break;
    case 1:
        if (JestNauczyciel(m_, nauczyciel))
            t = m_.Nauczyciele[nauczyciel].Opis(ImiePrzedNazwiskiem(m_));
        break;
    case 2:
        if (JestSala(m_, sala))
            t = m_.Sale[sala].Nazwa;
        break;
    default: {
        const auto zespol = p_.GrupyZespolu(grupa_, przedmiot);
        // The team column has text only when the subject is taught to more than one group
        // together; the groups are joined with "+".
        if (zespol.size() > 1) {
            TInt16Wektor lista;
            for (short g : zespol)
                lista.Dodaj(g);
            t = m_.Prog.OpisListy(m_, lista, 1, "+");
        }
        break;
    }
    }
    a.UstawTekst(0, Tekst(t));
}

std::vector<TKsztalt> TWpisyOczka::Znaczniki(int x, int y, int left, int top, int szer, int wys) const
{
    // Markers appear only in the subject column, only for a retouched cell and only on rows whose
    // byte is below kPustePodoczko.
    if (x != 0 || !retusz_ || y < 0 || static_cast<std::size_t>(y) >= uklad_.size() ||
        uklad_[static_cast<std::size_t>(y)] >= kPustePodoczko)
        return {};
    TZnacznik z(left, top, szer, wys);
    z.KwadratNiebieski(2, 0, kPromienZnacznika);
    return z.Ksztalty();
}

void TWpisyOczka::Zapisz()
{
    if (!JestGrupa(m_, grupa_) || moment_ < 0 || moment_ >= m_.Dni.IleMomentow)
        return;
    m_.Oddzialy[grupa_].SortujOczko(uklad_, retusz_, moment_);
}

bool TWpisyOczka::Przeciagnij(int a, int b)
{
    const int n = static_cast<int>(uklad_.size());
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
        return false;
    std::swap(uklad_[static_cast<std::size_t>(a)], uklad_[static_cast<std::size_t>(b)]);
    // Written first, then read back, so uklad_ holds what the group stored rather than the local
    // swap.
    Zapisz();
    Odswiez();
    return true;
}

void TWpisyOczka::DodajPuste(int wiersz)
{
    if (!JestGrupa(m_, grupa_) || moment_ < 0 || moment_ >= m_.Dni.IleMomentow)
        return;
    // A negative row inserts at the front, one past the end appends: with 3 rows, DodajPuste(7)
    // inserts at position 3.
    const std::size_t i = wiersz < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(wiersz), uklad_.size());
    // A layout names at most as many places as a byte can count.
    if (uklad_.size() >= kPustePodoczko - 1)
        return;
    uklad_.Wstaw(static_cast<long long>(i), kPustePodoczko);
    Zapisz();
    Odswiez();
}

void TWpisyOczka::ZaznaczOczko()
{
    // The engine works on its marked area, so the cell is marked as a one-cell area first.
    if (p_.Wsad)
        p_.Wsad->ZaznaczObszar(grupa_, moment_, grupa_, moment_);
}

int TWpisyOczka::DodajNaKoncu()
{
    if (!JestGrupa(m_, grupa_) || moment_ < 0 || moment_ >= m_.Dni.IleMomentow || p_.Wsad == nullptr)
        return kBezSilnika;
    ZaznaczOczko();
    const int n = p_.WpiszWsad(kPozycjaPoOstatnim);
    Odswiez();
    return n;
}

int TWpisyOczka::Skasuj(int wiersz)
{
    if (wiersz < 0 || static_cast<std::size_t>(wiersz) >= uklad_.size())
        return kBezSilnika;
    const int c = uklad_[static_cast<std::size_t>(wiersz)];
    const int k = Wpisow();
    int n = kBezSilnika;
    // Bytes below the entry count are entries and go through the engine; a result below 1 leaves
    // the layout untouched.
    if (c < k) {
        if (p_.Wsad == nullptr)
            return kBezSilnika;
        ZaznaczOczko();
        n = p_.UsunWsad(c);
        if (n < 1)
            return n;
        // Layout [0, E, 2, 1] with 3 entries, deleting row 0 (entry 0), becomes [E, 2, 1] and then
        // [E, 1, 0], so the bytes again name positions 0 and 1.
        uklad_.UsunPozycje(wiersz);
        // The entries behind the deleted one moved up by one place.
        for (auto& b : uklad_)
            if (b < k && b > c)
                --b;
    } else {
        // An empty sub-cell is only removed from the layout, and n stays kBezSilnika.
        uklad_.UsunPozycje(wiersz);
    }
    Zapisz();
    Odswiez();
    return n;
}

int TWpisyOczka::ZmienSale(int wiersz)
{
    int przedmiot = kBrakIndeksu, sala = kBrakIndeksu, nauczyciel = kBrakIndeksu;
    if (!WpisWiersza(wiersz, przedmiot, sala, nauczyciel) || p_.Wsad == nullptr)
        return kBezSilnika;
    ZaznaczOczko();
    // The engine gets the row's byte, the entry's position in the group's list.
    const int n = p_.WpiszSale(uklad_[static_cast<std::size_t>(wiersz)]);
    Odswiez();
    return n;
}

}  // namespace Publikacja
