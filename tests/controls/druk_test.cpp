/*
 * Checks grid printing in two ways. The first test prints a real PDF through QPrinter and reads
 * its page count and text back with the poppler tools pdfinfo and pdftotext. The second draws a
 * preview into a QImage from fixed page parameters. Both fill the same 3 by 60 grid through the
 * helper, then call IniStrony before any DrukujStrone, because that setup yields the page count
 * the drawing loop walks. The first test redoes the page-break arithmetic by hand, so its expected
 * count does not come from the code under test.
 */
#include "controls/celledi.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace Celledi;

namespace {

QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    // Waits at most 30 seconds. A program that hangs or fails returns whatever it printed,
    // possibly nothing, so the later regex and text checks fail instead of crashing.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// 3 columns of 150 and 60 rows of 100 screen pixels, each cell naming itself.
void Przygotuj(TCellEdi& g)
{
    g.UstawIlx(3);
    g.UstawIly(60);
    for (int i = 0; i < 3; ++i)
        g.UstawSzerIo(i, 150);
    for (int j = 0; j < 60; ++j)
        g.UstawWysIo(j, 100);
    // Each cell's text is built from its column and row (column 1, row 30 gives K1W30), so the PDF
    // text can be searched for particular cells.
    g.OnOczko = [](TCellEdiModel*, int x, int y, TTekstOczka& a) {
        a.UstawTekst(0, QStringLiteral("K%1W%2").arg(x).arg(y));
    };
}

}  // namespace

TEST(Druk, GridPrintedToPdfHasItsPagesAndTexts)
{
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/install-deps installs them)";

    QTemporaryDir dir;
    const QString plik = dir.filePath("siatka.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(plik);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));

    TCellEdi g;
    Przygotuj(g);
    // The returned value is the page count. All three columns fit one strip, so pages split only
    // by rows.
    const int n = g.IniStrony(printer, 400, 400, 0, 1.0f, false, 10, 10, 10, 10, true, true, 1);

    // The same page breaks worked out by hand: 600 dpi over 96 dpi is 6.25
    // printer pixels per grid pixel; margins and the title band are 236.
    const double k = 600.0 / g.logicalDpiY();
    const int H = printer.height();
    int strony = 1;
    // Page one starts below the scaled info row and two 236 bands (472). Each row then adds 100 ×
    // 6.25 = 625 printer pixels.
    double y = std::trunc(g.WysInfo() * k + 472);
    int naStronie = 0;
    for (int j = 0; j < 60; ++j) {
        y = std::trunc(100 * k + y);
        // A row that would cross into the bottom band opens a new page, unless the page is still
        // empty. The overflowing row becomes the new page's first row, hence naStronie = 1.
        if (y > H - 236 && naStronie > 0) {
            ++strony;
            y = std::trunc(100 * k + 236 + 236 + 1);
            naStronie = 1;
        } else {
            ++naStronie;
        }
    }
    ASSERT_GT(strony, 2);
    EXPECT_EQ(n, strony);  // one column strip

    QPainter painter(&printer);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            printer.newPage();
        int dol = -1;
        // dol receives how far down the page was drawn. It must lie below the two top bands and
        // within the page height.
        ASSERT_TRUE(g.DrukujStrone(painter, i, dol, QStringLiteral("Plan zajęć"), false, false));
        EXPECT_GT(dol, 472);
        EXPECT_LE(dol, H);
    }
    painter.end();

    const QString info = Uruchom(pdfinfo, {plik});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_EQ(m.captured(1).toInt(), n);

    const QString tekst = Uruchom(pdftotext, {"-layout", plik, "-"});
    // -layout keeps each grid row on one line of text, and the output is searched for the title,
    // the grid's corner cells, a middle cell and the other header texts.
    for (const char* szukany : {"Plan zajęć", "K0W0", "K2W0", "K1W30", "K2W59", "[x=1 : y=2]", " A", "60"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(szukany))) << szukany;
    // The first page has the title, the fixed row and the first rows.
    const QStringList strony_ = tekst.split(QChar('\f'));
    ASSERT_GE(strony_.size(), n);
    EXPECT_TRUE(strony_[0].contains("Plan zajęć"));
    EXPECT_TRUE(strony_[1].contains("[x=1 : y=2]"));
    // The first data row must appear only on the first page, proving later pages start further
    // down the grid.
    EXPECT_FALSE(strony_[1].contains("K0W0"));
}

TEST(Druk, PreviewDrawsThePageScaledIntoABitmap)
{
    TCellEdi g;
    Przygotuj(g);
    g.UstawEkstraKolorZmiana(0);
    const TParametryDruku a4{600, 600, 4800, 6800, 96, 96};
    // The model's own IniStrony takes fixed page parameters instead of a QPrinter, so the preview
    // needs no printer device.
    g.TCellEdiModel::IniStrony(a4, 400, 566, 0, 1.0f, false, 10, 10, 10, 10, true, true, 1);
    QImage obraz(400, 566, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    int dol = 0;
    ASSERT_TRUE(g.DrukujStrone(p, 0, dol, QStringLiteral("Podgląd"), true, false));
    p.end();
    // The data cells are printed in their own colour, scaled by 400 / 4800.
    const double f = 400.0 / 4800;
    // Sample point inside a data cell, e.g. x = (236 + 312.5 + 100) / 12 = 54 and y = (472 + 87.5
    // + 300) / 12 = 71, after truncation.
    const int x = static_cast<int>((236 + 50 * 6.25 + 100) * f);
    const int y = static_cast<int>((472 + 14 * 6.25 + 300) * f);
    EXPECT_EQ(QColor(obraz.pixel(x, y)), NaQColor(g.OczkoKolor()));
    EXPECT_GT(dol, 0);
    EXPECT_LE(dol, 566);
}
