/*
 * Creates the finishing tool, the automat, the best-variants window and the plan options dialog.
 * It connects them to the editor's commands and companion slot, to the batch window and the plan
 * file handler held by the main collection, and to the session's undo store. The options dialog
 * gets the undo setup and the trash folder through one helper that derives the undo folder from
 * the model's temp-folder parameter. The destructor clears every registration before it frees the
 * windows in reverse order of creation.
 */
#include "planner/okna_silnika.h"

#include "controls/celledi.h"
#include "engine/orundo.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fnajlepsze.h"
#include "engine/ui/fwsad.h"
#include "gui/oknapomocnicze.h"
#include "gui/sesja.h"
#include "model/pliki.h"
#include "planner/fplopcjenew.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

constexpr TRodzajPomocniczego kRodzajDogrywki = TRodzajPomocniczego::Dogrywka;

// The undo store's private folder inside the temp folder, or none.
std::optional<std::filesystem::path> FolderCofania(const TSesja& s)
{
    // The model's temp folder goes through BajtyNazwy and std::string before FolderMigawek decides
    // the undo folder; its empty result passes through unchanged, and callers then skip undo setup
    // or report an empty string.
    return FolderMigawek(BajtyNazwy(s.Model.Prog.Parametry.FolderTymczasowy).toStdString());
}

}  // namespace

TOknaSilnika::TOknaSilnika(TOknaPlanisty& okna) : Okna(okna)
{
    TSesja& sesja = okna.Sesja;
    Tffplan& edytor = *okna.Edytor;
    Konc = std::make_unique<Tffkonc>(sesja);
    Automat = std::make_unique<Tffautomat>(sesja);
    Najlepsze = std::make_unique<Tffnajlepsze>(sesja);
    Opcje = std::make_unique<Tffplopcjenew>(sesja);

    // the finishing tool follows the editor's cursor while button 6 is down
    edytor.UstawOknoPomocnicze(kRodzajDogrywki, Konc.get());
    // When the finishing tool closes, the editor's own PoZamknieciuDogrywki runs.
    Konc->PoZamknieciu = [&edytor] { edytor.PoZamknieciuDogrywki(); };

    // Both hooks read okna.Wsad and okna.Pllosa at call time, not at construction.
    Automat->PokazWsad = [this, &okna] { return okna.Wsad->Pokaz(*Automat); };
    Automat->ZapiszPlan = [this, &okna] { return okna.Pllosa->Zapisz(*Automat); };
    edytor.UstawOkno(TPolecenieEdytora::Automat, [this, &edytor] {
        Automat->Pokaz(edytor);
        return true;
    });

    // The editor's current cursor is copied and only the column is replaced, plus the row when
    // ZWierszem is set. For example, Kolumna 5 with ZWierszem false keeps the editor's row and
    // moves to column 5.
    Najlepsze->UstawKursorEdytora = [&edytor](const TKursorNajlepszego& k) {
        TKursorPlanu kursor = edytor.KursorPlanu();
        kursor.Kolumna = k.Kolumna;
        if (k.ZWierszem)
            kursor.Wiersz = k.Wiersz;
        edytor.UstawKursorPlanu(kursor);
    };
    edytor.UstawOkno(TPolecenieEdytora::Najlepsze, [this, &edytor] {
        Najlepsze->Pokaz(edytor);
        return true;
    });

    // The undo interval and depth are read from the model's options when the dialog calls this,
    // and undo is initialised only when a folder was found; otherwise nothing happens.
    Opcje->InicjujCofanie = [&sesja, &okna] {
        const TOpcje& o = sesja.Model.Opcje;
        if (const auto folder = FolderCofania(sesja))
            sesja.Cofanie.Inicjuj(o.OdstepUndo, o.GlebokoscUndo, *folder, "", "pln", true, okna.Pllosa.get());
    };
    Opcje->FolderSmieci = [&sesja] {
        const auto folder = FolderCofania(sesja);
        // An empty QString stands for no folder.
        return folder ? QString::fromStdString(folder->string()) : QString();
    };
    // Passing Opcje as the context object makes Qt drop this connection when Opcje is destroyed,
    // so the reset in the destructor also ends it.
    QObject::connect(&edytor, &Tffplan::ZmienionoAuto, Opcje.get(),
                     [this](bool zaznaczone) { zaznaczone ? Opcje->WlaczAuto() : Opcje->WylaczAuto(); });
    // These two commands return the dialog's own result rather than a fixed true.
    edytor.UstawOkno(TPolecenieEdytora::Opcje, [this, &edytor] { return Opcje->Pokaz(edytor, -1); });
    okna.Menu->UstawOkno(TPolecenieMenu::Opcje, [this, &okna] { return Opcje->Pokaz(*okna.Menu, 0); });
}

// The menu and editor registrations go first, so none of them can reach a window once the resets
// begin.
TOknaSilnika::~TOknaSilnika()
{
    Tffplan& edytor = *Okna.Edytor;
    Okna.Menu->UstawOkno(TPolecenieMenu::Opcje, nullptr);
    edytor.UstawOkno(TPolecenieEdytora::Opcje, nullptr);
    edytor.UstawOkno(TPolecenieEdytora::Najlepsze, nullptr);
    edytor.UstawOkno(TPolecenieEdytora::Automat, nullptr);
    edytor.UstawOknoPomocnicze(kRodzajDogrywki, nullptr);
    Konc->PoZamknieciu = nullptr;
    Opcje.reset();
    Najlepsze.reset();
    Automat.reset();
    Konc.reset();
}
