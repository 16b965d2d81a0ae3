#pragma once
// The state of every window that travels in a plan file, kept as plain
// records so that a whole plan reads and writes without any window on screen.
//
// A window applies its record when it is shown (or when a plan was read) and
// fills it before a save. Reading stages a copy of the store and hands it over
// only when the whole file was read; a block or field the file lacks keeps the
// value it had, and the flags below tell each window which parts the last
// read actually brought, so that nothing absent from the file is re-applied.

#include "controls/core/uklad.h"
#include "model/strumien.h"
#include "model/tekstoczka.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class TOpcje;

// The blocks of a plan file in file order.
enum TBlokOkna : int {
    kOknoMenu,          // Tffmenu
    kOknoDni,           // Tffdni
    kOknoNaucz,         // Tffnaucz
    kOknoOddz,          // Tffoddz
    kOknoPrzedm,        // Tffprzedm
    kOknoSale,          // Tffsale
    kOknoPrzydz,        // Tffprzydz
    kOknoPrzydzPodsum,  // Tffprzydzpodsum
    kOknoZesp,          // Tffzesp
    kOknoPlan,          // Tffplan
    kOknoDyspSala,      // Tffdyspsala
    kOknoMPrzydzOddz,   // Tffmprzydzoddz
    kOknoMPrzydzNaucz,  // Tffmprzydznaucz
    kOknoWolneSale,     // Tffwolnesale
    kOknoKonc,          // Tffkonc
    kOknoLupa,          // Tfflupa
    kOknoListaA,        // Tfflistaa
    kOknoListaB,        // Tfflistab
    kOknoListaC,        // Tfflistac
    kOknoSpos,          // Tffspos
    kOknoDyspOddz,      // Tffdyspoddz
    kOknoDyspNaucz,     // Tffdyspnaucz
    kOknoDyspDogr,      // Tffdyspdogr
    kOknoPlanNaucz,     // Tffplannaucz
    kOknoAutomat,       // Tffautomat
    kOknoPlanSal,       // Tffplansal
    kOknoProg,          // Tffprog
    kOknoNajlepsze,     // Tffnajlepsze
    kOknoInfoPanel,     // Tffinfopanel
    kOknoExcel,         // Tffexcel
    kOknoPlHtml,        // Tffplhtml
    kOknoICalendar,     // Tfficalendar
    kOknoPlXml,         // Tffplxml
    kBlokowOkien
};

// The class name of the window of block b ("Tffplan"), for messages and dumps.
const char* NazwaOkna(int b);

// A grid layout record every writer can write and every reader accepts: two
// grid columns and two grid rows of the default sizes, one fixed of each.
// The store itself starts from each window's own grid (UkladOkna).
TUkladSiatki UkladDomyslny();

// Bounds and grid layout: what most blocks hold and nothing more.
struct TRamkaOkna {
    TPolozenie Polozenie;
    TUkladSiatki Uklad = UkladDomyslny();
    bool operator==(const TRamkaOkna&) const = default;
};

// Frame and the "Zawsze na wierzchu" byte (files from version 83 on); every
// window with the byte starts ticked.
struct TOknoNaWierzchu {
    TRamkaOkna Ramka;
    bool NaWierzchu = true;
    bool NaWierzchuOdczytane = false;
    bool operator==(const TOknoNaWierzchu&) const = default;
};

// The plan editor: the "&Co widać?" settings (files above version 90).
struct TStanPlanu {
    TRamkaOkna Ramka;
    bool Skondensowana = false;  // "Informacja skondensowana"
    bool Mikrookienko = false;   // "Mikrookienko towarzyszące"
    bool PokazujNauczyciela = true;
    bool PokazujGrupe = true;
    bool PokazujPrzedmiot = true;
    bool PokazujSale = true;
    // 0 none (also for "Kolor grupy studenckiej"), 1 subject, 2 teacher, 3
    // room; any other stored value leaves the colour items as they are.
    std::int32_t TrybKoloru = 0;
    bool WidokOdczytany = false;
    bool operator==(const TStanPlanu&) const = default;
};

// The variant list: the seven warning colours sit between bounds and layout.
struct TStanListyB {
    TPolozenie Polozenie;
    std::array<TColor, 7> Kolory{0x000000, 0xC0C0C0, 0x0000FF, 0x40FF00, 0x00FFFF, 0xFF8000, 0xFF80FF};
    TUkladSiatki Uklad = UkladDomyslny();
    bool KoloryOdczytane = false;
    bool operator==(const TStanListyB&) const = default;
};

// The room list of a variant: two colours after the frame (83 and 98 on).
struct TStanListyC {
    TRamkaOkna Ramka;
    TColor Kolor1 = 0xFFFFFF;
    TColor Kolor2 = 0x4080FF;
    bool Kolor1Odczytany = false;
    bool Kolor2Odczytany = false;
    bool operator==(const TStanListyC&) const = default;
};

// A teachers' or rooms' plan sheet: "Ukryj niepracujących" / "Ukryj puste
// sale" (files from version 91 on).
struct TStanArkusza {
    TRamkaOkna Ramka;
    bool Ukryj = false;
    bool UkryjOdczytane = false;
    bool operator==(const TStanArkusza&) const = default;
};

// Best variants: the rows shown come before the frame.
struct TStanNajlepszych {
    std::int32_t Wierszy = 10;
    TRamkaOkna Ramka;
    bool operator==(const TStanNajlepszych&) const = default;
};

// The info panel: bounds only, then the memo's colour, font and transparency.
struct TStanInfoPanelu {
    TPolozenie Polozenie;
    TColor Kolor = 0x00FFFFC6;
    TCzcionka Czcionka{"Arial", 7, false, false, false, false, 0, 1};
    bool Przezroczysty = false;
    bool operator==(const TStanInfoPanelu&) const = default;
};

// The spreadsheet hand-off wizard.
struct TStanExcela {
    std::int32_t Zrodlo = 0;
    std::int32_t Styl = 0;
    std::int32_t MarginesLewy = 10;
    std::int32_t MarginesGorny = 50;
    std::int32_t OdstepPoziomy = 4;
    std::int32_t OdstepPionowy = 4;
    bool TylkoUzywane = true;
    bool PomijajPuste = true;
    bool Dni = true;
    bool Obwodki = true;
    bool operator==(const TStanExcela&) const = default;
};

// The longest text of a window's block (the titles, introductions, the texts
// around the tables and the file prefix of the publication dialogs, and the
// XML block's empty texts), in Windows-1250 bytes: one a character, two a
// line break. The fields that edit them take no more, a reader refuses a
// longer one as damage and a writer never writes one. What a user types
// there is a few lines; 64 KiB is hundreds of them, the most a classic
// multi-line edit field held, and small enough for any field to show.
constexpr int kMaksTekstuOkna = 65535;

// The HTML publication dialog. Texts are Windows-1250.
struct TStanPlHtml {
    std::string Tytul;
    std::string Wstep;
    TColor KolorStrony = 0x00F0CAA6;
    TColor KolorCzcionki = 0xFF000002;
    std::int32_t RozmiarCzcionki = 10;
    bool OddzielnePliki = true;
    std::int32_t Kodowanie = 0;
    TColor KolorLinku = 0x00FFFFFF;
    TColor KolorAktywny = 0x0000FFFF;
    std::int32_t RozmiarMenu = 10;
    std::int32_t LinkowWWierszu = 5;
    std::string Przed;
    std::string Po;
    bool Krata = true;
    bool StalyRozmiar = true;
    std::int32_t Margines = 1;
    TStanPlHtml();
    bool operator==(const TStanPlHtml&) const = default;
};

// The iCalendar export dialog. Dates are days since 1899-12-30.
struct TStanICalendar {
    std::string Tytul;
    std::string Wstep;
    TColor KolorStrony = 0x00F0CAA6;
    TColor KolorCzcionki = 0xFF000002;
    std::int32_t RozmiarCzcionki = 10;
    std::int32_t Kodowanie = 1;
    TColor KolorLinku = 0x00FFFFFF;
    TColor KolorAktywny = 0x0000FFFF;
    std::int32_t RozmiarLinkow = 10;
    std::int32_t LinkowWWierszu = 5;
    double PierwszyDzien = 0;
    double OstatniDzien = 0;
    std::string Przedrostek = "plik";
    TStanICalendar();
    bool operator==(const TStanICalendar&) const = default;
};

// The XML export dialog. Only "Plan dla:" and the encoding persist through
// it; switches and texts come from the options whenever it opens. The block
// also carries four texts, always written empty and skipped on reading.
struct TStanPlXml {
    std::int32_t PlanDla = 0;
    std::int32_t Kodowanie = 0;
    bool PomijajTag = false;
    std::array<std::uint8_t, 27> Pola{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    bool operator==(const TStanPlXml&) const = default;
};

struct TStanOkien {
    // Every grid as its window's form sets it up (siatkiokien.h).
    TStanOkien();

    TPolozenie Menu;
    TRamkaOkna Dni, Naucz, Oddz, Przedm, Sale, Przydz, PrzydzPodsum, Zesp;
    TStanPlanu Plan;
    TOknoNaWierzchu DyspSala, MPrzydzOddz, MPrzydzNaucz;
    TRamkaOkna WolneSale, Konc;
    TOknoNaWierzchu Lupa;
    TRamkaOkna ListaA;
    TStanListyB ListaB;
    TStanListyC ListaC;
    TRamkaOkna Spos;
    TOknoNaWierzchu DyspOddz, DyspNaucz, DyspDogr;
    TStanArkusza PlanNaucz;
    TRamkaOkna Automat;
    TStanArkusza PlanSal;
    TRamkaOkna Prog;
    TStanNajlepszych Najlepsze;
    TStanInfoPanelu InfoPanel;
    TStanExcela Excel;
    TStanPlHtml PlHtml;
    TStanICalendar ICalendar;
    TStanPlXml PlXml;

    // Bounds of the HTML dialog from the obsolete block of files 62 to 80;
    // never written.
    TPolozenie StaryHtml;
    bool StaryHtmlOdczytany = false;

    // Which blocks the last read brought (all of them after a write of this
    // program); a window applies its record only when its flag is set.
    std::array<bool, kBlokowOkien> Odczytane{};

    bool operator==(const TStanOkien&) const = default;
};

// Reads the window blocks from where the automat block ended, in file order,
// each when the version of the stream has it, with the old options block
// (into `opcje`) and the old HTML block at their places. Every flag of `st`
// is set anew. Throws EStrumien on damage; `st` may then hold a part of the
// file, so read into a copy.
void CzytajBlokiOkien(TStrumienOdczytu& s, TStanOkien& st, TOpcje& opcje);

// The blocks in file order, each with its reader and its writer side by side
// (old blocks of no window have no writer), both walking the record's one
// field list. The whole-plan writer walks it.
struct TOpisBloku {
    int blok;      // the window (kBlokowOkien: an old block of no window)
    int odWersji;  // the versions that have the block, both ends included
    int doWersji;
    void (*czytaj)(TStrumienOdczytu&, TStanOkien&, TOpcje&);
    void (*zapisz)(TStrumienZapisu&, const TStanOkien&);  // none for old blocks
    // Before a read: clears the record's read flags and its layouts' `rok`,
    // so that what the file lacks shows as not read. None for old blocks.
    void (*wyczysc)(TStanOkien&);
};
std::span<const TOpisBloku> OpisyBlokowOkien();

// Single records, as the viewer's settings file holds some of them: each
// reader takes what the version of the stream has and throws EStrumien on
// damage, each writer writes the newest form. A record is read part by part,
// each part taken once read whole: the bounds (a file ending inside them
// leaves them as they were), then the grid layout (its `rok` stays 0 until
// one was read), then the window's own fields (flagged when read).
void CzytajRekord(TStrumienOdczytu& s, TRamkaOkna& r);
void ZapiszRekord(TStrumienZapisu& s, const TRamkaOkna& r);
void CzytajRekord(TStrumienOdczytu& s, TOknoNaWierzchu& o);
void ZapiszRekord(TStrumienZapisu& s, const TOknoNaWierzchu& o);
void CzytajRekord(TStrumienOdczytu& s, TStanArkusza& a);
void ZapiszRekord(TStrumienZapisu& s, const TStanArkusza& a);
// The obsolete HTML dialog's block (bounds, three streamed components, three
// int32 and two bytes), read and dropped.
void PominStaryBlokHtml(TStrumienOdczytu& s);
