/*
 * Builds the numbered steps of the tool dialogs. DodajKrok puts a bold number label, 1.6 times the
 * window's font, left of a group box that takes all the extra width, and returns the box for the
 * caller to fill.
 */
#include "planner/kroki.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double kSkalaNumeru = 1.6;
constexpr int kOdstepNumeru = 6;

}  // namespace

QLabel* Naglowek(QWidget* rodzic, const QString& tekst, double skala)
{
    auto* l = new QLabel(tekst, rodzic);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * skala);
    l->setFont(f);
    return l;
}

QGroupBox* DodajKrok(QWidget* okno, QVBoxLayout* uklad, const char* nazwa, const QString& numer, const QString& tytul)
{
    auto* wiersz = new QHBoxLayout;
    QLabel* n = Naglowek(okno, numer, kSkalaNumeru);
    n->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The number column is as wide as "8." plus 6 pixels, so single-digit step numbers line up.
    n->setMinimumWidth(n->fontMetrics().horizontalAdvance(QStringLiteral("8.")) + kOdstepNumeru);
    auto* g = new QGroupBox(tytul, okno);
    g->setObjectName(QString::fromLatin1(nazwa));
    wiersz->addWidget(n);
    wiersz->addWidget(g, 1);
    uklad->addLayout(wiersz);
    return g;
}
