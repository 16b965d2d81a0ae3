#include "polozenie.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace {

// How long a window just shown may wait for the window manager's frame,
// and then for the frame to take the rectangle asked for, in ticks.
constexpr int kTykniecie = 10;  // ms
constexpr int kTyknieciaRamki = 150;
constexpr int kTyknieciaZgody = 100;
const char* const kNazwaStraznika = "StraznikRamki";

QRect Prostokat(const TPolozenie& p)
{
    return QRect(p.lewo, p.gora, p.prawo - p.lewo, p.dol - p.gora);
}

TPolozenie Polozenie(const QRect& r)
{
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The title bar and borders around the client area.
QMargins Marginesy(const QWidget& okno)
{
    const QRect f = okno.frameGeometry();
    const QRect g = okno.geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// The frame of the last window of each kind that the window manager framed:
// the best guess for a window of that kind not framed yet.
QMargins& ZnaneMarginesy(const QWidget& okno)
{
    static std::map<int, QMargins> znane;
    return znane[static_cast<int>(okno.windowType())];
}

// A platform without a window manager's frames, or a window that asks for
// none: its frame is its client area from the start.
bool BezRamki(const QWidget& okno)
{
    const QString p = QGuiApplication::platformName();
    return p == QStringLiteral("offscreen") || p == QStringLiteral("minimal") ||
           okno.windowFlags().testFlag(Qt::FramelessWindowHint);
}

bool Oprawione(const QWidget& okno)
{
    return okno.frameGeometry() != okno.geometry();
}

void UstawRamke(QWidget& okno, const QRect& r, const QMargins& m)
{
    okno.setGeometry(r.left() + m.left(), r.top() + m.top(), std::max(1, r.width() - m.left() - m.right()),
                     std::max(1, r.height() - m.top() - m.bottom()));
}

QRect NaEkran(const QRect& r)
{
    return Prostokat(NaObszar(Polozenie(r), ObszarEkranu(Polozenie(r))));
}

// Watches one window's showings: puts the frame where it belongs once the
// window manager has framed the window, and keeps it on the screen. While
// it waits, the rectangle it is after is the window's bounds.
class TStraznikRamki : public QObject {
public:
    explicit TStraznikRamki(QWidget& okno) : QObject(&okno), okno_(okno)
    {
        setObjectName(QString::fromLatin1(kNazwaStraznika));
        zegar_.setInterval(kTykniecie);
        QObject::connect(&zegar_, &QTimer::timeout, this, [this] { Tyknij(); });
        okno_.installEventFilter(this);
    }

    static TStraznikRamki* Znajdz(const QWidget& okno)
    {
        return static_cast<TStraznikRamki*>(
            okno.findChild<QObject*>(QString::fromLatin1(kNazwaStraznika), Qt::FindDirectChildrenOnly));
    }
    static TStraznikRamki& Dla(QWidget& okno)
    {
        TStraznikRamki* s = Znajdz(okno);
        return s ? *s : *new TStraznikRamki(okno);
    }

    const std::optional<QRect>& Cel() const { return cel_; }

    void UstawCel(const QRect& ramka)
    {
        cel_ = NaEkran(ramka);
        const bool znaneRamki = BezRamki(okno_) || Oprawione(okno_);
        if (okno_.isVisible() && znaneRamki) {
            Zastosuj();
            return;
        }
        // the frame is not known yet: the client area as it will most likely
        // be, and the frame set exactly once the window is framed
        UstawRamke(okno_, *cel_, BezRamki(okno_) ? QMargins() : ZnaneMarginesy(okno_));
        zastosowany_ = false;
        if (okno_.isVisible())
            Czekaj();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &okno_) {
            if (e->type() == QEvent::Show) {
                zastosowany_ = false;
                Czekaj();
            } else if (e->type() == QEvent::Hide) {
                zegar_.stop();
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    void Czekaj()
    {
        tykniec_ = 0;
        zegar_.start();
    }

    void Tyknij()
    {
        ++tykniec_;
        if (!okno_.isVisible()) {
            zegar_.stop();
            return;
        }
        // the window manager owns a maximised or minimised window's frame
        if (okno_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
            cel_.reset();
            zegar_.stop();
            return;
        }
        if (!zastosowany_) {
            const bool oprawione = Oprawione(okno_);
            if (!oprawione && !BezRamki(okno_) && tykniec_ < kTyknieciaRamki)
                return;
            if (oprawione)
                ZnaneMarginesy(okno_) = Marginesy(okno_);
            cel_ = NaEkran(cel_ ? *cel_ : okno_.frameGeometry());
            Zastosuj();
            return;
        }
        if (!cel_ || okno_.frameGeometry() == *cel_ || tykniec_ >= kTyknieciaZgody) {
            cel_.reset();
            zegar_.stop();
        }
    }

    // Sets the frame to the rectangle sought; done when it is there.
    void Zastosuj()
    {
        zastosowany_ = true;
        if (okno_.frameGeometry() != *cel_)
            UstawRamke(okno_, *cel_, Marginesy(okno_));
        if (okno_.frameGeometry() == *cel_) {
            cel_.reset();
            zegar_.stop();
            return;
        }
        Czekaj();
    }

    QWidget& okno_;
    std::optional<QRect> cel_;
    QTimer zegar_;
    int tykniec_ = 0;
    bool zastosowany_ = false;
};

} // namespace

TPolozenie PulpitEkranu()
{
    QRect r;
    for (const QScreen* e : QGuiApplication::screens())
        r = r.united(e->geometry());
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool PolozenieUzyteczne(const TPolozenie& p)
{
    const std::int64_t w = static_cast<std::int64_t>(p.prawo) - p.lewo;
    const std::int64_t h = static_cast<std::int64_t>(p.dol) - p.gora;
    // a record never written (all zero) or a damaged one must not shrink a
    // window to nothing or blow it up beyond any screen
    constexpr std::int64_t kMaks = 50000;
    return w > 0 && h > 0 && w <= kMaks && h <= kMaks;
}

TPolozenie NaObszar(const TPolozenie& ramka, const TPolozenie& obszar)
{
    // one axis: the start and the length inside [od, do)
    auto os = [](std::int64_t p, std::int64_t k, std::int64_t od, std::int64_t dokad) {
        const std::int64_t dl = std::min(k - p, dokad - od);
        p = std::clamp(p, od, std::max(od, dokad - dl));
        return std::pair{p, p + dl};
    };
    if (obszar.prawo <= obszar.lewo || obszar.dol <= obszar.gora)
        return ramka;
    const auto [l, r] = os(ramka.lewo, ramka.prawo, obszar.lewo, obszar.prawo);
    const auto [t, d] = os(ramka.gora, ramka.dol, obszar.gora, obszar.dol);
    return TPolozenie{static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(r),
                      static_cast<std::int32_t>(d)};
}

TPolozenie ObszarEkranu(const TPolozenie& ramka)
{
    const QRect r = Prostokat(ramka);
    const QScreen* najlepszy = nullptr;
    std::int64_t najwiecej = 0;
    for (const QScreen* e : QGuiApplication::screens()) {
        const QRect wspolne = e->geometry().intersected(r);
        const std::int64_t pole = static_cast<std::int64_t>(wspolne.width()) * wspolne.height();
        if (!wspolne.isEmpty() && pole > najwiecej) {
            najwiecej = pole;
            najlepszy = e;
        }
    }
    if (!najlepszy)
        najlepszy = QGuiApplication::primaryScreen();
    return najlepszy ? Polozenie(najlepszy->availableGeometry()) : TPolozenie{};
}

TPolozenie PolozenieOkna(const QWidget* okno)
{
    if (const TStraznikRamki* s = TStraznikRamki::Znajdz(*okno))
        if (s->Cel())
            return Polozenie(*s->Cel());
    return Polozenie(okno->frameGeometry());
}

TPolozenie PolozenieDomyslne(const QWidget* okno)
{
    const QSize rozmiar = okno->frameGeometry().size();
    const QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    QRect r(QPoint(0, 0), rozmiar);
    if (ekran)
        r.moveCenter(ekran->availableGeometry().center());
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void UstawPolozenie(QWidget* okno, const TPolozenie& p)
{
    UstawPolozenie(okno, p, PulpitEkranu());
}

void UstawPolozenie(QWidget* okno, const TPolozenie& p, const TPolozenie& pulpit)
{
    const TPolozenie q = NaPulpit(p, pulpit);
    if (!okno || !PolozenieUzyteczne(q))
        return;
    TStraznikRamki::Dla(*okno).UstawCel(Prostokat(q));
}

void PilnujEkranu(QWidget* okno)
{
    if (okno)
        TStraznikRamki::Dla(*okno);
}
