#pragma once
// "Przydział Czynności": who teaches each subject to each group (teacher),
// where (room) and between which days ("Od:", "Do:"). "Wpisuj" picks the
// element the keys and clicks enter; the pop-up menu enters a value from a
// pick list, repeats the last one entered or removes it. Teacher commands
// act on the cursor cell, room and day commands on every selected cell with
// hours; every value goes to the group's whole team.

#include "dataentry/ui/fproguniwer.h"

#include <array>

class QAction;
class QGroupBox;
class QMenu;
class QRadioButton;

class Tffprzydz : public Tffproguniwer {
    Q_OBJECT
public:
    explicit Tffprzydz(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffprzydz() override;

    // The grid's events (zrodlosiatki.h).
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;

    // The element "Wpisuj" enters: 0 teachers, 1 rooms, 2 start days, 3 end days.
    enum TElement { kNauczyciele, kSale, kPoczatki, kZakonczenia };
    int Element() const;
    void UstawElement(int e);

    // ---- the twelve commands of the pop-up menu ----
    void Wpisznaucz1Click();
    void Powtorznaucz1Click();
    void Usunnaucz1Click();
    void Wpiszsale1Click();
    void Powtorzsale1Click();
    void Usunsale1Click();
    void WpiszzacznijodClick();
    void PowtorzzacznijodClick();
    void UsunzacznijodClick();
    void WpiszskonczdoClick();
    void PowtorzskonczdoClick();
    void UsunskonczdoClick();
    // "Powtórz ostatnią akcję (także klawisz +)"
    void SpeedButton1Click();
    // The summaries of groups and of teachers.
    void SpeedButton5Click();
    void SpeedButton6Click();
    // A key or a click on the cursor cell.
    void CellEdi1AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk);

    // The values remembered for the whole run (also across plans).
    short ostatniNauczyciel = kBrakIndeksu;
    short ostatniaSala = kBrakIndeksu;
    int ostatniPoczatek = -1;
    int ostatniKoniec = -1;

    QGroupBox* RadioGroup1;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QMenu* PopupMenu1;

protected:
    void OpiszOczko(int g, int s, TTekstOczka& a) override;

private:
    void CellEdi1GrafOczko(int x, int y, int x0, int y0);
    QAction* Akcja(const char* nazwa, const QString& tekst, void (Tffprzydz::*polecenie)());
    // The entering, repeating and removing command of the current element.
    void Wpisz();
    void Powtorz();
    void Usun();
    // After commands on `zmienionych` cells (`zespol`: one of them shares a
    // team): the modified mark, the dependent windows, the repaint.
    void PoPoleceniu(int zmienionych, bool zespol);
    // Runs `f` on every selected cell (column-major); with `zGodzinami` only
    // on cells that have weekly hours.
    template <class F>
    void Zaznaczone(bool zGodzinami, F f);
    void WpiszDzien(bool poczatek, int dzien);
    void UsunDzien(bool poczatek);
    int WybierzDzien();

    std::array<QRadioButton*, 4> elementy_{};
    char16_t klawisz_ = 0;
    TJedyneOkno<Tffprzydz> jedyne_;
};

extern Tffprzydz* ffprzydz;
