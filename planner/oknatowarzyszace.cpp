/*
 * Builds the plan editor's companion windows (retouch, info panel, availability micro-plans, free
 * rooms, zoom, teacher and room plans, progress) and a shared Tow record through which they reach
 * the editor, each other and the export and publishing windows. Tow is filled step by step as the
 * windows are created, so the fields already set when a window receives it depend on the order of
 * creation. The constructor then registers the companion buttons, editor commands and info panel,
 * and it hooks the batch window, the variant lists, the curriculum windows, the record tables and
 * the finishing tool, each optional group only when its owner exists. The destructor undoes these
 * hooks and empties Tow before it frees the windows in reverse.
 */
#include "planner/oknatowarzyszace.h"

#include "controls/celledi.h"
#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "dataentry/ui/fsale.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fwsad.h"
#include "gui/oknapomocnicze.h"
#include "gui/sesja.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/fexcel.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/ficalendar.h"
#include "publish/ui/finfopanel.h"
#include "publish/ui/finnewydruki.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fplhtml.h"
#include "publish/ui/fretusz.h"
#include "publish/ui/fwolsale.h"
#include "publish/ui/fzaawans.h"

TOknaTowarzyszace::TOknaTowarzyszace(TOknaPlanisty& okna) : okna_(okna)
{
    TSesja& sesja = okna.Sesja;
    Tffplan& edytor = *okna.Edytor;

    // ---- what the windows ask of the editor ----
    Tow.Widok = &edytor.Widok();
    // Companions ask whether the editor is on screen at call time, through this lambda and not
    // through a stored flag.
    Tow.EdytorWidoczny = [&edytor] { return edytor.isVisible(); };
    Tow.Skok = [&edytor](const TSkokPomocniczego& s) { edytor.UstawKursorZPomocniczego(s); };
    Tow.Zwolnij = [&edytor](TRodzajPomocniczego rodzaj) { edytor.ZwolnijPomocnicze(rodzaj); };

    // ---- the windows, in the order of the plan file's blocks ----
    Retusz = std::make_unique<Tffretusz>(sesja);
    // Each window is published in Tow right after it is created, so windows made later can find it
    // there.
    Tow.Retusz = Retusz.get();
    InfoPanel = std::make_unique<Tffinfopanel>(sesja);
    DyspSala = std::make_unique<Tffdyspsala>(sesja, Tow);
    Tow.DyspSala = DyspSala.get();
    WolneSale = std::make_unique<Tffwolnesale>(sesja, Tow);
    Tow.WolneSale = WolneSale.get();
    Lupa = std::make_unique<Tfflupa>(sesja, Tow);
    DyspOddz = std::make_unique<Tffdyspoddz>(sesja, Tow);
    Tow.DyspOddz = DyspOddz.get();
    DyspNaucz = std::make_unique<Tffdyspnaucz>(sesja, Tow);
    Tow.DyspNaucz = DyspNaucz.get();
    DyspDogr = std::make_unique<Tffdyspdogr>(sesja, Tow);
    PlanNaucz = std::make_unique<Tffplannaucz>(sesja, Tow);
    Tow.PlanNaucz = PlanNaucz.get();
    PlanSal = std::make_unique<Tffplansal>(sesja, Tow);
    Tow.PlanSal = PlanSal.get();
    Zaawans = std::make_unique<Tffzaawans>(sesja, Tow);

    // ---- the editor's companion buttons ----
    for (const auto& [rodzaj, okno] : Pomocnicze())
        edytor.UstawOknoPomocnicze(rodzaj, okno);

    // ---- the editor's commands and its info panel ----
    edytor.UstawEdytorRetuszu([this, &edytor](int g, int s, std::string& tekst, TColor& kolor) {
        // The editor's g and s go to EdytujRetusz with the kind fixed to groups, and s moves to
        // the last argument.
        return Retusz->EdytujRetusz(edytor, Publikacja::kGrupa, g, tekst, kolor, s);
    });
    edytor.UstawOkno(TPolecenieEdytora::Zaawansowanie, [this, &edytor] {
        PokazZaawansowanie(edytor);
        return true;
    });
    // The editor gets a pair of callbacks, one to show the panel for a cell with its rectangles
    // and one to close it.
    edytor.UstawInfoPanel(
        {[this](int g, int s, const QRect& oczko, const QRect& siatka) { InfoPanel->Pokaz(g, s, oczko, siatka); },
         [this] { InfoPanel->close(); }});
    // When the info panel closes, the editor's view is copied with Mikrookienko turned off and set
    // back, so the view's flag matches the closed panel.
    InfoPanel->Zamknieto = [&edytor] {
        TWidokPlanu w = edytor.Widok();
        w.Mikrookienko = false;
        edytor.UstawWidok(w);
    };

    // ---- the other windows that open these ----
    okna.Wsad->UstawZaawansowanie([this](const QWidget& o) { PokazZaawansowanie(o); });
    // On a variant change the teacher's micro-plan and the teacher assignment view are refreshed
    // only when already visible. Each callback of the assignment view is checked, since
    // Tow.MprzydzNaucz is filled only when the curriculum windows exist.
    okna.ListaB->PoZmianieWariantu = [this](int t, int s) {
        if (DyspNaucz->isVisible())
            DyspNaucz->Pokaz({.Moment = s, .Nauczyciel = t});
        if (Tow.MprzydzNaucz.Widoczne && Tow.MprzydzNaucz.Widoczne() && Tow.MprzydzNaucz.Pokaz)
            Tow.MprzydzNaucz.Pokaz(t, true);
    };
    // The room's micro-plan follows the room list only while it is on screen.
    okna.ListaC->PoZmianieSali = [this](int r, int s) {
        if (DyspSala->isVisible())
            DyspSala->Pokaz({.Moment = s, .Sala = r});
    };
    // the sheets' exports: the spreadsheet hand-off of the sheet's kind
    // (0 teachers, 2 rooms, as the sheets count) and the load bars
    if (okna.Excel)
        Tow.Excel = [&okna](const QWidget& o, int rodzaj) { okna.Excel->Pokaz(o, rodzaj); };
    // Each export hook is set only when its window exists; otherwise the Tow field stays as it
    // was.
    if (okna.Word)
        Tow.Word = [&okna](const QWidget& o) { okna.Word->Pokaz(o); };
    // publishing: every plan of a kind, a sheet's calendars, one micro-plan's page
    if (okna.PlHtml)
        Tow.Internet = [&okna](const QWidget& o, int rodzaj) { okna.PlHtml->Pokaz(o, rodzaj); };
    if (okna.Ical)
        Tow.Ical = [&okna](Celledi::TCellEdi& siatka, const QString& tytul, const QString& przedrostek) {
            // The sheet's grid is passed both as the dialog's parent and as the source of the
            // calendars.
            okna.Ical->Pokaz(siatka, tytul, przedrostek, siatka);
        };
    if (okna.Html)
        Tow.Html = [&okna](Celledi::TCellEdi& siatka, const QString& tytul) {
            // The grid is passed twice and the title is passed twice, with the last flag false.
            okna.Html->Pokaz(siatka, siatka, tytul, tytul, false);
        };
    // the assignment views (the progress window's right click, the variant
    // list's teacher) and "Informacja" of the curriculum matrices
    if (okna.Program) {
        // obce adapts an assignment view to TOknoObce as show, close and visibility; show leaves
        // the two further indices at kBrakIndeksu. The lambdas hold references to windows owned by
        // Program.
        auto obce = [](Tffmprzydzuniwer& w) {
            return TOknoObce{[&w](int osoba, bool zespolowo) { w.Pokaz(osoba, zespolowo, kBrakIndeksu, kBrakIndeksu); },
                             [&w] { w.close(); }, [&w] { return w.isVisible(); }};
        };
        Tow.MprzydzOddz = obce(*okna.Program->MprzydzOddz);
        Tow.MprzydzNaucz = obce(*okna.Program->MprzydzNaucz);
        // The curriculum matrices' "Informacja" opens the same progress window as the editor's
        // command.
        okna.Program->UstawInformacje([this](const QWidget& o) { PokazZaawansowanie(o); });
    }
    // the "Dyspozycja" columns of the record tables
    if (okna.Uczelnia) {
        // Each record table opens availability at the start of the week for its own kind.
        okna.Uczelnia->Naucz->PokazDyspozycje = [this](int t) { PokazDyspozycje(Publikacja::kNauczyciel, t); };
        okna.Uczelnia->Oddz->PokazDyspozycje = [this](int g) { PokazDyspozycje(Publikacja::kGrupa, g); };
        okna.Uczelnia->Sale->PokazDyspozycje = [this](int r) { PokazDyspozycje(Publikacja::kSala, r); };
    }
    // the finishing tool marks the group's week and steers the teacher's
    if (okna.Silnik && okna.Silnik->Konc) {
        // Each of these five hooks is cleared again in the destructor under the same check.
        Tffkonc& k = *okna.Silnik->Konc;
        k.PokazDostepnoscGrupy = [this](int g, int s, const TUCharWektor& znaki) {
            // The byte vector is passed as a span over its storage, so it must stay alive for the
            // call.
            DyspDogr->Pokaz(g, s, std::span<const std::uint8_t>(znaki.data(), znaki.size()));
        };
        k.AktywujDostepnoscGrupy = [this] { DyspDogr->activateWindow(); };
        k.ZamknijDostepnoscGrupy = [this] { DyspDogr->close(); };
        k.PokazDostepnoscNauczyciela = [this](int t, int s) { DyspNaucz->Pokaz({.Moment = s, .Nauczyciel = t}); };
        k.ZamknijDostepnoscNauczyciela = [this] { DyspNaucz->close(); };
    }
}

// Hooks on windows owned elsewhere are cleared first, each under the same check as in the
// constructor, so those owners cannot call into freed windows. The main collection resets this
// object before Program and Silnik, so both still exist here.
TOknaTowarzyszace::~TOknaTowarzyszace()
{
    if (okna_.Program)
        okna_.Program->UstawInformacje(nullptr);
    if (okna_.Silnik && okna_.Silnik->Konc) {
        Tffkonc& k = *okna_.Silnik->Konc;
        k.PokazDostepnoscGrupy = nullptr;
        k.AktywujDostepnoscGrupy = nullptr;
        k.ZamknijDostepnoscGrupy = nullptr;
        k.PokazDostepnoscNauczyciela = nullptr;
        k.ZamknijDostepnoscNauczyciela = nullptr;
    }
    if (okna_.Uczelnia) {
        okna_.Uczelnia->Naucz->PokazDyspozycje = nullptr;
        okna_.Uczelnia->Oddz->PokazDyspozycje = nullptr;
        okna_.Uczelnia->Sale->PokazDyspozycje = nullptr;
    }
    okna_.ListaC->PoZmianieSali = nullptr;
    okna_.ListaB->PoZmianieWariantu = nullptr;
    okna_.Wsad->UstawZaawansowanie(nullptr);
    Tffplan& edytor = *okna_.Edytor;
    edytor.UstawInfoPanel({});
    edytor.UstawOkno(TPolecenieEdytora::Zaawansowanie, nullptr);
    edytor.UstawEdytorRetuszu(nullptr);
    for (const auto& p : Pomocnicze())
        edytor.UstawOknoPomocnicze(p.first, nullptr);
    // Tow is emptied before any window is freed, which drops its pointers and callbacks.
    Tow = {};
    Zaawans.reset();
    PlanSal.reset();
    PlanNaucz.reset();
    DyspDogr.reset();
    DyspNaucz.reset();
    DyspOddz.reset();
    Lupa.reset();
    WolneSale.reset();
    DyspSala.reset();
    InfoPanel.reset();
    Retusz.reset();
}

// Opens the availability window of the given kind at moment 0; any other kind does nothing.
void TOknaTowarzyszace::PokazDyspozycje(int rodzaj, int encja)
{
    constexpr int kPoczatekTygodnia = 0;
    switch (rodzaj) {
    case Publikacja::kNauczyciel: DyspNaucz->Pokaz({.Moment = kPoczatekTygodnia, .Nauczyciel = encja}); break;
    case Publikacja::kGrupa: DyspOddz->Pokaz({.Grupa = encja, .Moment = kPoczatekTygodnia}); break;
    case Publikacja::kSala: DyspSala->Pokaz({.Moment = kPoczatekTygodnia, .Sala = encja}); break;
    default: break;
    }
}

// Both the constructor and the destructor walk this one list, so the slots registered and the
// slots cleared are the same seven. Each call builds a fresh vector from the current pointers.
std::vector<std::pair<TRodzajPomocniczego, IOknoPomocnicze*>> TOknaTowarzyszace::Pomocnicze() const
{
    using R = TRodzajPomocniczego;
    return {{R::WolneSale, WolneSale.get()},
            {R::MikroplanGrupy, DyspOddz.get()},
            {R::MikroplanNauczyciela, DyspNaucz.get()},
            {R::MikroplanSali, DyspSala.get()},
            {R::Oczko, Lupa.get()},
            {R::PlanNauczycieli, PlanNaucz.get()},
            {R::PlanSal, PlanSal.get()}};
}

// Every opener (the editor's command, the batch window, the curriculum matrices) reaches the
// progress window through this method.
void TOknaTowarzyszace::PokazZaawansowanie(const QWidget& otwierajacy) { Zaawans->Pokaz(otwierajacy); }
