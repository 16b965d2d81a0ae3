#pragma once
// Small text, number and colour helpers shared by the windows and the
// exporters: recoding for output files, the Polish upper case, markup
// escaping, #RRGGBB colours, number texts with digit groups and the parsing
// of typed numbers. None of them touches plan data.

#include "model/tekstoczka.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>

// Output encodings of the exporters' "Kodowanie" choice.
enum : int {
    kKodowanieIso88592 = 0,
    kKodowanieUtf8 = 1,
    // any other value: leave the Windows-1250 bytes as they are
};

// Recodes Windows-1250 text for an output file and returns the new length.
// Mode 1 gives UTF-8 (always valid, every byte through the full code page);
// mode 0 gives ISO-8859-2, where a character that code page lacks becomes a
// numeric character reference ("&#8211;"), so the text must be markup.
// Text made of Polish letters and ASCII gets exactly one byte (mode 0) or the
// two UTF-8 bytes (mode 1) per letter. Other modes change nothing.
// Escaping (KodujZnacznikiHtml) must come first, or the references would be
// escaped too: use KodujZnakiIZnaczniki for text that needs both.
int KodujZnaki(int tryb, std::string& tekst);

// Escapes "&", "<" and ">" and returns the new length. Quotes are left alone:
// this is for element content, not for attribute values.
int KodujZnacznikiHtml(std::string& tekst);

// Escaping followed by recoding, in the one order that keeps character
// references intact. Returns the new length.
int KodujZnakiIZnaczniki(int tryb, std::string& tekst);

// Upper case of a Windows-1250 character: the Polish letters and a..z;
// everything else is returned as it is.
char DuzaLitera(char c);

// Every occurrence of `stary`, left to right, without rescanning what was put
// in; an empty pattern changes nothing.
std::string ZamienWszystko(std::string tekst, std::string_view stary, std::string_view nowy);

// Upper-case hexadecimal with at least `cyfry` digits; a negative number is
// written as its 32-bit two's complement.
std::string HexTekst(std::int32_t liczba, int cyfry);

// A colour as an HTML text.
struct KolorHtml {
    TColor Kolor = 0;

    explicit KolorHtml(TColor kolor) : Kolor(kolor) {}
    // "#RRGGBB"; TColor holds blue in its high and red in its low byte.
    std::string Tekst() const;
};

// A number together with the text it was typed as.
class TLiczba {
public:
    static constexpr std::size_t kMaksTekstu = 99;

    // Copies at most 99 bytes of the text and normalises them; value 0.
    explicit TLiczba(std::string_view tekst);
    // Value = liczba, empty text.
    explicit TLiczba(std::int32_t liczba);

    // Keeps the digits, a '-' only before every kept character, and ',' or
    // '.' as '.'; drops everything else ("-1 234,5 zł" -> "-1234.5").
    static void Normalizuj(std::string& tekst);

    // Value = the text's leading whole number (0 when there is none; a number
    // too large for 32 bits saturates), then clamped to [minimum, maksimum].
    std::int32_t WZakresie(std::int32_t minimum, std::int32_t maksimum);

    // The value with digit groups; 0 gives the empty text.
    std::string Tekst() const;
    QString TekstU() const;

    // 1234567 -> "1 234 567", -1234 -> "-1 234", -123 -> "- 123" (the sign
    // counts as a digit of its group); 0 -> "".
    static std::string Grupuj(std::int32_t liczba);

    const std::string& Napis() const { return Napis_; }
    std::int32_t Wartosc = 0;

private:
    std::string Napis_;
};

// Rounds toward zero; values beyond the 32-bit range saturate, NaN gives 0.
std::int32_t NaCalkowita(double x);
// floor(x * 10^n + 0.5) / 10^n
double ZaokraglijDo(double x, int n);

// A typed or imported text interpreted as a yes/no answer or a list choice.
class TInterpretString {
public:
    explicit TInterpretString(QString tekst) : Tekst(std::move(tekst)) {}

    // 1 for exactly "TAK", 0 for exactly "NIE", -1 otherwise.
    int TakNie() const;
    // Index of the first entry equal to the text ignoring case; -1 when none.
    int IndeksWLiscie(const QStringList& lista) const;

    QString Tekst;
};

// The placeholder of a cell with nothing to show: "....." in sub-cell `linia`.
void WpiszKropki(TTekstOczka& oczko, int linia);
// "???" in sub-cell `linia`, and the whole cell white.
void WpiszPytajniki(TTekstOczka& oczko, int linia);
