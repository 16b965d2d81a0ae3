/*
 * Keeps the automat's runs, each a named record of five index lists with a result, a save flag and
 * a colour. When the model gains or loses an item, it keeps those lists in step. An insertion
 * raises indexes at or after the new position, and a removal drops the removed index and lowers
 * those above it. Values at or above the "none" markers are never touched. Runs are written as a
 * count followed by each record, and a read builds all of them before replacing the old ones.
 */
#include "model/automat.h"

#include "model/model.h"

#include <algorithm>

namespace {

// Makes room for a new item at p: with p = 3, the list 2,3,5 becomes 2,4,6.
void PrzesunListe(TInt16Wektor& w, int p)
{
    for (short& v : w)
        if (v >= p && v < kBrakIndeksu)
            ++v;
}

// Drops every entry equal to d, then closes the gap: with d = 3, the list 2,3,5 becomes 2,5 and
// then 2,4.
void UsunZListy(TInt16Wektor& w, int d)
{
    auto& el = w.Elementy();
    el.erase(std::remove(el.begin(), el.end(), static_cast<short>(d)), el.end());
    for (short& v : el)
        if (v > d && v < kBrakIndeksu)
            --v;
}

}  // namespace

TInt16Wektor& TAuto::Lista(int rodzaj)
{
    switch (rodzaj) {
    case kIndeksNauczyciela: return Nauczyciele;
    case kIndeksOddzialu: return Grupy;
    case kIndeksPrzedmiotu: return Przedmioty;
    // Any kind other than the first three maps to the room list.
    default: return Sale;
    }
}

const TInt16Wektor& TAuto::Lista(int rodzaj) const { return const_cast<TAuto*>(this)->Lista(rodzaj); }

void TAuto::WpiszDoOczka(TTekstOczka& oczko, int grup, int momentow, int nauczycieli, int przedmiotow, int sal) const
{
    const int g = Grupy.Rozmiar(), s = Momenty.Rozmiar(), t = Nauczyciele.Rozmiar(), p = Przedmioty.Rozmiar(),
              r = Sale.Rozmiar();
    // When all five lists are non-empty, the colour is set only if every count equals the model's,
    // and a mismatch keeps the colour. An empty list gives the other colour. The text always shows
    // the five counts, one per line.
    if (g && s && t && p && r) {
        if (g == grup && s == momentow && t == nauczycieli && p == przedmiotow && r == sal)
            oczko.UstawKolor(0x0000FF00);
    } else {
        oczko.UstawKolor(0x000000FF);
    }
    oczko.UstawTekst(0, QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n%5").arg(g).arg(s).arg(t).arg(p).arg(r));
}

void TAuto::Odczytaj(TStrumienOdczytu& s, int /*rodzaj*/)
{
    // Both plan-file kinds hold the same record.
    TAuto a;
    // Fields go into a fresh record that replaces this one only after every field was read.
    CzytajNapis(s, a.Nazwa);
    OdczytajIndeksy(s, a.Grupy, true, Pojemnosc::kOddzialow);
    OdczytajIndeksy(s, a.Momenty, true, Pojemnosc::kMomentow);
    OdczytajIndeksy(s, a.Nauczyciele, true, Pojemnosc::kNauczycieli);
    OdczytajIndeksy(s, a.Przedmioty, true, Pojemnosc::kPrzedmiotow);
    OdczytajIndeksy(s, a.Sale, true, Pojemnosc::kSal);
    a.Wynik = s.CzytajInt32();
    a.Zapisuj = s.CzytajBajt();
    a.Kolor = s.CzytajUInt32();
    *this = std::move(a);
}

void TAuto::Zapisz(TStrumienZapisu& s) const
{
    ZapiszNapis(s, Nazwa);
    ZapiszIndeksy(s, Grupy);
    ZapiszIndeksy(s, Momenty);
    ZapiszIndeksy(s, Nauczyciele);
    ZapiszIndeksy(s, Przedmioty);
    ZapiszIndeksy(s, Sale);
    s.PiszInt32(Wynik);
    s.PiszBajt(Zapisuj);
    s.PiszUInt32(Kolor);
}

bool TAuto::operator==(const TAuto& o) const
{
    return Nazwa == o.Nazwa && Grupy == o.Grupy && Momenty == o.Momenty && Nauczyciele == o.Nauczyciele &&
           Przedmioty == o.Przedmioty && Sale == o.Sale && Wynik == o.Wynik && Zapisuj == o.Zapisuj && Kolor == o.Kolor;
}

void TAutomat::Dodaj(int pozycja)
{
    // A position IndeksWZakresie rejects appends an empty run at the end; any other inserts before
    // that run.
    if (!IndeksWZakresie(pozycja, Ile()))
        Przebiegi.emplace_back();
    else
        Przebiegi.insert(Przebiegi.begin() + pozycja, TAuto{});
}

void TAutomat::Usun(int pozycja)
{
    // A position out of range removes nothing.
    if (IndeksWZakresie(pozycja, Ile()))
        Przebiegi.erase(Przebiegi.begin() + pozycja);
}

void TAutomat::PrzesunIndeksy(int rodzaj, int p)
{
    for (auto& a : Przebiegi)
        PrzesunListe(a.Lista(rodzaj), p);
}

void TAutomat::UsunIndeks(int rodzaj, int d)
{
    for (auto& a : Przebiegi)
        UsunZListy(a.Lista(rodzaj), d);
}

void TAutomat::WstawMoment(int moment)
{
    // Same as PrzesunListe but for moments, bounded by kBrakMomentu instead of kBrakIndeksu.
    for (auto& a : Przebiegi)
        for (short& v : a.Momenty)
            if (v >= moment && v < kBrakMomentu)
                ++v;
}

void TAutomat::UsunMoment(int moment)
{
    for (auto& a : Przebiegi) {
        // Removing moment 4 turns 1,4,6 into 1,6 and then 1,5.
        auto& el = a.Momenty.Elementy();
        el.erase(std::remove(el.begin(), el.end(), static_cast<short>(moment)), el.end());
        for (short& v : el)
            if (v > moment && v < kBrakMomentu)
                --v;
    }
}

void TAutomat::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    // The smallest record: empty name, five empty lists, result, flag, colour.
    constexpr std::size_t kNajkrotszyRekord = 1 + 5 * 4 + 4 + 1 + 4;
    const int n = s.CzytajLicznik(INT32_MAX, kNajkrotszyRekord);
    // Przebiegi is replaced only after every record was read into the new vector.
    std::vector<TAuto> nowe(static_cast<std::size_t>(n));
    for (auto& a : nowe)
        a.Odczytaj(s, rodzaj);
    Przebiegi = std::move(nowe);
}

void TAutomat::Zapisz(TStrumienZapisu& s) const
{
    // The count goes first, the order TAutomat::Odczytaj reads.
    s.PiszInt32(static_cast<std::int32_t>(Przebiegi.size()));
    for (const auto& a : Przebiegi)
        a.Zapisz(s);
}

void TAuto::WpiszDoOczka(TTekstOczka& oczko, const TModel& m) const
{
    // The counts compared are the model's groups, the days' moments, teachers, subjects and rooms.
    WpiszDoOczka(oczko, m.Oddzialy.Ile(), m.Dni.IleMomentow, m.Nauczyciele.Ile(), m.Przedmioty.Ile(), m.Sale.Ile());
}
