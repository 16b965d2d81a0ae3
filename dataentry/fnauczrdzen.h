#pragma once
// The teachers' table: surname, "Stopień, imię", the gap limit beside the
// teacher's current gaps, and the count of blocked slots ("Dyspozycja").

#include "dataentry/fdaneuniwerrdzen.h"

class TTabelaNauczycieli : public TTabelaDanych {
public:
    using TTabelaDanych::TTabelaDanych;

    static constexpr int kKolumnaLimitu = 2;
    static constexpr int kKolumnaDyspozycji = 3;

    int Ile() const override { return m_.Nauczyciele.Ile(); }
    int Kolumn() const override { return 4; }
    int LimitDodawania() const override { return Pojemnosc::kNauczycieli; }
    int KodPustejTabeli() const override { return 15; }
    int RodzajZaleznych() const override { return 1; }
    QString Naglowek(int x) const override;
    bool KolumnaTekstowa(int x) const override { return x <= 1; }
    const std::string& Nazwa(int y) const override { return m_.Nauczyciele[y].Nazwisko; }
    TColor Kolor(int y) const override { return m_.Nauczyciele[y].Kolor; }
    void UstawKolor(int y, TColor c) override { m_.Nauczyciele[y].Kolor = c; }

    // Gives `limit` to every listed teacher whose current gap sum is not
    // above it; the others keep theirs. Returns how many changed.
    int UstawLimitOkienek(const std::vector<int>& wiersze, int limit);

protected:
    QString Tekst(int x, int y) const override;
    std::string* PoleTekstu(int x, int y) override;
    void DodajRekord(int p) override { m_.Nauczyciele.Dodaj(m_, p); }
    void UsunRekord(int d) override { m_.Nauczyciele.Usun(m_, d); }
    TSkutekAkcji AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                              TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz) override;
};
