#include "controls/celledi.h"
#include "model/cp1250.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Celledi;

namespace {

using Komorka = std::pair<int, int>;

// A test owner: cells are Windows-1250 texts in a map; every event is logged.
struct Wlasciciel {
    std::map<Komorka, std::string> dane;
    std::multiset<Komorka> pytane;  // cells asked through OnOczko
    std::set<int> gorne, lewe;      // header cells asked
    std::vector<std::string> log;

    void Podlacz(TCellEdi& g)
    {
        g.OnOczko = [this](TCellEdiModel*, int x, int y, TTekstOczka& a) {
            pytane.insert({x, y});
            auto it = dane.find({x, y});
            if (it != dane.end())
                a.UstawTekst(0, Cp1250NaQString(it->second));
        };
        g.OnTopInfo = [this](TCellEdiModel*, int poz, TTekstOczka&) { gorne.insert(poz); };
        g.OnLeftInfo = [this](TCellEdiModel*, int poz, TTekstOczka&) { lewe.insert(poz); };
        g.OnOczkoToClipboard = [this](TCellEdiModel*, int x, int y, std::string& t, TPamiecSchowka*) {
            auto it = dane.find({x, y});
            if (it != dane.end())
                t = it->second;
        };
        g.OnClipboardToOczko = [this](TCellEdiModel*, int x, int y, std::string& t, TPamiecSchowka*) {
            dane[{x, y}] = t;
        };
        g.OnAkcja = [this](TCellEdiModel*, int x, int y, std::uint16_t& k, int b, TShiftState) {
            Zapisz("akcja", {x, y, k, b});
        };
        g.OnAkcjaEdit = [this](TCellEdiModel*, int x, int y, std::uint16_t& k, int b) { Zapisz("edit", {x, y, k, b}); };
        g.OnZmianaKomorki = [this](TCellEdiModel*, int x, int y) { Zapisz("zmiana", {x, y}); };
    }
    void Zapisz(const char* co, std::initializer_list<int> v)
    {
        std::string s = co;
        for (int x : v)
            s += " " + std::to_string(x);
        log.push_back(s);
    }
};

// A shown grid of a fixed size on the offscreen platform.
struct Siatka {
    TCellEdi g;
    Wlasciciel w;
    explicit Siatka(int ilx = 5, int ily = 5, QSize rozmiar = QSize(500, 300))
    {
        w.Podlacz(g);
        g.UstawIlx(ilx);
        g.UstawIly(ily);
        g.resize(rozmiar);
        g.show();
        QApplication::processEvents();
    }
    void Maluj()
    {
        w.pytane.clear();
        w.gorne.clear();
        w.lewe.clear();
        g.viewport()->repaint();
    }
    QPoint Srodek(int col, int row) const { return g.CellRectQ(col, row).center(); }
};

}  // namespace

TEST(CellEdi, AsksForExactlyTheVisibleCells)
{
    Siatka s(401, 9751, QSize(700, 420));
    const QRect widok = s.g.viewport()->rect();
    auto oczekiwane = [&] {
        std::set<Komorka> v;
        for (int row = s.g.PierwszyWidocznyWiersz(); row < s.g.RowCount(); ++row) {
            const QRect rr = s.g.CellRectQ(0, row);
            if (rr.top() >= widok.height())
                break;
            for (int col = s.g.PierwszaWidocznaKolumna(); col < s.g.ColCount(); ++col) {
                const QRect r = s.g.CellRectQ(col, row);
                if (r.left() >= widok.width())
                    break;
                v.insert({col - 1, row - 1});
            }
        }
        return v;
    };
    for (const Komorka& start : {Komorka{1, 1}, Komorka{200, 5000}, Komorka{s.g.MaksLeftCol(), s.g.MaksTopRow()}}) {
        s.g.UstawLeftCol(start.first);
        s.g.UstawTopRow(start.second);
        s.Maluj();
        const std::set<Komorka> exp = oczekiwane();
        ASSERT_FALSE(exp.empty());
        EXPECT_LT(exp.size(), 200u);
        EXPECT_EQ(std::set<Komorka>(s.w.pytane.begin(), s.w.pytane.end()), exp);
        EXPECT_EQ(s.w.pytane.size(), exp.size());  // each once
        EXPECT_EQ(*s.w.gorne.begin(), s.g.PierwszaWidocznaKolumna() - 1);
        EXPECT_EQ(*s.w.lewe.begin(), s.g.PierwszyWidocznyWiersz() - 1);
    }
}

TEST(CellEdi, KeysGiveVirtualKeyCodesAndCharacters)
{
    Siatka s;
    QTest::keyClick(&s.g, Qt::Key_Delete);
    QTest::keyClick(&s.g, Qt::Key_P);
    QTest::keyClick(&s.g, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QTest::keyClick(&s.g, Qt::Key_Right);
    QTest::keyClick(&s.g, Qt::Key_F5);
    const std::vector<std::string> oczekiwane = {
        "akcja 0 0 46 0",  "edit 0 0 126 0",   // Delete: no DEL character after it
        "akcja 0 0 80 0",  "edit 0 0 112 0",   // P, then the character 'p'
        "akcja 0 0 17 0",  "akcja 0 0 107 0",  // Ctrl, then keypad plus; no character
        "zmiana 0 0",                          // the arrow: no owner key event
        "akcja 1 0 116 0",                     // F5 without a text file owner
    };
    EXPECT_EQ(s.w.log, oczekiwane);
    // Polish letters typed reach OnAkcjaEdit as UTF-16 code units.
    s.w.log.clear();
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ą"));
    QApplication::sendEvent(&s.g, &e);
    EXPECT_EQ(s.w.log, std::vector<std::string>{"edit 1 0 261 0"});
}

TEST(CellEdi, ConsumedKeyHidesOnlyItsOwnCharacter)
{
    Siatka s;
    s.g.OnAkcja = [](TCellEdiModel*, int, int, std::uint16_t& k, int, TShiftState) {
        if (k == 'A')
            k = 0;
    };
    QTest::keyClick(&s.g, Qt::Key_A);
    QTest::keyClick(&s.g, Qt::Key_B);
    EXPECT_EQ(s.w.log, std::vector<std::string>{"edit 0 0 98 0"});
}

TEST(CellEdi, ClicksGiveEventsAndCoordinates)
{
    Siatka s;
    std::vector<std::string> z;
    auto dopisz = [&z](std::string t) { z.push_back(std::move(t)); };
    s.g.OnTopInfoAkcja = [&](TCellEdiModel*, int poz, int b, TShiftState) {
        dopisz("gora " + std::to_string(poz) + " " + std::to_string(b));
    };
    s.g.OnLeftInfoAkcja = [&](TCellEdiModel*, int poz, int b, TShiftState) {
        dopisz("lewy " + std::to_string(poz) + " " + std::to_string(b));
    };
    s.g.OnLeftTopAkcja = [&](TCellEdiModel*, int b, TShiftState) { dopisz("rog " + std::to_string(b)); };
    s.g.OnMyszWOczkuAkcja = [&](TCellEdiModel*, int x, int y, int xm, int ym, int b) {
        dopisz("mysz " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(xm) + " " +
               std::to_string(ym) + " " + std::to_string(b));
    };
    s.g.OnMyszRuszona = [&](TCellEdiModel*, int x, int y, int x0, int y0) {
        dopisz("ruch " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x0) + " " +
               std::to_string(y0));
    };
    QWidget* v = s.g.viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, s.Srodek(3, 0));
    QTest::mouseClick(v, Qt::RightButton, {}, s.Srodek(0, 2));
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(v, Qt::LeftButton, {}, s.Srodek(2, 3));
    s.w.log.clear();
    const QRect r = s.g.CellRectQ(2, 3);
    QTest::mouseClick(v, Qt::LeftButton, {}, r.topLeft() + QPoint(7, 4));
    EXPECT_EQ(z, (std::vector<std::string>{"gora 2 1", "lewy 1 2", "rog 1", "mysz 1 2 7 4 1"}));
    EXPECT_EQ(s.w.log, (std::vector<std::string>{"akcja 1 2 0 1", "edit 1 2 0 1"}));
    z.clear();
    QTest::mouseMove(v, s.Srodek(0, 4));
    QTest::mouseMove(v, s.Srodek(4, 4));
    EXPECT_EQ(z, (std::vector<std::string>{"ruch -1 3 -1 -1", "ruch 3 3 -1 3"}));
    // A drag from a cell extends the selection; the cursor stays.
    s.g.OnMyszRuszona = nullptr;
    QTest::mousePress(v, Qt::LeftButton, {}, s.Srodek(1, 1));
    QTest::mouseMove(v, s.Srodek(3, 2));
    QMouseEvent ruch(QEvent::MouseMove, QPointF(s.Srodek(3, 2)), QPointF(v->mapToGlobal(s.Srodek(3, 2))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ruch);
    QTest::mouseRelease(v, Qt::LeftButton, {}, s.Srodek(3, 2));
    EXPECT_EQ(s.g.Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_EQ(s.g.Kurx(), 0);
    EXPECT_EQ(s.g.Kury(), 0);
}

TEST(CellEdi, HeaderBorderDragResizesTheColumn)
{
    Siatka s;
    QWidget* v = s.g.viewport();
    const QRect r = s.g.CellRectQ(2, 0);
    const QPoint krawedz(r.right() + 1, r.center().y());
    QTest::mousePress(v, Qt::LeftButton, {}, krawedz);
    QMouseEvent ruch(QEvent::MouseMove, QPointF(krawedz + QPoint(30, 0)),
                     QPointF(v->mapToGlobal(krawedz + QPoint(30, 0))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ruch);
    QTest::mouseRelease(v, Qt::LeftButton, {}, krawedz + QPoint(30, 0));
    EXPECT_EQ(s.g.SzerIo(1), 130);
}

TEST(CellEdi, CopyAndPasteRoundTripThroughTheSystemClipboard)
{
    Siatka s;
    s.w.dane[{0, 0}] = Utf8NaCp1250("Łódź \"centrum\"");
    s.w.dane[{1, 0}] = Utf8NaCp1250("sala 5\r\nbud. Ż");
    s.w.dane[{0, 1}] = Utf8NaCp1250("żółć");
    // {1, 1} stays empty: the last cell of a row with nothing in it.
    QWidget* v = s.g.viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, s.Srodek(1, 1));
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, s.Srodek(2, 2));
    ASSERT_EQ(s.g.Selection(), (TGridRect{1, 1, 2, 2}));
    QTest::keyClick(&s.g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Łódź \"centrum\"\t\"sala 5\nbud. Ż\"\r\nżółć\t\r\n"));
    QTest::mouseClick(v, Qt::LeftButton, {}, s.Srodek(3, 3));
    QTest::keyClick(&s.g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.w.dane[Komorka(2, 2)], s.w.dane[Komorka(0, 0)]);
    EXPECT_EQ(s.w.dane[Komorka(3, 2)], s.w.dane[Komorka(1, 0)]);
    EXPECT_EQ(s.w.dane[Komorka(2, 3)], s.w.dane[Komorka(0, 1)]);
    EXPECT_EQ(s.w.dane.count(Komorka(3, 3)), 0u);

    // Text as a spreadsheet puts it there, the last cell without a line break.
    QGuiApplication::clipboard()->setText(QStringLiteral("\"p\nq\"\t\"5\"\" ekran\"\r\nĄę\tkoniec"));
    QTest::mouseClick(v, Qt::LeftButton, {}, s.Srodek(1, 4));
    QTest::keyClick(&s.g, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(s.w.dane[Komorka(0, 3)], "p\r\nq");
    EXPECT_EQ(s.w.dane[Komorka(1, 3)], "5\" ekran");
    EXPECT_EQ(s.w.dane[Komorka(0, 4)], Utf8NaCp1250("Ąę"));
    EXPECT_EQ(s.w.dane[Komorka(1, 4)], "koniec");
}

TEST(CellEdi, PaintsCellTextColoursAndCursor)
{
    Siatka s(3, 3, QSize(400, 120));
    s.g.UstawEkstraKolorZmiana(0);
    s.g.OnOczko = [](TCellEdiModel*, int x, int y, TTekstOczka& a) {
        if (x == 1 && y == 1)
            a.UstawKolor(0x0000FF);  // red in 0x00BBGGRR
    };
    const QImage obraz = s.g.viewport()->grab().toImage();
    const QRect czerwona = s.g.CellRectQ(2, 2);
    EXPECT_EQ(QColor(obraz.pixel(czerwona.center())), QColor(255, 0, 0));
    const QRect kursor = s.g.CellRectQ(1, 1);
    EXPECT_EQ(QColor(obraz.pixel(kursor.center())), NaQColor(s.g.KursorKolor()));
}

// A grid that shows its cursor lays the view around it once shown: as many
// columns and rows before the cursor as fit, from the first when the cursor
// fits there, and again at every size its window takes until the user
// scrolls. The cursor is set while the grid is hidden, after a showing so
// narrow that only the cursor's column was in view (a window shown again for
// another teacher). Columns are 50 pixels with their line, the fixed info
// column 30; rows 20, the info row 20.
namespace {

struct SiatkaOkna {
    TCellEdi g;
    explicit SiatkaOkna(int ilx, int ily)
    {
        g.setFrameShape(QFrame::NoFrame);
        g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g.UstawIlx(ilx);
        g.UstawIly(ily);
        g.UstawDefaultSzerIo(49);
        g.UstawDefaultWysIo(19);
        g.UstawSzerInfo(29);
        g.UstawWysInfo(19);
    }
    void Pokaz(QSize rozmiar)
    {
        g.resize(rozmiar);
        g.show();
        QApplication::processEvents();
    }
    // The view as 6 columns by 10 rows can show (300 x 200 beside the info).
    static QSize Widok(int kolumn, int wierszy) { return {30 + 50 * kolumn, 20 + 20 * wierszy}; }
};

}  // namespace

TEST(CellEdi, ShowsTheCursorWithAsManyColumnsAndRowsBeforeItAsFit)
{
    struct Przypadek {
        int kx, ky;       // the cursor, data coordinates
        int lewa, gorny;  // LeftCol and TopRow in a view of 6 by 10
    };
    const Przypadek przypadki[] = {
        {3, 4, 1, 1},      // fits from the first column and row
        {19, 19, 15, 11},  // the last column and row: at the view's far edges
        {9, 2, 5, 1},      // columns before it, the rows from the first
        {0, 14, 1, 6},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "cursor " << p.kx << "," << p.ky);
        SiatkaOkna s(20, 20);
        s.Pokaz(SiatkaOkna::Widok(1, 1));
        s.g.UstawKursor(p.kx, p.ky);
        EXPECT_EQ(s.g.LeftCol(), std::max(1, p.kx + 1));  // only the cursor's column fits
        s.g.hide();
        s.Pokaz(SiatkaOkna::Widok(6, 10));
        EXPECT_EQ(s.g.LeftCol(), p.lewa);
        EXPECT_EQ(s.g.TopRow(), p.gorny);
        EXPECT_EQ(s.g.horizontalScrollBar()->value(), p.lewa);
        EXPECT_EQ(s.g.verticalScrollBar()->value(), p.gorny);
        const QRect kursor = s.g.CellRectQ(p.kx + 1, p.ky + 1);
        EXPECT_TRUE(s.g.viewport()->rect().contains(kursor)) << kursor.x() << "," << kursor.y();
    }
}

TEST(CellEdi, TheViewFollowsTheCursorWhileTheWindowTakesItsSizeAndNotOnceTheUserScrolled)
{
    SiatkaOkna s(20, 20);
    s.g.UstawKursor(19, 19);
    // shown small, then the window manager and the stored bounds enlarge it
    s.Pokaz(SiatkaOkna::Widok(2, 3));
    EXPECT_EQ(s.g.LeftCol(), 19);
    EXPECT_EQ(s.g.TopRow(), 18);
    s.g.resize(SiatkaOkna::Widok(6, 10));
    EXPECT_EQ(s.g.LeftCol(), 15);
    EXPECT_EQ(s.g.TopRow(), 11);
    // and smaller again: the cursor stays in view
    s.g.resize(SiatkaOkna::Widok(4, 5));
    EXPECT_EQ(s.g.LeftCol(), 17);
    EXPECT_EQ(s.g.TopRow(), 16);

    // The user scrolls: a later size keeps the user's columns, and an
    // enlarged view fills with those before rather than space after the last.
    s.g.horizontalScrollBar()->setValue(8);
    EXPECT_EQ(s.g.LeftCol(), 8);
    s.g.resize(SiatkaOkna::Widok(5, 5));
    EXPECT_EQ(s.g.LeftCol(), 8);
    s.g.horizontalScrollBar()->setValue(s.g.MaksLeftCol());
    EXPECT_EQ(s.g.LeftCol(), 16);
    s.g.resize(SiatkaOkna::Widok(8, 5));
    EXPECT_EQ(s.g.LeftCol(), 13);
    EXPECT_EQ(s.g.horizontalScrollBar()->value(), 13);

    // A key moves the cursor: the view no longer follows a new size either.
    s.g.hide();
    s.Pokaz(SiatkaOkna::Widok(6, 10));
    EXPECT_EQ(s.g.LeftCol(), 15);
    EXPECT_EQ(s.g.TopRow(), 11);
    QTest::keyClick(&s.g, Qt::Key_Up);
    s.g.resize(SiatkaOkna::Widok(4, 5));
    EXPECT_EQ(s.g.LeftCol(), 15);
    EXPECT_EQ(s.g.TopRow(), 11);
}

// Scrolled to its end, a grid keeps its last column at the view's right edge
// and its last row at the bottom, whatever brought it there: the scroll bars'
// ends where the columns and rows do not fill the view exactly, then a larger
// view, narrower columns or fewer of them. No blank space shows after the last
// while earlier ones are hidden: the column and row before the first whole
// ones show in part, drawn nowhere over the fixed info column and row, and a
// click there reaches them.
TEST(CellEdi, ScrolledToItsEndTheGridShowsNoBlankSpaceAfterItsLastColumnAndRow)
{
    struct Przypadek {
        const char* co;
        std::function<void(TCellEdi&)> zmiana;
    };
    const Przypadek przypadki[] = {
        {"the scroll bars' ends", [](TCellEdi&) {}},
        {"a larger view", [](TCellEdi& g) { g.resize(g.size() + QSize(70, 30)); }},
        {"narrower columns, lower rows",
         [](TCellEdi& g) {
             for (int c = 1; c < g.ColCount(); ++c)
                 g.UstawColWidths(c, 39);
             for (int r = 1; r < g.RowCount(); ++r)
                 g.UstawRowHeights(r, 15);
         }},
        {"fewer columns and rows",
         [](TCellEdi& g) {
             g.UstawIlx(12);
             g.UstawIly(14);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        SiatkaOkna s(20, 20);
        s.g.UstawEkstraKolorZmiana(0);
        s.Pokaz(SiatkaOkna::Widok(6, 10) + QSize(25, 12));
        for (QScrollBar* pasek : {s.g.horizontalScrollBar(), s.g.verticalScrollBar()})
            pasek->setValue(pasek->maximum());
        p.zmiana(s.g);
        QApplication::processEvents();

        const QSize widok = s.g.viewport()->size();
        const int ostatniaKol = s.g.ColCount() - 1, ostatniWier = s.g.RowCount() - 1;
        // the first column and row after the fixed ones
        const int kol = s.g.KolumnaWPunkcie(30), wier = s.g.WierszWPunkcie(20);
        ASSERT_GT(kol, s.g.FixedCols());
        ASSERT_GT(wier, s.g.FixedRows());
        EXPECT_EQ(s.g.CellRectQ(ostatniaKol, 0).right() + 1, widok.width());
        EXPECT_EQ(s.g.CellRectQ(0, ostatniWier).bottom() + 1, widok.height());
        EXPECT_LT(s.g.CellRectQ(kol, 0).left(), 30);
        EXPECT_LT(s.g.CellRectQ(0, wier).top(), 20);

        const QImage obraz = s.g.viewport()->grab().toImage();
        const int y = s.g.CellRectQ(0, ostatniWier).center().y();
        const int x = s.g.CellRectQ(ostatniaKol, 0).center().x();
        EXPECT_EQ(QColor(obraz.pixel(27, y)), NaQColor(s.g.InfoKolor()));
        EXPECT_EQ(QColor(obraz.pixel(x, 17)), NaQColor(s.g.InfoKolor()));
        EXPECT_EQ(QColor(obraz.pixel(30, y)), NaQColor(s.g.OczkoKolor()));
        EXPECT_EQ(QColor(obraz.pixel(x, 20)), NaQColor(s.g.OczkoKolor()));
        EXPECT_EQ(kol, s.g.PierwszaWidocznaKolumna());
        EXPECT_EQ(wier, s.g.PierwszyWidocznyWiersz());
        // the scroll position and the bars say what the view shows
        EXPECT_EQ(s.g.LeftCol(), s.g.MaksLeftCol());
        EXPECT_EQ(s.g.TopRow(), s.g.MaksTopRow());
        EXPECT_EQ(s.g.horizontalScrollBar()->value(), s.g.LeftCol());
        EXPECT_EQ(s.g.verticalScrollBar()->value(), s.g.TopRow());
    }
}

namespace {

// Counts the viewport's paints and the area they cover.
struct LicznikMalowania : QObject {
    int malowan = 0;
    QRegion obszar;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++malowan;
            obszar += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

// What the screen shows of the grid's viewport.
QImage Ekran(TCellEdi& g)
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    const QPoint p = g.viewport()->mapTo(g.window(), QPoint(0, 0));
    return g.screen()
        ->grabWindow(g.window()->winId(), p.x(), p.y(), g.viewport()->width(), g.viewport()->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// A refresh of the whole grid repaints only the cells whose content changed,
// with every neighbour a thick frame or a marker reaches into, and the screen
// then shows exactly what a full paint gives.
TEST(CellEdi, RefreshRepaintsOnlyChangedCellsAndTheScreenMatchesAFullPaint)
{
    Siatka s(8, 12, QSize(700, 420));
    std::map<Komorka, int> ramki;  // cells with a thick top frame
    std::set<Komorka> znaczone;    // cells with a marker at their corner
    s.g.OnOczko = [&](TCellEdiModel*, int x, int y, TTekstOczka& a) {
        auto it = s.w.dane.find({x, y});
        if (it != s.w.dane.end())
            a.UstawTekst(0, Cp1250NaQString(it->second));
        if (auto r = ramki.find({x, y}); r != ramki.end()) {
            a.Ramka = 1;
            a.GruboscRamki = static_cast<std::uint8_t>(r->second);
            a.KolorRamki = 0xFF0000;
        }
    };
    s.g.OnGrafOczko = [&](TCellEdiModel*, int x, int y, int x0, int y0) {
        if (znaczone.count({x, y}))
            s.g.RysujZnaczniki({{TKsztalt::Rodzaj::Elipsa, {{x0 - 3, y0 - 3}, {x0 + 5, y0 + 5}}, 0xFF, 0xFF, true}});
    };
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 12; ++y)
            s.w.dane[{x, y}] = "k" + std::to_string(x) + "\r\nw" + std::to_string(y);
    s.g.OdswiezAll();
    Ekran(s.g);
    LicznikMalowania licznik;
    s.g.viewport()->installEventFilter(&licznik);

    // nothing changed: nothing painted
    s.g.OdswiezAll();
    s.g.OdswiezAll();
    Ekran(s.g);
    EXPECT_EQ(licznik.malowan, 0);

    struct Krok {
        const char* opis;
        std::function<void()> zmien;
    } kroki[] = {
        {"a text",
         [&] {
             s.w.dane[{2, 3}] = "inny";
         }},
        {"a thick frame appears",
         [&] {
             ramki[{3, 4}] = 6;
         }},
        {"the cell above the frame",
         [&] {
             s.w.dane[{3, 3}] = "nad ramka";
         }},
        {"the frame goes",
         [&] {
             ramki.erase({3, 4});
         }},
        {"a marker past the corner",
         [&] {
             znaczone.insert({1, 1});
         }},
        {"the cell the marker reaches",
         [&] {
             s.w.dane[{0, 0}] = "obok";
         }},
        {"the cursor moves", [&] { s.g.UstawKursor(5, 6); }},
    };
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.opis);
        licznik.malowan = 0;
        licznik.obszar = {};
        k.zmien();
        s.g.OdswiezAll();
        const QImage ekran = Ekran(s.g);
        EXPECT_GE(licznik.malowan, 1);
        int pole = 0;
        for (const QRect& r : licznik.obszar)
            pole += r.width() * r.height();
        EXPECT_LT(pole, s.g.viewport()->width() * s.g.viewport()->height() / 8);
        const QImage pelny = s.g.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(ekran.size(), pelny.size());
        if (ekran != pelny) {
            ekran.save(QStringLiteral("/tmp/siatka_ekran.png"));
            pelny.save(QStringLiteral("/tmp/siatka_pelny.png"));
        }
        EXPECT_TRUE(ekran == pelny);
    }
}

// The width of the grid's lines, a property the owner may set: each line
// takes that many pixels after its cell, so the cells after it move, the
// screen shows the lines that wide without a repaint being asked for, and the
// horizontal bar pages by the columns that now fit. A negative width is none.
TEST(CellEdi, GridLineWidthPlacesAndDrawsTheLines)
{
    Siatka s(12, 4, QSize(400, 200));
    Ekran(s.g);
    const int wezszej = s.g.VisibleColCount();
    const QColor linia(0xC0, 0xC0, 0xC0);
    const struct {
        int ustaw, szerokosc;
    } przypadki[] = {{40, 40}, {0, 0}, {-3, 0}, {1, 1}};
    for (const auto& pr : przypadki) {
        SCOPED_TRACE(pr.ustaw);
        s.g.UstawGridLineWidth(pr.ustaw);
        EXPECT_EQ(s.g.GridLineWidth(), pr.szerokosc);
        // two cells away from the cursor, whose frame lies on its lines
        const QRect a = s.g.CellRectQ(2, 2), b = s.g.CellRectQ(3, 2);
        EXPECT_EQ(b.left() - a.right() - 1, pr.szerokosc);
        const QImage ekran = Ekran(s.g);
        const int y = a.center().y();
        for (int x = a.right() + 1; x < b.left(); ++x)
            EXPECT_EQ(QColor(ekran.pixel(x, y)), linia) << "x " << x;
        EXPECT_NE(QColor(ekran.pixel(a.right(), y)), linia);
        EXPECT_NE(QColor(ekran.pixel(b.left(), y)), linia);
        EXPECT_EQ(ekran, s.g.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(s.g.horizontalScrollBar()->pageStep(), std::max(1, s.g.VisibleColCount()));
        if (pr.szerokosc == 40) {
            EXPECT_LT(s.g.VisibleColCount(), wezszej);
        }
    }
}

// Texts of several lines are laid out once and kept; on the screen they stand
// exactly where the painter's own placement in the rectangle puts them (the
// printer's path), for each alignment, face, size and a cell too low for them.
TEST(CellEdi, KeptTextOfSeveralLinesStandsWhereThePainterPutsIt)
{
    TCellEdi g;
    g.UstawIlx(3);
    g.UstawIly(3);
    g.UstawEkstraKolorZmiana(0);
    const TTekstOczka* oczko = nullptr;
    g.OnOczko = [&](TCellEdiModel*, int, int, TTekstOczka& a) { a = *oczko; };
    struct Przypadek {
        const char* twarz;
        int rozmiar;
        bool pogrubiona;
        int wysokosc;
    };
    const Przypadek przypadki[] = {
        {"Arial", 8, false, 60},       {"Arial", 10, true, 60}, {"Times New Roman", 12, false, 70},
        {"Courier New", 9, false, 60}, {"Arial", 8, false, 30},  // the font shrinks to a line's height
    };
    const QString teksty[] = {QStringLiteral("P427\r\nN1\r\nS32"), QStringLiteral("Wtorek\r\n\r\nżółć ŹĆ"),
                              QStringLiteral("a\nbardzo długa linia tekstu\nc")};
    for (const Przypadek& p : przypadki)
        for (int just = 0; just < 3; ++just)
            for (const QString& t : teksty) {
                SCOPED_TRACE(std::string(p.twarz) + " " + std::to_string(p.rozmiar) + " just " + std::to_string(just) +
                             " " + t.toStdString());
                TCzcionka f;
                f.nazwa = p.twarz;
                f.rozmiar = p.rozmiar;
                f.pogrubiona = p.pogrubiona;
                g.UstawFont(f);
                TTekstOczka a(0xFFFFFF, just, 0);
                a.UstawTekst(0, t);
                oczko = &a;
                auto maluj = [&](bool drukowanie) {
                    QImage obraz(120, p.wysokosc, QImage::Format_RGB32);
                    obraz.fill(Qt::black);
                    QPainter q(&obraz);
                    q.setLayoutDirection(Qt::LeftToRight);  // as a window's painter
                    // twice: the second paint takes the kept layout
                    for (int i = 0; i < 2; ++i)
                        kresl_oczko(g, q, drukowanie, 2, 2, QRect(3, 2, 110, p.wysokosc - 4), 0, 1, 1.0);
                    return obraz;
                };
                const QImage ekran = maluj(false);
                EXPECT_EQ(ekran, maluj(true));
                // the text is there: more than the frame's and the cell's colours
                std::set<QRgb> kolory;
                for (int y = 0; y < ekran.height(); ++y)
                    for (int x = 0; x < ekran.width(); ++x)
                        kolory.insert(ekran.pixel(x, y));
                EXPECT_GT(kolory.size(), 3u);
            }
}
