#pragma once
// The engine's windows beyond the batch and the variant lists: the finishing
// tool (the plan editor's companion window 6), the automat, the best
// variants, and the plan options dialog that carries the engine's switches.
// Created once in the main window's order, wired to the commands that open
// them, freed in reverse order.

#include <memory>

class QMetaObject;
class TOknaPlanisty;
class Tffautomat;
class Tffkonc;
class Tffnajlepsze;
class Tffplopcjenew;

struct TOknaSilnika {
    explicit TOknaSilnika(TOknaPlanisty& okna);
    ~TOknaSilnika();
    TOknaSilnika(const TOknaSilnika&) = delete;
    TOknaSilnika& operator=(const TOknaSilnika&) = delete;

    TOknaPlanisty& Okna;
    std::unique_ptr<Tffkonc> Konc;
    std::unique_ptr<Tffautomat> Automat;
    std::unique_ptr<Tffnajlepsze> Najlepsze;
    std::unique_ptr<Tffplopcjenew> Opcje;
};

// Until the record tables bring the add-count dialog: how many runs to add
// to `ile` present without passing `limit`, `domyslnie` offered; 0 when
// cancelled or when nothing more fits.
int IleDodacZastepczo(int ile, int limit, int domyslnie);
