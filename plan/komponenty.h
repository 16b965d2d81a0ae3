#pragma once
// A reader that steps over a component written in the class library's binary
// component-stream format, keeping nothing of it: the signature "TPF0", then
// the component (an optional flags prefix, class name, component name, its
// properties each as a name and a typed value, a zero byte, its child
// components, a zero byte). Old plan files carry such components in an
// obsolete block that is read only to get past it.
//
// Every length is checked against what the stream still holds and nesting is
// bounded, so a damaged stream throws EStrumien instead of looping or running
// off the buffer.

#include "model/strumien.h"

// Steps over one streamed component with its signature.
void PominKomponent(TStrumienOdczytu& s);

// Step-by-step pieces, used by the reader above and by tests that build
// streams by hand.
namespace Komponenty {
// Value types of the format.
enum TTypWartosci : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};
// Deepest nesting of components, lists and collections accepted.
constexpr int kMaksGlebokosc = 64;

void PominWartosc(TStrumienOdczytu& s, int glebokosc);
void PominSkladnik(TStrumienOdczytu& s, int glebokosc);
}  // namespace Komponenty
