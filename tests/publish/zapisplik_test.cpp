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
#include <csignal>
#include <cstring>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // a call that set no errno
        {z("write failed", 0), "błąd zapisu."},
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

// A folder in which no folder can be made, whoever runs the tests (root
// may write where the permissions say otherwise, not in /sys).
QString FolderBezPodfolderow(const QTemporaryDir& tymczasowy)
{
    if (::geteuid() == 0)
        return QStringLiteral("/sys");
    QFile::setPermissions(tymczasowy.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return tymczasowy.path();
}

// The folder an export goes to is made where missing; one that cannot be
// made is told with the reason it could not be, not as a missing folder.
TEST(ExportFile, AFolderThatCannotBeMadeIsToldWithItsOwnReason)
{
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    ASSERT_TRUE(UtworzFolderPliku(folder.filePath(QStringLiteral("a/b/index.html"))).Udany);
    EXPECT_TRUE(JestFolderem(folder.filePath(QStringLiteral("a/b"))));
    EXPECT_EQ(WpisyKatalogu(f + "/a/b"), std::set<QByteArray>{});

    // a file in the place of the folder, or of one above it
    ASSERT_TRUE(ZapiszPlik(folder.filePath(QStringLiteral("plik")), "x").Udany);
    for (const char* zly : {"plik/index.html", "plik/h/index.html"}) {
        const QString plik = folder.filePath(QString::fromLatin1(zly));
        const TWynikZapisu w = UtworzFolderPliku(plik);
        EXPECT_FALSE(w.Udany) << zly;
        EXPECT_EQ(w.Komunikat, KomunikatZapisu(plik, EStrumien::ZSystemu("cannot create file", ENOTDIR)));
    }

    QTemporaryDir zablokowany;
    const QString plik = FolderBezPodfolderow(zablokowany) + QStringLiteral("/h/index.html");
    // what the system says of the folder itself
    errno = 0;
    ASSERT_NE(::mkdir(BajtyNazwy(FolderPliku(plik)).constData(), 0777), 0);
    const int powod = errno;
    ASSERT_NE(powod, ENOENT);
    const TWynikZapisu w = UtworzFolderPliku(plik);
    EXPECT_FALSE(w.Udany);
    EXPECT_EQ(w.Komunikat, KomunikatZapisu(plik, EStrumien::ZSystemu("cannot create file", powod)));
    EXPECT_FALSE(w.Komunikat.contains(QStringLiteral("nie ma takiego pliku"))) << w.Komunikat.toStdString();
    QFile::setPermissions(zablokowany.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

#if defined(PLNTOOL) && defined(TABULON_PRZYKLAD)
struct TWynikNarzedzia {
    int Stan = 0;  // as waitpid gives it
    std::string Bledy;
};

// Runs the tool over the sample plan as from a shell: SIGXFSZ with its
// default action, and the file-size limit given.
TWynikNarzedzia NarzedzieNaPrzykladzie(std::vector<QByteArray> polecenie, const QByteArray& cel,
                                       rlim_t limitRozmiaru = RLIM_INFINITY)
{
    QTemporaryDir wyjscie;
    const QByteArray bledy = wyjscie.filePath(QStringLiteral("stderr")).toUtf8();
    polecenie.insert(polecenie.begin(), PLNTOOL);
    polecenie.push_back(TABULON_PRZYKLAD);
    polecenie.push_back(cel);
    std::vector<char*> argv;
    for (QByteArray& a : polecenie)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const int fd = ::open(bledy.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const rlimit limit{limitRozmiaru, limitRozmiaru};
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
        ::execv(PLNTOOL, argv.data());
        ::_exit(127);
    }
    TWynikNarzedzia w;
    if (dziecko < 0 || ::waitpid(dziecko, &w.Stan, 0) != dziecko)
        ADD_FAILURE() << "the tool could not be run";
    w.Bledy = WczytajPlik(QString::fromUtf8(bledy));
    return w;
}

// A save past the file-size limit (ulimit -f) fails as any failed save does,
// with its message; the program is not ended by SIGXFSZ in the middle of it.
// The tool starts with the signal's default action: the program itself must
// set it aside.
TEST(ExportFile, ASaveOverTheFileSizeLimitFailsWithItsMessageAndLeavesTheOldFile)
{
    constexpr rlim_t kLimit = 1024;  // less than any of the sample's files
    struct Przypadek {
        std::vector<QByteArray> polecenie;
        QByteArray cel;  // in the output folder, there beforehand
        int kod;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {{"rewrite"}, "plan.pln", 3, "plntool: komunikat 3:"},
        {{"export", "xml"}, "plan.xml", 73, "„%1/plan.xml”: błąd zapisu: plik jest za duży."},
        // a batch of pages
        {{"export", "html"}, "index.html", 73, "„%1/index.html”: błąd zapisu: plik jest za duży."},
    };
    for (const Przypadek& p : przypadki) {
        QTemporaryDir folder;
        const QByteArray f = folder.path().toUtf8();
        const QByteArray cel = f + '/' + p.cel;
        ASSERT_TRUE(ZapiszPlik(QString::fromUtf8(cel), "stary").Udany);
        const TWynikNarzedzia w = NarzedzieNaPrzykladzie(p.polecenie, p.cel == "index.html" ? f : cel, kLimit);
        ASSERT_TRUE(WIFEXITED(w.Stan)) << p.cel.constData() << ": ended by signal " << WTERMSIG(w.Stan);
        EXPECT_EQ(WEXITSTATUS(w.Stan), p.kod) << w.Bledy;
        const QString oczekiwany = QString::fromUtf8(p.komunikat).replace(QStringLiteral("%1"), folder.path());
        EXPECT_TRUE(QString::fromStdString(w.Bledy).contains(oczekiwany)) << w.Bledy;
        EXPECT_EQ(WczytajPlik(QString::fromUtf8(cel)), "stary");
        EXPECT_EQ(WpisyKatalogu(f), std::set<QByteArray>{p.cel});
    }
}

// The tool's folder of pages or calendars that cannot be made is told so.
TEST(ExportFile, TheToolsFolderThatCannotBeMadeIsToldWithItsOwnReason)
{
    QTemporaryDir zablokowany;
    const QString folder = FolderBezPodfolderow(zablokowany) + QStringLiteral("/h");
    const QString indeks = folder + QStringLiteral("/index.html");
    const QString oczekiwany = QStringLiteral("plntool: ") + UtworzFolderPliku(indeks).Komunikat + '\n';
    for (const char* rodzaj : {"html", "ical"}) {
        const TWynikNarzedzia w = NarzedzieNaPrzykladzie({"export", rodzaj}, folder.toUtf8());
        EXPECT_TRUE(WIFEXITED(w.Stan) && WEXITSTATUS(w.Stan) == 73) << rodzaj << ": " << w.Stan;
        EXPECT_EQ(QString::fromStdString(w.Bledy), oczekiwany) << rodzaj;
    }
    QFile::setPermissions(zablokowany.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
#endif

}  // namespace
