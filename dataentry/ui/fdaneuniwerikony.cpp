/*
 * Draws the tool button icons at run time on a transparent 32-pixel square. Most commands get a
 * coloured sign drawn as bold text, while print and colour get small pictures, and an optional
 * letter sits in the lower right corner. PrzyciskNarzedzia puts such an icon on a flat, fixed-size
 * tool button that never takes the focus.
 */
#include "dataentry/ui/fdaneuniwerikony.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr int kBok = 32;

// Leaves the painter's font and pen set to these values, so later drawing on the same painter
// inherits them.
void Znak(QPainter& g, const QString& tekst, QColor kolor, int rozmiar, const QRect& r)
{
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(rozmiar);
    g.setFont(f);
    g.setPen(kolor);
    g.drawText(r, Qt::AlignCenter, tekst);
}

// Drawn in the 32-pixel grid from back to front: the incoming sheet, then the body over its lower
// edge, then the outgoing sheet over the body.
void Drukarka(QPainter& g)
{
    g.setPen(QPen(QColor(60, 60, 60), 1.5));
    g.setBrush(Qt::white);
    g.drawRect(10, 4, 12, 9);  // the sheet going in
    g.setBrush(QColor(120, 130, 150));
    g.drawRoundedRect(4, 12, 24, 10, 2, 2);  // the body
    g.setBrush(Qt::white);
    g.drawRect(9, 19, 14, 9);  // the sheet coming out
    g.drawLine(11, 23, 21, 23);
}

// Four discs of radius 5 in a 2 by 2 pattern with centres 10 pixels apart, filling the middle of
// the square.
void Paleta(QPainter& g)
{
    const QColor kolory[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 80, 220), QColor(240, 200, 30)};
    const QPoint srodki[] = {{11, 11}, {21, 11}, {11, 21}, {21, 21}};
    g.setPen(QColor(60, 60, 60));
    for (int i = 0; i < 4; ++i) {
        g.setBrush(kolory[i]);
        g.drawEllipse(srodki[i], 5, 5);
    }
}

}  // namespace

QIcon IkonaNarzedzia(TIkona ikona, const QString& dopisek)
{
    QPixmap p(kBok, kBok);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // With a letter, the sign is centred in the left 22 pixels. The letter's box runs from x 18 to
    // 32 and y 14 to 32, so the two overlap by 4 pixels.
    const QRect znak = dopisek.isEmpty() ? QRect(0, 0, kBok, kBok) : QRect(0, 0, 22, kBok);
    switch (ikona) {
    case TIkona::Dodaj: Znak(g, QStringLiteral("+"), QColor(20, 130, 40), 28, znak); break;
    case TIkona::Skasuj: Znak(g, QStringLiteral("\u2212"), QColor(190, 30, 30), 28, znak); break;
    case TIkona::Drukuj: Drukarka(g); break;
    case TIkona::Kolor: Paleta(g); break;
    case TIkona::Zamknij: Znak(g, QStringLiteral("\u00d7"), QColor(90, 90, 90), 28, znak); break;
    case TIkona::Kopiuj: Znak(g, QStringLiteral("\u21d2"), QColor(30, 70, 170), 24, znak); break;
    }
    if (!dopisek.isEmpty())
        Znak(g, dopisek, QColor(0, 0, 128), 13, QRect(18, 14, 14, 18));
    return QIcon(p);
}

QToolButton* PrzyciskNarzedzia(QWidget* rodzic, const QString& nazwa, const QString& podpowiedz, TIkona ikona, int bok,
                               const QString& dopisek)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setAutoRaise(true);
    b->setFixedSize(bok, bok);
    // The icon is drawn 6 pixels smaller than the button: a 26-pixel button shows the 32-pixel
    // drawing scaled to 20 by 20.
    b->setIconSize(QSize(bok - 6, bok - 6));
    b->setIcon(IkonaNarzedzia(ikona, dopisek));
    b->setToolTip(podpowiedz);
    // The button takes no focus, so a click leaves the focus where it was, for example in the
    // grid.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
