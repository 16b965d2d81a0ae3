// The plan files under tests/data/plan: hand-made files of older versions
// and files of this writer, kept in sync with the builder (set
// TABULON_ODSWIEZ_WZORCE=1 to write them anew), and the damaged files under
// tests/data/plan/zle, each of which must be refused cleanly.

#include "model/blad.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/modele.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

const QString kKatalog = QStringLiteral(TABULON_TEST_DATA "/plan/");

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so a
// missing sample compares unequal to any non-empty bytes the builder makes.
std::string Czytaj(const QString& n)
{
    QFile f(n);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// One sample: its name relative to kKatalog and the bytes the builder makes for it.
struct Wzorzec {
    QString nazwa;
    std::string bajty;
};

// Builds ten old-version files, each named by its version padded to three digits (57 gives
// "wersja057.pln"), then bogaty.pln and migawka.pln. migawka.pln is bogaty with a cursor and
// always comes last, so callers can take w.back() as the snapshot's bytes.
std::vector<Wzorzec> Wzorce()
{
    std::vector<Wzorzec> w;
    for (int v : {57, 60, 68, 70, 74, 80, 82, 90, 97, 104}) {
        TStaryPlik p;
        p.Wersja = v;
        p.Okna = StanOkienBogaty();
        p.Okna.StaryHtml = TPolozenie{40, 30, 553, 397};
        w.push_back({QStringLiteral("wersja%1.pln").arg(v, 3, 10, QLatin1Char('0')), ZbudujStaryPlik(p)});
    }
    auto m = std::make_unique<TModel>();
    WypelnijModelBogaty(*m);
    w.push_back({QStringLiteral("bogaty.pln"), BajtyPlanu(*m, StanOkienBogaty())});
    const TKursorPlanu k{4, 2};
    w.push_back({QStringLiteral("migawka.pln"), BajtyPlanu(*m, StanOkienBogaty(), &k)});
    return w;
}

// Damaged files: a foreign version, a cut file, a count beyond the file.
std::vector<Wzorzec> ZleWzorce(const std::string& dobry)
{
    // Each damaged file starts from a copy of the good bytes, with one change.
    std::vector<Wzorzec> w;
    std::string b = dobry;
    // Byte 120 holds the layout version, the same byte the newest-layout test reads back. Writing
    // 105 there gives a version this reader does not know.
    b[120] = 105;
    w.push_back({QStringLiteral("zle/wersja105.pln"), b});
    b = dobry;
    // Read as a signed char, 0xE8 is negative, giving a version below zero.
    b[120] = static_cast<char>(0xE8);
    w.push_back({QStringLiteral("zle/wersja-ujemna.pln"), b});
    // The first half of the file, and below the first 60 bytes only, so the reader runs out of
    // data at two different depths.
    w.push_back({QStringLiteral("zle/uciety.pln"), dobry.substr(0, dobry.size() / 2)});
    w.push_back({QStringLiteral("zle/krotki-katalog.pln"), dobry.substr(0, 60)});
    b = dobry;
    b[121] = '\x7F';  // day count low byte: far beyond the week's capacity
    b[124] = '\x7F';
    w.push_back({QStringLiteral("zle/licznik-dni.pln"), b});
    return w;
}

// Only the presence of the variable counts, so any value it is set to turns on rewriting.
bool Odswiez() { return std::getenv("TABULON_ODSWIEZ_WZORCE") != nullptr; }

// In refresh mode each file is written first and then still compared. The comparison reads back
// what was just written, so it also checks the write itself.
void Sprawdz(const std::vector<Wzorzec>& w)
{
    for (const auto& p : w) {
        const QString n = kKatalog + p.nazwa;
        if (Odswiez()) {
            QFile f(n);
            // An ASSERT here returns only from Sprawdz, which skips the rest of the samples in
            // that list.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << n.toStdString();
            f.write(p.bajty.data(), static_cast<qint64>(p.bajty.size()));
        }
        EXPECT_TRUE(Czytaj(n) == p.bajty) << n.toStdString() << " differs from the builder";
    }
}

}  // namespace

TEST(SampleFiles, AgreeWithTheBuilder)
{
    const auto w = Wzorce();
    Sprawdz(w);
    // The damaged files are derived from migawka.pln, the last sample.
    Sprawdz(ZleWzorce(w.back().bajty));
}

TEST(SampleFiles, EverySoundOneReadsAndWritesInTheNewestLayout)
{
    for (const auto& p : Wzorce()) {
        SCOPED_TRACE(p.nazwa.toStdString());
        auto m = std::make_unique<TModel>();
        TStanOkien st;
        WyczyscRejestrBledow();
        TKursorPlanu k;
        const bool migawka = p.nazwa.startsWith(QStringLiteral("migawka"));
        // A cursor is passed only for the snapshot file, since only its bytes were built with one.
        ASSERT_TRUE(CzytajPlan(*m, st, kKatalog + p.nazwa, 2, migawka ? &k : nullptr));
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        // Whatever version was read, saving again writes the newest version at byte 120.
        EXPECT_EQ(static_cast<unsigned char>(BajtyPlanu(*m, st)[120]), kNajnowszaWersja);
    }
}

// Every file under zle/ (crashes found by fuzzing go there too) is refused
// with message 1, after message 4 for a foreign version, and changes nothing.
TEST(SampleFiles, BadFilesAreRefused)
{
    // Lists the folder itself rather than using ZleWzorce, so files placed there by hand are
    // checked too. The non-empty check stops a missing folder from passing with no files tested.
    const QStringList pliki = QDir(kKatalog + QStringLiteral("zle")).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(pliki.isEmpty());
    for (const QString& n : pliki) {
        SCOPED_TRACE(n.toStdString());
        auto m = std::make_unique<TModel>();
        WypelnijModelBogaty(*m);
        TStanOkien st = StanOkienBogaty();
        // The state before the read, to show that a refused file leaves both the model and the
        // window state unchanged.
        const std::string przed = BajtyPlanu(*m, st);
        WyczyscRejestrBledow();
        EXPECT_FALSE(CzytajPlan(*m, st, kKatalog + QStringLiteral("zle/") + n));
        ASSERT_FALSE(ZarejestrowaneBledy().empty());
        // The last message must be 1, even when message 4 came before it.
        EXPECT_EQ(ZarejestrowaneBledy().back(), 1);
        EXPECT_TRUE(BajtyPlanu(*m, st) == przed);
    }
}

#ifdef PLNTOOL
namespace {
struct Wynik {
    // kod stays -1 when the tool did not exit normally.
    int kod = -1;
    QByteArray wyjscie, bledy;
};
Wynik Uruchom(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral(PLNTOOL), argumenty);
    p.waitForFinished(60000);
    Wynik w;
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.wyjscie = p.readAllStandardOutput();
    w.bledy = p.readAllStandardError();
    return w;
}
}  // namespace

TEST(Plntool, DumpAndRewrite)
{
    QTemporaryDir katalog;
    for (const auto& p : Wzorce()) {
        if (p.nazwa.startsWith(QStringLiteral("migawka")))
            continue;
        SCOPED_TRACE(p.nazwa.toStdString());
        const Wynik zrzut = Uruchom({QStringLiteral("dump"), kKatalog + p.nazwa});
        ASSERT_EQ(zrzut.kod, 0) << zrzut.bledy.toStdString();
        EXPECT_TRUE(zrzut.wyjscie.contains("plan.wersja "));
        EXPECT_TRUE(zrzut.wyjscie.contains("okno.Tffplxml.planDla "));

        // rewritten twice: the second rewrite changes nothing, and the dump
        // of the rewritten file differs only where the newest layout does
        const QString raz = katalog.filePath(QStringLiteral("raz.pln"));
        const QString dwa = katalog.filePath(QStringLiteral("dwa.pln"));
        const QString trzy = katalog.filePath(QStringLiteral("trzy.pln"));
        // The first rewrite turns an old file into the newest layout. From there on, rewriting
        // must be stable, so the second and third results are compared.
        ASSERT_EQ(Uruchom({QStringLiteral("rewrite"), kKatalog + p.nazwa, raz}).kod, 0);
        ASSERT_EQ(Uruchom({QStringLiteral("rewrite"), raz, dwa}).kod, 0);
        ASSERT_EQ(Uruchom({QStringLiteral("rewrite"), dwa, trzy}).kod, 0);
        EXPECT_TRUE(Czytaj(dwa) == Czytaj(trzy));
        EXPECT_EQ(Uruchom({QStringLiteral("dump"), dwa}).wyjscie, Uruchom({QStringLiteral("dump"), trzy}).wyjscie);
    }
    // a file of this writer rewrites to itself at once
    const QString kopia = katalog.filePath(QStringLiteral("kopia.pln"));
    // bogaty.pln was written by this writer, so one rewrite must give identical bytes.
    ASSERT_EQ(Uruchom({QStringLiteral("rewrite"), kKatalog + QStringLiteral("bogaty.pln"), kopia}).kod, 0);
    EXPECT_TRUE(Czytaj(kopia) == Czytaj(kKatalog + QStringLiteral("bogaty.pln")));
}

TEST(Plntool, ExitCodes)
{
    QTemporaryDir katalog;
    // A foreign version exits with code 4 and reports both message 4 and message 1.
    const Wynik obca = Uruchom({QStringLiteral("dump"), kKatalog + QStringLiteral("zle/wersja105.pln")});
    EXPECT_EQ(obca.kod, 4);
    EXPECT_TRUE(obca.bledy.contains("komunikat 4:"));
    EXPECT_TRUE(obca.bledy.contains("komunikat 1:"));
    EXPECT_TRUE(QString::fromUtf8(obca.bledy).contains(QStringLiteral("Niewłaściwa wersja")));
    EXPECT_EQ(Uruchom({QStringLiteral("dump"), kKatalog + QStringLiteral("zle/uciety.pln")}).kod, 1);
    EXPECT_EQ(Uruchom({QStringLiteral("dump"), katalog.filePath(QStringLiteral("nie ma"))}).kod, 1);
    // A directory as the target cannot be written to and gives exit code 3.
    EXPECT_EQ(Uruchom({QStringLiteral("rewrite"), kKatalog + QStringLiteral("bogaty.pln"), katalog.path()}).kod, 3);
    // A missing command, a missing path, or an unknown command each give exit code 64.
    EXPECT_EQ(Uruchom({}).kod, 64);
    EXPECT_EQ(Uruchom({QStringLiteral("dump")}).kod, 64);
    EXPECT_EQ(Uruchom({QStringLiteral("nieznane"), QStringLiteral("x")}).kod, 64);
}
#endif
