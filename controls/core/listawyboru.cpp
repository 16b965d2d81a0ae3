/*
 * Holds the data behind a pick list. NowaLista clears it and DodajPozycje collects candidates.
 * Przygotuj sorts them and fills teksty_, wielkie_ and kolory_ in step with pozycje_, then Filtruj
 * lists in widoczne_ the candidates whose upper-case text starts with the filter. Klawisz edits
 * the filter and filters again, and the row accessors map a shown row through widoczne_ to its
 * candidate. Przygotuj must therefore follow the last DodajPozycje.
 */
#include "controls/core/listawyboru.h"

#include "model/pomocnicze.h"

#include <algorithm>

namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr std::uint16_t kBackspace = 8;
constexpr std::uint16_t kKasuj = 126;  // Delete as the grid passes it on
constexpr TColor kBialy = 0xFFFFFF;

// A static empty string, so TekstWiersza can return a reference for rows outside those shown.
const std::string kPusty;

std::string Wielkie(std::string s)
{
    for (char& c : s)
        c = DuzaLitera(c);
    return s;
}

bool Istnieje(const TModel& m, int rodzaj, int i)
{
    if (i < 0)
        return false;
    switch (rodzaj) {
    case kListaNauczycieli: return i < m.Nauczyciele.Ile();
    case kListaOddzialow: return i < m.Oddzialy.Ile();
    case kListaPrzedmiotow: return i < m.Przedmioty.Ile();
    case kListaSal: return i < m.Sale.Ile();
    // A day exists when DzienZGodzinami returns a non-negative position for it.
    case kListaDni: return m.Dni.DzienZGodzinami(i, false) >= 0;
    default: return false;
    }
}

std::string TekstNauczyciela(const TModel& m, int i, int godziny)
{
    return m.Nauczyciele[i].Opis(ImiePrzedNazwiskiem(m)) + " (" + TLiczba::Grupuj(godziny) + ")";
}

TColor KolorZasobu(const TModel& m, int rodzaj, int i)
{
    if (!Istnieje(m, rodzaj, i))
        return kBialy;
    switch (rodzaj) {
    case kListaNauczycieli: return m.Nauczyciele[i].Kolor;
    case kListaOddzialow: return m.Oddzialy[i].Kolor;
    case kListaPrzedmiotow: return m.Przedmioty[i].Kolor;
    case kListaSal: return m.Sale[i].Kolor;
    // Reached only for kListaDni, since Istnieje rejects every other kind.
    default: return m.Dni.Dni[static_cast<std::size_t>(m.Dni.DzienZGodzinami(i, false))].Kolor;
    }
}

}  // namespace

void TListaWyboru::NowaLista(int rodzaj, char znak)
{
    rodzaj_ = rodzaj;
    filtr_.clear();
    // Enter opens the list without starting a filter.
    if (znak != 0 && znak != kEnter)
        filtr_.push_back(znak);
    pozycje_.clear();
    teksty_.clear();
    wielkie_.clear();
    kolory_.clear();
    widoczne_.clear();
}

void TListaWyboru::DodajPozycje(std::int32_t klucz, std::int32_t id, std::int32_t indeks)
{
    pozycje_.push_back({klucz, id, indeks});
}

std::string TListaWyboru::TekstZasobu(TModel& m, int rodzaj, int indeks)
{
    if (!Istnieje(m, rodzaj, indeks))
        return {};
    switch (rodzaj) {
    case kListaNauczycieli: return TekstNauczyciela(m, indeks, m.Prog.GodzinyNauczyciela(m, indeks, true));
    case kListaOddzialow: return m.Oddzialy[indeks].Nazwa;
    case kListaPrzedmiotow: return m.Przedmioty[indeks].Nazwa;
    case kListaSal: return m.Sale[indeks].Nazwa;
    default: return m.Dni.OpisDnia(m.Dni.DzienZGodzinami(indeks, false), false);
    }
}

bool TListaWyboru::Przygotuj(TModel& m)
{
    // stable_sort keeps candidates with equal keys in the order they were added.
    std::stable_sort(pozycje_.begin(), pozycje_.end(),
                     [](const TPozycjaMenu& a, const TPozycjaMenu& b) { return a.Klucz < b.Klucz; });
    // a teacher's hours walk the whole curriculum: count them once for all
    std::vector<int> godziny;
    if (rodzaj_ == kListaNauczycieli)
        godziny = m.Prog.GodzinyNauczycieli(m, true);
    teksty_.clear();
    wielkie_.clear();
    kolory_.clear();
    for (const TPozycjaMenu& p : pozycje_) {
        std::string t;
        if (rodzaj_ == kListaNauczycieli) {
            // A teacher the model does not hold gets an empty text, as TekstZasobu would give.
            if (Istnieje(m, rodzaj_, p.Indeks))
                t = TekstNauczyciela(m, p.Indeks, godziny[static_cast<std::size_t>(p.Indeks)]);
        } else {
            t = TekstZasobu(m, rodzaj_, p.Indeks);
        }
        // The upper-case copy is taken before t is moved into teksty_.
        wielkie_.push_back(Wielkie(t));
        teksty_.push_back(std::move(t));
        kolory_.push_back(KolorZasobu(m, rodzaj_, p.Indeks));
    }
    Filtruj();
    return !widoczne_.empty();
}

void TListaWyboru::Filtruj()
{
    widoczne_.clear();
    // A candidate passes when its upper-case text begins with the upper-case filter, so ma passes
    // MATEMATYKA. An empty filter passes every candidate; a text shorter than the filter passes
    // none.
    const std::string f = Wielkie(filtr_);
    for (std::size_t i = 0; i < wielkie_.size(); ++i)
        if (wielkie_[i].compare(0, f.size(), f) == 0)
            widoczne_.push_back(static_cast<int>(i));
}

bool TListaWyboru::Klawisz(std::uint16_t& klawisz, char znak)
{
    if (klawisz == kBackspace) {
        // Consumed keys are set to 0 before the filter runs again.
        klawisz = 0;
        if (!filtr_.empty())
            filtr_.pop_back();
    } else if (klawisz == kKasuj) {
        klawisz = 0;
        filtr_.clear();
    } else if (klawisz != 0 && znak != 0 && znak != kEnter && znak != kEsc) {
        // A full filter refuses the character: nothing changes, and false tells the caller it was
        // not used.
        if (static_cast<int>(filtr_.size()) >= kDlugoscFiltra)
            return false;
        filtr_.push_back(znak);
    } else {
        return false;
    }
    Filtruj();
    return true;
}

const std::string& TListaWyboru::TekstWiersza(int wiersz) const
{
    if (wiersz < 0 || wiersz >= Widocznych())
        return kPusty;
    return teksty_[static_cast<std::size_t>(widoczne_[static_cast<std::size_t>(wiersz)])];
}

TColor TListaWyboru::KolorWiersza(int wiersz) const
{
    if (wiersz < 0 || wiersz >= Widocznych())
        return kBialy;
    return kolory_[static_cast<std::size_t>(widoczne_[static_cast<std::size_t>(wiersz)])];
}

int TListaWyboru::IdWiersza(int wiersz) const
{
    if (wiersz < 0 || wiersz >= Widocznych())
        return -1;
    return pozycje_[static_cast<std::size_t>(widoczne_[static_cast<std::size_t>(wiersz)])].Id;
}

std::string TListaWyboru::Naglowek() const
{
    // Windows-1250: "Oddziały" has ł = 0xB3
    switch (rodzaj_) {
    case kListaNauczycieli: return "Nauczyciele";
    case kListaOddzialow: return "Oddzia\xB3y";
    case kListaPrzedmiotow: return "Przedmioty";
    case kListaSal: return "Sale";
    case kListaDni: return "Dni";
    default: return {};
    }
}
