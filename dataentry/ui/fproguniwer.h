#pragma once
// The base of the three curriculum matrices ("Program nauczania", "Sposób
// realizacji przedmiotu", "Przydział Czynności"): student groups in columns
// by subjects in rows, the headers, the frame round the groups of a team
// under the mouse, printing, the appearance dialog from the grid's corner and
// the buttons above the grid. A derived window fills the cells
// (OpiszOczko) and adds its own editing.
//
// The windows are created once and shown beside the others; the main window
// closes them (by their object names) when the data they show changed
// elsewhere. What they open of other parts of the program comes through the
// hooks below, which the planner's wiring sets.

#include "dataentry/proguniwer.h"
#include "gui/oknosiatki.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QToolButton;
class TAPanel;

class Tffproguniwer : public QWidget, public TOknoSiatki {
    Q_OBJECT
public:
    Tffproguniwer(TSesja& sesja, TBlokOkna blok, const QString& nazwa, const QString& tytul, int kontekstPomocy,
                  QWidget* parent = nullptr);
    ~Tffproguniwer() override;

    // The grid's events (zrodlosiatki.h).
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnMyszRuszona(Celledi::TCellEdiModel* Sender, int x, int y, int staryX, int staryY) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;

    // A column per group and a row per subject (at least one of each); shows
    // the window, or repaints it and gives the grid the focus when it shows.
    void Pokaz();

    // "Informacja": the progress of work, once the wiring gives it.
    void UstawInformacje(std::function<void(const QWidget& otwierajacy)> f);
    // The main window's closing of the windows that show data of a kind.
    std::function<void(int rodzaj)> ZamknijOknaZalezne;

    const TPodswietlenieZespolu& Podswietlenie() const { return podswietlenie_; }

    TAPanel* P_gorny;
    QToolButton* SpeedButton1;  // each window gives it its own meaning
    QToolButton* SpeedButton2;  // "Informacja"
    QToolButton* SpeedButton3;  // "Wydrukuj"
    QToolButton* SpeedButton4;  // "Zamknij"

protected:
    // The content of the cell of group g and subject s (both valid).
    virtual void OpiszOczko(int g, int s, TTekstOczka& a) = 0;

    // After a change of the plan: the modified mark, then the dependent
    // windows of `rodzaj` close.
    void PoZmianie(int rodzaj);
    // The whole grid when the cell's group shares a team (its team's cells
    // changed too), else the column.
    void OdswiezPoZmianie(int g, int s);
    // A derived window's own control on the panel, after the buttons.
    void DodajDoPanelu(QWidget* w);

    bool KlawiszOkna(QKeyEvent& k) override;
    void PoZastosowaniu(bool uklad) override;

private:
    void UstawRozmiary();

    QHBoxLayout* przyciski_;
    TPodswietlenieZespolu podswietlenie_;
    std::function<void(const QWidget& otwierajacy)> informacja_;
};

// A tool button of the matrices' panel.
QToolButton* PrzyciskPanelu(QWidget* rodzic, const char* nazwa, const QString& podpowiedz, const QString& napis);
