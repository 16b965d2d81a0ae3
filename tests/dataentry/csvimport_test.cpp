/*
 * Checks the CSV reader and the CSV import of a whole plan. TOrCsvReader splits code-page bytes
 * into comma cells, trims them and parses integer cells; its output is compared with a plain
 * reference rule over a fuzzing corpus and random text. ImportujFolderCsv and ImportujCsv rebuild
 * a TModel from the files of a folder, or from memory through a reader callback. These import
 * checks cover the sample folder's counts and objects, refusals that leave the open plan as it
 * was, and missing, unreadable or damaged files handled per file with a note. They also check that
 * what an import builds saves to plan bytes and reads back unchanged.
 */
#include "dataentry/csvimport.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/parametry.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/danecsv.h"
#include "tests/support/rura.h"
#include "tests/support/sekcje.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Resolves a test data folder by its short name through the support helper, so each case names
// only the folder.
QString Folder(const char* nazwa) { return FolderCsvTestu(nazwa); }

// The model holds names in the code page's bytes, so expected names written as UTF-8 literals are
// converted before comparing.
std::string W1250(const char* utf8) { return Utf8NaCp1250(utf8); }

// Parses the bytes through ReadBytes instead of a file and gathers every row in order, so a case
// compares the reader's whole output at once.
std::vector<QStringList> Wiersze(std::string_view bajty)
{
    TOrCsvReader r(QStringLiteral("x.csv"), ",");
    r.ReadBytes(bajty);
    std::vector<QStringList> w;
    for (int i = 0; i < r.RowCount(); ++i)
        w.push_back(r.Row(i));
    return w;
}

// Files given from memory; a name not in the map is a missing file.
TWynikImportuCsv ImportujZPamieci(const std::map<std::string, std::string>& pliki, TModel& m)
{
    // The callback looks up each requested name in the map and copies its bytes. Returning false
    // reports the file as missing, so any file left out of the map acts as absent, and the import
    // empties that part.
    return ImportujCsv(
        [&pliki](const char* nazwa, std::string& bajty) {
            auto it = pliki.find(nazwa);
            if (it == pliki.end())
                return false;
            bajty = it->second;
            return true;
        },
        m);
}

using Liczby = std::array<int, kPlikowCsv>;
// Per-file counts the sample folder yields, indexed as BrakPliku and Uwaga are. Index 1 is groups,
// 2 teachers, 3 subjects, 4 teams, 5 rooms, 6 curriculum cells read as integers and 7 assignments.
// 300 is 25 subjects times 12 groups.
const Liczby kLiczbyProbki = {5, 12, 20, 25, 4, 10, 300, 94};

class CsvImport : public ::testing::Test {
protected:
    // Each import test starts with an empty error register, so ZarejestrowaneBledy shows only the
    // errors that test's imports registered.
    void SetUp() override { WyczyscRejestrBledow(); }
};

}  // namespace

// ---- reader -------------------------------------------------------------------

TEST(CsvReader, SplitsLinesIntoTrimmedCells)
{
    // Each case gives raw bytes and the rows expected. A comma always splits, so quotes protect
    // nothing, and blanks and control bytes are trimmed from cell ends. An empty line is a row of
    // no cells, while a line of blanks is one empty cell. A final LF adds no row, and a lone CR
    // stays inside the cell.
    struct Case {
        const char* bajty;
        std::vector<QStringList> wiersze;
    } cases[] = {
        {"a,,b,", {{"a", "", "b", ""}}},
        {"  Jan Kowalski , Anna Nowak  ", {{"Jan Kowalski", "Anna Nowak"}}},
        {"\"Kowalski, Jan\",x", {{"\"Kowalski", "Jan\"", "x"}}},
        {"a\n\nb", {{"a"}, {}, {"b"}}},
        {"a\r\n\r\nb\r\n", {{"a"}, {}, {"b"}}},
        {"a\nb\n", {{"a"}, {"b"}}},
        {"a\n\n", {{"a"}, {}}},
        {"", {}},
        {"\n", {{}}},
        {" \t", {{""}}},
        {"\x01x\x7F,\x81y", {{"x", "y"}}},
        {"a\rb", {{"a\rb"}}},
    };
    // The input bytes are streamed into the failure message, so a failing case shows which input
    // broke.
    for (const auto& c : cases)
        EXPECT_EQ(Wiersze(c.bajty), c.wiersze) << c.bajty;
}

TEST(CsvReader, DecodesWindows1250)
{
    // Ś ź ą ę ł – in the code page's bytes.
    const auto w = Wiersze("\x8C\x9F\xB9\xEA\xB3 \x96,\xA5");
    // The space and the comma decode as ASCII, so the line splits into exactly two cells.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], QStringList({QString::fromUtf8("Śźąęł –"), QString::fromUtf8("Ą")}));
}

TEST(CsvReader, CellAccessAndIntegers)
{
    TOrCsvReader r(QStringLiteral("x.csv"), ",");
    // Row 0 has thirteen cells covering integer edge cases. An empty line follows, then a one-cell
    // line, so row 1 exists without cells and row 2 is the last row.
    r.ReadBytes("12,abc, -7 ,+3,,2147483647,2147483648,-2147483648,0x10,1e3,-,3.0,\xB9\n\nx");
    QString t;
    // A hit returns true and writes the cell text into t.
    EXPECT_TRUE(r.GetCell(0, 1, t));
    EXPECT_EQ(t, "abc");
    EXPECT_FALSE(r.GetCell(1, 0, t));  // empty line: a row without cells
    // Row 3 is past the end: the bytes hold rows 0 to 2 only.
    EXPECT_FALSE(r.GetCell(3, 0, t));
    EXPECT_FALSE(r.GetCell(-1, 0, t));
    // Column 13 is one past the thirteen cells of row 0.
    EXPECT_FALSE(r.GetCell(0, 13, t));
    // None of the failed lookups touched t, so it still holds the text of the last successful
    // GetCell.
    EXPECT_EQ(t, "abc");

    // Expected GetCellInt result per column of row 0. Only plain decimals count as numbers, with
    // an optional sign and surrounding blanks, within 32 bits. An empty cell, a word, 2147483648,
    // hex, an exponent, a lone sign, a decimal point and a non-ASCII byte are not numbers.
    struct Case {
        int kolumna;
        bool jest;
        int wartosc;
    } cases[] = {
        {0, true, 12},  {1, false, 0},         {2, true, -7},  {3, true, 3},
        {4, false, 0},  {5, true, 2147483647}, {6, false, 0},  {7, true, -2147483647 - 1},
        {8, false, 0},  {9, false, 0},         {10, false, 0}, {11, false, 0},
        {12, false, 0},
    };
    for (const auto& c : cases) {
        // v starts at 55, so the check shows that a cell which exists but is no integer sets the
        // value to 0 rather than leaving it.
        int v = 55;
        EXPECT_EQ(r.GetCellInt(0, c.kolumna, v), c.jest) << c.kolumna;
        EXPECT_EQ(v, c.wartosc) << c.kolumna;
    }
    // A cell that does not exist leaves the value alone.
    int v = 55;
    EXPECT_FALSE(r.GetCellInt(0, 13, v));
    EXPECT_FALSE(r.GetCellInt(1, 0, v));
    EXPECT_EQ(v, 55);
}

namespace {

// The reader's rule in its plainest form: lines at LF, a CR before it
// dropped, an empty line no cells, else every comma splits, each cell
// converted and trimmed of blanks and control characters.
std::vector<QStringList> WierszeWprost(std::string_view b)
{
    // Trims both ends of any character at or below U+0020 or in the Unicode control category. That
    // covers DEL and the C1 controls as well as blanks.
    auto obetnij = [](QString t) {
        auto tnij = [](QChar c) { return c.unicode() <= 0x20 || c.category() == QChar::Other_Control; };
        while (!t.isEmpty() && tnij(t.front()))
            t.remove(0, 1);
        while (!t.isEmpty() && tnij(t.back()))
            t.chop(1);
        return t;
    };
    std::vector<QStringList> w;
    std::size_t p = 0;
    // Each LF ends a line, and bytes that do not end in LF give a last line of their own. After a
    // final LF the loop simply stops, so no extra row is made.
    while (p < b.size()) {
        std::size_t k = b.find('\n', p);
        if (k == std::string_view::npos)
            k = b.size();
        std::string_view linia = b.substr(p, k - p);
        p = k + 1;
        // Only a CR directly before the LF is dropped; a CR elsewhere stays in the cell text.
        if (!linia.empty() && linia.back() == '\r')
            linia.remove_suffix(1);
        QStringList wiersz;
        // A line left empty after the CR is dropped yields a row with no cells. Any other line
        // yields at least one cell, even if that cell trims to nothing.
        if (!linia.empty()) {
            std::size_t a = 0;
            for (;;) {
                const std::size_t z = linia.find(',', a);
                // The cell is decoded from the code page before trimming, so trimming sees
                // characters, not bytes. A length of npos takes the rest of the line.
                wiersz.append(obetnij(Cp1250NaQString(linia.substr(a, z == std::string_view::npos ? z : z - a))));
                if (z == std::string_view::npos)
                    break;
                a = z + 1;
            }
        }
        w.push_back(wiersz);
    }
    return w;
}

}  // namespace

// Rows and cells are found in the bytes when asked: in any order of access,
// the same cells as the rule gives, over the fuzzing corpus and random text
// of the bytes that matter (separators, line ends, blanks, signs, digits, a
// byte the code page leaves undefined, a no-break space).
TEST(CsvReader, AnyOrderOfAccessGivesTheCellsOfTheRule)
{
    std::vector<std::string> wejscia;
    // Inputs start with every file of the fuzzing corpus, and a file that fails to open stops the
    // test.
    for (const QFileInfo& f : QDir(QStringLiteral(TABULON_TEST_DATA "/fuzz/csv")).entryInfoList(QDir::Files)) {
        QFile plik(f.filePath());
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
        wejscia.push_back(plik.readAll().toStdString());
    }
    // The comma is listed twice, so separators come up twice as often as any other byte in the
    // random text.
    const char alfabet[] = {',', ',', '\n', '\r', ' ', '\t', 'a', '1', '7', '-', '+', '\x81', '\xA0', '\xB9'};
    // A fixed seed gives the same random inputs and access orders on every run.
    std::mt19937 los(29);
    for (int i = 0; i < 300; ++i) {
        // Lengths run from 0 to 699 bytes, so an empty input can occur as well.
        std::string t(los() % 700, ' ');
        for (char& c : t)
            c = alfabet[los() % sizeof alfabet];
        wejscia.push_back(t);
    }
    // many rows, to pass the reader's marks of every 64th
    wejscia.push_back(std::string(1000, '\n') + "x,1\n" + std::string(130, '\n') + ",,2");

    for (const std::string& b : wejscia) {
        const auto wzor = WierszeWprost(b);
        TOrCsvReader r(QStringLiteral("x.csv"), ",");
        r.ReadBytes(b);
        // The row count must agree with the rule before any cell is compared.
        ASSERT_EQ(r.RowCount(), static_cast<int>(wzor.size()));
        const int wierszy = r.RowCount();
        QString t;
        // row by row, cell by cell, as the import walks them
        for (int w = 0; w < wierszy; ++w) {
            ASSERT_EQ(r.CellCount(w), wzor[static_cast<std::size_t>(w)].size()) << w;
            ASSERT_EQ(r.Row(w), wzor[static_cast<std::size_t>(w)]) << w;
        }
        // anywhere, backwards and beyond the ends included
        for (int i = 0; i < 400; ++i) {
            // Rows run from -1 to wierszy+1 and columns from -1 to 6, so lookups before the first
            // and after the last row and cell are mixed in.
            const int w = static_cast<int>(los() % static_cast<unsigned>(wierszy + 3)) - 1;
            const int k = static_cast<int>(los() % 8) - 1;
            // A lookup must succeed exactly when the row lies among the rule's rows and the column
            // lies among that row's cells.
            const bool jest = w >= 0 && w < wierszy && k >= 0 && k < wzor[static_cast<std::size_t>(w)].size();
            t = QStringLiteral("?");
            ASSERT_EQ(r.GetCell(w, k, t), jest) << w << "," << k;
            // Both start at -5. A missing cell must leave v untouched, while an existing cell that
            // CalkowitaCsv rejects must set v to 0.
            int v = -5, oczekiwana = -5;
            bool liczba = false;
            if (jest) {
                ASSERT_EQ(t, wzor[static_cast<std::size_t>(w)][k]);
                liczba = CalkowitaCsv(t, oczekiwana);
                if (!liczba)
                    oczekiwana = 0;
            }
            ASSERT_EQ(r.GetCellInt(w, k, v), liczba) << w << "," << k;
            ASSERT_EQ(v, oczekiwana) << w << "," << k;
        }
    }
}

TEST(CsvReader, MissingFileGivesNoRows)
{
    // A missing file leaves the reader unopened and without rows. The sample grupy.csv beside it
    // shows that Read does fill rows from an existing file, 12 of them.
    TOrCsvReader r(Folder("csv") + QStringLiteral("/nie_ma_takiego.csv"), ",");
    r.Read();
    EXPECT_FALSE(r.Opened());
    EXPECT_EQ(r.RowCount(), 0);

    TOrCsvReader g(Folder("csv") + QStringLiteral("/grupy.csv"), ",");
    g.Read();
    EXPECT_TRUE(g.Opened());
    EXPECT_EQ(g.RowCount(), 12);
}

// ---- the sample institution ------------------------------------------------------

TEST_F(CsvImport, SampleGivesItsCountsAndObjects)
{
    TModel m;
    // The option is set before the import, so the check at the end can show the import leaves
    // options alone.
    m.Opcje.ImiePrzedNazwiskiem = 0;
    const auto w = ImportujFolderCsv(Folder("csv"), m);
    ASSERT_TRUE(w.Udany()) << w.Blad;
    // Krok is -1 on success; a refusal reports the step where it stopped.
    EXPECT_EQ(w.Krok, -1);
    EXPECT_EQ(w.Liczby, kLiczbyProbki);
    for (int i = 0; i < kPlikowCsv; ++i) {
        EXPECT_FALSE(w.BrakPliku[static_cast<std::size_t>(i)]) << kPlikiCsv[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.Uwaga(i), QString());
    }
    // Etykieta gives a file's count as text; index 6 is the 300 curriculum cells.
    EXPECT_EQ(w.Etykieta(6), "300");
    EXPECT_FALSE(m.Prog.Zmieniony);  // the main window marks the plan
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(m.Opcje.ImiePrzedNazwiskiem, 0);  // options stay

    // The week: five days of eight hours, 40 slots, all shown.
    ASSERT_EQ(m.Dni.IleDni(), 5);
    // 40 slots are 5 days times 8 hours, so the last hour of the last day is Dni[4].Godziny[7].
    EXPECT_EQ(m.Dni.IleMomentow, 40);
    EXPECT_EQ(m.Dni.WidoczneMomenty, 40);
    EXPECT_EQ(m.Dni.Dni[4].Godziny[7].Etykieta, "15:30-16:15");

    // Records with Polish names in the code page, every table one slot per period.
    ASSERT_EQ(m.Oddzialy.Ile(), 12);
    EXPECT_EQ(m.Oddzialy[11].Nazwa, W1250("Zaoczni – Łódź"));
    EXPECT_EQ(m.Oddzialy[11].Liczebnosc, 22);
    EXPECT_EQ(m.Oddzialy[3].Przedmioty.Ile(), 40);
    ASSERT_EQ(m.Nauczyciele.Ile(), 20);
    EXPECT_EQ(m.Nauczyciele[16].Nazwisko, W1250("Źrebiec"));
    EXPECT_EQ(m.Nauczyciele[9].Imie, W1250("dr hab. Krzysztof"));
    EXPECT_EQ(m.Nauczyciele[9].LimitOkienek, 3);
    EXPECT_EQ(m.Nauczyciele[18].LimitOkienek, 0);  // no gap cell
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Ile(), 40);
    ASSERT_EQ(m.Sale.Ile(), 10);
    EXPECT_EQ(m.Sale[0].Nazwa, "Aula A");
    EXPECT_EQ(m.Sale[0].Pojemnosc, 150);
    EXPECT_EQ(m.Sale[9].Nazwa, W1250("Sala seminaryjna Ś"));
    EXPECT_EQ(m.Sale[9].Pojemnosc, 0);  // empty capacity cell

    // Subjects, partners named without regard to case, teams by index.
    ASSERT_EQ(m.Przedmioty.Ile(), 25);
    EXPECT_EQ(m.Przedmioty[2].Nazwa, W1250("Fizyka ogólna – wykład"));
    for (int p = 0; p < 25; ++p) {
        // Only subjects 11 to 14 have partners, 11 paired with 12 and 13 with 14; every other
        // subject holds kBrakIndeksu.
        const int oczekiwany = p == 11 ? 12 : p == 12 ? 11 : p == 13 ? 14 : p == 14 ? 13 : kBrakIndeksu;
        EXPECT_EQ(m.Przedmioty[p].Partner, oczekiwany) << p;
    }
    const std::vector<std::vector<short>> zespoly0 = {{3, 4, 7}};
    ASSERT_EQ(m.Przedmioty[0].Zespoly.Ile(), 1);
    EXPECT_EQ(m.Przedmioty[0].Zespoly[0].Grupy.Elementy(), zespoly0[0]);
    EXPECT_EQ(m.Przedmioty[22].Zespoly[0].Grupy.Elementy(), (std::vector<short>{5, 6, 8}));
    EXPECT_EQ(m.Przedmioty[18].Zespoly.Ile(), 0);  // a one-group row keeps no team

    // Curriculum and assignment exactly as the matrices say (row subject,
    // column group); every cell with hours has its teacher.
    TOrCsvReader godziny(Folder("csv") + QStringLiteral("/program_nauczania.csv"), ",");
    TOrCsvReader przydzial(Folder("csv") + QStringLiteral("/przydzial_czynnosci.csv"), ",");
    godziny.Read();
    przydzial.Read();
    for (int p = 0; p < 25; ++p)
        for (int g = 0; g < 12; ++g) {
            int h = -1, n = kBrakIndeksu;
            ASSERT_TRUE(godziny.GetCellInt(p, g, h));
            przydzial.GetCellInt(p, g, n);
            EXPECT_EQ(m.Prog.Godziny(m, g, p), h) << p << "," << g;
            // A teacher is expected only where the curriculum gives hours. A cell with 0 hours
            // must have none, whatever the assignment matrix says.
            EXPECT_EQ(m.Prog.Nauczyciel(m, g, p), h > 0 ? n : kBrakIndeksu) << p << "," << g;
        }
    // Spot check of one cell: group 7 of subject 0 has 4 hours taught by teacher 1.
    EXPECT_EQ(m.Prog.Godziny(m, 7, 0), 4);
    EXPECT_EQ(m.Prog.Nauczyciel(m, 7, 0), 1);
}

// The import leaves empty curriculum cells outside teams as they are instead
// of setting their 0 hours: the hours setter must indeed change nothing there.
TEST_F(CsvImport, ZeroHoursOutsideTeamsNeedNoSetter)
{
    TModel m;
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv"), m).Udany());
    // Sekcje renders the whole model, so equal renderings before and after show the setter calls
    // changed nothing.
    const std::string przed = Sekcje(m);
    int pustych = 0;
    for (int p = 0; p < m.Przedmioty.Ile(); ++p)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            if (m.Przedmioty[p].Program.Oczko(g) == TOczkoProg{} &&
                m.Przedmioty[p].Zespoly.ZespolGrupy(static_cast<short>(g)) < 0) {
                m.Prog.UstawGodziny(m, g, p, 0);
                ++pustych;
            }
    EXPECT_EQ(pustych, 300 - 94);
    EXPECT_EQ(Sekcje(m), przed);
}

TEST_F(CsvImport, CrLfLineEndsGiveTheSamePlan)
{
    TModel lf, crlf;
    // Importing the CR LF folder must give the same counts and a rendering equal to the LF import.
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv"), lf).Udany());
    const auto w = ImportujFolderCsv(Folder("csv-crlf"), crlf);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Liczby, kLiczbyProbki);
    EXPECT_EQ(Sekcje(crlf), Sekcje(lf));
}

// A second import starts from empty containers: nothing of the first is left.
TEST_F(CsvImport, ReimportReplacesEverything)
{
    TModel dwa, jeden;
    // A different folder is imported first, then the sample over it. The result must equal a fresh
    // sample import. Both models get the same option before the sample import, so only imported
    // data is compared.
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv-partnerzy"), dwa).Udany());
    dwa.Opcje.ImiePrzedNazwiskiem = 0;
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv"), dwa).Udany());
    jeden.Opcje.ImiePrzedNazwiskiem = 0;
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv"), jeden).Udany());
    EXPECT_EQ(Sekcje(dwa), Sekcje(jeden));

    // Files that name fewer records leave fewer records.
    const auto w = ImportujZPamieci({{"grupy.csv", "A\nB\n"}}, dwa);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(dwa.Oddzialy.Ile(), 2);
    EXPECT_EQ(dwa.Nauczyciele.Ile(), 0);
    EXPECT_EQ(dwa.Przedmioty.Ile(), 0);
    EXPECT_EQ(dwa.Sale.Ile(), 0);
    EXPECT_EQ(dwa.Dni.IleDni(), 0);
    EXPECT_EQ(dwa.Oddzialy[1].Przedmioty.Ile(), 0);
}

// ---- refusals ---------------------------------------------------------------------

TEST_F(CsvImport, RefusalLeavesTheOpenPlanUntouched)
{
    // Each case is a folder the import refuses, with the expected error code, the step reached and
    // the counts read up to that step.
    struct Case {
        const char* folder;
        int blad;
        int krok;
        Liczby liczby;
    } cases[] = {
        {"csv-dzien26", 6, 0, {2, 0, 0, 0, 0, 0, 0, 0}},
        {"csv-601nauczycieli", 12, 2, {5, 12, 600, 0, 0, 0, 0, 0}},
    };
    // Both values of the modified flag are tried, to show that a refusal keeps it either way.
    for (bool zmieniony : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.folder);
            TModel m;
            ASSERT_TRUE(ImportujFolderCsv(Folder("csv"), m).Udany());
            m.Prog.Zmieniony = zmieniony;
            const std::string przed = Sekcje(m);
            // Clearing after the sample import isolates the refused import's errors: exactly one,
            // its own code.
            WyczyscRejestrBledow();

            const auto w = ImportujFolderCsv(Folder(c.folder), m);
            EXPECT_FALSE(w.Udany());
            EXPECT_EQ(w.Blad, c.blad);
            EXPECT_EQ(w.Krok, c.krok);
            EXPECT_EQ(w.Liczby, c.liczby);
            EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{c.blad});
            EXPECT_EQ(Sekcje(m), przed);
            EXPECT_EQ(m.Prog.Zmieniony, zmieniony);
        }
    }
}

// Every capacity of the model stops the import with its own message.
TEST_F(CsvImport, CapacitiesAreRefusedWithTheirMessages)
{
    // Builds n lines, each holding the same row.
    auto wiersze = [](int n, const std::string& wiersz) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += wiersz + "\n";
        return s;
    };
    struct Case {
        std::string plik;
        int wierszy;
        int blad;
    } cases[] = {
        {"dni_i_godziny.csv", 391, 9},         {"grupy.csv", 401, 18},
        {"nauczyciele.csv", 601, 12},          {"przedmioty.csv", Pojemnosc::kPrzedmiotow + 1, 23},
        {"izby.csv", Pojemnosc::kSal + 1, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plik);
        TModel m;
        const std::string przed = Sekcje(m);
        WyczyscRejestrBledow();
        auto w = ImportujZPamieci({{c.plik, wiersze(c.wierszy, "x")}}, m);
        EXPECT_EQ(w.Blad, c.blad);
        EXPECT_EQ(Sekcje(m), przed);
        EXPECT_FALSE(m.Prog.Zmieniony);
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{c.blad});

        // One record fewer goes through.
        w = ImportujZPamieci({{c.plik, wiersze(c.wierszy - 1, "x")}}, m);
        EXPECT_TRUE(w.Udany()) << w.Blad;
        EXPECT_EQ(*std::max_element(w.Liczby.begin(), w.Liczby.end()), c.wierszy - 1);
    }
}

// ---- damaged files handled in place ------------------------------------------------

TEST_F(CsvImport, MissingFileEmptiesItsPartAndSaysSo)
{
    TModel m;
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv"), m).Udany());
    // The flag is cleared so the check below shows that an import with a missing file does not set
    // it.
    m.Prog.Zmieniony = false;
    const auto w = ImportujFolderCsv(Folder("csv-bez-grup"), m);
    ASSERT_TRUE(w.Udany());
    // Without groups, the team, curriculum and assignment counts fall to 0, while days, teachers,
    // subjects and rooms read in full.
    EXPECT_EQ(w.Liczby, (Liczby{5, 0, 20, 25, 0, 10, 0, 0}));
    EXPECT_TRUE(w.BrakPliku[1]);
    EXPECT_EQ(w.Uwaga(1), "brak pliku");
    EXPECT_EQ(w.Etykieta(1), "0");
    EXPECT_EQ(w.Uwaga(2), QString());
    EXPECT_EQ(m.Oddzialy.Ile(), 0);
    // Subjects exist, but their per-group tables and teams are empty because there are no groups.
    EXPECT_EQ(m.Przedmioty[0].Program.Ile(), 0);
    EXPECT_EQ(m.Przedmioty[0].Zespoly.Ile(), 0);
    EXPECT_FALSE(m.Prog.Zmieniony);

    // A folder that does not exist: every file missing, an empty plan.
    const auto pusty = ImportujFolderCsv(Folder("nie-ma-takiego-folderu"), m);
    ASSERT_TRUE(pusty.Udany());
    EXPECT_EQ(pusty.Liczby, Liczby{});
    for (bool brak : pusty.BrakPliku)
        EXPECT_TRUE(brak);
    EXPECT_EQ(m.Dni.IleDni(), 0);
    EXPECT_EQ(m.Nauczyciele.Ile(), 0);
}

TEST_F(CsvImport, CellsThatAreNoIntegersKeepTheDefaults)
{
    TModel m;
    const auto w = ImportujFolderCsv(Folder("csv-zle-liczby"), m);
    ASSERT_TRUE(w.Udany());
    // One curriculum cell less, and two assignments less: the cell without
    // hours and the teacher given by name.
    EXPECT_EQ(w.Liczby, (Liczby{5, 12, 20, 25, 4, 10, 299, 92}));
    EXPECT_EQ(m.Oddzialy[0].Liczebnosc, 0);  // "trzydzieści"
    EXPECT_EQ(m.Oddzialy[1].Liczebnosc, 0);  // "2.8e1"
    EXPECT_EQ(m.Oddzialy[2].Liczebnosc, 26);
    EXPECT_EQ(m.Nauczyciele[0].LimitOkienek, 3);  // "3,5" is two cells
    EXPECT_EQ(m.Nauczyciele[1].LimitOkienek, 0);  // "0x10"
    EXPECT_EQ(m.Sale[0].Pojemnosc, 0);            // "150 miejsc"
    EXPECT_EQ(m.Sale[1].Pojemnosc, 0);            // beyond 32 bits
    EXPECT_EQ(m.Prog.Godziny(m, 0, 21), 0);       // "abc"
    EXPECT_EQ(m.Prog.Nauczyciel(m, 0, 21), kBrakIndeksu);
    EXPECT_EQ(m.Prog.Godziny(m, 1, 21), 2);
    EXPECT_EQ(m.Prog.Nauczyciel(m, 1, 21), kBrakIndeksu);  // "Jankowski"
    EXPECT_EQ(m.Prog.Nauczyciel(m, 10, 21), 11);
}

TEST_F(CsvImport, TeacherIndicesOutOfRangeAreSkipped)
{
    TModel m;
    const auto w = ImportujFolderCsv(Folder("csv-nauczyciel-poza"), m);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Liczby[7], 92);
    EXPECT_EQ(m.Prog.Nauczyciel(m, 5, 6), kBrakIndeksu);  // 20 of 20 teachers
    EXPECT_EQ(m.Prog.Nauczyciel(m, 6, 6), kBrakIndeksu);  // -1
    EXPECT_EQ(m.Prog.Godziny(m, 5, 6), 3);
    EXPECT_EQ(m.Prog.Nauczyciel(m, 0, 24), kBrakIndeksu);  // a cell without hours
}

TEST_F(CsvImport, TeamsNamingNoSuchGroupOrSubject)
{
    TModel m;
    const auto w = ImportujFolderCsv(Folder("csv-zespol-poza"), m);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Liczby[4], 4);
    // Member groups of team z of subject p, in stored order.
    auto grupy = [&](int p, int z) { return m.Przedmioty[p].Zespoly[z].Grupy.Elementy(); };
    ASSERT_EQ(m.Przedmioty[2].Zespoly.Ile(), 1);
    EXPECT_EQ(grupy(2, 0), (std::vector<short>{0, 1}));     // group 12 left out
    EXPECT_EQ(grupy(0, 0), (std::vector<short>{3, 4, 7}));  // group -1 left out
    ASSERT_EQ(m.Przedmioty[5].Zespoly.Ile(), 1);            // [5, 99] keeps one group: dropped
    EXPECT_EQ(grupy(5, 0), (std::vector<short>{5, 6}));
    EXPECT_EQ(m.Przedmioty[22].Zespoly.Ile(), 1);
}

TEST_F(CsvImport, AGroupJoinsOneTeamOfASubjectAndHoursAndTeacherReachEveryMember)
{
    // group 2 is named by two teams of subject 0: the second leaves it out;
    // overlapping teams spread hours and a teacher to part of a team, and the
    // plan file would read back otherwise
    TModel m;
    // Six groups and one subject. The first team row gives subject 0 groups 1 and 2. The second
    // names groups 0, 2 and 5, but group 2 is already taken, leaving {0, 5}. Hours go only to
    // groups 0 and 5, while teacher 1 is assigned to groups 1 to 4.
    const auto w = ImportujZPamieci({{"grupy.csv", "a\nb\nc\nd\ne\nf\n"},
                                     {"nauczyciele.csv", "n0\nn1\n"},
                                     {"przedmioty.csv", "p0\n"},
                                     {"zespoly.csv", "0,1,2\n0,0,2,5\n"},
                                     {"program_nauczania.csv", "3,0,0,0,0,3\n"},
                                     {"przydzial_czynnosci.csv", "0,1,1,1,1,0\n"}},
                                    m);
    ASSERT_TRUE(w.Udany());
    ASSERT_EQ(m.Przedmioty[0].Zespoly.Ile(), 2);
    EXPECT_EQ(m.Przedmioty[0].Zespoly[0].Grupy.Elementy(), (std::vector<short>{1, 2}));
    EXPECT_EQ(m.Przedmioty[0].Zespoly[1].Grupy.Elementy(), (std::vector<short>{0, 5}));
    // Groups 1 to 4 have no hours, so teacher 1 must not be stored for them: a slot with a teacher
    // must have hours.
    for (int g = 0; g < 6; ++g) {
        const TOczkoProg& o = m.Przedmioty[0].Program.Oczko(g);
        EXPECT_TRUE(o.Godziny > 0 || o.Nauczyciel == kBrakIndeksu) << "group " << g;
    }
    const std::string bajty = BajtyPlanu(m, TStanOkien{});
    auto odczytany = std::make_unique<TModel>();
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlanZBajtow(*odczytany, okna, bajty));
    // The saved bytes must read back to the same rendering.
    EXPECT_EQ(Sekcje(*odczytany), Sekcje(m));
}

TEST_F(CsvImport, TeamRowsBuildTeamsOfTheirSubject)
{
    TModel m;
    // Team rows give a subject first, then its groups. "3,0" names one group and makes no team.
    // "3,0,1" and "3,2,4" become the two teams of subject 3. "7,0,1" names a subject beyond the
    // five, so only 2 teams count.
    const auto w = ImportujZPamieci({{"grupy.csv", "a\nb\nc\nd\ne\n"},
                                     {"przedmioty.csv", "p0\np1\np2\np3\np4\n"},
                                     {"zespoly.csv", "3,0\n3,0,1\n3,2,4\n7,0,1\n"}},
                                    m);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Liczby[4], 2);
    ASSERT_EQ(m.Przedmioty[3].Zespoly.Ile(), 2);
    EXPECT_EQ(m.Przedmioty[3].Zespoly[0].Grupy.Elementy(), (std::vector<short>{0, 1}));
    EXPECT_EQ(m.Przedmioty[3].Zespoly[1].Grupy.Elementy(), (std::vector<short>{2, 4}));
}

TEST_F(CsvImport, WhatTheImportBuildsThePlanFileHolds)
{
    // Each import goes through, and the plan it makes saves and reads back
    // as it was: a plan file keeps at most 65,535 teams of a subject and of
    // members in a team, and names of 255 bytes.
    std::string grupy;
    // 400 groups. The member case is one row for subject 0 whose 65,536 cells cycle through groups
    // 0 to 399, so repeats leave 400 members. The team-line case pairs each group with the next
    // for subject 1.
    for (int g = 0; g < 400; ++g)
        grupy += "g" + std::to_string(g) + "\n";
    std::string czlonkowie = "0";
    for (int c = 0; c < 65536; ++c)
        czlonkowie += "," + std::to_string(c % 400);
    std::string zespoly;
    for (int z = 0; z < 65536; ++z)
        zespoly += "1," + std::to_string(z % 400) + "," + std::to_string((z + 1) % 400) + "\n";
    // 300 bytes is longer than a plan file keeps, and the checks below expect names cut to
    // kMaksNapisu bytes.
    const std::string dluga(300, 'x');
    struct Przypadek {
        const char* opis;
        std::map<std::string, std::string> pliki;
        int zespolow;   // teams of subject 0 + subject 1
        int czlonkow;   // members of the first team
        int pominiete;  // teams left out
    };
    const Przypadek przypadki[] = {
        {"65,536 member cells",
         {{"grupy.csv", grupy}, {"przedmioty.csv", "a\nb\n"}, {"zespoly.csv", czlonkowie}},
         1,
         400,
         0},
        // a group joins one team of a subject: the pairs {0,1}, {2,3}, ...
        // take every group, and the lines after them bring nothing
        {"65,536 team lines",
         {{"grupy.csv", grupy}, {"przedmioty.csv", "a\nb\n"}, {"zespoly.csv", zespoly}},
         200,
         2,
         0},
        {"names of 300 bytes",
         {{"dni_i_godziny.csv", dluga + "\n"},
          {"grupy.csv", dluga + ",3\n"},
          {"nauczyciele.csv", dluga + "," + dluga + "\n"},
          {"przedmioty.csv", dluga + "\n"},
          {"izby.csv", dluga + "\n"}},
         0,
         0,
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TModel m;
        const auto w = ImportujZPamieci(p.pliki, m);
        ASSERT_TRUE(w.Udany());
        int zespolow = 0;
        for (int i = 0; i < m.Przedmioty.Ile(); ++i)
            zespolow += m.Przedmioty[i].Zespoly.Ile();
        EXPECT_EQ(zespolow, p.zespolow);
        EXPECT_EQ(w.Liczby[kZespolyCsv], p.zespolow);
        EXPECT_EQ(w.PominieteZespoly, p.pominiete);
        if (p.pominiete)
            EXPECT_EQ(w.Uwaga(kZespolyCsv), QStringLiteral("pominięte ponad limit: %1").arg(p.pominiete));
        if (p.czlonkow) {
            // Subject 0 holds the team in the member case and subject 1 the teams in the team-line
            // case, so the first subject that has teams is taken.
            const TGrupaZesp& z = m.Przedmioty[m.Przedmioty[0].Zespoly.Ile() ? 0 : 1].Zespoly;
            EXPECT_EQ(z[0].Grupy.Rozmiar(), p.czlonkow);
        }
        for (int i = 0; i < m.Oddzialy.Ile(); ++i)
            EXPECT_LE(m.Oddzialy[i].Nazwa.size(), kMaksNapisu);

        const std::string bajty = BajtyPlanu(m, TStanOkien{});
        auto odczytany = std::make_unique<TModel>();
        TStanOkien okna;
        TPowodOdmowy powod;
        // The reason for a refusal is collected so a failed read prints it.
        ASSERT_TRUE(CzytajPlanZBajtow(*odczytany, okna, bajty, 2, nullptr, &powod)) << powod.Opis();
        EXPECT_EQ(Sekcje(*odczytany), Sekcje(m));
        // Only the long-name case checks that group, teacher and hour names come back cut to
        // kMaksNapisu bytes.
        if (std::string(p.opis) == "names of 300 bytes") {
            EXPECT_EQ(odczytany->Oddzialy[0].Nazwa, dluga.substr(0, kMaksNapisu));
            EXPECT_EQ(odczytany->Nauczyciele[0].Imie, dluga.substr(0, kMaksNapisu));
            EXPECT_EQ(odczytany->Dni.Dni[0].Godziny[0].Etykieta, dluga.substr(0, kMaksNapisu));
        }
    }
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST_F(CsvImport, APipeOrADeviceIsAnUnreadableFileAtOnce)
{
    QTemporaryDir folder;
    for (const char* n : kPlikiCsv)
        ASSERT_TRUE(
            QFile::copy(Folder("csv") + u'/' + QString::fromLatin1(n), folder.filePath(QString::fromLatin1(n))));
    // In a copy of the sample, grupy.csv becomes a pipe that never gets a writer and izby.csv a
    // link to /dev/zero. Opening such a pipe for reading blocks and the device never ends, so both
    // must be judged unreadable without waiting.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("grupy.csv"))));
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("izby.csv"))));
    TRuraBezPisarza rura(folder.filePath(QStringLiteral("grupy.csv")));
    ASSERT_TRUE(rura.Utworzona());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("izby.csv"))));

    TModel m;
    TWynikImportuCsv w;
    // The import runs inside rura.Uruchom. Zwolniona staying false means the pipe never had to be
    // released, so the import did not wait.
    rura.Uruchom([&] { w = ImportujFolderCsv(folder.path(), m); });
    EXPECT_FALSE(rura.Zwolniona()) << "the import waited for a writer";
    ASSERT_TRUE(w.Udany());
    // Files 1 and 5 are the replaced group and room files. Both count as missing and unreadable,
    // and carry the same note.
    for (int plik : {1, 5}) {
        EXPECT_TRUE(w.BrakPliku[static_cast<std::size_t>(plik)]);
        EXPECT_TRUE(w.Nieczytelny[static_cast<std::size_t>(plik)]);
        EXPECT_EQ(w.Uwaga(plik), QStringLiteral("plik nieczytelny"));
    }
    EXPECT_EQ(m.Oddzialy.Ile(), 0);
    EXPECT_EQ(m.Sale.Ile(), 0);
    // The teacher file is read in full: an unreadable file empties only its own part.
    EXPECT_EQ(m.Nauczyciele.Ile(), 20);
    EXPECT_EQ(w.Uwaga(2), QString());
}

TEST_F(CsvImport, HoursBeyondTheLimitCountAsNoNumber)
{
    TModel m;
    const auto w = ImportujFolderCsv(Folder("csv-godziny-ponad"), m);
    ASSERT_TRUE(w.Udany());
    // Groups 0 to 2 of subject 10 hold values out of range, so the sample's 300 curriculum cells
    // drop to 297. A cell of 200 is still taken, so the limit lies between 200 and 201.
    EXPECT_EQ(w.Liczby[6], 297);
    EXPECT_EQ(w.Liczby[7], 91);  // the three cells without hours get no teacher
    for (int g : {0, 1, 2}) {
        EXPECT_EQ(m.Prog.Godziny(m, g, 10), 0) << g;  // 201, 300, -1
        EXPECT_EQ(m.Prog.Nauczyciel(m, g, 10), kBrakIndeksu) << g;
    }
    EXPECT_EQ(m.Prog.Godziny(m, 2, 15), 200);
}

TEST_F(CsvImport, PartnersStaySymmetric)
{
    TModel m;
    ASSERT_TRUE(ImportujFolderCsv(Folder("csv-partnerzy"), m).Udany());
    // "Analiza" took "Algebra", then "Fizyka - wykład" took it away; a subject
    // naming itself, an empty name and an unknown name pair nothing.
    std::map<int, int> pary = {{1, 2}, {2, 1}, {11, 12}, {12, 11}, {13, 14}, {14, 13}};
    for (int p = 0; p < m.Przedmioty.Ile(); ++p) {
        const int partner = m.Przedmioty[p].Partner;
        EXPECT_EQ(partner, pary.count(p) ? pary[p] : kBrakIndeksu) << p;
        // Whatever the pairing, each partner must point back to its subject.
        if (partner != kBrakIndeksu) {
            EXPECT_EQ(m.Przedmioty[partner].Partner, p);
        }
    }
}

// ---- folder -------------------------------------------------------------------------

TEST(CsvFolder, BesideTheProgramElseTheWorkingFolder)
{
    // FolderCsv prefers a csv folder beside the program and otherwise falls back to one in the
    // working folder. The test moves the working folder to a temporary one and moves it back at
    // the end.
    QTemporaryDir program, praca;
    ASSERT_TRUE(program.isValid() && praca.isValid());
    TParametryUruchomieniowe p;
    p.FolderProgramu = program.path() + u'/';
    const QString biezacy = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(praca.path()));
    // No csv folder exists beside the program yet, so the working folder's csv path is returned,
    // even though that folder does not exist either.
    EXPECT_EQ(FolderCsv(p), QDir(praca.path()).filePath("csv") + u'/');
    ASSERT_TRUE(QDir(program.path()).mkdir("csv"));
    // Once the program's csv folder exists, it wins over the working folder.
    EXPECT_EQ(FolderCsv(p), QDir(program.path()).filePath("csv") + u'/');
    QDir::setCurrent(biezacy);
}
