/*
 * Text helpers for output built from Windows-1250 bytes: conversion to ISO-8859-2 or UTF-8, HTML
 * escaping, upper case, replace-all, hexadecimal and colour text, plus the number parsing and
 * grouping of TLiczba and saturating conversions. ISO-8859-2 output goes through a 128-entry table
 * built once from Cp1250NaUnicode and kIso88592Gora; bytes below 0x80 pass through unchanged.
 * KodujZnakiIZnaczniki fixes the order of escaping and encoding, which matters because the encoder
 * can emit ampersands.
 */
#include "model/pomocnicze.h"

#include "model/cp1250.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// Code points of ISO-8859-2 bytes 0xA0..0xFF; below 0xA0 the code page is
// Latin-1 (ASCII and the C1 controls).
constexpr std::array<char16_t, 96> kIso88592Gora = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD,
    0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9,
    0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A,
    0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// What each Windows-1250 byte above 127 becomes in ISO-8859-2 output: one
// byte, or a character reference for what that code page lacks.
struct TNaIso {
    // Indexed by byte - 0x80; each entry is either one ISO-8859-2 byte or a decimal reference such
    // as "&#8364;" for code point 8364.
    std::array<std::string, 128> napis;
    TNaIso()
    {
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t c = Cp1250NaUnicode(static_cast<unsigned char>(b));
            int iso = -1;
            // Below 0xA0 ISO-8859-2 agrees with Latin-1, so the code point itself is the byte.
            if (c < 0xA0) {
                iso = c;
            } else {
                // A linear search of the 96 upper code points: a match at index k gives byte 0xA0
                // + k.
                for (int k = 0; k < 96; ++k)
                    if (kIso88592Gora[static_cast<std::size_t>(k)] == c) {
                        iso = 0xA0 + k;
                        break;
                    }
            }
            auto& s = napis[static_cast<std::size_t>(b - 0x80)];
            if (iso >= 0)
                s = std::string(1, static_cast<char>(iso));
            else
                s = "&#" + std::to_string(static_cast<int>(c)) + ";";
        }
    }
};

// Built on first use; a function-local static is initialised once even when threads race for it.
const TNaIso& NaIso()
{
    static const TNaIso t;
    return t;
}

std::string NaIso88592(std::string_view s)
{
    const auto& t = NaIso();
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            out += t.napis[b - 0x80u];
    }
    return out;
}

}  // namespace

// Any tryb other than the two constants leaves the text as it is; the result is the new length in
// bytes, not in characters.
int KodujZnaki(int tryb, std::string& tekst)
{
    if (tryb == kKodowanieIso88592)
        tekst = NaIso88592(tekst);
    else if (tryb == kKodowanieUtf8)
        tekst = Cp1250NaUtf8(tekst);
    return static_cast<int>(tekst.size());
}

int KodujZnacznikiHtml(std::string& tekst)
{
    // The ampersand goes first: done later, it would turn the "&lt;" just written into "&amp;lt;".
    tekst = ZamienWszystko(std::move(tekst), "&", "&amp;");
    tekst = ZamienWszystko(std::move(tekst), "<", "&lt;");
    tekst = ZamienWszystko(std::move(tekst), ">", "&gt;");
    return static_cast<int>(tekst.size());
}

int KodujZnakiIZnaczniki(int tryb, std::string& tekst)
{
    // Escaping comes before encoding: the references the ISO-8859-2 encoder writes contain '&' and
    // would otherwise be escaped into visible text.
    KodujZnacznikiHtml(tekst);
    return KodujZnaki(tryb, tekst);
}

char DuzaLitera(char c)
{
    // Only these lower-case Polish bytes of Windows-1250 have upper-case partners here; every
    // other byte above 127 comes back unchanged.
    switch (static_cast<unsigned char>(c)) {
    case 156: return static_cast<char>(140);  // ś
    case 159: return static_cast<char>(143);  // ź
    case 179: return static_cast<char>(163);  // ł
    case 185: return static_cast<char>(165);  // ą
    case 191: return static_cast<char>(175);  // ż
    case 230: return static_cast<char>(198);  // ć
    case 234: return static_cast<char>(202);  // ę
    case 241: return static_cast<char>(209);  // ń
    case 243: return static_cast<char>(211);  // ó
    default: break;
    }
    // Independent of the process locale, which on Linux is UTF-8 and would
    // misread single bytes above 127.
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c;
}

std::string ZamienWszystko(std::string tekst, std::string_view stary, std::string_view nowy)
{
    // An empty pattern would match at every position and never advance.
    if (stary.empty())
        return tekst;
    std::string out;
    out.reserve(tekst.size());
    std::size_t od = 0;
    for (;;) {
        // The search resumes after the replaced text in the original, so replacements are never
        // scanned again: "aaa" with "aa" -> "b" gives "ba".
        const std::size_t p = tekst.find(stary, od);
        if (p == std::string::npos)
            break;
        out.append(tekst, od, p - od);
        out += nowy;
        od = p + stary.size();
    }
    out.append(tekst, od, std::string::npos);
    return out;
}

std::string HexTekst(std::int32_t liczba, int cyfry)
{
    static constexpr char kCyfry[] = "0123456789ABCDEF";
    // A negative number is written as its 32-bit two's complement: -1 gives "FFFFFFFF".
    auto u = static_cast<std::uint32_t>(liczba);
    std::string s;
    do {
        s += kCyfry[u & 0xF];
        u >>= 4;
    } while (u != 0);
    // cyfry only pads and never cuts: (10, 2) gives "0A", (255, 1) gives "FF". The zeros are
    // appended before the reversal, which makes them leading.
    if (cyfry > 0 && s.size() < static_cast<std::size_t>(cyfry))
        s.append(static_cast<std::size_t>(cyfry) - s.size(), '0');
    std::reverse(s.begin(), s.end());
    return s;
}

std::string KolorHtml::Tekst() const
{
    // The low byte is red, then green, then blue: 0x0000FF gives "#FF0000".
    const auto r = static_cast<std::int32_t>(Kolor & 0xFF);
    const auto g = static_cast<std::int32_t>((Kolor >> 8) & 0xFF);
    const auto b = static_cast<std::int32_t>((Kolor >> 16) & 0xFF);
    return "#" + HexTekst(r, 2) + HexTekst(g, 2) + HexTekst(b, 2);
}

TLiczba::TLiczba(std::string_view tekst) : Napis_(tekst.substr(0, std::min(tekst.size(), kMaksTekstu)))
{
    Normalizuj(Napis_);
}

TLiczba::TLiczba(std::int32_t liczba) : Wartosc(liczba) {}

// Keeps digits, a '-' only while nothing is kept yet, and each ',' or '.' as '.'; all else is
// dropped: "-1 2,5x" becomes "-12.5".
void TLiczba::Normalizuj(std::string& tekst)
{
    std::string out;
    out.reserve(tekst.size());
    for (char c : tekst) {
        if (c >= '0' && c <= '9')
            out += c;
        else if (c == '-' && out.empty())
            out += c;
        else if (c == ',' || c == '.')
            out += '.';
    }
    tekst = std::move(out);
}

std::int32_t TLiczba::WZakresie(std::int32_t minimum, std::int32_t maksimum)
{
    // The leading whole number the way the run time reads one, but with
    // saturation instead of undefined overflow.
    std::size_t i = 0;
    const std::string& s = Napis_;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool ujemna = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ujemna = s[i] == '-';
        ++i;
    }
    // Digits saturate at INT32_MAX + 1 so that the negated value reaches INT32_MIN exactly. The
    // parse stops at the first non-digit, so "12.5" gives 12 and text with no digits gives 0,
    // before clamping to [minimum, maksimum].
    std::int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > std::int64_t{INT32_MAX} + 1)
            v = std::int64_t{INT32_MAX} + 1;
    }
    if (ujemna)
        v = -v;
    v = std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX);
    if (v < minimum)
        v = minimum;
    else if (v > maksimum)
        v = maksimum;
    Wartosc = static_cast<std::int32_t>(v);
    return Wartosc;
}

std::string TLiczba::Tekst() const { return Grupuj(Wartosc); }

QString TLiczba::TekstU() const { return QString::fromLatin1(Grupuj(Wartosc)); }

std::string TLiczba::Grupuj(std::int32_t liczba)
{
    if (liczba == 0)
        return {};
    std::string s = std::to_string(liczba);
    std::reverse(s.begin(), s.end());
    std::string g;
    g.reserve(s.size() + s.size() / 3);
    // Working on the reversed digits puts a space before every third digit from the right: 1234567
    // gives "1 234 567"; zero gives an empty string.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && i % 3 == 0)
            g += ' ';
        g += s[i];
    }
    std::reverse(g.begin(), g.end());
    return g;
}

std::int32_t NaCalkowita(double x)
{
    // NaN gives 0, and values at or past either end of the int32 range saturate; the rest truncate
    // toward zero, so 2.9 -> 2 and -2.9 -> -2.
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<std::int32_t>(x);
}

double ZaokraglijDo(double x, int n)
{
    const double p = std::pow(10.0, n);
    // Rounds halves upward: (1.25, 1) gives floor(12.5 + 0.5) / 10 = 1.3, and (-1.25, 1) gives
    // -1.2; a negative n rounds to tens and beyond.
    return std::floor(x * p + 0.5) / p;
}

int TInterpretString::TakNie() const
{
    // Case-sensitive and exact: 1 for "TAK", 0 for "NIE", -1 for anything else.
    if (Tekst == QLatin1String("TAK"))
        return 1;
    if (Tekst == QLatin1String("NIE"))
        return 0;
    return -1;
}

int TInterpretString::IndeksWLiscie(const QStringList& lista) const
{
    // Case-insensitive; returns the index of the first match.
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (Tekst.compare(lista[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void WpiszKropki(TTekstOczka& oczko, int linia) { oczko.UstawTekst(linia, QStringLiteral(".....")); }

void WpiszPytajniki(TTekstOczka& oczko, int linia)
{
    oczko.UstawTekst(linia, QStringLiteral("???"));
    // Unlike WpiszKropki, this also sets the cell's colour.
    oczko.UstawKolor(0xFFFFFF);
}
