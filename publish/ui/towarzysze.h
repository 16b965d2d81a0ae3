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
#include "gui/oknapomocnicze.h"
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
    // Moves the editor's cursor to a group at a slot on behalf of a
    // companion, which the refresh that follows leaves alone.
    std::function<void(const TSkokPomocniczego& skok)> Skok;
    // Lets the companion button of a kind go up (its window closed by the
    // user; see ZamknijTowarzysza).
    std::function<void(TRodzajPomocniczego rodzaj)> Zwolnij;
    // The followed window is closing a companion (ZamknijTowarzysza).
    bool Zamykane = false;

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

// The followed window closes companion `okno` (IOknoPomocnicze::Zamknij):
// its button keeps its state, so the window comes back with the editor.
void ZamknijTowarzysza(QWidget& okno, TTowarzysze& tow);
// A companion of kind `rodzaj` closes: unless the followed window closes it,
// its button goes up.
void ZwolnijTowarzysza(TTowarzysze& tow, TRodzajPomocniczego rodzaj);

// A lone carriage return breaks the line as CR LF does (cell texts of the
// model use both).
QString ZlamaniaLinii(QString t);
// A flat tool button with a face and a hint, named for the tests.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& podpowiedz, const QString& napis);
// "Zawsze na wierzchu": the window keeps above the others while ticked.
void NaWierzchu(QWidget* okno, bool tak);
