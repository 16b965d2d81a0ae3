/*
 * Tests the startup parameters and the settings file: reading command-line switches and the start
 * file, default folders, and writing and reading the settings file. The file is a byte 'h', a
 * little-endian 32-bit name length, the name bytes and an optional check-box byte. The helpers
 * write and read raw files and build the length field, so each case can state exact bytes. Before
 * each read the error register is cleared, and afterwards the codes it holds, the result and the
 * fields the read would fill are compared.
 */
#include "model/blad.h"
#include "model/konfiguracja.h"
#include "model/pliki.h"
#include "tests/support/rura.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A failed ASSERT here returns only from this helper, not from the calling test.
void Zapisz(const QString& n, const QByteArray& d)
{
    QFile f(n);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(d), d.size());
}

// Returns an empty array for a missing or unreadable file, so the comparisons after a failed write
// still run.
QByteArray Czytaj(const QString& n)
{
    QFile f(n);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the value in little-endian order, byte i holding bits 8i to 8i+7: Int32(3) is 03 00 00
// 00, and Int32(-1) becomes four FF bytes through the unsigned cast.
QByteArray Int32(std::int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return b;
}

}  // namespace

TEST(CommandLine, SwitchesAndTheStartFile)
{
    struct Przypadek {
        QStringList argumenty;
        bool a, r, w, plik;
        QString rTekst, wTekst, start;
    };
    const QString baza = QStringLiteral("/praca/");
    // Switch letters match in either case and need '='; "Q=nic" and "1=2" are neither switch nor
    // file, an empty argument is ignored, a relative name is joined to the base, a name starting
    // with a drive or a slash is kept as it is, and the last file named wins.
    const Przypadek przypadki[] = {
        {{"R=abc", "W=x:\\y", "A=1", "plik.pln"}, true, true, true, true, "abc", "x:\\y", "/praca/plik.pln"},
        {{"r=", "w=zz", "a="}, true, true, true, false, "", "zz", ""},
        {{"Q=nic", "1=2"}, false, false, false, false, "", "", ""},
        {{"C:\\plany\\a.pln"}, false, false, false, true, "", "", "C:\\plany\\a.pln"},
        {{"/home/ola/plany/a.pln"}, false, false, false, true, "", "", "/home/ola/plany/a.pln"},
        {{"plany/a.pln"}, false, false, false, true, "", "", "/praca/plany/a.pln"},
        {{"pierwszy.pln", "drugi.pln"}, false, false, false, true, "", "", "/praca/drugi.pln"},
        {{"x"}, false, false, false, true, "", "", "/praca/x"},
        {{""}, false, false, false, false, "", "", ""},
        {{"zajęcia ź.pln"}, false, false, false, true, "", "", QStringLiteral("/praca/zajęcia ź.pln")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        TParametryUruchomieniowe par;
        par.CzytajLinieKomend(p.argumenty, baza);
        EXPECT_EQ(par.APodane, p.a);
        EXPECT_EQ(par.RPodane, p.r);
        EXPECT_EQ(par.WPodane, p.w);
        EXPECT_EQ(par.PlikPodany, p.plik);
        EXPECT_EQ(par.RTekst, p.rTekst);
        EXPECT_EQ(par.WTekst, p.wTekst);
        EXPECT_EQ(par.Plik, p.start);
        // PlikStartowy uses the given default only when no file was named.
        EXPECT_EQ(PlikStartowy(par, QStringLiteral("z konfiguracji")),
                  p.plik ? p.start : QStringLiteral("z konfiguracji"));
    }
}

TEST(CommandLine, FoldersEndWithASlash)
{
    TParametryUruchomieniowe p;
    // An empty documents folder falls back to the program folder, and a trailing slash is added to
    // any folder that lacks one.
    p.UstawFoldery(QStringLiteral("/opt/tabulon"), QString(), QStringLiteral("/tmp/"));
    EXPECT_EQ(p.FolderProgramu, QStringLiteral("/opt/tabulon/"));
    EXPECT_EQ(p.FolderDokumentow, QStringLiteral("/opt/tabulon/"));  // none given: the program's
    EXPECT_EQ(p.FolderTymczasowy, QStringLiteral("/tmp/"));
    EXPECT_EQ(NazwaPlikuKonfiguracji(p), QStringLiteral("/opt/tabulon/plan2025.cfg"));

    TParametryUruchomieniowe s;
    // Ustal given switches only must still end all three folders with a slash.
    s.Ustal({QStringLiteral("A=1")});
    EXPECT_TRUE(s.APodane);
    EXPECT_TRUE(s.FolderDokumentow.endsWith('/'));
    EXPECT_TRUE(s.FolderTymczasowy.endsWith('/'));
    EXPECT_TRUE(s.FolderProgramu.endsWith('/'));
}

TEST(SettingsFile, WriteAndRead)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("plan2025.cfg"));
    TKonfiguracja k;
    k.OstatniPlan = QStringLiteral("/home/łucja/plany/zajęcia 2025.pln");
    k.WiecejNiePokazuj = true;
    ASSERT_TRUE(ZapiszKonfiguracje(plik, k));
    const QByteArray utf8 = k.OstatniPlan.toUtf8();
    EXPECT_EQ(Czytaj(plik), QByteArray("h") + Int32(static_cast<std::int32_t>(utf8.size())) + utf8 + QByteArray(1, 1));

    TKonfiguracja o;
    WyczyscRejestrBledow();
    ASSERT_TRUE(CzytajKonfiguracje(plik, o));
    EXPECT_EQ(o.OstatniPlan, k.OstatniPlan);
    EXPECT_TRUE(o.WiecejNiePokazuj);
    // The flag shows that the file held the check-box byte.
    EXPECT_TRUE(o.WiecejNiePokazujOdczytane);
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST(SettingsFile, EdgeCases)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("plan2025.cfg"));
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
        bool wynik;
        std::vector<int> bledy;
        QString nazwa;
    };
    // Only a first byte of 'g' registers error 4; every other refusal leaves the register empty
    // and keeps the old name "stara", while a five-byte file is accepted with an empty name.
    const Przypadek przypadki[] = {
        {"five bytes, no check-box byte", QByteArray("h") + Int32(0), true, {}, QString()},
        {"name and check box off", QByteArray("h") + Int32(3) + "a.p" + QByteArray(1, 0), true, {}, "a.p"},
        {"first byte g", QByteArray("g") + Int32(0), false, {4}, "stara"},
        {"empty file", QByteArray(), false, {}, "stara"},
        {"name cut short", QByteArray("h") + Int32(10) + "abc", false, {}, "stara"},
        {"negative name length", QByteArray("h") + Int32(-1), false, {}, "stara"},
        {"name length beyond any path", QByteArray("h") + Int32(1 << 30), false, {}, "stara"},
        {"length cut short", QByteArray("h\x01\x00", 3), false, {}, "stara"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Zapisz(plik, p.bajty);
        TKonfiguracja k;
        k.OstatniPlan = QStringLiteral("stara");
        k.WiecejNiePokazuj = true;
        WyczyscRejestrBledow();
        EXPECT_EQ(CzytajKonfiguracje(plik, k), p.wynik);
        EXPECT_EQ(ZarejestrowaneBledy(), p.bledy);
        EXPECT_EQ(k.OstatniPlan, p.nazwa);
        // the check box keeps its state unless the file holds the byte
        EXPECT_EQ(k.WiecejNiePokazuj, p.bajty.size() > 5 && p.wynik ? p.bajty.back() != 0 : true);
    }
    TKonfiguracja k;
    WyczyscRejestrBledow();
    // A missing file fails quietly, without registering an error.
    EXPECT_FALSE(CzytajKonfiguracje(katalog.filePath(QStringLiteral("nie ma")), k));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST(SettingsFile, APipeOrADeviceIsNoSettingsFile)
{
    QTemporaryDir katalog;
    TRuraBezPisarza rura(katalog.filePath(QStringLiteral("plan2025.cfg")));
    ASSERT_TRUE(rura.Utworzona());
    for (const QString& plik : {rura.Sciezka(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")}) {
        TKonfiguracja k;
        k.OstatniPlan = QStringLiteral("stara");
        WyczyscRejestrBledow();
        bool wynik = true;
        // For the pipe, /dev/zero and /dev/urandom the read must fail, register no error and keep
        // the old name; if Zwolniona reports true, the read waited for a writer.
        rura.Uruchom([&] { wynik = CzytajKonfiguracje(plik, k); });
        EXPECT_FALSE(rura.Zwolniona()) << plik.toStdString() << " waited for a writer";
        EXPECT_FALSE(wynik) << plik.toStdString();
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        EXPECT_EQ(k.OstatniPlan, QStringLiteral("stara"));
    }
}

TEST(SettingsFile, ANameOutsideUtf8KeepsItsBytes)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("plan2025.cfg"));
    // Byte 0xff is never valid UTF-8, so NazwaZBajtow and BajtyNazwy must carry these bytes
    // through unchanged, and the file must store them as they are.
    const QByteArray bajty("/plany/a\xff\xb9.pln");
    TKonfiguracja k;
    k.OstatniPlan = NazwaZBajtow(bajty);
    ASSERT_TRUE(ZapiszKonfiguracje(plik, k));
    EXPECT_EQ(Czytaj(plik),
              QByteArray("h") + Int32(static_cast<std::int32_t>(bajty.size())) + bajty + QByteArray(1, 0));
    TKonfiguracja o;
    ASSERT_TRUE(CzytajKonfiguracje(plik, o));
    EXPECT_EQ(BajtyNazwy(o.OstatniPlan), bajty);
}

TEST(SettingsFile, TooLongAPathIsNotStoredCut)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("plan2025.cfg"));
    TKonfiguracja k;
    // One character over kMaksSciezki: the write succeeds, but the read gives an empty name, not a
    // cut one.
    k.OstatniPlan = QString(kMaksSciezki + 1, QLatin1Char('a'));
    ASSERT_TRUE(ZapiszKonfiguracje(plik, k));
    TKonfiguracja o;
    ASSERT_TRUE(CzytajKonfiguracje(plik, o));
    EXPECT_TRUE(o.OstatniPlan.isEmpty());
}

TEST(SettingsFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("plan2025.cfg"));
    TKonfiguracja k;
    k.OstatniPlan = QStringLiteral("/a.pln");
    ASSERT_TRUE(ZapiszKonfiguracje(plik, k));
    const QByteArray stary = Czytaj(plik);
    // the target is a folder: nothing can be renamed over it
    EXPECT_FALSE(ZapiszKonfiguracje(katalog.path(), k));
    // An empty target name fails too, and neither failed write changes the file written earlier.
    EXPECT_FALSE(ZapiszKonfiguracje(QString(), k));
    EXPECT_EQ(Czytaj(plik), stary);
}

TEST(Start, PlanToOpen)
{
    TParametryUruchomieniowe bez;
    TParametryUruchomieniowe zPlikiem;
    zPlikiem.CzytajLinieKomend({QStringLiteral("/x/b.pln")}, QStringLiteral("/"));
    TKonfiguracja k;
    k.OstatniPlan = QStringLiteral("/x/a.pln");
    TKonfiguracja pusta;

    // a plan named on the command line opens with or without a settings file
    EXPECT_EQ(PlanStartowy(zPlikiem, true, k), QStringLiteral("/x/b.pln"));
    EXPECT_EQ(PlanStartowy(zPlikiem, false, k), QStringLiteral("/x/b.pln"));
    // Without a file on the command line, the remembered plan is used only when the settings were
    // read; otherwise the result is empty.
    EXPECT_EQ(PlanStartowy(bez, true, k), QStringLiteral("/x/a.pln"));
    EXPECT_EQ(PlanStartowy(bez, false, k), QString());
    // an empty remembered name means no plan, not a failing read
    EXPECT_EQ(PlanStartowy(bez, true, pusta), QString());
}
