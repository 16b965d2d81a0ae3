/*
 * Creates the add-count dialog, the teams editor, the days editor and the four record tables, and
 * gives the subjects table the teams editor. It routes dependent-window closing from the days
 * editor and each table to the menu, and binds five menu commands to showing those windows.
 * Destruction unbinds those commands, then frees the windows in reverse order of creation.
 */
#include "planner/okna_uczelni.h"

#include "dataentry/ui/fdni.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "dataentry/ui/fprzedm.h"
#include "dataentry/ui/fsale.h"
#include "dataentry/ui/fzesp.h"
#include "gui/fdodaj.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"

TOknaUczelni::TOknaUczelni(TOknaPlanisty& okna) : Okna(okna)
{
    TSesja& sesja = okna.Sesja;
    Tffmenu* menu = okna.Menu.get();
    Dodaj = std::make_unique<Tffdodaj>();
    Zesp = std::make_unique<Tffzesp>(sesja);
    Dni = std::make_unique<Tffdni>(sesja);
    Naucz = std::make_unique<Tffnaucz>(sesja);
    Oddz = std::make_unique<Tffoddz>(sesja);
    Przedm = std::make_unique<Tffprzedm>(sesja);
    Sale = std::make_unique<Tffsale>(sesja);
    // Przedm keeps a raw pointer to Zesp, which is created before it and freed after it.
    Przedm->Zespoly = Zesp.get();

    // The lambda copies the menu pointer, so every copy calls the menu that existed at
    // construction.
    const auto zamknij = [menu](int rodzaj) { menu->ZamknijOknaZalezne(rodzaj); };
    Dni->ZamknijOknaZalezne = zamknij;
    for (Tffdaneuniwer* t : {static_cast<Tffdaneuniwer*>(Naucz.get()), static_cast<Tffdaneuniwer*>(Oddz.get()),
                             static_cast<Tffdaneuniwer*>(Przedm.get()), static_cast<Tffdaneuniwer*>(Sale.get())})
        t->ZamknijOknaZalezne = zamknij;

    // the main window's checks come first; these only show
    const auto pokaz = [](auto* okno) {
        // pokaz makes a command for any window with Pokaz(); the returned lambda keeps only the
        // raw pointer and always reports true.
        return [okno] {
            okno->Pokaz();
            return true;
        };
    };
    menu->UstawOkno(TPolecenieMenu::Dni, pokaz(Dni.get()));
    menu->UstawOkno(TPolecenieMenu::Nauczyciele, pokaz(Naucz.get()));
    menu->UstawOkno(TPolecenieMenu::Oddzialy, pokaz(Oddz.get()));
    menu->UstawOkno(TPolecenieMenu::Przedmioty, pokaz(Przedm.get()));
    menu->UstawOkno(TPolecenieMenu::Izby, pokaz(Sale.get()));
}

TOknaUczelni::~TOknaUczelni()
{
    // When the menu is already gone, the unbinding is skipped and only the windows are freed.
    if (Tffmenu* menu = Okna.Menu.get())
        for (auto p : {TPolecenieMenu::Dni, TPolecenieMenu::Nauczyciele, TPolecenieMenu::Oddzialy,
                       TPolecenieMenu::Przedmioty, TPolecenieMenu::Izby})
            menu->UstawOkno(p, nullptr);
    Sale.reset();
    Przedm.reset();
    Oddz.reset();
    Naucz.reset();
    Dni.reset();
    Zesp.reset();
    Dodaj.reset();
}
