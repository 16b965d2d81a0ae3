/*
 * Exposes the panel's look as getter and setter pairs over private fields; every setter except
 * UstawAlign calls update, so the next paint uses the new value. Line and fill colours come in
 * pairs, 1 for the resting square and 2 while the mouse is over it, and liniaTeraz_ and tloTeraz_
 * hold the pair in use. The saved width, height and size limits keep the unfolded geometry while
 * the panel is folded. OnAMini and OnAMaxi are optional callbacks; an empty one is skipped.
 */
#pragma once
// A panel that folds itself to a small square strip and unfolds again when
// its toggle square is clicked, with an optional background gradient.

#include "model/tekstoczka.h"

#include <QFrame>

#include <functional>

class TAPanel : public QFrame {
    Q_OBJECT
public:
    // Which end of its edge the square sits at.
    enum TPolozenieKwadratu { Lewo = 0, Prawo = 1, Srodek = 2 };
    // The edge the panel is docked to (its alignment on the form).
    enum TKrawedz { Brak, Gora, Dol, Lewa, Prawa, Klient };

    explicit TAPanel(QWidget* parent = nullptr);

    int ARozmiar() const { return rozmiar_; }
    void UstawARozmiar(int v)
    {
        rozmiar_ = v;
        update();
    }
    int AMargines() const { return margines_; }
    void UstawAMargines(int v)
    {
        margines_ = v;
        update();
    }
    TPolozenieKwadratu APolozenie() const { return polozenie_; }
    void UstawAPolozenie(TPolozenieKwadratu v)
    {
        polozenie_ = v;
        update();
    }
    int AGruboscLinii() const { return grubosc_; }
    void UstawAGruboscLinii(int v)
    {
        grubosc_ = v;
        update();
    }
    // When true, Przelacz hides child widgets on folding and shows them on unfolding; separate
    // windows are left alone.
    bool AutoUkrywanie = true;
    // When true, a press anywhere on the panel toggles it, not only one inside the square.
    bool AktywneCalePole = false;
    TColor AKolorLinii1() const { return linia1_; }
    // Also sets the colour in use, so a resting square shows the new colour at once.
    void UstawAKolorLinii1(TColor c)
    {
        linia1_ = c;
        liniaTeraz_ = c;
        update();
    }
    TColor AKolorLinii2() const { return linia2_; }
    // The hover colour is copied into use only by UstawPodswietlenie, so a change shows on the
    // next entry into the square.
    void UstawAKolorLinii2(TColor c)
    {
        linia2_ = c;
        update();
    }
    TColor AKolorTla1() const { return tlo1_; }
    void UstawAKolorTla1(TColor c)
    {
        tlo1_ = c;
        tloTeraz_ = c;
        update();
    }
    TColor AKolorTla2() const { return tlo2_; }
    void UstawAKolorTla2(TColor c)
    {
        tlo2_ = c;
        update();
    }
    TColor AKolorGrad() const { return grad_; }
    // A gradient is drawn only while this differs from Color(); equal colours give a plain fill
    // with bevel and caption.
    void UstawAKolorGrad(TColor c)
    {
        grad_ = c;
        update();
    }
    bool AHorGrad() const { return horGrad_; }
    // True runs the gradient left to right, false top to bottom.
    void UstawAHorGrad(bool v)
    {
        horGrad_ = v;
        update();
    }
    TColor Color() const { return color_; }
    void UstawColor(TColor c)
    {
        color_ = c;
        update();
    }
    QString Caption() const { return caption_; }
    void UstawCaption(const QString& c)
    {
        caption_ = c;
        update();
    }
    TKrawedz Align() const { return align_; }
    // Picks the folding axis: Lewa and Prawa fold the width, every other value the height.
    void UstawAlign(TKrawedz a) { align_ = a; }

    bool Rozwiniety() const { return rozwiniety_; }
    bool MyszNadKwadratem() const { return nadKwadratem_; }
    // Top-left corner of the toggle square.
    QPoint daj_wspolrzedne() const;
    // Folds or unfolds the panel as a click on the square does.
    void Przelacz();

    // Called with the panel itself after the new size is set.
    std::function<void(TAPanel* Sender)> OnAMini;
    std::function<void(TAPanel* Sender)> OnAMaxi;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool WKwadracie(const QPoint& p) const;
    void UstawPodswietlenie(bool nad);

    int rozmiar_ = 8;
    int margines_ = 5;
    TPolozenieKwadratu polozenie_ = Lewo;
    int grubosc_ = 1;
    TColor linia1_ = 0xFFFFFF, linia2_ = 0xFFFFFF;
    TColor tlo1_ = 0xFF0000, tlo2_ = 0xFFFF00;
    TColor grad_ = 0xC0C0C0;
    bool horGrad_ = false;
    TColor color_ = 0xC0C0C0;
    QString caption_;
    TKrawedz align_ = Gora;
    // Panels start unfolded, so the first Przelacz saves the current geometry before folding.
    bool rozwiniety_ = true;
    int zapisanaSzer_ = 0, zapisanaWys_ = 0;
    QSize zapisaneMin_, zapisaneMax_;
    TColor liniaTeraz_ = 0xFFFFFF, tloTeraz_ = 0xFF0000;
    bool nadKwadratem_ = false;
};
