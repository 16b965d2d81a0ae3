// The pick list window: what it shows while the user types, and every way
// out of it (Enter, a click on the cursor row with any button, Esc).

#include "controls/celledi.h"
#include "gui/flistaa.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

using Celledi::TCellEdi;

namespace {

struct Lista : ::testing::Test {
    TSesja sesja;
    std::unique_ptr<Tfflistaa> l;

    void SetUp() override
    {
        for (const char* n : {"Kos", "kra", "Lis"}) {
            const int i = sesja.Model.Oddzialy.Ile();
            sesja.Model.Oddzialy.Dodaj(sesja.Model, i);
            sesja.Model.Oddzialy[i].Nazwa = n;
        }
        l = std::make_unique<Tfflistaa>(sesja);
        sesja.Uslugi.Lista = l.get();
    }
    std::vector<TPozycjaMenu> Grupy() const { return {{0, 10, 0}, {1, 11, 1}, {2, 12, 2}}; }
    QString Tekst(int y)
    {
        TTekstOczka a;
        l->CellEdi1->OnOczko(l->CellEdi1, 0, y, a);
        return a.DajTekst(0);
    }
};

}  // namespace

TEST_F(Lista, EnterChoosesTheCursorRowOfTheNarrowedList)
{
    NaModalnym([this](QWidget*) {
        EXPECT_EQ(l->CellEdi1->Ily(), 2);
        EXPECT_EQ(l->Label1->text(), QStringLiteral("2"));
        EXPECT_EQ(l->Label2->text(), QStringLiteral("k"));
        QTest::keyClick(l->CellEdi1, Qt::Key_O);
        EXPECT_EQ(l->CellEdi1->Ily(), 1);
        EXPECT_EQ(Tekst(0), QStringLiteral("Kos"));
        QTest::keyClick(l->CellEdi1, Qt::Key_Return);
    });
    l->CellEdi1->UstawKursor(0, 0);
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy(), u'k'), 10);
}

TEST_F(Lista, AFilterThatMatchesNothingShowsOneDottedRowAndEnterGivesNoChoice)
{
    NaModalnym([this](QWidget*) {
        QTest::keyClick(l->CellEdi1, Qt::Key_Z);
        EXPECT_EQ(l->CellEdi1->Ily(), 1);
        EXPECT_EQ(l->Label1->text(), QStringLiteral("0"));
        EXPECT_EQ(Tekst(0), QStringLiteral("....."));
        QTest::keyClick(l->CellEdi1, Qt::Key_Return);
    });
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy()), -1);
    // opened with a letter nothing starts with, the list does not even show
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy(), u'z'), -1);
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, {}), -1);
}

TEST_F(Lista, ARightClickOnTheCursorRowChoosesIt)
{
    NaModalnym([this](QWidget*) {
        TCellEdi& g = *l->CellEdi1;
        g.UstawKursor(0, 2);
        const QRect r = g.CellRectQ(1, 3);
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, r.center());
    });
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy()), 12);
}

TEST_F(Lista, EscAndTheCloseButtonGiveNoChoice)
{
    NaModalnym([this](QWidget*) { QTest::keyClick(l->CellEdi1, Qt::Key_Escape); });
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy()), -1);
    NaModalnym([this](QWidget*) { l->SpeedButton2->click(); });
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy()), -1);
    NaModalnym([this](QWidget*) {
        l->CellEdi1->UstawKursor(0, 1);
        l->SpeedButton1->click();
    });
    EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy()), 11);
}

// The grid record of a read plan is applied when the list first shows, after
// the rows were set for the candidates: the list keeps its own counts. A plan
// saved before the list was ever shown carries one row; a record may also
// carry more rows (and columns) than the list now has candidates.
TEST_F(Lista, ARecordReadFromAPlanKeepsARowForEveryCandidate)
{
    struct Przypadek {
        int kolumn, wierszy;  // in the record
    };
    for (const Przypadek p : {Przypadek{1, 1}, Przypadek{1, 8}, Przypadek{3, 2}}) {
        SCOPED_TRACE(testing::Message() << p.kolumn << " x " << p.wierszy);
        l = std::make_unique<Tfflistaa>(sesja);
        sesja.Uslugi.Lista = l.get();
        TStanOkien st;
        st.Odczytane[kOknoListaA] = true;
        TUkladSiatki u = l->CellEdi1->DajUklad();
        u.Szerokosci.resize(static_cast<std::size_t>(p.kolumn) + 1, u.Szerokosci.back());
        u.Wysokosci.resize(static_cast<std::size_t>(p.wierszy) + 1, u.Wysokosci.back());
        *UkladBloku(st, kOknoListaA) = u;
        l->ZastosujStanOkna(st);
        ASSERT_TRUE(l->StanOczekuje());

        std::vector<QString> wiersze;
        NaModalnym([&](QWidget*) {
            TCellEdi& g = *l->CellEdi1;
            EXPECT_FALSE(l->StanOczekuje());
            EXPECT_EQ(g.Ilx(), 1);
            EXPECT_EQ(g.Ily(), 3);
            for (int y = 0; y < g.Ily(); ++y)
                wiersze.push_back(Tekst(y));
            QTest::keyClick(&g, Qt::Key_Down);
            QTest::keyClick(&g, Qt::Key_Down);
            QTest::keyClick(&g, Qt::Key_Return);
        });
        l->CellEdi1->UstawKursor(0, 0);
        EXPECT_EQ(Wybierz(sesja, BezOkna(), kListaOddzialow, Grupy()), 12);
        EXPECT_EQ(wiersze, (std::vector<QString>{"Kos", "kra", "Lis"}));
    }
}
