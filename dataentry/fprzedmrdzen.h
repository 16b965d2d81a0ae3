#pragma once
// The subjects' table: name, the partner subject it is split with
// ("Dzielony z") and the number of its teams ("Zespoły"). Pairs are kept
// symmetric: pairing two subjects first frees their former partners.

#include "dataentry/fdaneuniwerrdzen.h"

class TTabelaPrzedmiotow : public TTabelaDanych {
public:
    using TTabelaDanych::TTabelaDanych;

    static constexpr int kKolumnaPartnera = 1;
    static constexpr int kKolumnaZespolow = 2;

    int Ile() const override { return m_.Przedmioty.Ile(); }
    int Kolumn() const override { return 3; }
    int LimitDodawania() const override { return Pojemnosc::kPrzedmiotow; }
    int KodPustejTabeli() const override { return 26; }
    int RodzajZaleznych() const override { return 3; }
    int MaksTekstu() const override { return kMaksNazwyPrzedmiotu; }
    QString Naglowek(int x) const override;
    bool MemoEdytowalne(int x) const override { return x == 0; }
    const std::string& Nazwa(int y) const override { return m_.Przedmioty[y].Nazwa; }
    TColor Kolor(int y) const override { return m_.Przedmioty[y].Kolor; }
    void UstawKolor(int y, TColor c) override { m_.Przedmioty[y].Kolor = c; }

    // Candidates of the partner pick of subject y: every subject but y and
    // its current partner, by index.
    std::vector<TPozycjaMenu> KandydaciPartnera(int y) const;
    // Pairs y with q, freeing the former partners of both first.
    void UstawPartnera(int y, int q);
    // Unpairs y and its partner; false when y had none.
    bool UsunPartnera(int y);
    // Whether the subject's teams disagree on weekly hours (the red marker
    // of the "Zespoły" column).
    bool NiezgodneZespoly(int y) const;

protected:
    QString Tekst(int x, int y) const override;
    bool KolorowanaKolumna(int x) const override { return x <= kKolumnaPartnera; }
    std::string* PoleTekstu(int x, int y) override { return x == 0 ? &m_.Przedmioty[y].Nazwa : nullptr; }
    void DodajRekord(int p) override { m_.Przedmioty.Dodaj(m_, p); }
    void UsunRekord(int d) override { m_.Przedmioty.Usun(m_, d); }
    TSkutekAkcji AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                              TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz) override;
};
