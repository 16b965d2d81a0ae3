// The curriculum matrices and the activity assignment without windows:
// hours bounded by the lessons placed, a team changed as one, the block a
// click hits, the team frame, the day-limit rules and the teachers offered.
#include "bench/generator.h"
#include "dataentry/proguniwer.h"
#include "dataentry/przydzial.h"
#include "engine/plan.h"
#include "model/blad.h"
#include "model/minedi.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

// Three days of four hours, six groups, four teachers, three subjects, two
// rooms; groups 1, 2 and 4 are taught subject 0 as one team.
struct Wydzial : Instytucja {
    TPlan plan{m};
    Wydzial() : Instytucja(3, 4, 6, 4, 3, 2)
    {
        Zespol(0, {1, 2, 4});
        for (int g = 0; g < 6; ++g)
            Lekcja(g, 0, 4, 0);
        Lekcja(3, 1, 5, 1);
        Lekcja(2, 1, 1, 2);
        Lekcja(2, 2, 2, 3);
        plan.Przelicz();
    }
    // A lesson of (g, s) at the slot, as the engine places it.
    void Poloz(int moment, int g, int s)
    {
        plan.WstawWpis(moment, m.Prog.Nauczyciel(m, g, s), g, s, kBrakIndeksu, kPozycjaPoOstatnim);
    }
};

struct Edycja {
    const char* opis;
    TKlawisz klawisz;
    int przycisk;
    bool przyjeta;
    int godziny;
};

void Edytuj(TModel& m, int g, int s, std::initializer_list<Edycja> edycje)
{
    TMiniEdi edi;
    const int siatka = 0;
    for (const Edycja& e : edycje) {
        // one editor for the whole sequence: typed digits add up in a cell
        TKlawisz k = e.klawisz;
        EXPECT_EQ(EdytujGodziny(m, edi, &siatka, g, s, k, e.przycisk), e.przyjeta) << e.opis;
        EXPECT_EQ(m.Prog.Godziny(m, g, s), e.godziny) << e.opis;
    }
}

}  // namespace

TEST(GodzinyProgramu, ThreePlacedLessonsAreTheFloorForTypingClickingAndCopying)
{
    Wydzial w;
    TModel& m = w.m;
    for (int x : {0, 1, 5})
        w.Poloz(x, 3, 1);
    Edytuj(m, 3, 1,
           {
               {"right click: 5 -> 4", 0, 2, true, 4},
               {"right click: 4 -> 3", 0, 2, true, 3},
               {"right click below the placed lessons", 0, 2, false, 3},
               {"Delete clears to 0", u'~', 0, false, 3},
               {"Backspace leaves nothing", 8, 0, false, 3},
               {"typing 1 after the 3", '1', 0, true, 31},
               {"Backspace back to 3", 8, 0, true, 3},
               {"Backspace below the placed lessons", 8, 0, false, 3},
               {"typing 9", '9', 0, true, 39},
               {"typing another 9: beyond 200", '9', 0, false, 39},
               {"left click", 0, 1, true, 40},
               {"middle click", 0, 3, false, 40},
           });
    // the left neighbour has 1 hour: the copy gives the 3 placed
    ASSERT_EQ(m.Prog.Godziny(m, 2, 1), 1);
    ASSERT_TRUE(KopiujGodzinyZPoprzedniej(m, 3));
    EXPECT_EQ(m.Prog.Godziny(m, 3, 1), 3);
    EXPECT_EQ(m.Prog.Godziny(m, 3, 2), 2);  // nothing placed: the neighbour's hours
    EXPECT_EQ(m.Prog.Godziny(m, 3, 0), 4);
    // the first column has no neighbour to copy
    EXPECT_FALSE(KopiujGodzinyZPoprzedniej(m, 0));
    EXPECT_FALSE(KopiujGodzinyZPoprzedniej(m, 6));
}

TEST(GodzinyProgramu, AChangeOfOneTeamMemberChangesAllThreeAndTheFloorIsTheTeams)
{
    Wydzial w;
    TModel& m = w.m;
    Edytuj(m, 2, 0, {{"left click", 0, 1, true, 5}});
    for (int g : {1, 2, 4})
        EXPECT_EQ(m.Prog.Godziny(m, g, 0), 5) << g;
    for (int g : {0, 3, 5})
        EXPECT_EQ(m.Prog.Godziny(m, g, 0), 4) << g;
    EXPECT_TRUE(m.Prog.IleRazem(m, 2, 0));

    // two lessons placed for member 4: member 2 cannot go below them either,
    // since its hours are set for the whole team
    w.Poloz(0, 4, 0);
    w.Poloz(4, 4, 0);
    EXPECT_EQ(NajmniejGodzin(m, 2, 0), 2);
    Edytuj(m, 2, 0,
           {{"5 -> 4", 0, 2, true, 4},
            {"4 -> 3", 0, 2, true, 3},
            {"3 -> 2", 0, 2, true, 2},
            {"below member 4's lessons", 0, 2, false, 2}});
    EXPECT_EQ(m.Prog.Godziny(m, 4, 0), 2);
}

TEST(BlokiProgramu, AClickHitsOneOfSixBlocksAndTheSetterKeepsTheLengthInBounds)
{
    struct Punkt {
        int xm, szerokosc, blok;
    };
    for (const Punkt& p : {Punkt{0, 60, 0}, Punkt{9, 60, 0}, Punkt{10, 60, 1}, Punkt{49, 60, 4}, Punkt{50, 60, 5},
                           Punkt{59, 60, 5}, Punkt{60, 60, 5}, Punkt{61, 60, 5}, Punkt{-3, 60, 0}, Punkt{5, 0, 0},
                           Punkt{100, 101, 5}, Punkt{16, 101, 0}, Punkt{17, 101, 1}})
        EXPECT_EQ(BlokWPunkcie(p.xm, p.szerokosc), p.blok) << p.xm << " of " << p.szerokosc;

    Wydzial w;
    TModel& m = w.m;
    // 4 hours, nothing placed: block 5 grows to 4 and no further
    const int oczekiwane[] = {2, 3, 4, 4};
    for (int d : oczekiwane) {
        ASSERT_TRUE(KliknijBlok(m, 0, 0, 5, 1));
        EXPECT_EQ(m.Prog.Blok(m, 0, 0, 5), d);
    }
    // a right click on a block of 1 leaves 1
    ASSERT_TRUE(KliknijBlok(m, 0, 0, 2, 2));
    EXPECT_EQ(m.Prog.Blok(m, 0, 0, 2), 1);
    // a block of a team member is the team's
    ASSERT_TRUE(KliknijBlok(m, 4, 0, 1, 1));
    for (int g : {1, 2, 4})
        EXPECT_EQ(m.Prog.Blok(m, g, 0, 1), 2) << g;
    EXPECT_EQ(m.Prog.Blok(m, 3, 0, 1), 1);
    // outside the matrix nothing happens
    EXPECT_FALSE(KliknijBlok(m, 6, 0, 1, 1));
    EXPECT_FALSE(KliknijBlok(m, 0, 0, 6, 1));

    // the cell shows lengths above 1 in their sub-cell; below 2 hours nothing
    TTekstOczka a;
    OpiszBloki(m, 0, 0, a);
    ASSERT_EQ(a.Ilx, kBlokowOczka);
    EXPECT_EQ(a.DajTekst(5), QStringLiteral("4"));
    EXPECT_EQ(a.DajTekst(0), QString());
    TTekstOczka b;
    OpiszBloki(m, 2, 1, b);
    EXPECT_EQ(b.Ilx, 1);
    EXPECT_TRUE(b.DajTekst(0).isEmpty());

    // the copy of the previous column takes its six blocks into the team,
    // in block order: block 0 is fitted while block 1 still holds 2
    m.Prog.UstawBlok(m, 0, 0, 5, 1);
    m.Prog.UstawBlok(m, 0, 0, 0, 3);
    ASSERT_TRUE(KopiujBlokiZPoprzedniej(m, 1));
    for (int g : {1, 2, 4}) {
        EXPECT_EQ(m.Prog.Blok(m, g, 0, 0), 2) << g;
        EXPECT_EQ(m.Prog.Blok(m, g, 0, 1), 1) << g;
    }
}

TEST(NaglowkiProgramu, TheHeadersCountHoursAndPlacedEntriesAndTheTeamIsFramedAsOneBlock)
{
    Wydzial w;
    TModel& m = w.m;
    m.Oddzialy[3].Nazwa = "II rok";
    w.Poloz(0, 3, 1);
    w.Poloz(1, 3, 0);
    TTekstOczka a;
    NaglowekGrupy(m, 3, 0x00A0F0F0, a);
    EXPECT_EQ(a.DajTekst(0), QStringLiteral("II rok\r\n9 [2]"));
    EXPECT_EQ(a.Podoczka[0].Kolor, TTekstOczka().Podoczka[0].Kolor);  // the table's own colour
    TTekstOczka b;
    m.Przedmioty[1].Kolor = 0x123456;
    NaglowekPrzedmiotu(m, 1, 0x00A0F0F0, b);
    EXPECT_EQ(b.DajTekst(0), QStringLiteral("2. S1"));
    EXPECT_EQ(b.Podoczka[0].Kolor, 0x123456u);

    // the team {1, 2, 4}: columns 1 and 2 share one frame, 4 has its own
    TPodswietlenieZespolu p;
    std::vector<int> wiersze;
    p.Ruch(m, 2, 0, wiersze);
    EXPECT_EQ(wiersze, std::vector<int>{0});
    EXPECT_EQ(p.Boki(1, 0), 1 | 4 | 8);
    EXPECT_EQ(p.Boki(2, 0), 1 | 2 | 4);
    EXPECT_EQ(p.Boki(4, 0), 1 | 2 | 4 | 8);
    EXPECT_EQ(p.Boki(3, 0), 0);
    EXPECT_EQ(p.Boki(2, 1), 0);
    // a group taught alone: the old row goes, nothing is framed
    p.Ruch(m, 0, 1, wiersze);
    EXPECT_EQ(wiersze, std::vector<int>{0});
    EXPECT_TRUE(p.Razem().empty());
    p.Ruch(m, 5, 1, wiersze);
    EXPECT_TRUE(wiersze.empty());
}

TEST(TerminPrzydzialu, StartAndEndDaysAreEnteredOnlyInOrderAndTheFirstDayIsNoLimit)
{
    struct Przypadek {
        const char* opis;
        TTermin przed;
        bool poczatek;
        int dzien;
        TTermin po;
    };
    const Przypadek przypadki[] = {
        {"start on the first day stores -1", {-1, -1}, true, 0, {-1, -1}},
        {"start on a later day", {-1, -1}, true, 2, {2, -1}},
        {"start 4 after end 3 is not entered", {-1, 3}, true, 4, {-1, 3}},
        {"start equal to the end is not entered", {1, 3}, true, 3, {1, 3}},
        {"start before the end", {1, 3}, true, 2, {2, 3}},
        {"first day as start clears a start", {2, 3}, true, 0, {-1, 3}},
        {"end after the start", {2, -1}, false, 3, {2, 3}},
        {"end equal to the start is not entered", {2, -1}, false, 2, {2, -1}},
        {"end before the start is not entered", {4, 5}, false, 3, {4, 5}},
        {"end on the first day is no limit", {-1, -1}, false, 0, {-1, -1}},
        {"end on the first day clears an end", {-1, 3}, false, 0, {-1, -1}},
    };
    for (const auto& p : przypadki) {
        const TTermin t = p.poczatek ? ZPoczatkiem(p.przed, p.dzien) : ZKoncem(p.przed, p.dzien);
        EXPECT_EQ(t, p.po) << p.opis;
    }
}

TEST(KomorkaPrzydzialu, TeacherRoomAndDaysOnLinesOfTheirOwnAndMarks)
{
    Wydzial w;
    TModel& m = w.m;
    m.Nauczyciele[1].Nazwisko = "Nowak";
    m.Nauczyciele[1].Imie = "Anna";
    m.Nauczyciele[1].Kolor = 0x00445566;
    m.Prog.UstawSale(m, 3, 1, 1);
    m.Prog.UstawTermin(m, 3, 1, 1, 2);
    TTekstOczka a;
    OpiszPrzydzial(m, 3, 1, a);
    const std::string opis = m.Nauczyciele[1].Opis(ImiePrzedNazwiskiem(m));
    EXPECT_EQ(a.DajTekst(0), QString::fromStdString(opis) + QStringLiteral("\r\nR1\r\nOd: Wtorek\r\nDo: ") +
                                 QString::fromUtf8("Środa"));
    EXPECT_EQ(a.Podoczka[0].Kolor, 0x00445566u);
    EXPECT_TRUE(MaSaleLubTermin(m, 3, 1));

    // no teacher: "???" on white; no hours: nothing at all
    m.Prog.UstawNauczyciela(m, 2, 1, kBrakIndeksu);
    TTekstOczka b;
    OpiszPrzydzial(m, 2, 1, b);
    EXPECT_EQ(b.DajTekst(0), QStringLiteral("???"));
    EXPECT_EQ(b.Podoczka[0].Kolor, 0xFFFFFFu);
    EXPECT_FALSE(MaSaleLubTermin(m, 2, 1));
    TTekstOczka c;
    OpiszPrzydzial(m, 0, 1, c);
    EXPECT_TRUE(c.DajTekst(0).isEmpty());
}

TEST(NauczycielPrzydzialu, RemovingClearsRoomAndDaysAndABusyTeacherIsRefusedWithMessage16)
{
    Wydzial w;
    TModel& m = w.m;
    m.Prog.UstawSale(m, 2, 0, 1);
    m.Prog.UstawTermin(m, 2, 0, 1, 2);
    ASSERT_TRUE(UsunNauczyciela(m, 2, 0));
    for (int g : {1, 2, 4}) {
        EXPECT_EQ(m.Prog.Nauczyciel(m, g, 0), kBrakIndeksu);
        EXPECT_EQ(m.Prog.Sala(m, g, 0), kBrakIndeksu);
        EXPECT_EQ(Termin(m, g, 0), (TTermin{-1, -1}));
    }
    EXPECT_EQ(m.Prog.Godziny(m, 2, 0), 4);

    // a placed lesson keeps its teacher
    w.Poloz(0, 3, 1);
    w.Poloz(1, 3, 1);
    EXPECT_FALSE(UsunNauczyciela(m, 3, 1));
    EXPECT_EQ(m.Prog.Nauczyciel(m, 3, 1), 1);

    // teacher 2 is busy at slot 1 (group 2, subject 1): repeating him there
    // shows message 16 and changes nothing
    w.Poloz(1, 2, 1);
    WyczyscRejestrBledow();
    EXPECT_EQ(PowtorzNauczyciela(m, 3, 1, 2), TPowtorzenie::Odmowa);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{16});
    EXPECT_EQ(m.Prog.Nauczyciel(m, 3, 1), 1);
    EXPECT_EQ(m.Nauczyciele[1].Dysp.IleWpisow(0), 1);
    // teacher 3 is free there: the lessons move to him
    WyczyscRejestrBledow();
    EXPECT_EQ(PowtorzNauczyciela(m, 3, 1, 3), TPowtorzenie::Wpisano);
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(m.Prog.Nauczyciel(m, 3, 1), 3);
    EXPECT_EQ(m.Nauczyciele[1].Dysp.IleWpisow(0), 0);
    EXPECT_EQ(m.Nauczyciele[3].Dysp.IleWpisow(0), 1);
    // nothing remembered, or a cell without hours: nothing
    EXPECT_EQ(PowtorzNauczyciela(m, 3, 1, kBrakIndeksu), TPowtorzenie::Nic);
    EXPECT_EQ(PowtorzNauczyciela(m, 0, 1, 2), TPowtorzenie::Nic);
    EXPECT_EQ(m.Prog.Nauczyciel(m, 0, 1), kBrakIndeksu);
    EXPECT_FALSE(WpiszNauczyciela(m, 0, 1, 2));
}

TEST(NauczycielPrzydzialu, TheTeachersOfferedAreExactlyThoseTheCurriculumLetTakeOver)
{
    for (std::uint64_t ziarno : {3u, 8u}) {
        TParametryInstytucji p;
        p.Ziarno = ziarno;
        p.Dni = 5;
        p.Godzin = 8;
        p.Grup = 16;
        TStanowisko st;
        GenerujInstytucje(st.m, p);
        st.Przygotuj(true);
        st.plan.WpiszWsad(kPozycjaPoOstatnim);
        TModel& m = st.m;
        ASSERT_GT(m.Prog.SumaZajetych(m, false), 0);
        int zKandydatami = 0;
        for (int s = 0; s < m.Przedmioty.Ile(); ++s)
            for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
                if (m.Prog.Godziny(m, g, s) == 0)
                    continue;
                std::vector<int> oczekiwani;
                for (int n = 0; n < m.Nauczyciele.Ile(); ++n)
                    if (n != m.Prog.Nauczyciel(m, g, s) && m.Prog.SprawdzNauczyciela(m, n, g, s))
                        oczekiwani.push_back(n);
                const std::vector<int> kandydaci = KandydaciNauczyciela(m, g, s);
                ASSERT_EQ(kandydaci, oczekiwani) << "group " << g << " subject " << s;
                zKandydatami += static_cast<int>(kandydaci.size()) < m.Nauczyciele.Ile() - 1;
            }
        // some cells had teachers left out: the placed lessons mattered
        EXPECT_GT(zKandydatami, 0);
    }
}
