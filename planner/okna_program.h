#pragma once
// The curriculum's windows in the planner: the matrices of weekly hours,
// realisation modes and the activity assignment, the assignment summary and
// the two assignment views. Created once, in the order of the main window,
// and wired to what opens them: the main window's data menu, the plan
// editor's summary buttons and its companions 9 and 10. Freed in reverse.

#include <functional>
#include <memory>

class TOknaPlanisty;
class Tffmprzydznaucz;
class Tffmprzydzoddz;
class Tffmprzydzuniwer;
class Tffprog;
class Tffprzydz;
class Tffprzydzpodsum;
class QWidget;
class Tffspos;

class TOknaProgramu {
public:
    explicit TOknaProgramu(TOknaPlanisty& okna);
    ~TOknaProgramu();
    TOknaProgramu(const TOknaProgramu&) = delete;
    TOknaProgramu& operator=(const TOknaProgramu&) = delete;

    // "Informacja" of the three matrices (the progress of work).
    void UstawInformacje(const std::function<void(const QWidget& otwierajacy)>& f);

    std::unique_ptr<Tffprzydzpodsum> Podsumowanie;
    std::unique_ptr<Tffmprzydzoddz> MprzydzOddz;
    std::unique_ptr<Tffmprzydznaucz> MprzydzNaucz;
    std::unique_ptr<Tffprog> Prog;
    std::unique_ptr<Tffprzydz> Przydz;
    std::unique_ptr<Tffspos> Spos;

private:
    TOknaPlanisty& okna_;
};
