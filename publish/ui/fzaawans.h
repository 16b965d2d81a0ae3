#pragma once
// "Zaawansowanie pracy": how far the timetable has got. The totals of the
// whole plan on top; below, the same four numbers for every teacher (left)
// and every group (right), complete rows in aqua. A left click on a row opens
// that person's micro-plan, a right click the assignment view; closing the
// window closes the windows it opened. The plan editor and the batch window
// open it modally.

#include "gui/podgladklawiszy.h"
#include "gui/sesja.h"
#include "publish/ui/towarzysze.h"
#include "publish/zaawansowanie.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSplitter;
class QToolButton;

namespace Celledi {
class TCellEdi;
}

class Tffzaawans : public QDialog {
    Q_OBJECT
public:
    Tffzaawans(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffzaawans() override;

    // Shows the window modally with the totals and lists of the plan as it
    // is now.
    void Pokaz(const QWidget& otwierajacy);

    // ---- what the events do ----
    // "Co widać?": 0 "Wszyscy", 1 "Z brakami", 2 "Zrealizowani".
    void UstawFiltr(int filtr);
    // "Redukuj godziny nauczyciela w zespołach".
    void UstawZespolowo(bool tak);
    // A click on row y of the left (teachers) or right (groups) list.
    void Klik(bool lewa, int y, int przycisk);

    const Publikacja::TZaawansowanie& Zaawansowanie() const { return z_; }

    QFrame* Panel1;
    QToolButton* SpeedButton1;  // "Zamknij"
    QGroupBox* RadioGroup1;
    std::array<QRadioButton*, 3> Pozycje{};
    QCheckBox* CheckBox1;
    QToolButton* SpeedButton2;  // "Drukuj lewy panel"
    QToolButton* SpeedButton3;  // "Drukuj prawy panel"
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QFrame* Panel2;
    QLabel* Label1;
    QSplitter* Splitter1;
    Celledi::TCellEdi* CellEdi1;  // teachers
    Celledi::TCellEdi* CellEdi2;  // groups

    // The windows this one opened: teacher micro-plan, group micro-plan,
    // group assignment view, teacher assignment view.
    std::array<bool, 4> Otwarte{};

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Every way of closing ends here: the windows opened from here close.
    void done(int r) override;

private:
    // The window's events of one grid, added to the list's own.
    class TStrona : public Celledi::IZrodloSiatki {
    public:
        TStrona(Tffzaawans& okno, bool lewa) : okno_(okno), lewa_(lewa) {}
        void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
        void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                     Celledi::TShiftState Shift) override;

    private:
        Tffzaawans& okno_;
        bool lewa_;
    };

    void Siatka(Celledi::TCellEdi& g, bool lewa);
    void Przebuduj();
    void ZamknijOtwarte();
    // Esc and Enter close the window, whichever list has the focus.
    bool KlawiszOkna(QKeyEvent& k);

    TSesja& sesja_;
    TTowarzysze& tow_;
    Publikacja::TZaawansowanie z_;
    TStrona lewa_{*this, true};
    TStrona prawa_{*this, false};
    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};

extern Tffzaawans* ffzaawans;
