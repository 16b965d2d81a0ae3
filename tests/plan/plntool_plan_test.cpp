// The developer tool's institution commands: import a CSV folder, place it.
#ifdef PLNTOOL

#include "tests/support/danecsv.h"
#include "tests/support/katalog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Collected result of one run of the tool. kod holds the exit code, or -1 when the process did not
// exit normally, so a crash can never satisfy an expected 0, 1 or 64. The two strings hold stdout
// and stderr decoded as UTF-8.
struct Wynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

// Runs the binary whose path the PLNTOOL macro gives, waits up to 120000 ms (two minutes), and
// only then reads both streams whole.
Wynik Narzedzie(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral(PLNTOOL), argumenty);
    p.waitForFinished(120000);
    Wynik w;
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    w.bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}

QString Dane(const char* nazwa) { return FolderCsvTestu(nazwa); }

// Returns the value of the first output line shaped "name<TAB>value", or an empty string when no
// line has that shape, so toInt on a missing field gives 0. MultilineOption lets ^ and $ match at
// every line. For example, "hours placed\t123" yields "123".
QString Pole(const QString& wyjscie, const QString& nazwa)
{
    const auto m = QRegularExpression(QStringLiteral("^") + nazwa + QStringLiteral("\\t(.*)$"),
                                      QRegularExpression::MultilineOption)
                       .match(wyjscie);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

TEST(PlntoolInstitution, ImportThenPlaceIsRepeatable)
{
    QTemporaryDir katalog;
    const QString plan = katalog.filePath(QStringLiteral("wzor.pln"));
    // The import reports a count for each CSV file it read, so these two checks catch a folder
    // that was read only in part.
    const Wynik import = Narzedzie({QStringLiteral("import-csv"), Dane("csv"), plan});
    ASSERT_EQ(import.kod, 0) << import.bledy.toStdString();
    EXPECT_EQ(Pole(import.wyjscie, QStringLiteral("nauczyciele.csv")), QStringLiteral("20"));
    EXPECT_EQ(Pole(import.wyjscie, QStringLiteral("grupy.csv")), QStringLiteral("12"));

    // Two identical placing runs; both write over the same ulozony.pln.
    QString hashe[2];
    for (auto& hash : hashe) {
        const QString wynik = katalog.filePath(QStringLiteral("ulozony.pln"));
        const Wynik place = Narzedzie({QStringLiteral("place"), plan, wynik, QStringLiteral("--rooms")});
        ASSERT_EQ(place.kod, 0) << place.bledy.toStdString();
        // The placing must reach more than half of the hours without exceeding the total. For
        // example, with 100 hours to place, 51 to 100 placed passes.
        const int doUlozenia = Pole(place.wyjscie, QStringLiteral("hours to place")).toInt();
        const int ulozonych = Pole(place.wyjscie, QStringLiteral("hours placed")).toInt();
        EXPECT_GT(doUlozenia, 0);
        EXPECT_GT(ulozonych, doUlozenia / 2);
        EXPECT_LE(ulozonych, doUlozenia);
        hash = Pole(place.wyjscie, QStringLiteral("plan hash"));
        EXPECT_EQ(hash.size(), 16);
        // the placed plan reads back, and rewrites to the very same bytes
        EXPECT_EQ(Narzedzie({QStringLiteral("dump"), wynik}).kod, 0);
        // The copy must match the placed file byte for byte, so whatever the writer produces, the
        // reader takes back without loss.
        const QString kopia = katalog.filePath(QStringLiteral("kopia.pln"));
        ASSERT_EQ(Narzedzie({QStringLiteral("rewrite"), wynik, kopia}).kod, 0);
        QFile a(wynik), b(kopia);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll());
    }
    // The same input and options must give the same hash, so the placing is deterministic.
    EXPECT_EQ(hashe[0], hashe[1]);

    // an area of one group places only that group's lessons
    const Wynik jedna = Narzedzie({QStringLiteral("place"), plan, katalog.filePath(QStringLiteral("g.pln")),
                                   QStringLiteral("--area"), QStringLiteral("0,0,0,39")});
    ASSERT_EQ(jedna.kod, 0) << jedna.bledy.toStdString();
    // Strict "less than a quarter": with 400 hours to place, at most 99 may be placed.
    EXPECT_LT(Pole(jedna.wyjscie, QStringLiteral("hours placed")).toInt(),
              Pole(jedna.wyjscie, QStringLiteral("hours to place")).toInt() / 4);
}

TEST(PlntoolInstitution, CheckPrintsEveryRuleAndWritesTheRepairedPlan)
{
    QTemporaryDir katalog;
    const QString plan = katalog.filePath(QStringLiteral("wzor.pln"));
    ASSERT_EQ(Narzedzie({QStringLiteral("import-csv"), Dane("csv"), plan}).kod, 0);
    const QString naprawiony = katalog.filePath(QStringLiteral("naprawiony.pln"));
    const Wynik w = Narzedzie({QStringLiteral("check"), plan, QStringLiteral("--repair"), naprawiony});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so the 40 counts only real
    // rows.
    const QStringList wiersze = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(wiersze.size(), 40);
    for (int i = 0; i < 40; ++i) {
        const QStringList pola = wiersze[i].split(QLatin1Char('\t'));
        ASSERT_EQ(pola.size(), 4) << wiersze[i].toStdString();
        // Rows come in rule order, and each one starts with its own index.
        EXPECT_EQ(pola[0].toInt(), i);
        // nothing is placed yet: only the unused rooms are reported
        EXPECT_EQ(pola[1], i == 14 ? QStringLiteral("failed") : QStringLiteral("passed")) << i;
    }
    EXPECT_TRUE(QFile::exists(naprawiony));
    // Without an output path, --repair is refused with code 64, the same code that the malformed
    // arguments below give.
    EXPECT_EQ(Narzedzie({QStringLiteral("check"), plan, QStringLiteral("--repair")}).kod, 64);
}

TEST(PlntoolInstitution, RefusalsGiveTheirMessageCodes)
{
    QTemporaryDir katalog;
    const QString plan = katalog.filePath(QStringLiteral("x.pln"));
    struct Case {
        const char* folder;
        int kod;
    } cases[] = {{"csv-dzien26", 6}, {"csv-601nauczycieli", 12}};
    for (const auto& c : cases) {
        const Wynik w = Narzedzie({QStringLiteral("import-csv"), Dane(c.folder), plan});
        EXPECT_EQ(w.kod, c.kod) << c.folder;
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("komunikat %1:").arg(c.kod))) << w.bledy.toStdString();
        // A refused import must leave no plan file behind. The plan file name is shared by both
        // cases, so a leftover from the first case would also fail the second.
        EXPECT_FALSE(QFile::exists(plan)) << c.folder;
    }
    EXPECT_EQ(Narzedzie({QStringLiteral("place"), katalog.filePath(QStringLiteral("brak.pln")), plan}).kod, 1);
    // An area of two numbers instead of four is refused with code 64.
    EXPECT_EQ(Narzedzie({QStringLiteral("place"), plan, plan, QStringLiteral("--area"), QStringLiteral("1,2")}).kod,
              64);
}

TEST(PlntoolFile, DumpOfADamagedFileGivesMessage1AndTheReasonWithItsOffset)
{
    struct Case {
        const char* plik;
        std::vector<int> komunikaty;
        const char* powod;
    } cases[] = {
        {"plan/zle/uciety.pln", {1}, "powód: unexpected end of stream (window block 12, offset 3662)"},
        {"plan/zle/licznik-dni.pln", {1}, "powód: count 2130706559 out of range 0..390 (section 0 (week), offset 121)"},
        {"plan/zle/wersja105.pln",
         {4, 1},
         "powód: version 105 is not one this program reads (version byte, offset 120)"},
    };
    for (const auto& c : cases) {
        const Wynik w = Narzedzie({QStringLiteral("dump"), Dane(c.plik)});
        // The exit code is the first message listed. For wersja105 that is 4, followed by message
        // 1.
        EXPECT_EQ(w.kod, c.komunikaty.front()) << c.plik;
        EXPECT_TRUE(w.wyjscie.isEmpty()) << c.plik;
        QString oczekiwane;
        for (int k : c.komunikaty)
            oczekiwane += QStringLiteral("komunikat %1:").arg(k);
        QString komunikaty;
        // Joins every "komunikat N:" from stderr in order, for example "komunikat 4:komunikat 1:".
        // An extra, missing or reordered message then fails the comparison.
        for (const auto& m : QRegularExpression(QStringLiteral("komunikat \\d+:")).globalMatch(w.bledy))
            komunikaty += m.captured(0);
        EXPECT_EQ(komunikaty, oczekiwane) << c.plik;
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("Odczyt danych z archiwum nie powiódł się"))) << c.plik;
        EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(c.powod))) << w.bledy.toStdString();
    }
}

TEST(PlntoolFile, ANameWithByte0xFFIsReadAndWrittenUnderItsOwnName)
{
    // The arguments go as bytes through the shell: the library's process
    // class would recode them.
    QTemporaryDir katalog;
    // Byte path of the folder, used to build names that are not valid UTF-8.
    const QByteArray folder = katalog.path().toUtf8();
    ASSERT_TRUE(QFile::copy(Dane("plan/bogaty.pln"), katalog.filePath(QStringLiteral("wzor.pln"))));
    // Raw bytes go to rename, so the file name really contains 0xFF and is not a recoded form.
    ASSERT_EQ(std::rename((folder + "/wzor.pln").constData(), (folder + "/a\xff.pln").constData()), 0);
    // Every path is single-quoted. The && lets dump run only if rewrite succeeded, and the dump
    // goes to zrzut.txt.
    const QByteArray polecenie = "'" PLNTOOL "' rewrite '" + folder + "/a\xff.pln' '" + folder +
                                 "/b\xff.pln' && '" PLNTOOL "' dump '" + folder + "/b\xff.pln' > '" + folder +
                                 "/zrzut.txt'";
    EXPECT_EQ(std::system(polecenie.constData()), 0);
    // Exactly three entries: no file was created under a recoded variant of either name.
    EXPECT_EQ(WpisyKatalogu(folder), (std::set<QByteArray>{"a\xff.pln", "b\xff.pln", "zrzut.txt"}));
    QFile zrzut(katalog.filePath(QStringLiteral("zrzut.txt")));
    ASSERT_TRUE(zrzut.open(QIODevice::ReadOnly));
    // Dumping the renamed copy must give the same text as dumping the original, so the name has no
    // effect on the content.
    EXPECT_EQ(zrzut.readAll(), Narzedzie({QStringLiteral("dump"), Dane("plan/bogaty.pln")}).wyjscie.toUtf8());
    // Empties the folder through its byte path before QTemporaryDir removes it.
    OproznijKatalog(folder);
}

#endif
