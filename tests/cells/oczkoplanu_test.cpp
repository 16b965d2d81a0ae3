#include "cells/oczkoplanu.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Three days of four hours, three groups, three teachers, three subjects,
// two rooms; curriculum: g0 S0 2 h by T0, g0 S1 1 h by T1, g1 S0 1 h by T0.
struct Plan {
    Instytucja in{3, 4, 3, 3, 3, 2};
    TModel& m = in.m;
    TPlan p{in.m};

    Plan()
    {
        in.Lekcja(0, 0, 2, 0);
        in.Lekcja(0, 1, 1, 1);
        in.Lekcja(1, 0, 1, 0);
        m.Nauczyciele[1].Imie = "Jan";
        m.Przedmioty[0].Kolor = 0x111111;
        m.Nauczyciele[0].Kolor = 0x222222;
        m.Sale[0].Kolor = 0x333333;
        p.Przelicz();
    }
    // Puts an entry straight into the group's tables.
    void Wpisz(int g, int s, int przedmiot, int sala = kBrakIndeksu)
    {
        m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(przedmiot));
        m.Oddzialy[g].Sale.DodajWpis(s, static_cast<short>(sala));
        p.Przelicz();
    }
    TTekstOczka Oczko(int g, int s, const TWidokPlanu& w, bool* retusz = nullptr)
    {
        TTekstOczka a(0xABCDEF, 1, 1);
        const bool r = WypelnijOczko(m, p, w, a, g, s);
        if (retusz)
            *retusz = r;
        return a;
    }
};

QString T(const TTekstOczka& a, int i) { return a.DajTekst(i); }

TEST(WypelnijOczko, EmptyCellStaysAsGivenButAFormatShowsPlaceholders)
{
    Plan p;
    TTekstOczka a(0xABCDEF, 2, 0);
    a.UstawTekst(0, "x");
    EXPECT_FALSE(WypelnijOczko(p.m, p.p, {}, a, 0, 3));
    EXPECT_EQ(a.IlePodoczek(), 1);
    EXPECT_EQ(T(a, 0), "x");
    EXPECT_EQ(a.Podoczka[0].Kolor, 0xABCDEFu);

    p.m.Oddzialy[0].Format.Ustaw(TUCharWektor{0, 0}, 3);
    const TTekstOczka b = p.Oczko(0, 3, {});
    ASSERT_EQ(b.IlePodoczek(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(T(b, i).isEmpty());
        EXPECT_EQ(b.Podoczka[static_cast<std::size_t>(i)].Kolor, 0xABCDEFu);
    }
}

TEST(WypelnijOczko, EntriesSideBySideWithTheirLinesAndColours)
{
    Plan p;
    p.Wpisz(0, 1, 0, 0);
    p.Wpisz(0, 1, 1);
    struct Przypadek {
        TKolorowanie kolor;
        TColor pierwszy, drugi;
    } przypadki[] = {
        {TKolorowanie::Brak, 0xABCDEF, 0xABCDEF},        {TKolorowanie::Grupa, 0xABCDEF, 0xABCDEF},
        {TKolorowanie::Przedmiot, 0x111111, 0x00A0F0F0}, {TKolorowanie::Nauczyciel, 0x222222, 0x00A0F0F0},
        {TKolorowanie::Sala, 0x333333, 0xABCDEF},  // the second entry has no room
    };
    for (const auto& c : przypadki) {
        TWidokPlanu w;
        w.Kolor = c.kolor;
        const TTekstOczka a = p.Oczko(0, 1, w);
        ASSERT_EQ(a.Ilx, 2);
        EXPECT_EQ(T(a, 0), "S0\r\nT0\r\nR0");
        EXPECT_EQ(T(a, 1), "S1\r\nJan T1");
        EXPECT_EQ(a.Podoczka[0].Kolor, c.pierwszy) << static_cast<int>(c.kolor);
        EXPECT_EQ(a.Podoczka[1].Kolor, c.drugi) << static_cast<int>(c.kolor);
        EXPECT_EQ(a.Podoczka[1].Just, 1);
    }
    // Without subject lines the teacher comes first; with nothing shown each
    // entry keeps an empty, coloured sub-cell.
    TWidokPlanu bezPrzedmiotu;
    bezPrzedmiotu.PokazujPrzedmiot = false;
    EXPECT_EQ(T(p.Oczko(0, 1, bezPrzedmiotu), 0), "T0\r\nR0");
    TWidokPlanu nic;
    nic.PokazujPrzedmiot = nic.PokazujNauczyciela = nic.PokazujSale = false;
    nic.Kolor = TKolorowanie::Przedmiot;
    const TTekstOczka a = p.Oczko(0, 1, nic);
    ASSERT_EQ(a.IlePodoczek(), 2);
    EXPECT_TRUE(T(a, 0).isEmpty());
    EXPECT_EQ(a.Podoczka[0].Kolor, 0x111111u);
    nic.Skondensowana = true;
    const TTekstOczka b = p.Oczko(0, 1, nic);
    ASSERT_EQ(b.IlePodoczek(), 1);
    EXPECT_TRUE(T(b, 0).isEmpty());
}

TEST(WypelnijOczko, CondensedJoinsTheListsOnce)
{
    Plan p;
    p.Wpisz(0, 1, 0, 0);
    p.Wpisz(0, 1, 0, 1);
    p.Wpisz(0, 1, 1);
    TWidokPlanu w;
    w.Skondensowana = true;
    const TTekstOczka a = p.Oczko(0, 1, w);
    ASSERT_EQ(a.IlePodoczek(), 1);
    // Several teachers by their surnames only.
    EXPECT_EQ(T(a, 0), "S0+S1\r\nT0+T1\r\nR0+R1");
    w.PokazujPrzedmiot = false;
    EXPECT_EQ(T(p.Oczko(0, 1, w), 0), "T0+T1\r\nR0+R1");
    // One teacher by the display name.
    Plan q;
    q.Wpisz(0, 2, 1);
    TWidokPlanu v;
    v.Skondensowana = true;
    EXPECT_EQ(T(q.Oczko(0, 2, v), 0), "S1\r\nJan T1");
}

TEST(WypelnijOczko, RetouchTextColourAndPlaceholders)
{
    Plan p;
    p.Wpisz(0, 1, 0, 0);
    TWidokPlanu w;
    w.Kolor = TKolorowanie::Przedmiot;
    // The default retouch colour keeps the colour of the first entry.
    p.m.Oddzialy[0].Retusz.Ustaw("Wycieczka", kKolorRetuszu, 1);
    bool r = false;
    TTekstOczka a = p.Oczko(0, 1, w, &r);
    EXPECT_TRUE(r);
    ASSERT_EQ(a.IlePodoczek(), 1);
    EXPECT_EQ(T(a, 0), "Wycieczka");
    EXPECT_EQ(a.Podoczka[0].Kolor, 0x111111u);
    // Its own colour, and condensing does not apply to a retouch.
    p.m.Oddzialy[0].Retusz.Ustaw("Wycieczka", 0x0000FF, 1);
    w.Skondensowana = true;
    a = p.Oczko(0, 1, w);
    EXPECT_EQ(a.Podoczka[0].Kolor, 0x0000FFu);
    EXPECT_EQ(T(a, 0), "Wycieczka");

    // A retouch without entries, with placeholders around it.
    p.m.Oddzialy[1].Retusz.Ustaw("Rektorskie", kKolorRetuszu, 2);
    p.m.Oddzialy[1].Format.Ustaw(TUCharWektor{0, 2}, 2);
    a = p.Oczko(1, 2, {}, &r);
    EXPECT_TRUE(r);
    ASSERT_EQ(a.IlePodoczek(), 3);
    EXPECT_TRUE(T(a, 0).isEmpty());
    EXPECT_EQ(T(a, 1), "Rektorskie");
    EXPECT_EQ(a.Podoczka[1].Kolor, 0xABCDEFu);
    EXPECT_TRUE(T(a, 2).isEmpty());
}

TEST(WypelnijOczko, StarOnTheLastLessonOnceAllHoursArePlaced)
{
    Plan p;
    p.m.Opcje.EksponujOstatnie = 1;
    p.Wpisz(0, 1, 0);
    EXPECT_EQ(T(p.Oczko(0, 1, {}), 0), "S0\r\nT0");  // one of two hours
    p.Wpisz(0, 6, 0);
    EXPECT_EQ(T(p.Oczko(0, 1, {}), 0), "S0\r\nT0");  // a later one exists
    EXPECT_EQ(T(p.Oczko(0, 6, {}), 0), "*S0\r\nT0");
    TWidokPlanu w;
    w.Skondensowana = true;
    EXPECT_EQ(T(p.Oczko(0, 6, w), 0), "*S0\r\nT0");
    p.Wpisz(0, 9, 0);  // one more than the curriculum
    EXPECT_EQ(T(p.Oczko(0, 9, {}), 0), "S0\r\nT0");
    p.m.Opcje.EksponujOstatnie = 0;
    p.m.Oddzialy[0].Przedmioty.UsunWpis(9, 0);
    p.p.Przelicz();
    EXPECT_EQ(T(p.Oczko(0, 6, {}), 0), "S0\r\nT0");
}

TEST(OczkoPlanu, HeadersLabelsAndTheDaySeparator)
{
    Plan p;
    TKoloryTabel k;
    TTekstOczka a;
    // g1 has 1 hour, none placed; g2 none at all.
    OczkoPlanu(p.m, p.p, {}, k, 2, 0, a);
    EXPECT_EQ(T(a, 0), "G1\r1 [0]");
    EXPECT_EQ(a.Podoczka[0].Kolor, p.m.Oddzialy[1].Kolor);
    k.OczkoOddz = p.m.Oddzialy[2].Kolor;
    TTekstOczka b;
    OczkoPlanu(p.m, p.p, {}, k, 3, 0, b);
    EXPECT_EQ(T(b, 0), "G2");
    EXPECT_EQ(b.Podoczka[0].Kolor, kKolorNaglowkaPlanu);

    p.m.Dni.Dni[1].Godziny[0].Etykieta = "8:00";
    TTekstOczka c;
    OczkoPlanu(p.m, p.p, {}, k, 0, 5, c);
    EXPECT_EQ(c.DajTekst(0), Cp1250NaQString(p.m.Dni.OpisGodziny(1, 0, true, 1)));
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, 0, 5), TDni::NazwaDnia(1, 3) + ", 8:00");

    // The first hour of every day but the first carries the line.
    for (int y = 1; y <= 12; ++y) {
        TTekstOczka d;
        p.m.Oddzialy[0].Format.Ustaw(TUCharWektor{0}, static_cast<unsigned>(y - 1));
        OczkoPlanu(p.m, p.p, {}, k, 1, y, d);
        const bool linia = y == 5 || y == 9;
        EXPECT_EQ(d.Ramka, linia ? 1 : 0) << y;
        if (linia) {
            EXPECT_EQ(d.KolorRamki, kKolorLiniiDnia);
            EXPECT_EQ(d.GruboscRamki, 4);
        }
    }
    // Outside the shown range: nothing.
    p.m.Dni.PierwszyWidocznyDzien = 1;
    p.m.Dni.OstatniWidocznyDzien = 1;
    p.m.Dni.Przelicz();
    ASSERT_EQ(p.m.Dni.PierwszyWidocznyMoment, 4);
    TTekstOczka e;
    OczkoPlanu(p.m, p.p, {}, k, 1, 1, e);
    EXPECT_EQ(e.Ramka, 1);  // the shown range starts after day 0
    TTekstOczka f;
    f.UstawTekst(0, "x");
    OczkoPlanu(p.m, p.p, {}, k, 0, 5, f);
    EXPECT_EQ(T(f, 0), "x");
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, 0, 5), "");
}

TEST(ZnacznikiPlanu, MarkersByCell)
{
    Plan p;
    auto ile = [&](int x, int y, bool retusz = false) {
        return ZnacznikiPlanu(p.m, p.p, x, y, 0, 0, 100, 39, retusz).size();
    };
    // Header circle: g2 has 0 of 0 hours, g0 not complete.
    EXPECT_EQ(ile(3, 0), 1u);
    EXPECT_EQ(ile(1, 0), 0u);
    // Labels: both rooms must be taken for the red circle.
    EXPECT_EQ(ile(0, 1), 0u);
    p.m.Sale[0].Dysp.DodajWpis(0, 0);
    EXPECT_EQ(ile(0, 1), 0u);
    p.m.Sale[1].Dysp.UstawZnacznik(0, 1);  // a ban is no entry
    EXPECT_EQ(ile(0, 1), 0u);
    p.m.Sale[1].Dysp.DodajWpis(0, 1);
    EXPECT_EQ(ile(0, 1), 2u);  // circle and bar
    // Body: ban, block and retouch, all at once.
    EXPECT_EQ(ile(1, 2), 0u);
    p.m.Oddzialy[0].Przedmioty.UstawZnacznik(1, 1);
    p.m.Oddzialy[0].Blokady[1] = 1;
    const auto z = ZnacznikiPlanu(p.m, p.p, 1, 2, 10, 20, 100, 39, true);
    TZnacznik oczekiwane(10, 20, 100, 39);
    oczekiwane.KoloCzerwone(1, 1, 6);
    oczekiwane.KrzyzSzary();
    oczekiwane.KwadratNiebieski(2, 0, 6);
    ASSERT_EQ(z.size(), oczekiwane.Ksztalty().size());
    for (std::size_t i = 0; i < z.size(); ++i)
        EXPECT_EQ(z[i].punkty, oczekiwane.Ksztalty()[i].punkty) << i;
    // A narrow cell shrinks the radius.
    const auto w = ZnacznikiPlanu(p.m, p.p, 1, 2, 0, 0, 8, 39, false);
    EXPECT_EQ(w[0].punkty[1].x - w[0].punkty[0].x, 8);
    // No rooms at all: every label is red.
    Instytucja bez(1, 2, 1, 1, 1, 0);
    TPlan pb(bez.m);
    pb.Przelicz();
    EXPECT_EQ(ZnacznikiPlanu(bez.m, pb, 0, 2, 0, 0, 100, 39, false).size(), 2u);
    EXPECT_TRUE(ZnacznikiPlanu(bez.m, pb, -1, 2, 0, 0, 100, 39, false).empty());
}

TEST(SchowekPlanu, TextsOfTheCells)
{
    Plan p;
    p.Wpisz(0, 1, 0, 0);
    p.Wpisz(0, 1, 1);
    p.m.Oddzialy[0].Nazwa = Utf8NaCp1250("Źródło");
    TKoloryTabel k;
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, 0, 0), "Orsam 05");
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, 1, 0), Utf8NaCp1250("Źródło"));
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, 9, 0), "");
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, 1, 2), "S0\r\nT0\r\nR0\r\nS1\r\nJan T1");
    EXPECT_EQ(SchowekPlanu(p.m, p.p, {}, k, -1, 2), "");
}

TEST(KodKolorowania, StoredModes)
{
    EXPECT_EQ(KodKolorowania(TKolorowanie::Grupa), 0);
    EXPECT_EQ(KodKolorowania(TKolorowanie::Sala), 3);
    TKolorowanie k = TKolorowanie::Nauczyciel;
    EXPECT_FALSE(KolorowanieZKodu(4, k));
    EXPECT_EQ(k, TKolorowanie::Nauczyciel);
    EXPECT_TRUE(KolorowanieZKodu(1, k));
    EXPECT_EQ(k, TKolorowanie::Przedmiot);
}

}  // namespace
