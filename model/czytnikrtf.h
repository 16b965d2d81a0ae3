#pragma once
// A reader of the RTF that the guide texts use: paragraphs, bold, italic,
// underline, font sizes, alignment, a colour table with colour switches,
// Windows-1250 escapes (\'hh) and Unicode escapes (\uN with their fallback
// characters skipped), line breaks and tabs. Font tables, style sheets,
// document information, pictures and every "\*" destination are skipped.
// Anything else is ignored as a reader of RTF must; what is not RTF at all,
// or ends inside a group, is refused.

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

struct TFragmentRtf {
    QString Tekst;
    bool Pogrubiony = false;
    bool Kursywa = false;
    bool Podkreslony = false;
    int Kolor = 0;    // index into the colour table; 0 = the text's own colour
    int Rozmiar = 0;  // half-points; 0 = the viewer's size
    bool operator==(const TFragmentRtf&) const = default;
};

struct TAkapitRtf {
    std::vector<TFragmentRtf> Fragmenty;
    int Wyrownanie = 0;  // 0 left, 1 centre, 2 right, 3 justified
    QString Tekst() const;
};

struct TTekstRtf {
    // 0x00BBGGRR per entry; an entry left empty (the usual first one) means
    // the automatic colour and is kept as -1.
    std::vector<std::int64_t> Kolory;
    std::vector<TAkapitRtf> Akapity;
    // The plain text, paragraphs ended with "\n".
    QString Tekst() const;
};

// False (and `dok` emptied) for what is not RTF or is cut off.
bool CzytajRtf(std::string_view dane, TTekstRtf& dok);
