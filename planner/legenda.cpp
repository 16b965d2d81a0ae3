/*
 * Draws a fixed 16-pixel white-rimmed dot in kolor_. A left click picks a new colour, which is
 * stored and repainted through UstawKolor.
 */
#include "planner/legenda.h"

#include "controls/rysowanie.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

TKsztaltLegendy::TKsztaltLegendy(TColor kolor, QWidget* parent) : QWidget(parent), kolor_(kolor)
{
    setFixedSize(16, 16);
    setCursor(Qt::PointingHandCursor);
}

void TKsztaltLegendy::UstawKolor(TColor k)
{
    kolor_ = k;
    update();
}

void TKsztaltLegendy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Celledi::NaQColor(kolor_));
    p.drawEllipse(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

void TKsztaltLegendy::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QColor c = QColorDialog::getColor(Celledi::NaQColor(kolor_), this);
    // Cancelling gives an invalid colour and keeps the old one. A chosen colour is packed red in
    // the low byte, so pure blue becomes 0xFF0000.
    if (c.isValid())
        UstawKolor(static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
                   static_cast<TColor>(c.blue()) << 16);
}
