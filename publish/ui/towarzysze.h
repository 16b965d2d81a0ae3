#pragma once
// What the companion windows of the plan editor (free rooms, micro-plans,
// cell entries, sheets, progress, info panel, retouch editor) need of the
// window whose cursor they follow and of each other. The wiring fills one
// TTowarzysze at start-up and hands it to every window; a window built alone
// (a test) gets one with nothing set, and each hook then does nothing.
//
// The editor's view settings are read through `Widok` whenever a cell is
// built; the pointer stays valid for the editor's lifetime.

#include "cells/oczkoplanu.h"
#include "model/tekstoczka.h"

#include <QString>

#include <functional>

class QCheckBox;
class QToolButton;
class QWidget;

namespace Celledi {
class TCellEdi;
}

class Tffretusz;
class Tffplannaucz;
class Tffplansal;
class Tffdyspnaucz;
class Tffdyspoddz;
class Tffdyspsala;
class Tffwolnesale;

// Kinds of the plan editor's companion windows, as its OknoWywolujace and
// its companion buttons count them.
enum TRodzajTowarzysza : int {
    kTowWolneSale = 1,
    kTowDyspOddz = 2,
    kTowDyspNaucz = 3,
    kTowDyspSala = 4,
    kTowLupa = 5,
    kTowDogrywka = 6,
    kTowPlanNaucz = 7,
    kTowPlanSal = 8,
    kTowMprzydzOddz = 9,
    kTowMprzydzNaucz = 10,
};

// A window that another part of the program supplies (the assignment views).
struct TOknoObce {
    std::function<void(int osoba, bool zespolowo)> Pokaz;
    std::function<void()> Zamknij;
    std::function<bool()> Widoczne;
};

struct TTowarzysze {
    // ---- the editor ----
    const TWidokPlanu* Widok = nullptr;  // null: the defaults of "&Co widać?"
    // The viewer's windows only look: no bans, no retouches.
    bool TylkoDoOdczytu = false;
    // The group's cells as the followed window builds them; empty: the
    // editor's builder.
    std::function<void(TTekstOczka& a, int grupa, int moment)> OczkoGrupy;
    std::function<bool()> EdytorWidoczny;
    // Moves the editor's cursor to data cell (x, y) on behalf of companion
    // `wywolujacy`, which the refresh that follows leaves alone.
    std::function<void(int x, int y, int wywolujacy)> Skok;
    // Lets the companion button of a kind go up (its window closed).
    std::function<void(int rodzaj)> Zwolnij;

    // ---- the windows of this group, once created ----
    Tffretusz* Retusz = nullptr;
    Tffplannaucz* PlanNaucz = nullptr;
    Tffplansal* PlanSal = nullptr;
    Tffdyspnaucz* DyspNaucz = nullptr;
    Tffdyspoddz* DyspOddz = nullptr;
    Tffdyspsala* DyspSala = nullptr;
    Tffwolnesale* WolneSale = nullptr;

    // ---- windows of other parts of the program ----
    TOknoObce MprzydzOddz;   // the group's assignment view
    TOknoObce MprzydzNaucz;  // the teacher's assignment view
    // The publishing dialogs the sheets open (0 teachers, 2 rooms), over
    // the sheet that opens them.
    std::function<void(const QWidget& otwierajacy, int rodzaj)> Internet;
    std::function<void(const QWidget& otwierajacy, int rodzaj)> Excel;
    std::function<void(const QWidget& otwierajacy)> Word;
    std::function<void(Celledi::TCellEdi& siatka, const QString& tytul, const QString& przedrostek)> Ical;
    // One grid as an HTML page, its caption as title and introduction.
    std::function<void(Celledi::TCellEdi& siatka, const QString& tytul)> Html;

    bool EdytorPokazany() const { return EdytorWidoczny && EdytorWidoczny(); }
};

// A lone carriage return breaks the line as CR LF does (cell texts of the
// model use both).
QString ZlamaniaLinii(QString t);
// A flat tool button with a face and a hint, named for the tests.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& podpowiedz, const QString& napis);
// "Zawsze na wierzchu": the window keeps above the others while ticked.
void NaWierzchu(QWidget* okno, bool tak);
