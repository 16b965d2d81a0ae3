/*
 * Tests the clipboard path of TCellEdiModel. Copying asks OnOczkoToClipboard for each cell's
 * Windows-1250 text and joins cells with tabs and rows with CRLF; in Excel style, multi-line cells
 * are quoted. Pasting splits text with RozbierzTekstSchowka and hands each cell to
 * OnClipboardToOczko, starting at the cursor and dropping cells past the grid edge. With
 * SchowekFile set, a private stream carries a binary payload per cell instead.
 */
#include "controls/core/celledimodel.h"
#include "model/cp1250.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Celledi;

namespace {

// An owner whose cells are a map of Windows-1250 texts.
struct Wlasciciel {
    // Keys are data coordinates (x, y); a missing cell leaves the text it is asked for untouched.
    std::map<std::pair<int, int>, std::string> komorki;
    std::vector<std::string> wklejone;  // "x y text" in order of delivery

    void Podlacz(TCellEdiModel& g)
    {
        g.OnOczkoToClipboard = [this](TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*) {
            auto it = komorki.find({x, y});
            if (it != komorki.end())
                txt = it->second;
        };
        g.OnClipboardToOczko = [this](TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*) {
            komorki[{x, y}] = txt;
            wklejone.push_back(std::to_string(x) + " " + std::to_string(y) + " " + txt);
        };
    }
};

// Records each parsed cell as "column,row=text" in the order it is delivered.
std::vector<std::string> Rozbierz(const QString& t, bool excel)
{
    std::vector<std::string> v;
    RozbierzTekstSchowka(t, excel, [&v](int i, int j, std::string& s) {
        v.push_back(std::to_string(i) + "," + std::to_string(j) + "=" + s);
    });
    return v;
}

}  // namespace

TEST(Schowek, CopyText)
{
    TCellEdiModel g;
    Wlasciciel w;
    w.Podlacz(g);
    w.komorki[{0, 0}] = "a";
    w.komorki[{1, 0}] = "b";
    w.komorki[{0, 1}] = "c";
    // Selection counts the header row and column, so {1, 1, 2, 2} covers data cells (0,0) to
    // (1,1); the leading true makes copying use it.
    g.UstawSelection({1, 1, 2, 2});
    EXPECT_EQ(g.oczka_to_txt(true, 0, 0, 0, 0), "a\tb\r\nc\t\r\n");

    w.komorki[{3, 3}] = "x\r\ny";
    // CRLF inside a cell becomes LF and the cell is wrapped in quotes.
    EXPECT_EQ(g.oczka_to_txt(false, 3, 3, 4, 4), "\"x\ny\"\r\n");
    w.komorki[{3, 3}] = "x\ry \"z\"";
    // A lone CR also becomes LF, and each inner quote is doubled.
    EXPECT_EQ(g.oczka_to_txt(false, 3, 3, 4, 4), "\"x\ny \"\"z\"\"\"\r\n");
    g.SchowekExcelStyl = false;
    EXPECT_EQ(g.oczka_to_txt(false, 3, 3, 4, 4), "x\ny \"z\"\r\n");
    // One empty cell; a start outside the grid is put inside it; x2 past the
    // grid means the last column.
    EXPECT_EQ(g.oczka_to_txt(false, 4, 4, 5, 5), "\r\n");
    EXPECT_EQ(g.oczka_to_txt(false, -7, -2, 1, 1), "a\r\n");
    EXPECT_EQ(g.oczka_to_txt(false, 4, 0, 99, 1), "\r\n");
    // Start column 5 after end column 3 gives no text, not even a line break.
    EXPECT_EQ(g.oczka_to_txt(false, 5, 0, 3, 1), "");
}

TEST(Schowek, PasteParsing)
{
    struct Przypadek {
        const char16_t* tekst;
        bool excel;
        std::vector<std::string> komorki;
    };
    // A trailing tab adds no empty cell, and without Excel style the quoted LF splits the cell
    // into two rows.
    const std::vector<Przypadek> przypadki = {
        {u"1\t2\r\n3\t4\r\n", true, {"0,0=1", "1,0=2", "0,1=3", "1,1=4"}},
        // The last cell counts without a line break after it.
        {u"1\t2", true, {"0,0=1", "1,0=2"}},
        {u"word", true, {"0,0=word"}},
        {u"1\t", true, {"0,0=1"}},
        {u"\"p\nq\"\r\n", true, {"0,0=p\r\nq"}},
        {u"\"p\nq\"\r\n", false, {"0,0=p", "0,1=q"}},
        {u"a\t\r\n", true, {"0,0=a"}},
        // A quote inside a cell is a quote; "" inside quotes is one quote.
        {u"5\"\tx\r\ny\r\n", true, {"0,0=5\"", "1,0=x", "0,1=y"}},
        {u"\"say \"\"hi\"\"\"\t2\r\n", true, {"0,0=say \"hi\"", "1,0=2"}},
        {u"\"a\tb\"\tc\r\n", true, {"0,0=a\tb", "1,0=c"}},
        {u"", true, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Rozbierz(QString::fromUtf16(p.tekst), p.excel), p.komorki)
            << QString::fromUtf16(p.tekst).toStdString();
}

TEST(Schowek, PasteConvertsToWindows1250)
{
    // € exists in Windows-1250; the emoji does not and becomes a single "?".
    const auto v = Rozbierz(QStringLiteral("Łódź\tżółw €\U0001F600\r\n"), true);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], "0,0=" + Utf8NaCp1250("Łódź"));
    EXPECT_EQ(v[1], "1,0=" + Utf8NaCp1250("żółw €") + "?");
}

TEST(Schowek, PasteStartsAtTheCursorAndDropsCellsOutside)
{
    TCellEdiModel g;
    Wlasciciel w;
    w.Podlacz(g);
    // The cursor is in data coordinates: column 4 is the last of five, so only the first pasted
    // column fits, in rows 3 and 4.
    g.UstawKursor(4, 3);
    g.WklejTekst(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n"));
    EXPECT_EQ(w.wklejone, (std::vector<std::string>{"4 3 1", "4 4 4"}));
}

TEST(Schowek, CopyAndPasteThroughTheGridClipboard)
{
    TCellEdiModel g;
    Wlasciciel w;
    w.Podlacz(g);
    w.komorki[{0, 0}] = Utf8NaCp1250("Wykład \"A\"");
    w.komorki[{1, 0}] = Utf8NaCp1250("sala 12\r\nbud. Ż");
    g.UstawSelection({1, 1, 2, 1});
    std::uint16_t k = 'C';
    // Ctrl+C copies the selection and zeroes the key as consumed; Shift+Insert below pastes it at
    // the cursor.
    EXPECT_TRUE(g.KlawiszWDol(k, ssCtrl));
    EXPECT_EQ(k, 0);
    EXPECT_EQ(g.SchowekSystemowy()->Tekst(), QStringLiteral("Wykład \"A\"\t\"sala 12\nbud. Ż\"\r\n"));
    g.UstawKursor(0, 2);
    k = VK::Insert;
    EXPECT_TRUE(g.KlawiszWDol(k, ssShift));
    EXPECT_EQ(w.komorki[std::make_pair(0, 2)], w.komorki[std::make_pair(0, 0)]);
    EXPECT_EQ(w.komorki[std::make_pair(1, 2)], w.komorki[std::make_pair(1, 0)]);
}

TEST(Schowek, PrivateStreamCarriesPayloadAndSkipsTargetsOutside)
{
    TCellEdiModel g;
    g.SchowekFile = true;
    std::vector<std::string> zdarzenia;
    g.OnOczkoToClipboard = [](TCellEdiModel*, int x, int y, std::string&, TPamiecSchowka* s) {
        if (s)
            s->Zapis().PiszInt32(100 * x + y);
    };
    g.OnClipboardToOczko = [&](TCellEdiModel*, int x, int y, std::string&, TPamiecSchowka* s) {
        ASSERT_NE(s, nullptr);
        zdarzenia.push_back(std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(s->Odczyt().CzytajInt32()));
    };
    g.UstawSelection({1, 1, 2, 2});
    g.do_schowka();
    // Four copied cells of 12 bytes each.
    EXPECT_EQ(g.Strumien().Rozmiar(), 4 * 12);
    // Pasted at the selection; the cells beyond the last column are dropped
    // and their payloads skipped.
    g.UstawKursor(4, 0);
    // Only column 4 fits, so the payloads 0 and 1 from data column 0 arrive; the second column's
    // entries are skipped.
    g.ze_schowka();
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"4 0 0", "4 1 1"}));
    // One copy pastes many times.
    zdarzenia.clear();
    g.UstawKursor(0, 0);
    g.ze_schowka();
    g.ze_schowka();
    // Two pastes of four cells give eight events, so pasting does not use the stream up.
    EXPECT_EQ(zdarzenia.size(), 8u);
}

TEST(Schowek, TextFileExport)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("siatka.txt");
    TCellEdiModel g;
    // Exporting fails while no handler supplies cell texts.
    EXPECT_FALSE(g.to_txt_file(plik, 0, 0, 0, 0));  // no OnOczkoToClipboard
    Wlasciciel w;
    w.Podlacz(g);
    w.komorki[{0, 0}] = Utf8NaCp1250("ą");
    // F5 exports through OnToTxtFile, which sets the file and the range.
    g.OnToTxtFile = [&](TCellEdiModel*, QString& f, int&, int&, int& x2, int& y2) {
        f = plik;
        x2 = 1;
        y2 = 1;
    };
    std::uint16_t k = VK::F5;
    g.KlawiszWDol(k, 0);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the raw Windows-1250 bytes with CRLF.
    EXPECT_EQ(f.readAll().toStdString(), Utf8NaCp1250("ą") + "\r\n");
    // A missing directory makes the export return false.
    EXPECT_FALSE(g.to_txt_file(dir.filePath("brak/x.txt"), 0, 0, 1, 1));
}
