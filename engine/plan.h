#pragma once
// TPlan: the placement engine's working model. Counters and lookup tables
// derived from the data model (team groups and sizes, placed hours, day
// loads, daily maxima, gaps, room permissions), rebuilt by Przelicz and kept
// current by the cell edits, which are the engine's only way of writing the
// slot tables. It also generates and scores the variants of one cell.
//
// Nothing here is stored in the plan file. Every (group, subject) table is a
// direct index; the tables are sized at a rebuild and refilled in place by
// the next one.

#include "engine/indekssal.h"
#include "engine/odbiorca.h"
#include "engine/planiterator.h"
#include "engine/wariant.h"
#include "engine/zbiorsal.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct TModel;
class TDysp;
class TListaWariantow;
class TWsad;
class IOdbiorcaWariantow;
class IKontrolkiSilnika;
class IPostep;
class IKrokCofania;
class IWyborWariantu;

// The reasons a room option can be refused with, and those the gap, ban and
// other-cell checks of a lesson record.
constexpr std::array<int, 8> kPowodySal = {kPowodZablokowane, kPowodZakazSali,      kPowodSalaNauczyciela,
                                           kPowodSalaGrupy,   kPowodSalaPrzedmiotu, kPowodSalaPozaWsadem,
                                           kPowodInnaSala,    kPowodOdbierzeSale};
constexpr std::array<int, 7> kPowodyIteratora = {kPowodOkienkoWpisywanejGrupy,
                                                 kPowodOkienkoKasowanejGrupy,
                                                 kPowodOkienkoWpisywanegoNauczyciela,
                                                 kPowodOkienkoKasowanegoNauczyciela,
                                                 kPowodZakazGrupy,
                                                 kPowodZakazNauczyciela,
                                                 kPowodZmieniInneOczko};

// A cell holding this many entries takes no further one.
constexpr int kMaksWpisowOczka = Pojemnosc::kWpisowOczka;

// Windows-1250 texts of the reason codes 0..22 (empty otherwise) and of the
// warning flags (by bit).
const char* TekstPowodu(int powod);
const char* TekstFlagi(int flaga);
// The same texts in UTF-8, for windows, and those of the room option flags.
const char* TekstPowoduUtf8(int powod);
const char* TekstFlagiUtf8(int flaga);
const char* TekstFlagiSaliUtf8(int flaga);

class TPlan {
public:
    explicit TPlan(TModel& model);
    TPlan(const TPlan&) = delete;
    TPlan& operator=(const TPlan&) = delete;
    ~TPlan();

    TModel& Model() { return m_; }
    const TModel& Model() const { return m_; }

    // Rebuilds every table from the data model.
    void Przelicz();

    // The span of one batch operation. The room index is read afresh at its
    // start and dropped at its end; in between only the cell edits change the
    // room tables. Scoring outside any operation reads the index afresh each
    // time, so a caller that scores many cells in a row opens one of these.
    class TOperacja {
    public:
        explicit TOperacja(TPlan& plan);
        ~TOperacja();
        TOperacja(const TOperacja&) = delete;
        TOperacja& operator=(const TOperacja&) = delete;

    private:
        TPlan& plan_;
        bool otwarta_;  // inside another operation already
    };

    // The generator writes into the variant list while a batch or a search
    // runs; whatever received its records before gets them back afterwards.
    class TOdbiorcaListy {
    public:
        explicit TOdbiorcaListy(TPlan& plan);
        ~TOdbiorcaListy() { plan_.Odbiorca = poprzedni_; }
        TOdbiorcaListy(const TOdbiorcaListy&) = delete;
        TOdbiorcaListy& operator=(const TOdbiorcaListy&) = delete;

    private:
        TPlan& plan_;
        IOdbiorcaWariantow* poprzedni_;
    };

    // The model and the working tables both have the cell (a batch or a list
    // made before a change may name one they no longer have).
    bool OczkoIstnieje(int moment, int grupa) const;

    // ---- wiring (set by the owner; null means the headless default) ----
    TListaWariantow* Lista = nullptr;        // the variant list of the batch operations
    IOdbiorcaWariantow* Odbiorca = nullptr;  // where the generator sends records (normally the list)
    TWsad* Wsad = nullptr;                   // the batch; null = everything in the batch
    IKontrolkiSilnika* Kontrolki = nullptr;  // the "Auto" box; null = unticked
    IPostep* Postep = nullptr;
    IKrokCofania* Cofanie = nullptr;
    IWyborWariantu* Wybor = nullptr;

    // The "Auto" box as it stands now (unticked without controls).
    bool AutoZaznaczone() const;

    // ---- the model's auto byte: copy of the box taken by the batch insert ----
    int Auto = 0;

    // ---- block lengths of the cell being generated ----
    TUCharWektor DlugosciBlokow;
    int KursorDlugosci = 0;

    // ---- counts at the last rebuild ----
    int IleNauczycieli() const { return T_; }
    int IleGrup() const { return G_; }
    int IlePrzedmiotow() const { return S_; }
    int IleSalModelu() const { return R_; }
    int IleDni() const { return D_; }

    // ---- lookups (indices outside the tables read as 0 / empty) ----
    // Groups taught with g in s: g first. A subject outside the model gives g alone.
    std::span<const short> GrupyZespolu(int g, int s) const;
    int RozmiarZespolu(int g, int s) const;
    int Ulozone(int g, int s) const;
    bool DzienUzyty(int g, int s, int d) const;
    int UlozoneGrupy(int g) const { return WG(g) ? grUlozone_[g] : 0; }
    int GodzinyGrupy(int g) const { return WG(g) ? grGodziny_[g] : 0; }
    int MaksDziennyGrupy(int g) const { return WG(g) ? grMaks_[g] : 0; }
    int GrupaDzien(int g, int d) const { return WG(g) && WD(d) ? grDzien_[g * D_ + d] : 0; }
    int OkienkaNauczyciela(int t) const { return WT(t) ? nOkienka_[t] : 0; }
    int GodzinyNauczyciela(int t) const { return WT(t) ? nGodziny_[t] : 0; }
    int UlozoneNauczyciela(int t) const { return WT(t) ? nUlozone_[t] : 0; }
    int MaksDziennyNauczyciela(int t) const { return WT(t) ? nMaks_[t] : 0; }
    int NauczycielDzien(int t, int d) const { return WT(t) && WD(d) ? nDzien_[t * D_ + d] : 0; }
    int SaleDopuszczone(int g, int s) const { return WGS(g, s) ? gs_[Idx(g, s)].saleDop : 0; }
    int NajwiecejSal() const { return najwiecejSal_; }
    int SumaGodzin() const { return sumaGodzin_; }
    int PozostaleGodziny() const { return pozostale_; }
    // Permission of room r for entity i of a kind (0 teachers, 1 groups, 2 subjects).
    bool SalaDopuszcza(int rodzaj, int r, int i) const;

    // Written by the data check, which recounts these and overwrites them.
    void UstawSaleDopuszczone(int g, int s, int v);
    void UstawGrupaDzien(int g, int d, int v);
    void UstawNauczycielDzien(int t, int d, int v);
    void UstawOkienkaNauczyciela(int t, int v)
    {
        if (WT(t))
            nOkienka_[static_cast<std::size_t>(t)] = v;
    }
    void UstawGodzinyNauczyciela(int t, int v)
    {
        if (WT(t))
            nGodziny_[static_cast<std::size_t>(t)] = v;
    }
    void UstawUlozoneNauczyciela(int t, int v)
    {
        if (WT(t))
            nUlozone_[static_cast<std::size_t>(t)] = v;
    }
    void UstawGodzinyGrupy(int g, int v)
    {
        if (WG(g))
            grGodziny_[static_cast<std::size_t>(g)] = v;
    }
    void UstawUlozoneGrupy(int g, int v)
    {
        if (WG(g))
            grUlozone_[static_cast<std::size_t>(g)] = v;
    }
    void UstawUlozone(int g, int s, int v)
    {
        if (WGS(g, s))
            gs_[Idx(g, s)].ulozone = v;
    }
    void UstawDzienUzyty(int g, int s, int d, bool v);

    // Rooms whose three permission sets admit the teacher, the group and the subject.
    int IleSal(int t, int g, int s) const;
    // Teachers of (group, s) for the listed groups, valid ones only.
    void NauczycieleZespolu(int s, std::span<const short> grupy, TInt16Wektor& wynik, bool unikalne) const;
    // Teacher of the curriculum cell (g, s); kBrakIndeksu outside the model.
    int Nauczyciel(int g, int s) const;
    int Partner(int s) const;

    // Entry index addressed by a position code.
    int PozycjaWpisu(int moment, int g, int pozycja) const;
    void DajWpis(int moment, int g, int pozycja, int& przedmiot, int& sala) const;

    // ---- cell edits: the only writes of the engine into the slot tables ----
    void WstawWpis(int moment, int t, int g, int s, int r, int i);
    void UsunWpis(int moment, int t, int g, int s, int r, int i);
    void UstawSaleWpisu(int moment, int g, int r, int i);
    void UsunSaleWpisu(int moment, int g, int r, int i);
    void ZamienSaleWpisu(int moment, int g, int nowa, int stara, int i);

    // ---- variant generation and scoring ----
    // Appends the records of cell (moment, g) to the receiver.
    void GenerujWarianty(int moment, int g, int pozycja);
    // Fills DlugosciBlokow for subject s at the moment.
    void DlugosciBloku(int moment, int s, std::span<const short> zespol);
    // Room options of the last variant.
    void OcenySal(TPlanIterator& it, int moment, int g, int s, int dlugosc, int pozycja, bool zSal);
    // Score of room r for the operation; kZatrzymany when refused (its
    // reason record, if kept, is written) or when it has nothing to do.
    int OcenaSali(TPlanIterator& it, int r, int g, int s, int& flagi, bool zSal);
    // The iterator checks: a score, kNaruszenie when a limit is broken (the
    // flag set), kZatrzymany when the variant goes no further.
    int Sklejanie(TPlanIterator& it, int s, int& flagi);
    int Blokady(TPlanIterator& it, int s);
    int Okienka(TPlanIterator& it, int moment, int g, int s, int dlugosc, int& flagi);
    int Zakazy(TPlanIterator& it, int s, int& flagi);
    bool CzyDopchnac(int h, int s, int t);

    // ---- batch operations ----
    int WpiszWsad(int pozycja);
    int WpiszSale(int pozycja);
    int UsunWsad(int pozycja);

    // ---- table access for the iterator and the checks ----
    TDysp* DyspPrzedmiotow(int g);
    TDysp* DyspSal(int g);
    TDysp* DyspNauczyciela(int t);
    TDysp* DyspSali(int r);
    const TDysp* DyspPrzedmiotow(int g) const;
    const TDysp* DyspSal(int g) const;
    const TDysp* DyspNauczyciela(int t) const;
    const TDysp* DyspSali(int r) const;
    // Whether the group's cell at the slot is blocked against changes.
    bool Zablokowane(int g, int moment) const;
    int DzienMomentu(int moment) const;
    bool PoLacz() const;  // "Łącz tylko Przedmioty Dzielone"
    bool PlanBezOkienek() const;
    bool NieZmieniajInnych() const;
    bool SalaZPrzedmiotem() const;
    bool NieOdbierajSal() const;

private:
    friend class TPlanIterator;

    bool WG(int g) const { return g >= 0 && g < G_; }
    bool WT(int t) const { return t >= 0 && t < T_; }
    bool WS(int s) const { return s >= 0 && s < S_; }
    bool WR(int r) const { return r >= 0 && r < R_; }
    bool WD(int d) const { return d >= 0 && d < D_; }
    bool WGS(int g, int s) const { return WG(g) && WS(s); }
    // Where a group's row lies in gs_: its `ile` subjects with hours
    // (ascending, its list in grPrzedmioty_) from od on, the others in
    // ascending order from reszta on.
    struct TWierszGS {
        const short* przedmioty = nullptr;
        int od = 0;
        int ile = 0;
        int reszta = 0;
    };
    // Place of (g, s) in the (g, s) tables, from the number of g's subjects
    // with hours below s (found by halving their list without a branch on
    // the data): a subject with hours at that place of the row's part with
    // hours, any other at its place among the rest.
    std::size_t Idx(int g, int s) const
    {
        const TWierszGS& w = wierszeGS_[static_cast<std::size_t>(g)];
        const short* b = w.przedmioty;
        int n = w.ile;
        if (n == 0)
            return static_cast<std::size_t>(w.reszta + s);
        while (n > 1) {
            const int pol = n / 2;
            b = b[pol] < s ? b + pol : b;
            n -= pol;
        }
        return IdxPonizej(w, s, static_cast<int>(b - w.przedmioty) + (*b < s ? 1 : 0));
    }
    // The same with the number of the row's subjects with hours below s known.
    static std::size_t IdxPonizej(const TWierszGS& w, int s, int ponizej)
    {
        const bool zGodzinami = ponizej < w.ile && w.przedmioty[ponizej] == s;
        return static_cast<std::size_t>(zGodzinami ? w.od + ponizej : w.reszta + s - ponizej);
    }
    // The passes of Przelicz, in their order.
    void PrzeliczRozmiary();
    void PrzeliczProgram();
    void PrzeliczZespoly();
    void PrzeliczGrupy();
    void PrzeliczNauczycieli();
    void PrzeliczUprawnieniaSal();
    void PrzeliczSaleDopuszczone();
    void PrzeliczDzienGrupy(int g, int moment);
    void PrzeliczDzienNauczyciela(int t, int moment);
    int WersjaWpisu() const;
    bool WBatchuNauczyciel(int t) const;
    bool WBatchuPrzedmiot(int s) const;
    bool WBatchuSala(int r) const;
    int PoliczOczka(int moment, int dlugosc, std::span<const short> grupy) const;
    bool Dodaj(const TWariant& w);
    void DodajSale(int ocena, int sala, int powod, int flagi);
    // DlugosciBloku with the placed hours of the team's first group given.
    void DlugosciBloku(int moment, int s, std::span<const short> zespol, int ulozone);
    // The team's first group is the cell's own, at place `komorka` of gs_.
    int TerminGrupy(int moment, int d, int dlugosc, int s, std::size_t komorka, std::span<const short> zespol,
                    int& flagi);
    int TerminNauczycieli(int d, int dlugosc, int& flagi);
    // Room options: the records of one room, all rooms in turn, or only the
    // rooms that can score when no refusal would be kept.
    void OcenSale(TPlanIterator& it, int r, int g, int s, bool zSal);
    // Whether the receiver would keep a record of any of these reasons.
    bool PowodyWidoczne(std::span<const int> powody) const;
    void OcenySalWybrane(TPlanIterator& it, int g, int s, int ileSal, bool zSal);
    // The options of the candidates as one description for the receiver.
    void OpiszSale(TPlanIterator& it, int g, int s, const TZbiorSal& kandydaci, const TZbiorSal& zajete,
                   const TZbiorSal& premiowane, int N, bool zSal);
    // The list's choice; a choice by hand may have shown windows, so the room
    // index is read afresh after it.
    TWybor Wybierz();

    TModel& m_;
    int G_ = 0, S_ = 0, T_ = 0, R_ = 0, D_ = 0, W_ = 1;

    // (g, s) tables, G_ x S_ cells, each group's row in two parts: first the
    // cells of the subjects the group has hours of, every group's one after
    // another, then the cells of all other subjects, row by row. What the
    // generator reads for a cell's candidates thus lies in a few lines of a
    // part that grows with the curriculum, not with groups x subjects. What
    // it reads of one curriculum cell lies together: one cache line serves a
    // candidate, and no cell straddles two lines.
    struct alignas(32) TKomorkaGS {
        int ulozone = 0;
        int zespOd = 0;  // start of the team groups in zespPula_
        int zespRozmiar = 0;
        int saleDop = 0;
        short zespIle = 0;      // their number
        std::uint64_t dni = 0;  // days used 0..63
    };
    std::vector<TKomorkaGS> gs_;
    std::vector<TWierszGS> wierszeGS_;
    std::vector<std::uint64_t> dniDalej_;  // days used from 64 on: W_ - 1 words per (g, s)
    // Team groups of every (g, s), laid out in the order of gs_, so that the
    // teams of one group's subjects lie together as well.
    std::vector<short> zespPula_;
    std::size_t IdxDniDalej(std::size_t i, int d) const
    {
        return i * static_cast<std::size_t>(W_ - 1) + static_cast<std::size_t>(d / 64 - 1);
    }
    std::uint64_t& SlowoDni(std::size_t i, int d) { return d < 64 ? gs_[i].dni : dniDalej_[IdxDniDalej(i, d)]; }
    std::uint64_t SlowoDni(std::size_t i, int d) const { return d < 64 ? gs_[i].dni : dniDalej_[IdxDniDalej(i, d)]; }
    // Day d used by the cell at place i of gs_; d outside the week reads as unused.
    bool DzienUzytyKomorki(std::size_t i, int d) const { return WD(d) && ((SlowoDni(i, d) >> (d % 64)) & 1u); }
    std::span<const short> ZespolKomorki(std::size_t i) const
    {
        return {zespPula_.data() + gs_[i].zespOd, static_cast<std::size_t>(gs_[i].zespIle)};
    }

    // per group
    std::vector<int> grUlozone_, grGodziny_, grMaks_, grDzien_;
    std::vector<std::vector<short>> grPrzedmioty_;  // subjects with hours, ascending
    // per teacher
    std::vector<int> nOkienka_, nGodziny_, nUlozone_, nMaks_, nDzien_;

    // room permissions, transposed: the rooms admitting each entity
    std::vector<TZbiorSal> saleNauczyciela_, saleGrupy_, salePrzedmiotu_;
    // The rooms in use, banned, in the batch... of the current operation.
    TIndeksSal indeksSal_;
    bool wOperacji_ = false;

    int najwiecejSal_ = 0;
    int sumaGodzin_ = 0;
    int pozostale_ = 0;

    // work storage of the generator, reused from cell to cell
    TPlanIterator it_;
    TInt16Wektor nauczyciele_;
    struct TBytOkienek {  // a group or teacher followed by the gap check
        bool grupa;
        short indeks;
        bool wstawiany;
        int przed;
        std::array<int, Pojemnosc::kGodzinDnia> ile;  // entries per period of the day
    };
    std::vector<TBytOkienek> byty_;
    std::vector<std::array<int, 3>> zdjete_;
    std::vector<TOpcjaSali> opisPojedyncze_;
};
