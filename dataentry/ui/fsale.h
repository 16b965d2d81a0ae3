#pragma once
// "Izby lekcyjne": the rooms' table (name, "Pojemność", three owners chosen
// with the keys N, O, P, "Dyspozycja").

#include "dataentry/ui/fdaneuniwer.h"

class Tffsale : public Tffdaneuniwer {
    Q_OBJECT
public:
    explicit Tffsale(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffsale() override;

private:
    TJedyneOkno<Tffsale> jedyne_;
};

extern Tffsale* ffsale;
