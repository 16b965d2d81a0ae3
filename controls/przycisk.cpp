/*
 * Paints the button and keeps one flag saying whether the pointer is over it, and that flag picks
 * between the two outline and fill colour pairs. Enter, move, leave and release events all go
 * through UstawHover, which repaints only when the flag changes. Clicks reach OnClick through the
 * base class's clicked signal.
 */
#include "controls/przycisk.h"

#include "controls/rysowanie.h"

#include <QMouseEvent>
#include <QPainter>

TPrzycisk::TPrzycisk(QWidget* parent) : QAbstractButton(parent)
{
    // Without tracking, move events arrive only while a mouse button is held, so the highlight
    // could not follow the pointer.
    setMouseTracking(true);
    // An empty OnClick is skipped, so a click with no handler does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

// A disabled button always shows the first colours, even if hover_ is still set.
TColor TPrzycisk::BiezacaLinia() const { return isEnabled() && hover_ ? linia2_ : linia1_; }

TColor TPrzycisk::BiezaceTlo() const { return isEnabled() && hover_ ? tlo2_ : tlo1_; }

void TPrzycisk::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Celledi::NaQColor(BiezacaLinia()));
    pen.setWidth(std::max(1, grubosc_));
    p.setPen(pen);
    p.setBrush(Celledi::NaQColor(BiezaceTlo()));
    // The half-pixel offset and the one-pixel-smaller size keep the outline inside the widget. The
    // radii are halved, so the default 20 gives 10-pixel corners.
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), rh_ / 2.0, rv_ / 2.0);
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(napis_), th = fm.height();
    // The caption is centred by its measured size. For example, a 100-pixel button with 40-pixel
    // text starts the text at x 30.
    p.drawText(QRect((width() - tw) / 2, (height() - th) / 2, tw, th), Qt::AlignLeft | Qt::AlignTop, napis_);
}

void TPrzycisk::UstawHover(bool v)
{
    if (hover_ == v)
        return;
    hover_ = v;
    update();
}

void TPrzycisk::enterEvent(QEnterEvent* e)
{
    UstawHover(true);
    QAbstractButton::enterEvent(e);
}

void TPrzycisk::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // The bounds include width() and height(), so a point exactly on the right or bottom edge
    // still counts as inside.
    UstawHover(p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height());
    QAbstractButton::mouseMoveEvent(e);
}

void TPrzycisk::leaveEvent(QEvent* e)
{
    UstawHover(false);
    QAbstractButton::leaveEvent(e);
}

void TPrzycisk::mouseReleaseEvent(QMouseEvent* e)
{
    // The highlight goes before the click is reported.
    UstawHover(false);
    QAbstractButton::mouseReleaseEvent(e);
}
