#pragma once
// "Zespoły na wybranym przedmiocie": the teams of one subject on a sheet of
// 30 teams by 40 group slots, opened modally from the subjects' table and
// stored back into the subject when it closes. A subject with more teams or
// larger teams than the sheet holds (a CSV import allows both) is not
// opened: a message says why, and its teams stay as they are.

#include "dataentry/fzesprdzen.h"
#include "gui/oknosiatki.h"

#include <QDialog>

class QLabel;
class QToolButton;

class Tffzesp : public QDialog, public TOknoSiatki {
    Q_OBJECT
public:
    explicit Tffzesp(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffzesp() override;

    // The grid's events (zrodlosiatki.h).
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnClipboardToOczko(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;

    // Edits the teams of subject s; returns when the window closes. The plan
    // is marked modified afterwards, changed or not. False when the subject
    // was refused (nothing shown but the message).
    bool Pokaz(const QWidget& otwierajacy, int s);
    // Loads subject s's teams into the sheet and stores them back at once.
    void Przepisz(int s);

    TArkuszZespolow& Arkusz() { return arkusz_; }

    QLabel* P_gorny;
    QToolButton* SpeedButton1;  // "Wydrukuj"
    QToolButton* SpeedButton2;  // "Zamknij"

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    void closeEvent(QCloseEvent* e) override;
    void PoZastosowaniu(bool uklad) override;

private:
    void PodlaczSiatke();
    void WybierzGrupe(int slot, int zespol, char16_t znak);
    void ZapiszPrzyZamknieciu();

    TArkuszZespolow arkusz_;
    bool otwarty_ = false;
    TJedyneOkno<Tffzesp> jedyne_;
};

extern Tffzesp* ffzesp;

// The message shown instead of the editor for a subject that does not fit.
QString KomunikatZaDuzychZespolow(const TModel& m, int s);
