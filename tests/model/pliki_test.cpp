// Whole files on disk: names carried as their bytes, only regular files read,
// reads capped by what was read, and saves that refuse what is no regular file.
#include "model/pliki.h"
#include "tests/support/katalog.h"
#include "tests/support/rura.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Converts the folder path to UTF-8 bytes and returns the entry names as a sorted set, so one
// equality checks the whole folder content whatever order the listing uses.
std::set<QByteArray> Wpisy(const QString& folder) { return WpisyKatalogu(folder.toUtf8()); }

}  // namespace

// For each byte name, NazwaZBajtow followed by BajtyNazwy must give back the same bytes. Where
// QFile's own decoding round-trips the bytes exactly, the name must equal QFile's string. Where it
// does not, the two strings must differ, so a lossy library decoding is never mistaken for the
// name.
TEST(FileNames, BytesPassThroughQStringWithoutLoss)
{
    // One row: a label printed on failure, and the raw bytes of a path.
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
    };
    // The "byte 0xFF" path is split into two literals because a hex escape takes every hex digit
    // that follows it, so "\xffb" would be read as one escape.
    const Przypadek przypadki[] = {
        {"ascii", "/tmp/plan.pln"},
        {"polish UTF-8", "/tmp/za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87.pln"},
        {"four-byte sequence", "/tmp/\xf0\x9f\x93\x85.pln"},
        {"byte 0xFF", "/tmp/a\xff"
                      "b.pln"},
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
        // The branch depends on whether QFile's decode and encode return the original bytes for
        // this row.
        if (QFile::encodeName(biblioteka) == p.bajty) {
            EXPECT_EQ(n, biblioteka) << p.opis;
        } else {
            EXPECT_NE(n, biblioteka) << p.opis;
        }
    }
    // ArgumentyProgramu drops the program name at index 0. "R=x" becomes element 0, and the file
    // argument at element 1 still carries its 0xFF byte.
    const char* argv[] = {"tabulon", "R=x", "/tmp/a\xff.pln"};
    EXPECT_EQ(BajtyNazwy(ArgumentyProgramu(3, argv).value(1)), QByteArray("/tmp/a\xff.pln"));
    EXPECT_EQ(ArgumentyProgramu(3, argv).value(0), QStringLiteral("R=x"));
}

// Saves under a name whose bytes are not UTF-8. The folder entry must hold exactly those bytes and
// reading must find the file again. The string from QFile::decodeName must point at a different,
// absent file, so reading through it throws EStrumien.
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

// A pipe with no writer, /dev/zero, /dev/null, a directory and a missing path are each read under
// the kCsv cap. Every read must end with EStrumien and must not wait for a writer.
TEST(FileReading, WhatIsNoRegularFileIsRefusedAtOnce)
{
    QTemporaryDir folder;
    TRuraBezPisarza rura(folder.filePath(QStringLiteral("rura")));
    ASSERT_TRUE(rura.Utworzona());
    // Both character devices are endless or empty sources, so only a refusal of non-regular files
    // keeps these reads from hanging or returning data.
    for (const QString& nazwa : {rura.Sciezka(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"),
                                 folder.path(), folder.filePath(QStringLiteral("brak"))}) {
        std::string blad;
        // The read runs inside rura.Uruchom. The exception is stored in blad so both checks can be
        // made after Uruchom returns.
        rura.Uruchom([&] {
            try {
                WczytajPlik(nazwa, LimitPliku::kCsv);
            } catch (const EStrumien& e) {
                blad = e.what();
            }
        });
        // The failure message ties a true Zwolniona to a read that waited for a writer on the
        // pipe.
        EXPECT_FALSE(rura.Zwolniona()) << nazwa.toStdString() << " waited for a writer";
        EXPECT_FALSE(blad.empty()) << nazwa.toStdString();
    }
}

// The cap is checked against the bytes actually read, so a file whose reported size is wrong
// cannot slip past it.
TEST(FileReading, TheCapCountsTheBytesReadNotTheSizeTheSystemReports)
{
    // A file of /proc is regular and says it holds nothing.
    struct stat st {};
    // These two ASSERTs are preconditions: if st_size were not 0, the checks below would not show
    // that the reported size is ignored.
    ASSERT_EQ(::stat("/proc/self/status", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    // Although the size reads as 0, the content comes back longer than 16 bytes, so the reader
    // reads to the end instead of stopping at st_size.
    EXPECT_GT(WczytajPlik(QStringLiteral("/proc/self/status"), LimitPliku::kKonfiguracji).size(), 16u);
    // The same file under a cap of 16 goes over it and is refused.
    EXPECT_THROW(WczytajPlik(QStringLiteral("/proc/self/status"), 16), EStrumien);

    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("a"));
    // The boundary is inclusive. A 100-byte file passes a cap of 100, and the same file fails a
    // cap of 99.
    ZapiszPlikBezpiecznie(plik, std::string(100, 'x'));
    EXPECT_EQ(WczytajPlik(plik, 100).size(), 100u);
    EXPECT_THROW(WczytajPlik(plik, 99), EStrumien);
}

// Saving onto a FIFO must throw without waiting for a reader, and the FIFO must survive. Saving
// onto a directory must throw too, and neither attempt may leave a temporary file behind.
TEST(FileWriting, APipeOrANonRegularFileIsNeverReplaced)
{
    QTemporaryDir folder;
    TRuraBezPisarza rura(folder.filePath(QStringLiteral("rura")));
    ASSERT_TRUE(rura.Utworzona());
    // The save runs under Uruchom, as the reads above do, so a blocking open of the pipe would
    // show up as Zwolniona.
    rura.Uruchom([&] { EXPECT_THROW(ZapiszPlikBezpiecznie(rura.Sciezka(), "dane"), EStrumien); });
    EXPECT_FALSE(rura.Zwolniona());
    struct stat st {};
    // The path still exists and is still a FIFO, so no regular file was renamed over it.
    ASSERT_EQ(::stat(rura.Sciezka().toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_THROW(ZapiszPlikBezpiecznie(folder.path(), "dane"), EStrumien);
    // nothing was left behind beside them
    EXPECT_EQ(Wpisy(folder.path()), (std::set<QByteArray>{"rura"}));
}

// A save through a symbolic link writes the link's target. The link stays a link, and the target
// keeps the permissions it had.
TEST(FileWriting, ALinkStaysAndTheFileKeepsItsPermissions)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("plik"));
    const QString dowiazanie = folder.filePath(QStringLiteral("dowiazanie"));
    ZapiszPlikBezpiecznie(plik, "stare");
    // 0640 is set by hand so the check after the save can recognise it.
    ASSERT_EQ(::chmod(plik.toUtf8().constData(), 0640), 0);
    // The link target is relative, so it resolves to "plik" inside the same folder.
    ASSERT_EQ(::symlink("plik", dowiazanie.toUtf8().constData()), 0);

    ZapiszPlikBezpiecznie(dowiazanie, "nowe");
    struct stat st {};
    // lstat examines the link itself; stat would follow it to the target.
    ASSERT_EQ(::lstat(dowiazanie.toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(WczytajPlik(plik), "nowe");
    ASSERT_EQ(::stat(plik.toUtf8().constData(), &st), 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Exactly the two entries remain, so no temporary file was left beside them.
    EXPECT_EQ(Wpisy(folder.path()), (std::set<QByteArray>{"plik", "dowiazanie"}));
}

namespace {

// A temporary file of the writers, as they name theirs.
QByteArray NazwaJakTymczasowa(char cyfra) { return ".tabulon-" + QByteArray(16, cyfra) + ".tmp"; }

// Sets both access and modification time to now minus 3600*24 seconds. AT_SYMLINK_NOFOLLOW changes
// a link's own times, not its target's. The tests below use this aging to mark a file as older
// than the current run.
void Postarz(const QByteArray& sciezka)
{
    // a day before this program started
    const timespec czasy[2] = {{std::time(nullptr) - 3600 * 24, 0}, {std::time(nullptr) - 3600 * 24, 0}};
    // An ASSERT failing inside this void helper returns only from the helper, not from the calling
    // test.
    ASSERT_EQ(::utimensat(AT_FDCWD, sciezka.constData(), czasy, AT_SYMLINK_NOFOLLOW), 0);
}

// When installed as OtworzNienazwany, every call fails with EOPNOTSUPP, so writers must fall back
// to a named temporary file beside the target.
int Odmowa(const char*, unsigned)
{
    errno = EOPNOTSUPP;
    return -1;
}

// Puts a file system that makes no unnamed files in place for a test.
class TBezNienazwanych {
public:
    // Saves the current global OtworzNienazwany and installs z in its place. The destructor puts
    // the saved one back, so the replacement lasts only for the object's scope, even when an
    // ASSERT leaves the test early.
    explicit TBezNienazwanych(TOtworzNienazwany z) : stary_(OtworzNienazwany) { OtworzNienazwany = z; }
    ~TBezNienazwanych() { OtworzNienazwany = stary_; }

private:
    // The OtworzNienazwany value that was in place before construction.
    TOtworzNienazwany stary_;
};

}  // namespace

// While a TZapisBezpieczny has been opened and written but not committed, the folder lists only
// the old file and reads return the old content. After Zatwierdz the new content is in place. A
// writer destroyed before Zatwierdz leaves the old file and no other entry.
TEST(FileWriting, UntilItIsWholeTheNewFileHasNoNameInTheFolder)
{
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    const QString plik = folder.filePath(QStringLiteral("plan.pln"));
    ZapiszPlikBezpiecznie(plik, "stare");
    {
        // The call order is Otworz, then Pisz, then Zatwierdz.
        TZapisBezpieczny z(plik);
        z.Otworz();
        z.Pisz("nowe", 4);
        // the folder shows nothing but the old file while the new one is written
        EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"plan.pln"}));
        EXPECT_EQ(WczytajPlik(plik), "stare");
        // Only here does "nowe" replace "stare" under the target's name.
        z.Zatwierdz();
    }
    EXPECT_EQ(WczytajPlik(plik), "nowe");
    EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"plan.pln"}));
    {
        // a writer dropped before the end leaves the old file and nothing else
        TZapisBezpieczny z(plik);
        // This writer is never committed; its content must vanish when it leaves scope.
        z.Otworz();
        z.Pisz("porzucone", 9);
    }
    EXPECT_EQ(WczytajPlik(plik), "nowe");
    EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"plan.pln"}));
}

// Runs the write, commit, abandon and refusal checks once for each errno a failing unnamed-file
// open may report. All three must lead to the named fallback with the same results.
TEST(FileWriting, WhereTheFileSystemMakesNoUnnamedFilesANamedOneServesWithTheSameProtections)
{
    // Declared static so the lambda can read it without capturing anything.
    static int bladOdmowy = 0;
    const auto odmowa = [](const char*, unsigned) {
        errno = bladOdmowy;
        return -1;
    };
    // Each pass sets the errno that the replaced open will report.
    for (const int blad : {EOPNOTSUPP, EISDIR, EINVAL}) {
        bladOdmowy = blad;
        // The replacement lasts for a single pass of the loop.
        const TBezNienazwanych bez(odmowa);
        QTemporaryDir folder;
        const QByteArray f = folder.path().toUtf8();
        const QString plik = folder.filePath(QStringLiteral("plik"));
        const QString dowiazanie = folder.filePath(QStringLiteral("dowiazanie"));

        ZapiszPlikBezpiecznie(plik, "stare");
        ASSERT_EQ(::chmod(f + "/plik", 0640), 0);
        ASSERT_EQ(::symlink("plik", f + "/dowiazanie"), 0);
        {
            TZapisBezpieczny z(dowiazanie);
            z.Otworz();
            z.Pisz("nowe", 4);
            // the way of old: a temporary file beside the target
            const std::set<QByteArray> w = WpisyKatalogu(f);
            // The three entries are "plik", "dowiazanie" and one named temporary file whose exact
            // name this test leaves open.
            EXPECT_EQ(w.size(), 3u) << blad;
            z.Zatwierdz();
        }
        EXPECT_EQ(WczytajPlik(plik), "nowe") << blad;
        struct stat st {};
        ASSERT_EQ(::lstat(f + "/dowiazanie", &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << blad;
        ASSERT_EQ(::stat(f + "/plik", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << blad;
        {
            TZapisBezpieczny z(plik);
            z.Otworz();
            z.Pisz("porzucone", 9);
        }
        EXPECT_EQ(WczytajPlik(plik), "nowe") << blad;
        // read-only targets and what is no regular file are refused as ever
        ASSERT_EQ(::chmod(f + "/plik", 0440), 0);
        // The root user bypasses permission checks, so the refusal of a read-only target is tested
        // only for other users.
        if (::geteuid() != 0)
            EXPECT_THROW(ZapiszPlikBezpiecznie(plik, "x"), EStrumien) << blad;
        EXPECT_THROW(ZapiszPlikBezpiecznie(folder.path(), "x"), EStrumien) << blad;
        // After both refusals the folder still holds only the file and the link.
        EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"plik", "dowiazanie"})) << blad;
    }
}

// One save sweeps only an aged, unlocked regular file whose name has the writers' exact pattern. A
// fresh one, a locked one, a link, a directory and look-alike user files must all stay.
TEST(FileWriting, ASaveRemovesTheTemporaryFilesAKilledRunLeftAndNothingElse)
{
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    // Creates the file with O_EXCL and writes one byte into it, then ages it when stary is true.
    const auto utworz = [&](const QByteArray& nazwa, bool stary) {
        const int fd = ::open(f + '/' + nazwa, O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0) << nazwa.constData();
        EXPECT_EQ(::write(fd, "x", 1), 1);
        ::close(fd);
        if (stary)
            Postarz(f + '/' + nazwa);
    };
    // Only this one, aged, unlocked and regular, is expected to go.
    const QByteArray pozostawiony = NazwaJakTymczasowa('a');
    const QByteArray swiezy = NazwaJakTymczasowa('b');      // newer than this run: another run may write it
    const QByteArray zajety = NazwaJakTymczasowa('c');      // locked: a live writer's
    const QByteArray dowiazanie = NazwaJakTymczasowa('d');  // not a file of ours
    const QByteArray folderJak = NazwaJakTymczasowa('e');
    utworz(pozostawiony, true);
    utworz(swiezy, false);
    utworz(zajety, true);
    // The link points at the leftover file and is aged too, so only its being a link keeps it.
    ASSERT_EQ(::symlink(pozostawiony.constData(), f + '/' + dowiazanie), 0);
    Postarz(f + '/' + dowiazanie);
    ASSERT_EQ(::mkdir(f + '/' + folderJak, 0755), 0);
    Postarz(f + '/' + folderJak);
    // the user's own files, however alike
    const std::set<QByteArray> uzytkownika = {
        "plan.pln.bak",      "plan.pln.1a2b3c", ".tabulon-0123456789abcdef.tmp~", ".tabulon-0123456789ABCDEF.tmp",
        ".tabulon-0123.tmp", "plan.pln.tmp"};
    // Every user file is aged, so only its name can save it from the sweep.
    for (const QByteArray& n : uzytkownika)
        utworz(n, true);
    // flock taken through a separate descriptor stands in for a live writer. The save must see the
    // lock and keep the file.
    const int blokada = ::open(f + '/' + zajety, O_RDONLY);
    ASSERT_GE(blokada, 0);
    ASSERT_EQ(::flock(blokada, LOCK_EX), 0);

    // This single save into the folder triggers the sweep.
    ZapiszPlikBezpiecznie(folder.filePath(QStringLiteral("plan.pln")), "plan");
    std::set<QByteArray> oczekiwane = uzytkownika;
    // The expected folder is everything except pozostawiony.
    oczekiwane.insert({"plan.pln", swiezy, zajety, dowiazanie, folderJak});
    EXPECT_EQ(WpisyKatalogu(f), oczekiwane);
    ::close(blokada);

    OproznijKatalog(f);
    ::rmdir(f + '/' + folderJak);
}

// A deferred file is removed only when it is aged and its marker is unlocked or missing. Names
// that differ from the pattern in length, separator, case or suffix always stay.
TEST(FileWriting, AFileClosedBeforeItsRenameIsSweptOnlyOnceItsWritersMarkerIsUnlocked)
{
    // A batch closes the files it cannot keep open under names carrying its
    // marker's digits and keeps the marker locked: the lock, not the files'
    // own, tells a live writer from a killed one.
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    const auto utworz = [&](const QByteArray& nazwa, bool stary) {
        const int fd = ::open(f + '/' + nazwa, O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0) << nazwa.constData();
        ::close(fd);
        if (stary)
            Postarz(f + '/' + nazwa);
    };
    // The deferred name is the marker's 16 digits, '-', the file's own 16 digits and ".tmp". For
    // example odlozony('1','a') is 46 bytes long: 9+16+1+16+4.
    const auto odlozony = [](char znacznik, char wlasne) {
        return ".tabulon-" + QByteArray(16, znacznik) + '-' + QByteArray(16, wlasne) + ".tmp";
    };
    // Stary decides whether the file is aged. Zostaje says whether it must survive the save.
    struct TPrzypadek {
        const char* Opis;
        QByteArray Nazwa;
        bool Stary;
        bool Zostaje;
    };
    const std::vector<TPrzypadek> przypadki = {
        {"a live writer's marker", NazwaJakTymczasowa('1'), true, true},
        {"a live writer's file", odlozony('1', 'a'), true, true},
        {"another of them", odlozony('1', 'b'), true, true},
        {"a killed writer's marker", NazwaJakTymczasowa('2'), true, false},
        {"a killed writer's file", odlozony('2', 'a'), true, false},
        {"a file whose marker is gone", odlozony('3', 'a'), true, false},
        {"a file newer than this run", odlozony('4', 'a'), false, true},
        {"a user's file, digits short", ".tabulon-" + QByteArray(16, '5') + '-' + QByteArray(15, 'a') + ".tmp", true,
         true},
        {"a user's file, another joint", ".tabulon-" + QByteArray(16, '5') + '_' + QByteArray(16, 'a') + ".tmp", true,
         true},
        {"a user's file, capitals", ".tabulon-" + QByteArray(16, 'A') + '-' + QByteArray(16, 'a') + ".tmp", true, true},
        {"a user's file, a suffix", odlozony('5', 'a') + '~', true, true},
    };
    for (const TPrzypadek& p : przypadki)
        utworz(p.Nazwa, p.Stary);
    // Only marker '1' is locked. Marker '2' exists unlocked and marker '3' does not exist at all,
    // so the files of both must go.
    const int zamek = ::open(f + '/' + NazwaJakTymczasowa('1'), O_RDONLY);
    ASSERT_GE(zamek, 0);
    ASSERT_EQ(::flock(zamek, LOCK_EX), 0);

    ZapiszPlikBezpiecznie(folder.filePath(QStringLiteral("plan.pln")), "plan");
    const std::set<QByteArray> po = WpisyKatalogu(f);
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(po.count(p.Nazwa) == 1, p.Zostaje) << p.Opis;
    EXPECT_EQ(po.count("plan.pln"), 1u);
    ::close(zamek);
    OproznijKatalog(f);
}

// Deferred writers share one marker, and each one's closed file waits under a name built from that
// marker. Once all are committed, only the targets remain. This holds both with unnamed temporary
// files and with the named fallback.
TEST(FileWriting, ADeferredFileWaitsUnderItsMarkersNameAndLeavesNothingOnceInPlace)
{
    // both ways of making the temporary file: unnamed, and named beside the target
    for (const bool nienazwane : {true, false}) {
        // true keeps the current OtworzNienazwany; false installs Odmowa to force the named way.
        const TBezNienazwanych bez(nienazwane ? OtworzNienazwany : Odmowa);
        QTemporaryDir folder;
        const QByteArray f = folder.path().toUtf8();
        const QString plik = folder.filePath(QStringLiteral("strona.html"));
        ZapiszPlikBezpiecznie(plik, "stara");
        {
            TZapisBezpieczny a(plik);
            TZapisBezpieczny b(folder.filePath(QStringLiteral("nowa.html")));
            // Each writer is opened, written and deferred. After Odloz it is no longer open.
            for (TZapisBezpieczny* z : {&a, &b}) {
                z->Otworz();
                z->Pisz("nowa", 4);
                z->Odloz();
                EXPECT_FALSE(z->Otwarty());
            }
            // one marker for both, each file named after it
            std::set<QByteArray> w = WpisyKatalogu(f);
            w.erase("strona.html");
            // Three entries: one marker and one deferred file for each writer. "nowa.html" does
            // not exist yet.
            ASSERT_EQ(w.size(), 3u) << nienazwane;
            // 29 bytes is the marker's length: 9 for ".tabulon-", 16 digits and 4 for ".tmp".
            // Deferred names are 46 bytes long, so this picks out the marker.
            const auto krotka = std::find_if(w.begin(), w.end(), [](const QByteArray& n) { return n.size() == 29; });
            ASSERT_NE(krotka, w.end());
            const QByteArray znacznik = *krotka;
            for (const QByteArray& n : w)
                EXPECT_TRUE(n.startsWith(znacznik.left(25))) << n.constData();
            a.Synchronizuj();
            a.Zatwierdz(false);
            // The three entries are "strona.html", b's deferred file and the marker.
            EXPECT_EQ(WpisyKatalogu(f).size(), 3u) << nienazwane;  // b waits still, so does the marker
            b.Synchronizuj();
            b.Zatwierdz(false);
        }
        // Once b is committed, the marker is gone too.
        EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"strona.html", "nowa.html"})) << nienazwane;
        EXPECT_EQ(WczytajPlik(plik), "nowa");
        {
            // dropped before it is in place: the old file, nothing beside it
            TZapisBezpieczny z(plik);
            z.Otworz();
            z.Pisz("porzucona", 9);
            // Deferred but never committed, so leaving scope must remove its file and keep "nowa".
            z.Odloz();
        }
        EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"strona.html", "nowa.html"})) << nienazwane;
        EXPECT_EQ(WczytajPlik(plik), "nowa");
    }
}

// A writer killed while on the named way leaves a temporary file that the next save removes, once
// the file is older than the run.
TEST(FileWriting, WhatAWriterKilledOnTheNamedWayLeftGoesAtTheNextSave)
{
    // Where the file system makes no unnamed files, a kill leaves the named
    // temporary file; the first save into the folder of a run younger than
    // it removes it.
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    const QString plik = folder.filePath(QStringLiteral("plan.pln"));
    {
        // Only within this block; fork copies the process, so the child also runs with Odmowa
        // installed.
        const TBezNienazwanych bez(Odmowa);
        const int stary = ::open(f + "/plan.pln", O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(stary, 0);
        ASSERT_EQ(::write(stary, "plan", 4), 4);
        ::close(stary);
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        // The child kills itself after writing, so no destructor runs and its named temporary file
        // stays. _exit runs only if raise returns.
        if (dziecko == 0) {
            TZapisBezpieczny z(plik);
            z.Otworz();
            z.Pisz("niedokonczone", 13);
            ::raise(SIGKILL);
            ::_exit(1);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        // The child must have died from a signal, not by exiting.
        ASSERT_TRUE(WIFSIGNALED(stan));
    }
    std::set<QByteArray> po = WpisyKatalogu(f);
    // The two entries are the target and the one file the kill left.
    ASSERT_EQ(po.size(), 2u);
    po.erase("plan.pln");
    const QByteArray pozostawiony = *po.begin();
    EXPECT_TRUE(pozostawiony.startsWith(".tabulon-")) << pozostawiony.constData();
    EXPECT_EQ(WczytajPlik(plik), "plan");
    // as if this run had started after the kill
    Postarz(f + '/' + pozostawiony);
    ZapiszPlikBezpiecznie(plik, "nowy");
    EXPECT_EQ(WpisyKatalogu(f), (std::set<QByteArray>{"plan.pln"}));
    EXPECT_EQ(WczytajPlik(plik), "nowy");
}

// A name decoded for display, as QFile::decodeName gives it, must lead back to the file's real
// bytes, both in its folder and in its own last part.
TEST(FileNames, ANameTheFileDialogDecodedFindsTheFileItShowed)
{
    QTemporaryDir folder;
    const QByteArray f = folder.path().toUtf8();
    // The folder name itself holds a byte that is not valid UTF-8.
    ASSERT_EQ(::mkdir(f + "/rok\xe9", 0755), 0);
    ZapiszPlikBezpiecznie(NazwaZBajtow(f + "/rok\xe9/plan\xff.pln"), "plan");
    // two names the dialog shows alike: which one was meant cannot be told
    ZapiszPlikBezpiecznie(NazwaZBajtow(f + "/rok\xe9/x\xff.pln"), "1");
    ZapiszPlikBezpiecznie(NazwaZBajtow(f + "/rok\xe9/x\xfe.pln"), "2");

    const QString pokazana = QFile::decodeName(f + "/rok\xe9/plan\xff.pln");
    // The shown name contains U+FFFD, so encoding it again cannot give the original bytes.
    ASSERT_TRUE(pokazana.contains(QChar(0xFFFD)));
    // NazwaZDialogu must recover the exact bytes of the file the shown name stands for.
    EXPECT_EQ(BajtyNazwy(NazwaZDialogu(pokazana)), f + "/rok\xe9/plan\xff.pln");
    EXPECT_EQ(WczytajPlik(NazwaZDialogu(pokazana)), "plan");
    // a new file's name in such a folder: the folder is found, the name kept
    EXPECT_EQ(BajtyNazwy(NazwaZDialogu(QFile::decodeName(f + "/rok\xe9/nowy.xml"))), f + "/rok\xe9/nowy.xml");
    const QString dwuznaczna = QFile::decodeName(f + "/rok\xe9/x\xff.pln");
    // Two files show the same way, so the last part stays as shown rather than one of the two
    // being picked.
    EXPECT_EQ(NazwaZDialogu(dwuznaczna).section(QLatin1Char('/'), -1), dwuznaczna.section(QLatin1Char('/'), -1));
    // A valid UTF-8 path comes back unchanged.
    EXPECT_EQ(NazwaZDialogu(QStringLiteral("/tmp/zwykła.pln")), QStringLiteral("/tmp/zwykła.pln"));
    OproznijKatalog(f + "/rok\xe9");
    ::rmdir(f + "/rok\xe9");
}
