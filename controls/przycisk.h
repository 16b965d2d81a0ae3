/*
 * Every setter stores its value and schedules a repaint. The 1 colours are used normally and the 2
 * colours while the button is enabled and under the mouse.
 */
#pragma once
// A rounded, owner-drawn button that changes colour under the mouse.

#include "model/tekstoczka.h"

#include <QAbstractButton>

#include <functional>

class TPrzycisk : public QAbstractButton {
    Q_OBJECT
public:
    explicit TPrzycisk(QWidget* parent = nullptr);

    QString Napis() const { return napis_; }
    void UstawNapis(const QString& t)
    {
        napis_ = t;
        update();
    }
    int GruboscLinii() const { return grubosc_; }
    void UstawGruboscLinii(int v)
    {
        grubosc_ = v;
        update();
    }
    TColor KolorLinii1() const { return linia1_; }
    void UstawKolorLinii1(TColor c)
    {
        linia1_ = c;
        update();
    }
    TColor KolorLinii2() const { return linia2_; }
    void UstawKolorLinii2(TColor c)
    {
        linia2_ = c;
        update();
    }
    TColor KolorTla1() const { return tlo1_; }
    void UstawKolorTla1(TColor c)
    {
        tlo1_ = c;
        update();
    }
    TColor KolorTla2() const { return tlo2_; }
    void UstawKolorTla2(TColor c)
    {
        tlo2_ = c;
        update();
    }
    int Rh() const { return rh_; }
    void UstawRh(int v)
    {
        rh_ = v;
        update();
    }
    int Rv() const { return rv_; }
    void UstawRv(int v)
    {
        rv_ = v;
        update();
    }

    // Reports the raw hover flag, even for a disabled button, unlike BiezacaLinia and BiezaceTlo.
    bool Podswietlony() const { return hover_; }
    // The outline and fill the button is drawn with now.
    TColor BiezacaLinia() const;
    TColor BiezaceTlo() const;

    // Called with the button itself when the base class emits clicked. It may be left empty.
    std::function<void(TPrzycisk* Sender)> OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Sets the hover flag and repaints only when the value changes.
    void UstawHover(bool v);

    QString napis_ = QStringLiteral("Napis");
    int grubosc_ = 1;
    TColor linia1_ = 0xFFFFFF, linia2_ = 0x808080;
    TColor tlo1_ = 0xFFFF00, tlo2_ = 0xFF0000;
    // These are full corner sizes. Painting halves them to get the radii.
    int rh_ = 20, rv_ = 20;
    bool hover_ = false;
};
