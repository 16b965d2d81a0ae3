#include "plan/komponenty.h"

namespace Komponenty {
namespace {

void Glebiej(int glebokosc)
{
    if (glebokosc > kMaksGlebokosc)
        throw EStrumien("component stream nested too deeply");
}

// A short string: length byte and that many bytes.
void PominNapis(TStrumienOdczytu& s)
{
    const std::uint8_t n = s.CzytajBajt();
    s.Przesun(n);  // Przesun refuses to pass the end
}

// A length-prefixed run of `szerokosc`-byte units.
void PominDlugi(TStrumienOdczytu& s, std::int64_t szerokosc)
{
    const std::int32_t n = s.CzytajInt32();
    if (n < 0 || static_cast<std::int64_t>(n) * szerokosc > s.Pozostalo())
        throw EStrumien("component stream: length beyond the end");
    s.Przesun(static_cast<std::int64_t>(n) * szerokosc);
}

// Reads a value that must be an integer (the child position of a prefix, the
// order of a collection item).
void PominLiczbe(TStrumienOdczytu& s)
{
    switch (s.CzytajBajt()) {
    case vaInt8: s.Przesun(1); break;
    case vaInt16: s.Przesun(2); break;
    case vaInt32: s.Przesun(4); break;
    default: throw EStrumien("component stream: integer expected");
    }
}

// The next byte, left in the stream.
std::uint8_t Nastepny(TStrumienOdczytu& s)
{
    const std::int64_t p = s.Pozycja();
    const std::uint8_t b = s.CzytajBajt();
    s.Ustaw(p);
    return b;
}

}  // namespace

void PominWartosc(TStrumienOdczytu& s, int glebokosc)
{
    Glebiej(glebokosc);
    const std::uint8_t typ = s.CzytajBajt();
    switch (typ) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: return;
    case vaList:
        while (Nastepny(s) != vaNull)
            PominWartosc(s, glebokosc + 1);
        s.CzytajBajt();
        return;
    case vaInt8: s.Przesun(1); return;
    case vaInt16: s.Przesun(2); return;
    case vaInt32: s.Przesun(4); return;
    case vaSingle: s.Przesun(4); return;
    case vaExtended: s.Przesun(10); return;
    case vaCurrency:
    case vaDate:
    case vaInt64:
    case vaDouble: s.Przesun(8); return;
    case vaString:
    case vaIdent: PominNapis(s); return;
    case vaBinary:
    case vaLString:
    case vaUTF8String: PominDlugi(s, 1); return;
    case vaWString: PominDlugi(s, 2); return;
    case vaSet:
        // element names until an empty one
        for (;;) {
            const std::uint8_t n = s.CzytajBajt();
            if (n == 0)
                return;
            s.Przesun(n);
        }
    case vaCollection:
        // items, each with an optional order value, then its properties in a list
        while (Nastepny(s) != vaNull) {
            const std::uint8_t b = Nastepny(s);
            if (b == vaInt8 || b == vaInt16 || b == vaInt32)
                PominLiczbe(s);
            if (s.CzytajBajt() != vaList)
                throw EStrumien("component stream: collection item expected");
            while (Nastepny(s) != 0) {
                PominNapis(s);
                PominWartosc(s, glebokosc + 1);
            }
            s.CzytajBajt();
        }
        s.CzytajBajt();
        return;
    default: throw EStrumien("component stream: unknown value type");
    }
}

void PominSkladnik(TStrumienOdczytu& s, int glebokosc)
{
    Glebiej(glebokosc);
    // optional prefix: high nibble all ones, low nibble the filer flags
    const std::uint8_t p = Nastepny(s);
    if ((p & 0xF0) == 0xF0) {
        s.CzytajBajt();
        if (p & 0x02)  // child position follows
            PominLiczbe(s);
    }
    PominNapis(s);  // class name
    PominNapis(s);  // component name
    while (Nastepny(s) != 0) {
        PominNapis(s);  // property name
        PominWartosc(s, glebokosc + 1);
    }
    s.CzytajBajt();
    while (Nastepny(s) != 0)
        PominSkladnik(s, glebokosc + 1);
    s.CzytajBajt();
}

}  // namespace Komponenty

void PominKomponent(TStrumienOdczytu& s)
{
    char sygnatura[4];
    s.Czytaj(sygnatura, sizeof sygnatura);
    if (sygnatura[0] != 'T' || sygnatura[1] != 'P' || sygnatura[2] != 'F' || sygnatura[3] != '0')
        throw EStrumien("component stream: no signature");
    Komponenty::PominSkladnik(s, 0);
}
