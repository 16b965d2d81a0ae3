#pragma once
// "Sposób realizacji przedmiotu": the six block lengths of every cell with
// at least two weekly hours; a left click on a sixth of the cell lengthens
// that block, a right click shortens it.

#include "dataentry/ui/fproguniwer.h"

class Tffspos : public Tffproguniwer {
    Q_OBJECT
public:
    explicit Tffspos(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffspos() override;

    // The grid's events (zrodlosiatki.h).
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;
    void OnMyszWOczkuAkcja(Celledi::TCellEdiModel* Sender, int x, int y, int xm, int ym, int Button) override;

    // A click `xm` pixels into the cursor cell.
    void CellEdi1MyszWOczkuAkcja(int x, int y, int xm, int przycisk);
    // "Kopiuj z poprzedniej kolumny".
    void SpeedButton1Click();

protected:
    void OpiszOczko(int g, int s, TTekstOczka& a) override;

private:
    void CellEdi1GrafOczko(int x, int y, int x0, int y0);

    TJedyneOkno<Tffspos> jedyne_;
};

extern Tffspos* ffspos;
