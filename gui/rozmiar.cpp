#include "gui/rozmiar.h"

#include "gui/polozenie.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The least size the window's form gave it, kept for the later showings:
// a showing on a small screen may raise the least width (and every showing
// the least height) above the form's.
constexpr const char* kNajmniejszyFormy = "tabulonNajmniejszyFormy";

// Least sizes the library gives an expanding window as it sizes it.
constexpr int kNajmniejSzerokoRozciaganego = 200;
constexpr int kNajmniejWysokoRozciaganego = 100;

// Windows proper, dialogs and tool windows; menus, tips and the like size
// themselves.
bool OknoDoRozmiaru(const QWidget& w)
{
    const Qt::WindowType typ = w.windowType();
    return w.isWindow() && (typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Tool) &&
           !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// The free area of the screen the window opens on (its opener's), less the
// frame the window manager puts around it.
QSize ObszarOkna(const QWidget& okno)
{
    const QWidget* wzgledem = okno.parentWidget() ? okno.parentWidget()->window() : &okno;
    const QScreen* ekran = wzgledem->screen() ? wzgledem->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins ramka = MarginesyOkna(&okno);
    return ekran->availableGeometry().size().shrunkBy(ramka);
}

// The narrowest width in [od, doSzer] at which `dobra` holds, given that it
// holds at `doSzer` and, once it holds, at every wider width.
template <class F>
int NajwezszaGdzie(int od, int doSzer, F dobra)
{
    if (dobra(od))
        return od;
    int za = od;  // too narrow
    while (doSzer - za > 1) {
        const int s = za + (doSzer - za) / 2;
        (dobra(s) ? doSzer : za) = s;
    }
    return doSzer;
}

void NadajRozmiar(QWidget& okno)
{
    const TPotrzebyOkna p = PotrzebyOkna(okno);
    // no size asked for (a bare window): the library's size stands
    if (!p.Naturalny.isValid())
        return;
    const TRozmiarOkna r = RozmiarNaObszarze(p, ObszarOkna(okno));
    // only where rows of wrapped text make the library's least too small
    if (p.NajmniejszaDla) {
        if (!okno.property(kNajmniejszyFormy).isValid())
            okno.setProperty(kNajmniejszyFormy, p.Najmniejszy);
        if (okno.minimumWidth() != r.Najmniejszy.width())
            okno.setMinimumWidth(r.Najmniejszy.width());
        okno.setMinimumHeight(r.Najmniejszy.height());
    }
    okno.resize(r.Rozmiar);
    // as after the library's own sizing: the next showing is sized again
    okno.setAttribute(Qt::WA_Resized, false);
}

// Sizes a window as it is shown, where the library would size it: before
// the window's own show handler and the handlers that place it, so a
// dialog is centred and a window placed with the size given here.
class TPilnowanieRozmiaru : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous() && o->isWidgetType()) {
            auto* okno = static_cast<QWidget*>(o);
            if (OknoDoRozmiaru(*okno) && !okno->testAttribute(Qt::WA_Resized))
                NadajRozmiar(*okno);
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

TRozmiarOkna RozmiarNaObszarze(const TPotrzebyOkna& p, const QSize& obszar)
{
    const auto naturalna = [&p](int w) { return p.WysokoscDla ? p.WysokoscDla(w) : p.Naturalny.height(); };
    // the least height that keeps every row whole at width w (and wider)
    const auto najmniejsza = [&p](int w) {
        return std::max(p.Najmniejszy.height(), p.NajmniejszaDla ? p.NajmniejszaDla(w) : 0);
    };
    const int najwezsza = p.Najmniejszy.width();
    const int najszersza = std::max(najwezsza, p.Najwiekszy.width());
    const auto wysokosc = [&](int w, int h) {
        return std::clamp(h, najmniejsza(w), std::max(najmniejsza(w), p.Najwiekszy.height()));
    };

    int w = std::clamp(p.Naturalny.width(), najwezsza, najszersza);
    int h = wysokosc(w, p.Naturalny.height());
    if (w > obszar.width() || h > obszar.height()) {
        // no wider than the area, or wider where wrapped texts then take
        // fewer lines and the window fits (the narrowest such width)
        w = std::max(najwezsza, std::min(w, obszar.width()));
        const int doSzer = std::max(w, std::min(najszersza, obszar.width()));
        const auto miesci = [&](int x) { return wysokosc(x, naturalna(x)) <= obszar.height(); };
        if (p.WysokoscDla && miesci(doSzer))
            w = NajwezszaGdzie(w, doSzer, miesci);
        h = wysokosc(w, std::min(naturalna(w), obszar.height()));
    }
    // the window may then be made as narrow as its rows allow at this height
    const int szer = NajwezszaGdzie(najwezsza, w, [&](int x) { return najmniejsza(x) <= h; });
    return {QSize(w, h), QSize(szer, najmniejsza(szer))};
}

TPotrzebyOkna PotrzebyOkna(const QWidget& okno)
{
    TPotrzebyOkna p;
    const QVariant forma = okno.property(kNajmniejszyFormy);
    p.Najmniejszy = forma.isValid() ? forma.toSize() : okno.minimumSize();
    p.Najwiekszy = okno.maximumSize();
    // the natural size as the library computes it
    QSize s = okno.sizeHint();
    Qt::Orientations rozciagliwy = okno.sizePolicy().expandingDirections();
    if (const QLayout* l = okno.layout()) {
        rozciagliwy = l->expandingDirections();
        if (l->hasHeightForWidth()) {
            s.setHeight(l->totalHeightForWidth(s.width()));
            p.WysokoscDla = [l](int w) { return l->totalHeightForWidth(w); };
            p.NajmniejszaDla = [l](int w) { return l->totalMinimumHeightForWidth(w); };
        }
    }
    if (rozciagliwy & Qt::Horizontal)
        s.setWidth(std::max(s.width(), kNajmniejSzerokoRozciaganego));
    if (rozciagliwy & Qt::Vertical)
        s.setHeight(std::max(s.height(), kNajmniejWysokoRozciaganego));
    p.Naturalny = s;
    return p;
}

void PilnujRozmiaruOkien(QApplication& aplikacja) { aplikacja.installEventFilter(new TPilnowanieRozmiaru(&aplikacja)); }
