// A small institution typed in from "Nowy" through the planner's own windows
// alone (days and hours, teachers, groups, subjects with a partner pair and a
// team, rooms with an owner), saved, read back and dumped, equals the same
// institution imported from CSV files.

#include "dataentry/csvimport.h"
#include "plan/plik.h"
#include "tests/planner/fdaneuniwer_pomoc.h"
#include "tests/tools/zrzut.h"

#include <QDir>
#include <QFile>

#include <map>

using namespace Celledi;

namespace {

// The institution as the CSV files give it (UTF-8 here, Windows-1250 on disk).
const std::map<QString, QString> kPliki = {
    {QStringLiteral("dni_i_godziny.csv"), QStringLiteral("8:00,9:45,11:30\r\n8:00,9:45,11:30\r\n")},
    {QStringLiteral("nauczyciele.csv"), QStringLiteral("Nowak,dr Anna,2\r\nŻak,mgr Piotr,0\r\nŚlęzak,prof. Ewa,5\r\n")},
    {QStringLiteral("grupy.csv"), QStringLiteral("I rok gr. 1,30\r\nI rok gr. 2,28\r\n")},
    {QStringLiteral("przedmioty.csv"),
     QStringLiteral("WF kobiet,WF mężczyzn\r\nWF mężczyzn,WF kobiet\r\nWykład Fizyka,\r\n")},
    {QStringLiteral("zespoly.csv"), QStringLiteral("2,0,1\r\n")},
    {QStringLiteral("izby.csv"), QStringLiteral("Aula A,120\r\ns. 101,30\r\n")},
};

void ZapiszPlikiCsv(const QString& folder)
{
    QDir().mkpath(folder);
    for (const auto& [nazwa, tresc] : kPliki) {
        QFile f(folder + QLatin1Char('/') + nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bajty = QStringNaCp1250(tresc);
        f.write(bajty.data(), static_cast<qint64>(bajty.size()));
    }
}

// Types `tekst` into data cell (x, y) of a table's grid.
void Wpisz(TCellEdi& g, int x, int y, const QString& tekst)
{
    Zaznacz(g, x, y);
    ::Wpisz(&g, tekst);
}

void Dodaj(Tffdaneuniwer& w, int ile)
{
    OdpowiedzDodaj(QString::number(ile));
    w.SpeedButton1->click();
}

}  // namespace

TEST(InstytucjaZOkien, TypedInEqualsTheSameImportedFromCsv)
{
    TPlanistaUczelni p;
    Tffmenu& menu = *p.Okna->Menu;
    menu.show();
    menu.Nowy1Click();
    TOknaUczelni& u = p.U();

    // ---- the week: five days of a new plan down to two of three hours ----
    menu.MenuDniClick();
    Tffdni& dni = *u.Dni;
    ASSERT_TRUE(dni.isVisible());
    for (int i = 0; i < 3; ++i)
        dni.SpeedButton3->click();
    Zaznacz(*dni.CellEdi1, 0, 0, 0, 2);
    QTest::keyClicks(dni.CellEdi1, QStringLiteral("+"));
    dni.CellEdi1->UstawKursor(1, 0);
    dni.SpeedButton5->click();
    const QString godziny[] = {QStringLiteral("8:00"), QStringLiteral("9:45"), QStringLiteral("11:30")};
    for (int d = 0; d < 2; ++d)
        for (int h = 0; h < 3; ++h)
            Wpisz(*dni.CellEdi1, d, h, godziny[h]);
    dni.close();

    // ---- teachers ----
    menu.MenuNauczycieleClick();
    Tffnaucz& naucz = *u.Naucz;
    ASSERT_TRUE(naucz.isVisible());
    Dodaj(naucz, 3);
    const QString nauczyciele[3][3] = {{QStringLiteral("Nowak"), QStringLiteral("dr Anna"), QStringLiteral("2")},
                                       {QStringLiteral("Żak"), QStringLiteral("mgr Piotr"), QString()},
                                       {QStringLiteral("Ślęzak"), QStringLiteral("prof. Ewa"), QStringLiteral("5")}};
    for (int t = 0; t < 3; ++t)
        for (int x = 0; x < 3; ++x)
            Wpisz(*naucz.CellEdi1, x, t, nauczyciele[t][x]);
    naucz.close();

    // ---- groups ----
    menu.MenuOddzialyClick();
    Tffoddz& oddz = *u.Oddz;
    Dodaj(oddz, 2);
    Wpisz(*oddz.CellEdi1, 0, 0, QStringLiteral("I rok gr. 1"));
    Wpisz(*oddz.CellEdi1, 1, 0, QStringLiteral("30"));
    Wpisz(*oddz.CellEdi1, 0, 1, QStringLiteral("I rok gr. 2"));
    Wpisz(*oddz.CellEdi1, 1, 1, QStringLiteral("28"));
    oddz.close();

    // ---- subjects: a partner pair and a team ----
    menu.MenuPrzedmiotyClick();
    Tffprzedm& przedm = *u.Przedm;
    ASSERT_TRUE(przedm.isVisible());
    Dodaj(przedm, 3);
    Wpisz(*przedm.CellEdi1, 0, 0, QStringLiteral("WF kobiet"));
    Wpisz(*przedm.CellEdi1, 0, 1, QStringLiteral("WF mężczyzn"));
    Wpisz(*przedm.CellEdi1, 0, 2, QStringLiteral("Wykład Fizyka"));
    Zaznacz(*przedm.CellEdi1, 1, 0);
    auto partnerzy = OdpowiedzLista(1);
    QTest::keyClick(przedm.CellEdi1, Qt::Key_W);
    EXPECT_EQ(*partnerzy, (std::vector<int>{1, 2}));
    NaModalnym([](QWidget* w) {
        auto* z = qobject_cast<Tffzesp*>(w);
        ASSERT_NE(z, nullptr);
        for (int g = 0; g < 2; ++g) {
            Zaznacz(*z->CellEdi1, kPierwszaKolumnaGrup + g, 0);
            OdpowiedzLista(g);
            QTest::keyClick(z->CellEdi1, Qt::Key_Return);
        }
        z->SpeedButton2->click();
    });
    Zaznacz(*przedm.CellEdi1, 2, 2);
    QTest::keyClick(przedm.CellEdi1, Qt::Key_Space);
    przedm.close();

    // ---- rooms, the first owned by the first teacher ----
    menu.MenuIzbyClick();
    Tffsale& sale = *u.Sale;
    Dodaj(sale, 2);
    Wpisz(*sale.CellEdi1, 0, 0, QStringLiteral("Aula A"));
    Wpisz(*sale.CellEdi1, 1, 0, QStringLiteral("120"));
    Wpisz(*sale.CellEdi1, 0, 1, QStringLiteral("s. 101"));
    Wpisz(*sale.CellEdi1, 1, 1, QStringLiteral("30"));
    Zaznacz(*sale.CellEdi1, 2, 0);
    OdpowiedzLista(0);
    QTest::keyClick(sale.CellEdi1, Qt::Key_N);
    sale.close();
    ZatrzymajObserwatory();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());

    // ---- saved, read back ----
    const QString plik = p.Folder.path() + QStringLiteral("/wpisana.pln");
    WybierzPlik(plik);
    ASSERT_TRUE(menu.MenuZapisClick());
    TModel wpisana;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(wpisana, okna, plik));

    // ---- the same from CSV; owners are not imported, so the one owner is set here ----
    const QString folder = p.Folder.path() + QStringLiteral("/csv");
    ZapiszPlikiCsv(folder);
    TModel zCsv;
    ASSERT_TRUE(ImportujFolderCsv(folder, zCsv).Udany());
    zCsv.Sale[0].Wlasciciel[0] = 0;
    zCsv.Sale[0].RodzajWlasciciela[0] = 0;
    // the version byte is the file's: a model never read has none
    zCsv.Prog.Wersja = wpisana.Prog.Wersja;

    const TStanOkien bezOkien;
    EXPECT_EQ(ZrzutPlanu(wpisana, bezOkien), ZrzutPlanu(zCsv, bezOkien));
    ASSERT_EQ(wpisana.Przedmioty.Ile(), 3);
    EXPECT_EQ(wpisana.Przedmioty[2].Zespoly.Ile(), 1);
    EXPECT_EQ(wpisana.Przedmioty[0].Partner, 1);
    EXPECT_EQ(wpisana.Nauczyciele[2].LimitOkienek, 5);
}
