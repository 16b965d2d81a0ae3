// Exports into folders and files whose names are not UTF-8: every file lands
// under the very bytes of its name, and nothing goes under another name.
#include "model/konfiguracja.h"
#include "model/pliki.h"
#include "plan/stanokien.h"
#include "plan/zapis/zapisplanu.h"
#include "publish/stronahtml.h"
#include "tests/publish/strony.h"
#include "tests/support/instytucja.h"
#include "tests/support/katalog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#ifdef PLNTOOL
// Runs the tool with its arguments as bytes (the library's process class
// would recode them); the exit code.
int Narzedzie(std::vector<QByteArray> argumenty)
{
    // The tool path also becomes argv[0]. The argv entries point into the vector's own byte
    // buffers, which live until waitpid returns.
    argumenty.insert(argumenty.begin(), QByteArray(PLNTOOL));
    std::vector<char*> argv;
    for (QByteArray& a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t p = ::fork();
    // In the child, execv replaces the process; _exit(127) runs only if execv fails, and it skips
    // the test runner's atexit handlers.
    if (p == 0) {
        ::execv(PLNTOOL, argv.data());
        ::_exit(127);
    }
    int stan = 0;
    ::waitpid(p, &stan, 0);
    // A normal exit yields its status; death by a signal yields -1, which no expected status
    // matches.
    return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
}
#endif

// True only for an existing regular file with at least one byte; folders and empty files fail.
bool ZwyklyPlik(const QByteArray& sciezka)
{
    struct stat st {};
    return ::stat(sciezka.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// Removes a tree by raw bytes. Because lstat does not follow links, a link to a folder is unlinked
// rather than descended into.
void UsunDrzewo(const QByteArray& folder)
{
    for (const QByteArray& n : WpisyKatalogu(folder)) {
        const QByteArray s = folder + '/' + n;
        struct stat st {};
        if (::lstat(s.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            UsunDrzewo(s);
        else
            ::unlink(s.constData());
    }
    ::rmdir(folder.constData());
}

}  // namespace

TEST(ByteNames, EverySingleFileWriterWritesUnderTheBytesOfItsName)
{
    QTemporaryDir katalog;
    const QByteArray baza = katalog.path().toUtf8();
    Instytucja in(2, 3, 2, 2, 2, 1);
    const TStanOkien okna;
    SiatkaTestowa s(3, 3, true, true);
    const Publikacja::TUstawieniaHtml u;
    std::set<QByteArray> foldery;
    // 0xFF and 0xFE never occur in UTF-8, and 0xE9 alone is an unfinished multi-byte sequence, so
    // none of these names can be decoded as UTF-8.
    for (const char b : {'\xff', '\xfe', '\xe9'}) {
        const QByteArray folder = baza + "/pliki" + b;
        foldery.insert(QByteArray("pliki") + b);
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        const auto w = [&](const char* przedrostek, const char* koncowka) {
            return QByteArray(przedrostek) + b + koncowka;
        };
        EXPECT_TRUE(ZapiszPlan(in.m, okna, NazwaZBajtow(folder + '/' + w("plan", ".pln"))));
        const TKursorPlanu kursor;
        EXPECT_TRUE(ZapiszStan(in.m, okna, NazwaZBajtow(folder + '/' + w("migawka", ".pln")), kursor));
        TKonfiguracja k;
        k.OstatniPlan = NazwaZBajtow(folder + '/' + w("plan", ".pln"));
        EXPECT_TRUE(ZapiszKonfiguracje(NazwaZBajtow(folder + '/' + w("plan2025", ".cfg")), k));
        const TWynikZapisu strona = Publikacja::ZapiszStrone(s.g, u, NazwaZBajtow(folder + '/' + w("strona", ".html")));
        EXPECT_TRUE(strona.Udany) << strona.Komunikat.toStdString();
        const std::set<QByteArray> oczekiwane = {w("plan", ".pln"), w("migawka", ".pln"), w("plan2025", ".cfg"),
                                                 w("strona", ".html")};
        // Exactly the four expected names: a file written under a recoded spelling would show up
        // here as an extra entry.
        EXPECT_EQ(WpisyKatalogu(folder), oczekiwane);
        for (const QByteArray& n : oczekiwane)
            EXPECT_TRUE(ZwyklyPlik(folder + '/' + n)) << n.constData();
        // the settings file names the plan by its bytes, and the name reads back
        TKonfiguracja odczytana;
        ASSERT_TRUE(CzytajKonfiguracje(NazwaZBajtow(folder + '/' + w("plan2025", ".cfg")), odczytana));
        // The settings file must name the plan by its original bytes, and reading it back must
        // give those same bytes.
        EXPECT_EQ(BajtyNazwy(odczytana.OstatniPlan), folder + '/' + w("plan", ".pln"));
    }
    // The base holds only the three folders, so nothing landed beside them under another spelling.
    EXPECT_EQ(WpisyKatalogu(baza), foldery);
    // The tree is removed by bytes before QTemporaryDir does its own cleanup.
    UsunDrzewo(baza);
}

#if defined(PLNTOOL) && defined(TABULON_PRZYKLAD)
TEST(ByteNames, EveryExportOfTheToolLandsUnderTheBytesOfItsName)
{
    QTemporaryDir katalog;
    const QByteArray baza = katalog.path().toUtf8();
    const QByteArray plan(TABULON_PRZYKLAD);
    std::set<QByteArray> folderyBazy;
    for (const char b : {'\xff', '\xfe', '\xe9'}) {
        const QByteArray folder = baza + "/wyniki" + b;
        folderyBazy.insert(QByteArray("wyniki") + b);
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        const QByteArray strony = QByteArray("strony") + b, jeden = QByteArray("jeden") + b,
                         kal = QByteArray("kal") + b, xml = QByteArray("plan") + b + ".xml",
                         rtf = QByteArray("plany") + b + ".rtf", arkusz = QByteArray("arkusz") + b + ".txt",
                         pln = QByteArray("plan") + b + ".pln";
        // Each export writes to a name ending in the odd byte; HTML, iCalendar and one-file
        // exports write folders, the rest write single files.
        EXPECT_EQ(Narzedzie({"export", "html", plan, folder + '/' + strony, "--kind", "groups"}), 0);
        EXPECT_EQ(Narzedzie({"export", "html", plan, folder + '/' + jeden, "--kind", "rooms", "--one-file"}), 0);
        EXPECT_EQ(Narzedzie({"export", "ical", plan, folder + '/' + kal, "--kind", "teachers"}), 0);
        EXPECT_EQ(Narzedzie({"export", "xml", plan, folder + '/' + xml}), 0);
        EXPECT_EQ(Narzedzie({"export", "rtf", plan, folder + '/' + rtf}), 0);
        EXPECT_EQ(Narzedzie({"export", "sheet", plan, folder + '/' + arkusz}), 0);
        EXPECT_EQ(Narzedzie({"rewrite", plan, folder + '/' + pln}), 0);

        EXPECT_EQ(WpisyKatalogu(folder), (std::set<QByteArray>{strony, jeden, kal, xml, rtf, arkusz, pln}))
            << "byte " << static_cast<int>(static_cast<unsigned char>(b));
        for (const QByteArray& n : {xml, rtf, arkusz, pln})
            EXPECT_TRUE(ZwyklyPlik(folder + '/' + n)) << n.constData();

        const std::set<QByteArray> stronyGrup = WpisyKatalogu(folder + '/' + strony);
        // index.html plus one page per group, o1 to o12.
        EXPECT_EQ(stronyGrup.size(), 13u);
        EXPECT_TRUE(stronyGrup.count("index.html") && stronyGrup.count("o1.html") && stronyGrup.count("o12.html"));
        for (const QByteArray& n : stronyGrup)
            EXPECT_TRUE(ZwyklyPlik(folder + '/' + strony + '/' + n)) << n.constData();
        EXPECT_EQ(WpisyKatalogu(folder + '/' + jeden), (std::set<QByteArray>{"index.html"}));
        const std::set<QByteArray> kalendarze = WpisyKatalogu(folder + '/' + kal);
        // More than 2 entries: index.html, n1.ics and at least one other calendar.
        EXPECT_GT(kalendarze.size(), 2u);
        EXPECT_TRUE(kalendarze.count("index.html") && kalendarze.count("n1.ics"));
        for (const QByteArray& n : kalendarze)
            EXPECT_TRUE(ZwyklyPlik(folder + '/' + kal + '/' + n)) << n.constData();
    }
    // nothing under a name the library would spell (U+FFFD and the like)
    EXPECT_EQ(WpisyKatalogu(baza), folderyBazy);
    // The tree is removed by bytes before QTemporaryDir does its own cleanup.
    UsunDrzewo(baza);
}
#endif
