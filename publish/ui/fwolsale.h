#pragma once
// "Wolne sale": what every room does at one time slot (free, banned, or
// which group, teacher and subject it holds), with the count of free rooms
// in the caption. The plan editor's companion window 1; moving its cursor
// steers the open micro-plans to the row's room, group and teacher.

#include "gui/oknosiatki.h"
#include "publish/ui/towarzysze.h"
#include "publish/wolnesale.h"

#include <QDialog>

class QFrame;
class QLabel;

class Tffwolnesale : public QDialog, public TOknoSiatki, public IOknoPomocnicze {
    Q_OBJECT
public:
    Tffwolnesale(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffwolnesale() override;

    // The grid's events (zrodlosiatki.h).
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;

    // Fills the rows for the cursor cell's slot, sorts them and shows or
    // repaints.
    void Pokaz(const TKursorPomocniczych& k) override;
    void Zamknij() override;

    const Publikacja::TWolneSale& Sale() const { return ws_; }

    QFrame* Panel1;
    QLabel* Label1;  // "Co Robi Sala? "
    QFrame* Panel2;
    QLabel* Label2;

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    void closeEvent(QCloseEvent* e) override;
    void PoZastosowaniu(bool uklad) override;

private:
    void Steruj();

    TTowarzysze& tow_;
    Publikacja::TWolneSale ws_;
    TJedyneOkno<Tffwolnesale> jedyne_;
};

extern Tffwolnesale* ffwolnesale;
