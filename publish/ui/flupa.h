#pragma once
// "Edycja jednego oczka": the entries of the plan editor's cursor cell, one
// row per sub-cell of the cell's layout. Rows are reordered by dragging
// their margin, empty sub-cells are put in, entries are added and deleted
// through the engine and given rooms; the editor then shows the entries side
// by side in this order. The plan editor's companion window 5.

#include "gui/oknosiatki.h"
#include "publish/ui/towarzysze.h"
#include "publish/wpisyoczka.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QToolButton;
class TAPanel;

class Tfflupa : public QDialog, public TOknoSiatki, public IOknoPomocnicze {
    Q_OBJECT
public:
    Tfflupa(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tfflupa() override;

    // The grid's events (zrodlosiatki.h).
    void OnPrzeniesionoRow(Celledi::TCellEdiModel* Sender, int z, int na) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;

    // The cursor cell: its group at its absolute slot.
    void Pokaz(const TKursorPomocniczych& k) override;
    void Zamknij() override;
    void Odswiez();

    // ---- commands ----
    void DodajNaKoncu();  // "Dodaj wpis na końcu listy", Insert
    void Skasuj();        // "Skasuj", Delete
    void DodajPusty();    // "Dodaj wpis pusty"
    void Przeciagnij(int a, int b);
    void ZmienSale(int wiersz);  // a click on the cursor cell of "Sala"

    const Publikacja::TWpisyOczka& Wpisy() const { return w_; }

    QLabel* StatusBar1;
    TAPanel* APanel1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QCheckBox* CheckBox1;

protected:
    // Esc closes the window unless the grid has the focus.
    bool KlawiszOkna(QKeyEvent& k) override;
    void closeEvent(QCloseEvent* e) override;
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

private:
    // After an edit: the window, and the notice of the group's cell (of the
    // whole plan when the engine wrote two positions or more).
    void PoZmianie(int zapisanych);
    void Steruj();

    TTowarzysze& tow_;
    Publikacja::TWpisyOczka w_;
    TJedyneOkno<Tfflupa> jedyne_;
};

extern Tfflupa* fflupa;
