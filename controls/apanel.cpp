/*
 * Draws a framed panel with a small toggle square and folds or unfolds it when clicked. The
 * square's top-left corner comes from APanel::daj_wspolrzedne, and painting and hit testing both
 * use that corner. Mouse moves switch the square between its resting and hover colours. A press
 * calls Przelacz, which saves the unfolded size and limits, shrinks the panel to the square plus
 * two margins, restores them on unfolding, shows or hides child widgets and calls OnAMini or
 * OnAMaxi.
 */
#include "controls/apanel.h"

#include "controls/core/paleta.h"
#include "controls/rysowanie.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TAPanel::TAPanel(QWidget* parent) : QFrame(parent)
{
    // Mouse tracking delivers moves with no button held, so the highlight follows the pointer.
    setMouseTracking(true);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

QPoint TAPanel::daj_wspolrzedne() const
{
    // Left and right docking count as a side panel; with the square's side (any value but Lewo
    // passes true), this places the square.
    const bool boczny = align_ == Lewa || align_ == Prawa;
    const APanel::TPunkt p =
        APanel::daj_wspolrzedne(width(), height(), rozmiar_, margines_, rozwiniety_, boczny, polozenie_ != Lewo);
    return {p.x, p.y};
}

bool TAPanel::WKwadracie(const QPoint& p) const
{
    const QPoint k = daj_wspolrzedne();
    // Both ends count: a square of size 8 at (5,5) takes points 5 through 13 on each axis.
    return p.x() >= k.x() && p.x() <= k.x() + rozmiar_ && p.y() >= k.y() && p.y() <= k.y() + rozmiar_;
}

void TAPanel::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (grad_ == color_) {
        p.fillRect(rect(), Celledi::NaQColor(color_));
        // The painter is ended while QFrame draws the bevel on the same widget and begun again
        // afterwards, so only one painter is active at a time.
        p.end();
        QFrame::paintEvent(e);  // the bevel
        p.begin(this);
        if (!caption_.isEmpty())
            p.drawText(contentsRect(), Qt::AlignCenter, caption_);
    } else {
        // A gradient panel shows only the gradient and the square.
        QLinearGradient g(QPointF(0, 0), horGrad_ ? QPointF(width(), 0) : QPointF(0, height()));
        g.setColorAt(0, Celledi::NaQColor(color_));
        g.setColorAt(1, Celledi::NaQColor(grad_));
        p.fillRect(rect(), g);
    }
    // The square is drawn last, over the fill, bevel and caption, in the colours
    // UstawPodswietlenie chose.
    const QPoint k = daj_wspolrzedne();
    p.setPen(Celledi::NaQColor(liniaTeraz_));
    p.setBrush(Celledi::NaQColor(tloTeraz_));
    p.drawPolygon(QPolygon({k, k + QPoint(rozmiar_, 0), k + QPoint(rozmiar_, rozmiar_), k + QPoint(0, rozmiar_)}));
}

void TAPanel::UstawPodswietlenie(bool nad)
{
    // The early return keeps moves inside the square from scheduling a repaint each time.
    if (nad == nadKwadratem_)
        return;
    nadKwadratem_ = nad;
    liniaTeraz_ = nad ? linia2_ : linia1_;
    tloTeraz_ = nad ? tlo2_ : tlo1_;
    update();
}

void TAPanel::mouseMoveEvent(QMouseEvent* e)
{
    UstawPodswietlenie(WKwadracie(e->position().toPoint()));
    QFrame::mouseMoveEvent(e);
}

void TAPanel::leaveEvent(QEvent* e)
{
    // Leaving the panel straight from the square ends its highlight too.
    UstawPodswietlenie(false);
    QFrame::leaveEvent(e);
}

void TAPanel::mousePressEvent(QMouseEvent* e)
{
    if (AktywneCalePole || WKwadracie(e->position().toPoint()))
        Przelacz();
    QFrame::mousePressEvent(e);
}

void TAPanel::Przelacz()
{
    const bool boczny = align_ == Lewa || align_ == Prawa;
    // Geometry is saved only while unfolded, so unfolding restores the size from before the fold,
    // not the folded strip.
    if (rozwiniety_) {
        zapisanaSzer_ = width();
        zapisanaWys_ = height();
        zapisaneMin_ = minimumSize();
        zapisaneMax_ = maximumSize();
    }
    rozwiniety_ = !rozwiniety_;
    // Folded thickness is the square plus a margin on both sides: 8 + 2·5 = 18 pixels with the
    // defaults.
    const int zwiniety = rozmiar_ + 2 * margines_;
    if (boczny) {
        if (rozwiniety_) {
            setMinimumWidth(zapisaneMin_.width());
            setMaximumWidth(zapisaneMax_.width());
            resize(zapisanaSzer_, height());
        } else {
            // setFixedWidth sets both limits, which is why unfolding puts the saved limits back
            // first.
            setFixedWidth(zwiniety);
        }
    } else {
        if (rozwiniety_) {
            setMinimumHeight(zapisaneMin_.height());
            setMaximumHeight(zapisaneMax_.height());
            resize(width(), zapisanaWys_);
        } else {
            setFixedHeight(zwiniety);
        }
    }
    if (AutoUkrywanie) {
        const QObjectList& dzieci = children();
        for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it)
            if (auto* w = qobject_cast<QWidget*>(*it); w && w->isWindow() == false)
                w->setVisible(rozwiniety_);
    }
    if (!rozwiniety_ && OnAMini)
        OnAMini(this);
    if (rozwiniety_ && OnAMaxi)
        OnAMaxi(this);
    update();
}
