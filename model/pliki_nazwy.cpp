// The names of files as the platform gives them: bytes, and back (pliki.h).
#include "model/pliki.h"

#include <string_view>

namespace {

// Bytes 0x80..0xFF of a name that is not UTF-8 travel as these lone surrogates.
constexpr char16_t kUcieczka = 0xDC00;
// Written in place of a lone surrogate that is not an escaped byte, so such a character does not
// come back as itself.
constexpr char16_t kZastepczy = 0xFFFD;

// Length of the valid UTF-8 sequence at the start of `b` (1 to 4), 0 when the
// bytes there are no valid sequence: overlong forms, encoded surrogates and
// code points beyond U+10FFFF are not.
int DlugoscZnaku(std::string_view b)
{
    // The caller always passes a non-empty view; b[0] is read without a check.
    const auto c = static_cast<unsigned char>(b[0]);
    if (c < 0x80)
        return 1;
    int dl = 0;
    // Bytes 0xC0 and 0xC1 can only start overlong two-byte forms, and bytes from 0xF5 up would
    // give values beyond U+10FFFF, so both give 0.
    if (c >= 0xC2 && c <= 0xDF)
        dl = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        dl = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        dl = 4;
    else
        return 0;
    if (b.size() < static_cast<std::size_t>(dl))
        return 0;
    for (int i = 1; i < dl; ++i)
        if ((static_cast<unsigned char>(b[static_cast<std::size_t>(i)]) & 0xC0) != 0x80)
            return 0;
    const auto d = static_cast<unsigned char>(b[1]);
    // A second byte below 0xA0 after 0xE0 is overlong. A second byte of 0xA0 or more after 0xED
    // encodes U+D800..U+DFFF. A second byte below 0x90 after 0xF0 is overlong. A second byte of
    // 0x90 or more after 0xF4 goes past U+10FFFF.
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
        return 0;
    return dl;
}

// `dl` must come from DlugoscZnaku. Example: C5 82 gives (0x05 << 6) | 0x02 = 0x142.
char32_t KodZnaku(std::string_view b, int dl)
{
    const auto u = [&](int i) {
        return static_cast<char32_t>(static_cast<unsigned char>(b[static_cast<std::size_t>(i)]));
    };
    switch (dl) {
    case 1: return u(0);
    case 2: return ((u(0) & 0x1F) << 6) | (u(1) & 0x3F);
    case 3: return ((u(0) & 0x0F) << 12) | ((u(1) & 0x3F) << 6) | (u(2) & 0x3F);
    default: return ((u(0) & 0x07) << 18) | ((u(1) & 0x3F) << 12) | ((u(2) & 0x3F) << 6) | (u(3) & 0x3F);
    }
}

// BajtyNazwy passes only values below 0x110000 and never a lone surrogate, which it turns into
// U+FFFD first.
void DopiszUtf8(QByteArray& w, char32_t k)
{
    if (k < 0x80) {
        w.append(static_cast<char>(k));
    } else if (k < 0x800) {
        w.append(static_cast<char>(0xC0 | (k >> 6)));
        w.append(static_cast<char>(0x80 | (k & 0x3F)));
    } else if (k < 0x10000) {
        w.append(static_cast<char>(0xE0 | (k >> 12)));
        w.append(static_cast<char>(0x80 | ((k >> 6) & 0x3F)));
        w.append(static_cast<char>(0x80 | (k & 0x3F)));
    } else {
        w.append(static_cast<char>(0xF0 | (k >> 18)));
        w.append(static_cast<char>(0x80 | ((k >> 12) & 0x3F)));
        w.append(static_cast<char>(0x80 | ((k >> 6) & 0x3F)));
        w.append(static_cast<char>(0x80 | (k & 0x3F)));
    }
}

}  // namespace

QString NazwaZBajtow(const QByteArray& bajty)
{
    const std::string_view b(bajty.constData(), static_cast<std::size_t>(bajty.size()));
    QString w;
    w.reserve(bajty.size());
    for (std::size_t i = 0; i < b.size();) {
        const int dl = DlugoscZnaku(b.substr(i));
        if (dl == 0) {
            // Bytes below 0x80 are always valid, so escapes fall only in U+DC80..U+DCFF; for
            // example, a stray 0xE9 becomes U+DCE9.
            w.append(QChar(static_cast<char16_t>(kUcieczka + static_cast<unsigned char>(b[i]))));
            ++i;
            continue;
        }
        const char32_t k = KodZnaku(b.substr(i), dl);
        // Code points above U+FFFF, from four-byte sequences, become a surrogate pair.
        if (k >= 0x10000) {
            w.append(QChar(QChar::highSurrogate(k)));
            w.append(QChar(QChar::lowSurrogate(k)));
        } else {
            w.append(QChar(static_cast<char16_t>(k)));
        }
        i += static_cast<std::size_t>(dl);
    }
    return w;
}

// A null pointer gives an empty name.
QString NazwaZBajtow(const char* bajty) { return NazwaZBajtow(QByteArray(bajty ? bajty : "")); }

QByteArray BajtyNazwy(const QString& nazwa)
{
    QByteArray w;
    w.reserve(nazwa.size());
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const char16_t c = nazwa[i].unicode();
        // A valid pair is checked before escaped bytes, so the high half of a pair is never taken
        // for an escape.
        if (QChar::isHighSurrogate(c) && i + 1 < nazwa.size() && QChar::isLowSurrogate(nazwa[i + 1].unicode())) {
            DopiszUtf8(w, QChar::surrogateToUcs4(c, nazwa[i + 1].unicode()));
            ++i;
        } else if (c >= kUcieczka + 0x80 && c <= kUcieczka + 0xFF) {
            w.append(static_cast<char>(c - kUcieczka));
        } else if (QChar::isSurrogate(c)) {
            DopiszUtf8(w, kZastepczy);
        } else {
            DopiszUtf8(w, c);
        }
    }
    return w;
}

QStringList ArgumentyProgramu(int argc, const char* const* argv)
{
    QStringList w;
    // Index 1 onward skips the program's name; a null argv gives an empty list.
    for (int i = 1; i < argc && argv; ++i)
        w.append(NazwaZBajtow(argv[i]));
    return w;
}
