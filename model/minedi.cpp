/*
 * Implements the one-key editor. EdytujTekst edits an 8-bit text key by key; EdytujLiczbe either
 * steps the value or feeds the key through EdytujTekst into the digits typed for the current cell
 * and reads them back as a number. Siatka, Kolumna and Wiersz name the cell those digits belong
 * to, and moving to another cell restarts them from its value. A refused result leaves the value,
 * the digits and the key untouched.
 */
#include "model/minedi.h"

#include "model/cp1250.h"
#include "model/pomocnicze.h"

#include <charconv>
#include <cmath>

namespace {

constexpr TKlawisz kBackspace = 8;
constexpr TKlawisz kEnter = 13;

// "%g", but independent of the process locale's decimal separator.
std::string FormatG(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

// A normalised number text read as a decimal; a text with no number yet
// ("", "-", ".") reads as 0.
double CzytajLiczbe(const std::string& s)
{
    double d = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    return r.ec == std::errc() ? d : 0.0;
}

}  // namespace

bool TMiniEdi::EdytujTekst(std::string& tekst, TKlawisz& klawisz, int maks, bool wieleLinii)
{
    const auto dl = static_cast<std::int64_t>(tekst.size());
    const TKlawisz k = klawisz;
    bool wynik = false;
    if (k == kBackspace) {
        if (dl >= 1) {
            tekst.pop_back();
            wynik = true;
        }
    } else if (k == '~') {
        if (dl >= 1) {
            tekst.clear();
            wynik = true;
        }
    } else if (k == kEnter && wieleLinii && dl < std::int64_t{maks} - 1) {
        tekst += "\r\n";
        wynik = true;
    } else if (k >= 32 && dl < maks) {
        // A character with no Windows-1250 byte is stored as '?'.
        const int b = UnicodeNaCp1250(k);
        tekst += b < 0 ? '?' : static_cast<char>(b);
        wynik = true;
    }
    if (wynik)
        klawisz = 0;
    return wynik;
}

bool TMiniEdi::EdytujLiczbe(double& v, TKlawisz& klawisz, int akcja, double krok, double minimum, double maksimum,
                            int miejsca, const void* siatka, int kolumna, int wiersz)
{
    // Decimals are clamped to 0..15; with 0 the step loses its fraction, so a step of 1.5 becomes
    // 1.
    const int d = miejsca < 0 ? 0 : (miejsca > 15 ? 15 : miejsca);
    if (d == 0)
        krok = std::trunc(krok);
    TKlawisz k = klawisz;
    if (akcja == 1)
        k = '+';
    else if (akcja == 2)
        k = '-';

    double kandydat = 0.0;
    bool wpisany = false;  // the candidate comes from the typed text
    bool kropka = false;
    std::string kopia;
    if (k == '+' || k == '-' || k == '~') {
        kandydat = k == '+' ? v + krok : (k == '-' ? v - krok : 0.0);
        // The next typed key starts from the value again.
        Kolumna = -1;
    } else {
        if (k == ',' || k == '.') {
            if (d == 0)
                return false;
            kropka = true;
        } else if (!(k >= '0' && k <= '9') && k != kBackspace) {
            return false;
        }
        if (siatka != Siatka || kolumna != Kolumna || wiersz != Wiersz) {
            Siatka = siatka;
            Kolumna = kolumna;
            Wiersz = wiersz;
            // The digits restart from the value's text, or from nothing for 0 so the first digit
            // replaces it: value 5 then '7' gives 57, value 0 then '7' gives 7.
            Wpisane = v == 0.0 ? std::string() : FormatG(v);
        }
        kopia = Wpisane;
        TKlawisz kk = k;
        // A copy is edited, so a refused candidate leaves Wpisane as it was.
        EdytujTekst(kopia, kk, kMaksCyfr, false);
        TLiczba::Normalizuj(kopia);
        kandydat = CzytajLiczbe(kopia);
        wpisany = true;
    }

    // Written so that NaN is refused as well.
    if (!(kandydat >= minimum && kandydat <= maksimum))
        return false;

    v = ZaokraglijDo(kandydat, d);
    if (wpisany) {
        Wpisane = std::move(kopia);
        // Decimals typed beyond `miejsca` are cut from the text: with 2 places "1.234" keeps
        // "1.23". If a point was typed but the text holds none, one is appended so that the next
        // digits become decimals.
        const std::size_t p = Wpisane.find('.');
        if (p != std::string::npos) {
            if (Wpisane.size() > p + 1 + static_cast<std::size_t>(d))
                Wpisane.resize(p + 1 + static_cast<std::size_t>(d));
        } else if (kropka) {
            Wpisane += '.';
        }
        if (Wpisane.size() > kMaksWpisanych)
            Wpisane.resize(kMaksWpisanych);
    } else {
        Wpisane.clear();
    }
    klawisz = 0;
    return true;
}
