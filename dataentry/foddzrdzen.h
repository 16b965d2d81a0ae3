/*
 * Declares the student groups' table. It has three columns: name, size and blocked slots. It also
 * declares the display helper that the rooms' table reuses for capacity. The name is the only text
 * field and the size is the only number field, so the text box and paste affect just these two
 * columns. Other columns get null from both field accessors.
 */
#pragma once
// The student groups' table: name, "Liczebność" and the count of blocked
// slots ("Dyspozycja").

#include "dataentry/fdaneuniwerrdzen.h"

class TTabelaOddzialow : public TTabelaDanych {
public:
    using TTabelaDanych::TTabelaDanych;

    // The size column is the column that PoleLiczby exposes, so it is the one edited through the
    // shared 0..1000 size editor.
    static constexpr int kKolumnaLiczebnosci = 1;
    static constexpr int kKolumnaDyspozycji = 2;

    int Ile() const override { return m_.Oddzialy.Ile(); }
    int Kolumn() const override { return 3; }
    int LimitDodawania() const override { return Pojemnosc::kOddzialow; }
    int KodPustejTabeli() const override { return 21; }
    int RodzajZaleznych() const override { return 2; }
    QString Naglowek(int x) const override;
    const std::string& Nazwa(int y) const override { return m_.Oddzialy[y].Nazwa; }
    TColor Kolor(int y) const override { return m_.Oddzialy[y].Kolor; }
    void UstawKolor(int y, TColor c) override { m_.Oddzialy[y].Kolor = c; }

protected:
    QString Tekst(int x, int y) const override;
    // Column 0 is the only text field, so ZapiszTekst writes nothing in any other column.
    std::string* PoleTekstu(int x, int y) override { return x == 0 ? &m_.Oddzialy[y].Nazwa : nullptr; }
    // Exposing Liczebnosc here lets the base table's paste and text box store a size read from
    // text in this column.
    std::int32_t* PoleLiczby(int x, int y) override
    {
        return x == kKolumnaLiczebnosci ? &m_.Oddzialy[y].Liczebnosc : nullptr;
    }
    void DodajRekord(int p) override { m_.Oddzialy.Dodaj(m_, p); }
    void UsunRekord(int d) override { m_.Oddzialy.Usun(m_, d); }
    TSkutekAkcji AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                              TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz) override;
};

// A size or capacity as the tables show it: empty when 0 or less.
QString TekstLiczebnosci(std::int32_t v);
