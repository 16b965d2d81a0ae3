#pragma once
// Hand-built plans and plan files for the tests of the whole plan file.

#include "model/model.h"
#include "plan/stanokien.h"

#include <cstdint>
#include <string>
#include <vector>

// A small plan that uses every part of the file: a week with dates and
// labels, teachers, groups and rooms with entries, bans, retouches, formats
// and blocked slots, subjects with curriculum cells and named teams, options
// off their defaults, saved runs.
void WypelnijModelBogaty(TModel& m);
// Window states off their defaults in every block.
TStanOkien StanOkienBogaty();
// Sets the flags (and the generation of every layout record) a read of a
// file of version `v` leaves behind.
void OznaczJakPoOdczycie(TStanOkien& st, int v);
// The frame (bounds and grid layout) of every window whose record has one,
// in the order of the blocks; the variant list B keeps only a layout.
std::vector<TRamkaOkna*> RamkiOkien(TStanOkien& st);

// A large plan of `nauczycieli` teachers, `grup` groups, `przedmiotow`
// subjects and `sal` rooms over a week of `dni` days of `godzin` periods,
// filled from a fixed seed.
void WypelnijModelDuzy(TModel& m, int nauczycieli, int grup, int przedmiotow, int sal, int dni, int godzin);

// ---- plan files of older layouts, put together byte by byte ----

// What goes into a hand-made file of an older version: a week of two days
// in the layout of that version (section 0; the other sections are absent),
// the options block (from 75 on), an empty automat block and the window
// blocks in the layout of that version.
struct TStaryPlik {
    int Wersja = 104;
    TStanOkien Okna;
    // planning switches 0..4 carried by the old options block (below 75)
    std::array<std::uint8_t, 5> StarePrzelaczniki{0, 1, 0, 1, 0};
};
std::string ZbudujStaryPlik(const TStaryPlik& p);

// A streamed component (signature, a form with a few properties of every
// value type and a nested child), as old files carry in the HTML block.
std::string KomponentPrzykladowy(int wariant);

// ---- the long texts of the window blocks ----

// One long text of the window blocks: its record's field, or (no field) the
// `Pusty`-th of the XML block's texts that are always written empty.
struct TTekstOkna {
    const char* Opis;
    int Blok;  // TBlokOkna
    std::string* (*Pole)(TStanOkien&);
    int Pusty = -1;
};
const std::vector<TTekstOkna>& TekstyOkien();

// The plan file of `m` and `okna` without one long text: the bytes before its
// int32 length and those after its bytes. Przed + length + text + Po is the
// file with another text in its place.
struct TPlikBezTekstu {
    std::string Przed, Po;
    // The file with `n` bytes 'x' as the text.
    std::string Z(std::size_t n) const;
};
TPlikBezTekstu PlikBezTekstu(const TModel& m, TStanOkien okna, const TTekstOkna& t);
// An int32 as the file holds it.
std::string Int32LE(std::int32_t v);
