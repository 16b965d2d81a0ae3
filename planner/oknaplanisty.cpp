#include "planner/oknaplanisty.h"

#include "controls/celledi.h"
#include "dataentry/ui/fcsv.h"
#include "dataentry/ui/fkontrol.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fwsad.h"
#include "gui/fdodaj.h"
#include "gui/fdruk.h"
#include "gui/fintro.h"
#include "gui/flistaa.h"
#include "gui/fopcje.h"
#include "gui/forsam.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "model/pomoc.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/fnalozenieograniczen.h"
#include "planner/fsynchro.h"
#include "planner/menu.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknatowarzyszace.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/fexcel.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/ficalendar.h"
#include "publish/ui/finnewydruki.h"
#include "publish/ui/fplhtml.h"
#include "publish/ui/fplxml.h"

TOknaPlanisty::TOknaPlanisty(TSesja& sesja) : Sesja(sesja), Pllosa(std::make_unique<Tffpllosa>(sesja))
{
    UstawKursorKlepsydry(&Klepsydra);
    Menu = std::make_unique<Tffmenu>(sesja, *Pllosa);
    Blad = std::make_unique<Tffpl_err>();
    UstawUjscieBledow(Blad.get());
    ListaA = std::make_unique<Tfflistaa>(sesja);
    ListaB = std::make_unique<Tfflistab>(sesja);
    ListaC = std::make_unique<Tfflistac>(sesja);
    Edytor = std::make_unique<Tffplan>(sesja);
    Wsad = std::make_unique<Tffwsad>(sesja.Model, sesja.Wsad);
    Kontrola = std::make_unique<Tffkontrola>(sesja.Model, sesja.Plan);
    Csv = std::make_unique<Tffcsv>(sesja.Model, Kontrola.get());
    Orsam = std::make_unique<Tfforsam>();
    Druk = std::make_unique<Tffdruk>(Menu->Drukarka());
    Intro = std::make_unique<Tffintro>();
    Opcje = std::make_unique<Tffopcje>();
    sesja.Uslugi = {Druk.get(), Opcje.get(), ListaA.get()};
    Pllosa->UstawIntro(Intro.get());

    // what each window opens of the others
    Edytor->UstawOkno(TPolecenieEdytora::Wsad, [this] { return Wsad->Pokaz(*Edytor); });
    Edytor->UstawOkno(TPolecenieEdytora::Druk, [this] {
        Edytor->Drukuj();
        return true;
    });
    // the editor marks the plan modified itself when the look changed
    Edytor->UstawOkno(TPolecenieEdytora::OpcjeKraty,
                      [this] { return Edytor->OpcjeKraty({.StaleKolumny = true, .StaleWiersze = true}, false); });
    Menu->UstawOkno(TPolecenieMenu::Info, [this] {
        Pllosa->PokazPomoc(*Menu, true, false);
        return true;
    });
    Menu->UstawOkno(TPolecenieMenu::Internet, [this] {
        PokazModalnie(*Orsam, *Menu);
        return true;
    });
    Menu->UstawOkno(TPolecenieMenu::Kontrola, [this] {
        Kontrola->Pokaz(*Menu);
        Menu->UstawPostep(-1, -1);
        return true;
    });
    Menu->UstawOkno(TPolecenieMenu::ImportCsv, [this] {
        Csv->Pokaz();
        return true;
    });
    Csv->ZapiszJako = [this] { return Menu->ZapiszJako(*Csv); };
    Kontrola->PoNaprawie = [this] { Sesja.PoZmianie(); };
    Csv->PoImporcie = [this] {
        // the imported institution is in no file yet
        Sesja.PoZmianie();
        Sesja.PoZastapieniuPlanu();
        Menu->UstawPostep(-1, -1);
        Menu->ZamknijOknaZalezne(4);
    };

    // ---- help, a new plan from an existing one, constraints from another plan ----
    Pomoc = std::make_unique<Tffpomoc>();
    Menu->UstawOkno(TPolecenieMenu::SpisTresci, [] { return OtworzPomoc(kKontekstSpisuTresci); });
    Synchro = std::make_unique<Tffsynchro>(sesja);
    Synchro->WybierzPlik = [this] { return Pllosa->WybierzPlikOdczytu(*Synchro); };
    // the new plan is made once the dialog has closed: the question comes over the main window
    Synchro->Uslugi.ZapytajOZapis = [this] { return Menu->ZapytajOZapis(*Menu); };
    Synchro->Uslugi.CzytajPlan = [this](const QString& plik) {
        // a snapshot-free read: the undo ring starts anew with the plan
        if (!Pllosa->CzytajPlan(plik, 2, false))
            return false;
        Menu->ZamknijOkna();
        // the plan about to be stripped is neither the file it came from nor
        // the one open before: a plain save must ask for a name
        Pllosa->NazwaZapisu.clear();
        Menu->UstawStatus(QString());
        return true;
    };
    Synchro->Uslugi.ZapiszPlanJako = [this] { return Pllosa->ZapiszPlanJako(*Menu); };
    // the engine's tables follow the plan read and stripped, saved or not
    Menu->UstawOkno(TPolecenieMenu::NowyWOparciu, [this] {
        const bool utworzono = Synchro->Utworz(*Menu);
        Sesja.Plan.Przelicz();
        return utworzono;
    });
    Nalozenie = std::make_unique<Tffnalozenieograniczen>(sesja);
    Nalozenie->ZapiszPodNowaNazwa = [this] { return Menu->ZapiszJako(*Nalozenie); };
    Nalozenie->ZapiszPlanJako = [this] { return Pllosa->ZapiszPlanJako(*Nalozenie); };
    Menu->UstawOkno(TPolecenieMenu::NalozenieOgraniczen, [this] {
        if (!Nalozenie->Pokaz(*Menu))
            return false;
        Sesja.Plan.Przelicz();
        return true;
    });

    // ---- the XML export, the load bars and the spreadsheet hand-off ----
    UtworzEksporty();
    Silnik = std::make_unique<TOknaSilnika>(*this);
    Uczelnia = std::make_unique<TOknaUczelni>(*this);
    UtworzPublikacje();
    Program = std::make_unique<TOknaProgramu>(*this);
    // the automat's "Dodaj" asks for the count in the record tables' add-count dialog
    // (nothing more fits: no question)
    Silnik->Automat->IleDodac = [this](int ile, int limit, int domyslnie) {
        return ile >= limit ? 0 : Uczelnia->Dodaj->IleDodac(*Silnik->Automat, ile, limit, domyslnie);
    };
    Towarzysze = std::make_unique<TOknaTowarzyszace>(*this);
    Menu->OdswiezDostepnosc();
}

// ---- the XML export, the load bars and the spreadsheet hand-off ----
void TOknaPlanisty::UtworzEksporty()
{
    Xml = std::make_unique<Tffplxml>(Sesja);
    Word = std::make_unique<Tffinnewydruki>(Sesja);
    Excel = std::make_unique<Tffexcel>(Sesja);
    const auto widok = [this] { return Edytor->Widok(); };
    Xml->Widok = widok;
    Word->Widok = widok;
    Excel->Widok = widok;
    Word->PlikPlanu = [this] { return Pllosa->NazwaZapisu; };
    // the editor's own grid while it is on screen; else the core lays one out
    Excel->SiatkaZrodla = [this](int zrodlo) -> Celledi::TCellEdiModel* {
        return zrodlo == kExcelGrupy && Edytor->Widoczny() ? &Edytor->SiatkaDoEksportu() : nullptr;
    };
    Edytor->UstawOkno(TPolecenieEdytora::Xml, [this] { return Xml->Pokaz(*Edytor); });
    Edytor->UstawOkno(TPolecenieEdytora::Word, [this] { return Word->Pokaz(*Edytor); });
    Edytor->UstawOkno(TPolecenieEdytora::Excel, [this] { return Excel->Pokaz(*Edytor, kExcelGrupy); });
}

// The HTML page of a grid, the publication of every plan of a kind and the
// calendar files: their dialogs' settings travel in the plan file (the
// publication's and the calendars'), the editor opens the two for the groups.
void TOknaPlanisty::UtworzPublikacje()
{
    ZrodloPublikacji = std::make_unique<Publikacja::TZrodloPublikacji>(
        Publikacja::TZrodloPublikacji{Sesja.Model, Sesja.Plan, Sesja.Okna, [this] { return Edytor->Widok(); }});
    Html = std::make_unique<Tffhtml>();
    PlHtml = std::make_unique<Tffplhtml>(*ZrodloPublikacji, *Html);
    Ical = std::make_unique<Tfficalendar>(Sesja.Model);
    for (IStanOkna* okno : std::initializer_list<IStanOkna*>{PlHtml.get(), Ical.get()})
        Sesja.Zarejestruj(okno);
    PlHtml->Zmieniono = [this] { Sesja.PoZmianie(); };
    Ical->Zmieniono = [this] { Sesja.PoZmianie(); };
    Edytor->UstawOkno(TPolecenieEdytora::Internet, [this] { return PlHtml->Pokaz(*Edytor, Publikacja::kPublGrupy); });
    Edytor->UstawOkno(TPolecenieEdytora::Ical, [this] {
        return Ical->Pokaz(*Edytor, QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"),
                           Edytor->SiatkaDoEksportu());
    });
}

TOknaPlanisty::~TOknaPlanisty()
{
    Towarzysze.reset();
    Program.reset();
    Edytor->UstawOkno(TPolecenieEdytora::Internet, nullptr);
    Edytor->UstawOkno(TPolecenieEdytora::Ical, nullptr);
    Sesja.Wyrejestruj(Ical.get());
    Sesja.Wyrejestruj(PlHtml.get());
    Ical.reset();
    PlHtml.reset();
    Html.reset();
    Uczelnia.reset();
    Silnik.reset();
    Excel.reset();
    Word.reset();
    Xml.reset();
    for (TPolecenieMenu p :
         {TPolecenieMenu::SpisTresci, TPolecenieMenu::NowyWOparciu, TPolecenieMenu::NalozenieOgraniczen})
        Menu->UstawOkno(p, nullptr);
    Nalozenie.reset();
    Synchro.reset();
    Menu->UstawOkno(TPolecenieMenu::Info, nullptr);
    Menu->UstawOkno(TPolecenieMenu::Internet, nullptr);
    Pllosa->UstawIntro(nullptr);
    Sesja.Uslugi = {};
    Opcje.reset();
    Intro.reset();
    Druk.reset();
    Orsam.reset();
    Csv.reset();
    Kontrola.reset();
    Wsad.reset();
    Edytor.reset();
    ListaC.reset();
    ListaB.reset();
    ListaA.reset();
    UstawUjscieBledow(nullptr);
    Blad.reset();
    Menu.reset();
    Pomoc.reset();
    UstawKursorKlepsydry(nullptr);
}
