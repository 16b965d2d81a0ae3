#pragma once
// A coloured shape of a warning legend: a dot in the colour the lists draw
// for its flag; a click opens the colour dialog on it and takes the colour
// chosen.

#include "model/tekstoczka.h"

#include <QWidget>

class TKsztaltLegendy : public QWidget {
    Q_OBJECT
public:
    explicit TKsztaltLegendy(TColor kolor, QWidget* parent = nullptr);
    TColor Kolor() const { return kolor_; }
    void UstawKolor(TColor k);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TColor kolor_;
};
