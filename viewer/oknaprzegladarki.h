#pragma once
// The viewer's windows over one session, created once each in the order of
// its start-up (main window, error window, reading module, about box, print
// dialog, guide window, appearance dialog), wired to each other and freed in
// reverse order. The program and the window tests build through it.
//
// The companion windows shared with the planner (the three availability
// windows and the two plan sheets) follow the main window's cursor as its
// kinds 3, 2, 4, 7 and 8, read-only: nothing here bans a slot or retouches a
// cell. The main window publishes the student groups' plans (kind 1).

#include "gui/pl_err.h"
#include "publish/ui/towarzysze.h"
#include "viewer/vmenu.h"

#include <array>
#include <memory>
#include <utility>

class TSesja;
class Tffdruk;
class Tffintro;
class Tffopcje;
class Tfforsam;
class Tfvlosa;
class Tfvmenu;
class Tffdyspnaucz;
class Tffdyspoddz;
class Tffdyspsala;
class Tffplannaucz;
class Tffplansal;
class Tffhtml;
class Tffplhtml;
class IOknoPomocnicze;
namespace Publikacja {
struct TZrodloPublikacji;
}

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

    // ---- the companion windows and the publication ----
    TTowarzysze Tow;
    std::unique_ptr<Tffdyspsala> DyspSala;
    std::unique_ptr<Tffdyspoddz> DyspOddz;
    std::unique_ptr<Tffdyspnaucz> DyspNaucz;
    std::unique_ptr<Tffplannaucz> PlanNaucz;
    std::unique_ptr<Tffplansal> PlanSal;
    std::unique_ptr<Publikacja::TZrodloPublikacji> ZrodloPublikacji;
    std::unique_ptr<Tffhtml> Html;
    std::unique_ptr<Tffplhtml> PlHtml;

private:
    void UtworzTowarzyszy();
    void UtworzPublikacje();
    void UsunTowarzyszy();

    // The companion windows by kind.
    std::array<std::pair<TRodzajPomocniczego, IOknoPomocnicze*>, kPrzyciskowTowarzyszacych> Pomocnicze() const;
};
