/*
 * Bodies of the in-memory streams. Little-endian writes are appended to a string buffer, and reads
 * from a string are bounds-checked, each throwing EStrumien on an overrun. The plan-file writer
 * puts a 120-byte directory of -1 first, records offsets as sections begin, and patches the
 * directory in when the bytes are taken or saved. The reader loads that directory on construction
 * and seeks by it. The record codecs mostly read into locals and assign at the end, so a failed
 * read leaves the target as it was.
 */
#include "model/strumien.h"

#include "model/pliki.h"

#include <algorithm>
#include <climits>
#include <cstring>

EStrumien EStrumien::ZSystemu(const std::string& tekst, int kod)
{
    // A code of 0 keeps the bare text and leaves KodSystemu at 0.
    EStrumien e(kod ? tekst + ": " + std::strerror(kod) : tekst);
    e.kodSystemu_ = kod;
    return e;
}

void TStrumienZapisu::PiszDouble(double v)
{
    std::uint64_t bity = 0;
    static_assert(sizeof(bity) == sizeof(v));
    // The bit pattern goes out as a little-endian 64-bit integer, which CzytajDouble reverses.
    std::memcpy(&bity, &v, sizeof(v));
    PiszLE(bity, 8);
}

void TStrumienZapisu::Nadpisz(std::size_t pozycja, const void* dane, std::size_t n)
{
    // pozycja is checked first, so size - pozycja cannot wrap and pozycja + n is never computed.
    if (pozycja > bufor_.size() || n > bufor_.size() - pozycja)
        throw EStrumien("overwrite beyond the written data");
    std::memcpy(bufor_.data() + pozycja, dane, n);
}

void TStrumienOdczytu::Czytaj(void* cel, std::size_t n)
{
    if (n > dane_.size() - poz_)
        throw EStrumien("unexpected end of stream", Pozycja());
    // memcpy is skipped for zero bytes, so an empty target's data pointer is never used.
    if (n)
        std::memcpy(cel, dane_.data() + poz_, n);
    poz_ += n;
}

std::size_t TStrumienOdczytu::CzytajCoSie(void* cel, std::size_t n)
{
    // Never throws: at the end of the stream it copies nothing and returns 0.
    const std::size_t ile = std::min(n, dane_.size() - poz_);
    if (ile)
        std::memcpy(cel, dane_.data() + poz_, ile);
    poz_ += ile;
    return ile;
}

std::uint8_t TStrumienOdczytu::CzytajBajt()
{
    if (poz_ >= dane_.size())
        throw EStrumien("unexpected end of stream", Pozycja());
    return static_cast<std::uint8_t>(dane_[poz_++]);
}

std::uint64_t TStrumienOdczytu::CzytajLE(int bajty)
{
    const auto n = static_cast<std::size_t>(bajty);
    if (n > dane_.size() - poz_)
        throw EStrumien("unexpected end of stream", Pozycja());
    std::uint64_t v = 0;
    // Bytes are taken least significant first: 34 12 read with bajty = 2 give 0x1234. Callers cast
    // the result to the signed width.
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(dane_[poz_ + i])) << (8 * i);
    poz_ += n;
    return v;
}

double TStrumienOdczytu::CzytajDouble()
{
    const std::uint64_t bity = CzytajLE(8);
    double v = 0;
    std::memcpy(&v, &bity, sizeof(v));
    return v;
}

int TStrumienOdczytu::CzytajLicznik(int maks, std::size_t rozmiarElementu)
{
    const std::int64_t gdzie = Pozycja();
    const std::int32_t n = CzytajInt32();
    if (n < 0 || n > maks)
        throw EStrumien("count " + std::to_string(n) + " out of range 0.." + std::to_string(maks), gdzie);
    // Multiplied in 64 bits so no int32 count overflows; 250 rooms of 26 bytes need 6500 bytes
    // left. An element size of 0 skips this check. Errors report where the count began.
    if (rozmiarElementu && static_cast<std::uint64_t>(n) * rozmiarElementu > dane_.size() - poz_)
        throw EStrumien("count " + std::to_string(n) + " beyond the end of stream", gdzie);
    return n;
}

void TStrumienOdczytu::Przesun(std::int64_t n) { Ustaw(Pozycja() + n); }

void TStrumienOdczytu::Ustaw(std::int64_t pozycja)
{
    // The end of the stream, position == Rozmiar, is a valid place to stand.
    if (pozycja < 0 || pozycja > Rozmiar())
        throw EStrumien("seek to " + std::to_string(pozycja) + " outside the stream", Pozycja());
    poz_ = static_cast<std::size_t>(pozycja);
}

// ---- Plan-file streams ----------------------------------------------------

TOrsamZapis::TOrsamZapis() : TOrsamZapis(QString()) {}

TOrsamZapis::TOrsamZapis(QString nazwaPliku) : nazwa_(std::move(nazwaPliku))
{
    // Each slot starts at -1, and 30 placeholder words are written, so sections begin at offset
    // 120 and an unmarked one reads back as absent.
    katalog_.fill(-1);
    for (int i = 0; i < kSekcjiKatalogu; ++i)
        PiszInt32(-1);
}

void TOrsamZapis::Sekcja(int n)
{
    if (n < 0 || n >= kSekcjiKatalogu)
        throw EStrumien("no such section slot");
    // Marking the same slot again keeps only the later offset.
    katalog_[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(Pozycja());
}

const std::string& TOrsamZapis::Bajty()
{
    // The directory is rewritten over the first 120 bytes on each call, so calling this again
    // gives the same result.
    for (int i = 0; i < kSekcjiKatalogu; ++i) {
        const auto v = static_cast<std::uint32_t>(katalog_[static_cast<std::size_t>(i)]);
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        Nadpisz(static_cast<std::size_t>(i) * 4, b, 4);
    }
    return bufor_;
}

std::string TOrsamZapis::WezBajty()
{
    Bajty();
    std::string b = std::move(bufor_);
    bufor_.clear();
    return b;
}

// The bytes include the patched directory.
void TOrsamZapis::Zakoncz() { ZapiszPlikBezpiecznie(nazwa_, Bajty()); }

TOrsamOdczyt::TOrsamOdczyt(std::string dane) : TStrumienOdczytu(std::move(dane))
{
    // A file under 120 bytes throws from CzytajInt32.
    for (auto& k : katalog_)
        k = CzytajInt32();
}

bool TOrsamOdczyt::Sekcja(int n)
{
    if (n < 0 || n >= kSekcjiKatalogu)
        return false;
    const std::int32_t off = katalog_[static_cast<std::size_t>(n)];
    if (off == -1)
        return false;
    // An offset inside the directory or past the end is refused. The error points at that slot's
    // directory entry, n·4.
    if (off < kDlugoscKatalogu || off > Rozmiar())
        throw EStrumien("section " + std::to_string(n) + " offset " + std::to_string(off) + " outside the file",
                        static_cast<std::int64_t>(n) * 4);
    Ustaw(off);
    return true;
}

// ---- Record codecs --------------------------------------------------------

void CzytajNapis(TStrumienOdczytu& s, std::string& tekst)
{
    // A short stream throws from Czytaj before tekst is assigned.
    const std::size_t n = s.CzytajBajt();
    std::string t(n, '\0');
    s.Czytaj(t.data(), n);
    tekst = std::move(t);
}

void ZapiszNapis(TStrumienZapisu& s, const std::string& tekst)
{
    // Longer texts keep only their first 255 bytes.
    const std::size_t n = std::min(tekst.size(), kMaksNapisu);
    s.PiszBajt(static_cast<std::uint8_t>(n));
    s.Pisz(tekst.data(), n);
}

void CzytajTekst(TStrumienOdczytu& s, std::string& tekst, int maks)
{
    // An element size of 1 confirms the bytes exist before the string is allocated.
    const int n = s.CzytajLicznik(maks, 1);
    std::string t(static_cast<std::size_t>(n), '\0');
    s.Czytaj(t.data(), t.size());
    tekst = std::move(t);
}

void ZapiszTekst(TStrumienZapisu& s, const std::string& tekst)
{
    s.PiszInt32(static_cast<std::int32_t>(tekst.size()));
    s.Pisz(tekst.data(), tekst.size());
}

short OdczytajIndeks(TStrumienOdczytu& s, bool mapuj251)
{
    // Before version 82 an index is one byte; with mapuj251 false, 251 comes back unchanged.
    if (s.IndeksySzesnastobitowe())
        return s.CzytajInt16();
    const std::uint8_t b = s.CzytajBajt();
    if (mapuj251 && b == kBrakIndeksuBajtowego)
        return kBrakIndeksu;
    return b;
}

void ZapiszIndeks(TStrumienZapisu& s, short v) { s.PiszInt16(v); }

void OdczytajIndeksy(TStrumienOdczytu& s, TWektor<short>& w, bool mapuj251, int maks)
{
    const std::size_t szer = s.IndeksySzesnastobitowe() ? 2 : 1;
    // The count is checked against bytes left at the version's index width before the resize.
    const int n = s.CzytajLicznik(maks, szer);
    auto& el = w.Elementy();
    el.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        el[static_cast<std::size_t>(i)] = OdczytajIndeks(s, mapuj251);
}

void ZapiszIndeksy(TStrumienZapisu& s, const TWektor<short>& w)
{
    s.PiszInt32(static_cast<std::int32_t>(w.size()));
    for (short v : w)
        s.PiszInt16(v);
}

void OdczytajBajty(TStrumienOdczytu& s, TWektor<unsigned char>& w, int maks)
{
    const int n = s.CzytajLicznik(maks, 1);
    auto& el = w.Elementy();
    el.resize(static_cast<std::size_t>(n));
    s.Czytaj(el.data(), el.size());
}

void ZapiszBajty(TStrumienZapisu& s, const TWektor<unsigned char>& w)
{
    s.PiszInt32(static_cast<std::int32_t>(w.size()));
    s.Pisz(w.data(), w.size());
}

bool CzytajPolozenie(TStrumienOdczytu& s, TPolozenie& okno, const TPolozenie& pulpit)
{
    unsigned char b[16];
    // Fewer than 16 bytes left gives false without throwing; the position still moves past what
    // was there.
    if (s.CzytajCoSie(b, sizeof b) < sizeof b)
        return false;
    auto i32 = [&](int k) {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(b[k]) | (static_cast<std::uint32_t>(b[k + 1]) << 8) |
            (static_cast<std::uint32_t>(b[k + 2]) << 16) | (static_cast<std::uint32_t>(b[k + 3]) << 24));
    };
    okno = NaPulpit(TPolozenie{i32(0), i32(4), i32(8), i32(12)}, pulpit);
    return true;
}

TPolozenie NaPulpit(const TPolozenie& p, const TPolozenie& pulpit)
{
    // 64-bit arithmetic: the stored values are arbitrary and must not overflow.
    std::int64_t l = p.lewo, t = p.gora, r = p.prawo, d = p.dol;
    // Example: desktop 0..1920, left 1915, right 2315. Since 1915 > 1910, left becomes 0 and right
    // 400, keeping the 400-pixel width. Edges on the desktop stay.
    if (l < pulpit.lewo || l > static_cast<std::int64_t>(pulpit.prawo) - 10) {
        r -= l;
        l = 0;
    }
    if (t < pulpit.gora || t > static_cast<std::int64_t>(pulpit.dol) - 10) {
        d -= t;
        t = 0;
    }
    auto obetnij = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return TPolozenie{obetnij(l), obetnij(t), obetnij(r), obetnij(d)};
}

void ZapiszPolozenie(TStrumienZapisu& s, const TPolozenie& okno)
{
    s.PiszInt32(okno.lewo);
    s.PiszInt32(okno.gora);
    s.PiszInt32(okno.prawo);
    s.PiszInt32(okno.dol);
}

void CzytajCzcionke(TStrumienOdczytu& s, TCzcionka& f)
{
    // Fields go into a local font assigned at the end.
    TCzcionka n;
    CzytajTekst(s, n.nazwa, Pojemnosc::kNazwyCzcionki);
    n.rozmiar = s.CzytajInt32();
    n.pogrubiona = s.CzytajBajt() != 0;
    n.kursywa = s.CzytajBajt() != 0;
    n.podkreslona = s.CzytajBajt() != 0;
    n.przekreslona = s.CzytajBajt() != 0;
    n.kolor = s.CzytajUInt32();
    n.zestaw = s.CzytajBajt();
    f = std::move(n);
}

void ZapiszCzcionke(TStrumienZapisu& s, const TCzcionka& f)
{
    // The name is cut to 99 bytes so that CzytajCzcionke accepts it back.
    const std::string nazwa = f.nazwa.substr(0, Pojemnosc::kNazwyCzcionki);
    ZapiszTekst(s, nazwa);
    s.PiszInt32(f.rozmiar);
    s.PiszBool(f.pogrubiona);
    s.PiszBool(f.kursywa);
    s.PiszBool(f.podkreslona);
    s.PiszBool(f.przekreslona);
    s.PiszUInt32(f.kolor);
    s.PiszBajt(f.zestaw);
}
