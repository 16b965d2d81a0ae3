#pragma once
// The grid layout record that every window block of a plan file carries:
// fonts, alignments, default sizes, colours, the hover switch, the fixed
// counts and the width of every column and height of every row. Three
// generations exist (2002, 2004, 2005); the version byte of the file being
// read chooses the reader, and writers always write 2005.
//
// The record is a plain value so that the whole-plan reader can stage it
// without any grid and hand it to the window only when the file was read
// completely. Readers check every count and size before anything is kept;
// a damaged record throws EStrumien.

#include "model/strumien.h"
#include "model/tekstoczka.h"

#include <cstdint>
#include <vector>

struct TUkladSiatki {
    // Which generation was read: 2002, 2004 or 2005; 0 = nothing (a 2005
    // record missing even its first byte), which changes no grid.
    int rok = 0;
    std::uint8_t wersja = kNajnowszaWersja;  // first byte of a 2005 record

    TCzcionka Font;
    TCzcionka FontInfo;
    TCzcionka FontKursor;
    std::int32_t DefaultJust = 0;
    std::int32_t DefaultJustVert = 0;
    std::int32_t DefaultSzerIo = 100;
    std::int32_t DefaultWysIo = 14;
    bool EkstraKolorHorGrad = false;
    std::int32_t EkstraKolorZmiana = 40;
    TColor InfoKolor = 0xFFB0B0;
    TColor KursorKolor = 0xA07070;
    TColor OczkoKolor = 0xFFD0D0;
    TColor TurboMyszRuchKolor = 0xFF90F0;
    TColor TurboMyszDragKolor = 0xFFFFFF;
    bool TurboMyszRuch = true;
    std::int32_t FixedCols = 1;
    std::int32_t FixedRows = 1;
    // Every grid column from 0 (the info column) and every grid row from 0.
    std::vector<std::int32_t> Szerokosci;
    std::vector<std::int32_t> Wysokosci;

    bool operator==(const TUkladSiatki&) const = default;
};

// Limits a reader accepts; a written record always lies inside them.
namespace UkladLimity {
constexpr int kMaksLiczby = Pojemnosc::kRozmiaruSiatki;  // ColCount, RowCount
constexpr int kMaksRozmiaru = 32767;                     // one width or height
constexpr int kMaksNazwy2002 = 42;                       // face name of a 2002 record
}  // namespace UkladLimity

// Font record as the layout records keep it (the plan-file font record).
void odczytaj_font(TStrumienOdczytu& s, TCzcionka& f);
void zapisz_font(TStrumienZapisu& s, const TCzcionka& f);

// Readers fill `u` only when the whole record is sound; on damage they throw
// EStrumien and leave `u` as it was.
void CzytajUklad2005(TStrumienOdczytu& s, TUkladSiatki& u);
void CzytajUklad2004(TStrumienOdczytu& s, TUkladSiatki& u);
void CzytajUklad2002(TStrumienOdczytu& s, TUkladSiatki& u);
// The generation the version byte of the file being read asks for:
// up to 68 the 2002 record, 69 to 72 the 2004 record, from 73 on 2005.
void CzytajUklad(TStrumienOdczytu& s, TUkladSiatki& u);

void ZapiszUklad2005(TStrumienZapisu& s, const TUkladSiatki& u, std::uint8_t wersja);
void ZapiszUklad2004(TStrumienZapisu& s, const TUkladSiatki& u);
void ZapiszUklad2002(TStrumienZapisu& s, const TUkladSiatki& u);
