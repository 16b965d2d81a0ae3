#include "gui/pl_err.h"

#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

Tffpl_err* ffpl_err = nullptr;

Tffpl_err::Tffpl_err(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    ffpl_err = this;
    setObjectName(QStringLiteral("ffpl_err"));
    setWindowTitle(QStringLiteral("Błąd w programie"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::red);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    tekst_ = new QLabel(this);
    tekst_->setObjectName(QStringLiteral("tekst"));
    QFont f = tekst_->font();
    f.setBold(true);
    f.setPixelSize(16);
    tekst_->setFont(f);
    tekst_->setWordWrap(true);
    tekst_->setMinimumWidth(360);
    tekst_->setAlignment(Qt::AlignCenter);

    przyciskPomocy_ = new QToolButton(this);
    przyciskPomocy_->setObjectName(QStringLiteral("SpeedButton1"));
    przyciskPomocy_->setToolTip(QStringLiteral("Skomentuj"));
    przyciskPomocy_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    connect(przyciskPomocy_, &QToolButton::clicked, this, [this] { OtworzPomoc(pomoc_); });

    przyciskZamknij_ = new QToolButton(this);
    przyciskZamknij_->setObjectName(QStringLiteral("SpeedButton2"));
    przyciskZamknij_->setToolTip(QStringLiteral("Zamknij"));
    przyciskZamknij_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(przyciskZamknij_, &QToolButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(przyciskPomocy_);
    przyciski->addWidget(przyciskZamknij_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tekst_, 1);
    uklad->addLayout(przyciski);
}

Tffpl_err::~Tffpl_err()
{
    // the model must not show messages through a window that is gone
    IUjscieBledow* poprzednie = UstawUjscieBledow(nullptr);
    if (poprzednie != this)
        UstawUjscieBledow(poprzednie);
    if (ffpl_err == this)
        ffpl_err = nullptr;
}

QString Tffpl_err::Tekst() const { return tekst_->text(); }

void Tffpl_err::Pokaz(int kod)
{
    pomoc_ = ::KontekstPomocy(kod);
    // F1 here opens the page of the message, like the button
    UstawKontekstPomocy(this, pomoc_);
    tekst_->setText(Cp1250NaQString(TekstKomunikatu(kod)));
    ++pokazanych_;
    if (isVisible())
        return;
    adjustSize();
    // the hourglass of the failing operation must not hide the arrow here
    const bool klepsydra = QGuiApplication::overrideCursor() != nullptr;
    if (klepsydra)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    // raised from below, by no window: it comes up over the active one
    PokazModalnieNadAktywnym(*this);
    if (klepsydra)
        QGuiApplication::restoreOverrideCursor();
}

void Tffpl_err::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    // F1 opens the page of the message even when it arrives as a plain key
    // (the window's shortcut needs the window active); any other key closes
    if (e->key() == Qt::Key_F1) {
        OtworzPomoc(pomoc_);
        return;
    }
    accept();
}

void Tffpl_err::mousePressEvent(QMouseEvent* e)
{
    QDialog::mousePressEvent(e);
    accept();
}

void Tffpl_err::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    NaSrodekEkranu(this, TSrodkowane::Ramka, screen());
}

void TKlepsydraOkien::Wlacz() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void TKlepsydraOkien::Przywroc() { QGuiApplication::restoreOverrideCursor(); }
