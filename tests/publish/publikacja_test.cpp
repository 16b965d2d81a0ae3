// The HTML publication of every plan of a kind.
#include "model/pliki.h"
#include "publish/publikacjahtml.h"
#include "tests/publish/strony.h"
#include "tests/support/katalog.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <sys/stat.h>

using namespace Publikacja;

namespace {

// The sample plan (12 groups) with its window states and working model.
struct Przyklad {
    // okna is declared before m because members are initialised in declaration order, and
    // PlanPrzykladowy writes the window states into it.
    TStanOkien okna;
    std::unique_ptr<TModel> m = PlanPrzykladowy(&okna);
    std::unique_ptr<TPlan> plan;
    std::unique_ptr<TZrodloPublikacji> zrodlo;

    Przyklad()
    {
        // When the sample cannot be read, m is null and plan and zrodlo stay null, so tests must
        // pass WYMAGA_PRZYKLADU before dereferencing them.
        if (!m)
            return;
        plan = std::make_unique<TPlan>(*m);
        plan->Przelicz();
        zrodlo = std::make_unique<TZrodloPublikacji>(TZrodloPublikacji{*m, *plan, okna, {}});
    }
};

#ifdef TABULON_PRZYKLAD
// With a sample plan, an unreadable file fails the test; without one, the test is skipped.
#define WYMAGA_PRZYKLADU(p) ASSERT_TRUE((p).m) << "the sample plan cannot be read"
#else
#define WYMAGA_PRZYKLADU(p) GTEST_SKIP() << "this build makes no sample plan"
#endif

// Encodings 0, 1 and 2 are read back as ISO-8859-2, UTF-8 and cp1250. The text before each table
// holds a Polish letter and a tag.
TStanPlHtml Stan(bool oddzielne, int kodowanie = 1)
{
    TStanPlHtml st;
    st.OddzielnePliki = oddzielne;
    st.Kodowanie = kodowanie;
    st.Przed = W("Przed tabelą<br>");
    return st;
}

// Runs czytaj_html.py with the encoding name first and then the files. The result is a JSON object
// keyed by file path.
QJsonObject Czytaj(const char* kodowanie, const QStringList& pliki)
{
    return Python("czytaj_html.py", QStringList{QString::fromLatin1(kodowanie)} + pliki);
}

TEST(HtmlPublication, MenuRowsOfFiveAndEveryLinkResolvesToAPage)
{
    Przyklad p;
    WYMAGA_PRZYKLADU(p);
    ASSERT_EQ(p.m->Oddzialy.Ile(), 12);
    Folder f;
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(*p.zrodlo, kPublGrupy);
    const TWynikZapisu w = pub.Publikuj(Stan(true), pisarz, f.Plik("plan.html"));
    ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();

    QStringList pliki = f.Pliki();
    // The main page plus 12 plan pages.
    ASSERT_EQ(pliki.size(), 13);
    for (QString& n : pliki)
        n = f.Plik(n);
    const QJsonObject o = Czytaj("utf-8", pliki);
    const QJsonObject glowna = o[f.Plik("plan.html")].toObject();
    const QJsonArray menu = glowna["tabele"].toArray()[0].toArray();
    // 12 links in rows of five give rows of 5, 5 and 2.
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[0].toArray().size(), 5);
    EXPECT_EQ(menu[1].toArray().size(), 5);
    EXPECT_EQ(menu[2].toArray().size(), 2);
    // the last row is not closed
    const std::string t = CzytajPlik(f.Plik("plan.html"));
    // The last row ends with the link cell and goes straight into </table>, without </tr>.
    EXPECT_NE(t.find("</a></td></table>\r\n"), std::string::npos);
    EXPECT_TRUE(LinieCrLfProczOstatniej(t));
    // With separate files, the main page carries no cell-layout style.
    EXPECT_EQ(t.find("table.oczko"), std::string::npos);
    EXPECT_EQ(t.find("td {"), std::string::npos);

    const QJsonArray linki = glowna["linki"].toArray();
    ASSERT_EQ(linki.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const QString href = linki[i].toArray()[0].toString();
        // Links come in group order as o1.html, o2.html and so on, each with its group's name.
        EXPECT_EQ(href, QStringLiteral("o%1.html").arg(i + 1));
        EXPECT_EQ(linki[i].toArray()[1].toString(), Cp1250NaQString(p.m->Oddzialy[i].Nazwa));
        // every plan page is the group's micro-plan: its name, then a table of
        // the shown days by the periods
        const QJsonObject strona = o[f.Plik(href)].toObject();
        ASSERT_FALSE(strona.isEmpty()) << href.toStdString();
        EXPECT_TRUE(strona["tekst"].toString().contains(Cp1250NaQString(p.m->Oddzialy[i].Nazwa)));
        const QJsonArray tabela = strona["tabele"].toArray()[0].toArray();
        // Rows are the longest visible day's periods plus a header row; columns are the visible
        // days plus a header column.
        EXPECT_EQ(tabela.size(), p.m->Dni.IleGodzinDnia(p.m->Dni.NajdluzszyWidocznyDzien) + 1);
        EXPECT_EQ(tabela[0].toArray().size(), p.m->Dni.WidoczneDni + 1);
        const std::string s = CzytajPlik(f.Plik(href));
        EXPECT_NE(s.find("table {"), std::string::npos);
        EXPECT_EQ(s.find("class=\"oczko\""), std::string::npos);
        EXPECT_TRUE(LinieCrLfProczOstatniej(s));
    }
}

TEST(HtmlPublication, OneFileCarriesEveryPlanUnderItsAnchor)
{
    Przyklad p;
    WYMAGA_PRZYKLADU(p);
    Folder f;
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(*p.zrodlo, kPublNauczyciele);
    TStanPlHtml st = Stan(false);
    // Zero links a row must still publish, and it puts each link in its own menu row, so the menu
    // table has n rows.
    st.LinkowWWierszu = 0;  // as a damaged file may bring: one link a row
    ASSERT_TRUE(pub.Publikuj(st, pisarz, f.Plik("plan.html")).Udany);
    EXPECT_EQ(f.Pliki(), QStringList{QStringLiteral("plan.html")});

    const int n = p.m->Nauczyciele.Ile();
    const QJsonObject o = Czytaj("utf-8", {f.Plik("plan.html")})[f.Plik("plan.html")].toObject();
    const QJsonArray tabele = o["tabele"].toArray();
    // the menu, a plan per teacher, the footer
    ASSERT_EQ(tabele.size(), n + 2);
    EXPECT_EQ(tabele[0].toArray().size(), n);
    QStringList kotwice;
    for (const auto& k : o["kotwice"].toArray())
        kotwice << k.toString();
    for (const auto& l : o["linki"].toArray()) {
        const QString href = l.toArray()[0].toString();
        // In one file, every link is an in-page anchor, and each target must exist among the
        // file's anchors.
        ASSERT_TRUE(href.startsWith(QLatin1Char('#')));
        EXPECT_TRUE(kotwice.contains(href.mid(1))) << href.toStdString();
    }
    const std::string t = CzytajPlik(f.Plik("plan.html"));
    // Unlike separate pages, the single file carries the fixed-layout cell style.
    EXPECT_NE(t.find("table.oczko {table-layout: fixed; width: "), std::string::npos);
    EXPECT_NE(t.find("; margin-top: 2px; border: 1px solid black;}\r\ntd {overflow: hidden; white-space: nowrap}\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("<hr><a name=\"1\"></a>"), std::string::npos);
    // the text before repeats around every plan
    std::size_t ile = 0;
    // The search leaves out the Polish letter of the text before each table, so the count is made
    // on ASCII bytes only; it must equal the number of plans.
    for (std::size_t i = t.find("Przed tabel"); i != std::string::npos; i = t.find("Przed tabel", i + 1))
        ++ile;
    EXPECT_EQ(ile, static_cast<std::size_t>(n));
    // the writer keeps what the publication used
    EXPECT_EQ(pisarz.Przed, st.Przed);
    EXPECT_EQ(pisarz.Kodowanie, 1);
}

// Names with "&", "<", quotes, Polish letters and an en dash (which
// ISO-8859-2 lacks) in the menu, the headings and the pages' introductions.
TEST(HtmlPublication, AwkwardNamesReadBackInEveryEncoding)
{
    Przyklad p;
    WYMAGA_PRZYKLADU(p);
    UtrudnijNazwy(*p.m);
    struct Przypadek {
        int kodowanie;
        const char* pythonowe;
    };
    for (const Przypadek& k : {Przypadek{0, "iso-8859-2"}, Przypadek{1, "utf-8"}, Przypadek{2, "cp1250"}}) {
        for (bool oddzielne : {true, false}) {
            for (int rodzaj : {kPublNauczyciele, kPublGrupy, kPublSale}) {
                SCOPED_TRACE(testing::Message() << k.pythonowe << " separate " << oddzielne << " kind " << rodzaj);
                Folder f;
                TUstawieniaHtml pisarz;
                TPublikacjaHtml pub(*p.zrodlo, rodzaj);
                ASSERT_TRUE(pub.Publikuj(Stan(oddzielne, k.kodowanie), pisarz, f.Plik("plan.html")).Udany);
                // The first entity's awkward name must appear as the first menu link and in its
                // plan's text.
                const QString nazwa = Cp1250NaQString(NazwaEncji(*p.m, rodzaj, 0));
                QStringList pliki{f.Plik("plan.html")};
                if (oddzielne)
                    pliki << f.Plik(NazwaStronyPlanu(rodzaj, 0));
                const QJsonObject o = Czytaj(k.pythonowe, pliki);
                const QJsonObject glowna = o[pliki[0]].toObject();
                EXPECT_EQ(glowna["linki"].toArray()[0].toArray()[1].toString(), nazwa);
                EXPECT_TRUE(o[pliki.back()].toObject()["tekst"].toString().contains(nazwa));
                // Only UTF-8 output is checked with iconv.
                if (k.kodowanie != 1)
                    continue;
                // iconv fails on invalid input, so a UTF-8 to UTF-8 run that exits with 0 shows
                // the file is valid UTF-8.
                for (const QString& plik : pliki)
                    EXPECT_EQ(Uruchom(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                                                QStringLiteral("-t"), QStringLiteral("UTF-8"), plik}),
                              0);
            }
        }
    }
}

TEST(HtmlPublication, AKindWithoutEntitiesWritesTheMainPageOnly)
{
    Instytucja in(2, 3, 2, 2, 2, 0);
    TPlan plan(in.m);
    plan.Przelicz();
    TStanOkien okna;
    const TZrodloPublikacji z{in.m, plan, okna, {}};
    Folder f;
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(z, kPublSale);
    // This institution has no entities of the room kind, so only the main page is written.
    ASSERT_TRUE(pub.Publikuj(Stan(true), pisarz, f.Plik("sale.html")).Udany);
    EXPECT_EQ(f.Pliki(), QStringList{QStringLiteral("sale.html")});
    // The menu table is written but stays empty.
    EXPECT_NE(CzytajPlik(f.Plik("sale.html")).find("<table width=\"100%\">\r\n</table>\r\n"), std::string::npos);
}

TEST(HtmlPublication, AMainPageNamedLikeAPlanPageIsRefused)
{
    Instytucja in(2, 3, 2, 2, 2, 1);
    TPlan plan(in.m);
    plan.Przelicz();
    TStanOkien okna;
    const TZrodloPublikacji z{in.m, plan, okna, {}};
    Folder f;
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(z, kPublGrupy);
    // A main page named with the kind's letter and digits is refused, whatever the number, even
    // past the count of groups; the message names the file and nothing is written.
    for (const char* zla : {"o1.html", "o2.html", "o17.html"}) {
        const TWynikZapisu w = pub.Publikuj(Stan(true), pisarz, f.Plik(zla));
        EXPECT_FALSE(w.Udany) << zla;
        EXPECT_TRUE(w.Komunikat.contains(QString::fromLatin1(zla)));
    }
    EXPECT_TRUE(f.Pliki().isEmpty());
    // another kind's letter, or more than letter and digits, is a name like any other
    for (const char* dobra : {"n1.html", "o1a.html", "plan-o1.html"})
        EXPECT_TRUE(pub.Publikuj(Stan(true), pisarz, f.Plik(dobra)).Udany) << dobra;
}

TEST(HtmlPublication, FailedFilesAreReportedTogetherAndLeaveWhatWasThere)
{
    // This institution has five groups, so its plan pages are o1 to o5.
    Instytucja in(2, 3, 5, 2, 2, 1);
    TPlan plan(in.m);
    plan.Przelicz();
    TStanOkien okna;
    const TZrodloPublikacji z{in.m, plan, okna, {}};
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(z, kPublGrupy);
    Folder f;
    f.Zapisz("plan.html", "stara strona");
    f.Zapisz("o1.html", "stary plan");

    // folders in place of two plan pages: every other page is written, and
    // one message names both
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("o2.html")));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("o4.html")));
    // The pages blocked by folders fail together: one message names both, while o1, o3, o5 and the
    // main page are still written.
    const TWynikZapisu w = pub.Publikuj(Stan(true), pisarz, f.Plik("plan.html"));
    EXPECT_FALSE(w.Udany);
    EXPECT_TRUE(w.Komunikat.contains(f.Plik("o2.html")));
    EXPECT_TRUE(w.Komunikat.contains(f.Plik("o4.html")));
    EXPECT_EQ(f.Pliki(), (QStringList{"o1.html", "o3.html", "o5.html", "plan.html"}));
    EXPECT_TRUE(QFileInfo(f.Plik("o2.html")).isDir());
    QDir(f.dir.path()).rmdir(QStringLiteral("o2.html"));
    QDir(f.dir.path()).rmdir(QStringLiteral("o4.html"));

    // a full disk stops at the main page, a read-only folder too
    const auto przed = f.Zawartosc();
    // With a 100-byte size limit, writing stops at the main page, so the message does not name
    // o1.html.
    ZLimitemRozmiaru(100, [&] {
        const TWynikZapisu d = pub.Publikuj(Stan(true), pisarz, f.Plik("plan.html"));
        EXPECT_FALSE(d.Udany);
        EXPECT_TRUE(d.Komunikat.contains(f.Plik("plan.html"))) << d.Komunikat.toStdString();
        EXPECT_FALSE(d.Komunikat.contains(QStringLiteral("o1.html")));
    });
    ZFolderemTylkoDoOdczytu(f.dir.path(), [&](const QString& cel) {
        const TWynikZapisu d = pub.Publikuj(Stan(true), pisarz, cel + QStringLiteral("/plan.html"));
        EXPECT_FALSE(d.Udany);
        EXPECT_TRUE(d.Komunikat.contains(cel + QStringLiteral("/plan.html"))) << d.Komunikat.toStdString();
    });
    // Neither failure changed any file already in the folder.
    EXPECT_EQ(f.Zawartosc(), przed);
}

}  // namespace

namespace {

#ifdef PLNTOOL
// The developer tool drives the same writers with the plan file's settings.
TEST(Plntool, PublishesPagesAndCalendarsOfTheSample)
{
#ifndef TABULON_PRZYKLAD
    GTEST_SKIP() << "this build makes no sample plan";
#else
    Przyklad p;
    ASSERT_TRUE(p.m);
    const QString narzedzie = QString::fromUtf8(PLNTOOL);
    const QString plan = QString::fromUtf8(TABULON_PRZYKLAD);
    Folder f;
    ASSERT_EQ(Uruchom(narzedzie, {"export", "html", plan, f.Plik("strony"), "--kind", "groups", "--encoding", "1"}), 0);
    // The main page plus one page per group.
    EXPECT_EQ(QDir(f.Plik("strony")).entryList(QDir::Files).size(), 13);
    // the same bytes as the core with the plan file's settings
    TStanPlHtml st = p.okna.PlHtml;
    st.Kodowanie = 1;
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(*p.zrodlo, kPublGrupy);
    // Group index 2 is page o3, and the tool's file must match the core's bytes under the plan's
    // own settings.
    EXPECT_EQ(CzytajPlik(f.Plik("strony/o3.html")), pub.StronaPlanu(2, st, pisarz));

    ASSERT_EQ(Uruchom(narzedzie, {"export", "html", plan, f.Plik("jeden"), "--kind", "rooms", "--one-file"}), 0);
    EXPECT_EQ(QDir(f.Plik("jeden")).entryList(QDir::Files), QStringList{QStringLiteral("index.html")});

    ASSERT_EQ(Uruchom(narzedzie, {"export", "ical", plan, f.Plik("kal"), "--kind", "teachers"}), 0);
    EXPECT_EQ(QDir(f.Plik("kal")).entryList({QStringLiteral("n*.ics")}, QDir::Files).size(), p.m->Nauczyciele.Ile());
    EXPECT_TRUE(QFileInfo::exists(f.Plik("kal/index.html")));

    // The tool refuses these option combinations with exit status 64.
    EXPECT_EQ(Uruchom(narzedzie, {"export", "ical", plan, f.Plik("x"), "--kind", "rooms"}), 64);
    EXPECT_EQ(Uruchom(narzedzie, {"export", "html", plan, f.Plik("x"), "--encoding", "3"}), 64);
#endif
}
#endif

}  // namespace

namespace {

// Pages go to a temporary file first: a new page still gets the rights a
// new file gets (a web server must read it), an old page keeps its own.
TEST(HtmlPublication, PagesGetTheRightsOfANewFileOrKeepTheOldOnes)
{
    Instytucja in(2, 3, 2, 2, 2, 1);
    TPlan plan(in.m);
    plan.Przelicz();
    TStanOkien okna;
    const TZrodloPublikacji z{in.m, plan, okna, {}};
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(z, kPublGrupy);
    Folder f;
    f.Zapisz("o2.html", "stary plan");
    ASSERT_TRUE(QFile::setPermissions(f.Plik("o2.html"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    // umask 022 makes a new file's expected rights 0644 whatever the runner's own mask is; the old
    // mask is restored right after publishing.
    const mode_t maska = ::umask(022);
    const TWynikZapisu w = pub.Publikuj(Stan(true), pisarz, f.Plik("plan.html"));
    ::umask(maska);
    ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();
    EXPECT_EQ(f.Pliki(), (QStringList{"o1.html", "o2.html", "plan.html"}));
    const auto prawa = [&](const char* n) {
        struct stat st {};
        ::stat(QFile::encodeName(f.Plik(n)).constData(), &st);
        return st.st_mode & 0777;
    };
    // The new page gets 0644; the old page keeps its 0640, yet its contents are replaced.
    EXPECT_EQ(prawa("o1.html"), 0644u);
    EXPECT_EQ(prawa("o2.html"), 0640u);
    EXPECT_NE(CzytajPlik(f.Plik("o2.html")), "stary plan");
}

TEST(HtmlPublication, PagesAndIndexLandUnderTheBytesOfTheirNames)
{
    Instytucja in(2, 3, 2, 2, 2, 1);
    TPlan plan(in.m);
    plan.Przelicz();
    TStanOkien okna;
    const TZrodloPublikacji z{in.m, plan, okna, {}};
    TUstawieniaHtml pisarz;
    TPublikacjaHtml pub(z, kPublGrupy);
    Folder f;
    for (const char b : {'\xff', '\xfe', '\xe9'}) {
        for (const bool oddzielne : {true, false}) {
            // Each pass uses a fresh folder that is emptied and removed at the end, so the next
            // mkdir succeeds.
            const QByteArray folder = f.dir.path().toUtf8() + "/www" + b;
            ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
            const QByteArray indeks = QByteArray("plan") + b + ".html";
            const TWynikZapisu w = pub.Publikuj(Stan(oddzielne), pisarz, NazwaZBajtow(folder + '/' + indeks));
            ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();
            const std::set<QByteArray> oczekiwane =
                oddzielne ? std::set<QByteArray>{indeks, "o1.html", "o2.html"} : std::set<QByteArray>{indeks};
            EXPECT_EQ(WpisyKatalogu(folder), oczekiwane);
            EXPECT_NE(WczytajPlik(NazwaZBajtow(folder + '/' + indeks)).find("</html>"), std::string::npos);
            OproznijKatalog(folder);
            ::rmdir(folder.constData());
        }
    }
    // After all passes, nothing is left in the temporary folder.
    EXPECT_TRUE(WpisyKatalogu(f.dir.path().toUtf8()).empty());
}

}  // namespace
