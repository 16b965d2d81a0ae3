/*
 * Checks how rows of the variant list and the room list are shown: the text and colour of each
 * column, the row colours, and the dots drawn for a row's flags. Each check builds a `TTekstOczka`
 * for one column and reads its first text and sub-cell colour. The shared `Plan` has two days of
 * three hours, so a moment number maps to a day and an hour.
 */
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "planner/core/listywariantow.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

// Fixture plan: team 0 joins groups 0 and 1, two lessons are added, and day 1 hour 2 gets the
// label "10:00". `Przelicz` runs last, after every change, so the plan sees the finished model.
struct Plan {
    Instytucja in{2, 3, 3, 2, 2, 2};
    TModel& m = in.m;
    TPlan p{in.m};
    Plan()
    {
        in.Zespol(0, {0, 1});
        in.Lekcja(0, 0, 2, 0);
        in.Lekcja(1, 0, 2, 1);
        m.Dni.Dni[1].Godziny[2].Etykieta = "10:00";
        p.Przelicz();
    }
};

// Fills a fresh cell for column `kol` of variant `w` and returns its first text only; colours are
// checked on a cell built directly.
QString Tekst(const Plan& p, const TPozycjaMenuPrzedm& w, int kol)
{
    TTekstOczka a;
    OczkoWariantu(p.m, p.p, w, kol, a);
    return a.DajTekst(0);
}

// Columns from 0 to 7: time, groups, room, teacher, length, message, score, inserts/removals.
// Moment 5 with three hours a day is day 1, hour 2, which is why column 0 shows that day's name
// and "10:00". Column 6 shows 1234 as "1 234", and column 7 shows 3 inserts and 1 removal as
// "3/1".
TEST(OczkoWariantu, ColumnsOfAVariant)
{
    Plan p;
    TPozycjaMenuPrzedm w;
    w.Moment = 5;
    w.Grupa = 0;
    w.Przedmiot = 0;
    w.Dlugosc = 2;
    w.Ocena = 1234;
    w.Wstawienia = 3;
    w.Usuniecia = 1;
    EXPECT_EQ(Tekst(p, w, 0), Cp1250NaQString(TDni::NazwaDnia(1, 3)) + ", 10:00");
    EXPECT_EQ(Tekst(p, w, 1), "G0+G1");
    EXPECT_EQ(Tekst(p, w, 2), "S0");
    TTekstOczka n;
    OczkoWariantu(p.m, p.p, w, 3, n);
    EXPECT_EQ(n.DajTekst(0), "T1");  // a team shares its teacher
    EXPECT_EQ(n.Podoczka[0].Kolor, kKolorDozwolony);
    EXPECT_EQ(Tekst(p, w, 4), "2");
    EXPECT_EQ(Tekst(p, w, 5), "");
    EXPECT_EQ(Tekst(p, w, 6), "1 234");
    EXPECT_EQ(Tekst(p, w, 7), "3/1");

    // Out of range: dots; a subject out of range shows the group alone.
    TPozycjaMenuPrzedm z = w;
    // No moment, no subject and a length of 251 turn columns 0 and 2–4 into dots. Column 1 still
    // shows the group, until group 7 is out of range too.
    z.Moment = kZadenMoment;
    z.Przedmiot = kBrakIndeksu;
    z.Dlugosc = 251;
    EXPECT_EQ(Tekst(p, z, 0), ".....");
    EXPECT_EQ(Tekst(p, z, 1), "G0");
    EXPECT_EQ(Tekst(p, z, 2), ".....");
    EXPECT_EQ(Tekst(p, z, 3), ".....");
    EXPECT_EQ(Tekst(p, z, 4), ".....");
    z.Grupa = 7;
    EXPECT_EQ(Tekst(p, z, 1), ".....");
}

TEST(OczkoWariantu, MessagesAndRowColours)
{
    Plan p;
    TPozycjaMenuPrzedm w;
    // A negative score with reason 8 puts that reason's text in column 5 and paints it in its own
    // colour.
    w.Powod = 8;
    w.Ocena = -1;
    TTekstOczka a;
    OczkoWariantu(p.m, p.p, w, 5, a);
    EXPECT_EQ(a.DajTekst(0), Cp1250NaQString(TekstPowodu(8)));
    EXPECT_FALSE(a.DajTekst(0).isEmpty());
    EXPECT_EQ(a.Podoczka[0].Kolor, 0x9696FAu);
    w.Powod = kPowodDozwolony;
    // An allowed reason on a variant with no room gives a fixed message instead.
    EXPECT_EQ(Tekst(p, w, 5), QString::fromUtf8("Nie ma sali"));
    EXPECT_EQ(KolorWiersza(0, 0x10), 0xFA64FAu);
    EXPECT_EQ(KolorWiersza(5, 0), 0xFA9696u);
}

TEST(KropkiWariantu, OneDotPerFlagInOrder)
{
    TPozycjaMenuPrzedm w;
    w.Ocena = 0;
    w.Flagi = 0x01 | 0x10;
    std::array<TColor, 7> kolory{1, 2, 3, 4, 5, 6, 7};
    // Flags 0x01 and 0x10 give two dots, using colours 1 and 5 from the table. Dots are placed by
    // count, not by bit: with left 100 they are centred at 110 and 127, so 17 apart. They sit at
    // height 10, half of 20.
    const auto k = KropkiWariantu(w, kolory, 100, 0, 180, 20);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].pedzel, 1u);
    EXPECT_EQ(k[0].punkty[0].x + 6, 110);
    EXPECT_EQ(k[1].pedzel, 5u);
    EXPECT_EQ(k[1].punkty[0].x + 6, 127);
    EXPECT_EQ(k[1].pioro, kKolorBialy);
    EXPECT_EQ(k[1].punkty[0].y + 6, 10);
    // A negative score draws no dots at all.
    w.Ocena = -1;
    EXPECT_TRUE(KropkiWariantu(w, kolory, 0, 0, 180, 20).empty());

    TPozycjaMenuSal o;
    o.Flagi = 0x02;
    // Flag 0x02 alone still takes the first place, at x 10. Flags 0x03 add a second dot in the
    // second colour, 17 further on.
    auto s = KropkiSali(o, 11, 12, 0, 0, 180, 20);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].punkty[0].x + 6, 10);
    o.Flagi = 0x03;
    s = KropkiSali(o, 11, 12, 0, 0, 180, 20);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].pedzel, 12u);
    EXPECT_EQ(s[1].punkty[0].x + 6, 27);
}

TEST(OczkoSali, ColumnsOfARoomOption)
{
    Plan p;
    // Two entries for room 1 at the variant's moment 4 are listed in the order they were added,
    // "G2+G1", in the doubtful colour.
    p.m.Sale[1].Dysp.DodajWpis(4, 2);
    p.m.Sale[1].Dysp.DodajWpis(4, 1);
    TPozycjaMenuPrzedm w;
    w.Moment = 4;
    TPozycjaMenuSal o;
    o.Sala = 1;
    o.Flagi = 0x01;
    o.Powod = kPowodDozwolony;
    o.Ocena = 7;
    auto tekst = [&](const TPozycjaMenuSal* op, int kol) {
        TTekstOczka a;
        OczkoSali(p.m, w, op, kol, a);
        return a;
    };
    EXPECT_EQ(tekst(&o, 0).DajTekst(0), "R1");
    EXPECT_EQ(tekst(&o, 1).DajTekst(0), "     G2+G1");
    EXPECT_EQ(tekst(&o, 1).Podoczka[0].Kolor, kKolorWatpliwy);
    EXPECT_EQ(tekst(&o, 2).DajTekst(0), "7");
    // A set reason replaces that list with the reason's text.
    o.Powod = 13;
    EXPECT_EQ(tekst(&o, 1).DajTekst(0), Cp1250NaQString(TekstPowodu(13)));
    o.Sala = kBrakIndeksu;
    EXPECT_EQ(tekst(&o, 0).DajTekst(0), ".....");
    // Without a room option, column 0 shows dots in the forbidden colour.
    const TTekstOczka bez = tekst(nullptr, 0);
    EXPECT_EQ(bez.DajTekst(0), ".....");
    EXPECT_EQ(bez.Podoczka[0].Kolor, kKolorZabroniony);
}

}  // namespace
