#pragma once
// "Przydziały - podsumowanie": the activity assignment of every teacher or
// every student group in one list, each person under a heading row in its
// own colour; "Co widać?" filters it and "Zwiń powtórzenia" folds a
// teacher's repeated subjects into one row. Every showing rebuilds the
// engine's working model first.

#include "dataentry/mprzydz.h"
#include "gui/oknosiatki.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QToolButton;

class Tffprzydzpodsum : public QWidget, public TOknoSiatki {
    Q_OBJECT
public:
    explicit Tffprzydzpodsum(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffprzydzpodsum() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;

    // `rodzaj` 1 student groups, 0 teachers; the cursor goes to the heading
    // of `osoba` (row 0 for none). Without rows the window is neither shown
    // nor repainted.
    void Pokaz(int rodzaj, bool zespolowo, int osoba);
    // Builds the rows from the current data under the hourglass.
    int ZbudujWiersze();
    // "Co widać?" and "Zwiń powtórzenia": the rows again, without a rebuild
    // of the working model.
    void RadioGroup1Click();
    void SpeedButton1Click();

    const TPodsumowaniePrzydzialu& Lista() const { return lista_; }
    void UstawFiltr(int filtr);

    QFrame* Panel1;
    QToolButton* SpeedButton1;  // "Drukuj"
    QToolButton* SpeedButton2;  // "Zamknij"
    QGroupBox* RadioGroup1;     // "Co widać?"
    QCheckBox* CheckBox1;       // "Zwiń powtórzenia"

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    void PoZastosowaniu(bool uklad) override;

private:
    std::array<QRadioButton*, 3> filtry_{};
    TPodsumowaniePrzydzialu lista_;
    TJedyneOkno<Tffprzydzpodsum> jedyne_;
};

extern Tffprzydzpodsum* ffprzydzpodsum;
