#pragma once
// "Dodaj": the modal dialog that asks how many records to add. The record
// tables ask it with their capacities, the automat with its limit of saved
// runs. "Zamknij" and Enter accept the typed number (never more than still
// fits), Esc adds nothing, and closing by the title bar keeps the default.

#include "gui/podgladklawiszy.h"

#include <QDialog>

#include <cstdint>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
enum class TZamkniecieDodaj;

class Tffdodaj : public QDialog {
    Q_OBJECT
public:
    explicit Tffdodaj(QWidget* parent = nullptr);
    ~Tffdodaj() override;

    // Shows the dialog for a list of `dotychczas` records that holds at most
    // `limit`, with `domyslnie` typed in; the number of records to add.
    int IleDodac(const QWidget& otwierajacy, int dotychczas, int limit, int domyslnie);

    QWidget* Panel1;
    QToolButton* SpeedButton1;  // "Zamknij": accepts
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;

    std::int32_t dotychczas = 0;
    std::int32_t limit = 1;
    std::int32_t wynik = 1;

private:
    void Zamknij(TZamkniecieDodaj jak);
    // The form sees Enter and Esc before its controls.
    bool KlawiszOkna(QKeyEvent& k);

    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};

extern Tffdodaj* ffdodaj;
