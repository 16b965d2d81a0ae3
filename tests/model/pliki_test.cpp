// Whole files on disk: names carried as their bytes, only regular files read,
// reads capped by what was read, and saves that refuse what is no regular file.
#include "pliki.h"

#include "katalog.h"
#include "rura.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>

namespace {

std::set<QByteArray> Wpisy(const QString& folder)
{
    return WpisyKatalogu(folder.toUtf8());
}

} // namespace

TEST(FileNames, BytesPassThroughQStringWithoutLoss)
{
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
    };
    const Przypadek przypadki[] = {
        {"ascii", "/tmp/plan.pln"},
        {"polish UTF-8", "/tmp/za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87.pln"},
        {"four-byte sequence", "/tmp/\xf0\x9f\x93\x85.pln"},
        {"byte 0xFF", "/tmp/a\xff" "b.pln"},
        {"Windows-1250 letters", "/tmp/\xb9\xea\xbf.pln"},
        {"overlong slash", "/tmp/\xc0\xaf.pln"},
        {"encoded surrogate", "/tmp/\xed\xa0\x80.pln"},
        {"cut sequence at the end", "/tmp/a\xc5"},
        {"beyond U+10FFFF", "/tmp/\xf4\x90\x80\x80"},
        {"escape look-alike", "/tmp/\xed\xb3\xbf"},
    };
    for (const auto& p : przypadki) {
        const QString n = NazwaZBajtow(p.bajty);
        EXPECT_EQ(BajtyNazwy(n), p.bajty) << p.opis;
        // a valid name decodes as the library decodes it
        const QString biblioteka = QFile::decodeName(p.bajty);
        if (QFile::encodeName(biblioteka) == p.bajty) {
            EXPECT_EQ(n, biblioteka) << p.opis;
        } else {
            EXPECT_NE(n, biblioteka) << p.opis;
        }
    }
    const char* argv[] = {"tabulon", "R=x", "/tmp/a\xff.pln"};
    EXPECT_EQ(BajtyNazwy(ArgumentyProgramu(3, argv).value(1)), QByteArray("/tmp/a\xff.pln"));
    EXPECT_EQ(ArgumentyProgramu(3, argv).value(0), QStringLiteral("R=x"));
}

TEST(FileNames, AFileNamedOutsideUtf8IsWrittenAndReadUnderItsName)
{
    QTemporaryDir folder;
    const QByteArray nazwa = folder.path().toUtf8() + "/plan\xff\xfe.pln";
    ZapiszPlikBezpiecznie(NazwaZBajtow(nazwa), "dane");
    EXPECT_EQ(Wpisy(folder.path()), (std::set<QByteArray>{"plan\xff\xfe.pln"}));
    EXPECT_EQ(WczytajPlik(NazwaZBajtow(nazwa)), "dane");
    // the library's own decoding names another file
    EXPECT_THROW(WczytajPlik(QFile::decodeName(nazwa)), EStrumien);
    OproznijKatalog(folder.path().toUtf8());
}

TEST(FileReading, WhatIsNoRegularFileIsRefusedAtOnce)
{
    QTemporaryDir folder;
    TRuraBezPisarza rura(folder.filePath(QStringLiteral("rura")));
    ASSERT_TRUE(rura.Utworzona());
    for (const QString& nazwa : {rura.Sciezka(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"),
                                 folder.path(), folder.filePath(QStringLiteral("brak"))}) {
        std::string blad;
        rura.Uruchom([&] {
            try {
                WczytajPlik(nazwa, LimitPliku::kCsv);
            } catch (const EStrumien& e) {
                blad = e.what();
            }
        });
        EXPECT_FALSE(rura.Zwolniona()) << nazwa.toStdString() << " waited for a writer";
        EXPECT_FALSE(blad.empty()) << nazwa.toStdString();
    }
}

TEST(FileReading, TheCapCountsTheBytesReadNotTheSizeTheSystemReports)
{
    // A file of /proc is regular and says it holds nothing.
    struct stat st {};
    ASSERT_EQ(::stat("/proc/self/status", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    EXPECT_GT(WczytajPlik(QStringLiteral("/proc/self/status"), LimitPliku::kKonfiguracji).size(), 16u);
    EXPECT_THROW(WczytajPlik(QStringLiteral("/proc/self/status"), 16), EStrumien);

    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("a"));
    ZapiszPlikBezpiecznie(plik, std::string(100, 'x'));
    EXPECT_EQ(WczytajPlik(plik, 100).size(), 100u);
    EXPECT_THROW(WczytajPlik(plik, 99), EStrumien);
}

TEST(FileWriting, APipeOrANonRegularFileIsNeverReplaced)
{
    QTemporaryDir folder;
    TRuraBezPisarza rura(folder.filePath(QStringLiteral("rura")));
    ASSERT_TRUE(rura.Utworzona());
    rura.Uruchom([&] { EXPECT_THROW(ZapiszPlikBezpiecznie(rura.Sciezka(), "dane"), EStrumien); });
    EXPECT_FALSE(rura.Zwolniona());
    struct stat st {};
    ASSERT_EQ(::stat(rura.Sciezka().toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_THROW(ZapiszPlikBezpiecznie(folder.path(), "dane"), EStrumien);
    // nothing was left behind beside them
    EXPECT_EQ(Wpisy(folder.path()), (std::set<QByteArray>{"rura"}));
}

TEST(FileWriting, ALinkStaysAndTheFileKeepsItsPermissions)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("plik"));
    const QString dowiazanie = folder.filePath(QStringLiteral("dowiazanie"));
    ZapiszPlikBezpiecznie(plik, "stare");
    ASSERT_EQ(::chmod(plik.toUtf8().constData(), 0640), 0);
    ASSERT_EQ(::symlink("plik", dowiazanie.toUtf8().constData()), 0);

    ZapiszPlikBezpiecznie(dowiazanie, "nowe");
    struct stat st {};
    ASSERT_EQ(::lstat(dowiazanie.toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(WczytajPlik(plik), "nowe");
    ASSERT_EQ(::stat(plik.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Wpisy(folder.path()), (std::set<QByteArray>{"plik", "dowiazanie"}));
}
