#pragma once
// "Grupy studenckie": the student groups' table (name, "Liczebność",
// "Dyspozycja").

#include "dataentry/ui/fdaneuniwer.h"

class Tffoddz : public Tffdaneuniwer {
    Q_OBJECT
public:
    explicit Tffoddz(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffoddz() override;

private:
    TJedyneOkno<Tffoddz> jedyne_;
};

extern Tffoddz* ffoddz;
