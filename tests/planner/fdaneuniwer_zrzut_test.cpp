// Pictures of the institution's windows on the sample plan, taken from a real
// X server (Xvfb) and kept in the build folder for a person to look at:
// the days editor, the four record tables, the teams editor and the
// add-count dialog. Nothing is compared by pixels.

#include "tests/planner/fdaneuniwer_pomoc.h"
#include "tests/support/modalne.h"
#include "tests/support/zdarzenia.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

namespace {

void ZapiszObraz(QWidget* w, const QString& nazwa)
{
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    zdarzenia::Narysowane(w->window());
    const QImage obraz = w->grab().toImage();
    ASSERT_FALSE(obraz.isNull()) << nazwa.toStdString();
    QSet<QRgb> kolory;
    for (int y = 0; y < obraz.height(); y += 3)
        for (int x = 0; x < obraz.width(); x += 3)
            kolory.insert(obraz.pixel(x, y));
    EXPECT_GT(kolory.size(), 3) << nazwa.toStdString();
    ASSERT_TRUE(obraz.save(folder + QStringLiteral("/uczelnia-") + nazwa + QStringLiteral(".png")));
}

}  // namespace

TEST(Zrzut, TheInstitutionWindowsOnTheSample)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    TPlanistaUczelni p;
    const QString plan = p.Folder.path() + QStringLiteral("/przyklad.pln");
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(p.M(), okna, plan));
    p.Sesja.PoZastapieniuPlanu();
    TOknaUczelni& u = p.U();

    u.Dni->setGeometry(40, 40, 760, 480);
    u.Dni->Pokaz();
    ZapiszObraz(u.Dni.get(), QStringLiteral("dni"));
    u.Dni->close();

    const std::pair<Tffdaneuniwer*, const char*> tabele[] = {{u.Naucz.get(), "nauczyciele"},
                                                             {u.Oddz.get(), "grupy"},
                                                             {u.Przedm.get(), "przedmioty"},
                                                             {u.Sale.get(), "sale"}};
    for (const auto& [w, nazwa] : tabele) {
        w->setGeometry(40, 40, 640, 520);
        w->Pokaz();
        Zaznacz(*w->CellEdi1, 0, 2, 0, 4);
        w->KomorkaDoMemo();
        ZapiszObraz(w, QString::fromLatin1(nazwa));
        w->close();
    }

    // the teams editor on the sample's first subject with teams
    int s = 0;
    while (s < p.M().Przedmioty.Ile() && p.M().Przedmioty[s].Zespoly.Ile() == 0)
        ++s;
    ASSERT_LT(s, p.M().Przedmioty.Ile());
    NaModalnym([](QWidget* w) {
        w->setGeometry(40, 40, 900, 520);
        ZapiszObraz(w, QStringLiteral("zespoly"));
        w->close();
    });
    u.Zesp->Pokaz(BezOkna(), s);

    NaModalnym([](QWidget* w) {
        ZapiszObraz(w, QStringLiteral("dodaj"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    u.Dodaj->IleDodac(BezOkna(), 598, 600, 1);
    ZatrzymajObserwatory();
    p.M().Prog.Zmieniony = false;
}
