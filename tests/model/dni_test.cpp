/*
 * Tests TDni, a week of days, each with labelled periods and a colour, plus a start date, a dates
 * flag, own day hours and a shown range of days. Przelicz rebuilds what follows from them: slots
 * numbered day by day over the days that have periods, the list of those days, the longest day,
 * the shown range clamped to that list, and the start date moved forward to a Monday. The section
 * 0 tests write and read the week: bytes round-trip, versions below 75 keep the date as year,
 * month and day, and bad counts, dates or cut-off bytes throw EStrumien and leave the week as it
 * was.
 */
#include "model/cp1250.h"
#include "model/dni.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A week whose day d has periods[d] periods labelled "d.g".
TDni Tydzien(const std::vector<int>& periods)
{
    TDni t;
    t.Dni.assign(periods.size(), TDzien{});
    for (std::size_t d = 0; d < periods.size(); ++d)
        for (int g = 0; g < periods[d]; ++g)
            t.Dni[d].Godziny.push_back(TGodz{std::to_string(d) + "." + std::to_string(g)});
    // Przelicz turns the pushed periods into the slot numbering; without it IleMomentow and
    // NrGodziny would still describe an empty week.
    t.Przelicz();
    return t;
}

std::string Bajty(const TDni& t)
{
    TStrumienZapisu s;
    t.Zapisz(s);
    return s.Dane();
}

// The stream gets both the version and the kind, and the kind also goes to Odczytaj; kind 2 reads
// the periods of each day.
void Czytaj(TDni& t, const std::string& dane, int wersja, int rodzaj = 2)
{
    TStrumienOdczytu s(dane);
    s.UstawWersje(wersja);
    s.UstawRodzaj(rodzaj);
    t.Odczytaj(s, rodzaj);
}

double Data(int r, int m, int d) { return DniOdEpoki(QDate(r, m, d)); }

std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

}  // namespace

// Before the first Przelicz the shown days are -1 and the start date is today; Przelicz sets the
// first shown day to 0, leaves the last at -1 because no day has periods, and moves the date to a
// Monday.
TEST(TDni, NewWeekHasFiveEmptyDaysAndToday)
{
    TDni t;
    EXPECT_EQ(t.IleDni(), 5);
    for (const TDzien& d : t.Dni) {
        EXPECT_EQ(d.IleGodzin(), 0);
        EXPECT_EQ(d.Kolor, 0x00A0F0F0u);
    }
    EXPECT_EQ(t.IleMomentow, 0);
    EXPECT_EQ(t.WidoczneDni, 0);
    EXPECT_EQ(t.WidoczneMomenty, 0);
    EXPECT_EQ(t.PierwszyWidocznyMoment, 0);
    EXPECT_EQ(t.PierwszyWidocznyDzien, -1);
    EXPECT_EQ(t.OstatniWidocznyDzien, -1);
    EXPECT_FALSE(t.DatyWlaczone);
    EXPECT_FALSE(t.WlasneGodzinyDnia);
    EXPECT_EQ(DataZDni(t.DataPoczatkowa), QDate::currentDate());
    EXPECT_EQ(t.NrGodziny(0, 0), kBrakMomentu);

    t.Przelicz();
    EXPECT_EQ(t.PierwszyWidocznyDzien, 0);
    EXPECT_EQ(t.OstatniWidocznyDzien, -1);
    EXPECT_EQ(t.WidoczneDni, 0);
    EXPECT_EQ(DataZDni(t.DataPoczatkowa).dayOfWeek(), 1);
}

// With {3,0,4} day 1 has no periods, so the 7 slots are 0 to 2 on day 0 and 3 to 6 on day 2.
// ZakresDnia gives a slot's day as first and one-past-last slot, 3 and 7 for slot 3; slots outside
// 0 to 6 give zeros, and NrGodziny returns kBrakMomentu for day 1 or any period past a day's end.
TEST(TDni, DayMajorNumberingSkipsDaysWithoutPeriods)
{
    const TDni t = Tydzien({3, 0, 4});
    EXPECT_EQ(t.IleMomentow, 7);
    EXPECT_EQ(t.DniZGodzinami.Elementy(), (std::vector<int>{0, 2}));
    EXPECT_EQ(t.IleDniZGodzinami, 2);
    EXPECT_EQ(t.NajdluzszyDzien, 2);

    struct {
        int moment, dzien, godzina, pierwszy, koniec;
    } momenty[] = {
        {0, 0, 0, 0, 3},
        {2, 0, 2, 0, 3},
        {3, 2, 0, 3, 7},
        {6, 2, 3, 3, 7},
        {7, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0},
        {kBrakMomentu, 0, 0, 0, 0},
    };
    for (const auto& c : momenty) {
        int d = -9, g = -9, p = -9, k = -9;
        t.DzienIGodzina(c.moment, d, g);
        t.ZakresDnia(c.moment, p, k);
        EXPECT_EQ(d, c.dzien) << c.moment;
        EXPECT_EQ(g, c.godzina) << c.moment;
        EXPECT_EQ(p, c.pierwszy) << c.moment;
        EXPECT_EQ(k, c.koniec) << c.moment;
    }

    struct {
        int dzien, godzina, moment;
    } numery[] = {
        {0, 0, 0}, {0, 2, 2}, {0, 3, kBrakMomentu}, {0, -1, kBrakMomentu}, {1, 0, kBrakMomentu},
        {2, 0, 3}, {2, 3, 6}, {2, 4, kBrakMomentu}, {3, 0, kBrakMomentu},  {-1, 0, kBrakMomentu},
    };
    for (const auto& c : numery)
        EXPECT_EQ(t.NrGodziny(c.dzien, c.godzina), c.moment) << c.dzien << "," << c.godzina;
}

// The first of the longest days wins: {1,4,2,4} gives 1, and a week of empty days gives 0.
TEST(TDni, EarliestDayWinsTheLongestDayTie)
{
    struct {
        std::vector<int> godziny;
        int najdluzszy;
    } przypadki[] = {
        {{5, 5}, 0},
        {{0, 2, 5, 5}, 2},
        {{1, 4, 2, 4}, 1},
        {{0, 0}, 0},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(Tydzien(c.godziny).NajdluzszyDzien, c.najdluzszy);
}

// Any other day moves forward to the next Monday and a Monday stays; 1899-12-30, day 0, moves two
// days to 1900-01-01.
TEST(TDni, StartDateMovesForwardToMonday)
{
    struct {
        QDate przed, po;
    } przypadki[] = {
        {QDate(2025, 1, 15), QDate(2025, 1, 20)},  // Wednesday
        {QDate(2025, 1, 19), QDate(2025, 1, 20)},  // Sunday
        {QDate(2025, 1, 20), QDate(2025, 1, 20)},  // Monday
        {QDate(2025, 1, 14), QDate(2025, 1, 20)},  // Tuesday
        {QDate(2025, 1, 18), QDate(2025, 1, 20)},  // Saturday
        {QDate(1899, 12, 30), QDate(1900, 1, 1)},  // day 0, a Saturday
    };
    for (const auto& c : przypadki) {
        TDni t;
        t.DataPoczatkowa = DniOdEpoki(c.przed);
        t.Przelicz();
        EXPECT_EQ(DataZDni(t.DataPoczatkowa), c.po) << c.przed.toString().toStdString();
    }
}

// The shown range counts positions in the list of days with periods, so position 1 is day 2: slots
// 3 to 6, four in all. PozycjaDnia gives a day's position within the shown range (true) or the
// whole list (false), -1 for a day outside it; DzienZGodzinami is its inverse, and NaBezwzgledny
// and NaWzgledny add or take away the first shown slot, 3.
TEST(TDni, ShownRangeCountsListPositions)
{
    TDni t = Tydzien({3, 0, 4});
    t.PierwszyWidocznyDzien = 1;
    t.OstatniWidocznyDzien = 1;
    t.Przelicz();
    EXPECT_EQ(t.PierwszyWidocznyMoment, 3);
    EXPECT_EQ(t.OstatniWidocznyMoment, 6);
    EXPECT_EQ(t.WidoczneDni, 1);
    EXPECT_EQ(t.WidoczneMomenty, 4);
    EXPECT_EQ(t.NajdluzszyWidocznyDzien, 2);
    EXPECT_EQ(t.PozycjaDnia(2, true), 0);
    EXPECT_EQ(t.PozycjaDnia(0, true), -1);
    EXPECT_EQ(t.PozycjaDnia(0, false), 0);
    EXPECT_EQ(t.PozycjaDnia(2, false), 1);
    EXPECT_EQ(t.PozycjaDnia(1, false), -1);
    EXPECT_EQ(t.PozycjaDnia(1, true), -1);
    EXPECT_EQ(t.DzienZGodzinami(0, true), 2);
    EXPECT_EQ(t.DzienZGodzinami(0, false), 0);
    EXPECT_EQ(t.DzienZGodzinami(1, true), -1);
    EXPECT_EQ(t.DzienZGodzinami(-1, false), -1);
    EXPECT_EQ(t.NaBezwzgledny(0), 3);
    EXPECT_EQ(t.NaWzgledny(6), 3);
}

TEST(TDni, ShownRangeIsClampedToTheList)
{
    struct {
        int pierwszy, ostatni, pPo, oPo, momenty;
    } przypadki[] = {
        {-1, -1, 0, 2, 9}, {0, 2, 0, 2, 9}, {5, 0, 0, 0, 3}, {2, 1, 2, 2, 2}, {1, 7, 1, 2, 6}, {-3, 1, 0, 1, 7},
    };
    for (const auto& c : przypadki) {
        TDni t = Tydzien({3, 0, 4, 2});
        t.PierwszyWidocznyDzien = c.pierwszy;
        t.OstatniWidocznyDzien = c.ostatni;
        t.Przelicz();
        EXPECT_EQ(t.PierwszyWidocznyDzien, c.pPo) << c.pierwszy << ".." << c.ostatni;
        EXPECT_EQ(t.OstatniWidocznyDzien, c.oPo) << c.pierwszy << ".." << c.ostatni;
        EXPECT_EQ(t.WidoczneMomenty, c.momenty) << c.pierwszy << ".." << c.ostatni;
        EXPECT_EQ(t.OstatniWidocznyMoment - t.PierwszyWidocznyMoment + 1, c.momenty);
    }
}

// With every period gone the first shown slot stays 3 and the last becomes 2, so last minus first
// plus one is still the zero slots shown.
TEST(TDni, WeekWithoutPeriodsKeepsTheFirstShownSlot)
{
    TDni t = Tydzien({3, 0, 4});
    t.PierwszyWidocznyDzien = 1;
    t.Przelicz();
    ASSERT_EQ(t.PierwszyWidocznyMoment, 3);
    for (TDzien& d : t.Dni)
        d.Godziny.clear();
    t.Przelicz();
    EXPECT_EQ(t.IleMomentow, 0);
    EXPECT_EQ(t.PierwszyWidocznyDzien, 0);
    EXPECT_EQ(t.OstatniWidocznyDzien, -1);
    EXPECT_EQ(t.WidoczneDni, 0);
    EXPECT_EQ(t.WidoczneMomenty, 0);
    EXPECT_EQ(t.PierwszyWidocznyMoment, 3);
    EXPECT_EQ(t.OstatniWidocznyMoment, 2);
}

// Both lookups answer false while dates are off. Once on, day 3 is 2025-01-23 and a time of day on
// the 22nd still counts as day 2; the 19th comes before the start and the 25th would be day 5 of a
// five-day week, so both fail with -1, as do NaN and 1e300.
TEST(TDni, CalendarDatesOfDays)
{
    TDni t = Tydzien({1, 1, 1, 1, 1});
    t.DataPoczatkowa = Data(2025, 1, 20);
    double data = -1;
    int dzien = -1;
    EXPECT_FALSE(t.DataDnia(0, data));
    EXPECT_FALSE(t.DzienDaty(Data(2025, 1, 20), dzien));

    t.DatyWlaczone = true;
    ASSERT_TRUE(t.DataDnia(3, data));
    EXPECT_EQ(data, Data(2025, 1, 23));

    struct {
        double data;
        bool wynik;
        int dzien;
    } przypadki[] = {
        {Data(2025, 1, 19), false, -1}, {Data(2025, 1, 20), true, 0},  {Data(2025, 1, 22) + 0.75, true, 2},
        {Data(2025, 1, 24), true, 4},   {Data(2025, 1, 25), false, 5},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(t.DzienDaty(c.data, dzien), c.wynik) << c.dzien;
        EXPECT_EQ(dzien, c.dzien);
    }
    // Not a date at all: no day, no crash.
    EXPECT_FALSE(t.DzienDaty(std::numeric_limits<double>::quiet_NaN(), dzien));
    EXPECT_FALSE(t.DzienDaty(1e300, dzien));
}

// Day numbers wrap modulo 7, -1 included, so -1 is Sunday and 7 and 9 are Monday and Wednesday; n
// cuts the name to n characters, while 0, or 20 beyond the name's length, gives it whole.
TEST(TDni, DayNames)
{
    struct {
        int dzien, n;
        const char* nazwa;
    } przypadki[] = {
        {0, 0, "Poniedziałek"}, {1, 0, "Wtorek"}, {2, 0, "Środa"},         {3, 0, "Czwartek"},
        {4, 0, "Piątek"},       {5, 0, "Sobota"}, {6, 0, "Niedziela"},     {7, 0, "Poniedziałek"},
        {9, 3, "Śro"},          {4, 3, "Pią"},    {0, 20, "Poniedziałek"}, {-1, 0, "Niedziela"},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(TDni::NazwaDnia(c.dzien, c.n), Cp(c.nazwa)) << c.dzien;
}

// The period number is the period plus baza: period 2 with baza 7 gives 9. zlamanie puts \r\n
// where a comma and space go; with dates on, the day's date leads and day 7 gives 2025-01-27, the
// start plus seven days. A day without periods leaves the label empty.
TEST(TDni, DayAndPeriodCaptions)
{
    TDni t = Tydzien({2, 0, 3});
    t.Dni[0].Godziny[1].Etykieta = Cp("9:00–9:45");
    t.Dni[2].Godziny[0].Etykieta = Cp("sala żółta");
    t.DataPoczatkowa = Data(2025, 1, 20);

    struct {
        bool daty, zlamanie;
        int dzien, godzina, baza;
        const char* opisDnia;
        const char* opisGodziny;
    } przypadki[] = {
        {false, false, 0, 0, 1, "Poniedziałek", "1. Pon, 0.0"},
        {false, true, 0, 1, 1, "Poniedziałek", "2. Pon\r\n9:00–9:45"},
        {false, false, 2, 0, 0, "Środa", "0. Śro, sala żółta"},
        {false, false, 2, 2, 7, "Środa", "9. Śro, 2.2"},
        {false, false, 1, 0, 1, "Wtorek", "1. Wto, "},  // a day without periods
        {true, false, 0, 0, 1, "20.01.2025, Pon", "20.01.2025, Poniedziałek, 0.0"},
        {true, true, 2, 0, 1, "22.01.2025\r\nŚro", "22.01.2025\r\nŚroda\r\nsala żółta"},
        {true, false, 7, 0, 1, "27.01.2025, Pon", "27.01.2025, Poniedziałek, "},
    };
    for (const auto& c : przypadki) {
        t.DatyWlaczone = c.daty;
        EXPECT_EQ(t.OpisDnia(c.dzien, c.zlamanie), Cp(c.opisDnia)) << c.opisDnia;
        EXPECT_EQ(t.OpisGodziny(c.dzien, c.godzina, c.zlamanie, c.baza), Cp(c.opisGodziny)) << c.opisGodziny;
    }
    // DataTekst counts from the start date: 2025-01-20 less 20 days is 2024-12-31.
    EXPECT_EQ(t.DataTekst(-20), "31.12.2024");
}

// ---- section 0 ----------------------------------------------------------------

namespace {

// A week with edge cases for the file: a 255-character label, an empty one, a day colour with the
// high bit set kept as is, dates and own hours on, and positions 1 to 2 shown.
TDni PelnyTydzien()
{
    TDni t = Tydzien({2, 0, 3, 1});
    t.Dni[0].Godziny[0].Etykieta = Cp("8:00 – pierwsza");
    t.Dni[2].Godziny[1].Etykieta = std::string(255, 'x');
    t.Dni[2].Godziny[2].Etykieta.clear();
    t.Dni[1].Kolor = 0x80000005;  // a system colour is kept raw
    t.Dni[3].Kolor = 0x00123456;
    t.DatyWlaczone = true;
    t.WlasneGodzinyDnia = true;
    t.DataPoczatkowa = Data(2025, 9, 29);
    t.PierwszyWidocznyDzien = 1;
    t.OstatniWidocznyDzien = 2;
    t.Przelicz();
    return t;
}

}  // namespace

TEST(TDniPlik, WriteReadWriteGivesTheSameBytes)
{
    const TDni zrodlo = PelnyTydzien();
    const std::string bajty = Bajty(zrodlo);
    TDni t;
    Czytaj(t, bajty, kNajnowszaWersja);
    EXPECT_EQ(Bajty(t), bajty);
    EXPECT_EQ(t.IleMomentow, 6);
    EXPECT_EQ(t.Dni[0].Godziny[0].Etykieta, zrodlo.Dni[0].Godziny[0].Etykieta);
    EXPECT_EQ(t.Dni[1].Kolor, 0x80000005u);
    EXPECT_TRUE(t.DatyWlaczone);
    EXPECT_TRUE(t.WlasneGodzinyDnia);
    // Positions 1 to 2 are days 2 and 3; day 0 holds slots 0 and 1, so the shown slots are 2 to 5
    // of 6.
    EXPECT_EQ(t.PierwszyWidocznyMoment, 2);
    EXPECT_EQ(t.OstatniWidocznyMoment, 5);
    EXPECT_EQ(DataZDni(t.DataPoczatkowa), QDate(2025, 9, 29));

    // Layout: day count, the first day's period count and its label.
    ASSERT_GE(bajty.size(), 9u);
    EXPECT_EQ(bajty.substr(0, 8), std::string("\x04\0\0\0\x02\0\0\0", 8));
    // The byte after the two leading int32 counts holds the first label's length.
    EXPECT_EQ(static_cast<unsigned char>(bajty[8]), zrodlo.Dni[0].Godziny[0].Etykieta.size());
}

// A hand-made section: one day of one period "a", dates on, a Wednesday start, own hours off and a
// shown range of 4 to 9. Reading ends with Przelicz's steps: the date moves to Monday 2025-10-06
// and the range shrinks to 0..0, the only day with periods.
TEST(TDniPlik, ReadingEndsWithTheMondayMoveAndTheRangeClamp)
{
    TStrumienZapisu s;
    s.PiszInt32(1);
    s.PiszInt32(1);
    ZapiszNapis(s, "a");
    s.PiszInt32(0x00A0F0F0);
    s.PiszBool(true);
    s.PiszDouble(Data(2025, 10, 1));  // a Wednesday
    s.PiszBool(false);
    s.PiszInt32(4);
    s.PiszInt32(9);
    TDni t;
    Czytaj(t, s.Dane(), kNajnowszaWersja);
    EXPECT_EQ(DataZDni(t.DataPoczatkowa), QDate(2025, 10, 6));
    EXPECT_EQ(t.PierwszyWidocznyDzien, 0);
    EXPECT_EQ(t.OstatniWidocznyDzien, 0);
    EXPECT_EQ(t.IleMomentow, 1);
}

namespace {

// Section 0 as a file of `wersja` writes it: two days of one period.
std::string StarySektor(int wersja, int rok, int miesiac, int dzien)
{
    TStrumienZapisu s;
    s.PiszInt32(2);
    for (int d = 0; d < 2; ++d) {
        s.PiszInt32(1);
        ZapiszNapis(s, "g");
        s.PiszInt32(0x00FFFFFF);
    }
    s.PiszBool(true);
    // The version is compared as a signed byte, so 200 becomes -56 and takes the old layout of
    // three uint16 values; from 75 on the date is a double followed by the own-hours flag and the
    // two range ints.
    if (static_cast<std::int8_t>(static_cast<std::uint8_t>(wersja)) < 75) {
        s.PiszUInt16(static_cast<std::uint16_t>(rok));
        s.PiszUInt16(static_cast<std::uint16_t>(miesiac));
        s.PiszUInt16(static_cast<std::uint16_t>(dzien));
    } else {
        s.PiszDouble(Data(rok, miesiac, dzien));
        s.PiszBool(false);
        s.PiszInt32(0);
        s.PiszInt32(0);
    }
    return s.Dane();
}

}  // namespace

// Old dates are read and then moved to Monday, so 2024-03-06 gives 2024-03-11. A 30th of February,
// zeros or year 10000 leave the earlier 2023-05-08 in place. The old layout has no own-hours flag
// or range, so the ones set beforehand stay; from 75 on they are read as false and 0..0.
TEST(TDniPlik, OldVersionsReadTheDateAsYearMonthDay)
{
    struct {
        int wersja;
        int rok, miesiac, dzien;
        QDate start;
        bool zakresZachowany;
    } przypadki[] = {
        {74, 2024, 3, 6, QDate(2024, 3, 11), true},
        {60, 2024, 3, 11, QDate(2024, 3, 11), true},
        {200, 2024, 3, 10, QDate(2024, 3, 11), true},  // a negative signed byte is old
        {75, 2024, 3, 6, QDate(2024, 3, 11), false},
        {104, 2024, 3, 6, QDate(2024, 3, 11), false},
        {74, 2024, 2, 30, QDate(2023, 5, 8), true},  // impossible: the old date stays
        {74, 0, 0, 0, QDate(2023, 5, 8), true},
        {74, 10000, 1, 3, QDate(2023, 5, 8), true},  // no later file could read it back
    };
    for (const auto& c : przypadki) {
        TDni t = Tydzien({1, 1, 1});
        t.DataPoczatkowa = Data(2023, 5, 8);
        t.WlasneGodzinyDnia = true;
        t.PierwszyWidocznyDzien = 1;
        t.OstatniWidocznyDzien = 1;
        t.Przelicz();
        Czytaj(t, StarySektor(c.wersja, c.rok, c.miesiac, c.dzien), c.wersja);
        EXPECT_EQ(DataZDni(t.DataPoczatkowa), c.start) << c.wersja;
        EXPECT_TRUE(t.DatyWlaczone);
        EXPECT_EQ(t.IleDni(), 2);
        EXPECT_EQ(t.WlasneGodzinyDnia, c.zakresZachowany) << c.wersja;
        EXPECT_EQ(t.PierwszyWidocznyDzien, c.zakresZachowany ? 1 : 0) << c.wersja;
        EXPECT_EQ(t.OstatniWidocznyDzien, c.zakresZachowany ? 1 : 0) << c.wersja;
    }
}

TEST(TDniPlik, EveryTruncationFailsAndLeavesTheWeekUnchanged)
{
    // Every prefix shorter than a whole section, from empty up to one byte short, must throw and
    // leave the week's bytes, slot count and first shown slot as before, so nothing read is kept
    // until the whole section has been read.
    for (int wersja : {kNajnowszaWersja, 74}) {
        const std::string pelny = wersja == 74 ? StarySektor(74, 2024, 3, 6) : Bajty(PelnyTydzien());
        for (std::size_t n = 0; n < pelny.size(); ++n) {
            TDni t = Tydzien({1, 2});
            t.Dni[0].Godziny[0].Etykieta = "przed";
            t.PierwszyWidocznyDzien = 1;
            t.Przelicz();
            const std::string przed = Bajty(t);
            const int momentow = t.IleMomentow;
            EXPECT_THROW(Czytaj(t, pelny.substr(0, n), wersja), EStrumien) << wersja << ": " << n;
            EXPECT_EQ(Bajty(t), przed) << wersja << ": " << n;
            EXPECT_EQ(t.IleMomentow, momentow);
            EXPECT_EQ(t.PierwszyWidocznyMoment, 1);
        }
    }
}

TEST(TDniPlik, CountsBeyondTheTablesAreRefused)
{
    // Writes ileDni as the day count but only dniZGodzinami days, each of godzin empty labels,
    // followed by the tail of the section.
    auto sektor = [](int ileDni, int godzin, int dniZGodzinami) {
        TStrumienZapisu s;
        s.PiszInt32(ileDni);
        for (int d = 0; d < dniZGodzinami; ++d) {
            s.PiszInt32(godzin);
            for (int g = 0; g < godzin; ++g)
                ZapiszNapis(s, "");
            s.PiszInt32(0);
        }
        s.PiszBool(false);
        s.PiszDouble(Data(2025, 1, 20));
        s.PiszBool(false);
        s.PiszInt32(0);
        s.PiszInt32(0);
        return s.Dane();
    };
    struct {
        const char* opis;
        std::string dane;
        bool przyjety;
    } przypadki[] = {
        {"390 full days", sektor(390, 25, 390), true},
        {"391 days", sektor(391, 0, 391), false},
        {"negative day count", sektor(-1, 0, 0), false},
        {"huge day count", sektor(0x7FFFFFFF, 0, 3), false},
        {"26 periods", sektor(1, 26, 1), false},
        {"negative period count", sektor(1, -1, 1), false},
        {"day count beyond the bytes", sektor(20, 0, 3), false},
    };
    // 390 days of 25 periods fill Pojemnosc::kMomentow, so it is 9750 and the last slot is day
    // 389, period 24. Every refused section leaves the five days of a new week.
    for (const auto& c : przypadki) {
        TDni t;
        if (c.przyjety) {
            EXPECT_NO_THROW(Czytaj(t, c.dane, kNajnowszaWersja)) << c.opis;
            EXPECT_EQ(t.IleMomentow, Pojemnosc::kMomentow);
            int d = 0, g = 0;
            t.DzienIGodzina(Pojemnosc::kMomentow - 1, d, g);
            EXPECT_EQ(d, 389);
            EXPECT_EQ(g, 24);
        } else {
            EXPECT_THROW(Czytaj(t, c.dane, kNajnowszaWersja), EStrumien) << c.opis;
            EXPECT_EQ(t.IleDni(), 5) << c.opis;
        }
    }
}

TEST(TDniPlik, AStartDateThatIsNoDateIsRefused)
{
    // NaN, infinity, 1e300 and -1e7 are all refused as start dates.
    for (double data :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300, -1e7}) {
        TStrumienZapisu s;
        s.PiszInt32(0);
        s.PiszBool(true);
        s.PiszDouble(data);
        s.PiszBool(false);
        s.PiszInt32(0);
        s.PiszInt32(0);
        TDni t;
        EXPECT_THROW(Czytaj(t, s.Dane(), kNajnowszaWersja), EStrumien) << data;
    }
}

// Przelicz drops the time of day and moves to Monday: 9999-12-31 goes to 10000-01-03 and -1.5 to
// 1900-01-01. The moved date must then write and read back to the same bytes.
TEST(TDniPlik, OddStartDatesSettleOnAMondayThatRoundTrips)
{
    struct {
        double przed;
        QDate po;
    } przypadki[] = {
        {Data(9999, 12, 31), QDate(10000, 1, 3)},  // a Friday, the last day a file may hold
        {-1.5, QDate(1900, 1, 1)},                 // a time of day on a negative date
        {Data(2025, 1, 20) + 0.25, QDate(2025, 1, 20)},
    };
    for (const auto& c : przypadki) {
        TDni t = Tydzien({1});
        t.DataPoczatkowa = c.przed;
        t.Przelicz();
        EXPECT_EQ(DataZDni(t.DataPoczatkowa), c.po) << c.przed;
        EXPECT_EQ(t.DataPoczatkowa, std::trunc(t.DataPoczatkowa)) << c.przed;
        const std::string bajty = Bajty(t);
        TDni kopia;
        Czytaj(kopia, bajty, kNajnowszaWersja);
        EXPECT_EQ(Bajty(kopia), bajty) << c.przed;
    }
}

TEST(TDniPlik, OtherKindsReadDaysAsNothing)
{
    TStrumienZapisu s;
    s.PiszInt32(3);
    s.PiszBool(true);
    s.PiszDouble(Data(2025, 1, 20));
    s.PiszBool(false);
    s.PiszInt32(0);
    s.PiszInt32(0);
    TDni t = Tydzien({2, 2, 2, 2});
    TStrumienOdczytu r(s.Dane());
    // Kind 3 reads the day count, 3, with no periods and still takes every byte, so the week ends
    // with no slots.
    t.Odczytaj(r, 3);
    EXPECT_TRUE(r.Koniec());
    EXPECT_EQ(t.IleDni(), 3);
    EXPECT_EQ(t.IleMomentow, 0);
    EXPECT_TRUE(t.DatyWlaczone);
}

TEST(TDniPlik, ANewWeekWritesWhatReadingGivesBack)
{
    // A new week keeps its start date and its unset shown range until its
    // first rebuild; its bytes are already those the week reads back as.
    for (double start : {Data(2025, 10, 1), Data(2025, 9, 29), Data(2025, 10, 5)}) {
        TDni t;
        t.DataPoczatkowa = start;
        const std::string bajty = Bajty(t);
        TDni kopia;
        Czytaj(kopia, bajty, kNajnowszaWersja);
        EXPECT_EQ(Bajty(kopia), bajty) << start;
        // The copy is moved to a Monday by reading, while writing does not run Przelicz on t,
        // which keeps its date.
        EXPECT_EQ(DataZDni(kopia.DataPoczatkowa).dayOfWeek(), 1) << start;
        EXPECT_EQ(t.DataPoczatkowa, start);  // the week itself is left as it was
    }
}
