/*
 * Reads and writes the three generations of the grid layout record. Each reader starts from a copy
 * of the caller's layout, so fields that its generation lacks keep their current values. It fills
 * that copy field by field in stream order and moves it into the caller's layout only after every
 * check has passed. The writers emit the same fields in the same order as the matching reader.
 * They clamp each size into the range the reader accepts, so a written record can always be read
 * back.
 */
#include "controls/core/uklad.h"

#include <algorithm>
#include <utility>

void odczytaj_font(TStrumienOdczytu& s, TCzcionka& f) { CzytajCzcionke(s, f); }

void zapisz_font(TStrumienZapisu& s, const TCzcionka& f) { ZapiszCzcionke(s, f); }

namespace {

// A count of grid columns or rows and that many int32 sizes. A grid has at
// least one data column beside the info column.
std::vector<std::int32_t> CzytajRozmiary(TStrumienOdczytu& s)
{
    // The count is capped at the grid-size limit before any memory is reserved, so a damaged count
    // cannot allocate a huge vector.
    const int n = s.CzytajLicznik(UkladLimity::kMaksLiczby, 4);
    // Column or row 0 is the info column or row, so fewer than two entries would leave no data
    // column or row.
    if (n < 2)
        throw EStrumien("layout record: too few columns or rows");
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (auto& x : v) {
        x = s.CzytajInt32();
        // -1 is the class library's hidden column; anything else negative
        // or beyond a screen is damage.
        if (x < -1 || x > UkladLimity::kMaksRozmiaru)
            throw EStrumien("layout record: size out of range");
    }
    return v;
}

void ZapiszRozmiary(TStrumienZapisu& s, const std::vector<std::int32_t>& v)
{
    // The count is written as it stands; only the sizes themselves are clamped.
    s.PiszInt32(static_cast<std::int32_t>(v.size()));
    // a size the reader would refuse would make the whole plan file unreadable
    for (auto x : v)
        s.PiszInt32(std::clamp<std::int32_t>(x, -1, UkladLimity::kMaksRozmiaru));
}

void SprawdzStale(std::int32_t stale, std::size_t ile)
{
    // At least one column or row must be fixed, and at least one must stay outside the fixed part:
    // with 5 entries, counts 1 to 4 pass.
    if (stale < 1 || static_cast<std::size_t>(stale) >= ile)
        throw EStrumien("layout record: fixed count out of range");
}

}  // namespace

void CzytajUklad2005(TStrumienOdczytu& s, TUkladSiatki& u)
{
    // At the end of the block, `u` and its `rok` are left exactly as they were.
    if (s.Koniec())
        return;  // the block ends before the record: nothing changes
    // Staging in `n` is what keeps `u` unchanged when any read below throws.
    TUkladSiatki n = u;
    n.rok = 2005;
    // The first byte is kept as read and written back by ZapiszUklad2005.
    n.wersja = s.CzytajBajt();
    odczytaj_font(s, n.Font);
    odczytaj_font(s, n.FontInfo);
    odczytaj_font(s, n.FontKursor);
    n.DefaultJust = s.CzytajInt32();
    n.DefaultJustVert = s.CzytajInt32();
    n.DefaultSzerIo = s.CzytajInt32();
    n.DefaultWysIo = s.CzytajInt32();
    n.EkstraKolorHorGrad = s.CzytajBool();
    n.EkstraKolorZmiana = s.CzytajInt32();
    n.InfoKolor = s.CzytajUInt32();
    n.KursorKolor = s.CzytajUInt32();
    n.OczkoKolor = s.CzytajUInt32();
    n.TurboMyszRuchKolor = s.CzytajUInt32();
    n.TurboMyszDragKolor = s.CzytajUInt32();
    n.TurboMyszRuch = s.CzytajBool();
    n.FixedCols = s.CzytajInt32();
    n.FixedRows = s.CzytajInt32();
    n.Szerokosci = CzytajRozmiary(s);
    n.Wysokosci = CzytajRozmiary(s);
    // The fixed counts are read before the sizes but can only be checked once the sizes are known.
    SprawdzStale(n.FixedCols, n.Szerokosci.size());
    SprawdzStale(n.FixedRows, n.Wysokosci.size());
    u = std::move(n);
}

void CzytajUklad2004(TStrumienOdczytu& s, TUkladSiatki& u)
{
    // The 2004 record has no drag colour and no fixed counts; those fields keep their values from
    // `u`.
    TUkladSiatki n = u;
    n.rok = 2004;
    odczytaj_font(s, n.Font);
    odczytaj_font(s, n.FontInfo);
    odczytaj_font(s, n.FontKursor);
    // The byte's value is ignored; ZapiszUklad2004 writes 1 here.
    s.CzytajBajt();  // marker
    n.DefaultJust = s.CzytajInt32();
    n.DefaultJustVert = s.CzytajInt32();
    n.DefaultSzerIo = s.CzytajInt32();
    n.DefaultWysIo = s.CzytajInt32();
    n.EkstraKolorHorGrad = s.CzytajBool();
    n.EkstraKolorZmiana = s.CzytajInt32();
    n.InfoKolor = s.CzytajUInt32();
    n.KursorKolor = s.CzytajUInt32();
    n.OczkoKolor = s.CzytajUInt32();
    n.TurboMyszRuchKolor = s.CzytajUInt32();
    n.TurboMyszRuch = s.CzytajBool();
    n.Szerokosci = CzytajRozmiary(s);
    n.Wysokosci = CzytajRozmiary(s);
    u = std::move(n);
}

void CzytajUklad2002(TStrumienOdczytu& s, TUkladSiatki& u)
{
    // The 2002 record holds only the main font, so FontInfo and FontKursor keep their values from
    // `u`.
    TUkladSiatki n = u;
    n.rok = 2002;
    // The face name is read with the 2002 length limit; the writer truncates to the same limit.
    CzytajTekst(s, n.Font.nazwa, UkladLimity::kMaksNazwy2002);
    n.Font.rozmiar = s.CzytajInt32();
    n.Font.pogrubiona = s.CzytajBajt() != 0;
    n.Font.kursywa = s.CzytajBajt() != 0;
    n.Font.podkreslona = s.CzytajBajt() != 0;
    n.Font.przekreslona = s.CzytajBajt() != 0;
    n.Font.kolor = s.CzytajUInt32();
    n.DefaultSzerIo = s.CzytajInt32();
    n.DefaultWysIo = s.CzytajInt32();
    n.InfoKolor = s.CzytajUInt32();
    n.OczkoKolor = s.CzytajUInt32();
    n.DefaultJust = s.CzytajInt32();
    n.Szerokosci = CzytajRozmiary(s);
    n.Wysokosci = CzytajRozmiary(s);
    u = std::move(n);
}

void CzytajUklad(TStrumienOdczytu& s, TUkladSiatki& u)
{
    const int v = s.Wersja();
    // The 2002 and 2004 readers are chosen by version alone and do not check for the end of the
    // stream as the 2005 reader does.
    if (v <= 68)
        CzytajUklad2002(s, u);
    else if (v <= 72)
        CzytajUklad2004(s, u);
    else
        CzytajUklad2005(s, u);
}

void ZapiszUklad2005(TStrumienZapisu& s, const TUkladSiatki& u, std::uint8_t wersja)
{
    // The field order must match CzytajUklad2005 exactly; a field out of place shifts every field
    // after it.
    s.PiszBajt(wersja);
    zapisz_font(s, u.Font);
    zapisz_font(s, u.FontInfo);
    zapisz_font(s, u.FontKursor);
    s.PiszInt32(u.DefaultJust);
    s.PiszInt32(u.DefaultJustVert);
    s.PiszInt32(u.DefaultSzerIo);
    s.PiszInt32(u.DefaultWysIo);
    s.PiszBool(u.EkstraKolorHorGrad);
    s.PiszInt32(u.EkstraKolorZmiana);
    s.PiszUInt32(u.InfoKolor);
    s.PiszUInt32(u.KursorKolor);
    s.PiszUInt32(u.OczkoKolor);
    s.PiszUInt32(u.TurboMyszRuchKolor);
    s.PiszUInt32(u.TurboMyszDragKolor);
    s.PiszBool(u.TurboMyszRuch);
    s.PiszInt32(u.FixedCols);
    s.PiszInt32(u.FixedRows);
    ZapiszRozmiary(s, u.Szerokosci);
    ZapiszRozmiary(s, u.Wysokosci);
}

void ZapiszUklad2004(TStrumienZapisu& s, const TUkladSiatki& u)
{
    zapisz_font(s, u.Font);
    zapisz_font(s, u.FontInfo);
    zapisz_font(s, u.FontKursor);
    // The marker byte that CzytajUklad2004 reads and discards.
    s.PiszBajt(1);
    s.PiszInt32(u.DefaultJust);
    s.PiszInt32(u.DefaultJustVert);
    s.PiszInt32(u.DefaultSzerIo);
    s.PiszInt32(u.DefaultWysIo);
    s.PiszBool(u.EkstraKolorHorGrad);
    s.PiszInt32(u.EkstraKolorZmiana);
    s.PiszUInt32(u.InfoKolor);
    s.PiszUInt32(u.KursorKolor);
    s.PiszUInt32(u.OczkoKolor);
    s.PiszUInt32(u.TurboMyszRuchKolor);
    s.PiszBool(u.TurboMyszRuch);
    ZapiszRozmiary(s, u.Szerokosci);
    ZapiszRozmiary(s, u.Wysokosci);
}

void ZapiszUklad2002(TStrumienZapisu& s, const TUkladSiatki& u)
{
    // Truncated to the length limit of the 2002 reader, so a long name still produces a readable
    // record.
    ZapiszTekst(s, u.Font.nazwa.substr(0, UkladLimity::kMaksNazwy2002));
    s.PiszInt32(u.Font.rozmiar);
    s.PiszBool(u.Font.pogrubiona);
    s.PiszBool(u.Font.kursywa);
    s.PiszBool(u.Font.podkreslona);
    s.PiszBool(u.Font.przekreslona);
    s.PiszUInt32(u.Font.kolor);
    s.PiszInt32(u.DefaultSzerIo);
    s.PiszInt32(u.DefaultWysIo);
    s.PiszUInt32(u.InfoKolor);
    s.PiszUInt32(u.OczkoKolor);
    s.PiszInt32(u.DefaultJust);
    ZapiszRozmiary(s, u.Szerokosci);
    ZapiszRozmiary(s, u.Wysokosci);
}
