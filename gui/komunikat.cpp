#include "gui/komunikat.h"

#include <QGridLayout>
#include <QMargins>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTextEdit>

#include <algorithm>

namespace {

// The title bar and borders the window manager gives a box, as long as it
// has not framed it yet.
constexpr int kRamkaOkna = 48;
// Fewer characters than these tell nothing of a line: cutting stops there.
constexpr int kNajkrotszyWiersz = 40;
// Between the details and the buttons, when the layout names no spacing.
constexpr int kOdstepSzczegolow = 12;

QString Przytnij(const QString& wiersz, int znakow)
{
    if (znakow <= 0 || wiersz.size() <= znakow)
        return wiersz;
    return wiersz.left(znakow - 1) + QChar(0x2026);
}

// The box itself: sized by QMessageBox to its text, then, once it knows its
// screen, cut down to fit it.
class TOknoKomunikatu : public QMessageBox {
public:
    TOknoKomunikatu(Icon ikona, const QString& tytul, const QString& tekst, QWidget* rodzic)
        : QMessageBox(ikona, tytul, QString(), Ok, rodzic), tekst_(tekst),
          widoczne_(std::min(kWierszyKomunikatu, static_cast<int>(tekst.count(QLatin1Char('\n'))) + 1))
    {
        // the messages are plain text: a file name with angle brackets stays a name
        setTextFormat(Qt::PlainText);
        setText(TekstWidoczny(tekst_));
        if (text() != tekst_)
            setDetailedText(tekst_);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (!e->spontaneous() && Dopasuj())
            adjustPosition(parentWidget());
    }

    // The box grows after it was shown as well: its layout settles a long
    // text's height only then, and opening the details makes it taller
    // downwards. It is cut to the screen again and moves up rather than
    // leave its buttons below the screen's edge.
    void resizeEvent(QResizeEvent* e) override
    {
        QMessageBox::resizeEvent(e);
        if (!isVisible())
            return;
        Dopasuj();
        NaEkran();
    }

private:
    void NaEkran()
    {
        const QScreen* s = screen();
        if (!s)
            return;
        const QRect obszar = s->availableGeometry();
        const int wystaje = y() + height() + Ramka().bottom() - (obszar.y() + obszar.height());
        if (wystaje > 0)
            move(x(), std::max(obszar.y(), frameGeometry().y() - wystaje));
    }

    QMargins Ramka() const
    {
        const QRect ramka = frameGeometry();
        const QRect wnetrze = geometry();
        if (ramka != wnetrze)
            return {wnetrze.left() - ramka.left(), wnetrze.top() - ramka.top(), ramka.right() - wnetrze.right(),
                    ramka.bottom() - wnetrze.bottom()};
        return {0, kRamkaOkna, 0, 0};
    }

    // What the details add when opened, while they are closed.
    int Szczegoly() const
    {
        const auto* pole = findChild<QTextEdit*>();
        const QWidget* szczegoly = pole ? pole->parentWidget() : nullptr;
        if (!szczegoly || szczegoly == this || !szczegoly->isHidden())
            return 0;
        const auto* siatka = qobject_cast<const QGridLayout*>(layout());
        const int odstep = siatka && siatka->verticalSpacing() >= 0 ? siatka->verticalSpacing() : kOdstepSzczegolow;
        return szczegoly->sizeHint().height() + odstep;
    }

    bool ZaDuze() const
    {
        const QScreen* s = screen();
        if (!s)
            return false;
        const QMargins r = Ramka();
        const QSize obszar = s->availableGeometry().size();
        // a line with nowhere to break it widens the box instead
        return height() + r.top() + r.bottom() + Szczegoly() > obszar.height() ||
               width() + r.left() + r.right() > obszar.width();
    }

    // Shows fewer lines, then shorter ones, until the box with its details
    // open fits its screen; whatever leaves the text stays in the details.
    // The text only ever gets shorter, however often the box is resized.
    // True when the text changed.
    bool Dopasuj()
    {
        if (dopasowanie_ || !ZaDuze())
            return false;
        dopasowanie_ = true;
        if (detailedText().isEmpty())
            setDetailedText(tekst_);
        while (ZaDuze()) {
            if (widoczne_ > 1) {
                --widoczne_;
            } else {
                const int krotsze = (znakow_ == 0 ? NajdluzszyWiersz() : znakow_) / 2;
                if (krotsze < kNajkrotszyWiersz)
                    break;
                znakow_ = krotsze;
            }
            setText(TekstWidoczny(tekst_, widoczne_, znakow_));
        }
        dopasowanie_ = false;
        return true;
    }

    int NajdluzszyWiersz() const
    {
        qsizetype n = 0;
        for (const QString& w : tekst_.split(QLatin1Char('\n')))
            n = std::max(n, w.size());
        return static_cast<int>(std::min<qsizetype>(n, 1 << 20));
    }

    QString tekst_;
    int widoczne_;    // lines of the text shown
    int znakow_ = 0;  // characters of a line shown, 0: all
    bool dopasowanie_ = false;
};

}  // namespace

QString TekstWidoczny(const QString& tekst, int wierszy, int znakow)
{
    const QStringList w = tekst.split(QLatin1Char('\n'));
    const int ile = std::max(1, wierszy);
    if (w.size() <= ile && znakow <= 0)
        return tekst;
    QStringList widoczne;
    for (int i = 0; i < std::min<int>(ile, static_cast<int>(w.size())); ++i)
        widoczne << Przytnij(w[i], znakow);
    if (w.size() > ile)
        widoczne << QStringLiteral("… i jeszcze %1 – cała lista w szczegółach.").arg(w.size() - ile);
    return widoczne.join(QLatin1Char('\n'));
}

void PokazKomunikat(QWidget* nad, QMessageBox::Icon ikona, const QString& tytul, const QString& tekst)
{
    TOknoKomunikatu okno(ikona, tytul, tekst, nad);
    okno.exec();
}
