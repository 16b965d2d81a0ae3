#include "prog.h"

#include <algorithm>

// ---- TOczkoProg -------------------------------------------------------------

int TOczkoProg::DlugoscRekordu(int wersja)
{
    const int indeks = wersja >= kWersjaIndeksow16 ? 2 : 1;
    return 1 + 6 + 2 * indeks + (wersja > 80 ? 4 : 0);
}

void TOczkoProg::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    Godziny = s.CzytajBajt();
    s.Czytaj(Bloki.data(), Bloki.size());
    Sala = OdczytajIndeks(s, true);
    Nauczyciel = OdczytajIndeks(s, true);
    if (s.Wersja() > 80) {
        PierwszyDzien = s.CzytajInt16();
        KoniecDnia = s.CzytajInt16();
    }
    if (Godziny == 0)
        Nauczyciel = kBrakIndeksu;
}

void TOczkoProg::Zapisz(TStrumienZapisu& s) const
{
    s.PiszBajt(Godziny);
    s.Pisz(Bloki.data(), Bloki.size());
    s.PiszInt16(Sala);
    s.PiszInt16(Nauczyciel);
    s.PiszInt16(PierwszyDzien);
    s.PiszInt16(KoniecDnia);
}

// ---- TProgWiersz ------------------------------------------------------------

const TOczkoProg& TProgWiersz::Oczko(int g) const
{
    static const TOczkoProg kPuste;
    if (g < 0 || g >= Ile())
        return kPuste;
    return Oczka[static_cast<std::size_t>(g)];
}

TOczkoProg& TProgWiersz::OczkoDoZmiany(int g)
{
    if (g >= Ile())
        Oczka.UstawRozmiar(static_cast<std::size_t>(g) + 1);
    return Oczka[static_cast<std::size_t>(g)];
}

bool TProgWiersz::WstawKolumne(int pozycja)
{
    Oczka.Wstaw(pozycja, TOczkoProg{});
    return true;
}

bool TProgWiersz::UsunKolumne(int g)
{
    if (g < 0 || g >= Ile())
        return false;
    if (Ile() < 2) {
        Oczka[static_cast<std::size_t>(g)] = TOczkoProg{};
        return false;
    }
    Oczka.UsunPozycje(g);
    return true;
}

void TProgWiersz::Przeksztalc(bool godziny, bool bloki, bool salaINauczyciel)
{
    for (auto& o : Oczka) {
        if (godziny)
            o.Godziny = 0;
        if (bloki)
            o.Bloki.fill(1);
        if (salaINauczyciel)
            o.Sala = o.Nauczyciel = kBrakIndeksu;
    }
}

namespace {
short* PoleIndeksu(TOczkoProg& o, int rodzaj)
{
    if (rodzaj == kIndeksNauczyciela)
        return &o.Nauczyciel;
    if (rodzaj == kIndeksSali)
        return &o.Sala;
    return nullptr;
}
} // namespace

void TProgWiersz::PrzesunIndeksy(int rodzaj, int p, int ileDotad)
{
    for (auto& o : Oczka)
        if (short* v = PoleIndeksu(o, rodzaj); v && *v >= p && *v < ileDotad)
            ++*v;
}

void TProgWiersz::UsunIndeks(int rodzaj, int d, int ileDotad)
{
    for (auto& o : Oczka) {
        short* v = PoleIndeksu(o, rodzaj);
        if (!v)
            continue;
        if (*v == d)
            *v = kBrakIndeksu;
        else if (*v > d && *v < ileDotad)
            --*v;
    }
}

void TProgWiersz::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    const bool zPliku = rodzaj == 1 || rodzaj == 2;
    const int n = s.CzytajLicznik(Pojemnosc::kOddzialow,
                                  zPliku ? static_cast<std::size_t>(TOczkoProg::DlugoscRekordu(s.Wersja())) : 0);
    TWektor<TOczkoProg> nowe(static_cast<std::size_t>(n), TOczkoProg{});
    for (auto& o : nowe)
        o.Odczytaj(s, rodzaj);
    Oczka = std::move(nowe);
}

void TProgWiersz::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(Oczka.size()));
    for (const auto& o : Oczka)
        o.Zapisz(s);
}
