/*
 * Keeps the plan's switches backed up around the editor's "Auto" mode, and moves the options block
 * to and from the plan file. ZapamietajOpcje and PrzywrocOpcje share the Kopia array and the
 * KopiaZapamietana flag. A backup is taken only when none is held, so repeated WlaczAuto calls
 * keep the switches from before the first one. Odczytaj reads the fields in the order Zapisz
 * writes them, fills a copy, and assigns it only once the whole block is read. OdczytajStaryBlok
 * takes the first five planning switches out of the older block layout.
 */
#include "model/opcje.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kWersjaBloku = 75;  // the options block exists from here on
constexpr int kWersjaXml = 83;    // the XML settings join it here

// The version byte is taken as signed, so a stored value of 128 or more reads as negative, counts
// as older than 75, and no options are read.
int Wersja8(const TStrumienOdczytu& s) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(s.Wersja())); }

}  // namespace

void TOpcje::ZapamietajOpcje()
{
    if (KopiaZapamietana)
        return;
    // The 23 signals go to Kopia[0..22] and the 6 planning switches follow at 23..28; `it` points
    // just past the signals.
    auto it = std::copy(Sygnaly.begin(), Sygnaly.end(), Kopia.begin());
    std::copy(PrzelacznikiPlanowania.begin(), PrzelacznikiPlanowania.end(), it);
    KopiaZapamietana = 1;
}

void TOpcje::PrzywrocOpcje()
{
    if (!KopiaZapamietana)
        return;
    // Splits Kopia at 23, the same boundary ZapamietajOpcje used when it wrote the backup.
    const auto srodek = Kopia.begin() + kSygnalow;
    std::copy(Kopia.begin(), srodek, Sygnaly.begin());
    std::copy(srodek, srodek + kPrzelacznikowPlanowania, PrzelacznikiPlanowania.begin());
    KopiaZapamietana = 0;
}

void TOpcje::WlaczAuto()
{
    ZapamietajOpcje();
    // The backup is taken before the switch is forced, so WylaczAuto restores switch 4's value
    // from before Auto rather than the forced 1.
    PrzelacznikiPlanowania[kLaczTylkoDzielone] = 1;
}

void TOpcje::Odczytaj(TStrumienOdczytu& s, int /*rodzaj*/)
{
    const int wersja = Wersja8(s);
    if (wersja < kWersjaBloku)
        return;

    // Reading into a copy means a throw partway through leaves *this unchanged. Fields the file
    // lacks, such as the XML settings before version 83, keep their current values through the
    // copy.
    TOpcje o(*this);
    // Only the first 22 signals and 5 switches come here; signal 22 and switch 5 follow after the
    // byte fields.
    s.Czytaj(o.Sygnaly.data(), 22);
    s.Czytaj(o.PrzelacznikiPlanowania.data(), 5);
    o.RezerwaC = s.CzytajBajt();
    o.EksponujOstatnie = s.CzytajBajt();
    o.ImiePrzedNazwiskiem = s.CzytajBajt();
    o.RezerwaA = s.CzytajBajt();
    o.RezerwaB = s.CzytajBajt();
    o.WersjaWpisu = s.CzytajBajt();
    o.Sygnaly[22] = s.CzytajBajt();
    o.PrzelacznikiPlanowania[5] = s.CzytajBajt();
    o.GlebokoscUndo = s.CzytajInt32();
    o.OdstepUndo = s.CzytajInt32();
    if (wersja >= kWersjaXml) {
        s.Czytaj(o.XmlPrzelaczniki.data(), o.XmlPrzelaczniki.size());
        for (std::string& t : o.XmlTeksty)
            CzytajNapis(s, t);
    }
    o.BazaNumeracji = s.CzytajInt32();
    for (std::int32_t& r : o.RezerwaInt)
        r = s.CzytajInt32();
    *this = std::move(o);
}

void TOpcje::Zapisz(TStrumienZapisu& s) const
{
    s.Pisz(Sygnaly.data(), 22);
    s.Pisz(PrzelacznikiPlanowania.data(), 5);
    s.PiszBajt(RezerwaC);
    s.PiszBajt(EksponujOstatnie);
    s.PiszBajt(ImiePrzedNazwiskiem);
    s.PiszBajt(RezerwaA);
    s.PiszBajt(RezerwaB);
    s.PiszBajt(WersjaWpisu);
    s.PiszBajt(Sygnaly[22]);
    s.PiszBajt(PrzelacznikiPlanowania[5]);
    s.PiszInt32(GlebokoscUndo);
    s.PiszInt32(OdstepUndo);
    s.Pisz(XmlPrzelaczniki.data(), XmlPrzelaczniki.size());
    for (const std::string& t : XmlTeksty)
        ZapiszNapis(s, t);
    s.PiszInt32(BazaNumeracji);
    for (std::int32_t r : RezerwaInt)
        s.PiszInt32(r);
}

// The skips of 27, 4 and 1 bytes plus the 5 bytes read make the whole 37-byte block. Switch 5
// keeps its current value.
void TOpcje::OdczytajStaryBlok(TStrumienOdczytu& s)
{
    std::array<std::uint8_t, 5> p{};
    s.Przesun(27);
    p[0] = s.CzytajBajt();
    s.Przesun(4);
    p[1] = s.CzytajBajt();
    s.Przesun(1);
    p[2] = s.CzytajBajt();
    p[3] = s.CzytajBajt();
    p[4] = s.CzytajBajt();
    std::copy(p.begin(), p.end(), PrzelacznikiPlanowania.begin());
}
