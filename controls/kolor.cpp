/*
 * Colour picker frame. Its content area is painted column by column from the colours the free
 * Kolor::daj_kolor function gives for each point. A click in the content area reports the colour
 * under the pointer through OnAkcja.
 */
#include "controls/kolor.h"

#include "controls/core/paleta.h"
#include "controls/rysowanie.h"

#include <QMouseEvent>
#include <QPainter>

namespace Kolor {

TKolor::TKolor(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    resize(100, 40);
}

TColor TKolor::daj_kolor(int x, int y) const
{
    const QRect k = contentsRect();
    return Kolor::daj_kolor(x, y, k.width(), k.height());
}

void TKolor::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    const QRect k = contentsRect();
    const int w = k.width(), h = k.height();
    // Painting needs a width of at least 7 and a height of at least 2.
    if (w < 7 || h / 2 < 1)
        return;  // too small to divide into the seven columns
    QPainter p(this);
    p.translate(k.topLeft());
    // The strip width is taken from the whole widget width, while the loop runs over the content
    // width.
    const int a = width() / 7;
    if (a < 1)
        return;
    for (int x = 0; x < w; x += a) {
        for (int y = 0; y < h; ++y) {
            // Each row of a strip is one line in the palette colour, followed by a grey dot at its
            // left end, which draws a thin line at each strip's left edge.
            p.setPen(Celledi::NaQColor(daj_kolor(x, y)));
            p.drawLine(x, y, std::min(x + a, w) - 1, y);
            p.setPen(QColor(0xC0, 0xC0, 0xC0));
            p.drawPoint(x, y);
        }
    }
}

void TKolor::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // The client width stays a multiple of 7.
    const int reszta = contentsRect().width() % 7;
    // The resize raises another resizeEvent, which then finds a remainder of 0 and stops.
    if (reszta != 0 && contentsRect().width() > 7)
        resize(width() - reszta, height());
}

void TKolor::mousePressEvent(QMouseEvent* e)
{
    if (OnAkcja) {
        // The point is moved into content coordinates, as daj_kolor expects.
        const QPoint p = e->position().toPoint() - contentsRect().topLeft();
        OnAkcja(this, daj_kolor(p.x(), p.y()));
        return;
    }
    // Without a handler, the press goes on to QFrame.
    QFrame::mousePressEvent(e);
}

}  // namespace Kolor
