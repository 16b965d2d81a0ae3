#include "model/pliki.h"
#include "publish/zapisplik.h"
#include "tests/publish/eksporty.h"
#include "tests/support/katalog.h"
#include "tests/support/rura.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>

#include <sys/stat.h>

namespace {

const std::string kTekst = "<plan>\r\n</plan>\r\n";

TEST(ExportFile, APipeADeviceOrAFolderIsRefusedAndLeftAsItWas)
{
    QTemporaryDir folder;
    TRuraBezPisarza rura(folder.filePath(QStringLiteral("rura.xml")));
    ASSERT_TRUE(rura.Utworzona());
    TWynikZapisu w;
    rura.Uruchom([&] { w = ZapiszPlik(rura.Sciezka(), kTekst); });
    EXPECT_FALSE(rura.Zwolniona());
    EXPECT_FALSE(w.Udany);
    EXPECT_TRUE(w.Komunikat.contains(rura.Sciezka())) << w.Komunikat.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(rura.Sciezka().toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    for (const QString& zly : {QStringLiteral("/dev/null"), folder.path()}) {
        const TWynikZapisu z = ZapiszPlik(zly, kTekst);
        EXPECT_FALSE(z.Udany) << zly.toStdString();
        EXPECT_TRUE(z.Komunikat.contains(QStringLiteral("zwykły plik"))) << z.Komunikat.toStdString();
    }
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // nothing was left beside them
    EXPECT_EQ(WpisyKatalogu(folder.path().toUtf8()), (std::set<QByteArray>{"rura.xml"}));
}

TEST(ExportFile, ANameOutsideUtf8KeepsItsBytesAndALinkItsTarget)
{
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    const QByteArray nazwa = f + "/plan\xb3\xf3.xml";  // "planłó" in Windows-1250
    ASSERT_TRUE(ZapiszPlik(NazwaZBajtow(nazwa), kTekst).Udany);
    EXPECT_EQ(WczytajPlik(NazwaZBajtow(nazwa)), kTekst);

    // a symbolic link stays and the file it names gets the text
    ASSERT_EQ(::symlink("plan\xb3\xf3.xml", (f + "/link.xml").constData()), 0);
    ASSERT_TRUE(ZapiszPlik(NazwaZBajtow(f + "/link.xml"), "nowy").Udany);
    EXPECT_EQ(WczytajPlik(NazwaZBajtow(nazwa)), "nowy");
    struct stat st {};
    ASSERT_EQ(::lstat((f + "/link.xml").constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"plan\xb3\xf3.xml", "link.xml"}));
    OproznijKatalog(f);
}

TEST(ExportFile, AWriterLeftUnfinishedLeavesNoTrace)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("plany.rtf"));
    ASSERT_TRUE(ZapiszPlik(plik, "stary").Udany);
    ::chmod(plik.toUtf8().constData(), 0640);
    {
        TZapisPliku z(plik);
        ASSERT_TRUE(z.Otworz().Udany);
        z.Pisz("polowa");
    }
    EXPECT_EQ(WczytajPlik(plik), "stary");
    EXPECT_EQ(WpisyKatalogu(folder.path().toUtf8()), (std::set<QByteArray>{"plany.rtf"}));
    // a finished one keeps the file's permissions
    ASSERT_TRUE(ZapiszPlik(plik, "nowy").Udany);
    struct stat st {};
    ASSERT_EQ(::stat(plik.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
