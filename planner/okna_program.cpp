#include "planner/okna_program.h"

#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fspos.h"
#include "planner/menu.h"
#include "model/model.h"
#include "planner/oknaplanisty.h"
#include "gui/sesja.h"
#include "planner/ufplan.h"

#include <QAction>
#include <QToolButton>

namespace {

// The editor's companion kinds of the group's and the teacher's view.
constexpr int kTowarzyszOddzialu = 9;
constexpr int kTowarzyszNauczyciela = 10;

// Releases the editor's companion button of a view that closed.
void PuscPrzycisk(Tffplan& e, int rodzaj, const char* akcja)
{
    QToolButton* b = e.Pomocnicze[static_cast<std::size_t>(rodzaj - 1)];
    if (!b->isChecked())
        return;
    b->setChecked(false);
    if (QAction* a = e.Akcja(QString::fromLatin1(akcja)))
        a->setChecked(false);
}

}  // namespace

void TOknaProgramu::TTowarzysz::Pokaz(int osoba, int) { okno_.Pokaz(osoba, true, kBrakIndeksu, kBrakIndeksu); }

void TOknaProgramu::TTowarzysz::Zamknij() { okno_.close(); }

TOknaProgramu::TOknaProgramu(TOknaPlanisty& okna) : okna_(okna)
{
    TSesja& sesja = okna.Sesja;
    Podsumowanie = std::make_unique<Tffprzydzpodsum>(sesja);
    MprzydzOddz = std::make_unique<Tffmprzydzoddz>(sesja);
    MprzydzNaucz = std::make_unique<Tffmprzydznaucz>(sesja);
    Prog = std::make_unique<Tffprog>(sesja);
    Przydz = std::make_unique<Tffprzydz>(sesja);
    Spos = std::make_unique<Tffspos>(sesja);

    Tffmenu& menu = *okna.Menu;
    for (Tffproguniwer* w : {static_cast<Tffproguniwer*>(Prog.get()), static_cast<Tffproguniwer*>(Spos.get()),
                             static_cast<Tffproguniwer*>(Przydz.get())})
        w->ZamknijOknaZalezne = [&menu](int rodzaj) { menu.ZamknijOknaZalezne(rodzaj); };
    menu.UstawOkno(TPolecenieMenu::Prog, [this] {
        Prog->Pokaz();
        return true;
    });
    menu.UstawOkno(TPolecenieMenu::Sposreal, [this] {
        Spos->Pokaz();
        return true;
    });
    menu.UstawOkno(TPolecenieMenu::Przydz, [this] {
        Przydz->Pokaz();
        return true;
    });

    Tffplan& e = *okna.Edytor;
    e.UstawOkno(TPolecenieEdytora::PodsumowanieOddzialow, [this, &e, &sesja] {
        const int g = e.GrupaKursora();
        Podsumowanie->Pokaz(1, true, JestGrupa(sesja.Model, g) ? g : kBrakIndeksu);
        return true;
    });
    e.UstawOkno(TPolecenieEdytora::PodsumowanieNauczycieli, [this, &e] {
        Podsumowanie->Pokaz(0, true, e.NauczycielKursora());
        return true;
    });
    towarzyszOddz_ = std::make_unique<TTowarzysz>(*MprzydzOddz);
    towarzyszNaucz_ = std::make_unique<TTowarzysz>(*MprzydzNaucz);
    e.UstawOknoPomocnicze(kTowarzyszOddzialu, towarzyszOddz_.get());
    e.UstawOknoPomocnicze(kTowarzyszNauczyciela, towarzyszNaucz_.get());
    MprzydzOddz->PoZamknieciu = [&e] { PuscPrzycisk(e, kTowarzyszOddzialu, "MprzydzOddz"); };
    MprzydzNaucz->PoZamknieciu = [&e] { PuscPrzycisk(e, kTowarzyszNauczyciela, "MprzydzNaucz"); };
}

TOknaProgramu::~TOknaProgramu()
{
    Tffplan& e = *okna_.Edytor;
    e.UstawOknoPomocnicze(kTowarzyszNauczyciela, nullptr);
    e.UstawOknoPomocnicze(kTowarzyszOddzialu, nullptr);
    e.UstawOkno(TPolecenieEdytora::PodsumowanieNauczycieli, nullptr);
    e.UstawOkno(TPolecenieEdytora::PodsumowanieOddzialow, nullptr);
    for (TPolecenieMenu p : {TPolecenieMenu::Przydz, TPolecenieMenu::Sposreal, TPolecenieMenu::Prog})
        okna_.Menu->UstawOkno(p, nullptr);
    MprzydzNaucz->PoZamknieciu = nullptr;
    MprzydzOddz->PoZamknieciu = nullptr;
    Spos.reset();
    Przydz.reset();
    Prog.reset();
    MprzydzNaucz.reset();
    MprzydzOddz.reset();
    Podsumowanie.reset();
}

void TOknaProgramu::UstawInformacje(const std::function<void(const QWidget& otwierajacy)>& f)
{
    Prog->UstawInformacje(f);
    Spos->UstawInformacje(f);
    Przydz->UstawInformacje(f);
}
