#pragma once
// "Przedmioty": the subjects' table (name, the partner subject "Dzielony z",
// "Zespoły"). The teams column opens the teams editor; a red circle there
// marks a subject whose teams disagree on weekly hours.

#include "dataentry/ui/fdaneuniwer.h"

class Tffzesp;

class Tffprzedm : public Tffdaneuniwer {
    Q_OBJECT
public:
    explicit Tffprzedm(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffprzedm() override;

    // The grid's events (zrodlosiatki.h).
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;

    // The partner pick of subject `wiersz`; true when a partner was chosen.
    bool WybierzDzielony(int wiersz);

    // The teams editor the "Zespoły" column opens (the program's single
    // one when not set).
    Tffzesp* Zespoly = nullptr;

protected:
    void Otworz(TOknoAkcji co, int y) override;

private:
    TJedyneOkno<Tffprzedm> jedyne_;
};

extern Tffprzedm* ffprzedm;
