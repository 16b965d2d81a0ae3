/*
 * Builds the viewer's windows for one session and wires them to each other. The main window comes
 * first because the print dialog takes its printer and the reading module, the about box hook, the
 * companion windows and the publication all point back at it. The companion windows share one
 * TTowarzysze record whose callbacks capture the main window. Teardown first clears every hook the
 * main window and the session hold, then frees the windows in exact reverse of their creation, the
 * main window last.
 */
#include "viewer/oknaprzegladarki.h"

#include "controls/celledi.h"
#include "gui/fdruk.h"
#include "gui/fintro.h"
#include "gui/fopcje.h"
#include "gui/forsam.h"
#include "gui/oknapomocnicze.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/fplhtml.h"
#include "viewer/vlosa.h"
#include "viewer/vmenu.h"

TOknaPrzegladarki::TOknaPrzegladarki(TSesja& sesja) : Sesja(sesja)
{
    // Installed before any window exists and removed as the destructor's last step, so it spans
    // the windows' whole life.
    UstawKursorKlepsydry(&Klepsydra);
    Menu = std::make_unique<Tfvmenu>(sesja);
    Blad = std::make_unique<Tffpl_err>();
    // The error window becomes the error sink at once; the destructor clears the sink before
    // freeing it.
    UstawUjscieBledow(Blad.get());
    Losa = std::make_unique<Tfvlosa>(sesja);
    Orsam = std::make_unique<Tfforsam>(QStringLiteral("Przeglądarka Planów"), nullptr);
    // Takes the main window's printer, so the main window must already exist.
    Druk = std::make_unique<Tffdruk>(Menu->Drukarka());
    Intro = std::make_unique<Tffintro>();
    Opcje = std::make_unique<Tffopcje>();
    // the viewer has no pick list: nothing of it asks for one
    sesja.Uslugi = {Druk.get(), Opcje.get(), nullptr};

    // Plain pointers, valid only while the wiring lives; Intro is created above, before this
    // assignment.
    Losa->Menu = Menu.get();
    Losa->Intro = Intro.get();
    Menu->UstawLosa(Losa.get());
    // The lambda captures this, so the destructor clears the hook before Orsam is freed.
    Menu->UstawOknoOrsam([this] { PokazModalnie(*Orsam, *Menu); });
    UtworzTowarzyszy();
    UtworzPublikacje();
}

// The availability windows and the plan sheets over the main window: its
// view, its cell builder for the group's week, its cursor and its buttons.
void TOknaPrzegladarki::UtworzTowarzyszy()
{
    Tfvmenu& menu = *Menu;
    Tow.TylkoDoOdczytu = true;
    Tow.Widok = &menu.Widok();
    // These callbacks hold the main window by reference; UsunTowarzyszy drops them before the main
    // window is reset.
    Tow.OczkoGrupy = [&menu](TTekstOczka& a, int g, int s) { menu.tekst_oczka(a, g, s); };
    Tow.EdytorWidoczny = [&menu] { return menu.isVisible(); };
    Tow.Skok = [&menu](const TSkokPomocniczego& s) { menu.UstawKursorZPomocniczego(s); };
    Tow.Zwolnij = [&menu](TRodzajPomocniczego rodzaj) { menu.OknoZamkniete(rodzaj); };

    // Each pointer goes into Tow right after its window is made, so every later window is built
    // with the earlier ones already in the record.
    DyspSala = std::make_unique<Tffdyspsala>(Sesja, Tow);
    Tow.DyspSala = DyspSala.get();
    DyspOddz = std::make_unique<Tffdyspoddz>(Sesja, Tow);
    Tow.DyspOddz = DyspOddz.get();
    DyspNaucz = std::make_unique<Tffdyspnaucz>(Sesja, Tow);
    Tow.DyspNaucz = DyspNaucz.get();
    PlanNaucz = std::make_unique<Tffplannaucz>(Sesja, Tow);
    Tow.PlanNaucz = PlanNaucz.get();
    PlanSal = std::make_unique<Tffplansal>(Sesja, Tow);
    Tow.PlanSal = PlanSal.get();

    // Registering each window with its kind is what makes its panel button available.
    for (const auto& [rodzaj, okno] : Pomocnicze())
        menu.UstawOknoPomocnicze(rodzaj, okno);
}

std::array<std::pair<TRodzajPomocniczego, IOknoPomocnicze*>, kPrzyciskowTowarzyszacych>
TOknaPrzegladarki::Pomocnicze() const
{
    using R = TRodzajPomocniczego;
    return {{{R::MikroplanNauczyciela, DyspNaucz.get()},
             {R::MikroplanGrupy, DyspOddz.get()},
             {R::MikroplanSali, DyspSala.get()},
             {R::PlanNauczycieli, PlanNaucz.get()},
             {R::PlanSal, PlanSal.get()}}};
}

// "Publikuj w Internecie": every student group's plan as web pages. The
// dialog's settings last for the run: the viewer writes no plan file.
void TOknaPrzegladarki::UtworzPublikacje()
{
    // The view is fetched through a lambda at publishing time, so pages use the view as it is
    // then.
    ZrodloPublikacji = std::make_unique<Publikacja::TZrodloPublikacji>(
        Publikacja::TZrodloPublikacji{Sesja.Model, Sesja.Plan, Sesja.Okna, [this] { return Menu->Widok(); }});
    Html = std::make_unique<Tffhtml>();
    PlHtml = std::make_unique<Tffplhtml>(*ZrodloPublikacji, *Html);
    Menu->UstawPublikacje([this] { PlHtml->Pokaz(*Menu, Publikacja::kPublGrupy); });
    // the sheets publish their own kinds, a micro-plan its own page
    Tow.Internet = [this](const QWidget& o, int rodzaj) { PlHtml->Pokaz(o, rodzaj); };
    Tow.Html = [this](Celledi::TCellEdi& siatka, const QString& tytul) {
        Html->Pokaz(siatka, siatka, tytul, tytul, false);
    };
}

void TOknaPrzegladarki::UsunTowarzyszy()
{
    // Hooks are cleared before the windows they reach are freed.
    Menu->UstawPublikacje(nullptr);
    for (const auto& p : Pomocnicze())
        Menu->UstawOknoPomocnicze(p.first, nullptr);
    // Resetting Tow drops the lambdas that capture this and the menu.
    Tow = {};
    PlHtml.reset();
    Html.reset();
    ZrodloPublikacji.reset();
    PlanSal.reset();
    PlanNaucz.reset();
    DyspNaucz.reset();
    DyspOddz.reset();
    DyspSala.reset();
}

TOknaPrzegladarki::~TOknaPrzegladarki()
{
    UsunTowarzyszy();
    Menu->UstawOknoOrsam(nullptr);
    Menu->UstawLosa(nullptr);
    // Cleared before Druk and Opcje, whose pointers it holds, are freed.
    Sesja.Uslugi = {};
    Opcje.reset();
    Intro.reset();
    Druk.reset();
    Orsam.reset();
    Losa.reset();
    UstawUjscieBledow(nullptr);
    Blad.reset();
    Menu.reset();
    UstawKursorKlepsydry(nullptr);
}
