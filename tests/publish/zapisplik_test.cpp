#include "model/pliki.h"
#include "publish/zapisplik.h"
#include "tests/publish/eksporty.h"
#include "tests/support/katalog.h"
#include "tests/support/rura.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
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

// Every reason the file layer gives, and the system's explanation after it,
// reaches the user in Polish.
TEST(ExportFile, EveryReasonOfTheFileLayerIsSaidInPolish)
{
    const auto z = [](const char* powod, int kod) { return EStrumien::ZSystemu(powod, kod); };
    const std::pair<EStrumien, const char*> przypadki[] = {
        {EStrumien("no file name"), "nie podano nazwy pliku"},
        {EStrumien("not a regular file"), "to nie jest zwykły plik"},
        {z("file is not writable", EROFS), "plik jest tylko do odczytu: system plików tylko do odczytu"},
        {z("cannot create file", EACCES), "nie można utworzyć pliku: brak uprawnień"},
        {z("cannot replace file", EXDEV), "nie można zastąpić pliku: plik na innym urządzeniu"},
        {z("write failed", ENOSPC), "błąd zapisu: brak miejsca na dysku"},
        {EStrumien("write failed"), "błąd zapisu"},
        {z("too many symbolic links", ELOOP), "zbyt wiele dowiązań symbolicznych: zbyt wiele poziomów dowiązań "
                                              "symbolicznych"},
        {EStrumien("file not open"), "plik nie został otwarty"},
        {z("cannot open file", ENOENT), "nie można otworzyć pliku: nie ma takiego pliku ani folderu"},
        {z("cannot read file", EIO), "błąd odczytu: błąd wejścia/wyjścia"},
        {EStrumien("file larger than 1048576 bytes"), "plik jest większy niż 1048576 B"},
        // an explanation the table lacks is named as the system's
        {z("write failed", ENOTSOCK), "błąd zapisu: błąd systemu ("},
        {EStrumien("write failed: nieznany"), "błąd zapisu: błąd systemu (nieznany)"},
    };
    for (const auto& [e, polski] : przypadki) {
        const QString k = KomunikatZapisu(QStringLiteral("/a/b.html"), e);
        EXPECT_TRUE(
            k.startsWith(QStringLiteral("Nie udało się zapisać pliku „/a/b.html”: ") + QString::fromUtf8(polski)))
            << e.what() << " -> " << k.toStdString();
    }
}

// The system's explanation goes by the failure's code, which the failure
// carries beside the system's own text (which is the locale's).
TEST(ExportFile, TheSystemsExplanationIsSaidByItsCode)
{
    const std::pair<int, const char*> kody[] = {
        {ENOSPC, "brak miejsca na dysku"},
        {EDQUOT, "przekroczony przydział miejsca na dysku"},
        {EACCES, "brak uprawnień"},
        {EPERM, "operacja niedozwolona"},
        {EROFS, "system plików tylko do odczytu"},
        {EIO, "błąd wejścia/wyjścia"},
        {ENOENT, "nie ma takiego pliku ani folderu"},
        {ENOTDIR, "część ścieżki nie jest folderem"},
        {EISDIR, "to jest folder"},
        {ENAMETOOLONG, "za długa nazwa pliku"},
        {ELOOP, "zbyt wiele poziomów dowiązań symbolicznych"},
        {EEXIST, "plik już istnieje"},
        {ENOTEMPTY, "folder nie jest pusty"},
        {EMFILE, "za dużo otwartych plików"},
        {ENFILE, "za dużo otwartych plików w systemie"},
        {ENOMEM, "brak pamięci"},
        {EFBIG, "plik jest za duży"},
        {EOVERFLOW, "wartość za duża"},
        {EXDEV, "plik na innym urządzeniu"},
        {EMLINK, "za dużo dowiązań"},
        {EBUSY, "urządzenie lub zasób jest zajęty"},
        {ETXTBSY, "plik jest w użyciu"},
        {EAGAIN, "zasób chwilowo niedostępny"},
        {EINTR, "przerwane wywołanie systemowe"},
        {EINVAL, "nieprawidłowy argument"},
        {EBADF, "nieprawidłowy deskryptor pliku"},
        {EFAULT, "nieprawidłowy adres"},
        {EPIPE, "przerwany potok"},
        {ENXIO, "nie ma takiego urządzenia ani adresu"},
        {ENODEV, "nie ma takiego urządzenia"},
        {EOPNOTSUPP, "operacja nie jest obsługiwana"},
        {ESTALE, "nieaktualne odwołanie do pliku sieciowego"},
        {ETIMEDOUT, "przekroczony czas oczekiwania"},
        {ENOLCK, "brak wolnych blokad"},
    };
    for (const auto& [kod, polski] : kody) {
        const QString oczekiwany =
            QStringLiteral("Nie udało się zapisać pliku „b.html”: błąd zapisu: %1.").arg(QString::fromUtf8(polski));
        const EStrumien e = EStrumien::ZSystemu("write failed", kod);
        EXPECT_EQ(e.KodSystemu(), kod);
        EXPECT_EQ(e.what(), std::string("write failed: ") + std::strerror(kod));
        EXPECT_EQ(KomunikatZapisu(QStringLiteral("b.html"), e), oczekiwany) << std::strerror(kod);
    }
}

// No reason thrown by the file layer's sources (model/pliki*.cpp) is left
// untranslated.
TEST(ExportFile, TheFileLayersSourcesThrowNoReasonLeftInEnglish)
{
    const QRegularExpression rzut(QStringLiteral(R"((?:EStrumien|Odmowa)\("([^"]+)\")"));
    int powodow = 0;
    const QDir model(QStringLiteral(TABULON_ZRODLA "/model"));
    const QStringList zrodla = model.entryList({QStringLiteral("pliki*.cpp")}, QDir::Files);
    ASSERT_FALSE(zrodla.isEmpty());
    for (const QString& zrodlo : zrodla) {
        QFile f(model.filePath(zrodlo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zrodlo.toStdString();
        const QString tekst = QString::fromUtf8(f.readAll());
        for (auto it = rzut.globalMatch(tekst); it.hasNext();) {
            std::string powod = it.next().captured(1).toStdString();
            // "file larger than " + the limit + " bytes"
            if (powod.ends_with(' '))
                powod += "100 bytes";
            ++powodow;
            for (const EStrumien& e : {EStrumien(powod), EStrumien::ZSystemu(powod, EIO)}) {
                const QString k = KomunikatZapisu(QStringLiteral("b.html"), e);
                EXPECT_FALSE(k.contains(QString::fromStdString(powod))) << k.toStdString();
                EXPECT_FALSE(k.contains(QString::fromLatin1(std::strerror(EIO)))) << k.toStdString();
            }
        }
    }
    EXPECT_GT(powodow, 0);
}

}  // namespace
