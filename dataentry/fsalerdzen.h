#pragma once
// The rooms' table: name, "Pojemność", three owner slots (a teacher, a
// group or a subject the room belongs to, chosen with the keys N, O, P) and
// the count of blocked slots ("Dyspozycja").

#include "dataentry/fdaneuniwerrdzen.h"

class TTabelaSal : public TTabelaDanych {
public:
    using TTabelaDanych::TTabelaDanych;

    static constexpr int kKolumnaPojemnosci = 1;
    static constexpr int kPierwszaKolumnaWlasciciela = 2;
    static constexpr int kKolumnaDyspozycji = 5;

    int Ile() const override { return m_.Sale.Ile(); }
    int Kolumn() const override { return 6; }
    int LimitDodawania() const override { return Pojemnosc::kSal; }
    int KodPustejTabeli() const override { return 30; }
    int RodzajZaleznych() const override { return 4; }
    QString Naglowek(int x) const override;
    const std::string& Nazwa(int y) const override { return m_.Sale[y].Nazwa; }
    TColor Kolor(int y) const override { return m_.Sale[y].Kolor; }
    void UstawKolor(int y, TColor c) override { m_.Sale[y].Kolor = c; }

    // True when no owner slot of room y holds (rodzaj, indeks).
    bool NieJestWlascicielem(int y, int rodzaj, int indeks) const;
    // Every record of the kind (0 teachers, 1 groups, 2 subjects) that does
    // not own room y yet, by index.
    std::vector<TPozycjaMenu> KandydaciWlasciciela(int y, int rodzaj) const;
    // The owner kind a key asks for: 'N' teacher, 'O' group, 'P' subject
    // (either case); -1 for any other key.
    static int RodzajKlawisza(TKlawisz k);

protected:
    QString Tekst(int x, int y) const override;
    std::string* PoleTekstu(int x, int y) override { return x == 0 ? &m_.Sale[y].Nazwa : nullptr; }
    std::int32_t* PoleLiczby(int x, int y) override
    {
        return x == kKolumnaPojemnosci ? &m_.Sale[y].Pojemnosc : nullptr;
    }
    void DodajRekord(int p) override { m_.Sale.Dodaj(m_, p); }
    void UsunRekord(int d) override { m_.Sale.Usun(m_, d); }
    TSkutekAkcji AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                              TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz) override;

private:
    QString TekstWlasciciela(const TSala& s, int slot) const;
};
