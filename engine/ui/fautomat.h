#pragma once
// "Automat": the saved batch runs as rows (name, batch, last count, save
// after the run), edited in place, copied and pasted, coloured, added and
// deleted, printed, and run from the cursor row on with "Auto" ticked. Every
// cell reads or writes the run of its row in the plan's automat list.

#include "gui/oknosiatki.h"
#include "gui/sesja.h"

#include <QDialog>

#include <functional>

class QToolButton;
class QWidget;

namespace Kolor {
class TKolor;
}

class Tffautomat : public QDialog, public TOknoSiatki {
    Q_OBJECT
public:
    explicit Tffautomat(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffautomat() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnClipboardToOczko(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;

    // Shows the window modally with the plan editor's "Auto" box ticked,
    // then gives the box its former state.
    void Pokaz(const QWidget& otwierajacy);

    // ---- what the rest of the program supplies ----
    // The batch dialog over the session's batch; true when accepted.
    std::function<bool()> PokazWsad;
    // The add-count dialog: how many to add to `ile` present, at most up to
    // `limit` in all, `domyslnie` offered; 0 when nothing is to be added.
    std::function<int(int ile, int limit, int domyslnie)> IleDodac;
    // Writes the plan file under the save name, without the plan cursor.
    std::function<bool()> ZapiszPlan;

    // ---- the tool buttons ----
    void Dodaj();
    void Skasuj();
    void Uruchom();
    // The picked colour to every selected row.
    void UstawKolorWierszy(TColor kolor);

    QWidget* P_gorny;
    QToolButton* SpeedButton1;  // "Dodaj"
    QToolButton* SpeedButton2;  // "Skasuj"
    QToolButton* SpeedButton3;  // "Uruchom od wiersza z kursorem"
    QToolButton* SpeedButton4;  // "Wydrukuj"
    QToolButton* SpeedButton5;  // "Zamknij"
    Kolor::TKolor* Kolor1;

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    // TOknoSiatki: a layout read from the file brings its own counts; the
    // rows are the runs.
    void PoZastosowaniu(bool uklad) override;

private:
    void AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk);
    int Wierszy() const;

    TJedyneOkno<Tffautomat> jedyne_;
    // The runs as they stood when the paste under way began (see
    // TWklejanieAutomatu); null between pastes.
    std::unique_ptr<class TWklejanieAutomatu> wklejanie_;
};

extern Tffautomat* ffautomat;
