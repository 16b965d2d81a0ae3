#pragma once
// The data check: forty rules run in a fixed order over the data model (week,
// teachers, groups, subjects, rooms, curriculum and activity assignment), the
// slot tables and the engine's working model. Each rule leaves a result row:
// passed or not, how grave a failure is, and a text. Many rules repair what
// they find while they check; the run then tells the caller to mark the plan
// modified.
//
// The check window holds one TKontrola and shows its rows; it hooks Pompa to
// process its pending messages and PoRegule to repaint the row just done.

#include "model/stale.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct TModel;
class TPlan;
class TUlozone;
class TDysp;

constexpr int kRegulKontroli = 40;

// Row colours (0x00BBGGRR): passed, failed critical, failed awkward.
constexpr std::uint32_t kKolorZaliczonej = 0x00FFFF00;
constexpr std::uint32_t kKolorKrytycznej = 0x000000FF;
constexpr std::uint32_t kKolorNiezrecznosci = 0x00FF00FF;

class TKontrola {
public:
    TKontrola(TModel& model, TPlan& plan);
    TKontrola(const TKontrola&) = delete;
    TKontrola& operator=(const TKontrola&) = delete;

    // A fresh showing: every result "?", not passed, critical.
    void Zeruj();
    // Rebuilds the working model and runs the forty rules in row order. True
    // when a rule of rows 16-22 or 26-37 failed, or rule 39 removed formats:
    // the model was repaired and the plan is to be marked modified.
    bool Sprawdz();
    // Sprawdz; the caller marks the plan modified when it returns true.
    bool Uruchom();

    // Every curriculum cell with hours (subjects in index order, groups in
    // index order within each) names a teacher. False at the first cell that
    // does not, with its group and subject.
    bool PrzydzialKompletny(short& grupa, short& przedmiot);

    // Row titles, each with its leading blank, in Windows-1250 and in UTF-8.
    static const std::string& Tytul(int regula);
    static const char* TytulUtf8(int regula);
    // The colour the row is shown in.
    std::uint32_t Kolor(int regula) const;

    // ---- result rows ----
    std::array<std::string, kRegulKontroli> Wynik;         // Windows-1250
    std::array<std::uint8_t, kRegulKontroli> Zaliczona{};  // 1 = passed
    std::array<std::uint8_t, kRegulKontroli> Waga{};       // 1 = critical, 0 = awkwardness

    // Called where the window processes its pending messages: once before the
    // working model is rebuilt and before rules 6, 8, 17, 22, 23, 24, 25, 26.
    std::function<void()> Pompa;
    // Called after each rule with its row, whose result is then final.
    std::function<void(int regula)> PoRegule;

    // ---- counts taken at the start of a run ----
    short IleNauczycieli = 0;
    short IleGrup = 0;
    short IlePrzedmiotow = 0;
    short IleSal = 0;
    int IleDni = 0;
    int IleMomentow = 0;

private:
    void Pompuj();
    void Zalicz(int regula);
    void Zalicz(int regula, const std::string& tekst);
    void Oblej(int regula, const std::string& tekst);

    // Names as the result texts show them (Windows-1250).
    const std::string& Nauczyciel(int t) const;
    const std::string& Grupa(int g) const;
    const std::string& Przedmiot(int s) const;
    const std::string& Sala(int r) const;
    std::string OpisMomentu(int moment) const;
    std::string NazwaDnia(int dzien) const;

    // Against the counts taken when the check started.
    bool JestNauczyciel(int t) const { return IndeksWZakresie(t, IleNauczycieli); }
    bool JestGrupa(int g) const { return IndeksWZakresie(g, IleGrup); }
    bool JestPrzedmiot(int s) const { return IndeksWZakresie(s, IlePrzedmiotow); }
    bool JestSala(int r) const { return IndeksWZakresie(r, IleSal); }
    // The room of group g at the slot paired with a subject entry that names
    // an existing subject.
    bool GrupaMaSale(int g, int moment, int r) const;

    // The rules, each named after what it checks; the comment is its row.
    void Regula(int regula);                      // runs the rule of a row
    void CzySaDane(int regula);                   // 0-5: slots, teachers, groups, subjects, rooms, curriculum hours
    void PrzydzialWypelniony();                   // 6
    void SaleDlaPrzydzialu();                     // 7
    void ZgodnoscZespolow(int regula, int tryb);  // 8-10, 15
    void NauczycieleBezObciazen();                // 11
    void GrupyBezObciazen();                      // 12
    void PrzedmiotyNiewykorzystane();             // 13
    void SaleNiewykorzystane();                   // 14
    void DlugosciTabel();                         // 16
    void OkienkaNauczycieli();                    // 17
    void ZdublowaneWpisyNauczycieli();            // 18
    void SumyGodzinNauczycieli();                 // 19
    void SumyGodzinGrup();                        // 20
    void SumyGodzinPrzedmiotowWGrupach();         // 21
    void ZnacznikiPrzedmiotuWDniu();              // 22
    void WpisyGrupWDniu();                        // 23
    void WpisyNauczycieliWDniu();                 // 24
    void RozlozeniePrzedmiotowWTygodniu();        // 25
    void ZbytDuzeBloki();                         // 26
    void PogwalconeZakazy();                      // 27
    void DniRozpoczeciaIZakonczenia();            // 28
    void PogwalconeDniRozpoczeciaIZakonczenia();  // 29
    void WpisyBezPrzydzialu();                    // 30
    void SaleWpisaneNiewlasciwie();               // 31
    void NauczycieleWpisaniNiewlasciwie();        // 32
    void RozneSaleWZespolach();                   // 33
    void WpisyNiezgodneZPrzydzialem();            // 34
    void PusteWpisyNauczycieli();                 // 35
    void PusteWpisyGrup();                        // 36
    void PusteWpisySal();                         // 37
    void LiczbaRetuszy();                         // 38
    void PusteFormaty();                          // 39

    TModel& m_;
    TPlan& plan_;
    TInt16Wektor lista_;  // rules 11-14
    bool usunietoFormaty_ = false;
};
