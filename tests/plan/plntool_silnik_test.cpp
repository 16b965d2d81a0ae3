// The developer tool's engine commands: the automat's saved runs, the best
// variants of an area and the finishing tool's marks.
#ifdef PLNTOOL

#include "dataentry/csvimport.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/danecsv.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Same result shape as before, except stdout is kept as its non-empty lines.
struct Wynik {
    int kod = -1;
    QStringList wiersze;
    QString bledy;
};

Wynik Narzedzie(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral(PLNTOOL), argumenty);
    p.waitForFinished(120000);
    Wynik w;
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // SkipEmptyParts drops blank lines, so the indexes below count only lines with content.
    w.wiersze = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    w.bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}

// The sample faculty with five saved runs, one a day (5 days of 8 lesson
// hours); the run of Thursday asks for a save.
QString PlanZPrzebiegami(const QTemporaryDir& katalog)
{
    TModel m;
    TStanOkien okna;
    // EXPECT instead of ASSERT: a failed import is reported, but a plan is still written.
    EXPECT_TRUE(ImportujFolderCsv(FolderCsvTestu("csv"), m).Udany());
    // Run d covers every group, teacher, subject and room, and the slots 8d to 8d+7. For example,
    // run 2 gets slots 16 to 23.
    for (int d = 0; d < 5; ++d) {
        TAuto a;
        a.Nazwa = "dzien " + std::to_string(d);
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            a.Grupy.Dodaj(static_cast<short>(g));
        for (int x = 8 * d; x < 8 * d + 8; ++x)
            a.Momenty.Dodaj(static_cast<short>(x));
        for (int t = 0; t < m.Nauczyciele.Ile(); ++t)
            a.Nauczyciele.Dodaj(static_cast<short>(t));
        for (int s = 0; s < m.Przedmioty.Ile(); ++s)
            a.Przedmioty.Dodaj(static_cast<short>(s));
        for (int r = 0; r < m.Sale.Ile(); ++r)
            a.Sale.Dodaj(static_cast<short>(r));
        // Only run 3 sets Zapisuj.
        a.Zapisuj = d == 3;
        m.Automat.Przebiegi.push_back(a);
    }
    const QString plan = katalog.filePath(QStringLiteral("przebiegi.pln"));
    EXPECT_TRUE(ZapiszPlan(m, okna, plan));
    return plan;
}

// Splits one output line into its tab-separated fields.
QStringList Pola(const QString& wiersz) { return wiersz.split(QLatin1Char('\t')); }

}  // namespace

TEST(PlntoolEngine, AutomatRunsFromTheRowGivenAndStoresEachCount)
{
    QTemporaryDir katalog;
    const QString plan = PlanZPrzebiegami(katalog);
    const QString wynik = katalog.filePath(QStringLiteral("po.pln"));
    QString hashe[2];
    for (auto& hash : hashe) {
        const Wynik w =
            Narzedzie({QStringLiteral("automat"), plan, wynik, QStringLiteral("--from"), QStringLiteral("2")});
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        ASSERT_EQ(w.wiersze.size(), 4);
        for (int i = 0; i < 3; ++i) {
            const QStringList p = Pola(w.wiersze[i]);
            EXPECT_EQ(p[0].toInt(), 2 + i);
            EXPECT_GT(p[1].toInt(), 0);
            // The third field "saved" appears only on the line for row 3, which is i == 1. It
            // comes from the run that sets Zapisuj.
            EXPECT_EQ(p.size() == 3 && p[2] == QStringLiteral("saved"), i == 1) << w.wiersze[i].toStdString();
        }
        // The whole hash line is kept, and the two runs must give it identically.
        hash = w.wiersze[3];
        EXPECT_TRUE(hash.startsWith(QStringLiteral("plan hash\t")));
    }
    EXPECT_EQ(hashe[0], hashe[1]);

    // the counts travel with the plan; the rows before were not run
    TModel m;
    TStanOkien okna;
    // Rows 0 and 1 were skipped, so their stored counts stay 0. Row 2 ran, so its count is above
    // 0.
    ASSERT_TRUE(CzytajPlan(m, okna, wynik));
    EXPECT_EQ(m.Automat[0].Wynik, 0);
    EXPECT_EQ(m.Automat[1].Wynik, 0);
    EXPECT_GT(m.Automat[2].Wynik, 0);

    // Row 5 is past the five runs, and "x" is not a number; both are refused with 64.
    EXPECT_EQ(Narzedzie({QStringLiteral("automat"), plan, wynik, QStringLiteral("--from"), QStringLiteral("5")}).kod,
              64);
    EXPECT_EQ(Narzedzie({QStringLiteral("automat"), plan, wynik, QStringLiteral("--from"), QStringLiteral("x")}).kod,
              64);
}

TEST(PlntoolEngine, BestVariantsListAsTheWindowShowsThem)
{
    QTemporaryDir katalog;
    const QString plan = PlanZPrzebiegami(katalog);
    const Wynik w = Narzedzie({QStringLiteral("best"), plan, QStringLiteral("--area"), QStringLiteral("0,0,3,7"),
                               QStringLiteral("--rows"), QStringLiteral("4")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    ASSERT_EQ(w.wiersze.size(), 6);
    const QRegularExpressionMatch n = QRegularExpression(QStringLiteral("^(\\d+) wariantów $")).match(w.wiersze[0]);
    ASSERT_TRUE(n.hasMatch()) << w.wiersze[0].toStdString();
    // More variants exist than the four rows asked for, so the list is really cut to --rows.
    EXPECT_GT(n.captured(1).toInt(), 4);
    EXPECT_EQ(w.wiersze[1], QStringLiteral("Kiedy\tOddział\tPrzedmiot\tNauczyciel\tMoc"));
    // best first
    int poprzedni = INT32_MAX;
    for (int i = 2; i < 6; ++i) {
        const QStringList p = Pola(w.wiersze[i]);
        ASSERT_EQ(p.size(), 5);
        // Spaces are removed from Moc before converting, so "1 234" reads as 1234.
        const int moc = QString(p[4]).remove(QLatin1Char(' ')).toInt();
        EXPECT_LE(moc, poprzedni);
        poprzedni = moc;
    }

    // an area with nothing to place: no variant, the rows shown are dots
    const Wynik pusty = Narzedzie({QStringLiteral("best"), plan, QStringLiteral("--area"), QStringLiteral("0,0,-1,7")});
    ASSERT_EQ(pusty.kod, 0);
    EXPECT_EQ(pusty.wiersze[0], QStringLiteral("0 wariantów "));
    // the rows the plan file keeps for the window: 10 by default
    ASSERT_EQ(pusty.wiersze.size(), 12);
    EXPECT_EQ(pusty.wiersze[2], QStringLiteral(".....\t.....\t.....\t.....\t....."));
}

TEST(PlntoolEngine, FinishListsTheMissingSubjectsWithTheMarksOfEverySlot)
{
    QTemporaryDir katalog;
    const QString plan = PlanZPrzebiegami(katalog);
    const Wynik w = Narzedzie({QStringLiteral("finish"), plan, QStringLiteral("0")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // More than two lines: the first line, the column header, and at least one missing subject.
    ASSERT_GT(w.wiersze.size(), 2);
    EXPECT_EQ(w.wiersze[1], QStringLiteral("Przedmiot\tNauczyciel\tNiedobór\tZespół\tSloty"));
    for (int i = 2; i < w.wiersze.size(); ++i) {
        const QStringList p = Pola(w.wiersze[i]);
        ASSERT_EQ(p.size(), 5);
        EXPECT_GT(p[2].toInt(), 0);
        // an empty plan: every slot takes the subject cleanly
        EXPECT_EQ(p[4], QString(40, QLatin1Char('2'))) << w.wiersze[i].toStdString();
    }
    // Argument 99 is refused with 64.
    EXPECT_EQ(Narzedzie({QStringLiteral("finish"), plan, QStringLiteral("99")}).kod, 64);
}

#endif
