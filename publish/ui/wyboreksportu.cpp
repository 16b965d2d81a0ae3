/*
 * Two small controls for the export dialogs. TGrupaWyboru builds one radio button per item and
 * re-emits its QButtonGroup's idClicked as Zmieniono, so the index read, set and signalled is the
 * item's position. TKwadratKoloru paints its colour as a stylesheet background and, on a click,
 * asks the colour dialog for a new one.
 */
#include "publish/ui/wyboreksportu.h"

#include "controls/rysowanie.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QRadioButton>
#include <QVBoxLayout>

TGrupaWyboru::TGrupaWyboru(const char* nazwa, const QString& tytul, const QStringList& pozycje, QWidget* parent)
    : QGroupBox(tytul, parent), grupa_(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(nazwa));
    auto* uklad = new QVBoxLayout(this);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* p = new QRadioButton(pozycje[i], this);
        // The id is the item's position, so checkedId gives Indeks directly.
        grupa_->addButton(p, i);
        uklad->addWidget(p);
        przyciski_.push_back(p);
    }
    // With at least one item a choice starts checked, so Indeks is -1 only for an empty list.
    if (!przyciski_.empty())
        przyciski_.front()->setChecked(true);
    connect(grupa_, &QButtonGroup::idClicked, this, &TGrupaWyboru::Zmieniono);
}

int TGrupaWyboru::Indeks() const { return grupa_->checkedId(); }

void TGrupaWyboru::UstawIndeks(int i)
{
    if (i >= 0 && i < Ile())
        przyciski_[static_cast<std::size_t>(i)]->setChecked(true);
}

QRadioButton* TGrupaWyboru::Przycisk(int i) const
{
    return i >= 0 && i < Ile() ? przyciski_[static_cast<std::size_t>(i)] : nullptr;
}

TKwadratKoloru::TKwadratKoloru(const char* nazwa, const QString& podpis, TColor kolor, QWidget* parent)
    : QToolButton(parent), kolor_(kolor), podpis_(podpis)
{
    setObjectName(QString::fromLatin1(nazwa));
    setToolTip(podpis);
    setFixedSize(28, 20);
    UstawKolor(kolor);
    connect(this, &QToolButton::clicked, this, &TKwadratKoloru::Wybierz);
}

void TKwadratKoloru::UstawKolor(TColor k)
{
    kolor_ = k;
    const QColor q = Celledi::NaQColor(k);
    setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid black; }").arg(q.name()));
}

void TKwadratKoloru::Wybierz()
{
    const QColor q = QColorDialog::getColor(Celledi::NaQColor(kolor_), this, podpis_);
    if (q.isValid())
        UstawKolor(static_cast<TColor>(q.red() | (q.green() << 8) | (q.blue() << 16)));
}
