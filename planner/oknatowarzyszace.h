#pragma once
// The plan editor's companion windows over one session: the retouch editor,
// the info panel, free rooms, the three micro-plans and the finishing
// tool's, the cell entries, both plan sheets and the progress of work. Made
// once by the planner's wiring after the editor, the engine's windows and
// the record tables; wired to the editor's companion buttons, its retouch
// command, its "Informacje o zaawansowaniu", the batch window's, the variant
// lists', the finishing tool's availability windows and the tables'
// "Dyspozycja" columns; freed in reverse order.

#include "gui/oknapomocnicze.h"
#include "publish/ui/towarzysze.h"

#include <memory>
#include <utility>
#include <vector>

class TOknaPlanisty;
class Tffretusz;
class Tffinfopanel;
class Tffwolnesale;
class Tffdyspoddz;
class Tffdyspnaucz;
class Tffdyspsala;
class Tffdyspdogr;
class Tfflupa;
class Tffplannaucz;
class Tffplansal;
class Tffzaawans;

class TOknaTowarzyszace {
public:
    explicit TOknaTowarzyszace(TOknaPlanisty& okna);
    ~TOknaTowarzyszace();
    TOknaTowarzyszace(const TOknaTowarzyszace&) = delete;
    TOknaTowarzyszace& operator=(const TOknaTowarzyszace&) = delete;

    // ---- what other windows call ----
    // The micro-plan of a teacher (0), group (1) or room (3), shown for the
    // resource from the week's start ("Dyspozycja" of the record tables).
    void PokazDyspozycje(int rodzaj, int encja);
    // "Zaawansowanie pracy", modal ("Informacja" of the curriculum sheets).
    void PokazZaawansowanie(const QWidget& otwierajacy);

    // The hooks the windows share; the assignment views and the publishing
    // dialogs of other parts of the program are set here.
    TTowarzysze Tow;

    std::unique_ptr<Tffretusz> Retusz;
    std::unique_ptr<Tffinfopanel> InfoPanel;
    std::unique_ptr<Tffwolnesale> WolneSale;
    std::unique_ptr<Tffdyspoddz> DyspOddz;
    std::unique_ptr<Tffdyspnaucz> DyspNaucz;
    std::unique_ptr<Tffdyspsala> DyspSala;
    std::unique_ptr<Tffdyspdogr> DyspDogr;
    std::unique_ptr<Tfflupa> Lupa;
    std::unique_ptr<Tffplannaucz> PlanNaucz;
    std::unique_ptr<Tffplansal> PlanSal;
    std::unique_ptr<Tffzaawans> Zaawans;

private:
    // The editor's companions among these windows, by kind.
    std::vector<std::pair<TRodzajPomocniczego, IOknoPomocnicze*>> Pomocnicze() const;

    TOknaPlanisty& okna_;
};
