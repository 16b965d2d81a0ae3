#pragma once
// The viewer's windows over one session, created once each in the order of
// its start-up (main window, error window, reading module, about box, print
// dialog, guide window, appearance dialog), wired to each other and freed in
// reverse order. The program and the window tests build through it.
//
// Still to come here, as their windows join the program: the teachers' and
// rooms' plan sheets and the three availability windows (registered with
// Tfvmenu::UstawOknoPomocnicze under kinds 7, 8, 3, 2 and 4, releasing their
// buttons through Tfvmenu::OknoZamkniete), and the HTML publication of the
// student groups (Tfvmenu::UstawPublikacje).

#include "pl_err.h"

#include <memory>

class TSesja;
class Tffdruk;
class Tffintro;
class Tffopcje;
class Tfforsam;
class Tfvlosa;
class Tfvmenu;

class TOknaPrzegladarki {
public:
    // The session's start-up parameters are set before; the windows install
    // the error window and the hourglass as the model's sinks.
    explicit TOknaPrzegladarki(TSesja& sesja);
    ~TOknaPrzegladarki();
    TOknaPrzegladarki(const TOknaPrzegladarki&) = delete;
    TOknaPrzegladarki& operator=(const TOknaPrzegladarki&) = delete;

    TSesja& Sesja;
    TKlepsydraOkien Klepsydra;
    std::unique_ptr<Tfvmenu> Menu;
    std::unique_ptr<Tffpl_err> Blad;
    std::unique_ptr<Tfvlosa> Losa;
    std::unique_ptr<Tfforsam> Orsam;
    std::unique_ptr<Tffdruk> Druk;
    std::unique_ptr<Tffintro> Intro;
    std::unique_ptr<Tffopcje> Opcje;
};
