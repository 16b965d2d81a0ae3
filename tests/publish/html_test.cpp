// The HTML page or table of one grid.
#include "publish/stronahtml.h"
#include "tests/publish/strony.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <cstring>

using namespace Publikacja;

namespace {

// TColor keeps red in the low byte: 0x000000FF is written as #FF0000 in the page below, while the
// grey reads the same in either byte order.
constexpr TColor kSzary = 0x00C0C0C0;
constexpr TColor kCzerwony = 0x000000FF;

// Two days by one period with both headers: a two-line cell, a red cell
// whose text needs escaping, grey header cells.
struct MalaSiatka : SiatkaTestowa {
    // Two data columns by one data row; the two flags decide whether the top header row and the
    // left header column exist, which changes the table's width and row count in the headers test.
    explicit MalaSiatka(bool gorne = true, bool lewe = true) : SiatkaTestowa(2, 1, gorne, lewe)
    {
        g.UstawInfoKolor(kSzary);
        g.UstawOczkoKolor(kBialy);
        // The widths add up in the fixed-size rule: 30 for the left header plus 70 and 70 gives
        // the 170px of the full page, and 140px when the left header is off.
        g.UstawSzerInfo(30);
        g.UstawSzerIo(0, 70);
        g.UstawSzerIo(1, 70);
        TCzcionka f = g.Font();
        f.rozmiar = 8;
        f.kolor = 0;
        g.UstawFont(f);
        g.UstawDefaultJust(1);
        // Cells are keyed by column and row, with -1 for the header row or column: {0, -1} heads
        // the first day, {-1, 0} the first period.
        Oczka[{0, -1}] = {{U("Pn")}};
        Oczka[{1, -1}] = {{U("Wt")}};
        Oczka[{-1, 0}] = {{U("1.")}};
        Oczka[{0, 0}] = {{U("A\r\nB")}};
        // The third field gives this cell its own colour, written as a background style; cells
        // left in the grid's white data colour get no style.
        Oczka[{1, 0}] = {{U("x<y & z")}, 1, kCzerwony};
    }
};

// Only the text before the table is set; every other line of the expected page comes from the
// defaults of TUstawieniaHtml.
TUstawieniaHtml Ustawienia()
{
    TUstawieniaHtml u;
    u.Przed = "Data";
    return u;
}

// The exact bytes pin the defaults: ISO-8859-2, a corner cell of "&nbsp" with no semicolon, widths
// only in the first row, "\r\n" turned into "<br>", escaped markup, and no line break after
// "</html>".
TEST(HtmlPage, WholePageOfASmallGridByteForByte)
{
    MalaSiatka s;
    const std::string oczekiwana =
        "<html><head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">\r\n"
        "<meta http-equiv=\"Content-Language\" content=\"pl\">\r\n"
        "<meta name=\"Description\" content=\"Plan\">\r\n"
        "<title>Tygodniowy plan lekcji</title>\r\n"
        "<style type=\"text/css\">\r\n"
        "body {font:bold 14px verdana,sans-serif;background-color:#A6CAF0;color:#FFFFFF}\r\n"
        "table {table-layout: fixed; width: 170px; font:normal 8pt verdana,sans-serif; color:#000000; "
        "text-align:center; border: 1px solid black;}\r\n"
        "td {overflow: hidden; white-space: nowrap}\r\n"
        "</style>\r\n"
        "</head>\r\n"
        "<body>\r\n"
        "Oto nasz plan lekcji ...<p><br>\r\n"
        "Data<br>\r\n"
        "<table cellspacing=\"0\" cellpadding=\"1\" rules=all>\r\n"
        "<tr valign=top>\r\n"
        "<td style=\"width:30px; background-color:#C0C0C0\">&nbsp</td>\r\n"
        "<td style=\"width:70px; background-color:#C0C0C0\">Pn</td>\r\n"
        "<td style=\"width:70px; background-color:#C0C0C0\">Wt</td>\r\n"
        "</tr>\r\n"
        "<tr valign=top>\r\n"
        "<td style=\"background-color:#C0C0C0\">1.</td>\r\n"
        "<td>A<br>B</td>\r\n"
        "<td style=\"background-color:#FF0000\">x&lt;y &amp; z</td>\r\n"
        "</tr>\r\n"
        "</table>\r\n"
        "<p><br>\r\n"
        "</body>\r\n"
        "</html>";
    const std::string t = StronaHtml(s.g, Ustawienia());
    EXPECT_EQ(t, oczekiwana);
    EXPECT_TRUE(LinieCrLfProczOstatniej(t));
}

TEST(HtmlPage, TableModeAppendsBeforeTextTableAndAfterTextOnly)
{
    MalaSiatka s;
    TUstawieniaHtml u = Ustawienia();
    u.Krata = false;
    u.Margines = 3;
    std::string cel = "poprzednie\r\n";
    // WstawTabele appends to what the string already holds.
    WstawTabele(cel, s.g, u, "oczko");
    const std::string strona = StronaHtml(s.g, u);
    const std::size_t od = strona.find("Data<br>");
    const std::size_t doKonca = strona.find("</body>");
    ASSERT_NE(od, std::string::npos);
    // The expected text is the page from the before-text up to "</body>", with the class put into
    // the table tag just after the 10 bytes of "Data<br>\r\n"; so table mode writes the page's
    // before-text, table and after-text, and no head or body.
    EXPECT_EQ(cel,
              "poprzednie\r\n" + strona.substr(od, doKonca - od)
                                     .replace(strlen("Data<br>\r\n"), strlen("<table "), "<table class=\"oczko\" "));
    // Krata off gives rules=none, and Margines 3 becomes the cellpadding.
    EXPECT_NE(cel.find("<table class=\"oczko\" cellspacing=\"0\" cellpadding=\"3\" rules=none>\r\n"),
              std::string::npos);
}

// Which header rows and columns are written, and where the widths go.
TEST(HtmlPage, HeadersAndWidthsFollowTheHandlersAndTheFixedSizeBox)
{
    // Per case: the two header flags and the fixed-size flag, then the rows and cells per row the
    // Python reader finds, whether a corner cell is written, and the start of the CSS table rule.
    struct Przypadek {
        bool gorne, lewe, staly;
        int wierszy, kolumnWWierszu;
        bool naroznik;
        const char* regula;
    };
    const Przypadek przypadki[] = {
        {true, true, true, 2, 3, true, "table {table-layout: fixed; width: 170px; font:normal"},
        {false, false, true, 1, 2, false, "table {table-layout: fixed; width: 140px; font:normal"},
        {true, false, true, 2, 2, false, "table {table-layout: fixed; width: 140px; font:normal"},
        {false, true, false, 1, 3, false, "table {font:normal 8pt"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.gorne << p.lewe << p.staly);
        MalaSiatka s(p.gorne, p.lewe);
        TUstawieniaHtml u = Ustawienia();
        u.StalyRozmiar = p.staly;
        const std::string t = StronaHtml(s.g, u);
        EXPECT_NE(t.find(p.regula), std::string::npos) << t;
        Folder f;
        f.Zapisz("a.html", t);
        // The reader script decodes the file with the given charset and returns JSON keyed by file
        // path, whose "tabele" holds each table as rows of cell texts.
        const QJsonObject o = Python("czytaj_html.py", {QStringLiteral("iso-8859-2"), f.Plik("a.html")});
        const QJsonArray wiersze = o[f.Plik("a.html")].toObject()["tabele"].toArray()[0].toArray();
        ASSERT_EQ(wiersze.size(), p.wierszy);
        for (const auto& w : wiersze)
            EXPECT_EQ(w.toArray().size(), p.kolumnWWierszu);
        // the corner cell only with both headers
        EXPECT_EQ(t.find(">&nbsp</td>") != std::string::npos, p.naroznik);
        // widths only when asked, and only in the first row written
        const std::size_t pierwsza = t.find("<td style=\"width:");
        EXPECT_EQ(pierwsza != std::string::npos, p.staly);
        if (p.staly) {
            // The second row starts at the first row tag after the first "</tr>"; no width may
            // follow it.
            const std::size_t drugiWiersz = t.find("<tr valign=top>", t.find("</tr>"));
            EXPECT_EQ(t.find("width:", drugiWiersz), std::string::npos);
        }
    }
}

TEST(HtmlPage, SubCellsJoinWithLineBreaksAndAnEmptyCellIsNbsp)
{
    // Leading empty sub-cells are dropped and the rest are joined with "<br>", so an empty one in
    // the middle gives two breaks and a trailing one a final break; no text at all gives "&nbsp",
    // and a lone "\r" breaks a line too.
    const std::vector<std::pair<std::vector<const char*>, std::string>> przypadki = {
        {{"A", "", "B"}, "<td>A<br><br>B</td>"},
        {{"", "A", ""}, "<td>A<br></td>"},
        {{"", ""}, "<td>&nbsp</td>"},
        {{}, "<td>&nbsp</td>"},
        {{"a\r\nb\rc"}, "<td>a<br>b<br>c</td>"},
        {{"<b>&"}, "<td>&lt;b&gt;&amp;</td>"},
    };
    for (const auto& [teksty, oczekiwane] : przypadki) {
        // One cell, no headers, white cells and no fixed size, so the cell is a bare "<td>" and is
        // matched as a whole line between CRLFs.
        SiatkaTestowa s(1, 1, false, false);
        s.g.UstawOczkoKolor(kBialy);
        OczkoTestowe o;
        for (const char* t : teksty)
            o.Teksty.push_back(U(t));
        s.Oczka[{0, 0}] = o;
        TUstawieniaHtml u;
        u.StalyRozmiar = false;
        const std::string t = StronaHtml(s.g, u);
        EXPECT_NE(t.find("\r\n" + oczekiwane + "\r\n"), std::string::npos) << oczekiwane << "\n" << t;
    }
}

TEST(HtmlPage, HeaderCellsKeepTheirColourUnlessTheHandlerSetsTheDataColour)
{
    MalaSiatka s;
    // Giving the first day's header the data colour leaves it with no style, while the other
    // header keeps the grey header colour.
    s.Oczka[{0, -1}] = {{U("Pn")}, 1, kBialy};
    TUstawieniaHtml u = Ustawienia();
    u.StalyRozmiar = false;
    const std::string t = StronaHtml(s.g, u);
    EXPECT_NE(t.find("<td>Pn</td>"), std::string::npos);
    EXPECT_NE(t.find("<td style=\"background-color:#C0C0C0\">Wt</td>"), std::string::npos);
}

TEST(HtmlPage, TextsAroundTheTableNeedMoreThanOneCharacter)
{
    // An empty or one-character text writes nothing; a longer one is written as given and followed
    // by "<br>\r\n", before and after the table alike.
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"", ""}, {"x", ""}, {"<p>", "<p><br>\r\n"}, {"a\r\nb", "a\r\nb<br>\r\n"}};
    for (const auto& [tekst, oczekiwane] : przypadki) {
        MalaSiatka s;
        TUstawieniaHtml u;
        u.Przed = tekst;
        u.Po = tekst;
        std::string cel;
        WstawTabele(cel, s.g, u);
        EXPECT_TRUE(cel.starts_with(oczekiwane + "<table ")) << cel;
        EXPECT_TRUE(cel.ends_with("</table>\r\n" + oczekiwane)) << cel;
    }
}

// Polish letters, an en dash and markup characters in the title, a cell and
// the typed texts, in every encoding; the typed texts stay markup.
TEST(HtmlPage, EveryEncodingRecodesAfterEscapingAndDeclaresItsCharset)
{
    // kodowanie is the setting's code, charset the name the page declares, pythonowe the codec the
    // reader script decodes with.
    struct Przypadek {
        int kodowanie;
        const char* charset;
        const char* pythonowe;
    };
    for (const Przypadek& p : {Przypadek{0, "iso-8859-2", "iso-8859-2"}, Przypadek{1, "utf-8", "utf-8"},
                               Przypadek{2, "Windows-1250", "cp1250"}}) {
        SCOPED_TRACE(p.charset);
        MalaSiatka s;
        s.Oczka[{0, 0}] = {{U("Łódź – <ż> & \"ą\"")}};
        TUstawieniaHtml u;
        u.Kodowanie = p.kodowanie;
        // The typed texts are given in Windows-1250 through W, while the cell text comes from the
        // grid as Unicode.
        u.Tytul = W("Plan <Ść> & co");
        u.Wstep = W("<i>Wstęp</i>");
        u.Przed = W("<b>Źródło</b>");
        const std::string t = StronaHtml(s.g, u);
        EXPECT_NE(t.find(std::string("charset=") + p.charset + "\">"), std::string::npos);
        EXPECT_NE(t.find("<title>"), std::string::npos);
        EXPECT_NE(t.find("&lt;"), std::string::npos);
        Folder f;
        f.Zapisz("a.html", t);
        const QJsonObject o =
            Python("czytaj_html.py", {QString::fromLatin1(p.pythonowe), f.Plik("a.html")})[f.Plik("a.html")].toObject();
        // The title's markup is escaped in the page, so the parser gives back the typed "<" and
        // "&".
        EXPECT_EQ(o["tytul"].toString(), U("Plan <Ść> & co"));
        const QJsonArray wiersze = o["tabele"].toArray()[0].toArray();
        EXPECT_EQ(wiersze[1].toArray()[1].toString(), U("Łódź – <ż> & \"ą\""));
        // the typed texts are markup: their tags are not shown as text
        EXPECT_TRUE(o["tekst"].toString().contains(U("Wstęp")));
        EXPECT_FALSE(o["tekst"].toString().contains(U("<i>")));
        EXPECT_TRUE(o["tekst"].toString().contains(U("Źródło")));
        // iconv from UTF-8 to UTF-8 exits with 0 only when every byte sequence in the file is
        // valid UTF-8.
        if (p.kodowanie == 1) {
            EXPECT_EQ(
                Uruchom(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                                  QStringLiteral("UTF-8"), f.Plik("a.html")}),
                0);
        }
    }
    // "Łódź": one byte a letter in ISO-8859-2, two in UTF-8
    EXPECT_EQ(KodIZnaczniki(0, W("Łódź")).size(), 4u);
    // "Ł", "ó" and "ź" take two bytes each and "d" one, so 7; code 2 keeps the Windows-1250 bytes
    // unchanged.
    EXPECT_EQ(KodIZnaczniki(1, W("Łódź")).size(), 7u);
    EXPECT_EQ(KodIZnaczniki(2, W("Łódź")), W("Łódź"));
}

TEST(HtmlPage, NumbersOutsideTheControlsAreClamped)
{
    MalaSiatka s;
    TUstawieniaHtml u;
    // Font size 0 comes out as 1px, margin 999 as cellpadding 50, and the unknown encoding code 7
    // falls to Windows-1250, the charset of code 2.
    u.RozmiarCzcionki = 0;
    u.Margines = 999;
    u.Kodowanie = 7;
    const std::string t = StronaHtml(s.g, u);
    EXPECT_NE(t.find("font:bold 1px"), std::string::npos);
    EXPECT_NE(t.find("cellpadding=\"50\""), std::string::npos);
    EXPECT_NE(t.find("charset=Windows-1250"), std::string::npos);
}

TEST(HtmlPage, TidyFindsNoErrors)
{
    // JestProgram has already failed the test when tidy is missing; returning only skips the
    // checks that need it.
    if (!JestProgram(QStringLiteral("tidy")))
        return;
    Folder f;
    // Checked with and without the top header row, in UTF-8.
    for (bool gorne : {false, true}) {
        MalaSiatka s(gorne, true);
        TUstawieniaHtml u;
        u.Kodowanie = 1;
        f.Zapisz("a.html", StronaHtml(s.g, u));
        std::string wyjscie;
        // 0 clean, 1 warnings (no doctype, obsolete attributes, "&nbsp" without ';'), 2 errors
        EXPECT_LE(Uruchom(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"), f.Plik("a.html")}), 1);
    }
}

TEST(HtmlPage, FailedWritesNameTheFileAndLeaveWhatWasThere)
{
    MalaSiatka s;
    const TUstawieniaHtml u;
    Folder f;
    const std::string stary = "stara strona";
    f.Zapisz("a.html", stary);
    // With a size limit of 100, below the page's length, the write must fail and its message must
    // name the target file.
    ZLimitemRozmiaru(100, [&] {
        const TWynikZapisu w = ZapiszStrone(s.g, u, f.Plik("a.html"));
        EXPECT_FALSE(w.Udany);
        EXPECT_TRUE(w.Komunikat.contains(f.Plik("a.html"))) << w.Komunikat.toStdString();
    });
    // The helper hands over a path to write into while the folder cannot be written to.
    ZFolderemTylkoDoOdczytu(f.dir.path(), [&](const QString& cel) {
        const QString plik = cel + QStringLiteral("/a.html");
        const TWynikZapisu w = ZapiszStrone(s.g, u, plik);
        EXPECT_FALSE(w.Udany);
        EXPECT_TRUE(w.Komunikat.contains(plik)) << w.Komunikat.toStdString();
    });
    // A directory under the target name makes the third write fail.
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("b.html")));
    const TWynikZapisu w = ZapiszStrone(s.g, u, f.Plik("b.html"));
    EXPECT_FALSE(w.Udany);
    EXPECT_TRUE(w.Komunikat.contains(f.Plik("b.html")));
    // After the three failures the folder's only file is a.html with its old text: no partial or
    // temporary file is left behind.
    EXPECT_EQ(f.Zawartosc(), (std::map<QString, std::string>{{QStringLiteral("a.html"), stary}}));
    // A write that works stores exactly the bytes StronaHtml returns.
    ASSERT_TRUE(ZapiszStrone(s.g, u, f.Plik("a.html")).Udany);
    EXPECT_EQ(CzytajPlik(f.Plik("a.html")), StronaHtml(s.g, u));
}

}  // namespace
