/*
 * Turns typed or pasted text into a group size, clamped to 0..kMaksLiczebnosci, and gives the data
 * tables their shared cell behaviour: display, copy and paste in Windows-1250, writing one text to
 * many selected rows, wrapping search, inserting and deleting records, and number editing. Typed
 * text is parsed strictly (the whole trimmed text must be a number), while pasted text is parsed
 * leniently (only its leading digits count). Column-specific work goes through PoleTekstu,
 * PoleLiczby and AkcjaKolumny, and NowaTabela picks the concrete table.
 */
#include "dataentry/fdaneuniwerrdzen.h"

#include "dataentry/fnauczrdzen.h"
#include "dataentry/foddzrdzen.h"
#include "dataentry/fprzedmrdzen.h"
#include "dataentry/fsalerdzen.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/pomocnicze.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace {

// Out-of-range values are clamped, not rejected: -5 gives 0, and anything above kMaksLiczebnosci
// gives kMaksLiczebnosci.
std::int32_t WZakresieLiczebnosci(long long v)
{
    return static_cast<std::int32_t>(std::clamp<long long>(v, 0, kMaksLiczebnosci));
}

// Every byte up to the space counts as blank, control bytes included; bytes from 0x80 up never do.
bool Bialy(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::int32_t LiczebnoscZTekstu(std::string_view tekst)
{
    while (!tekst.empty() && Bialy(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && Bialy(tekst.back()))
        tekst.remove_suffix(1);
    bool ujemna = false;
    if (!tekst.empty() && (tekst.front() == '-' || tekst.front() == '+')) {
        ujemna = tekst.front() == '-';
        tekst.remove_prefix(1);
    }
    // Anything but digits after the optional sign makes the whole text 0, so "12a", "-" and "" all
    // give 0.
    if (tekst.empty() || !std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    // a long run of digits is simply large: it ends at the upper bound
    long long v = 0;
    for (char c : tekst) {
        v = v * 10 + (c - '0');
        // Stopping once past the bound keeps v from overflowing long long, however many digits
        // follow.
        if (v > kMaksLiczebnosci)
            break;
    }
    return WZakresieLiczebnosci(ujemna ? -v : v);
}

// Leading whitespace is skipped and the digits are read up to the first non-digit, so "30 pupils"
// gives 30 and "abc" gives 0.
std::int32_t LiczebnoscZeSchowka(std::string_view tekst)
{
    std::size_t i = 0;
    while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i])))
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ujemna = tekst[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
        v = v * 10 + (tekst[i] - '0');
        if (v > kMaksLiczebnosci)
            break;
    }
    return WZakresieLiczebnosci(ujemna ? -v : v);
}

// Buttons 1 and 2 pass through unchanged and any other gives 0; the result is the action
// EdytujLiczbe receives.
int AkcjaLiczby(int przycisk)
{
    if (przycisk == 1)
        return 1;
    if (przycisk == 2)
        return 2;
    return 0;
}

// ---- cells ----

void TTabelaDanych::Oczko(int x, int y, TTekstOczka& a) const
{
    // A row or column outside the table gets WpiszKropki instead of a text.
    if (!IndeksWZakresie(y, Ile()) || x < 0 || x >= Kolumn()) {
        WpiszKropki(a, 0);
        return;
    }
    a.UstawTekst(0, Tekst(x, y));
    if (KolorowanaKolumna(x))
        a.UstawKolor(Kolor(y));
}

QString TTabelaDanych::TekstKomorki(int x, int y) const
{
    TTekstOczka a;
    Oczko(x, y, a);
    return a.DajTekst(0);
}

std::string TTabelaDanych::Kopiuj(int x, int y) const
{
    // Only the row is checked here; a bad column is left to Oczko.
    if (!IndeksWZakresie(y, Ile()))
        return {};
    return QStringNaCp1250(TekstKomorki(x, y));
}

bool TTabelaDanych::Wklej(int x, int y, const std::string& tekst)
{
    if (!IndeksWZakresie(y, Ile()))
        return false;
    // pasted texts are not cut to the typing limits
    if (std::string* pole = PoleTekstu(x, y)) {
        *pole = tekst;
        return true;
    }
    // A number field takes the lenient clipboard parse; a cell with neither kind of field refuses
    // the paste.
    if (std::int32_t* liczba = PoleLiczby(x, y)) {
        *liczba = LiczebnoscZeSchowka(tekst);
        return true;
    }
    return false;
}

std::vector<int> TTabelaDanych::ZapiszTekst(int x, const std::vector<int>& wiersze, const std::string& tekst)
{
    std::vector<int> zapisane;
    // The result lists only the rows actually written, so rows out of range or without a field in
    // column x are left out.
    if (!MemoEdytowalne(x))
        return zapisane;
    for (int r : wiersze) {
        if (!IndeksWZakresie(r, Ile()))
            continue;
        if (std::string* pole = PoleTekstu(x, r))
            *pole = tekst;
        else if (std::int32_t* liczba = PoleLiczby(x, r))
            *liczba = LiczebnoscZTekstu(tekst);
        else
            continue;
        zapisane.push_back(r);
    }
    return zapisane;
}

// ---- commands ----

int TTabelaDanych::Szukaj(const std::string& wzor, int kursor) const
{
    const int n = Ile();
    if (wzor.empty() || n <= 0)
        return -1;
    // The search starts after the cursor and wraps, checking each row once, so the cursor's row
    // comes last: with n=5 and kursor=3 the order is 4, 0, 1, 2, 3.
    int p = kursor + 1;
    for (int i = 0; i < n; ++i, ++p) {
        if (p >= n || p < 0)
            p = 0;
        if (Nazwa(p).find(wzor) != std::string::npos)
            return p;
    }
    return -1;
}

int TTabelaDanych::Dodaj(int y, int k)
{
    int dodane = 0;
    try {
        for (int i = 0; i < k; ++i) {
            // Each record goes in at y+i, kept within 0..Ile(), so the k new records come out
            // consecutive and in order.
            DodajRekord(std::clamp(y + i, 0, Ile()));
            ++dodane;
        }
    } catch (const EOrsamError&) {
        // the message was shown; what was inserted stays
    }
    // This counts the records inserted before any refusal, which stay in place.
    return dodane;
}

bool TTabelaDanych::Usun(int y)
{
    try {
        UsunRekord(y);
        return true;
    } catch (const EOrsamError&) {
        return false;
    }
}

TSkutekAkcji TTabelaDanych::Akcja(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                                  TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz)
{
    if (Ile() == 0) {
        klawisz = 0;
        // shown, not thrown: nothing else happens
        EOrsamError komunikat(KodPustejTabeli());
        return {};
    }
    if (!IndeksWZakresie(y, Ile()) || x < 0 || x >= Kolumn())
        return {};
    return AkcjaKolumny(x, y, klawisz, przycisk, wiersze, edytor, siatka, wybierz);
}

TSkutekAkcji TTabelaDanych::EdytujTekst(std::string& pole, TKlawisz& klawisz, int maks)
{
    TSkutekAkcji s;
    s.Zmiana = TMiniEdi::EdytujTekst(pole, klawisz, maks, false);
    return s;
}

TSkutekAkcji TTabelaDanych::EdytujLiczebnosc(int x, int y, TKlawisz& klawisz, int przycisk,
                                             const std::vector<int>& wiersze, TMiniEdi& edytor, const void* siatka)
{
    TSkutekAkcji s;
    std::int32_t* biezaca = PoleLiczby(x, y);
    if (!biezaca)
        return s;
    double v = *biezaca;
    // The editor keeps the value within 0..kMaksLiczebnosci; when it reports no edit, nothing is
    // written.
    if (!edytor.EdytujLiczbe(v, klawisz, AkcjaLiczby(przycisk), 1, 0, kMaksLiczebnosci, 0, siatka, x, y))
        return s;
    int zmienione = 0;
    for (int r : wiersze) {
        if (std::int32_t* pole = IndeksWZakresie(r, Ile()) ? PoleLiczby(x, r) : nullptr) {
            *pole = NaCalkowita(v);
            ++zmienione;
        }
    }
    s.Zmiana = zmienione > 0;
    // When two or more selected rows got the value, CalaKolumna is set.
    s.CalaKolumna = zmienione >= 2;
    return s;
}

std::unique_ptr<TTabelaDanych> NowaTabela(TRodzajTabeli rodzaj, TModel& m)
{
    switch (rodzaj) {
    case TRodzajTabeli::Nauczyciele: return std::make_unique<TTabelaNauczycieli>(m);
    case TRodzajTabeli::Oddzialy: return std::make_unique<TTabelaOddzialow>(m);
    case TRodzajTabeli::Przedmioty: return std::make_unique<TTabelaPrzedmiotow>(m);
    case TRodzajTabeli::Sale: return std::make_unique<TTabelaSal>(m);
    }
    // A value outside the four listed kinds gives no table.
    return nullptr;
}
