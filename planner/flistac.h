#pragma once
// "Sale do wariantu": the room options of the variant under the variant
// list's cursor, beside that list while a choice is made with room options on.

#include "gui/oknosiatki.h"
#include "gui/sesja.h"

#include <QDialog>

#include <functional>

class QLabel;
class TAPanel;
class TKsztaltLegendy;
class TListaWariantow;
struct TPozycjaMenuPrzedm;

class Tfflistac : public QDialog, public TOknoSiatki {
    Q_OBJECT
public:
    Tfflistac(TSesja& sesja, QWidget* parent = nullptr);
    ~Tfflistac() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;
    void OnTopInfoAkcja(Celledi::TCellEdiModel* Sender, int poz, int Button, Celledi::TShiftState Shift) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;

    // Shows (or repaints) the room options of variant `wariant`; nothing
    // when room options are off.
    void Pokaz(TListaWariantow& lista, int wariant);
    // The option row under the cursor.
    int Kursor() const;
    int Wariant() const { return wariant_; }
    // Closes without asking (the variant list closes it with itself).
    void Schowaj();

    // The cursor moved to a room option: its room (kBrakIndeksu when it names none)
    // and the variant's slot (0 for none) go to the room's window if open.
    std::function<void(int sala, int moment)> PoZmianieSali;

    TAPanel* Panel1;
    QLabel* Label7;
    TKsztaltLegendy* Shape1;
    TKsztaltLegendy* Shape2;

protected:
    // A typed character: Esc cancels both windows, any other closes them
    // when the variant may be chosen; either way the character is consumed.
    bool KlawiszOkna(QKeyEvent& k) override;
    // TOknoSiatki: the two legend colours beside the frame.
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;
    void showEvent(QShowEvent* e) override;

private:
    // The variant shown, null for none.
    TPozycjaMenuPrzedm* PozycjaWariantu();
    void ZamknijOba(bool anuluj);
    int Wierszy() const;
    void PolozObokListy();

    TJedyneOkno<Tfflistac> jedyne_;
    TListaWariantow* lista_ = nullptr;
    int wariant_ = -1;
    // The window has a place of its own (the plan's record gave one, or it
    // was put beside the variant list once; the user may have moved it
    // since): it opens there again.
    bool polozone_ = false;
    bool zRekordu_ = false;
};

extern Tfflistac* fflistac;
