#pragma once
// "Retusz": the modal editor of a retouch, the free text and colour that
// replace a cell's content in the plan of a teacher, a student group or a
// room. The plan editor, the micro-plans and the sheets call it; the caller
// stores what it returns in the owner's retouch map for every cell it applies
// it to, and an empty text there removes the retouch.

#include "gui/sesja.h"

#include <QDialog>

#include <string>

class QColorDialog;
class QFrame;
class QPlainTextEdit;
class QToolButton;

class Tffretusz : public QDialog {
    Q_OBJECT
public:
    explicit Tffretusz(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffretusz() override;

    // Kind 0 teacher, 1 student group, 3 room. Starts from the stored retouch
    // of the cell when there is one, else from `tekst` and `kolor` (the text
    // is Windows-1250 with CR LF line breaks). True when accepted; then both
    // hold the result and the plan is marked modified. Cancelled: both stay.
    bool EdytujRetusz(const QWidget& otwierajacy, int rodzaj, int indeks, std::string& tekst, TColor& kolor,
                      int moment);

    // The colour being edited (the colour dialog's current one).
    TColor Kolor() const { return kolor_; }
    void UstawKolor(TColor k);

    // ---- buttons ----
    void Czysc();         // "Czyść": empty text, default colour, stays open
    void WybierzKolor();  // "Kolor"
    void Dodaj();         // "Dodaj retusz"
    void Usun();          // "Usuń retusz"

    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;

    bool Anulowano = false;
    int Rodzaj = 0;
    int Indeks = 0;
    int Moment = 0;

private:
    void KolorMemo(TColor k);

    TSesja& sesja_;
    TColor kolor_ = 0;
};

extern Tffretusz* ffretusz;
