#pragma once
// The base of the four record tables (teachers, groups, subjects, rooms): a
// tool bar (add, delete, print, colour, close), the search box, the text box
// `Memo1` that mirrors the cursor cell and writes back into the selected
// rows, the grid and two hint lines. What each column shows and does lives
// in the table's core (fdaneuniwerrdzen.h); the window forwards the grid's
// events there, repaints what the answer names and marks the plan modified.
//
// The window lives for the whole run; closing only hides it. What it opens
// of other windows comes through hooks the program's wiring sets: the
// closing of dependent windows (the main window's) and the availability
// window of a record. Without them the calls do nothing.

#include "dataentry/fdaneuniwerrdzen.h"
#include "gui/oknosiatki.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QColorDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class Tffdaneuniwer : public QWidget, public TOknoSiatki {
    Q_OBJECT
public:
    ~Tffdaneuniwer() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnClipboardToOczko(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;

    TTabelaDanych& Tabela() { return *tabela_; }
    // Shows the window (the main menu's command) and brings it to the front.
    void Pokaz();

    // Puts the cursor cell into the text box (its colour and whether it may
    // be edited follow the column).
    virtual void KomorkaDoMemo();
    // Writes the text box into the cursor column of every selected row.
    virtual void MemoDoKomorek();
    // "Szukaj": the next record whose name holds the search text.
    virtual void Button1Click();

    void SpeedButton1Click();  // "Dodaj"
    void SpeedButton2Click();  // "Skasuj"
    void SpeedButton3Click();  // "Wydrukuj"
    void SpeedButton4Click();  // "Kolor"
    void SpeedButton5Click();  // "Zamknij"

    // Closes the windows that show the changed kind of data (the main
    // window's ZamknijOknaZalezne).
    std::function<void(int rodzaj)> ZamknijOknaZalezne;
    // Shows the availability window of record `rekord` (moment 0, shown).
    std::function<void(int rekord)> PokazDyspozycje;

    QWidget* P_gorny;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QLineEdit* Memo1;
    QWidget* P_dolny;
    QLabel* Label1;
    QLabel* Label2;
    QColorDialog* ColorDialog1;

    // The text box has the input focus (what it shows then is the user's).
    bool MemoAktywne = false;

protected:
    Tffdaneuniwer(TSesja& sesja, TBlokOkna blok, TRodzajTabeli rodzaj, const QString& tytul, QWidget* parent);

    bool KlawiszOkna(QKeyEvent& k) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void PoZastosowaniu(bool uklad) override;
    // Opens what a cell action asked for, for record y.
    virtual void Otworz(TOknoAkcji co, int y);

private:
    void ZbudujGore();
    void PodlaczSiatke();
    void CellEdi1AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk);
    // Ilx and Ily for the records: as many rows as records, at least one.
    void DopasujSiatke();
    // What follows every add and delete, refused or not.
    void PoZmianieRekordow();
    std::vector<int> WierszeZaznaczenia();

    std::unique_ptr<TTabelaDanych> tabela_;
};
