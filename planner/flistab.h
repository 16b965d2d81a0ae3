#pragma once
// "Lista wariantów dozwolonych i zabronionych.": the variants the engine
// found for one cell, for the user to choose one when "Auto" is off. Shown
// modally for each choice; the room list of the variant under the cursor
// stays beside it.

#include "engine/kontrolki.h"
#include "gui/oknosiatki.h"
#include "gui/sesja.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QToolButton;
class TAPanel;
class TKsztaltLegendy;
class TListaWariantow;

class Tfflistab : public QDialog, public TOknoSiatki, public IWyborWariantu {
    Q_OBJECT
public:
    Tfflistab(TSesja& sesja, QWidget* parent = nullptr);
    ~Tfflistab() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;
    void OnTopInfoAkcja(Celledi::TCellEdiModel* Sender, int poz, int Button, Celledi::TShiftState Shift) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;

    // The engine's chooser: shows the list modally; false when cancelled.
    std::optional<TWierszeWyboru> Wybierz(TListaWariantow& lista) override;

    // "Dodaj wpis": closes with the variant under the cursor when it may be chosen.
    void Dodaj();
    // "Zamknij": cancels the choice.
    void Anuluj();
    // Closes the window when the current choice is allowed (the room list's way).
    void ZamknijZWyborem();
    // The list being chosen from (null outside a choice).
    TListaWariantow* Lista() const { return lista_; }
    // The sort mode asked for when the list opens.
    int TrybSortu() const { return tryb_; }
    std::array<TColor, 7> Kolory() const;

    // The cursor moved to a variant: its first teacher and its slot (0 for
    // a variant about no slot) go to the teacher's windows that are open.
    std::function<void(int nauczyciel, int moment)> PoZmianieWariantu;

    TAPanel* Panel1;
    QLabel* Label7;
    std::array<TKsztaltLegendy*, 7> Ksztalty{};
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

public slots:
    void done(int r) override;

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // TOknoSiatki: the warning colours beside the frame.
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

private:
    bool MoznaZamknac();
    void PokazSale();
    void PokazNauczyciela();

    TJedyneOkno<Tfflistab> jedyne_;
    TListaWariantow* lista_ = nullptr;
    // the rows under the two windows' cursors as the choice closed
    TWierszeWyboru wiersze_;
    int tryb_ = 6;
};

extern Tfflistab* fflistab;
