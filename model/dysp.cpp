/*
 * Implements the packed slot tables and the value form of one position. Each week slot has an
 * 8-byte position: its entry list sits inline for up to two entries and otherwise in a block of
 * the table's shared pool, whose freed blocks are only counted as waste until Kompaktuj rebuilds
 * the pool. Methods that move a list across the two-entry limit go through Rezerwuj and set the
 * entry count themselves afterwards, and compaction may follow, so spans from Wpisy and pointers
 * into the pool do not outlive a change. Counting methods take day ranges from TDni and treat a
 * slot as occupied when its entry count is non-zero. File reading fills a separate table and swaps
 * it in only after the whole section has been read.
 */
#include "model/dysp.h"

#include "model/cp1250.h"
#include "model/dni.h"
#include "model/model.h"
#include "model/tekstoczka.h"

#include <algorithm>
#include <bit>
#include <cstring>

// ---- TPozycjaDysp ----------------------------------------------------------

namespace {

// Text for one entry: the no-resource index shows as "---". A negative index, one past the end of
// the chosen list, or an unknown kind shows as " ? ", so stale indices still render.
QString NazwaWpisu(short e, int rodzaj, const TNauczle& n, const TOddzialy& o, const TPrzedmioty& p, const TSale& s,
                   bool imie)
{
    if (e == kBrakIndeksu)
        return QStringLiteral("---");
    const QString brak = QStringLiteral(" ? ");
    if (e < 0)
        return brak;
    switch (rodzaj) {
    case 0: return e < n.Ile() ? Cp1250NaQString(n[e].Opis(imie)) : brak;
    case 1: return e < o.Ile() ? Cp1250NaQString(o[e].Nazwa) : brak;
    case 2: return e < p.Ile() ? Cp1250NaQString(p[e].Nazwa) : brak;
    case 3: return e < s.Ile() ? Cp1250NaQString(s[e].Nazwa) : brak;
    default: return brak;
    }
}

}  // namespace

void TPozycjaDysp::WpiszDoOczka(TTekstOczka& oczko, int rodzaj, const TNauczle& nauczyciele, const TOddzialy& oddzialy,
                                const TPrzedmioty& przedmioty, const TSale& sale, bool imiePrzedNazwiskiem) const
{
    const int n = Wpisy.Rozmiar();
    // A single entry fills the cell unsplit; an empty list writes no text at all.
    if (n > 1)
        oczko.UstawPodzial(n, 1);
    for (int i = 0; i < n; ++i)
        oczko.UstawTekst(i, NazwaWpisu(Wpisy[static_cast<std::size_t>(i)], rodzaj, nauczyciele, oddzialy, przedmioty,
                                       sale, imiePrzedNazwiskiem));
}

// Takes the four lists from the model and the name order from ImiePrzedNazwiskiem.
void TPozycjaDysp::WpiszDoOczka(TTekstOczka& oczko, int rodzaj, const TModel& m) const
{
    WpiszDoOczka(oczko, rodzaj, m.Nauczyciele, m.Oddzialy, m.Przedmioty, m.Sale, ImiePrzedNazwiskiem(m));
}

void TPozycjaDysp::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Reads into a copy so that a stream error thrown midway leaves this position as it was; other
    // kinds leave it untouched.
    TPozycjaDysp p = *this;
    p.Znacznik = s.CzytajBajt();
    // Files up to version 88 carry no version byte; the current Wersja is then kept.
    if (s.Wersja() > 88)
        p.Wersja = s.CzytajBajt();
    OdczytajIndeksy(s, p.Wpisy, true, kMaksWpisowPozycji);
    *this = std::move(p);
}

void TPozycjaDysp::Zapisz(TStrumienZapisu& s) const
{
    // The version byte is always written, so the output has the version-bearing layout whatever
    // was read.
    s.PiszBajt(Znacznik);
    s.PiszBajt(Wersja);
    ZapiszIndeksy(s, Wpisy);
}

// ---- TDysp: storage ----------------------------------------------------------

void TDysp::UstawBlok(TKomorka& k, std::uint32_t b) { std::memcpy(k.w, &b, sizeof b); }

// Does not set k.ile: callers write the entries through the returned pointer and then store the
// new count, since Dane and Kompaktuj choose inline or pool storage from that count.
short* TDysp::Rezerwuj(TKomorka& k, int n)
{
    const int zachowaj = std::min<int>(n, k.ile);
    if (n <= 2) {
        if (k.ile > 2) {
            short tmp[2] = {0, 0};
            // A list leaving the pool is copied out of its block before Zwolnij; places not kept
            // stay zero inline.
            std::copy_n(pula_.data() + Blok(k) + 1, zachowaj, tmp);
            Zwolnij(k);
            k.w[0] = tmp[0];
            k.w[1] = tmp[1];
        }
        return k.w;
    }
    // A block already big enough is reused in place; a shorter list never gets a smaller block
    // here.
    if (k.ile > 2) {
        const std::uint32_t b = Blok(k);
        const int pojemnosc = static_cast<std::uint16_t>(pula_[b]);
        if (pojemnosc >= n)
            return pula_.data() + b + 1;
    }
    // Capacity is the next power of two, at least 4 and at most kMaksWpisowPozycji: n = 3 gives 4,
    // n = 5 gives 8, n = 40000 gives 65535 rather than 65536, which the 16-bit capacity header
    // could not hold.
    const int pojemnosc =
        std::min<int>(kMaksWpisowPozycji, std::max<int>(4, static_cast<int>(std::bit_ceil(static_cast<unsigned>(n)))));
    const std::size_t nowy = pula_.size();
    // The block index is kept in the position's four inline bytes, so the pool cannot grow beyond
    // 32-bit indexing.
    if (nowy + 1 + static_cast<std::size_t>(pojemnosc) > UINT32_MAX)
        throw EStrumien("slot table pool exhausted");
    // Growing the pool may move it, so the old block is addressed afresh through Blok(k) below.
    pula_.resize(nowy + 1 + static_cast<std::size_t>(pojemnosc), 0);
    pula_[nowy] = static_cast<short>(static_cast<std::uint16_t>(pojemnosc));
    short* cel = pula_.data() + nowy + 1;
    if (k.ile > 2) {
        std::copy_n(pula_.data() + Blok(k) + 1, zachowaj, cel);
        Zwolnij(k);
    } else {
        // An inline list is copied before UstawBlok overwrites the same bytes with the block
        // index.
        std::copy_n(k.w, zachowaj, cel);
    }
    UstawBlok(k, static_cast<std::uint32_t>(nowy));
    return cel;
}

// Only counts the block (header plus capacity) as waste; k keeps its count and index, so the
// caller must reset or overwrite them.
void TDysp::Zwolnij(TKomorka& k)
{
    if (k.ile > 2)
        odpad_ += 1 + static_cast<std::uint16_t>(pula_[Blok(k)]);
}

void TDysp::Kompaktuj()
{
    // Compacts only once at least 1024 shorts are wasted and the waste is half the pool or more:
    // 1500 wasted of 4000 waits, 2000 of 4000 compacts.
    if (odpad_ < 1024 || odpad_ * 2 < pula_.size())
        return;
    std::vector<short> nowa;
    nowa.reserve(pula_.size() - odpad_);
    // Live blocks are found through positions with more than two entries, so every owner must
    // already hold its final count. Blocks are copied with their capacity in position order and
    // renumbered, which moves every pointer and span into the pool.
    for (auto& k : poz_) {
        if (k.ile <= 2)
            continue;
        const std::uint32_t b = Blok(k);
        const int pojemnosc = static_cast<std::uint16_t>(pula_[b]);
        UstawBlok(k, static_cast<std::uint32_t>(nowa.size()));
        nowa.insert(nowa.end(), pula_.begin() + b, pula_.begin() + b + 1 + pojemnosc);
    }
    pula_ = std::move(nowa);
    odpad_ = 0;
}

void TDysp::UstawRozmiar(int n)
{
    // A negative size empties the table; dropped positions hand their blocks over as waste before
    // the resize.
    n = std::max(n, 0);
    for (std::size_t i = static_cast<std::size_t>(n); i < poz_.size(); ++i)
        Zwolnij(poz_[i]);
    poz_.resize(static_cast<std::size_t>(n));
    Kompaktuj();
}

bool TDysp::WstawOczko(int moment)
{
    // A slot below zero or past the end appends; every later slot's index shifts up by one.
    if (moment < 0 || static_cast<std::size_t>(moment) > poz_.size())
        moment = Ile();
    poz_.insert(poz_.begin() + moment, TKomorka{});
    return true;
}

bool TDysp::UsunOczko(int moment)
{
    if (!W(moment))
        return false;
    // Emptying resets the mark and the version as well as the entries.
    if (poz_.size() < 2) {
        Zwolnij(poz_[0]);
        poz_[0] = TKomorka{};
        Kompaktuj();
        return false;
    } else {
        Zwolnij(poz_[static_cast<std::size_t>(moment)]);
        poz_.erase(poz_.begin() + moment);
    }
    Kompaktuj();
    return true;
}

TPozycjaDysp TDysp::Pozycja(int moment) const
{
    TPozycjaDysp p;
    // An out-of-range slot gives an empty, unbanned position.
    if (!W(moment))
        return p;
    const TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    p.Znacznik = k.znacznik;
    p.Wersja = k.wersja;
    const short* d = Dane(k);
    // The entries are copied out, so the value stays valid after the table changes.
    p.Wpisy.Elementy().assign(d, d + k.ile);
    return p;
}

void TDysp::UstawPozycje(int moment, const TPozycjaDysp& p)
{
    if (!W(moment))
        return;
    TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    k.znacznik = p.Znacznik;
    k.wersja = p.Wersja;
    // UstawWpisy also caps the list at kMaksWpisowPozycji entries.
    UstawWpisy(moment, std::span<const short>(p.Wpisy.data(), p.Wpisy.size()));
}

short TDysp::Wpis(int moment, int i) const
{
    if (!W(moment))
        return kBrakIndeksu;
    const TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    if (!IndeksWZakresie(i, k.ile))
        return kBrakIndeksu;
    return Dane(k)[i];
}

void TDysp::UstawWpis(int moment, int i, short v)
{
    if (!W(moment))
        return;
    TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    if (IndeksWZakresie(i, k.ile))
        Dane(k)[i] = v;
}

// Place kMaksWpisowPozycji lies past any count WstawWpis accepts, so the value is appended.
void TDysp::DodajWpis(int moment, short v) { WstawWpis(moment, kMaksWpisowPozycji, v); }

void TDysp::WstawWpis(int moment, int i, short v)
{
    if (!W(moment))
        return;
    TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    // A full position silently ignores the insert.
    if (k.ile >= kMaksWpisowPozycji)
        return;
    const int n = k.ile;
    // A negative or too-large place appends.
    if (i < 0 || i > n)
        i = n;
    // Rezerwuj keeps all n entries: with [5, 7], i = 1 and v = 9 the list moves to a 4-entry
    // block, 7 shifts to place 2, and the result is [5, 9, 7].
    short* d = Rezerwuj(k, n + 1);
    std::copy_backward(d + i, d + n, d + n + 1);
    d[i] = v;
    // The count is set only after the entries are in place, as Rezerwuj requires.
    k.ile = static_cast<std::uint16_t>(n + 1);
}

void TDysp::UsunWpis(int moment, int i)
{
    if (!W(moment))
        return;
    TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    const int n = k.ile;
    if (!IndeksWZakresie(i, n))
        return;
    short* d = Dane(k);
    std::copy(d + i + 1, d + n, d + i);
    // The hole is closed first, so the two survivors of a three-entry list sit at places 0 and 1
    // of its block when Rezerwuj copies them inline: removing place 0 from [4, 6, 8] leaves [6, 8]
    // inline. Longer lists keep their block.
    if (n == 3)
        Rezerwuj(k, 2);  // the remaining two move inline
    k.ile = static_cast<std::uint16_t>(n - 1);
    Kompaktuj();
}

int TDysp::UsunWartosc(int moment, short v)
{
    const auto w = Wpisy(moment);
    // Scans from the end, so the last occurrence is removed; the span is not read again after
    // UsunWpis changes the table.
    for (std::size_t i = w.size(); i-- > 0;) {
        if (w[i] == v) {
            UsunWpis(moment, static_cast<int>(i));
            return 0;
        }
    }
    return -1;
}

void TDysp::UstawWpisy(int moment, std::span<const short> w)
{
    if (!W(moment))
        return;
    TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    const int n = static_cast<int>(std::min<std::size_t>(w.size(), kMaksWpisowPozycji));
    // The source may live in this table's own pool: copy it out first.
    std::vector<short> kopia(w.begin(), w.begin() + n);
    // With the count reset to zero, Rezerwuj copies nothing, and for more than two entries it
    // always takes a fresh block while the old one becomes waste.
    Zwolnij(k);
    k.ile = 0;
    short* d = Rezerwuj(k, n);
    std::copy(kopia.begin(), kopia.end(), d);
    k.ile = static_cast<std::uint16_t>(n);
    Kompaktuj();
}

void TDysp::WyczyscWpisy(int moment)
{
    if (!W(moment))
        return;
    TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    // Mark and version stay; the inline bytes are zeroed so no block index is left behind. No
    // compaction runs here.
    Zwolnij(k);
    k.ile = 0;
    k.w[0] = k.w[1] = 0;
}

bool TDysp::Zawiera(int moment, short v) const { return Indeks(moment, v) >= 0; }

int TDysp::Indeks(int moment, short v) const
{
    const auto w = Wpisy(moment);
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i] == v)
            return static_cast<int>(i);
    return -1;
}

void TDysp::UstawWersjeWszystkich(std::uint8_t v)
{
    for (auto& k : poz_)
        k.wersja = v;
}

// ---- counts -------------------------------------------------------------------

int TDysp::IleZablokowanych() const
{
    // Counts positions with any non-zero mark.
    int n = 0;
    for (const auto& k : poz_)
        n += k.znacznik != 0;
    return n;
}

bool TDysp::MaWpisy() const
{
    return std::any_of(poz_.begin(), poz_.end(), [](const TKomorka& k) { return k.ile > 0; });
}

int TDysp::IleDniWolnych(const TDni& dni) const
{
    int wynik = 0;
    // A day counts once if any of its slots within the table has no ban mark; days without periods
    // never count.
    for (int d = 0; d < dni.IleDni(); ++d) {
        const int pierwszy = dni.PierwszyMomentDnia[static_cast<std::size_t>(d)];
        const int ile = dni.IleGodzinDnia(d);
        for (int m = pierwszy; m < pierwszy + ile; ++m) {
            if (W(m) && poz_[static_cast<std::size_t>(m)].znacznik == 0) {
                ++wynik;
                break;
            }
        }
    }
    return wynik;
}

int TDysp::OkienkaDnia(const TDni& dni, int moment, int n) const
{
    int pierwszy = 0, koniec = 0;
    dni.ZakresDnia(moment, pierwszy, koniec);
    // The end is extended by n slots and capped at the table size, and a negative start is raised
    // to 0. Example: a day of slots 10 to 15 with entries at 10 and 13 has 2 gaps; with n = 2 and
    // slot 17 occupied, slots 14, 15 and 16 add 3 more.
    koniec = std::min(koniec + n, Ile());
    return OkienkaZakresu(std::max(pierwszy, 0), koniec,
                          [this](int m) { return poz_[static_cast<std::size_t>(m)].ile > 0; });
}

int TDysp::SumaOkienek(const TDni& dni) const
{
    int suma = 0;
    for (int d = 0; d < dni.IleDni(); ++d) {
        const int ile = dni.IleGodzinDnia(d);
        if (ile == 0)
            continue;
        const int pierwszy = dni.PierwszyMomentDnia[static_cast<std::size_t>(d)];
        // A day starting beyond the table gives an empty range and no gaps.
        const int koniec = std::min(pierwszy + ile, Ile());
        suma += OkienkaZakresu(pierwszy, koniec, [this](int m) { return poz_[static_cast<std::size_t>(m)].ile > 0; });
    }
    return suma;
}

int TDysp::ZajeteWDniu(const TDni& dni, int moment, int& wpisy) const
{
    int pierwszy = 0, koniec = 0;
    dni.ZakresDnia(moment, pierwszy, koniec);
    // A range lying beyond the table or empty yields 0 for both the occupied count and wpisy.
    koniec = std::min(koniec, Ile());
    int zajete = 0;
    wpisy = 0;
    for (int m = std::max(pierwszy, 0); m < koniec; ++m) {
        const int ile = poz_[static_cast<std::size_t>(m)].ile;
        zajete += ile > 0;
        wpisy += ile;
    }
    return zajete;
}

int TDysp::ZajeteWDniach(const TDni& dni, int pierwszyDzien, int ostatniDzien, int& wpisy) const
{
    wpisy = 0;
    int zajete = 0;
    // The day range is clamped to the week; an empty or inverted range gives 0 and wpisy 0.
    pierwszyDzien = std::max(pierwszyDzien, 0);
    ostatniDzien = std::min(ostatniDzien, dni.IleDni() - 1);
    for (int d = pierwszyDzien; d <= ostatniDzien; ++d) {
        if (dni.IleGodzinDnia(d) == 0)
            continue;
        int w = 0;
        zajete += ZajeteWDniu(dni, dni.PierwszyMomentDnia[static_cast<std::size_t>(d)], w);
        wpisy += w;
    }
    return zajete;
}

// ---- renumbering -------------------------------------------------------------

template <class F>
void TDysp::KazdyWpis(F f)
{
    // Visits every entry by reference, inline or in the pool; counts and storage do not change.
    for (auto& k : poz_) {
        if (k.ile == 0)
            continue;
        short* d = Dane(k);
        for (int i = 0; i < k.ile; ++i)
            f(d[i]);
    }
}

void TDysp::PrzesunIndeksy(int indeks)
{
    KazdyWpis([indeks](short& e) {
        // Negative indices and those at or above kBrakIndeksu stay as they are: with indeks = 3, 2
        // stays, 3 becomes 4, and the none index stays.
        if (indeks <= e && e < kBrakIndeksu)
            ++e;
    });
}

void TDysp::UsunIndeks(int indeks)
{
    for (auto& k : poz_) {
        if (k.ile == 0)
            continue;
        short* d = Dane(k);
        // Entries are packed down in place, dropping matches and lowering larger indices: [2, 5,
        // 2, 7] with indeks 2 becomes [4, 6].
        int n = 0;
        for (int i = 0; i < k.ile; ++i) {
            short e = d[i];
            if (e == indeks)
                continue;
            if (indeks < e && e < kBrakIndeksu)
                --e;
            d[n++] = e;
        }
        if (n != k.ile) {
            // A list falling from the pool to two entries or fewer moves inline; k.ile still holds
            // the old count, so Rezerwuj copies all n survivors from the block.
            if (k.ile > 2 && n <= 2)
                Rezerwuj(k, n);
            k.ile = static_cast<std::uint16_t>(n);
        }
    }
    Kompaktuj();
}

void TDysp::ZastapIndeks(int indeks)
{
    KazdyWpis([indeks](short& e) {
        // The count stays the same, so no storage moves and each position keeps its place beside
        // the paired table.
        if (e == indeks)
            e = kBrakIndeksu;
        else if (indeks < e && e < kBrakIndeksu)
            --e;
    });
}

// ---- walk ---------------------------------------------------------------------

void TDysp::StartIteracji(const TDni& dni, int wartosc, int od, int doMomentu)
{
    StartIteracji(dni.IleMomentow, wartosc, od, doMomentu);
}

void TDysp::StartIteracji(int ileMomentow, int wartosc, int od, int doMomentu)
{
    walkWartosc_ = static_cast<short>(wartosc);
    // Filtering is on for any value below kBrakIndeksu, negative values included.
    walkFiltr_ = wartosc < kBrakIndeksu;
    // Slots compare unsigned: a negative bound means "beyond everything".
    const unsigned koniec = std::min(static_cast<unsigned>(doMomentu), static_cast<unsigned>(ileMomentow));
    walkKoniec_ = static_cast<int>(koniec);
    // A negative or too-large start compares above the end, so the walk is empty: od = -1 returns
    // nothing, while doMomentu = -1 walks up to ileMomentow.
    walkPoz_ = static_cast<unsigned>(od) <= koniec ? od : walkKoniec_;
    walkMiejsce_ = 0;
}

bool TDysp::Nastepna(int& moment, int& miejsce)
{
    while (walkPoz_ < walkKoniec_) {
        // A slot beyond the table ends the whole walk, as when the week has more slots than the
        // table.
        if (!W(walkPoz_)) {
            walkPoz_ = walkKoniec_;
            break;
        }
        const TKomorka& k = poz_[static_cast<std::size_t>(walkPoz_)];
        if (walkFiltr_) {
            const short* d = Dane(k);
            // walkMiejsce_ resumes the search inside the same slot, so a filtered walk reports
            // every occurrence, several per slot if the value repeats.
            for (int i = walkMiejsce_; i < k.ile; ++i) {
                if (d[i] == walkWartosc_) {
                    moment = walkPoz_;
                    miejsce = i;
                    walkMiejsce_ = i + 1;
                    return true;
                }
            }
            ++walkPoz_;
            walkMiejsce_ = 0;
        } else {
            // The unfiltered walk reports each occupied slot once and leaves miejsce untouched.
            if (k.ile > 0) {
                moment = walkPoz_++;
                return true;
            }
            ++walkPoz_;
        }
    }
    return false;
}

bool TDysp::Nastepna(TPozycjaDysp& kopia, int& moment, int& miejsce)
{
    if (!Nastepna(moment, miejsce))
        return false;
    kopia = Pozycja(moment);
    return true;
}

// ---- day buffer -----------------------------------------------------------------

void TDysp::DzienDoBufora(const TDni& dni, int moment)
{
    int pierwszy = 0, koniec = 0;
    dni.ZakresDnia(moment, pierwszy, koniec);
    // Copies at most kGodzinDnia lists, period k into bufor_[k]; buffer lists past the day's
    // length keep their old contents, and marks are not buffered. Slots beyond the table give
    // empty lists.
    for (int k = 0; k < Pojemnosc::kGodzinDnia && pierwszy + k < koniec; ++k) {
        const auto w = Wpisy(pierwszy + k);
        bufor_[static_cast<std::size_t>(k)].Elementy().assign(w.begin(), w.end());
    }
}

void TDysp::BuforDoDnia(const TDni& dni, int moment)
{
    int pierwszy = 0, koniec = 0;
    dni.ZakresDnia(moment, pierwszy, koniec);
    // Writes buffer list k back into period k within the same bounds; writes to slots beyond the
    // table are ignored.
    for (int k = 0; k < Pojemnosc::kGodzinDnia && pierwszy + k < koniec; ++k) {
        const auto& b = bufor_[static_cast<std::size_t>(k)];
        UstawWpisy(pierwszy + k, std::span<const short>(b.data(), b.size()));
    }
}

// ---- bulk change ------------------------------------------------------------------

void TDysp::Przeksztalc(bool wpisyNaZnaczniki, bool czyscZnaczniki, bool czyscWpisy, const TDysp* zrodlo,
                        const TIntWektor* momentyZrodla, const TIntWektor* momentyCelu)
{
    if (!zrodlo && !momentyZrodla && !momentyCelu) {
        // The steps run per position in this order, so with both wpisyNaZnaczniki and
        // czyscZnaczniki an occupied slot ends with no entries and no mark.
        for (auto& k : poz_) {
            if (wpisyNaZnaczniki && k.ile > 0) {
                k.znacznik = 1;
                Zwolnij(k);
                k.ile = 0;
            }
            if (czyscZnaczniki)
                k.znacznik = 0;
            if (czyscWpisy && k.ile > 0) {
                Zwolnij(k);
                k.ile = 0;
            }
        }
        Kompaktuj();
        return;
    }
    if (!zrodlo || !momentyZrodla || !momentyCelu)
        return;
    // Pairs run up to the shorter list; a target outside the table is skipped, and source slots
    // outside the source read as empty and unbanned. Marks are only set here, never cleared, and
    // entries are left alone.
    const std::size_t n = std::min(momentyCelu->size(), momentyZrodla->size());
    for (std::size_t i = 0; i < n; ++i) {
        const int cel = (*momentyCelu)[i];
        const int zr = (*momentyZrodla)[i];
        if (!W(cel))
            continue;
        if (wpisyNaZnaczniki && zrodlo->Zajety(zr))
            poz_[static_cast<std::size_t>(cel)].znacznik = 1;
        if (czyscZnaczniki && zrodlo->Znacznik(zr) != 0)
            poz_[static_cast<std::size_t>(cel)].znacznik = 1;
    }
}

// ---- file ------------------------------------------------------------------------

void TDysp::Odczytaj(TStrumienOdczytu& s, int rodzaj, int minimum)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Files above version 88 carry a version byte per position; with older files it stays 0.
    const bool zWersja = s.Wersja() > 88;
    const bool szerokie = s.IndeksySzesnastobitowe();
    const std::size_t minPozycji = (zWersja ? 2 : 1) + 4;
    const int n = s.CzytajLicznik(Pojemnosc::kMomentow, minPozycji);
    if (n < minimum)
        throw EStrumien("slot table shorter than the week");
    // Everything is read into a separate table so that a throw leaves this one untouched.
    TDysp t;
    t.poz_.resize(static_cast<std::size_t>(n));
    for (int m = 0; m < n; ++m) {
        TKomorka& k = t.poz_[static_cast<std::size_t>(m)];
        k.znacznik = s.CzytajBajt();
        if (zWersja)
            k.wersja = s.CzytajBajt();
        const int ile = s.CzytajLicznik(kMaksWpisowPozycji, szerokie ? 2 : 1);
        // k.ile is still 0, so Rezerwuj starts empty storage, inline for up to two entries.
        short* d = t.Rezerwuj(k, ile);
        for (int i = 0; i < ile; ++i) {
            if (szerokie) {
                d[i] = s.CzytajInt16();
            } else {
                const std::uint8_t b = s.CzytajBajt();
                // Byte-wide files mark "none" with kBrakIndeksuBajtowego, which is widened to
                // kBrakIndeksu.
                d[i] = b == kBrakIndeksuBajtowego ? kBrakIndeksu : b;
            }
        }
        k.ile = static_cast<std::uint16_t>(ile);
    }
    // The new pool holds no waste and the walk restarts from an empty state, while the day buffer
    // keeps its contents.
    poz_ = std::move(t.poz_);
    pula_ = std::move(t.pula_);
    odpad_ = 0;
    walkPoz_ = walkKoniec_ = 0;
    walkWartosc_ = 0;
    walkFiltr_ = false;
    walkMiejsce_ = 0;
}

void TDysp::Zapisz(TStrumienZapisu& s) const
{
    // the count, then per position the marker, the version, an int32 count
    // and the entries: all sizes are known, so the table goes in at once
    std::size_t n = 4;
    // Example: positions with 0 and 3 entries need 4 + 6 + (6 + 6) = 22 bytes. Entries always go
    // as 16-bit little-endian values.
    for (const auto& k : poz_)
        n += 6 + 2 * static_cast<std::size_t>(k.ile);
    char* p = s.Dopisz(n);
    p = WstawLE32(p, static_cast<std::uint32_t>(poz_.size()));
    for (const auto& k : poz_) {
        *p++ = static_cast<char>(k.znacznik);
        *p++ = static_cast<char>(k.wersja);
        p = WstawLE32(p, k.ile);
        const short* d = Dane(k);
        for (int i = 0; i < k.ile; ++i)
            p = WstawLE16(p, static_cast<std::uint16_t>(d[i]));
    }
}

bool TDysp::operator==(const TDysp& o) const
{
    if (poz_.size() != o.poz_.size())
        return false;
    for (std::size_t m = 0; m < poz_.size(); ++m) {
        const TKomorka& a = poz_[m];
        const TKomorka& b = o.poz_[m];
        // Equality is by content: the same entries compare equal whether they are inline or in
        // blocks of different capacity or pool place.
        if (a.znacznik != b.znacznik || a.wersja != b.wersja || a.ile != b.ile)
            return false;
        if (!std::equal(Dane(a), Dane(a) + a.ile, o.Dane(b)))
            return false;
    }
    return true;
}

std::size_t TDysp::ZajetaPamiec() const
{
    // Counts reserved capacity, not used length, so pool waste is included until compaction; the
    // day buffer and walk state are not.
    return poz_.capacity() * sizeof(TKomorka) + pula_.capacity() * sizeof(short);
}
