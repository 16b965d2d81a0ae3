#include "polozenie.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>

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

TPolozenie PolozenieOkna(const QWidget* okno)
{
    const QRect r = okno->frameGeometry();
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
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
    // the record holds the frame; the frame's extra size is known only for a
    // window already on screen
    const QRect ramka = okno->frameGeometry();
    const QRect wnetrze = okno->geometry();
    const int dx = okno->isVisible() ? ramka.width() - wnetrze.width() : 0;
    const int dy = okno->isVisible() ? ramka.height() - wnetrze.height() : 0;
    okno->move(q.lewo, q.gora);
    okno->resize(std::max(1, q.prawo - q.lewo - dx), std::max(1, q.dol - q.gora - dy));
}
