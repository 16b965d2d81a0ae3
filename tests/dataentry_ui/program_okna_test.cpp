// The curriculum matrices, the activity assignment, the assignment views and
// the summary as windows over one session: keys and clicks on real widgets,
// a pick list that answers as the user would, the dependent windows closed
// by kind, and the window blocks through the plan file.
#include "controls/apanel.h"
#include "controls/celledi.h"
#include "dataentry/przydzial.h"
#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fspos.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/instytucja.h"
#include "tests/support/modele.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace Celledi;

namespace {

// A pick list that records what it was asked and answers with `Wybor`
// (when it was offered, else -1 as a closed list does).
struct TListaNiby : IListaWyboru {
    int Rodzaj = -1;
    char16_t Znak = 0;
    std::vector<int> Pozycje;
    int Wybor = -1;
    int Pokazan = 0;
    void NowaLista(int rodzaj, char16_t znak) override
    {
        Rodzaj = rodzaj;
        Znak = znak;
        Pozycje.clear();
    }
    void DodajPozycje(std::int32_t, std::int32_t id, std::int32_t) override { Pozycje.push_back(id); }
    int Wybierz(const QWidget&) override
    {
        ++Pokazan;
        return std::find(Pozycje.begin(), Pozycje.end(), Wybor) != Pozycje.end() ? Wybor : -1;
    }
};

// Four groups 1a, 1b, 1c, 2a over a week of three days of four hours, three
// teachers, two subjects, two rooms; subject 0 is taught to the team
// {1a, 1b, 1c} by teacher 0, subject 1 to 2a by teacher 1.
struct Stanowisko {
    TSesja s;
    TListaNiby lista;
    std::vector<int> zamkniete;  // kinds of ZamknijOknaZalezne
    Stanowisko()
    {
        WyczyscRejestrBledow();
        Instytucja u(3, 4, 4, 3, 2, 2);
        const char* nazwy[] = {"1a", "1b", "1c", "2a"};
        for (int g = 0; g < 4; ++g)
            u.m.Oddzialy[g].Nazwa = nazwy[g];
        u.m.Sale[0].Nazwa = "Aula";
        u.m.Sale[1].Nazwa = "s. 101";
        u.Zespol(0, {0, 1, 2});
        u.Lekcja(0, 0, 2, 0);
        u.Lekcja(3, 1, 3, 1);
        s.Model = std::move(u.m);
        s.Uslugi.Lista = &lista;
        s.Plan.Przelicz();
    }
    ~Stanowisko() { s.Model.Prog.Zmieniony = false; }
    TModel& M() { return s.Model; }
    template <class T>
    void Podlacz(T& okno)
    {
        okno.ZamknijOknaZalezne = [this](int k) { zamkniete.push_back(k); };
    }
    void Poloz(int moment, int g, int sub)
    {
        s.Plan.WstawWpis(moment, M().Prog.Nauczyciel(M(), g, sub), g, sub, kBrakIndeksu, kPozycjaPoOstatnim);
    }
};

QString Tekst(TCellEdi& g, int x, int y)
{
    TRodzajCzcionki f;
    return g.PrzygotujOczko(x + 1, y + 1, 0, f).DajTekst(0);
}

// A click `dx` pixels into data cell (x, y), the cursor put there first.
void Kliknij(TCellEdi& g, int x, int y, Qt::MouseButton b, int dx = -1)
{
    g.UstawKursor(x, y);
    const QRect r = g.CellRectQ(x + 1, y + 1);
    QTest::mouseClick(g.viewport(), b, {}, QPoint(r.left() + (dx < 0 ? r.width() / 2 : dx), r.center().y()));
}

void Wybierz(TCellEdi& g, int x1, int y1, int x2, int y2)
{
    g.UstawKursor(x1, y1);
    g.UstawSelection({x1 + 1, y1 + 1, x2 + 1, y2 + 1});
}

}  // namespace

TEST(OknoProgramu, TypedHoursGoToTheWholeTeamTheFloorIsThePlacedLessonsAndKind5Closes)
{
    Stanowisko st;
    Tffprog okno(st.s);
    st.Podlacz(okno);
    okno.Pokaz();
    TCellEdi& g = *okno.CellEdi1;
    EXPECT_EQ(g.Ilx(), 4);
    EXPECT_EQ(g.Ily(), 2);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(ffprog, &okno);
    EXPECT_EQ(okno.objectName(), QStringLiteral("ffprog"));
    EXPECT_EQ(KontekstPomocyOkna(&okno), 170);

    // a left click on 1b's cell gives the whole team 3 hours
    Kliknij(g, 1, 0, Qt::LeftButton);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(Tekst(g, x, 0), QStringLiteral("3")) << x;
    EXPECT_EQ(Tekst(g, 3, 0), QStringLiteral("0"));
    EXPECT_TRUE(st.s.Zmieniony());
    EXPECT_EQ(st.zamkniete, std::vector<int>{5});

    // three lessons of 2a placed: neither clicks nor Delete go below them
    for (int x : {0, 1, 5})
        st.Poloz(x, 3, 1);
    g.UstawKursor(3, 1);
    QTest::keyClick(&g, Qt::Key_Delete);
    Kliknij(g, 3, 1, Qt::RightButton);
    Kliknij(g, 3, 1, Qt::RightButton);
    EXPECT_EQ(st.M().Prog.Godziny(st.M(), 3, 1), 3);
    EXPECT_EQ(Tekst(g, 3, 1), QStringLiteral("3"));
    EXPECT_EQ(st.zamkniete.size(), 1u);  // neither took
    // the header counts the hours and the placed entries
    TRodzajCzcionki f;
    EXPECT_EQ(g.PrzygotujOczko(4, 0, 0, f).DajTekst(0), QStringLiteral("2a\r\n3 [3]"));

    // 1c copies 1b's hours; 2a copies 1c's 0 hours of subject 1 but keeps 3
    g.UstawKursor(3, 0);
    okno.SpeedButton1->click();
    EXPECT_EQ(st.M().Prog.Godziny(st.M(), 3, 0), 3);
    EXPECT_EQ(st.M().Prog.Godziny(st.M(), 3, 1), 3);
    // Esc closes
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
}

TEST(OknoProgramu, TheMouseFramesTheTeamInItsRow)
{
    Stanowisko st;
    Tffprog okno(st.s);
    okno.Pokaz();
    TCellEdi& g = *okno.CellEdi1;
    const QRect r = g.CellRectQ(2, 1);
    QTest::mouseMove(g.viewport(), r.center());
    EXPECT_EQ(okno.Podswietlenie().Razem().Rozmiar(), 3);
    TRodzajCzcionki f;
    EXPECT_EQ(g.PrzygotujOczko(1, 1, 0, f).Ramka, 1 | 4 | 8);
    EXPECT_EQ(g.PrzygotujOczko(2, 1, 0, f).Ramka, 1 | 4);
    EXPECT_EQ(g.PrzygotujOczko(3, 1, 0, f).Ramka, 1 | 2 | 4);
    EXPECT_EQ(g.PrzygotujOczko(4, 1, 0, f).Ramka, 0);
}

TEST(OknoSposobu, AClickInTheRightSixthChangesBlock5TheLastPixelToo)
{
    Stanowisko st;
    st.M().Prog.UstawGodziny(st.M(), 3, 1, 6);
    Tffspos okno(st.s);
    st.Podlacz(okno);
    okno.Pokaz();
    TCellEdi& g = *okno.CellEdi1;
    const int w = g.SzerIo(3);
    Kliknij(g, 3, 1, Qt::LeftButton, w - 1);
    EXPECT_EQ(st.M().Prog.Blok(st.M(), 3, 1, 5), 2);
    Kliknij(g, 3, 1, Qt::LeftButton, (5 * w + 5) / 6);  // the sixth's first pixel
    EXPECT_EQ(st.M().Prog.Blok(st.M(), 3, 1, 5), 3);
    Kliknij(g, 3, 1, Qt::RightButton, 0);
    EXPECT_EQ(st.M().Prog.Blok(st.M(), 3, 1, 0), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(st.M().Prog.Blok(st.M(), 3, 1, i), 1) << i;
    TRodzajCzcionki f;
    const TTekstOczka a = g.PrzygotujOczko(4, 2, 0, f);
    ASSERT_EQ(a.Ilx, 6);
    EXPECT_EQ(a.DajTekst(5), QStringLiteral("3"));
    EXPECT_EQ(st.zamkniete, (std::vector<int>{6, 6, 6}));
    // a cell of 2 hours in the team: every member's block, and nothing to copy out
    Kliknij(g, 0, 0, Qt::LeftButton, 0);
    EXPECT_EQ(st.M().Prog.Blok(st.M(), 2, 0, 0), 2);
    EXPECT_FALSE(g.OnOczkoToClipboard);
}

TEST(OknoPrzydzialu, TypingALetterOpensTheRoomsFilteredAndPlusRepeatsOnAnotherSelection)
{
    Stanowisko st;
    Tffprzydz okno(st.s);
    st.Podlacz(okno);
    okno.Pokaz();
    TCellEdi& g = *okno.CellEdi1;
    okno.UstawElement(Tffprzydz::kSale);
    st.lista.Wybor = 0;
    // 1a and 2a of subject 0 selected: 2a has no hours of it
    Wybierz(g, 0, 0, 3, 0);
    QTest::keyClick(&g, 'A');
    EXPECT_EQ(st.lista.Rodzaj, kListaSal);
    EXPECT_EQ(st.lista.Znak, u'A');
    EXPECT_EQ(st.lista.Pozycje, (std::vector<int>{0, 1}));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(st.M().Prog.Sala(st.M(), x, 0), 0) << x;
    EXPECT_EQ(st.M().Prog.Sala(st.M(), 3, 0), kBrakIndeksu);
    EXPECT_TRUE(Tekst(g, 0, 0).endsWith(QStringLiteral("\r\nAula")));
    EXPECT_EQ(okno.ostatniaSala, 0);
    // '+' on 2a's cell of subject 1
    Wybierz(g, 3, 1, 3, 1);
    QTest::keyClick(&g, Qt::Key_Plus);
    EXPECT_EQ(st.M().Prog.Sala(st.M(), 3, 1), 0);
    EXPECT_EQ(st.lista.Pokazan, 1);
    EXPECT_EQ(st.zamkniete, (std::vector<int>{7, 7}));

    // Delete with "zakończenia" clears the end day of every selected cell
    st.M().Prog.UstawTermin(st.M(), 0, 0, 1, 2);
    st.M().Prog.UstawTermin(st.M(), 3, 1, -1, 2);
    okno.UstawElement(Tffprzydz::kZakonczenia);
    Wybierz(g, 0, 0, 3, 1);
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(Termin(st.M(), 1, 0), (TTermin{1, -1}));
    EXPECT_EQ(Termin(st.M(), 3, 1), (TTermin{-1, -1}));

    // a cell without hours: the grey cross, no text, and no list on a key
    okno.UstawElement(Tffprzydz::kNauczyciele);
    Wybierz(g, 3, 0, 3, 0);
    QTest::keyClick(&g, Qt::Key_K);
    EXPECT_EQ(st.lista.Pokazan, 1);
    EXPECT_TRUE(Tekst(g, 3, 0).isEmpty());
    // a right click opens no list either
    Kliknij(g, 3, 1, Qt::RightButton);
    EXPECT_EQ(st.lista.Pokazan, 1);
}

TEST(OknoPrzydzialu, StartDaysByThePickListAndTheTeachersCommandsOnTheCursorCell)
{
    Stanowisko st;
    Tffprzydz okno(st.s);
    st.Podlacz(okno);
    okno.Pokaz();
    TCellEdi& g = *okno.CellEdi1;
    okno.UstawElement(Tffprzydz::kPoczatki);
    // the first day stores -1 and shows no "Od:" line
    st.lista.Wybor = 0;
    Kliknij(g, 3, 1, Qt::LeftButton);
    EXPECT_EQ(st.lista.Rodzaj, kListaDni);
    EXPECT_EQ(st.lista.Pozycje, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Termin(st.M(), 3, 1), (TTermin{-1, -1}));
    EXPECT_FALSE(Tekst(g, 3, 1).contains(QStringLiteral("Od:")));
    // an end day 1: a start of 2 is not entered, the repeat of it neither
    st.M().Prog.UstawTermin(st.M(), 3, 1, -1, 1);
    st.lista.Wybor = 2;
    Kliknij(g, 3, 1, Qt::LeftButton);
    EXPECT_EQ(Termin(st.M(), 3, 1), (TTermin{-1, 1}));
    EXPECT_EQ(okno.ostatniPoczatek, 2);

    // teachers: the list offers those free where the cell's lessons lie
    okno.UstawElement(Tffprzydz::kNauczyciele);
    st.Poloz(0, 3, 1);
    st.Poloz(0, 0, 0);  // teacher 0 busy at slot 0
    st.lista.Wybor = 2;
    Kliknij(g, 3, 1, Qt::LeftButton);
    EXPECT_EQ(st.lista.Rodzaj, kListaNauczycieli);
    EXPECT_EQ(st.lista.Pozycje, std::vector<int>{2});
    EXPECT_EQ(st.M().Prog.Nauczyciel(st.M(), 3, 1), 2);
    EXPECT_EQ(okno.ostatniNauczyciel, 2);
    // repeating teacher 0 on it: busy, message 16, nothing changes
    okno.ostatniNauczyciel = 0;
    okno.PopupMenu1->findChild<QAction*>(QStringLiteral("Powtorznaucz1"))->trigger();
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{16});
    EXPECT_EQ(st.M().Prog.Nauczyciel(st.M(), 3, 1), 2);

    // removing the teacher of the team's cell clears its room and days
    st.M().Prog.UstawSale(st.M(), 1, 0, 1);
    st.M().Prog.UstawTermin(st.M(), 1, 0, 1, 2);
    st.zamkniete.clear();
    g.UstawKursor(2, 0);
    // a lesson of the team is placed: its teacher stays
    okno.Usunnaucz1Click();
    EXPECT_EQ(st.M().Prog.Nauczyciel(st.M(), 2, 0), 0);
    st.s.Plan.UsunWpis(0, 0, 0, 0, kBrakIndeksu, 0);
    QTest::keyClick(&g, Qt::Key_Period);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(st.M().Prog.Nauczyciel(st.M(), x, 0), kBrakIndeksu) << x;
        EXPECT_EQ(st.M().Prog.Sala(st.M(), x, 0), kBrakIndeksu) << x;
        EXPECT_EQ(Termin(st.M(), x, 0), (TTermin{-1, -1})) << x;
        EXPECT_EQ(Tekst(g, x, 0), QStringLiteral("???")) << x;
    }
    EXPECT_EQ(st.zamkniete, std::vector<int>{7});
    // the pop-up menu: twelve commands and three separators, in order
    const QList<QAction*> akcje = okno.PopupMenu1->actions();
    ASSERT_EQ(akcje.size(), 15);
    EXPECT_EQ(akcje[0]->text(), QStringLiteral("Wpisz &nauczyciela"));
    EXPECT_TRUE(akcje[3]->isSeparator());
    EXPECT_EQ(akcje[14]->objectName(), QStringLiteral("Usunskonczdo"));
}

TEST(OknoMikroprzydzialu, ATeachersTeamIsOneRowTheWindowStaysOnTopAndAHeaderClickSorts)
{
    Stanowisko st;
    Tffmprzydznaucz okno(st.s);
    int zamkniec = 0;
    okno.PoZamknieciu = [&] { ++zamkniec; };
    okno.Pokaz(0, true, kBrakIndeksu, kBrakIndeksu);
    ASSERT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
    TCellEdi& g = *okno.CellEdi1;
    EXPECT_EQ(g.Ily(), 1);
    EXPECT_EQ(Tekst(g, 1, 0), QStringLiteral("1a+1b+1c"));
    EXPECT_TRUE(okno.windowTitle().endsWith(QStringLiteral("  (2 : 0)")));
    okno.Pokaz(0, false, kBrakIndeksu, kBrakIndeksu);
    EXPECT_EQ(g.Ily(), 3);
    EXPECT_EQ(Tekst(g, 1, 2), QStringLiteral("1c"));

    // complete rows are green: place 1b's two lessons
    st.Poloz(0, 1, 0);
    st.Poloz(1, 1, 0);
    okno.Pokaz(0, false, 0, 1);
    EXPECT_EQ(g.Kury(), 1);
    TRodzajCzcionki f;
    EXPECT_EQ(g.PrzygotujOczko(4, 2, 0, f).Podoczka[0].Kolor, kKolorZrealizowany);
    EXPECT_NE(g.PrzygotujOczko(4, 1, 0, f).Podoczka[0].Kolor, kKolorZrealizowany);
    // sorting by the remainder puts the complete row first
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRectQ(6, 0).center());
    EXPECT_EQ(okno.Lista().KolumnaSortu, 5);
    EXPECT_EQ(okno.Lista().Wiersze[0].Klucz2, 1);
    // keys matching no row leave the cursor
    g.UstawKursor(0, 2);
    okno.Pokaz(0, false, 1, 3);
    EXPECT_EQ(g.Kury(), 2);

    okno.CheckBox1->click();
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(okno.isVisible());
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(zamkniec, 1);

    // a group with no hours: the caption changes, the window stays hidden
    Tffmprzydzoddz oddz(st.s);
    st.M().Prog.UstawGodziny(st.M(), 3, 1, 0);
    oddz.Pokaz(3, true, kBrakIndeksu, kBrakIndeksu);
    EXPECT_FALSE(oddz.isVisible());
    EXPECT_EQ(oddz.windowTitle(), QStringLiteral("2a (0 : 0)"));
}

TEST(OknoPodsumowania, FoldingRepeatsGivesOneRowAndShortfallsOnACompletePlanOneDottedRow)
{
    Stanowisko st;
    Tffprzydzpodsum okno(st.s);
    okno.Pokaz(0, false, 1);
    ASSERT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.CheckBox1->isVisible());
    TCellEdi& g = *okno.CellEdi1;
    EXPECT_EQ(g.Ily(), 6);   // two headings, three rows and one
    EXPECT_EQ(g.Kury(), 4);  // teacher 1's heading
    okno.CheckBox1->click();
    EXPECT_EQ(g.Ily(), 4);
    EXPECT_EQ(Tekst(g, 2, 1), QStringLiteral("6"));
    EXPECT_TRUE(Tekst(g, 1, 1).isEmpty());

    // every lesson placed (after the working model's rebuild by Pokaz)
    for (int x : {0, 1})
        for (int gr : {0, 1, 2})
            st.Poloz(x, gr, 0);
    for (int x : {4, 5, 6})
        st.Poloz(x, 3, 1);
    okno.Pokaz(1, true, kBrakIndeksu);
    EXPECT_FALSE(okno.CheckBox1->isVisible());
    TRodzajCzcionki f;
    EXPECT_EQ(g.PrzygotujOczko(1, 2, 0, f).Podoczka[0].Kolor, kKolorZrealizowany);
    okno.findChild<QRadioButton*>(QStringLiteral("RadioGroup1_1"))->click();
    EXPECT_EQ(g.Ily(), 1);
    EXPECT_EQ(Tekst(g, 0, 0), QStringLiteral("....."));
}

TEST(BlokiOkienProgramu, ARecordIsAppliedOnShowKeptByteForByteUnshownAndAbsentInOldFilesLeavesTheWindow)
{
    Stanowisko st;
    Tffprog prog(st.s);
    Tffspos spos(st.s);
    Tffprzydz przydz(st.s);
    Tffprzydzpodsum podsum(st.s);
    Tffmprzydzoddz oddz(st.s);
    Tffmprzydznaucz naucz(st.s);

    // a plan whose blocks of these windows are off their defaults
    TStanOkien stan = st.s.Okna;
    stan.Prog.Uklad.DefaultSzerIo = 77;
    stan.Prog.Polozenie = {40, 50, 540, 450};
    stan.MPrzydzNaucz.NaWierzchu = false;
    stan.PrzydzPodsum.Uklad.DefaultSzerIo = 91;
    const std::string bajty = BajtyPlanu(st.M(), stan);
    ASSERT_TRUE(CzytajPlanZBajtow(st.M(), st.s.Okna, bajty));
    st.s.RozdajStanyOkien();
    // nothing shown: the blocks go back as they came
    st.s.ZbierzStanyOkien();
    EXPECT_EQ(BajtyPlanu(st.M(), st.s.Okna), bajty);
    EXPECT_FALSE(naucz.CheckBox1->isChecked());

    prog.Pokaz();
    EXPECT_EQ(prog.CellEdi1->DefaultSzerIo(), 77);
    EXPECT_EQ(prog.CellEdi1->Ilx(), 4);  // the matrix is the model's, not the record's
    EXPECT_EQ(PolozenieOkna(&prog), stan.Prog.Polozenie);

    // a file of version 80 has no summary block and no byte of the views
    podsum.CellEdi1->UstawDefaultSzerIo(55);
    TStaryPlik stary;
    stary.Wersja = 80;
    ASSERT_TRUE(CzytajPlanZBajtow(st.M(), st.s.Okna, ZbudujStaryPlik(stary)));
    st.s.RozdajStanyOkien();
    podsum.Pokaz(1, true, kBrakIndeksu);
    EXPECT_EQ(podsum.CellEdi1->DefaultSzerIo(), 55);
    EXPECT_FALSE(naucz.CheckBox1->isChecked());
}
