#include "oknaplanisty.h"

#include "blad.h"
#include "celledi.h"
#include "fcsv.h"
#include "fexcel.h"
#include "finnewydruki.h"
#include "fplxml.h"
#include "fkontrol.h"
#include "flistab.h"
#include "flistac.h"
#include "fwsad.h"
#include "menu.h"
#include "pllosa.h"
#include "sesja.h"
#include "ufplan.h"

TOknaPlanisty::TOknaPlanisty(TSesja& sesja) : Sesja(sesja), Pllosa(std::make_unique<Tffpllosa>(sesja))
{
    UstawKursorKlepsydry(&Klepsydra);
    Menu = std::make_unique<Tffmenu>(sesja, *Pllosa);
    Blad = std::make_unique<Tffpl_err>();
    UstawUjscieBledow(Blad.get());
    ListaB = std::make_unique<Tfflistab>(sesja);
    ListaC = std::make_unique<Tfflistac>(sesja);
    Edytor = std::make_unique<Tffplan>(sesja);
    Wsad = std::make_unique<Tffwsad>(sesja.Model, sesja.Wsad);
    Kontrola = std::make_unique<Tffkontrola>(sesja.Model, sesja.Plan);
    Csv = std::make_unique<Tffcsv>(sesja.Model, Kontrola.get());

    // what each window opens of the others
    Edytor->UstawOkno(TPolecenieEdytora::Wsad, [this] { return Wsad->Pokaz(); });
    Menu->UstawOkno(TPolecenieMenu::Kontrola, [this] {
        Kontrola->Pokaz();
        Menu->UstawPostep(-1, -1);
        return true;
    });
    Menu->UstawOkno(TPolecenieMenu::ImportCsv, [this] {
        Csv->Pokaz();
        return true;
    });
    Csv->ZapiszJako = [this] { return Menu->MenuZapisJakoClick(); };
    Csv->PoImporcie = [this] {
        Sesja.PoZastapieniuPlanu();
        Menu->UstawPostep(-1, -1);
        Menu->ZamknijOknaZalezne(4);
    };
    UtworzEksporty();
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
        return zrodlo == kExcelGrupy && Edytor->Widoczny() ? Edytor->CellEdi1 : nullptr;
    };
    Edytor->UstawOkno(TPolecenieEdytora::Xml, [this] { return Xml->Pokaz(); });
    Edytor->UstawOkno(TPolecenieEdytora::Word, [this] { return Word->Pokaz(); });
    Edytor->UstawOkno(TPolecenieEdytora::Excel, [this] { return Excel->Pokaz(kExcelGrupy); });
}

TOknaPlanisty::~TOknaPlanisty()
{
    Excel.reset();
    Word.reset();
    Xml.reset();
    Csv.reset();
    Kontrola.reset();
    Wsad.reset();
    Edytor.reset();
    ListaC.reset();
    ListaB.reset();
    UstawUjscieBledow(nullptr);
    Blad.reset();
    Menu.reset();
    UstawKursorKlepsydry(nullptr);
}
