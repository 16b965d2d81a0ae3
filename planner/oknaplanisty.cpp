#include "oknaplanisty.h"

#include "blad.h"
#include "celledi.h"
#include "fcsv.h"
#include "fhtml.h"
#include "ficalendar.h"
#include "fplhtml.h"
#include "fkontrol.h"
#include "flistab.h"
#include "flistac.h"
#include "fwsad.h"
#include "menu.h"
#include "pllosa.h"
#include "publikacjahtml.h"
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
    UtworzPublikacje();
    Menu->OdswiezDostepnosc();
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
    PlHtml->Zmieniono = [this] { Sesja.Zmieniono(); };
    Ical->Zmieniono = [this] { Sesja.Zmieniono(); };
    Edytor->UstawOkno(TPolecenieEdytora::Internet, [this] { return PlHtml->Pokaz(Publikacja::kPublGrupy); });
    Edytor->UstawOkno(TPolecenieEdytora::Ical, [this] {
        return Ical->Pokaz(QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), *Edytor->CellEdi1);
    });
}

TOknaPlanisty::~TOknaPlanisty()
{
    Sesja.Wyrejestruj(Ical.get());
    Sesja.Wyrejestruj(PlHtml.get());
    Ical.reset();
    PlHtml.reset();
    Html.reset();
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
