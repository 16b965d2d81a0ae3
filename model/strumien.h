#pragma once
// Plan-file streams and the record codecs every reader and writer uses.
//
// A plan file begins with a directory of 30 section offsets (120 bytes, -1 =
// absent); all numbers are little-endian and records follow one another
// without gaps.
//
// Writing goes to memory; the file is created only by Zakoncz(), which puts the
// directory in place and writes the whole file through a temporary file renamed
// over the target, so a failed save never damages the previous file.
// Reading takes the whole file into memory and checks every count and length
// against what the file still holds; any damage throws EStrumien, which the
// whole-plan reader turns into its numbered message.

#include "model/stale.h"
#include "model/wektor.h"

#include <QString>

#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

// The newest plan-file layout; every write uses it.
constexpr int kNajnowszaWersja = 104;
// From this version on resource indices take 16 bits (before: one byte, 251 = none).
constexpr int kWersjaIndeksow16 = 82;

constexpr int kSekcjiKatalogu = 30;
constexpr int kDlugoscKatalogu = kSekcjiKatalogu * 4;

// A damaged or truncated stream, or a value beyond a capacity. It carries
// where the reading failed, so that the reason of a refused file reaches
// whoever wants it (the user sees the numbered message only).
class EStrumien : public std::runtime_error {
public:
    explicit EStrumien(const std::string& tekst, std::int64_t przesuniecie = -1)
        : std::runtime_error(tekst), przesuniecie_(przesuniecie)
    {
    }
    // A failed system call: "tekst: " and the system's explanation of `kod`
    // (its errno), which the failure carries, so that whoever says it in
    // other words goes by the code, not by the system's text; `tekst` alone
    // when the call set no errno.
    static EStrumien ZSystemu(const std::string& tekst, int kod);
    // The errno of the failed system call; 0 when the failure was none.
    int KodSystemu() const { return kodSystemu_; }
    // Offset in the stream at which the failed read began; -1 when unknown.
    std::int64_t Przesuniecie() const { return przesuniecie_; }
    // The part of the file being read ("section 1 (teachers)"); empty when unknown.
    const std::string& Czesc() const { return czesc_; }
    // Fills in what is not known yet: the innermost reader knows best.
    void UzupelnijMiejsce(const std::string& czesc, std::int64_t przesuniecie)
    {
        if (czesc_.empty())
            czesc_ = czesc;
        if (przesuniecie_ < 0)
            przesuniecie_ = przesuniecie;
    }

private:
    std::int64_t przesuniecie_;
    std::string czesc_;
    int kodSystemu_ = 0;
};

// The writer's side: bytes appended to a memory buffer.
class TStrumienZapisu {
public:
    void Pisz(const void* dane, std::size_t n) { bufor_.append(static_cast<const char*>(dane), n); }
    void PiszBajt(std::uint8_t v) { bufor_.push_back(static_cast<char>(v)); }
    void PiszBool(bool v) { PiszBajt(v ? 1 : 0); }
    void PiszInt16(std::int16_t v) { PiszLE(static_cast<std::uint16_t>(v), 2); }
    void PiszUInt16(std::uint16_t v) { PiszLE(v, 2); }
    void PiszInt32(std::int32_t v) { PiszLE(static_cast<std::uint32_t>(v), 4); }
    void PiszUInt32(std::uint32_t v) { PiszLE(v, 4); }
    void PiszDouble(double v);

    // Room for n more bytes at the end, filled by the caller: a run of
    // records of known length is written at once, not field by field. The
    // pointer holds until the next write.
    char* Dopisz(std::size_t n)
    {
        const std::size_t p = bufor_.size();
        bufor_.resize(p + n);
        return bufor_.data() + p;
    }
    // Whole-file writers that know their size beforehand grow the buffer once.
    void Rezerwuj(std::size_t n) { bufor_.reserve(n); }

    std::int64_t Pozycja() const { return static_cast<std::int64_t>(bufor_.size()); }
    const std::string& Dane() const { return bufor_; }
    // Overwrites bytes already written (the directory, a count known later).
    void Nadpisz(std::size_t pozycja, const void* dane, std::size_t n);

protected:
    void PiszLE(std::uint64_t v, int bajty)
    {
        char b[8];
        for (int i = 0; i < bajty; ++i)
            b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        bufor_.append(b, static_cast<std::size_t>(bajty));
    }
    std::string bufor_;
};

// Little-endian numbers into room taken with Dopisz; each returns the end
// of what it wrote.
inline char* WstawLE16(char* p, std::uint16_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
    return p + 2;
}
inline char* WstawLE32(char* p, std::uint32_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
    p[2] = static_cast<char>((v >> 16) & 0xFF);
    p[3] = static_cast<char>(v >> 24);
    return p + 4;
}

// The reader's side over bytes in memory. Every read checks the remaining
// length; the version of the file being read travels with the stream, so
// reading another plan's file never touches the open plan's version.
class TStrumienOdczytu {
public:
    explicit TStrumienOdczytu(std::string dane) : dane_(std::move(dane)) {}

    void Czytaj(void* cel, std::size_t n);
    // Reads at most n bytes; returns how many there were.
    std::size_t CzytajCoSie(void* cel, std::size_t n);
    std::uint8_t CzytajBajt();
    bool CzytajBool() { return CzytajBajt() != 0; }
    std::int8_t CzytajInt8() { return static_cast<std::int8_t>(CzytajBajt()); }
    std::int16_t CzytajInt16() { return static_cast<std::int16_t>(CzytajLE(2)); }
    std::uint16_t CzytajUInt16() { return static_cast<std::uint16_t>(CzytajLE(2)); }
    std::int32_t CzytajInt32() { return static_cast<std::int32_t>(CzytajLE(4)); }
    std::uint32_t CzytajUInt32() { return static_cast<std::uint32_t>(CzytajLE(4)); }
    double CzytajDouble();

    // Reads an int32 count and checks 0 <= count <= maks and that count
    // elements of `rozmiarElementu` bytes still fit in the stream.
    int CzytajLicznik(int maks, std::size_t rozmiarElementu);

    // Moves the position by n bytes (old layouts skip what is no longer kept).
    void Przesun(std::int64_t n);
    void Ustaw(std::int64_t pozycja);
    std::int64_t Pozycja() const { return static_cast<std::int64_t>(poz_); }
    std::int64_t Rozmiar() const { return static_cast<std::int64_t>(dane_.size()); }
    std::int64_t Pozostalo() const { return static_cast<std::int64_t>(dane_.size() - poz_); }
    bool Koniec() const { return poz_ >= dane_.size(); }

    // The read context: the version byte of the file (compared as a signed
    // byte) and the kind of file (1 viewer, 2 planner; both a plan file).
    int Wersja() const { return wersja_; }
    void UstawWersje(int w) { wersja_ = w; }
    int Rodzaj() const { return rodzaj_; }
    void UstawRodzaj(int r) { rodzaj_ = r; }
    bool IndeksySzesnastobitowe() const { return wersja_ >= kWersjaIndeksow16; }

protected:
    std::uint64_t CzytajLE(int bajty);
    std::string dane_;
    std::size_t poz_ = 0;
    int wersja_ = kNajnowszaWersja;
    int rodzaj_ = kPlikPlanisty;
};

// Writes a plan file: the directory placeholder first, sections marked with
// Sekcja, the whole file stored by Zakoncz.
class TOrsamZapis : public TStrumienZapisu {
public:
    TOrsamZapis();
    explicit TOrsamZapis(QString nazwaPliku);
    // Stores the current position in slot n of the directory.
    void Sekcja(int n);
    const std::array<std::int32_t, kSekcjiKatalogu>& Katalog() const { return katalog_; }
    // Puts the directory over the placeholder and returns the whole file.
    const std::string& Bajty();
    // The same, handing the bytes over; the stream is empty afterwards.
    std::string WezBajty();
    // Writes the file given at construction through a temporary file renamed
    // over it only when every byte is on disk. Throws EStrumien on failure and
    // leaves the previous file untouched.
    void Zakoncz();

private:
    QString nazwa_;
    std::array<std::int32_t, kSekcjiKatalogu> katalog_;
};

class TOrsamOdczyt : public TStrumienOdczytu {
public:
    // From the bytes of a whole file; throws EStrumien when the directory is short.
    explicit TOrsamOdczyt(std::string dane);
    // Seeks to section n; false when the section is absent. An offset outside
    // the file throws.
    bool Sekcja(int n);
    const std::array<std::int32_t, kSekcjiKatalogu>& Katalog() const { return katalog_; }

private:
    std::array<std::int32_t, kSekcjiKatalogu> katalog_;
};

// Whole files on disk (WczytajPlik, ZapiszPlikBezpiecznie) are in pliki.h.

// ---- Record codecs -------------------------------------------------------

// Short string: length byte, then the bytes; a longer text is cut to 255.
// What the model keeps in one is cut to that length where it is set, so
// that the file holds it whole.
constexpr std::size_t kMaksNapisu = 255;
void CzytajNapis(TStrumienOdczytu& s, std::string& tekst);
void ZapiszNapis(TStrumienZapisu& s, const std::string& tekst);
// Long string: int32 length, then the bytes. `maks` bounds the length.
void CzytajTekst(TStrumienOdczytu& s, std::string& tekst, int maks = INT32_MAX);
void ZapiszTekst(TStrumienZapisu& s, const std::string& tekst);

// One resource index in the width of the file version; below version 82 the
// byte 251 reads as 1000 when `mapuj251` is set.
short OdczytajIndeks(TStrumienOdczytu& s, bool mapuj251);
void ZapiszIndeks(TStrumienZapisu& s, short v);
// An index list (int32 count, then indices in the width of the version).
void OdczytajIndeksy(TStrumienOdczytu& s, TWektor<short>& w, bool mapuj251, int maks = INT32_MAX);
void ZapiszIndeksy(TStrumienZapisu& s, const TWektor<short>& w);

void OdczytajBajty(TStrumienOdczytu& s, TWektor<unsigned char>& w, int maks = INT32_MAX);
void ZapiszBajty(TStrumienZapisu& s, const TWektor<unsigned char>& w);

// A window's bounds rectangle in screen pixels.
struct TPolozenie {
    std::int32_t lewo = 0, gora = 0, prawo = 0, dol = 0;
    bool operator==(const TPolozenie&) const = default;
};

// The stored rectangle moved onto the desktop `pulpit`: a left edge before the
// desktop or within 10 pixels of its right end becomes 0 with the width kept,
// likewise the top edge. A read of the record does this, and so does putting
// a record back onto a window.
TPolozenie NaPulpit(const TPolozenie& p, const TPolozenie& pulpit);
// Reads a bounds record and applies it to `okno`, moving a window that lies
// off the desktop (all monitors) back to its left or top edge with its size.
// A short read leaves the window as it was and is not an error; returns
// whether the record was applied.
bool CzytajPolozenie(TStrumienOdczytu& s, TPolozenie& okno, const TPolozenie& pulpit);
void ZapiszPolozenie(TStrumienZapisu& s, const TPolozenie& okno);

// A font as stored: kept raw as read and written back unchanged.
struct TCzcionka {
    std::string nazwa = "Arial";  // Windows-1250, at most 99 bytes
    std::int32_t rozmiar = 8;
    bool pogrubiona = false;
    bool kursywa = false;
    bool podkreslona = false;
    bool przekreslona = false;
    std::uint32_t kolor = 0;  // TColor 0x00BBGGRR
    std::uint8_t zestaw = 1;  // character set
    bool operator==(const TCzcionka&) const = default;
};

void CzytajCzcionke(TStrumienOdczytu& s, TCzcionka& f);
void ZapiszCzcionke(TStrumienZapisu& s, const TCzcionka& f);
