#pragma once
// "Eksport do formatu HTML (pliki internetowe)": every plan of all teachers,
// groups or rooms as a family of web pages (publish/publikacjahtml.h). The
// plan editor's "Plan do Internetu" opens it for the groups, the teachers'
// and rooms' sheets for their kinds, the viewer's button for the groups.
//
// Entry: Pokaz(kind) with 0 teachers, 1 groups, 2 rooms; the plans come
// from the source given at construction (the plan, its working model, the
// window states whose availability-window grids are used, and the plan
// editor's view). The tables go through the one-grid writer's dialog,
// which then shows what the publication used.
//
// The planner registers the dialog with the session: its settings travel
// in the plan file's block (IStanOkna). The viewer's build registers
// nothing and keeps them for the run.
//
// Lifetimes: the source and the writer's dialog outlive this dialog.

#include "gui/oknosiatki.h"
#include "gui/stanokna.h"
#include "plan/stanokien.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/formularzweb.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class Tffhtml;

// the window's single object
class Tffplhtml;
extern Tffplhtml* ffplhtml;

class Tffplhtml : public QDialog,
                  public IStanOkna,
                  public PublikacjaUi::TPolaStrony,
                  public PublikacjaUi::TPolaMenu,
                  public PublikacjaUi::TPolaTabel {
    Q_OBJECT
public:
    Tffplhtml(const Publikacja::TZrodloPublikacji& zrodlo, Tffhtml& pisarz, QWidget* rodzic = nullptr);
    ~Tffplhtml() override;

    // Stores the kind and the number of its entities and shows the dialog
    // modally. Returns whether anything was published.
    bool Pokaz(const QWidget& otwierajacy, int rodzaj);

    // "Utwórz plik HTML": asks for the main page's file and publishes;
    // failures are shown together, naming the files.
    bool Button1Click();

    // Called after the settings changed (the planner marks the plan modified).
    std::function<void()> Zmieniono;

    // The dialog's block.
    void ZapiszStanOkna(TStanOkien& st) override;
    void ZastosujStanOkna(const TStanOkien& st) override;
    const TStanPlHtml& Stan();

    int Rodzaj() const { return rodzaj_; }
    int IleEncji() const { return ile_; }
    QString OstatniBlad;

    // the page, the menu and the tables (formularzweb.h); of the page also
    // "Każdy plan umieszczaj w oddzielnym pliku html"
    QCheckBox* CheckBox2;

private:
    void Zbuduj();
    void NaKontrolki();
    void ZKontrolek();

    const Publikacja::TZrodloPublikacji& zrodlo_;
    Tffhtml& pisarz_;
    TStanPlHtml stan_;
    std::string przedDomyslne_;  // "Data publikacji: " + today, Windows-1250
    int rodzaj_ = Publikacja::kPublGrupy;
    int ile_ = 0;
    bool opublikowano_ = false;

    // the single window object points here while the window lives
    TJedyneOkno<Tffplhtml> jedyne_{ffplhtml, this};
};
