#pragma once
// "Dni i godziny.": the week of the plan, a day per column and the labels of
// its lesson hours below. Days and hours are added and deleted, one day's
// hours copied to the next, days coloured, labels typed in place; every
// change goes through the week's own operations (fdnirdzen.h). Leaving the
// window closes the windows that depend on the week.

#include "gui/oknosiatki.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace Kolor {
class TKolor;
}

class Tffdni : public QWidget, public TOknoSiatki {
    Q_OBJECT
public:
    explicit Tffdni(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffdni() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnClipboardToOczko(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;

    // Shows the window (the main menu's command) and brings it to the front.
    void Pokaz();

    void SpeedButton1Click();  // "Dodaj dzień"
    void SpeedButton2Click();  // "Dodaj godzinę" (also '+')
    void SpeedButton3Click();  // "Skasuj dzień"
    void SpeedButton4Click();  // "Skasuj godzinę"
    void SpeedButton5Click();  // "Kopiuj z poprzedniej"
    void SpeedButton6Click();  // "Wydrukuj"
    void SpeedButton7Click();  // "Zamknij"
    // The colour pick over the selected columns.
    void Kolor1Akcja(TColor kolor);

    // Closes the windows that show the changed kind of data (the main
    // window's ZamknijOknaZalezne).
    std::function<void(int rodzaj)> ZamknijOknaZalezne;

    QWidget* Panel1P_gorny;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    Kolor::TKolor* Kolor1;
    QWidget* P_dolny;
    QLabel* Label1;

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void PoZastosowaniu(bool uklad) override;

private:
    void PodlaczSiatke();
    void DopasujSiatke();
    // After a command: the week changed (or a refusal was shown).
    void PoZmianie(bool wsad);

    TJedyneOkno<Tffdni> jedyne_;
};

extern Tffdni* ffdni;
