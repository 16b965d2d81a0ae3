#pragma once
// TIndeksSal: what the room scoring asks of every room, gathered as sets of
// rooms: per slot the rooms in use, the banned rooms and the rooms held by a
// blocked cell, the rooms of the batch, the rooms whose owner slots may add
// to a score, and the rooms by capacity.
//
// Lifetime: one batch operation, or one scoring outside any. Uniewaznij
// drops everything, and each set is read from the tables on its first
// question after that (a slot's sets when that slot is first asked about).
// Within an operation only the engine's cell edits write the room tables,
// and they report each write through PoZmianie. So the loads, renumbering,
// bans, imports and plan tools that change the tables between operations
// need not know of this index: the next operation reads afresh.

#include "engine/zbiorsal.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct TModel;
class TWsad;

class TIndeksSal {
public:
    void Uniewaznij() { ++epoka_; }

    // Rooms 0 .. ileSal - 1 as the model and the batch (null: every room)
    // stand now; does nothing when already read since the last Uniewaznij.
    void Przygotuj(const TModel& m, const TWsad* wsad, int ileSal);

    // Rooms with entries at the slot, and rooms banned there.
    const TZbiorSal& Zajete(int moment) { return Slot(moment).zajete; }
    const TZbiorSal& Zakazane(int moment) { return Slot(moment).zakazane; }
    // Rooms in use at the slot by a group whose cell there is blocked against
    // changes (read when first asked about).
    const TZbiorSal& ZajeteZablokowane(int moment);
    const TZbiorSal& Wszystkie() const { return wszystkie_; }
    const TZbiorSal& WeWsadzie() const { return weWsadzie_; }
    // Rooms with an owner slot naming entity i of a kind (0 teachers, 1
    // groups, 2 subjects): the only rooms whose owner bonus for it is not 0.
    const TZbiorSal& Nazywajace(int rodzaj, int i) const;
    // Rooms not too small for n students: without a capacity, or holding them.
    TZbiorSal DosycDuze(int studentow) const;
    // Rooms with a capacity of at least k (k > 0), and rooms without one.
    TZbiorSal CoNajmniej(int k) const;
    const TZbiorSal& BezPojemnosci() const { return bezPojemnosci_; }
    int Pojemnosc(int r) const { return pojemnosc_[static_cast<std::size_t>(r)]; }

    // A cell edit changed room r's table at the slot.
    void PoZmianie(int r, int moment, bool zajeta);

private:
    struct TSlot {
        TZbiorSal zajete;
        TZbiorSal zakazane;
        TZbiorSal zablokowane;
    };
    TSlot& Slot(int moment);
    void CzytajSlot(int moment, TSlot& s) const;
    // Whether a group holding room r at the slot has the cell blocked.
    bool TrzymanaZablokowana(int r, int moment) const;

    std::uint64_t epoka_ = 1;
    std::uint64_t epokaSal_ = 0;  // epoch the per-room sets were read in
    const TModel* m_ = nullptr;
    int ileSal_ = 0;

    std::vector<std::uint64_t> epokaSlotu_;
    std::vector<std::uint64_t> epokaBlokad_;  // epoch a slot's blocked holders were read in
    std::vector<TSlot> sloty_;
    TSlot poza_;  // a slot beyond the week: read each time, never kept

    TZbiorSal wszystkie_, weWsadzie_, zWlascicielami_, bezPojemnosci_;
    // Per kind and entity; only the entries named are ever set, and they are
    // cleared again before the next reading.
    std::array<std::vector<TZbiorSal>, 3> nazywajace_;
    std::vector<std::pair<int, int>> nazwane_;
    std::vector<int> pojemnosc_;
    std::vector<int> progi_;             // distinct positive capacities, ascending
    std::vector<TZbiorSal> coNajmniej_;  // rooms holding at least progi_[i]
};
