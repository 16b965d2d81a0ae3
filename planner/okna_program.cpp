/*
 * Builds the six curriculum windows over the session that the main window collection holds. It
 * then hooks them to the main menu's three commands, to the plan editor's two summary commands and
 * to the editor's two assignment companion slots. The three matrices share one hook that hands
 * dependent-window closing to the menu, and a closed assignment view releases its slot in the
 * editor. The editor and the menu must exist before construction and outlive this object, since
 * the lambdas hold references to them, and the destructor undoes every hook before it frees the
 * windows in reverse.
 */
#include "planner/okna_program.h"

#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fspos.h"
#include "gui/sesja.h"
#include "model/model.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"

namespace {

// The editor's companions of the group's and the teacher's view.
constexpr TRodzajPomocniczego kTowarzyszOddzialu = TRodzajPomocniczego::PrzydzialGrupy;
constexpr TRodzajPomocniczego kTowarzyszNauczyciela = TRodzajPomocniczego::PrzydzialNauczyciela;

}  // namespace

// okna.Menu and okna.Edytor are dereferenced here without checks, so the main collection must
// create both before this object.
TOknaProgramu::TOknaProgramu(TOknaPlanisty& okna) : okna_(okna)
{
    TSesja& sesja = okna.Sesja;
    Podsumowanie = std::make_unique<Tffprzydzpodsum>(sesja);
    MprzydzOddz = std::make_unique<Tffmprzydzoddz>(sesja);
    MprzydzNaucz = std::make_unique<Tffmprzydznaucz>(sesja);
    Prog = std::make_unique<Tffprog>(sesja);
    Przydz = std::make_unique<Tffprzydz>(sesja);
    Spos = std::make_unique<Tffspos>(sesja);

    Tffmenu& menu = *okna.Menu;
    // The three matrices are reached through their common base Tffproguniwer so one lambda serves
    // all of them; it captures the menu by reference, so each call goes to that menu.
    for (Tffproguniwer* w : {static_cast<Tffproguniwer*>(Prog.get()), static_cast<Tffproguniwer*>(Spos.get()),
                             static_cast<Tffproguniwer*>(Przydz.get())})
        w->ZamknijOknaZalezne = [&menu](int rodzaj) { menu.ZamknijOknaZalezne(rodzaj); };
    // Each menu command shows its window and returns true unconditionally, unlike commands
    // elsewhere that pass on Pokaz's own result.
    menu.UstawOkno(TPolecenieMenu::Prog, [this] {
        Prog->Pokaz();
        return true;
    });
    menu.UstawOkno(TPolecenieMenu::Sposreal, [this] {
        Spos->Pokaz();
        return true;
    });
    menu.UstawOkno(TPolecenieMenu::Przydz, [this] {
        Przydz->Pokaz();
        return true;
    });

    Tffplan& e = *okna.Edytor;
    // The group under the editor's cursor is passed only when JestGrupa accepts it for the model;
    // otherwise kBrakIndeksu is passed, so a cursor off any group opens the summary with no group
    // chosen. The first argument is 1 here and 0 in the teachers' command.
    e.UstawOkno(TPolecenieEdytora::PodsumowanieOddzialow, [this, &e, &sesja] {
        const int g = e.GrupaKursora();
        Podsumowanie->Pokaz(1, true, JestGrupa(sesja.Model, g) ? g : kBrakIndeksu);
        return true;
    });
    // The teacher index under the cursor is passed without the check the groups' command makes.
    e.UstawOkno(TPolecenieEdytora::PodsumowanieNauczycieli, [this, &e] {
        Podsumowanie->Pokaz(0, true, e.NauczycielKursora());
        return true;
    });
    e.UstawOknoPomocnicze(kTowarzyszOddzialu, MprzydzOddz.get());
    e.UstawOknoPomocnicze(kTowarzyszNauczyciela, MprzydzNaucz.get());
    // a view that closed releases its button and menu item
    MprzydzOddz->PoZamknieciu = [&e] { e.ZwolnijPomocnicze(kTowarzyszOddzialu, true); };
    MprzydzNaucz->PoZamknieciu = [&e] { e.ZwolnijPomocnicze(kTowarzyszNauczyciela, true); };
}

// Hooks are removed in reverse order of wiring, so no editor or menu command can reach a window
// after it is freed.
TOknaProgramu::~TOknaProgramu()
{
    Tffplan& e = *okna_.Edytor;
    e.UstawOknoPomocnicze(kTowarzyszNauczyciela, nullptr);
    e.UstawOknoPomocnicze(kTowarzyszOddzialu, nullptr);
    e.UstawOkno(TPolecenieEdytora::PodsumowanieNauczycieli, nullptr);
    e.UstawOkno(TPolecenieEdytora::PodsumowanieOddzialow, nullptr);
    for (TPolecenieMenu p : {TPolecenieMenu::Przydz, TPolecenieMenu::Sposreal, TPolecenieMenu::Prog})
        okna_.Menu->UstawOkno(p, nullptr);
    // The close hooks are cleared before the resets, so a view closing while it is destroyed
    // cannot call into the editor.
    MprzydzNaucz->PoZamknieciu = nullptr;
    MprzydzOddz->PoZamknieciu = nullptr;
    Spos.reset();
    Przydz.reset();
    Prog.reset();
    MprzydzNaucz.reset();
    MprzydzOddz.reset();
    Podsumowanie.reset();
}

// The same callback goes to all three matrices, and an empty function, as TOknaTowarzyszace's
// destructor passes, is handed to each of them the same way.
void TOknaProgramu::UstawInformacje(const std::function<void(const QWidget& otwierajacy)>& f)
{
    Prog->UstawInformacje(f);
    Spos->UstawInformacje(f);
    Przydz->UstawInformacje(f);
}
