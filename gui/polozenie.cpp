#include "gui/polozenie.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
// No title bar or border is this thick: a larger figure is no frame yet.
constexpr int kNajgrubszaRamka = 200;
const char* const kNazwaStraznika = "StraznikRamki";

QRect Prostokat(const TPolozenie& p) { return QRect(p.lewo, p.gora, p.prawo - p.lewo, p.dol - p.gora); }

TPolozenie Polozenie(const QRect& r)
{
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A platform that frames no window, or a window that asks for no frame:
// its frame is its client area from the start.
bool BezRamki(const QWidget& okno)
{
    return QGuiApplication::platformName() == QStringLiteral("minimal") ||
           okno.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The title bar and borders the window manager put around the client area,
// as the platform reads them now; none while the window is not on screen
// or not framed yet (before that the platform's figures are guesses, at
// times wild ones).
std::optional<QMargins> MarginesyTeraz(const QWidget& okno)
{
    if (BezRamki(okno))
        return QMargins();
    const QWindow* w = okno.windowHandle();
    if (!w || !okno.isVisible() || !w->isExposed())
        return std::nullopt;
    const QMargins m = w->frameMargins();
    for (int v : {m.left(), m.top(), m.right(), m.bottom()})
        if (v < 0 || v > kNajgrubszaRamka)
            return std::nullopt;
    if (m.isNull())
        return std::nullopt;
    return m;
}

// The frame of the last window of each kind that the window manager framed:
// the best guess for a window of that kind not framed yet.
QMargins& ZnaneMarginesy(const QWidget& okno)
{
    static std::map<int, QMargins> znane;
    return znane[static_cast<int>(okno.windowType())];
}

QRect NaEkran(const QRect& r) { return Prostokat(NaObszar(Polozenie(r), ObszarEkranu(Polozenie(r)))); }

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

    // The window's frame: the rectangle sought while one is, else the client
    // area with the frame it had when last seen framed.
    QRect Ramka() const
    {
        if (cel_)
            return *cel_;
        if (const auto m = MarginesyTeraz(okno_))
            ramka_ = *m;
        return okno_.geometry().marginsAdded(ramka_);
    }

    void UstawCel(const QRect& ramka)
    {
        cel_ = NaEkran(ramka);
        if (const auto m = MarginesyTeraz(okno_)) {
            Zastosuj(*m);
            return;
        }
        // the frame is not known yet: the client area as it will most likely
        // be, and the frame set exactly once the window is framed
        UstawRamke(ZnaneMarginesy(okno_));
        zastosowany_ = false;
        if (okno_.isVisible())
            Czekaj();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &okno_) {
            const bool przesuniete = e->type() == QEvent::Move || e->type() == QEvent::Resize;
            // the program placed the window itself since (the window
            // manager's moves come from outside): that place stands
            if (przesuniete && cel_ && !e->spontaneous() && !wlasne_ && okno_.geometry() != ustawione_) {
                cel_.reset();
                zastosowany_ = false;
            } else if (e->type() == QEvent::Show) {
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

    void Koniec()
    {
        cel_.reset();
        zegar_.stop();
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
            Koniec();
            return;
        }
        const std::optional<QMargins> m = MarginesyTeraz(okno_);
        if (m) {
            ramka_ = *m;
            if (!m->isNull())
                ZnaneMarginesy(okno_) = *m;
        }
        if (!zastosowany_) {
            // no window manager frames the window: its frame is its client area
            if (!m && tykniec_ < kTyknieciaRamki)
                return;
            const QMargins ramka = m.value_or(QMargins());
            cel_ = NaEkran(cel_ ? *cel_ : okno_.geometry().marginsAdded(ramka));
            Zastosuj(ramka);
            return;
        }
        // the margins may change as the frame settles: the frame follows
        if (m && *m != uzyte_)
            Zastosuj(*m);
        else if (!cel_ || okno_.geometry().marginsAdded(uzyte_) == *cel_ || tykniec_ >= kTyknieciaZgody)
            Koniec();
    }

    // The client area inside the frame sought, with margins m around it.
    void UstawRamke(const QMargins& m)
    {
        const QRect& r = *cel_;
        wlasne_ = true;
        okno_.setGeometry(r.left() + m.left(), r.top() + m.top(), std::max(1, r.width() - m.left() - m.right()),
                          std::max(1, r.height() - m.top() - m.bottom()));
        wlasne_ = false;
        ustawione_ = okno_.geometry();
    }

    // Sets the frame (margins m) to the rectangle sought; done when the
    // window manager has put it there.
    void Zastosuj(const QMargins& m)
    {
        zastosowany_ = true;
        uzyte_ = m;
        if (okno_.geometry().marginsAdded(m) != *cel_)
            UstawRamke(m);
        Czekaj();
    }

    QWidget& okno_;
    std::optional<QRect> cel_;
    mutable QMargins ramka_;  // the frame when last seen framed
    QMargins uzyte_;          // the frame the rectangle sought was set with
    QRect ustawione_;         // the client area last set for cel_
    bool wlasne_ = false;     // inside that setting
    QTimer zegar_;
    int tykniec_ = 0;
    bool zastosowany_ = false;
};

}  // namespace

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
        return Polozenie(s->Ramka());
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

void UstawPolozenie(QWidget* okno, const TPolozenie& p) { UstawPolozenie(okno, p, PulpitEkranu()); }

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
