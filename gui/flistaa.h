#pragma once
// " Wybierz": the one modal choose-one list of the planner. A window that
// needs a teacher, a student group, a subject, a room or a day starts a list
// (NowaLista), adds its candidates (DodajPozycje) and shows it (Wybierz),
// which returns the id of the row chosen or -1. Typing the first letters of
// a name narrows the list; the filter and the order are the core's
// (listawyboru.h). The window's grid travels in the plan file (bounds and
// grid layout).

#include "controls/core/listawyboru.h"
#include "gui/oknosiatki.h"
#include "gui/uslugi.h"

#include <QDialog>

class QLabel;
class QToolButton;

// the window's single object
class Tfflistaa;
extern Tfflistaa* fflistaa;

class Tfflistaa : public QDialog, public TOknoSiatki, public IListaWyboru {
    Q_OBJECT
public:
    explicit Tfflistaa(TSesja& sesja, QWidget* parent = nullptr);
    ~Tfflistaa() override;

    // The grid's events (zrodlosiatki.h).
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;

    void NowaLista(int rodzaj, char16_t znak) override;
    void DodajPozycje(std::int32_t klucz, std::int32_t id, std::int32_t indeks) override;
    int Wybierz(const QWidget& otwierajacy) override;

    // Wybierz up to the modal loop: false when nothing is to be shown.
    bool Przygotuj();
    // After the loop: the id chosen or -1.
    int Wynik() const;

    const TListaWyboru& Lista() const { return lista_; }
    bool Anulowano() const { return anulowano_; }

    QToolButton* SpeedButton1 = nullptr;  // take the cursor row and close
    QToolButton* SpeedButton2 = nullptr;  // close without a choice
    QLabel* Label1 = nullptr;             // "Ile pozycji?"
    QLabel* Label2 = nullptr;             // "Filtr"

public slots:
    void reject() override;

protected:
    // The grid record of a read plan comes on the first showing, after
    // Przygotuj set the rows: the list's own counts are set again.
    void PoZastosowaniu(bool uklad) override;

private:
    void Zbuduj();
    void UstawWiersze();
    void AkcjaEdit(std::uint16_t& klawisz, int przycisk);
    void OdswiezEtykiety();

    TListaWyboru lista_;
    bool anulowano_ = false;

    // the single window object points here while the window lives
    TJedyneOkno<Tfflistaa> jedyne_{fflistaa, this};
};
