// The teams editor as a window: opened from the subjects' table, groups
// picked into slots, a group on the sheet not offered again, what closing
// stores, and a subject whose teams do not fit the sheet.

#include "dataentry/fprzedmrdzen.h"
#include "tests/planner/fdaneuniwer_pomoc.h"
#include "tests/support/modalne.h"

#include <QLabel>
#include <QMessageBox>

using namespace Celledi;

namespace {

struct TPlanistaZespolow : TPlanistaUczelni {
    TPlanistaZespolow()
    {
        Tydzien(1, 3);
        for (int i = 0; i < 4; ++i) {
            M().Oddzialy.Dodaj(M(), i);
            M().Oddzialy[i].Nazwa = "G" + std::to_string(i);
        }
        M().Przedmioty.Dodaj(M(), 0);
        M().Przedmioty[0].Nazwa = "Fizyka";
        auto& z = M().Przedmioty[0].Zespoly;
        z.DodajZespol();
        z.DodajDoOstatniego(0);
        z.DodajDoOstatniego(1);
        z.UstawNazweOstatniego("Wykład");
    }
    std::vector<std::vector<short>> Zespoly()
    {
        std::vector<std::vector<short>> w;
        for (const auto& z : M().Przedmioty[0].Zespoly.Zespoly)
            w.emplace_back(z.Grupy.begin(), z.Grupy.end());
        return w;
    }
};

}  // namespace

TEST(OknoZespolow, AGroupInOneTeamIsNotOfferedForAnother)
{
    TPlanistaZespolow p;
    Tffprzedm& przedm = *p.U().Przedm;
    przedm.Pokaz();
    EXPECT_EQ(przedm.Tabela().TekstKomorki(2, 0), QStringLiteral("1"));
    p.M().Prog.Zmieniony = false;

    auto oferowane = std::make_shared<std::vector<int>>();
    auto naglowek = std::make_shared<QString>();
    NaModalnym([&p, oferowane, naglowek](QWidget* w) {
        auto* z = qobject_cast<Tffzesp*>(w);
        if (!z) {
            ADD_FAILURE() << "expected the teams editor";
            w->close();
            return;
        }
        *naglowek = z->P_gorny->text();
        EXPECT_EQ(z->CellEdi1->Ilx(), 42);
        EXPECT_EQ(z->CellEdi1->Ily(), 30);
        // team 2, slot 1: 'g' opens the list narrowed to it
        Zaznacz(*z->CellEdi1, kPierwszaKolumnaGrup, 1);
        auto lista = OdpowiedzLista(3);
        QTest::keyClicks(z->CellEdi1, QStringLiteral("g"));
        *oferowane = *lista;
        Zaznacz(*z->CellEdi1, kPierwszaKolumnaGrup + 1, 1);
        auto druga = OdpowiedzLista(2);
        QTest::mouseClick(z->CellEdi1->viewport(), Qt::LeftButton, {},
                          z->CellEdi1->CellRectQ(kPierwszaKolumnaGrup + 2, 2).center());
        EXPECT_EQ(*druga, std::vector<int>{2});
        // a name typed into the second row
        Zaznacz(*z->CellEdi1, 0, 1);
        QTest::keyClicks(z->CellEdi1, QStringLiteral("Lab"));
        QTest::keyClick(z->CellEdi1, Qt::Key_Escape);
    });
    Zaznacz(*przedm.CellEdi1, 2, 0);
    QTest::keyClick(przedm.CellEdi1, Qt::Key_Z);
    ZatrzymajObserwatory();
    EXPECT_EQ(*naglowek, QStringLiteral("Fizyka "));
    // groups 0 and 1 are in the first team: only 2 and 3 were offered
    EXPECT_EQ(*oferowane, (std::vector<int>{2, 3}));
    EXPECT_EQ(p.Zespoly(), (std::vector<std::vector<short>>{{0, 1}, {3, 2}}));
    EXPECT_EQ(p.M().Przedmioty[0].Zespoly[1].Nazwa, "Lab");
    EXPECT_TRUE(p.Sesja.Zmieniony());
    EXPECT_EQ(przedm.Tabela().TekstKomorki(2, 0), QStringLiteral("2"));
}

TEST(OknoZespolow, ClosingStoresTheSheetAndMarksThePlanModified)
{
    TPlanistaZespolow p;
    Tffzesp& z = *p.U().Zesp;
    p.M().Prog.Zmieniony = false;
    NaModalnym([&z](QWidget*) {
        // the first team loses its second group: a one-group row vanishes
        z.CellEdi1->UstawKursor(kPierwszaKolumnaGrup + 1, 0);
        QTest::keyClick(z.CellEdi1, Qt::Key_Delete);
        z.SpeedButton2->click();
    });
    EXPECT_TRUE(z.Pokaz(BezOkna(), 0));
    EXPECT_TRUE(p.Zespoly().empty());
    EXPECT_TRUE(p.Sesja.Zmieniony());

    // unchanged, it still marks the plan
    p.M().Prog.Zmieniony = false;
    NaModalnym([](QWidget* w) { w->close(); });
    z.Pokaz(BezOkna(), 0);
    EXPECT_TRUE(p.Sesja.Zmieniony());
}

TEST(OknoZespolow, ASubjectWhoseTeamsDoNotFitIsRefusedAndKeepsThemAll)
{
    TPlanistaZespolow p;
    auto& z = p.M().Przedmioty[0].Zespoly;
    for (int i = 0; i < 31; ++i) {
        z.DodajZespol();
        z.DodajDoOstatniego(2);
        z.DodajDoOstatniego(3);
    }
    const TGrupaZesp przed = z;
    auto komunikat = Odpowiedz(QMessageBox::Ok);
    EXPECT_FALSE(p.U().Zesp->Pokaz(BezOkna(), 0));
    EXPECT_TRUE(komunikat->Bylo);
    EXPECT_TRUE(komunikat->Tekst.contains(QStringLiteral("32 zespołów")));
    EXPECT_EQ(z, przed);
}
