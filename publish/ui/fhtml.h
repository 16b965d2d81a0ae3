#pragma once
// "Tworzenie strony internetowej": the HTML page of any grid. The window
// that shows a grid opens it with Pokaz; "Utwórz plik HTML" asks for the
// file and writes the page (publish/stronahtml.h).
//
// The dialog's controls are the one settings object of the HTML writer:
// the publication (fplhtml.h) writes its tables through Ustawienia(), so the
// dialog opens with the values of the last run, whoever made it. The dialog
// keeps no block in the plan file; its settings last for the run.
//
// Lifetimes: created once at start-up, lives until exit; the grid given to
// Pokaz must outlive the modal run.

#include "gui/oknosiatki.h"
#include "gui/podgladklawiszy.h"
#include "publish/stronahtml.h"
#include "publish/ui/formularzweb.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace Celledi {
class TCellEdiModel;
}

// the window's single object
class Tffhtml;
extern Tffhtml* ffhtml;

class Tffhtml : public QDialog, public PublikacjaUi::TPolaStrony, public PublikacjaUi::TPolaTabel {
    Q_OBJECT
public:
    explicit Tffhtml(QWidget* rodzic = nullptr);
    ~Tffhtml() override;

    // Page mode for `siatka`: title and introduction into their fields,
    // the hints hidden when asked; shown modally. Nothing is written until
    // "Utwórz plik HTML".
    void Pokaz(const QWidget& otwierajacy, const Celledi::TCellEdiModel& siatka, const QString& tytul,
               const QString& wstep, bool ukryjPodpowiedzi);

    // The writer's settings; what a caller puts here the dialog shows next.
    Publikacja::TUstawieniaHtml& Ustawienia();

    // "Utwórz plik HTML": asks for the file and writes; a failure is shown
    // naming the file. Returns whether a page was written.
    bool Button3Click();

    // The message of the last failed write (empty after a success).
    QString OstatniBlad;

    // the page and the table (formularzweb.h), then the hints
    QLabel* Label9;
    QLabel* Label14;

private:
    void Zbuduj();
    void NaKontrolki();
    void ZKontrolek();
    // The dialog previews keys: Esc closes it from any of its fields.
    bool KlawiszOkna(QKeyEvent& k);

    Publikacja::TUstawieniaHtml ustawienia_;
    const Celledi::TCellEdiModel* siatka_ = nullptr;

    // the single window object points here while the window lives
    TJedyneOkno<Tffhtml> jedyne_{ffhtml, this};
    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};
