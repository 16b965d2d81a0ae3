#pragma once
// A palette of seven hue columns from which the user picks a colour with
// one click.

#include "model/tekstoczka.h"

#include <QFrame>

#include <functional>

namespace Kolor {

class TKolor;
// The picker's own event: the colour under the click.
using TAkcjaEvent = std::function<void(TKolor* Sender, TColor kolor)>;

class TKolor : public QFrame {
    Q_OBJECT
public:
    explicit TKolor(QWidget* parent = nullptr);
    // The palette colour at a point of the client area.
    TColor daj_kolor(int x, int y) const;

    TAkcjaEvent OnAkcja;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace Kolor
