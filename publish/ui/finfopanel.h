#pragma once
// "Info": the small stay-on-top panel that follows the mouse over the plan
// editor's grid while "Mikrookienko towarzyszące" is ticked, telling for the
// hovered cell the slot, the group with its hours and entries, and every
// subject and teacher of the cell with their hours. Its colour, font and
// transparency travel in the plan file.

#include "gui/sesja.h"
#include "gui/stanokna.h"

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;

class Tffinfopanel : public QWidget, public IStanOkna {
    Q_OBJECT
public:
    explicit Tffinfopanel(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffinfopanel() override;

    // Group g at absolute slot `moment`, hovered in cell `oczko` of the grid
    // `siatka` (both on the screen): the panel moves beside the cell when it
    // lies over the grid, is filled and shown.
    void Pokaz(int g, int moment, const QRect& oczko, const QRect& siatka);

    bool Przezroczysty() const { return przezroczysty_; }
    void UstawPrzezroczysty(bool tak);
    TColor Kolor() const { return kolor_; }
    void UstawKolor(TColor k);
    const TCzcionka& Czcionka() const { return czcionka_; }
    void UstawCzcionke(const TCzcionka& f);

    // "Zamknij" of the context menu: the editor's item goes off (the wiring
    // sets this), then the panel closes.
    std::function<void()> Zamknieto;
    void Zamknij();

    void ZapiszStanOkna(TStanOkien& st) override;
    void ZastosujStanOkna(const TStanOkien& st) override;

    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction* Przezroczyste;

private:
    TSesja& sesja_;
    TColor kolor_;
    TCzcionka czcionka_;
    bool przezroczysty_ = false;
};

extern Tffinfopanel* ffinfopanel;
