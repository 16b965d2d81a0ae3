#include "gui/polozenie.h"

#include "controls/celledi.h"
#include "gui/rozmieszczenie.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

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

// The frame the window manager last put around any window.
QMargins& OstatnieMarginesy()
{
    static QMargins m;
    return m;
}

// The frame a window not framed yet most likely gets: as the last window of
// its kind had, else as any window had.
QMargins ZgadnijMarginesy(const QWidget& okno)
{
    const QMargins& m = ZnaneMarginesy(okno);
    return m.isNull() ? OstatnieMarginesy() : m;
}

QRect NaEkran(const QRect& r) { return Prostokat(NaObszar(Polozenie(r), ObszarEkranu(Polozenie(r)))); }

// The windows shown (or placed) under a watcher, in the order they were:
// the last is on top of the others of its kind, as far as is known.
void Pokazane(QWidget& okno);
// Where a window goes whose stored frame had to be moved onto the screen,
// `dopasowana` being the frame moved there: where it hides no title bar of
// the windows on the screen, where such a place exists.
QRect MiejsceDopasowanej(const QWidget& okno, const QRect& dopasowana, int tytul);

// What the frame sought keeps when the window manager's frame turns out
// other than guessed: a stored record is the frame itself; a place the
// program chose keeps the window's own size there; a centred window keeps
// its size and the middle of its screen.
enum class TCel { Ramka, Miejsce, Srodek };

// Watches one window's showings: puts the frame where it belongs once the
// window manager has framed the window, and keeps it on the screen. While
// it waits, the rectangle it is after is the window's bounds.
//
// A stored record moved or cut to fit the screen is written again as it
// was stored until the user moves or resizes the window: the program's fit
// to a smaller screen is no place of the user's. A place the user gave the
// window is kept for its next showing in the run (a dialog would be centred
// again on its opener otherwise).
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

    // The frame worth writing: the record as stored while the window stands
    // where the program fitted it, else the frame.
    QRect DoZapisu() const
    {
        if (zadany_ && (cel_ || !osiadla_ || Ramka() == *osiadla_))
            return *zadany_;
        return Ramka();
    }

    // The frame as it is now, else as the last frame of the window or of a
    // window of its kind was, else as any window's was.
    QMargins Marginesy() const
    {
        if (const auto m = MarginesyTeraz(okno_))
            return *m;
        if (!ramka_.isNull())
            return ramka_;
        return ZgadnijMarginesy(okno_);
    }
    // The top of the frame: the title bar.
    int Tytul() const { return std::max(0, Marginesy().top()); }

    bool Umieszczone() const { return umieszczone_; }
    bool Czeka() const { return zegar_.isActive(); }

    // A stored record: the frame is the record. One that does not lie on
    // the screen, or was brought back from past the desktop already
    // (`przeniesiony`), is moved onto it where it hides no other window's
    // title bar where it can.
    void UstawCel(const QRect& ramka, bool przeniesiony)
    {
        zadany_ = ramka;
        przeniesiona_.reset();
        const QRect dopasowana = NaEkran(ramka);
        const bool zostaje = dopasowana == ramka && !przeniesiony;
        Szukaj(zostaje ? ramka : MiejsceDopasowanej(okno_, dopasowana, Tytul()), TCel::Ramka);
    }
    // A place the program chose for a window without one.
    void Umiesc(const QRect& ramka)
    {
        zadany_.reset();
        Szukaj(ramka, TCel::Miejsce);
    }
    // Every showing centres the window on the free area of its screen.
    void Srodkuj() { srodkuj_ = true; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &okno_) {
            const bool przesuniete = e->type() == QEvent::Move || e->type() == QEvent::Resize;
            // the program placed the window itself since (the window
            // manager's moves come from outside): that place stands
            if (przesuniete && cel_ && !e->spontaneous() && !wlasne_ && okno_.geometry() != ustawione_) {
                cel_.reset();
                zadany_.reset();
                zastosowany_ = false;
            } else if (przesuniete && e->spontaneous() && osiadla_ && !cel_ && okno_.isVisible()) {
                // moved or resized from outside once settled: the user's
                if (Ramka() != *osiadla_) {
                    zadany_.reset();
                    przeniesiona_ = Ramka();
                }
            } else if (e->type() == QEvent::Show) {
                Pokazane();
            } else if (e->type() == QEvent::Hide) {
                zegar_.stop();
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    // A showing: a window to be centred is, a window the user moved goes
    // back to that place; then the frame is awaited. Runs before the
    // window's own show handler, so a dialog keeps the place given here.
    void Pokazane()
    {
        ::Pokazane(okno_);
        zastosowany_ = false;
        osiadla_.reset();
        const QSize rozmiar = okno_.size().grownBy(Marginesy());
        if (srodkuj_) {
            okno_.setAttribute(Qt::WA_Moved);
            Szukaj(Srodkiem(rozmiar), TCel::Srodek);
        } else if (przeniesiona_) {
            okno_.setAttribute(Qt::WA_Moved);
            Szukaj(QRect(przeniesiona_->topLeft(), rozmiar), TCel::Miejsce);
        }
        Czekaj();
    }

    // The frame of this size in the middle of the free area of the screen
    // the window's opener (or the window) is on.
    QRect Srodkiem(const QSize& rozmiar) const
    {
        const QWidget* wzgledem = okno_.parentWidget() ? okno_.parentWidget()->window() : &okno_;
        const TPolozenie a = ObszarEkranu(Polozenie(wzgledem->frameGeometry()));
        return QRect(RogNaSrodku(rozmiar, Prostokat(a)), rozmiar);
    }

    // Seeks the frame `ramka`; for a place or the middle, `ramka` holds the
    // window's client size with the frame it most likely gets.
    void Szukaj(const QRect& ramka, TCel rodzaj)
    {
        rodzaj_ = rodzaj;
        rozmiar_ = okno_.size();
        umieszczone_ = true;
        cel_ = NaEkran(ramka);
        if (const auto m = MarginesyTeraz(okno_)) {
            Zastosuj(*m);
            return;
        }
        // the frame is not known yet: the client area as it will most likely
        // be, and the frame set exactly once the window is framed
        UstawRamke(Marginesy());
        zastosowany_ = false;
        if (okno_.isVisible())
            Czekaj();
    }

    void Czekaj()
    {
        tykniec_ = 0;
        zegar_.start();
    }

    void Koniec()
    {
        cel_.reset();
        zegar_.stop();
        osiadla_ = Ramka();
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
            umieszczone_ = true;
            if (!m->isNull())
                ZnaneMarginesy(okno_) = OstatnieMarginesy() = *m;
        }
        if (!zastosowany_) {
            // no window manager frames the window: its frame is its client area
            if (!m && tykniec_ < kTyknieciaRamki)
                return;
            const QMargins ramka = m.value_or(QMargins());
            if (!cel_) {
                rodzaj_ = TCel::Ramka;
                cel_ = okno_.geometry().marginsAdded(ramka);
            }
            cel_ = NaEkran(*cel_);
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
    // window manager has put it there. A window placed or centred by the
    // program keeps its own size within the frame it really has.
    void Zastosuj(const QMargins& m)
    {
        zastosowany_ = true;
        if (rodzaj_ != TCel::Ramka) {
            const QSize rozmiar = rozmiar_.grownBy(m);
            cel_ = NaEkran(rodzaj_ == TCel::Srodek ? Srodkiem(rozmiar) : QRect(cel_->topLeft(), rozmiar));
        }
        uzyte_ = m;
        if (okno_.geometry().marginsAdded(m) != *cel_)
            UstawRamke(m);
        Czekaj();
    }

    QWidget& okno_;
    std::optional<QRect> cel_;
    TCel rodzaj_ = TCel::Ramka;
    std::optional<QRect> zadany_;        // the record as stored, before the fit
    std::optional<QRect> osiadla_;       // the frame when it last settled
    std::optional<QRect> przeniesiona_;  // where the user last put the window
    mutable QMargins ramka_;             // the frame when last seen framed
    QMargins uzyte_;                     // the frame the rectangle sought was set with
    QRect ustawione_;                    // the client area last set for cel_
    QSize rozmiar_;                      // the client size a place or the middle keeps
    bool wlasne_ = false;                // inside that setting
    bool umieszczone_ = false;           // given a place, or shown, once
    bool srodkuj_ = false;
    QTimer zegar_;
    int tykniec_ = 0;
    bool zastosowany_ = false;
};

const char* const kNazwaStraznikaTytulu = "StraznikTytulu";
// How long a frame must stand still after a showing before it counts as
// settled, in ticks.
constexpr int kTyknieciaSpokoju = 20;

// Watches the showings of a window that Qt and the window manager place (a
// dialog centred on its opener): once the window is framed, a frame that
// leaves the free area of its screen, its title bar above the top above
// all, is moved onto it with its size. Such a window may get the place of
// a moment while the manager frames it: resized then, Qt asks for the
// client area where the window stood before the manager placed the frame,
// and the manager puts it there, at the screen's corner with the title bar
// above the screen. So it is watched until its frame has stood still for a
// while, or the bound is out. A window whose frame a TStraznikRamki keeps
// is left to it.
class TStraznikTytulu : public QObject {
public:
    explicit TStraznikTytulu(QWidget& okno) : QObject(&okno), okno_(okno)
    {
        setObjectName(QString::fromLatin1(kNazwaStraznikaTytulu));
        zegar_.setInterval(kTykniecie);
        QObject::connect(&zegar_, &QTimer::timeout, this, [this] { Tyknij(); });
        okno_.installEventFilter(this);
    }

    static TStraznikTytulu* Znajdz(const QWidget& okno)
    {
        return static_cast<TStraznikTytulu*>(
            okno.findChild<QObject*>(QString::fromLatin1(kNazwaStraznikaTytulu), Qt::FindDirectChildrenOnly));
    }
    static void Dla(QWidget& okno)
    {
        if (!Znajdz(okno))
            new TStraznikTytulu(okno);
    }

    bool Czeka() const { return zegar_.isActive(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &okno_ && e->type() == QEvent::Show) {
            tykniec_ = 0;
            stoi_ = 0;
            poprzednia_.reset();
            zegar_.start();
        } else if (o == &okno_ && e->type() == QEvent::Hide) {
            zegar_.stop();
        }
        return QObject::eventFilter(o, e);
    }

private:
    void Tyknij()
    {
        ++tykniec_;
        if (!okno_.isVisible() || TStraznikRamki::Znajdz(okno_) ||
            okno_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized) ||
            tykniec_ >= kTyknieciaRamki + kTyknieciaZgody) {
            zegar_.stop();
            return;
        }
        const std::optional<QMargins> m = MarginesyTeraz(okno_);
        if (!m)
            return;
        const QRect ramka = okno_.geometry().marginsAdded(*m);
        const QPoint rog = NaEkran(ramka).topLeft();
        if (rog != ramka.topLeft()) {
            okno_.setGeometry(QRect(rog + QPoint(m->left(), m->top()), okno_.size()));
            stoi_ = 0;
        } else {
            stoi_ = ramka == poprzednia_ ? stoi_ + 1 : 0;
        }
        poprzednia_ = ramka;
        if (stoi_ >= kTyknieciaSpokoju)
            zegar_.stop();
    }

    QWidget& okno_;
    QTimer zegar_;
    int tykniec_ = 0;
    int stoi_ = 0;
    std::optional<QRect> poprzednia_;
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

QMargins MarginesyOkna(const QWidget* okno)
{
    if (const TStraznikRamki* s = TStraznikRamki::Znajdz(*okno))
        return s->Marginesy();
    if (const auto m = MarginesyTeraz(*okno))
        return *m;
    return ZgadnijMarginesy(*okno);
}

TPolozenie PolozenieOkna(const QWidget* okno)
{
    if (const TStraznikRamki* s = TStraznikRamki::Znajdz(*okno))
        return Polozenie(s->DoZapisu());
    return Polozenie(okno->frameGeometry());
}

bool RamkaUstalona(const QWidget* okno)
{
    const TStraznikRamki* s = TStraznikRamki::Znajdz(*okno);
    const TStraznikTytulu* t = TStraznikTytulu::Znajdz(*okno);
    return (!s || !s->Czeka()) && (!t || !t->Czeka());
}

void ZbierzPolozenie(const QWidget* okno, TPolozenie& p)
{
    if (okno->isVisible() || okno->testAttribute(Qt::WA_WState_ExplicitShowHide))
        p = PolozenieOkna(okno);
}

TPolozenie PolozenieDomyslne(const QWidget* okno)
{
    const QSize rozmiar = okno->frameGeometry().size();
    const QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    QRect r(QPoint(0, 0), rozmiar);
    if (ekran)
        r.moveTopLeft(RogNaSrodku(rozmiar, ekran->availableGeometry()));
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void UstawPolozenie(QWidget* okno, const TPolozenie& p) { UstawPolozenie(okno, p, PulpitEkranu()); }

void UstawPolozenie(QWidget* okno, const TPolozenie& p, const TPolozenie& pulpit)
{
    const TPolozenie q = NaPulpit(p, pulpit);
    if (!okno || !PolozenieUzyteczne(q))
        return;
    TStraznikRamki::Dla(*okno).UstawCel(Prostokat(q), !(q == p));
}

void PilnujEkranu(QWidget* okno)
{
    if (okno)
        TStraznikRamki::Dla(*okno);
}

void PilnujTytulu(QWidget* okno)
{
    if (okno)
        TStraznikTytulu::Dla(*okno);
}

void SrodkiemEkranu(QWidget* okno)
{
    if (okno)
        TStraznikRamki::Dla(*okno).Srodkuj();
}

QPoint RogNaSrodku(const QSize& rozmiar, const QRect& obszar)
{
    QRect r(QPoint(0, 0), rozmiar);
    r.moveCenter(obszar.center());
    return r.topLeft();
}

void NaSrodekEkranu(QWidget* okno, TSrodkowane co, const QScreen* ekran)
{
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (!okno || !ekran)
        return;
    const QSize rozmiar = co == TSrodkowane::Ramka ? okno->frameGeometry().size() : okno->size();
    okno->move(RogNaSrodku(rozmiar, ekran->availableGeometry()));
}

namespace {

std::vector<QPointer<QWidget>>& Kolejnosc()
{
    static std::vector<QPointer<QWidget>> okna;
    return okna;
}

void Pokazane(QWidget& okno)
{
    auto& kolejnosc = Kolejnosc();
    std::erase_if(kolejnosc, [&okno](const QPointer<QWidget>& w) { return !w || w == &okno; });
    kolejnosc.push_back(&okno);
}

// The frame of a window on screen: the one sought while the window waits
// for it.
QRect RamkaNaEkranie(const QWidget& w)
{
    if (const TStraznikRamki* s = TStraznikRamki::Znajdz(w))
        return s->Ramka();
    return w.frameGeometry();
}

int TytulOkna(const QWidget& w)
{
    if (const TStraznikRamki* s = TStraznikRamki::Znajdz(w))
        return s->Tytul();
    return std::max(0, w.geometry().top() - w.frameGeometry().top());
}

bool NaWierzchu(const QWidget& w) { return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The cell under the cursor of the window's grid, on the screen, as far as
// the grid shows it; none for a window without a grid.
std::optional<QRect> KursorOkna(const QWidget& w)
{
    const auto* siatka = w.findChild<const Celledi::TCellEdi*>(QStringLiteral("CellEdi1"));
    if (!siatka || !siatka->isVisible())
        return std::nullopt;
    const QWidget* widok = siatka->viewport();
    const QRect oczko = siatka->CellRectQ(siatka->Col(), siatka->Row()).intersected(widok->rect());
    if (oczko.isEmpty())
        return std::nullopt;
    return QRect(widok->mapToGlobal(oczko.topLeft()), oczko.size());
}

// The program's windows on the screen but `okno`, bottom to top as far as
// is known: those that stay on top above the others, the active one above
// those of its kind, the windows shown under a watcher in the order they
// were shown.
std::vector<const QWidget*> OknaNaEkranie(const QWidget& okno)
{
    auto& kolejnosc = Kolejnosc();
    std::erase_if(kolejnosc, [](const QPointer<QWidget>& w) { return !w; });
    const QWidget* aktywne = QApplication::activeWindow();
    std::vector<std::pair<std::tuple<bool, bool, std::ptrdiff_t>, const QWidget*>> widoczne;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType typ = w->windowType();
        if (w == &okno || !w->isVisible() || typ == Qt::Popup || typ == Qt::ToolTip || typ == Qt::SplashScreen ||
            typ == Qt::Desktop || w->testAttribute(Qt::WA_DontShowOnScreen))
            continue;
        const auto it = std::find(kolejnosc.begin(), kolejnosc.end(), QPointer<QWidget>(const_cast<QWidget*>(w)));
        widoczne.push_back({{NaWierzchu(*w), w == aktywne, it == kolejnosc.end() ? -1 : it - kolejnosc.begin()}, w});
    }
    std::stable_sort(widoczne.begin(), widoczne.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const QWidget*> okna;
    for (const auto& [klucz, w] : widoczne)
        okna.push_back(w);
    return okna;
}

TOknoNaEkranie OknoNaEkranie(const QWidget& w)
{
    return TOknoNaEkranie{RamkaNaEkranie(w), TytulOkna(w), NaWierzchu(w)};
}

QRect MiejsceDopasowanej(const QWidget& okno, const QRect& dopasowana, int tytul)
{
    TEkranOkien ekran;
    ekran.Obszar = Prostokat(ObszarEkranu(Polozenie(dopasowana)));
    for (const QWidget* w : OknaNaEkranie(okno))
        ekran.Okna.push_back(OknoNaEkranie(*w));
    return MiejscePrzeniesionego(TNoweOkno{dopasowana.size(), tytul, NaWierzchu(okno), false}, ekran, dopasowana);
}

}  // namespace

void UmiescNowe(QWidget* okno)
{
    if (!okno || okno->isModal() || okno->isMaximized() || okno->isFullScreen())
        return;
    TStraznikRamki& s = TStraznikRamki::Dla(*okno);
    if (s.Umieszczone())
        return;
    // the window the new one opens beside: the active one, else the largest
    // of those that do not stay on top (the editor, the viewer's window)
    const QWidget* aktywne = QApplication::activeWindow();
    const auto pole = [](const QRect& p) { return static_cast<std::int64_t>(p.width()) * p.height(); };
    TEkranOkien ekran;
    const QWidget* praca = nullptr;
    for (const QWidget* w : OknaNaEkranie(*okno)) {
        const TOknoNaEkranie o = OknoNaEkranie(*w);
        ekran.Okna.push_back(o);
        if (!o.NaWierzchu && (w == aktywne || !praca || (praca != aktywne && pole(o.Ramka) > pole(*ekran.Praca)))) {
            praca = w;
            ekran.Praca = o.Ramka;
        }
    }
    if (praca)
        ekran.Kursor = KursorOkna(*praca);
    const QSize rozmiar = okno->size().grownBy(s.Marginesy());
    // a window that does not stay on top and is no smaller than the one it
    // opens from is a work window of its own
    const bool roboczy = !NaWierzchu(*okno) && (!ekran.Praca || pole(QRect(QPoint(), rozmiar)) >= pole(*ekran.Praca));
    ekran.Obszar = Prostokat(ObszarEkranu(Polozenie(ekran.Praca ? *ekran.Praca : okno->frameGeometry())));
    if (roboczy) {
        ekran.Praca.reset();
        ekran.Kursor.reset();
    }
    const TNoweOkno nowe{rozmiar, s.Marginesy().top(), NaWierzchu(*okno), roboczy};
    s.Umiesc(MiejsceNowego(nowe, ekran));
    Pokazane(*okno);
}
