// Variant generation and scoring: what could go into one cell, and why not.

#include "engine/dostep.h"
#include "engine/odbiorca.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "model/cp1250.h"
#include "model/dysp.h"

#include <algorithm>
#include <array>
#include <string>

// ---- texts ---------------------------------------------------------------------

namespace {

// Reason texts, indexed by reason number. TekstPowoduUtf8 and TekstPowodu return the empty string
// for any number outside 0..kPowodow-1 rather than indexing past the end.
constexpr std::array<const char*, kPowodow> kPowodyUtf8 = {
    "Nauczyciel ma zakaz wpisu",
    "Studenci mają zakaz wpisu",
    "Przedmiotu nie ma w programie",
    "Program został zrealizowany",
    "Okienko wpisywanej grupy",
    "Okienko kasowanej grupy",
    "Okienko wpisywanego nauczyciela",
    "Okienko kasowanego nauczyciela",
    "Wsad nie obejmuje nauczyciela",
    "Wsad nie obejmuje przedmiotu",
    "Zespół lub blok poza Wsadem",
    "Nie można skleić przedmiotów",
    "Zablokowano zmiany oczka",
    "Sala ma zakaz wpisu",
    "Nauczyciel wymaga innej sali",
    "Grupa wymaga innej sali",
    "Przedmiot wymaga innej sali",
    "Wsad nie obejmuje sali",
    "Określono inną salę (patrz Przydział)",
    "Zajęcia za wcześnie (patrz Przydział)",
    "Zajęcia za późno (patrz Przydział)",
    "Wpis zmieni inne oczko",
    "Wpis odbierze lub zamieni sale",
};

// Flag texts, indexed by the bit position that Bit returns for a single-bit flag. Flag 1 gives
// entry 0 and flag 64 gives entry 6; a value with two or more bits set gets no text.
constexpr std::array<const char*, 7> kFlagiUtf8 = {
    "Przebudowa w innej grupie",         "Przedmiot już jest w tym dniu",   "Przedmiotów nie należy łączyć",
    "Dopchnij do przedmiotu dzielonego", "Za dużo lekcji w dniu studentów", "Za dużo godzin w dniu nauczyciela",
    "Okienko grupy studenckiej",
};

// Room-flag texts, indexed the same way as the flag texts but only for bits 0 and 1; any other
// value gives the empty string.
constexpr std::array<const char*, 2> kFlagiSaliUtf8 = {
    "Sala zostanie zamieniona albo odebrana",
    "Sala za mała",
};

// Index of the single bit of a flag; -1 when it is not one bit.
int Bit(int flaga)
{
    // Only the low eight bits are tried. For example 4 returns 2, while 0, 6 (two bits) and 256
    // all return -1.
    for (int i = 0; i < 8; ++i)
        if (flaga == (1 << i))
            return i;
    return -1;
}

// Converts a UTF-8 table to CP1250 on the first call and keeps the result in a function-local
// static. Later calls return the same strings, so c_str pointers already handed out stay valid.
// The static belongs to the instantiation for N.
template <std::size_t N>
const std::array<std::string, N>& Cp1250(const std::array<const char*, N>& utf8)
{
    // The lambda runs exactly once. C++ also guarantees a single initialisation when first calls
    // happen concurrently.
    static const std::array<std::string, N> t = [&] {
        std::array<std::string, N> a;
        for (std::size_t i = 0; i < N; ++i)
            a[i] = Utf8NaCp1250(utf8[i]);
        return a;
    }();
    return t;
}

}  // namespace

// Returns a pointer into the static UTF-8 table, or "" for a reason out of range.
const char* TekstPowoduUtf8(int powod)
{
    return powod >= 0 && powod < kPowodow ? kPowodyUtf8[static_cast<std::size_t>(powod)] : "";
}
const char* TekstFlagiUtf8(int flaga)
{
    // A multi-bit or zero flag makes Bit return -1, which fails the b >= 0 test and yields "".
    const int b = Bit(flaga);
    return b >= 0 && b < 7 ? kFlagiUtf8[static_cast<std::size_t>(b)] : "";
}
const char* TekstFlagiSaliUtf8(int flaga)
{
    // Only bits 0 and 1 have room-flag texts; every other flag, including bits 2 to 7, gives "".
    const int b = Bit(flaga);
    return b >= 0 && b < 2 ? kFlagiSaliUtf8[static_cast<std::size_t>(b)] : "";
}
// Same range rule as the UTF-8 version. The pointer is into the cached CP1250 table, so it
// outlives the call.
const char* TekstPowodu(int powod)
{
    return powod >= 0 && powod < kPowodow ? Cp1250(kPowodyUtf8)[static_cast<std::size_t>(powod)].c_str() : "";
}
const char* TekstFlagi(int flaga)
{
    const int b = Bit(flaga);
    // Uses the same single-bit indexing as TekstFlagiUtf8, over the cached CP1250 copy of the flag
    // table.
    return b >= 0 && b < 7 ? Cp1250(kFlagiUtf8)[static_cast<std::size_t>(b)].c_str() : "";
}

// ---- batch and receiver ------------------------------------------------------------

bool TPlan::WBatchuNauczyciel(int t) const { return !Wsad || Wsad->WNauczycielach(t); }
// With no Wsad set, every subject counts as inside the batch; teachers and rooms follow the same
// rule.
bool TPlan::WBatchuPrzedmiot(int s) const { return !Wsad || Wsad->WPrzedmiotach(s); }
bool TPlan::WBatchuSala(int r) const { return !Wsad || Wsad->WSalach(r); }
// With no Wsad this returns 0. The O term of every variant score then drops out.
int TPlan::PoliczOczka(int moment, int dlugosc, std::span<const short> grupy) const
{
    return Wsad ? Wsad->PoliczOczka(moment, dlugosc, grupy) : 0;
}

// True only when a receiver exists and it would accept at least one of the listed reasons. An
// empty span gives false. GenerujWarianty uses this to decide whether checks may be reordered
// without losing a recorded reason.
bool TPlan::PowodyWidoczne(std::span<const int> powody) const
{
    return Odbiorca != nullptr &&
           std::any_of(powody.begin(), powody.end(), [this](int p) { return Odbiorca->PrzyjmiePowod(p); });
}

namespace {

// The refusals of the subject checks, before the day's.
constexpr std::array<int, 5> kPowodyPrzedmiotu = {kPowodBrakWProgramie, kPowodZrealizowany, kPowodPrzedmiotPozaWsadem,
                                                  kPowodZaWczesnie, kPowodZaPozno};

}  // namespace

// Returns false when there is no receiver, so room scoring after a variant is skipped. Otherwise
// it returns the receiver's verdict on taking the variant.
bool TPlan::Dodaj(const TWariant& w) { return Odbiorca && Odbiorca->DodajWariant(w); }

// Without a receiver the room score is dropped with no effect.
void TPlan::DodajSale(int ocena, int sala, int powod, int flagi)
{
    if (Odbiorca)
        Odbiorca->DodajSale(ocena, sala, powod, flagi);
}

// ---- generation ----------------------------------------------------------------

void TPlan::GenerujWarianty(int moment, int g, int pozycja)
{
    // A moment that falls in no day, or a group that fails WG, yields neither variants nor
    // reasons.
    const int d = DzienMomentu(moment);
    if (d < 0 || !WG(g))
        return;
    // In auto mode any flagged or breaching variant is discarded instead of being listed with its
    // flags.
    const bool autoWl = Auto != 0;
    // With the box ticked the list takes no reason record, so only subjects
    // with hours can give anything.
    const bool tylkoZGodzinami = AutoZaznaczone();
    // The ponizej catch-up below advances while list entries are smaller than s. It therefore
    // relies on this list being in ascending subject order.
    const std::vector<short>& zGodzinami = grPrzedmioty_[static_cast<std::size_t>(g)];
    // The walk covers either only the group's subjects with hours, or every subject index 0..S_-1.
    const int ile = tylkoZGodzinami ? static_cast<int>(zGodzinami.size()) : S_;
    // With auto on a length that the bans or the other cells stop or flag is
    // dropped whatever its gaps; when none of the refusals the two checks
    // record would be kept either, the cheap check runs before the gap
    // simulation and spares it.
    const bool zakazyNajpierw = autoWl && !PowodyWidoczne(kPowodyIteratora);
    // With auto on a subject already that day is passed over in silence; when
    // none of the subject checks' refusals would be kept either, the day is
    // looked at first, from the working table alone, and the curriculum cell
    // of such a subject is not read.
    const bool dzienNajpierw = autoWl && !PowodyWidoczne(kPowodyPrzedmiotu);

    // The cells of the subjects with hours lie together in gs_, in the order
    // of their list; in the walk over all subjects a cell's place follows
    // from how many of those lie below its subject.
    const TWierszGS& wiersz = wierszeGS_[static_cast<std::size_t>(g)];
    // Counts how many subjects with hours lie below the current s. For the list {2,5,9}, subject 6
    // has ponizej 2. The count only grows, because s rises by one each step.
    int ponizej = 0;
    // The curriculum cells of the group's subjects lie one in each subject's
    // row: asked for all at once, they arrive together rather than one by one
    // as the candidates reach them.
    if (tylkoZGodzinami)
        for (short s : zGodzinami)
            __builtin_prefetch(&dostep::Oczko(m_, g, s));

    // One pass per candidate subject. Every refusal below ends that subject with at most one
    // reason record.
    for (int i = 0; i < ile; ++i) {
        // The receiver is asked before each subject, so generation stops as soon as it closes,
        // even between subjects.
        if (Odbiorca && Odbiorca->Zamkniety())
            return;  // nothing more would be taken
        // In the hours-only walk, i indexes the list; otherwise i is the subject itself.
        const int s = tylkoZGodzinami ? zGodzinami[static_cast<std::size_t>(i)] : i;
        // Catch-up for the all-subjects walk. For the list {2,5,9} and s=5, ponizej stops at 1,
        // because 5 is not below 5.
        if (!tylkoZGodzinami)
            while (ponizej < wiersz.ile && zGodzinami[static_cast<std::size_t>(ponizej)] < s)
                ++ponizej;
        // In the hours-only walk the cell sits directly at wiersz.od + i. The all-subjects walk
        // passes the running count to IdxPonizej.
        const std::size_t komorka =
            tylkoZGodzinami ? static_cast<std::size_t>(wiersz.od + i) : IdxPonizej(wiersz, s, ponizej);
        // This skip happens before the curriculum cell is read, so an already-used day costs no
        // reason record and no access to oczko.
        if (dzienNajpierw && DzienUzytyKomorki(komorka, d))
            continue;
        // With hours-only, these cells were prefetched before the loop.
        const TOczkoProg& oczko = dostep::Oczko(m_, g, s);
        const int godziny = oczko.Godziny;

        // 1. Subject checks.
        if (godziny == 0) {
            // Curriculum and term refusals carry no Moment. Only the out-of-batch refusal below
            // records the moment.
            Dodaj({.Grupa = g, .Przedmiot = s, .Powod = kPowodBrakWProgramie});
            continue;
        }
        // Placed hours reaching the curriculum count refuse the subject. With 4 hours and 4 placed
        // it is refused; with 3 placed it goes on.
        if (gs_[komorka].ulozone >= godziny) {
            Dodaj({.Grupa = g, .Przedmiot = s, .Powod = kPowodZrealizowany});
            continue;
        }
        if (!WBatchuPrzedmiot(s)) {
            Dodaj({.Moment = moment, .Grupa = g, .Przedmiot = s, .Powod = kPowodPrzedmiotPozaWsadem});
            continue;
        }
        // When DajTermin finds a term, days from pierwszy up to but not including koniec pass. A
        // koniec of 0 or less sets no upper limit. For example, pierwszy=2 and koniec=5 admit days
        // 2, 3 and 4; day 5 is too late.
        int pierwszy = -1, koniec = -1;
        if (m_.Prog.DajTermin(m_, g, s, pierwszy, koniec)) {
            if (d < pierwszy) {
                Dodaj({.Grupa = g, .Przedmiot = s, .Powod = kPowodZaWczesnie});
                continue;
            }
            if (koniec > 0 && d >= koniec) {
                Dodaj({.Grupa = g, .Przedmiot = s, .Powod = kPowodZaPozno});
                continue;
            }
        }

        // 2. The subject already that day.
        int flagi = 0;
        // Outside auto mode the subject already being on the day is only flagged. That flag is the
        // starting value for every length's flags.
        if (DzienUzytyKomorki(komorka, d)) {
            flagi = kFlagaPrzedmiotWDniu;
            if (autoWl)
                continue;
        }

        // 3. Teachers of the team, all in the batch.
        const std::span<const short> zespol = ZespolKomorki(komorka);
        // Fills the member nauczyciele_. TerminNauczycieli reads it later, so this call must come
        // before the length loop.
        NauczycieleZespolu(s, zespol, nauczyciele_, true);
        bool poza = false;
        // A single team teacher outside the batch refuses the whole subject for every length.
        for (short t : nauczyciele_)
            if (!WBatchuNauczyciel(t)) {
                poza = true;
                break;
            }
        if (poza) {
            Dodaj({.Grupa = g, .Przedmiot = s, .Powod = kPowodNauczycielPozaWsadem});
            continue;
        }
        // Team size plus the room margin. With 3 groups, najwiecejSal_ 4 and saleDop 1, B = 3 + 3
        // = 6.
        const int B = static_cast<int>(zespol.size()) + (najwiecejSal_ - gs_[komorka].saleDop);

        // 4. Block lengths.
        DlugosciBloku(moment, s, zespol, gs_[komorka].ulozone);

        // 5. One variant per length.
        for (unsigned char L : DlugosciBlokow) {
            // Each length starts again from the day flag, so one length's flags never leak into
            // the next.
            int f = flagi;
            // O counts the mask cells of the block still waiting in the batch, summed over the
            // team.
            const int O = PoliczOczka(moment, L, zespol);
            const int T = TerminGrupy(moment, d, L, s, komorka, zespol, f);
            // Outside auto mode a breach is kept; its flag is already set in f.
            if (autoWl && T == kNaruszenie)
                continue;
            // U reads nauczyciele_ as filled for this subject.
            const int U = TerminNauczycieli(d, L, f);
            if (autoWl && U == kNaruszenie)
                continue;
            // it_ is one member iterator, rebuilt for each length. The checks below read its
            // insertion and removal lists.
            it_.Buduj(*this, TTypIteratora::WstawBlok, moment, g, s, kBrakIndeksu, L, pozycja, zespol);
            // Sklejanie may refuse outright, for example when every cell already holds the lesson.
            const int v1 = Sklejanie(it_, s, f);
            if (v1 == kZatrzymany)
                continue;
            if (Blokady(it_, s) == kZatrzymany)
                continue;
            int v3 = 0, v4 = 0;
            // In this order, any flag from Zakazy skips the variant before the gap simulation
            // runs. Auto mode would drop a flagged variant anyway, and no refusal would have been
            // recorded.
            if (zakazyNajpierw) {
                v4 = Zakazy(it_, s, f);
                if (v4 == kZatrzymany || f != 0)
                    continue;
                v3 = Okienka(it_, moment, g, s, L, f);
                if (v3 == kZatrzymany)
                    continue;
            } else {
                v3 = Okienka(it_, moment, g, s, L, f);
                if (v3 == kZatrzymany)
                    continue;
                v4 = Zakazy(it_, s, f);
                if (v4 == kZatrzymany)
                    continue;
            }
            // In auto mode any flag from the day, the group and teacher terms, or the checks
            // discards the variant.
            if (autoWl && f != 0)
                continue;
            // A breach of T or U adds into the score as it stands; the
            // variant is flagged, so the list scores it 0 anyway.
            const int V = v1 + (v3 != kNaruszenie ? v3 : 0) + (v4 != kNaruszenie ? v4 : 0);
            // Worked score: L=2, B=6, O=1, T=10, U=3 and V=20 give 42.
            const TWariant wariant{.Ocena = L + B + O + T + U + V,
                                   .Moment = moment,
                                   .Grupa = g,
                                   .Przedmiot = s,
                                   .Dlugosc = L,
                                   .Flagi = f,
                                   .Wstawienia = it_.IleWstawien(),
                                   .Usuniecia = it_.IleUsuniec()};
            // Rooms are scored only for a variant the receiver actually took, and only when room
            // scoring is switched on.
            if (Dodaj(wariant) && SalaZPrzedmiotem())
                OcenySal(it_, moment, g, s, L, pozycja, false);
        }
    }
}

// Takes the placed count from the first team group. An empty team passes 0, and the other overload
// then returns an empty list.
void TPlan::DlugosciBloku(int moment, int s, std::span<const short> zespol)
{
    DlugosciBloku(moment, s, zespol, zespol.empty() ? 0 : Ulozone(zespol[0], s));
}

// Rebuilds DlugosciBlokow and resets KursorDlugosci. Each distinct curriculum block length of 2 or
// more that fits the day is added in slot order. Length 1 is added when the blocks cannot cover
// the hours still missing.
void TPlan::DlugosciBloku(int moment, int s, std::span<const short> zespol, int ulozone)
{
    DlugosciBlokow.clear();
    KursorDlugosci = 0;
    if (zespol.empty())
        return;
    const int g0 = zespol[0];
    const TOczkoProg& oczko = dostep::Oczko(m_, g0, s);
    const int N = m_.Dni.IleMomentow;
    const int d = DzienMomentu(moment);
    // A length fails when it runs past the last moment or crosses into the next day. The
    // curriculum checks inside record a reason each time they fail, so several lengths can record
    // the same refusal.
    auto pasuje = [&](int L) {
        if (moment + L > N || DzienMomentu(moment + L - 1) != d)
            return false;
        if (oczko.Godziny == 0) {
            Dodaj({.Grupa = g0, .Przedmiot = s, .Powod = kPowodBrakWProgramie});
            return false;
        }
        if (ulozone >= oczko.Godziny) {
            Dodaj({.Grupa = g0, .Przedmiot = s, .Powod = kPowodZrealizowany});
            return false;
        }
        return true;
    };
    int sumaBlokow = 0;
    // Six block slots are read. Lengths 0 and 1 in a slot are ignored.
    for (int k = 0; k < 6; ++k) {
        const int L = oczko.Bloki[static_cast<std::size_t>(k)];
        if (L >= 2) {
            // The sum counts every slot of 2 or more, including duplicates and lengths that did
            // not fit the day.
            sumaBlokow += L;
            if (!DlugosciBlokow.Zawiera(static_cast<unsigned char>(L)) && pasuje(L))
                DlugosciBlokow.Dodaj(static_cast<unsigned char>(L));
        }
    }
    // With 5 hours, 1 placed and blocks {2}, the sum 2 is below 4, so single lessons are offered.
    // Blocks {2,2} reach 4, and no length 1 is added.
    if (sumaBlokow < oczko.Godziny - ulozone && pasuje(1))
        DlugosciBlokow.Dodaj(1);
}

// Group-day term: room left under each team group's daily maximum, and 10 for
// each group that has the subject on neither neighbouring day.
int TPlan::TerminGrupy(int moment, int d, int dlugosc, int s, std::size_t komorka, std::span<const short> zespol,
                       int& flagi)
{
    int suma = 0;
    bool przekroczenie = false;
    for (std::size_t j = 0; j < zespol.size(); ++j) {
        const short h = zespol[j];
        const TDysp* P = DyspPrzedmiotow(h);
        // E counts block periods that are free in h's table. With no table, E stays 0.
        int E = 0;
        for (int x = moment; x < moment + dlugosc; ++x)
            E += P && !P->Zajety(x);
        const int C = GrupaDzien(h, d);
        // Headroom under the daily maximum. With maximum 6, C=4 and E=2, e is 0 and adds nothing;
        // E=3 gives -1.
        const int e = MaksDziennyGrupy(h) - C - E;
        if (e >= 0) {
            suma += e;
        } else if (E > 0 && C > 0) {
            flagi |= kFlagaLekcjeGrupy;
            przekroczenie = true;
        }
        bool poprzedni = false, nastepny = false;
        // The first team group uses the current cell. Other groups are looked at only when they
        // have a cell for s.
        if (j == 0 || WGS(h, s)) {
            const std::size_t i = j == 0 ? komorka : Idx(h, s);
            poprzedni = d > 0 && DzienUzytyKomorki(i, d - 1);
            nastepny = d < D_ - 1 && DzienUzytyKomorki(i, d + 1);
        }
        // A group with no cell for s counts as free on both neighbours and adds 10.
        if (!poprzedni && !nastepny)
            suma += 10;
    }
    return przekroczenie ? kNaruszenie : suma;
}

// Unlike groups, each teacher is charged the whole length. With maximum 8, C=6 and length 3, e is
// -1, which breaches because C > 0.
int TPlan::TerminNauczycieli(int d, int dlugosc, int& flagi)
{
    int suma = 0;
    bool przekroczenie = false;
    for (short t : nauczyciele_) {
        const int C = NauczycielDzien(t, d);
        const int e = MaksDziennyNauczyciela(t) - C - dlugosc;
        if (e >= 0) {
            suma += e;
        } else if (C > 0) {
            flagi |= kFlagaGodzinyNauczyciela;
            przekroczenie = true;
        }
    }
    return przekroczenie ? kNaruszenie : suma;
}

// ---- the iterator checks ---------------------------------------------------------------

int TPlan::Sklejanie(TPlanIterator& it, int s, int& flagi)
{
    // kBrakIndeksu means no partner subject. Partner entries then neither glue nor trigger the
    // push-up check.
    const int partner = it.PrzedmiotPartnera();
    int sklejone = 0;
    bool dodaje = false, dopchnij = false, niezwiazane = false;
    for (const auto& p : it.Wstawienia()) {
        const int x = it.Moment() + p.Offset;
        const TDysp* P = DyspPrzedmiotow(p.Grupa);
        if (!P)
            continue;
        // One inserted cell without s is enough to make the insertion worth doing.
        const bool maS = P->Zawiera(x, static_cast<short>(s));
        if (!maS)
            dodaje = true;
        // A taken cell holding s or the partner glues to it. Anything else is unrelated unless
        // PoLacz allows joining.
        if (P->Zajety(x)) {
            if (maS || (partner != kBrakIndeksu && P->Zawiera(x, static_cast<short>(partner))))
                ++sklejone;
            else if (!PoLacz())
                niezwiazane = true;
        } else if (partner != kBrakIndeksu && sklejone == 0 && CzyDopchnac(p.Grupa, s, Nauczyciel(p.Grupa, s))) {
            dopchnij = true;
        }
    }
    if (!dodaje)
        return kZatrzymany;  // every cell has the lesson already
    // The push-up flag applies only when no cell glued at all. In auto mode it refuses the
    // variant.
    if (sklejone == 0 && dopchnij) {
        flagi |= kFlagaDopchnij;
        if (Auto)
            return kZatrzymany;
    }
    if (niezwiazane) {
        flagi |= kFlagaNieLaczyc;
        if (Auto)
            return kZatrzymany;
    }
    // Ten per glued cell: two glued cells score 20.
    return 10 * sklejone;
}

// True when group h has the partner subject with a different teacher than t, at some period of a
// day already using the partner, where s is absent. Every day is scanned.
bool TPlan::CzyDopchnac(int h, int s, int t)
{
    const int partner = Partner(s);
    if (partner == kBrakIndeksu)
        return false;
    const int tL = Nauczyciel(h, partner);
    // A partner with no teacher, or the same teacher as t, never asks for a push-up.
    if (tL == kBrakIndeksu || tL == t)
        return false;
    const TDysp* P = DyspPrzedmiotow(h);
    if (!P)
        return false;
    const TDni& dni = m_.Dni;
    for (int d = 0; d < D_; ++d) {
        if (!DzienUzyty(h, partner, d))
            continue;
        const int od = dni.PierwszyMomentDnia[static_cast<std::size_t>(d)];
        const int koniec = od + dni.IleGodzinDnia(d);
        for (int x = od; x < koniec; ++x)
            if (P->Zawiera(x, static_cast<short>(partner)) && !P->Zawiera(x, static_cast<short>(s)))
                return true;
    }
    return false;
}

int TPlan::Blokady(TPlanIterator& it, int s)
{
    // Removals are checked before insertions. The first locked cell records a reason carrying that
    // cell's moment and stops the variant.
    for (const auto* lista : {&it.Usuniecia(), &it.Wstawienia()}) {
        for (const auto& p : *lista) {
            const int x = it.Moment() + p.Offset;
            if (Zablokowane(p.Grupa, x)) {
                Dodaj({.Moment = x, .Grupa = p.Grupa, .Przedmiot = s, .Powod = kPowodZablokowane});
                return kZatrzymany;
            }
        }
    }
    return 0;
}

namespace {

// Gaps of a day from its per-period entry counts.
int OkienkaZ(const int* ile, int n)
{
    // A period counts as occupied when its entry count is above zero.
    return OkienkaZakresu(0, n, [ile](int k) { return ile[k] > 0; });
}

}  // namespace

// The operation simulated on the day of the moment: the gaps of every group
// and teacher it touches, before and after. Only the entry counts of that
// day are followed, so the slot tables are not touched.
int TPlan::Okienka(TPlanIterator& it, int moment, int g, int s, int dlugosc, int& flagi)
{
    int od = 0, koniec = 0;
    m_.Dni.ZakresDnia(moment, od, koniec);
    // The day is clamped to the fixed per-day capacity. An empty day simulates nothing and scores
    // 0.
    const int n = std::min(koniec - od, Pojemnosc::kGodzinDnia);
    if (n <= 0)
        return 0;

    using TByt = TBytOkienek;
    // The member buffers are reused across calls and cleared here, so no entity from an earlier
    // variant survives.
    auto& byty = byty_;
    auto& zdjete = zdjete_;  // teacher, slot, group: taken from the teacher lists
    byty.clear();
    zdjete.clear();

    // Linear lookup by kind and index. A new entity is seeded from its table's counts, and its
    // gaps-before value is fixed at creation. That is why every entity is gathered before any
    // count changes.
    auto znajdz = [&](bool grupa, int indeks, bool wstawiany) -> TByt& {
        for (auto& b : byty)
            if (b.grupa == grupa && b.indeks == indeks)
                return b;
        TByt& b = byty.emplace_back();  // counts all 0
        b.grupa = grupa;
        b.indeks = static_cast<short>(indeks);
        // The insert or remove role is set by the first meeting. An entity met among removals
        // keeps the removed-side reason even if it is inserted too.
        b.wstawiany = wstawiany;
        if (const TDysp* D = grupa ? DyspPrzedmiotow(indeks) : DyspNauczyciela(indeks))
            for (int k = 0; k < n; ++k)
                b.ile[static_cast<std::size_t>(k)] = D->IleWpisow(od + k);
        b.przed = OkienkaZ(b.ile.data(), n);
        return b;
    };

    // Groups and teachers in the order first met: removals, then insertions.
    // Their subjects are read before anything is simulated.
    for (const auto& p : it.Usuniecia()) {
        const int x = it.Moment() + p.Offset;
        znajdz(true, p.Grupa, false);
        const TDysp* P = DyspPrzedmiotow(p.Grupa);
        // The teacher is found from the subject stored at the removed entry's index.
        const int t = Nauczyciel(p.Grupa, P ? P->Wpis(x, p.Wpis) : kBrakIndeksu);
        if (t != kBrakIndeksu)
            znajdz(false, t, false);
    }
    for (const auto& p : it.Wstawienia()) {
        znajdz(true, p.Grupa, true);
        const int t = Nauczyciel(p.Grupa, s);
        if (t != kBrakIndeksu)
            znajdz(false, t, true);
    }

    // Returns null outside the day or for an entity never gathered, so such changes are ignored.
    auto licznik = [&](bool grupa, int indeks, int x) -> int* {
        const int k = x - od;
        if (k < 0 || k >= n)
            return nullptr;
        for (auto& b : byty)
            if (b.grupa == grupa && b.indeks == indeks)
                return &b.ile[static_cast<std::size_t>(k)];
        return nullptr;
    };

    for (const auto& p : it.Usuniecia()) {
        const int x = it.Moment() + p.Offset;
        const TDysp* P = DyspPrzedmiotow(p.Grupa);
        // An entry index at or past the period's count is skipped entirely, for the teacher as
        // well.
        if (!P || p.Wpis >= P->IleWpisow(x))
            continue;
        if (int* c = licznik(true, p.Grupa, x); c && *c > 0)
            --*c;
        const int t = Nauczyciel(p.Grupa, P->Wpis(x, p.Wpis));
        const TDysp* Dt = DyspNauczyciela(t);
        if (!Dt)
            continue;
        // The group leaves the teacher's list only while it is still there.
        int juz = 0;
        // Counts removals already taken from this teacher, period and group. If the group appears
        // once in the list but is removed twice, only the first removal decrements.
        for (const auto& z : zdjete)
            juz += z[0] == t && z[1] == x && z[2] == p.Grupa;
        int jest = 0;
        for (short v : Dt->Wpisy(x))
            jest += v == p.Grupa;
        if (jest > juz) {
            zdjete.push_back({t, x, p.Grupa});
            if (int* c = licznik(false, t, x); c && *c > 0)
                --*c;
        }
    }
    for (const auto& p : it.Wstawienia()) {
        const int x = it.Moment() + p.Offset;
        if (int* c = licznik(true, p.Grupa, x))
            ++*c;
        const int t = Nauczyciel(p.Grupa, s);
        if (t != kBrakIndeksu)
            if (int* c = licznik(false, t, x))
                ++*c;
    }

    int suma = 0;
    bool przekroczenie = false;
    const int wst = it.IleWstawien(), usu = it.IleUsuniec();
    // Groups are judged first. A group gap increase either refuses (when the plan allows no gaps)
    // or is only marked, and the teacher pass still runs.
    for (const auto& b : byty) {
        if (!b.grupa)
            continue;
        // Before minus after. Two gaps falling to one adds 10.
        const int delta = b.przed - OkienkaZ(b.ile.data(), n);
        if (delta >= 0) {
            suma += 10 * delta;
        } else if (PlanBezOkienek()) {
            Dodaj({.Moment = moment,
                   .Grupa = g,
                   .Przedmiot = s,
                   .Dlugosc = dlugosc,
                   .Powod = b.wstawiany ? kPowodOkienkoWpisywanejGrupy : kPowodOkienkoKasowanejGrupy,
                   .Wstawienia = wst,
                   .Usuniecia = usu});
            return kZatrzymany;
        } else {
            przekroczenie = true;
        }
    }
    for (const auto& b : byty) {
        if (b.grupa)
            continue;
        const int delta = b.przed - OkienkaZ(b.ile.data(), n);
        if (delta >= 0) {
            suma += 10 * delta;
        } else if (dostep::LimitOkienek(m_, b.indeks) < OkienkaNauczyciela(b.indeks) - delta) {
            Dodaj({.Moment = moment,
                   .Grupa = g,
                   .Przedmiot = s,
                   .Dlugosc = dlugosc,
                   .Powod = b.wstawiany ? kPowodOkienkoWpisywanegoNauczyciela : kPowodOkienkoKasowanegoNauczyciela,
                   .Wstawienia = wst,
                   .Usuniecia = usu});
            return kZatrzymany;
        }
    }
    if (przekroczenie) {
        flagi |= kFlagaOkienkoGrupy;
        return kNaruszenie;
    }
    return suma;
}

int TPlan::Zakazy(TPlanIterator& it, int s, int& flagi)
{
    int suma = 0;
    // With no insertions, the refusal point defaults to the iterator's own moment and group with
    // offset 0.
    int ostX = it.Moment(), ostH = it.Grupa(), ostK = 0;
    const int wst = it.IleWstawien(), usu = it.IleUsuniec();
    for (const auto& p : it.Wstawienia()) {
        const int x = it.Moment() + p.Offset;
        const TDysp* P = DyspPrzedmiotow(p.Grupa);
        const TDysp* Dt = DyspNauczyciela(Nauczyciel(p.Grupa, s));
        // The group ban is checked before the teacher ban in each cell. A group refusal carries no
        // subject, and Dlugosc holds the cell's offset.
        if (P && P->Znacznik(x)) {
            Dodaj({.Moment = x,
                   .Grupa = p.Grupa,
                   .Przedmiot = kBrakIndeksu,
                   .Dlugosc = p.Offset,
                   .Powod = kPowodZakazGrupy,
                   .Wstawienia = wst,
                   .Usuniecia = usu});
            return kZatrzymany;
        }
        if (Dt && Dt->Znacznik(x)) {
            Dodaj({.Moment = x,
                   .Grupa = p.Grupa,
                   .Przedmiot = s,
                   .Dlugosc = p.Offset,
                   .Powod = kPowodZakazNauczyciela,
                   .Wstawienia = wst,
                   .Usuniecia = usu});
            return kZatrzymany;
        }
        // Adds one for each of the group and teacher slots already taken.
        suma += P && P->Zajety(x);
        suma += Dt && Dt->Zajety(x);
        ostX = x;
        ostH = p.Grupa;
        ostK = p.Offset;
    }
    if (usu == 0) {
        // A pure insertion adds its insertion count. Two insertions with one taken group slot give
        // 1 + 2 = 3.
        suma += wst;
    } else if (usu == 1 && it.Usuniecia()[0].Grupa == it.Grupa()) {
        // one entry of the addressed cell replaced: nothing more
    } else if (NieZmieniajInnych()) {
        // The refusal is reported at the last insertion's cell.
        Dodaj({.Moment = ostX,
               .Grupa = ostH,
               .Przedmiot = s,
               .Dlugosc = ostK,
               .Powod = kPowodZmieniInneOczko,
               .Wstawienia = wst,
               .Usuniecia = usu});
        return kZatrzymany;
    } else {
        // Outside the no-change mode, changing other cells is allowed but flagged as a rebuild.
        flagi |= kFlagaPrzebudowa;
        return kNaruszenie;
    }
    return suma;
}
