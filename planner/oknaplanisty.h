#pragma once
// The planner's windows over one session: created once each in the order
// of the main window (main window, error window, lists, plan editor, batch,
// data check, CSV import), wired to what each opens of the others, and
// freed in reverse order. The program and the window tests build through
// it, so what is wired here is what runs.

#include "gui/pl_err.h"

#include <memory>

class TSesja;
class Tffcsv;
class Tffdruk;
class Tffintro;
class Tfflistaa;
class Tffopcje;
class Tfforsam;
class Tffexcel;
class Tffinnewydruki;
class Tffplxml;
class Tffkontrola;
class Tfflistab;
class Tfflistac;
class Tffmenu;
class Tffnalozenieograniczen;
class Tffplan;
class Tffpllosa;
class Tffpomoc;
class Tffsynchro;
class Tffwsad;
struct TOknaSilnika;
struct TOknaUczelni;
class Tffhtml;
class Tffplhtml;
class Tfficalendar;
namespace Publikacja {
struct TZrodloPublikacji;
}
class TOknaProgramu;
class TOknaTowarzyszace;

class TOknaPlanisty {
public:
    // The session's start-up parameters are set before; the windows install
    // the error window and the hourglass as the model's sinks.
    explicit TOknaPlanisty(TSesja& sesja);
    ~TOknaPlanisty();
    TOknaPlanisty(const TOknaPlanisty&) = delete;
    TOknaPlanisty& operator=(const TOknaPlanisty&) = delete;

    TSesja& Sesja;
    std::unique_ptr<Tffpllosa> Pllosa;
    TKlepsydraOkien Klepsydra;
    // ---- help and the tools that start from another plan ----
    std::unique_ptr<Tffpomoc> Pomoc;
    std::unique_ptr<Tffsynchro> Synchro;
    std::unique_ptr<Tffnalozenieograniczen> Nalozenie;
    std::unique_ptr<Tffmenu> Menu;
    std::unique_ptr<Tffpl_err> Blad;
    std::unique_ptr<Tfflistaa> ListaA;
    std::unique_ptr<Tfflistab> ListaB;
    std::unique_ptr<Tfflistac> ListaC;
    std::unique_ptr<Tffplan> Edytor;
    std::unique_ptr<Tffwsad> Wsad;
    std::unique_ptr<Tffkontrola> Kontrola;
    std::unique_ptr<Tffcsv> Csv;
    std::unique_ptr<Tfforsam> Orsam;
    std::unique_ptr<Tffdruk> Druk;
    std::unique_ptr<Tffintro> Intro;
    std::unique_ptr<Tffopcje> Opcje;
    std::unique_ptr<TOknaProgramu> Program;
    // the exports of the plan editor (and later of the sheets)
    std::unique_ptr<Tffplxml> Xml;
    std::unique_ptr<Tffinnewydruki> Word;
    std::unique_ptr<Tffexcel> Excel;

    // the finishing tool, the automat, the best variants and the plan options
    std::unique_ptr<TOknaSilnika> Silnik;

    // the record tables, days and hours, teams
    std::unique_ptr<TOknaUczelni> Uczelnia;

    // ---- publishing to the web ----
    std::unique_ptr<Publikacja::TZrodloPublikacji> ZrodloPublikacji;
    std::unique_ptr<Tffhtml> Html;
    std::unique_ptr<Tffplhtml> PlHtml;
    std::unique_ptr<Tfficalendar> Ical;

    // the plan editor's companion windows: sheets, micro-plans, free rooms,
    // cell entries, progress, info panel, retouch editor
    std::unique_ptr<TOknaTowarzyszace> Towarzysze;

private:
    void UtworzEksporty();
    void UtworzPublikacje();
};
