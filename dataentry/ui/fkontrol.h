#pragma once
// The window "Kontrola danych": one row per rule of the data check with its
// title, its result and a colour (aqua passed, red critical, fuchsia
// awkwardness). The check starts once the window is shown, so the rows fill in
// one after another; the window stays open until the user closes it, which is
// not possible while the check runs.

#include "controls/core/zrodlosiatki.h"
#include "dataentry/kontrola.h"
#include "gui/podgladklawiszy.h"

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QToolButton;
struct TModel;
class TPlan;

namespace Celledi {
class TCellEdi;
}

class Tffkontrola : public QDialog, public Celledi::IZrodloSiatki {
    Q_OBJECT
public:
    Tffkontrola(TModel& model, TPlan& plan, QWidget* parent = nullptr);
    ~Tffkontrola() override;

    // The grid's events (zrodlosiatki.h).
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;

    // A fresh showing (every row "?" and red), shown modally; the check runs
    // as soon as the window is up. Returns when the user has closed it.
    void Pokaz(const QWidget& otwierajacy);
    // Runs the forty rules with the rows refreshed one by one; true when the
    // plan was repaired, and then PoNaprawie runs.
    bool Sprawdz();
    // The plan was repaired: the wiring marks it modified.
    std::function<void()> PoNaprawie;
    // Every curriculum cell with hours names a teacher; false at the first
    // that does not, with its group and subject.
    bool PrzydzialKompletny(short& grupa, short& przedmiot);

    TKontrola& Kontrola() { return kontrola_; }
    bool Oczekuje() const { return oczekuje_; }
    bool Trwa() const { return trwa_; }

    QWidget* Panel1;
    QToolButton* SpeedButton1;  // "Zamknij"
    QFrame* Shape1;
    QLabel* Label1;
    QFrame* Shape2;
    QLabel* Label3;
    Celledi::TCellEdi* CellEdi1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

public slots:
    void reject() override;

private:
    void FormActivate();
    void Zamknij();
    // Esc and Enter close the window, the grid focused or not.
    bool KlawiszOkna(QKeyEvent& k);

    TModel& m_;
    TKontrola kontrola_;
    bool oczekuje_ = false;  // set by Pokaz, cleared once the check of the showing ran
    bool trwa_ = false;      // the check is running: the window cannot be closed
    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};

// The single data check window of the program (null until created).
extern Tffkontrola* ffkontrola;
