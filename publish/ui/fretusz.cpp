/*
 * Runs the retouch editor. EdytujRetusz loads a cell's retouch text and colour into the memo and
 * kolor_, shows the dialog modally, and on acceptance writes both back converted to Windows-1250
 * with CR LF. The buttons work only on the memo and kolor_. "Dodaj retusz" and "Usuń retusz" both
 * accept, the latter after clearing, so the caller gets an empty text. ffretusz points to the
 * first instance and is cleared when that instance is destroyed.
 */
#include "publish/ui/fretusz.h"

#include "controls/rysowanie.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"
#include "publish/infopanel.h"
#include "publish/ui/towarzysze.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

Tffretusz* ffretusz = nullptr;

namespace {

constexpr TColor kKolorDomyslny = 0x00B6B9CD;  // a retouch that keeps the cell's colour
constexpr int kPomoc = 1000;

// The memo breaks lines with LF; the model's texts with CR LF.
QString NaCrLf(const QString& t)
{
    // Normalising to LF first keeps existing CR LF pairs whole: "a\r\nb" stays "a\r\nb" rather
    // than becoming "a\r\r\nb", and a lone CR also counts as a break.
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(QChar('\r'), QChar('\n'));
    w.replace(QChar('\n'), QStringLiteral("\r\n"));
    return w;
}

QString NaLf(const QString& t)
{
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(QChar('\r'), QChar('\n'));
    return w;
}

TColor ZQColor(const QColor& c)
{
    // Red goes in the low byte, then green, then blue; pure red (255,0,0) gives 0x000000FF. Alpha
    // is dropped.
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) | (static_cast<TColor>(c.blue()) << 16);
}

}  // namespace

Tffretusz::Tffretusz(TSesja& sesja, QWidget* parent) : QDialog(parent), sesja_(sesja)
{
    // Only the first instance registers itself as the program's retouch dialog.
    if (!ffretusz)
        ffretusz = this;
    setObjectName(QStringLiteral("ffretusz"));
    setWindowTitle(QStringLiteral("Retusz"));
    UstawKontekstPomocy(this, kPomoc);
    setModal(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* przyciski = new QHBoxLayout(Panel1);
    przyciski->setContentsMargins(2, 2, 2, 2);
    SpeedButton3 = Przycisk(Panel1, "SpeedButton3", QString::fromUtf8("Czyść"), QString::fromUtf8("Czyść"));
    SpeedButton4 = Przycisk(Panel1, "SpeedButton4", QStringLiteral("Kolor"), QStringLiteral("Kolor"));
    SpeedButton1 = Przycisk(Panel1, "SpeedButton1", QStringLiteral("Dodaj retusz"), QStringLiteral("Dodaj retusz"));
    SpeedButton2 = Przycisk(Panel1, "SpeedButton2", QString::fromUtf8("Usuń retusz"), QString::fromUtf8("Usuń retusz"));
    for (QToolButton* b : {SpeedButton3, SpeedButton4, SpeedButton1, SpeedButton2})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    uklad->addWidget(Panel1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
    uklad->addWidget(Memo1, 1);

    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Czysc(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { WybierzKolor(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Dodaj(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Usun(); });
    resize(360, 200);
}

Tffretusz::~Tffretusz()
{
    if (ffretusz == this)
        ffretusz = nullptr;
}

void Tffretusz::KolorMemo(TColor k)
{
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, Celledi::NaQColor(k));
    Memo1->setPalette(p);
}

void Tffretusz::UstawKolor(TColor k) { kolor_ = k; }

bool Tffretusz::EdytujRetusz(const QWidget& otwierajacy, int rodzaj, int indeks, std::string& tekst, TColor& kolor,
                             int moment)
{
    Rodzaj = rodzaj;
    Indeks = indeks;
    Moment = moment;
    Anulowano = false;
    std::string t = tekst;
    TColor k = kolor;
    // A stored retouch for the cell overrides the passed values. The copies t and k leave the
    // caller's tekst and kolor untouched if the dialog is cancelled.
    Publikacja::RetuszDoEdycji(sesja_.Model, rodzaj, indeks, moment, t, k);
    // The model text is Windows-1250 with CR LF; the memo gets Unicode with LF.
    Memo1->setPlainText(NaLf(Cp1250NaQString(t)));
    UstawKolor(k);
    KolorMemo(k);
    Memo1->setFocus();
    // the title bar's close button cancels as Esc does
    if (PokazModalnie(*this, otwierajacy) != QDialog::Accepted) {
        Anulowano = true;
        return false;
    }
    // kolor_ carries any change made by "Kolor", "Czyść" or "Usuń retusz". PoZmianie runs on every
    // acceptance, even when nothing changed.
    tekst = QStringNaCp1250(NaCrLf(Memo1->toPlainText()));
    kolor = kolor_;
    sesja_.PoZmianie();
    return true;
}

void Tffretusz::Czysc()
{
    Memo1->clear();
    UstawKolor(kKolorDomyslny);
}

void Tffretusz::WybierzKolor()
{
    QColorDialog d(Celledi::NaQColor(kolor_), this);
    d.setObjectName(QStringLiteral("ColorDialog1"));
    // Cancelling the colour dialog leaves kolor_ and the memo's background as they were.
    if (d.exec() != QDialog::Accepted)
        return;
    UstawKolor(ZQColor(d.currentColor()));
    KolorMemo(kolor_);
}

void Tffretusz::Dodaj() { accept(); }

void Tffretusz::Usun()
{
    // Clearing before accept hands back an empty text, which callers take as removing the retouch.
    Memo1->clear();
    UstawKolor(kKolorDomyslny);
    accept();
}
