/*
 * Builds and runs the "Dodaj" dialog: a strip with the accepting button and the current record
 * count, then a short field for the number to add. IleDodac loads the count, limit and default
 * into members, fills the field, shows the dialog modally and returns wynik. Zamknij, reached from
 * the button or from Enter or Esc through the key filter, computes wynik from those members and
 * the typed text before accepting. A close by the title bar skips Zamknij, so wynik keeps the
 * default.
 */
#include "gui/fdodaj.h"

#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"
#include "model/fdodajrdzen.h"
#include "model/pomoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

Tffdodaj* ffdodaj = nullptr;

namespace {

// Edit1 holds at most three characters, so at most 999 can be typed.
constexpr int kCyfr = 3;  // the number typed
constexpr int kPrzycisk = 28;

}  // namespace

Tffdodaj::Tffdodaj(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ffdodaj"));
    setWindowTitle(QStringLiteral("Dodaj"));
    setModal(true);
    // the dialog has no page of its own: F1 gives the contents
    UstawKontekstPomocy(this, kKontekstSpisuTresci);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFixedSize(kPrzycisk, kPrzycisk);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SpeedButton1->setToolTip(QStringLiteral("Zamknij"));
    Label1 = new QLabel(QStringLiteral("Dotychczas:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("0"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* gora = new QHBoxLayout(Panel1);
    gora->setContentsMargins(2, 2, 2, 2);
    gora->addWidget(SpeedButton1);
    gora->addSpacing(8);
    gora->addWidget(Label1);
    gora->addWidget(Label2);
    gora->addStretch(1);

    Label3 = new QLabel(QStringLiteral("Ile dodać?"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kCyfr);
    // Sized for four digits plus padding, a little wider than the three the field accepts.
    Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);

    auto* uklad = new QGridLayout(this);
    uklad->addWidget(Panel1, 0, 0, 1, 2);
    uklad->addWidget(Label3, 1, 0);
    uklad->addWidget(Edit1, 1, 1, Qt::AlignLeft);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // The button closes the same way as Enter.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Zamknij(TZamkniecieDodaj::Akceptuj); });
    if (!ffdodaj)
        ffdodaj = this;
}

Tffdodaj::~Tffdodaj()
{
    if (ffdodaj == this)
        ffdodaj = nullptr;
}

int Tffdodaj::IleDodac(const QWidget& otwierajacy, int dotychczas_, int limit_, int domyslnie)
{
    dotychczas = dotychczas_;
    limit = limit_;
    wynik = domyslnie;
    Label2->setText(QString::number(dotychczas));
    Edit1->setText(QString::number(domyslnie));
    // Selected so that the first keystroke replaces the default instead of appending to it.
    Edit1->selectAll();
    Edit1->setFocus();
    PokazModalnie(*this, otwierajacy);
    return wynik;
}

void Tffdodaj::Zamknij(TZamkniecieDodaj jak)
{
    // The qualified call reaches the free function, which the member of the same name would
    // otherwise hide. It gets the typed text as CP1250 bytes and the current wynik, which at this
    // point is still the default.
    wynik = ::IleDodac(dotychczas, limit, wynik, QStringNaCp1250(Edit1->text()), jak);
    accept();
}

// Returning true marks Enter or Esc as handled; every other key returns false and goes on as
// usual.
bool Tffdodaj::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) {
        Zamknij(TZamkniecieDodaj::Akceptuj);
        return true;
    }
    if (k.key() == Qt::Key_Escape) {
        Zamknij(TZamkniecieDodaj::Esc);
        return true;
    }
    return false;
}
