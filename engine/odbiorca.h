#pragma once
// Where the variant generator sends what it finds for one cell: scored
// variants, reason records and room options. The variant list is the usual
// receiver; it applies its own filter.

class IOdbiorcaWariantow {
public:
    virtual ~IOdbiorcaWariantow() = default;
    // One variant or reason record; true when it was taken.
    virtual bool DodajWariant(int ocena, int moment, int grupa, int przedmiot, int dlugosc, int powod, int flagi,
                              int wstawien, int usuniec) = 0;
    // One room option of the last variant taken.
    virtual void DodajSale(int ocena, int sala, int powod, int flagi) = 0;
    // Nothing more will be taken (stop at the first choosable variant, and one is in).
    virtual bool Zamkniety() const = 0;
    // Whether a record refused for this reason could be taken now; the
    // generator leaves out what would only be dropped. A receiver that cannot
    // tell takes every reason.
    virtual bool PrzyjmiePowod(int powod) const { return true; }
    // At most this many room options of the last variant follow.
    virtual void ZapowiedzSale(int ile) {}
};
