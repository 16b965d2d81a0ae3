#pragma once
// "Dogrywka - jakich przedmiotów brakuje?": the subjects the group under the
// plan editor's cursor still lacks, and for the subject under this window's
// cursor the slots of the week where it could still go, handed to the
// group's availability window as marks. A companion window of the editor
// (kind 6): it follows the editor's cursor while its button is down.

#include "engine/najlepsze.h"
#include "gui/oknapomocnicze.h"
#include "gui/oknosiatki.h"
#include "gui/sesja.h"

#include <QDialog>

#include <functional>

class QLabel;

class Tffkonc : public QDialog, public TOknoSiatki, public IOknoPomocnicze {
    Q_OBJECT
public:
    explicit Tffkonc(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffkonc() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;

    // Fills the missing subjects of group g, shows the window and tries the
    // subject under the cursor.
    void PokazDlaGrupy(int g, int moment);
    // Tries the subject under the cursor at every slot and hands the marks
    // to the group availability window.
    void SprawdzSloty();

    // As the plan editor's companion 6: the cursor cell's group and slot
    // (PokazDlaGrupy); the editor closes it with its button 6 up (or
    // closing itself).
    void Pokaz(const TKursorPomocniczych& k) override { PokazDlaGrupy(k.Grupa, k.Moment); }
    void Zamknij() override;

    // ---- what the rest of the program supplies ----
    // The group availability window with the marks (one byte per slot of
    // the week: 0 none, 1 rebuilds another group, 2 fits), its focus and its
    // closing.
    std::function<void(int grupa, int moment, const TUCharWektor& znaczniki)> PokazDostepnoscGrupy;
    std::function<void()> AktywujDostepnoscGrupy;
    std::function<void()> ZamknijDostepnoscGrupy;
    // The teacher availability window at a slot, and its closing.
    std::function<void(int nauczyciel, int moment)> PokazDostepnoscNauczyciela;
    std::function<void()> ZamknijDostepnoscNauczyciela;
    // The teacher's assignment view (teams once, the subject and group given),
    // and its closing.
    std::function<void(int nauczyciel, int przedmiot, int grupa)> PokazPrzydzialNauczyciela;
    std::function<void()> ZamknijPrzydzialNauczyciela;
    // The window closed by itself: the editor's button 6 goes up.
    std::function<void()> PoZamknieciu;

    // ---- its own members ----
    TInt16Wektor Brakujace;
    bool NauczycielOtwarty = false;
    bool PrzydzialOtwarty = false;
    int Grupa = 0;
    int Moment = 0;
    TUCharWektor Znaczniki;

    QLabel* Panel1;

protected:
    // Esc closes the window.
    bool KlawiszOkna(QKeyEvent& k) override;
    void closeEvent(QCloseEvent* e) override;
    // TOknoSiatki: a layout read from the file brings its own counts; the
    // rows are the missing subjects.
    void PoZastosowaniu(bool uklad) override;

private:
    int PrzedmiotWiersza(int y) const;
    int NauczycielWiersza(int y) const;

    TJedyneOkno<Tffkonc> jedyne_;
    bool wypelnianie_ = false;  // the rows are being refilled: cursor moves are not the user's
    bool zamykanie_ = false;
};

extern Tffkonc* ffkonc;
