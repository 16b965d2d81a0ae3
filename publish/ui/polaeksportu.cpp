#include "publish/ui/polaeksportu.h"
#include "model/pliki.h"
#include "gui/plikzapisu.h"

#include <QSpinBox>

#include <QLabel>

#include "model/cp1250.h"
#include "controls/rysowanie.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace PublikacjaUi {

namespace {
constexpr int kBokKwadratu = 28;
}

TKsztaltKoloru::TKsztaltKoloru(const QString& nazwa, QWidget* rodzic) : QFrame(rodzic)
{
    setObjectName(nazwa);
    setFrameShape(QFrame::Box);
    setFixedSize(kBokKwadratu, kBokKwadratu);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    UstawKolor(0);
}

void TKsztaltKoloru::UstawKolor(TColor k)
{
    kolor_ = k;
    QPalette p = palette();
    p.setColor(QPalette::Window, Celledi::NaQColor(k));
    setPalette(p);
}

void TKsztaltKoloru::mousePressEvent(QMouseEvent*)
{
    const QColor c = QColorDialog::getColor(Celledi::NaQColor(kolor_), this);
    if (!c.isValid())
        return;
    UstawKolor(static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
               static_cast<TColor>(c.blue()) << 16);
    emit Zmieniony();
}

TKodowanie::TKodowanie(QWidget* rodzic) : QGroupBox(QStringLiteral("Kodowanie"), rodzic)
{
    setObjectName(QStringLiteral("RadioGroup1"));
    grupa_ = new QButtonGroup(this);
    auto* l = new QHBoxLayout(this);
    int i = 0;
    for (const char* t : {"ISO-8859-2", "UTF-8", "Windows"}) {
        auto* r = new QRadioButton(QString::fromLatin1(t), this);
        grupa_->addButton(r, i++);
        l->addWidget(r);
    }
    l->addStretch();
    UstawWybor(0);
}

int TKodowanie::Wybor() const { return std::max(0, grupa_->checkedId()); }

void TKodowanie::UstawWybor(int i)
{
    if (QAbstractButton* b = grupa_->button(std::clamp(i, 0, 2)))
        b->setChecked(true);
}

std::string TekstPola(const QString& tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QStringNaCp1250(t);
}

std::string TekstPola(const QPlainTextEdit* pole) { return TekstPola(pole->toPlainText()); }

QString TekstDoPola(const std::string& cp1250)
{
    QString t = Cp1250NaQString(cp1250);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QPushButton* Przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QString ZapiszJako(QWidget* rodzic, const QString& tytul, const QString& filtr, const QString& przyrostek)
{
    return PlikDoZapisu(rodzic, tytul, filtr, przyrostek);
}

QPlainTextEdit* Notatka(const char* nazwa, int wysokosc, QWidget* rodzic)
{
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(QString::fromLatin1(nazwa));
    m->setTabChangesFocus(true);
    m->setFixedHeight(wysokosc);
    return m;
}

QSpinBox* Liczba(const char* nazwa, int od, int doWart, QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doWart);
    return s;
}

QLabel* Podpowiedz(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    return l;
}

QLabel* Podpowiedz(const char* nazwa, const QString& tekst, QWidget* rodzic)
{
    QLabel* l = Podpowiedz(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QHBoxLayout* Wiersz(std::initializer_list<std::pair<const char*, QWidget*>> pola, QWidget* rodzic)
{
    auto* l = new QHBoxLayout;
    for (const auto& [etykieta, w] : pola) {
        if (etykieta)
            l->addWidget(new QLabel(QString::fromUtf8(etykieta), rodzic));
        l->addWidget(w);
        l->addSpacing(8);
    }
    l->addStretch();
    return l;
}

}  // namespace PublikacjaUi
