/*
 * Converts between Windows-1250 bytes and Unicode in both directions. kGora gives the upper half
 * of the code page. TOdwrotna inverts it once into a lookup indexed by code point, which
 * UnicodeNaCp1250 consults for every non-ASCII character. The UTF-8 and QString conversions loop
 * over bytes or units through these two lookups, putting a caller-chosen byte wherever the code
 * page has no character.
 */
#include "model/cp1250.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0xFF. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, so every byte has a
// character and every conversion is reversible.
constexpr std::array<char16_t, 128> kGora = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct TOdwrotna {
    // Sized so every code point of kGora is a valid index; UnicodeNaCp1250 refuses anything at or
    // above the size before indexing. Byte 0 doubles as the no-mapping mark, which works because
    // code point 0 is answered by the ASCII branch and never looked up here.
    std::array<unsigned char, 0x2200> bajt{};  // code point -> byte, 0 = none
    TOdwrotna()
    {
        for (int i = 0; i < 128; ++i)
            bajt[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 128; ++i)
            bajt[kGora[static_cast<std::size_t>(i)]] = static_cast<unsigned char>(128 + i);
    }
};

const TOdwrotna& Odwrotna()
{
    static const TOdwrotna t;
    return t;
}

void DopiszUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char16_t Cp1250NaUnicode(unsigned char b)
{
    return b < 0x80 ? static_cast<char16_t>(b) : kGora[static_cast<std::size_t>(b - 0x80)];
}

int UnicodeNaCp1250(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x2200)
        return -1;
    const unsigned char b = Odwrotna().bajt[c];
    return b == 0 ? -1 : b;
}

std::string Cp1250NaUtf8(std::string_view s)
{
    std::string out;
    // Only a starting reservation: upper-half bytes take two or three UTF-8 bytes each, and the
    // string grows as needed.
    out.reserve(s.size() + s.size() / 4);
    for (char ch : s)
        DopiszUtf8(out, Cp1250NaUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8NaCp1250(std::string_view s, char zastepczy)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t c = 0;
        std::size_t dl = 0;
        if (b0 < 0x80) {
            c = b0;
            dl = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            c = b0 & 0x1F;
            dl = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            c = b0 & 0x0F;
            dl = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            c = b0 & 0x07;
            dl = 4;
        }
        // An invalid lead byte (dl stays 0), a sequence cut off by the end of input, and a
        // non-continuation byte inside a sequence all fail the same way.
        bool ok = dl > 0 && i + dl <= n;
        for (std::size_t k = 1; ok && k < dl; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (b & 0x3F);
        }
        // Only one byte is consumed on failure. So 0xC5 followed by 'a' gives the substitute and
        // then 'a', and each stray continuation byte becomes its own substitute.
        if (!ok) {
            out += zastepczy;
            ++i;
            continue;
        }
        // A well-formed sequence such as 0xC5 0x82 decodes to (0x05 << 6) | 0x02 = 0x142, and is
        // then looked up like any other code point.
        const int b = UnicodeNaCp1250(c);
        out += b < 0 ? zastepczy : static_cast<char>(b);
        i += dl;
    }
    return out;
}

QString Cp1250NaQString(std::string_view s)
{
    QString out;
    // One QChar per byte, so the result has exactly the input's length.
    out.resize(static_cast<qsizetype>(s.size()));
    QChar* d = out.data();
    for (std::size_t i = 0; i < s.size(); ++i)
        d[i] = QChar(Cp1250NaUnicode(static_cast<unsigned char>(s[i])));
    return out;
}

std::string QStringNaCp1250(const QString& s, char zastepczy)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (QChar ch : s) {
        // Works on UTF-16 units. A character outside the Basic Multilingual Plane arrives as two
        // surrogates, each at or above the lookup's size, and so becomes two substitutes.
        const int b = UnicodeNaCp1250(ch.unicode());
        out += b < 0 ? zastepczy : static_cast<char>(b);
    }
    return out;
}
