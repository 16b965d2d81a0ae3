#pragma once
// "Program nauczania": the weekly hours of every group in every subject,
// typed or clicked on the cursor cell (never below the lessons already
// placed), and the copy of the previous column.

#include "dataentry/ui/fproguniwer.h"

class Tffprog : public Tffproguniwer {
    Q_OBJECT
public:
    explicit Tffprog(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffprog() override;

    // The grid's events (zrodlosiatki.h).
    void OnAkcjaEdit(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) override;

    // A key or a click on the cursor cell (button 1 left, 2 right, 0 key).
    void CellEdi1AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk);
    // "Kopiuj z poprzedniej kolumny".
    void SpeedButton1Click();

protected:
    void OpiszOczko(int g, int s, TTekstOczka& a) override;

private:
    TJedyneOkno<Tffprog> jedyne_;
};

extern Tffprog* ffprog;
