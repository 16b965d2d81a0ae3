#pragma once
// "Najlepsze propozycje w zaznaczonym obszarze": the variants of every cell
// of the batch, best first, of which the window shows as many rows as its
// counter says; the variant under the cursor when the window closes (unless
// by Esc) moves the plan editor's cursor to its cell.

#include "engine/najlepsze.h"
#include "gui/oknosiatki.h"
#include "gui/sesja.h"

#include <QDialog>

#include <functional>

class QLabel;
class QSpinBox;
class QToolButton;

class Tffnajlepsze : public QDialog, public TOknoSiatki {
    Q_OBJECT
public:
    explicit Tffnajlepsze(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffnajlepsze() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;

    // Generates and sorts the variants of the batch, shows them modally and
    // moves the editor's cursor to the chosen one.
    void Pokaz(const QWidget& otwierajacy);

    // ---- what the rest of the program supplies ----
    // Moves the plan editor's cursor (data coordinates; the row only when
    // the chosen slot is shown).
    std::function<void(const TKursorNajlepszego& k)> UstawKursorEdytora;
    // The teacher and the group availability windows, each shown at the
    // moment when it is visible.
    std::function<void(int nauczyciel, int moment)> PokazNauczyciela;
    std::function<void(int grupa, int moment)> PokazGrupe;

    int Wariantow() const { return wariantow_; }
    bool Anulowano = false;

    QLabel* P_gorny;
    QSpinBox* UpDown1;          // rows shown ("Edit3" with its up-down)
    QToolButton* SpeedButton1;  // "Zamknij"
    QLabel* Label1;

protected:
    // Esc cancels, Enter takes the variant, whichever control has the focus.
    bool KlawiszOkna(QKeyEvent& k) override;
    // TOknoSiatki: the rows shown beside the frame.
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

private:
    const TPozycjaMenuPrzedm* Wariant(int y) const;
    void Zamknij(bool anuluj);
    void PokazDostepnosc();

    TJedyneOkno<Tffnajlepsze> jedyne_;
    int wariantow_ = 0;
};

extern Tffnajlepsze* ffnajlepsze;
