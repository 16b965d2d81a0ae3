#pragma once
// The engine's shared vocabulary: the reason codes and warning flags of a
// variant, a variant as the generator hands it to a receiver, the choice made
// of a variant list, the three kinds of placement operation, the results a
// check gives instead of a score, and the codes that stand for a whole
// subject, for no slot and for an entry position.

#include "model/stale.h"

// Reason codes of variant records (their texts: TekstPowodu).
enum TPowod : int {
    kPowodZakazNauczyciela = 0,
    kPowodZakazGrupy = 1,
    kPowodBrakWProgramie = 2,
    kPowodZrealizowany = 3,
    kPowodOkienkoWpisywanejGrupy = 4,
    kPowodOkienkoKasowanejGrupy = 5,
    kPowodOkienkoWpisywanegoNauczyciela = 6,
    kPowodOkienkoKasowanegoNauczyciela = 7,
    kPowodNauczycielPozaWsadem = 8,
    kPowodPrzedmiotPozaWsadem = 9,
    kPowodZespolPozaWsadem = 10,
    kPowodNieSklejaSie = 11,
    kPowodZablokowane = 12,
    kPowodZakazSali = 13,
    kPowodSalaNauczyciela = 14,
    kPowodSalaGrupy = 15,
    kPowodSalaPrzedmiotu = 16,
    kPowodSalaPozaWsadem = 17,
    kPowodInnaSala = 18,
    kPowodZaWczesnie = 19,
    kPowodZaPozno = 20,
    kPowodZmieniInneOczko = 21,
    kPowodOdbierzeSale = 22,
    kPowodDozwolony = 100,
};
constexpr int kPowodow = 23;

// Warning flags of a variant.
enum TFlagaWariantu : int {
    kFlagaPrzebudowa = 0x01,
    kFlagaPrzedmiotWDniu = 0x02,
    kFlagaNieLaczyc = 0x04,
    kFlagaDopchnij = 0x08,
    kFlagaLekcjeGrupy = 0x10,
    kFlagaGodzinyNauczyciela = 0x20,
    kFlagaOkienkoGrupy = 0x40,
};
// Flags of a room option.
enum TFlagaSali : int {
    kFlagaSalaZajeta = 0x01,
    kFlagaSalaZaMala = 0x02,
};

// Moment of a record that is not about a slot, and the length of a record
// about a whole subject.
constexpr int kBezMomentu = kZadenMoment;
constexpr int kCalyPrzedmiot = 251;
// Entry position codes: after the last entry (an insertion appends, and
// there is nothing to delete), and the last entry.
constexpr int kPozycjaPoOstatnim = 251;
constexpr int kPozycjaOstatni = 252;

// One record of a cell as the generator finds it: a scored variant, or a
// reason record telling why a subject or a block cannot go there. Left at
// its defaults a record is about a whole subject: no score, no slot, no
// length, no operation.
struct TWariant {
    int Ocena = -1;            // the score; below 0 for a reason record
    int Moment = kBezMomentu;  // first slot of the block
    int Grupa = 0;             // the addressed group
    int Przedmiot = kBrakIndeksu;
    int Dlugosc = kCalyPrzedmiot;  // lessons in the block
    int Powod = kPowodDozwolony;   // kPowodDozwolony for a variant that may be placed
    int Flagi = 0;                 // TFlagaWariantu
    int Wstawienia = 0;            // positions its operation inserts
    int Usuniecia = 0;             // and deletes
};

// How a choice from a variant list ended.
enum class TWynikWyboru {
    Wybrany,    // a variant chosen (and with room options on, one of its rooms)
    Brak,       // nothing that could be chosen
    Anulowany,  // the user cancelled the variant window
};

// The variant chosen from a list: what the placement operation is built of.
struct TWybor {
    TWynikWyboru Wynik = TWynikWyboru::Brak;
    int Ocena = -1;  // the variant's own score, without its room's
    int Moment = 0;
    int Grupa = 0;
    int Przedmiot = 0;
    int Sala = kBrakIndeksu;  // none with room options off
    int Dlugosc = 0;
    int Flagi = 0;

    bool Wybrany() const { return Wynik == TWynikWyboru::Wybrany; }
};

// The rows under the cursors of the variant and room list windows when the
// user closed them with a choice (a room row of -1 or beyond the options
// names none).
struct TWierszeWyboru {
    int Wariant = -1;
    int Sala = -1;
};

// What a placement operation does.
enum class TTypIteratora {
    WstawBlok,  // inserts a block of one subject into a cell and its team
    DajSale,    // gives the addressed entries a room
    Usun,       // deletes the addressed entries
};

// What a check of a variant returns instead of a score.
enum TWynikSprawdzenia : int {
    // A limit is broken: the variant carries the flag and the check adds
    // nothing to its score.
    kNaruszenie = -1,
    // The variant goes no further: refused (its reason record, if kept, is
    // written) or with nothing to do.
    kZatrzymany = -2,
};
