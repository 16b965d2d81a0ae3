/*
 * Keeps two sparse per-slot maps keyed by slot number in mapa_: retouch texts with colours, and
 * cell formats. An entry with an empty text or empty places is kept as stored but every query
 * treats it as absent. Przeksztalc called with all null arguments clears the map, and otherwise
 * copies entries from source slots to target slots pair by pair. Readers build a whole new map,
 * replace mapa_ only after every entry was read, and reset biegnie_.
 */
#include "model/retusz.h"

#include "model/dysp.h"

// ---- TNewRetusz ------------------------------------------------------------

bool TNewRetusz::Daj(unsigned int klucz, std::string& tekst, TColor& kolor) const
{
    // An entry whose text is empty is reported as absent, so tekst and kolor are left untouched.
    auto it = mapa_.find(klucz);
    if (it == mapa_.end() || it->second.Tekst.empty())
        return false;
    tekst = it->second.Tekst;
    kolor = it->second.Kolor;
    return true;
}

bool TNewRetusz::Daj(unsigned int klucz) const
{
    auto it = mapa_.find(klucz);
    return it != mapa_.end() && !it->second.Tekst.empty();
}

void TNewRetusz::Ustaw(const std::string& tekst, TColor kolor, unsigned int klucz)
{
    // the file keeps a retouch text as a short string
    Ustaw(klucz, TNewRetuszOczko{tekst.substr(0, kMaksNapisu), kolor});
}

bool TNewRetusz::RetuszWZakresie(unsigned int od, unsigned int doKlucza) const
{
    // Both ends are included: with od = 10 and doKlucza = 20, retouches at keys 10 and 20 both
    // count.
    for (auto it = mapa_.lower_bound(od); it != mapa_.end() && it->first <= doKlucza; ++it)
        if (!it->second.Tekst.empty())
            return true;
    return false;
}

void TNewRetusz::Przeksztalc(const TNewRetusz* zrodlo, TDysp* cel, const TIntWektor* momentyZrodla,
                             const TIntWektor* momentyCelu)
{
    if (!zrodlo && !cel && !momentyZrodla && !momentyCelu) {
        Wyczysc();
        return;
    }
    // A call with only some of the pointers null changes nothing.
    if (!zrodlo || !cel || !momentyZrodla || !momentyCelu)
        return;
    // Slots are paired by position up to the shorter list: lists of 5 and 3 slots give 3 pairs.
    const std::size_t n = std::min(momentyZrodla->size(), momentyCelu->size());
    for (std::size_t i = 0; i < n; ++i) {
        const int zr = (*momentyZrodla)[i];
        // a retouch stored with an empty text is no retouch
        if (zr >= 0 && zrodlo->Daj(static_cast<unsigned int>(zr)))
            cel->UstawZnacznik((*momentyCelu)[i], 1);
    }
}

void TNewRetusz::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    const bool zKolorem = s.Wersja() >= 96;
    // One entry takes at least a 4-byte key and one byte of text, plus a 4-byte colour from
    // version 96: 9 or 5 bytes.
    const int n = s.CzytajLicznik(Pojemnosc::kMomentow, zKolorem ? 9 : 5);
    std::map<unsigned int, TNewRetuszOczko> nowa;
    for (int i = 0; i < n; ++i) {
        const auto klucz = static_cast<unsigned int>(s.CzytajInt32());
        TNewRetuszOczko v;
        CzytajNapis(s, v.Tekst);
        if (zKolorem)
            v.Kolor = s.CzytajUInt32();
        // Kept as stored, an empty text included.
        nowa[klucz] = std::move(v);
    }
    mapa_ = std::move(nowa);
    biegnie_ = false;
}

void TNewRetusz::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(mapa_.size()));
    for (const auto& [k, v] : mapa_) {
        s.PiszInt32(static_cast<std::int32_t>(k));
        ZapiszNapis(s, v.Tekst);
        s.PiszUInt32(v.Kolor);
    }
}

// ---- TFormat -----------------------------------------------------------------

bool TFormat::Daj(unsigned int klucz, TUCharWektor& miejsca) const
{
    auto it = mapa_.find(klucz);
    // An entry with no places reads as absent and leaves miejsca untouched.
    if (it == mapa_.end() || it->second.Miejsca.empty())
        return false;
    miejsca = it->second.Miejsca;
    return true;
}

void TFormat::Ustaw(const TUCharWektor& miejsca, unsigned int klucz)
{
    TFormatOczko v;
    v.Miejsca = miejsca;
    Ustaw(klucz, v);
}

void TFormat::Przeksztalc(const TFormat* zrodlo, const TIntWektor* momentyZrodla, const TIntWektor* momentyCelu)
{
    if (!zrodlo && !momentyZrodla && !momentyCelu) {
        Wyczysc();
        return;
    }
    if (!zrodlo || !momentyZrodla || !momentyCelu)
        return;
    const std::size_t n = std::min(momentyZrodla->size(), momentyCelu->size());
    for (std::size_t i = 0; i < n; ++i) {
        const int zr = (*momentyZrodla)[i];
        const int cel = (*momentyCelu)[i];
        TFormatOczko v;
        // Pairs with a negative source or target slot are skipped, and so are source slots with no
        // entry.
        if (zr >= 0 && cel >= 0 && zrodlo->Jest(static_cast<unsigned int>(zr), v))
            TRozproszVect::Ustaw(static_cast<unsigned int>(cel), v);
    }
}

void TFormat::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // One entry takes at least 13 bytes: the 4-byte key, at least 4 for the places, the flag byte
    // and the 4-byte number.
    const int n = s.CzytajLicznik(Pojemnosc::kMomentow, 13);
    std::map<unsigned int, TFormatOczko> nowa;
    for (int i = 0; i < n; ++i) {
        const auto klucz = static_cast<unsigned int>(s.CzytajInt32());
        TFormatOczko v;
        // At most 65535 bytes of places are accepted for one entry.
        OdczytajBajty(s, v.Miejsca, 65535);
        v.Flaga = s.CzytajBajt();
        v.Liczba = s.CzytajInt32();
        nowa[klucz] = std::move(v);
    }
    mapa_ = std::move(nowa);
    biegnie_ = false;
}

void TFormat::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(mapa_.size()));
    for (const auto& [k, v] : mapa_) {
        s.PiszInt32(static_cast<std::int32_t>(k));
        ZapiszBajty(s, v.Miejsca);
        s.PiszBajt(v.Flaga);
        s.PiszInt32(v.Liczba);
    }
}
