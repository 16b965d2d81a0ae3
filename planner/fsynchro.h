#pragma once
// "Nowy plan w oparciu o istniejący": the modal dialog in which the user
// picks an old plan file and ticks what of it the new plan keeps. The rules
// between the boxes and everything that follows the dialog (the save
// question, the read, the strip, the save-as) are the core's
// (plan/nowyplan.h); the dialog holds the boxes and the chosen file.
//
// Closing the dialog by its title bar or Esc cancels, like "Anuluj": the
// destructive steps run only after "Utwórz".

#include "gui/oknosiatki.h"
#include "plan/nowyplan.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TSesja;

// the window's single object
class Tffsynchro;
extern Tffsynchro* ffsynchro;

class Tffsynchro : public QDialog {
    Q_OBJECT
public:
    Tffsynchro(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffsynchro() override;

    // The planner's services around the dialog; WybierzPlik is the plan
    // reader's open dialog (empty when cancelled).
    std::function<QString()> WybierzPlik;
    TUslugiNowegoPlanu Uslugi;

    // Shows the dialog; after "Utwórz" makes the new plan. True when a new
    // plan was made and saved.
    bool Utworz(const QWidget& otwierajacy);

    // The choice as the boxes stand, and the file chosen ("" before one).
    const TWyborNowegoPlanu& Wybor() const { return wybor_; }
    QString Plik() const { return plik_; }
    bool Anulowano = false;

    // ---- the buttons ----
    void Button1Click();  // "Odczytaj"
    void Button2Click();  // "Utwórz"
    void Button3Click();  // "Anuluj"

    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    std::array<QCheckBox*, kPolNowegoPlanu> Pola{};

protected:
    void reject() override;

private:
    void ZbudujPola(QGroupBox* grupa);
    void PokazZaleznosci();
    void UstawKrokiDostepne(bool dostepne);

    TSesja& sesja_;
    TWyborNowegoPlanu wybor_;
    QString plik_;
    QGroupBox* krok2_;
    QGroupBox* krok3_;

    // the single window object points here while the window lives
    TJedyneOkno<Tffsynchro> jedyne_{ffsynchro, this};
};
