#include "oknaprzegladarki.h"

#include "blad.h"
#include "fdruk.h"
#include "fintro.h"
#include "fopcje.h"
#include "forsam.h"
#include "sesja.h"
#include "vlosa.h"
#include "vmenu.h"

TOknaPrzegladarki::TOknaPrzegladarki(TSesja& sesja) : Sesja(sesja)
{
    UstawKursorKlepsydry(&Klepsydra);
    Menu = std::make_unique<Tfvmenu>(sesja);
    Blad = std::make_unique<Tffpl_err>();
    UstawUjscieBledow(Blad.get());
    Losa = std::make_unique<Tfvlosa>(sesja);
    Orsam = std::make_unique<Tfforsam>(QStringLiteral("Przeglądarka Planów"), nullptr);
    Druk = std::make_unique<Tffdruk>(Menu->Drukarka());
    Intro = std::make_unique<Tffintro>();
    Opcje = std::make_unique<Tffopcje>();
    // the viewer has no pick list: nothing of it asks for one
    sesja.Uslugi = {Druk.get(), Opcje.get(), nullptr};

    Losa->Menu = Menu.get();
    Losa->Intro = Intro.get();
    Menu->UstawLosa(Losa.get());
    Menu->UstawOknoOrsam([this] { Orsam->exec(); });
}

TOknaPrzegladarki::~TOknaPrzegladarki()
{
    Menu->UstawOknoOrsam(nullptr);
    Menu->UstawLosa(nullptr);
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
