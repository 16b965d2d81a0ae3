#pragma once
// The options of a plan: the engine's signal and planning switches, display
// settings, the undo store's settings and the XML export's settings. They
// travel in the plan file right after the data sections.

#include "model/strumien.h"

#include <array>
#include <cstdint>
#include <string>

class TOpcje {
public:
    static constexpr int kSygnalow = 23;
    static constexpr int kPrzelacznikowPlanowania = 6;
    // Planning switch that "Auto" forces on: "Łącz tylko Przedmioty Dzielone".
    static constexpr int kLaczTylkoDzielone = 4;

    TOpcje() = default;

    // Backs up the signal and planning switches unless a backup is held.
    void ZapamietajOpcje();
    // Brings the backed-up switches back and drops the backup, if one is held.
    void PrzywrocOpcje();
    // Drops the backup without restoring it (a plan read or recreated).
    void PorzucKopie() { KopiaZapamietana = 0; }

    // The plan editor's "Auto" box ticked: back up, then force switch 4 on.
    void WlaczAuto();
    // The box unticked: every switch as it was before "Auto".
    void WylaczAuto() { PrzywrocOpcje(); }

    // Reads the options block; files before version 75 have none (nothing is
    // read), files before 83 have no XML fields (they keep their values).
    // Throws EStrumien on a short block and leaves the options unchanged.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    // Always the whole, newest block.
    void Zapisz(TStrumienZapisu& s) const;

    // The 37-byte options block that files before version 75 keep among the
    // window blocks: it carries planning switches 0 to 4 only.
    void OdczytajStaryBlok(TStrumienOdczytu& s);

    // ---- members, in the order of the backup ----
    std::uint8_t KopiaZapamietana = 0;     // 1 while Kopia holds the switches
    std::array<std::uint8_t, 35> Kopia{};  // first 29 bytes: signals, then planning switches
    std::array<std::uint8_t, kSygnalow> Sygnaly = Jedynki<kSygnalow>();  // signal of reason code k on/off
    std::array<std::uint8_t, kPrzelacznikowPlanowania> PrzelacznikiPlanowania{1, 1, 1, 0, 1, 0};  // CheckBox150..155
    std::uint8_t RezerwaA = 1;                       // kept with the file only
    std::uint8_t RezerwaB = 1;                       // kept with the file only
    std::uint8_t WersjaWpisu = 0;                    // version stamped into each entry written into the plan
    std::uint8_t ImiePrzedNazwiskiem = 1;            // first name (degree) before a teacher's surname
    std::uint8_t EksponujOstatnie = 0;               // "*" on a subject's last lesson of the week
    std::uint8_t RezerwaC = 0;                       // kept with the file only
    std::int32_t GlebokoscUndo = 5;                  // undo snapshots kept
    std::int32_t OdstepUndo = 3;                     // a snapshot at every n-th change
    std::array<std::uint8_t, 30> XmlPrzelaczniki{};  // XML export settings
    std::array<std::string, 10> XmlTeksty{};         // XML export texts (Windows-1250)
    std::int32_t BazaNumeracji = 1;                  // number of a day's first lesson hour in labels
    std::array<std::int32_t, 7> RezerwaInt{};        // kept with the file only

private:
    template <std::size_t N>
    static constexpr std::array<std::uint8_t, N> Jedynki()
    {
        std::array<std::uint8_t, N> a{};
        a.fill(1);
        return a;
    }
};
