#pragma once
// The batch dialog "Wsad" and its choosing list. The dialog shows how many
// groups, slots, teachers, subjects and rooms the batch holds and lets the
// user change each string through the choosing list; the strings are edited
// in place, so closing without "Wpisz" keeps the edits and only reports that
// the batch was not accepted.

#include "controls/core/zrodlosiatki.h"
#include "gui/podgladklawiszy.h"
#include "model/wektor.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
struct TModel;
class TWsad;

namespace Celledi {
class TCellEdi;
}

// The choosing list: one row per position of a batch string, "Tak" on the
// rows in the batch; an action on the grid toggles the selected rows.
class Tffpodwsad : public QDialog, public Celledi::IZrodloSiatki {
    Q_OBJECT
public:
    explicit Tffpodwsad(const TModel& model, QWidget* parent = nullptr);
    ~Tffpodwsad() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;

    // Edits `w` in place; `rodzaj` 0 groups, 1 slots, 2 teachers, 3 subjects,
    // 4 rooms. Modal: returns when the list is closed.
    void Wybierz(const QWidget& otwierajacy, TUCharWektor& w, int rodzaj);

    static QString Tytul(int rodzaj);
    // What column 0 shows for position i of the string being edited.
    QString Nazwa(int i) const;
    // The grid's action: every row of the selection toggles ('0' becomes
    // '1', anything else '0').
    void PrzelaczZaznaczone();

    // The progress window; the button stays disabled without it.
    void UstawZaawansowanie(std::function<void(const QWidget& otwierajacy)> pokaz);

    Celledi::TCellEdi* CellEdi1;
    QLabel* Label2;
    QToolButton* SpeedButton1;  // "Zaznacz wszystko"
    QToolButton* SpeedButton2;  // "Nic"
    QToolButton* SpeedButton3;  // "Informacje o zaawansowaniu"
    QToolButton* SpeedButton4;  // "Zamknij"

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Esc closes the list, whichever control has the focus.
    bool KlawiszOkna(QKeyEvent& k);
    void UstawWszystkie(unsigned char c);
    void OdswiezLicznik();
    int Ile() const;

    const TModel& m_;
    TUCharWektor* w_ = nullptr;
    int rodzaj_ = 0;
    std::function<void(const QWidget& otwierajacy)> zaawansowanie_;
    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};

class Tffwsad : public QDialog {
    Q_OBJECT
public:
    Tffwsad(const TModel& model, TWsad& wsad, QWidget* parent = nullptr);
    ~Tffwsad() override;

    // Fits the strings to the model (keeping them), refreshes the counters
    // and shows the dialog modally. True when it was closed with "Wpisz";
    // the edits stay either way.
    bool Pokaz(const QWidget& otwierajacy);

    Tffpodwsad& Podwsad() { return *podwsad_; }
    TWsad& Wsad() { return wsad_; }
    // The progress window for both dialogs; their buttons stay disabled
    // without it.
    void UstawZaawansowanie(std::function<void(const QWidget& otwierajacy)> pokaz);
    // The five counters: the number of '1' of each string, red at 0.
    void OdswiezLiczniki();

    QPushButton* Button1;  // "Grupy"
    QPushButton* Button2;  // "Godziny"
    QPushButton* Button3;  // "Nauczyciele"
    QPushButton* Button4;  // "Przedmioty"
    QPushButton* Button5;  // "Sale"
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QToolButton* SpeedButton1;  // "Zaznacz wszystko"
    QToolButton* SpeedButton2;  // "Nie zaznaczaj niczego"
    QToolButton* SpeedButton3;  // "Informacja o zaawansowaniu"
    QPushButton* Button6;       // "Wpisz"
    QPushButton* Button7;       // "Anuluj"

private:
    void Wybierz(int rodzaj);

    const TModel& m_;
    TWsad& wsad_;
    Tffpodwsad* podwsad_;
    std::function<void(const QWidget& otwierajacy)> zaawansowanie_;
};

// The single dialogs of the program (null until created).
extern Tffwsad* ffwsad;
extern Tffpodwsad* ffpodwsad;
