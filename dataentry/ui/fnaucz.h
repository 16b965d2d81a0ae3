#pragma once
// "Nauczyciele": the teachers' table (surname, "Stopień, imię", the gap
// limit, "Dyspozycja").

#include "dataentry/ui/fdaneuniwer.h"

class Tffnaucz : public Tffdaneuniwer {
    Q_OBJECT
public:
    explicit Tffnaucz(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffnaucz() override;

private:
    TJedyneOkno<Tffnaucz> jedyne_;
};

extern Tffnaucz* ffnaucz;
