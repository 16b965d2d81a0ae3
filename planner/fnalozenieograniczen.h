#pragma once
// "Nałożenie ograniczeń z innego planu": the modal dialog that reads another
// plan file into a second model of its own and, over a period both plans
// cover, turns its bans, entries and retouches into bans of the open plan.
// The reading, the period and the bans are the core's
// (plan/ograniczenia.h); the dialog holds the steps, the pickers and the
// boxes. The second model lives from the showing of the dialog to its
// closing.

#include "gui/oknosiatki.h"
#include "plan/ograniczenia.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class TSesja;

// the window's single object
class Tffnalozenieograniczen;
extern Tffnalozenieograniczen* ffnalozenieograniczen;

class Tffnalozenieograniczen : public QDialog {
    Q_OBJECT
public:
    Tffnalozenieograniczen(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffnalozenieograniczen() override;

    // Step 1 "Zapisz": the main window's "Z&apisz pod nową nazwą"; step 5
    // "Zapisz": the plan writer's save-as. Each returns whether it saved.
    std::function<bool()> ZapiszPodNowaNazwa;
    std::function<bool()> ZapiszPlanJako;

    // Shows the dialog with a fresh second model; true when "Start" ran at
    // least once.
    bool Pokaz(const QWidget& otwierajacy);

    // The tool while the dialog is open (null otherwise).
    const TNalozenieOgraniczen* Nalozenie() const { return nalozenie_.get(); }

    // ---- the buttons ----
    void Button1Click();  // "Odczytaj"
    // Reads `plik` as "Odczytaj" does after its file dialog.
    void Odczytaj(const QString& plik);
    void Button2Click();  // "Start"
    void Button3Click();  // step 5 "Zapisz"
    void Button4Click();  // "Zakończ"
    void Button5Click();  // step 1 "Zapisz"

    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    std::array<QCheckBox*, kPolOgraniczen> Pola{};

private:
    void ZbudujPola(QGroupBox* grupa);
    // Steps 3 and 4, the pickers and "Start" as the tool allows.
    void PokazZakres();

    TSesja& sesja_;
    std::unique_ptr<TNalozenieOgraniczen> nalozenie_;
    QGroupBox* krok3_;
    QGroupBox* krok4_;

    // the single window object points here while the window lives
    TJedyneOkno<Tffnalozenieograniczen> jedyne_{ffnalozenieograniczen, this};
};
