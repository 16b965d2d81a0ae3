#pragma once
// The assignment views "Mikroprzydział": what the activity assignment gives
// one teacher (Tffmprzydznaucz) or one student group (Tffmprzydzoddz), with
// the weekly hours, the entries, the entries in the editing period and what
// remains; complete rows are green, a header click sorts. The plan editor
// keeps them beside its cursor as its companions 10 and 9; the progress
// window and the finishing tool open them for a chosen person.

#include "dataentry/mprzydz.h"
#include "gui/oknapomocnicze.h"
#include "gui/oknosiatki.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QToolButton;
class TAPanel;

class Tffmprzydzuniwer : public QWidget, public TOknoSiatki, public IOknoPomocnicze {
    Q_OBJECT
public:
    Tffmprzydzuniwer(TSesja& sesja, TBlokOkna blok, TMikroprzydzial::TRodzaj rodzaj, const QString& nazwa,
                     const QString& tytul, QWidget* parent = nullptr);
    ~Tffmprzydzuniwer() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnTopInfoAkcja(Celledi::TCellEdiModel* Sender, int poz, int Button, Celledi::TShiftState Shift) override;

    // Rebuilds the rows of `osoba` (a teacher's teams once when
    // `zespolowo`) and shows them with the cursor on the row of (klucz1,
    // klucz2), or on row 0 when either is none. Without rows the window is
    // neither shown nor repainted (its caption and rows are replaced).
    void Pokaz(int osoba, bool zespolowo, int klucz1, int klucz2);
    // As the plan editor's companion: the cursor cell's teacher (group),
    // teams once, the cursor on row 0. Closing it lets its button go up
    // (PoZamknieciu).
    void Pokaz(const TKursorPomocniczych& k) override;
    void Zamknij() override { close(); }
    // Empties the rows, builds them for the person, sorts them, sets the
    // caption; returns the row count.
    virtual int ZbudujWiersze();
    int ZnajdzWiersz(int klucz1, int klucz2) const { return lista_.ZnajdzWiersz(klucz1, klucz2); }
    // A click on the header of column p.
    void CellEdi1TopInfoAkcja(int p);
    void SpeedButton1Click();

    const TMikroprzydzial& Lista() const { return lista_; }
    // The window closed: the plan editor's companion button goes up.
    std::function<void()> PoZamknieciu;

    TAPanel* APanel1;
    QToolButton* SpeedButton1;  // "Drukuj"
    QToolButton* SpeedButton2;  // "Zamknij"
    QCheckBox* CheckBox1;       // "Zawsze na wierzchu"

protected:
    void closeEvent(QCloseEvent* e) override;
    // Esc in the grid closes the window.
    bool KlawiszOkna(QKeyEvent& k) override;
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

    // The working model while the plan editor shows it, else none.
    const TPlan* PlanEdytora() const;

private:
    TOknoNaWierzchu& Stan(TStanOkien& st) const;
    const TOknoNaWierzchu& Stan(const TStanOkien& st) const;
    void NaWierzchu(bool tak);
    void UstawWiersze();

    TMikroprzydzial lista_;
};

class Tffmprzydznaucz : public Tffmprzydzuniwer {
    Q_OBJECT
public:
    explicit Tffmprzydznaucz(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffmprzydznaucz() override;

private:
    TJedyneOkno<Tffmprzydznaucz> jedyne_;
};

class Tffmprzydzoddz : public Tffmprzydzuniwer {
    Q_OBJECT
public:
    explicit Tffmprzydzoddz(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffmprzydzoddz() override;

private:
    TJedyneOkno<Tffmprzydzoddz> jedyne_;
};

extern Tffmprzydznaucz* ffmprzydznaucz;
extern Tffmprzydzoddz* ffmprzydzoddz;
