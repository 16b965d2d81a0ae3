/*
 * Fills the rooms' grid and handles actions on it. Tekst renders the name, the capacity, three
 * owner slots and the blocked-slot count. Each owner slot holds a kind (teacher, group or subject)
 * and an index into that kind's records. An owner is chosen by pressing N, O or P in a slot
 * column. The pick list then offers only records that own no slot of this room yet. The chosen
 * index is checked again before it is stored.
 */
#include "dataentry/fsalerdzen.h"

#include "dataentry/foddzrdzen.h"
#include "model/cp1250.h"
#include "model/pomocnicze.h"

namespace {

// Owner slots take columns 2, 3 and 4, between the capacity column and the availability column.
constexpr int kSlotow = 3;

// The number of records of an owner kind.
int IleRodzaju(const TModel& m, int rodzaj)
{
    // An unknown kind has a count of 0, so every index of that kind fails the range checks below.
    switch (rodzaj) {
    case kListaNauczycieli: return m.Nauczyciele.Ile();
    case kListaOddzialow: return m.Oddzialy.Ile();
    case kListaPrzedmiotow: return m.Przedmioty.Ile();
    default: return 0;
    }
}

}  // namespace

QString TTabelaSal::Naglowek(int x) const
{
    if (x == 0)
        return QStringLiteral("Nazwa");
    if (x == kKolumnaPojemnosci)
        return QStringLiteral("Pojemność");
    // Slot columns are titled from 1; for example, column 3 gives "2. Należy do".
    if (x >= kPierwszaKolumnaWlasciciela && x < kPierwszaKolumnaWlasciciela + kSlotow)
        return QStringLiteral("%1. Należy do").arg(x - kPierwszaKolumnaWlasciciela + 1);
    if (x == kKolumnaDyspozycji)
        return QStringLiteral("Dyspozycja");
    return {};
}

QString TTabelaSal::TekstWlasciciela(const TSala& s, int slot) const
{
    const int indeks = s.Wlasciciel[static_cast<std::size_t>(slot)];
    // An index of kBrakIndeksu or above means the slot is empty and shows dots.
    if (indeks >= kBrakIndeksu)
        return QStringLiteral(".....");
    const int rodzaj = s.RodzajWlasciciela[static_cast<std::size_t>(slot)];
    // A stored index outside its kind's records shows a blank cell, unlike the dots of an empty
    // slot.
    if (!IndeksWZakresie(indeks, IleRodzaju(m_, rodzaj)))
        return {};
    switch (rodzaj) {
    case kListaNauczycieli: return Cp1250NaQString(m_.Nauczyciele[indeks].Nazwisko);
    case kListaOddzialow: return Cp1250NaQString(m_.Oddzialy[indeks].Nazwa);
    // Only subjects reach this branch, because an unknown kind has count 0 and already returned
    // above.
    default: return Cp1250NaQString(m_.Przedmioty[indeks].Nazwa);
    }
}

QString TTabelaSal::Tekst(int x, int y) const
{
    const TSala& s = m_.Sale[y];
    if (x == 0)
        return Cp1250NaQString(s.Nazwa);
    if (x == kKolumnaPojemnosci)
        return TekstLiczebnosci(s.Pojemnosc);
    if (x >= kPierwszaKolumnaWlasciciela && x < kPierwszaKolumnaWlasciciela + kSlotow)
        return TekstWlasciciela(s, x - kPierwszaKolumnaWlasciciela);
    if (x == kKolumnaDyspozycji) {
        const int zablokowane = s.Dysp.IleZablokowanych();
        return zablokowane == 0 ? QString() : QString::number(zablokowane);
    }
    return {};
}

bool TTabelaSal::NieJestWlascicielem(int y, int rodzaj, int indeks) const
{
    const TSala& s = m_.Sale[y];
    // All three slots are checked, so the same teacher, group or subject cannot own the room
    // twice.
    for (int i = 0; i < kSlotow; ++i)
        if (s.RodzajWlasciciela[static_cast<std::size_t>(i)] == rodzaj &&
            s.Wlasciciel[static_cast<std::size_t>(i)] == indeks)
            return false;
    return true;
}

std::vector<TPozycjaMenu> TTabelaSal::KandydaciWlasciciela(int y, int rodzaj) const
{
    std::vector<TPozycjaMenu> k;
    // A row outside the rooms gives no candidates.
    if (!IndeksWZakresie(y, Ile()))
        return k;
    const int n = IleRodzaju(m_, rodzaj);
    for (int i = 0; i < n; ++i)
        if (NieJestWlascicielem(y, rodzaj, i))
            k.push_back({i, i, i});
    return k;
}

int TTabelaSal::RodzajKlawisza(TKlawisz k)
{
    switch (k) {
    case 'N':
    case 'n': return kListaNauczycieli;
    case 'O':
    case 'o': return kListaOddzialow;
    case 'P':
    case 'p': return kListaPrzedmiotow;
    default: return -1;
    }
}

TSkutekAkcji TTabelaSal::AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                                      TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz)
{
    TSkutekAkcji s;
    if (x == 0)
        return EdytujTekst(m_.Sale[y].Nazwa, klawisz, kMaksNazwy);
    if (x == kKolumnaPojemnosci)
        return EdytujLiczebnosc(x, y, klawisz, przycisk, wiersze, edytor, siatka);
    if (x == kKolumnaDyspozycji) {
        klawisz = 0;
        s.Otworz = TOknoAkcji::Dyspozycja;
        return s;
    }
    // Columns 0, 1 and 5 have returned above, so the slot here is 0, 1 or 2 for columns 2 to 4.
    const auto slot = static_cast<std::size_t>(x - kPierwszaKolumnaWlasciciela);
    TSala& sala = m_.Sale[y];
    // Delete or '.' empties the slot, marking both the index and the kind as absent.
    if (KlawiszKasujacy(klawisz)) {
        klawisz = 0;
        sala.Wlasciciel[slot] = kBrakIndeksu;
        sala.RodzajWlasciciela[slot] = kBrakWlasciciela;
        s.Zmiana = true;
        return s;
    }
    const int rodzaj = RodzajKlawisza(klawisz);
    // Any other key, including a click's key 0, does nothing and leaves the key unconsumed.
    if (rodzaj < 0)
        return s;
    klawisz = 0;
    // The key only chose the kind, so the list opens unnarrowed.
    const int wybrany = wybierz ? wybierz(rodzaj, KandydaciWlasciciela(y, rodzaj), 0) : -1;
    // The answer is checked against the kind's count and the room's current owners. Choosing the
    // record already in this slot therefore changes nothing.
    if (!IndeksWZakresie(wybrany, IleRodzaju(m_, rodzaj)) || !NieJestWlascicielem(y, rodzaj, wybrany))
        return s;
    sala.Wlasciciel[slot] = static_cast<short>(wybrany);
    // The kind is stored next to the index, because the same index means different records under
    // different kinds.
    sala.RodzajWlasciciela[slot] = static_cast<std::uint8_t>(rodzaj);
    s.Zmiana = true;
    return s;
}
