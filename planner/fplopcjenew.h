#pragma once
// "Opcje": the plan-wide settings on four pages: how the week is shown, the
// lesson numbering, names and last lessons, the version marker stamped on
// edits ("Wymuś" stamps it on every slot at once), the engine's signal
// switches and planning restrictions, the undo store's depth and interval
// with a look into the snapshot folder, and a note on two monitors. The
// dialog loads the options on every showing and stores them unless
// cancelled; the engine reads the options themselves.

#include "gui/podgladklawiszy.h"
#include "planner/core/opcjeplanu.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TPrzycisk;
class TSesja;

class Tffplopcjenew : public QDialog {
    Q_OBJECT
public:
    explicit Tffplopcjenew(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffplopcjenew() override;

    // Page 0 "Ogólne", 1 "Planowanie", any other the page last shown. True
    // when stored ("OK", Enter or the window's close button).
    bool Pokaz(const QWidget& otwierajacy, int strona);

    // The plan editor's "Auto" box ticked or unticked (its own reaction has
    // backed up or restored the options): the signal switches are locked,
    // "Łącz tylko Przedmioty Dzielone" ticked and locked; unlocked again.
    void WlaczAuto();
    void WylaczAuto();

    // ---- what the rest of the program supplies ----
    // Sets the undo store up again from the options (its depth or interval
    // changed).
    std::function<void()> InicjujCofanie;
    // The folder of the snapshots.
    std::function<QString()> FolderSmieci;

    // The choice of the first or last shown day through the pick list.
    void WybierzDzien(bool pierwszy);
    // "Wymuś": the marker now, on every slot.
    void Wymus();
    // "Zajrzyj do katalogu śmieciowego".
    void ZajrzyjDoSmieci();

    bool Anulowano = false;
    bool ZmianaDni = false;
    int OdDnia = 0;
    int DoDnia = 0;

    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "Anuluj"
    QTabWidget* PageControl1;
    QCheckBox* CheckBox10;
    QDateEdit* DateTimePicker1;
    QCheckBox* CheckBox11;
    TPrzycisk* Przycisk3;
    TPrzycisk* Przycisk4;
    QLabel* Label16;
    QSpinBox* UpDown4;
    QCheckBox* CheckBox12;
    QCheckBox* CheckBox13;
    QSpinBox* UpDown1;
    TPrzycisk* Przycisk5;
    std::array<QCheckBox*, 23> Sygnaly{};      // CheckBox100 .. CheckBox122, by reason code
    std::array<QCheckBox*, 6> Ograniczenia{};  // CheckBox150 .. CheckBox155
    QSpinBox* UpDown2;
    QSpinBox* UpDown3;
    TPrzycisk* Przycisk2;
    QPlainTextEdit* Memo1;
    TPrzycisk* Przycisk1;

private:
    // The dialog sees every key before its controls: Enter is "OK", Esc
    // "Anuluj".
    bool KlawiszOkna(QKeyEvent& k);
    QWidget* StronaOgolne();
    QWidget* StronaPlanowanie();
    QWidget* StronaPrzywracanie();
    QWidget* StronaMonitory();
    void Wczytaj();
    void Zapisz();
    void PokazObszar();
    void UstawDzien(TPrzycisk* b, int i);

    TSesja& sesja_;
    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};

extern Tffplopcjenew* ffplopcjenew;
