// The text of every grid fits its rows at the windows' default row heights
// and fonts: ascent plus descent of the font a cell is drawn in stay inside
// the cell's 1-pixel inset. A font that fitted keeps its size; one that did
// not takes the largest pixel size that does.

#include "controls/celledi.h"
#include "controls/core/rysunek.h"
#include "controls/rysowanie.h"
#include "plan/siatkiokien.h"
#include "planner/oknaplanisty.h"
#include "tests/planner/pomocnicze.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

namespace {

int WysokoscTekstu(const QFont& f, const QPaintDevice& d)
{
    const QFontMetrics m(f, &d);
    return m.ascent() + m.descent();
}

// One font of a grid in a row `wysokosc` pixels high on a 96-dpi device.
void SprawdzCzcionke(const TCzcionka& c, int wysokosc, const char* ktora)
{
    SCOPED_TRACE(testing::Message() << ktora << " " << c.nazwa << " " << c.rozmiar << " pt in rows of " << wysokosc);
    const QImage ekran(10, 10, QImage::Format_RGB32);
    ASSERT_EQ(ekran.logicalDpiY(), 96);
    const int rozmiar = Celledi::RozmiarCzcionki(c.rozmiar, 1.0);
    const QFont dzis = [&] {
        QFont q = Celledi::NaQFont(c);
        q.setPointSize(rozmiar);
        return q;
    }();
    const QFont f = Celledi::CzcionkaOczka(c, rozmiar, wysokosc, &ekran);
    EXPECT_LE(WysokoscTekstu(f, ekran), wysokosc - 2);
    const int px = QFontInfo(f).pixelSize();
    if (WysokoscTekstu(dzis, ekran) <= wysokosc - 2) {
        EXPECT_EQ(f, dzis) << "a font that fits is drawn as it was";
    } else {
        QFont wiekszy = f;
        wiekszy.setPixelSize(px + 1);
        EXPECT_GT(WysokoscTekstu(wiekszy, ekran), wysokosc - 2) << "not smaller than needed: " << px << " px";
        EXPECT_LT(px, QFontInfo(dzis).pixelSize());
    }
}

void SprawdzSiatke(const Celledi::TCellEdiModel& g)
{
    SprawdzCzcionke(g.Font(), g.DefaultWysIo(), "Font");
    SprawdzCzcionke(g.FontKursor(), g.DefaultWysIo(), "FontKursor");
    // the headers: the info row above, the row headers beside the rows
    SprawdzCzcionke(g.FontInfo(), g.WysInfo(), "FontInfo");
    SprawdzCzcionke(g.FontInfo(), g.DefaultWysIo(), "FontInfo");
}

}  // namespace

TEST(CzcionkiSiatek, TheTextOfEveryGridWindowFitsItsRows)
{
    QTemporaryDir folder;
    TSesja sesja;
    const QString f = folder.path() + QLatin1Char('/');
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    TOknaPlanisty okna(sesja);
    bool tabela = false;
    for (QWidget* okno : QApplication::topLevelWidgets())
        for (Celledi::TCellEdi* g : okno->findChildren<Celledi::TCellEdi*>()) {
            SCOPED_TRACE(okno->objectName().toStdString());
            SprawdzSiatke(*g);
            tabela = tabela || okno->objectName() == QStringLiteral("ffnaucz");
        }
    EXPECT_TRUE(tabela) << "the record tables are among the grids";
    // the viewer's main grid
    Celledi::TCellEdiModel przegladarka;
    UstawSiatkePrzegladarki(przegladarka);
    SprawdzSiatke(przegladarka);
}

TEST(CzcionkiSiatek, RowsOfThirteenPixelsTakeTheEightPointFaceAtTenPixels)
{
    // the record tables' rows with the forms' font: 11 pixels did not fit
    TCzcionka c;
    c.nazwa = "MS Sans Serif";
    c.rozmiar = 8;
    const QImage ekran(10, 10, QImage::Format_RGB32);
    EXPECT_EQ(QFontInfo(Celledi::CzcionkaOczka(c, 8, 13, &ekran)).pixelSize(), 10);
    // rows high enough keep it as it is; a zoomed print row scales with it
    EXPECT_EQ(Celledi::CzcionkaOczka(c, 8, 39, &ekran).pointSize(), 8);
    SprawdzCzcionke(c, 8, "tiny rows");
}
