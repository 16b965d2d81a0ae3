#pragma once
// The grid control of every table window: the grid model (celledimodel.h)
// shown in a scroll area that scrolls by whole cells, asks its owner for
// every visible cell, and turns keys and clicks into the owner's events.
// Owners answer the events as the grid's source (zrodlosiatki.h) and set
// the properties of the model directly:
//
//     Celledi::Podlacz(*CellEdi1, *this);  // the window overrides OnOczko, ...
//     CellEdi1->UstawIlx(n);

#include "controls/core/celledimodel.h"
#include "controls/core/pamiecwidoku.h"
#include "controls/rysowanie.h"

#include <QAbstractScrollArea>
#include <QCursor>

#include <cstdint>

class QPrinter;

namespace Celledi {

class TCellEdi : public QAbstractScrollArea, public TCellEdiModel {
    Q_OBJECT
public:
    explicit TCellEdi(QWidget* parent = nullptr);
    ~TCellEdi() override;

    // The painter of the cell being drawn, for owners that draw markers in
    // OnGrafOczko; null outside painting.
    QPainter* Canvas() const { return canvas_; }
    // Draws marker shapes on Canvas() (nothing outside painting).
    void RysujZnaczniki(const std::vector<TKsztalt>& ksztalty);

    void kresl_oczko(QPainter& canvas, bool drukowanie, int col, int row, const QRect& rect, TGridDrawState state,
                     int tryb_koloru, double zoom)
    {
        Celledi::kresl_oczko(*this, canvas, drukowanie, col, row, rect, state, tryb_koloru, zoom);
    }
    // The grid's paint hook: one cell on the given canvas as the screen shows it.
    void DrawCell(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state);

    using TCellEdiModel::IniStrony;
    int IniStrony(const QPaintDevice& drukarka, int szer, int wys, int y0, float zoom, bool zaznaczenie, double lewy,
                  double prawy, double gorny, double dolny, bool leweNaglowki, bool gorneNaglowki, int trybKoloru);
    bool DrukujStrone(QPainter& canvas, int strona, int& y, const QString& tytul, bool podglad, bool powtorz_tytul)
    {
        return Celledi::DrukujStrone(*this, canvas, strona, y, tytul, podglad, powtorz_tytul);
    }

    // The rectangle of a grid cell in the viewport.
    QRect CellRectQ(int col, int row) const;

    // A Qt key as the Windows virtual-key code owners expect; 0 for keys
    // that have none.
    static std::uint16_t KodKlawisza(int klawisz, Qt::KeyboardModifiers mod);
    static TShiftState StanShift(Qt::KeyboardModifiers mod, Qt::MouseButtons przyciski = Qt::NoButton);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool viewportEvent(QEvent* e) override;

    void UniewaznijKomorke(int col, int row) override;
    void UniewaznijWszystko() override;
    bool Pokazany() const override;
    void ZmianaGeometrii() override;
    void KursorPrzeciagania(bool wlaczony) override;

private:
    void UstawPaski();
    void UstawKursorMyszy(const QPoint& p);
    // The shown columns and rows (grid coordinates, in drawing order).
    void Widoczne(std::vector<int>& kolumny, std::vector<int>& wiersze) const;
    // The view's pixels a cell's drawing may touch: its rectangle, the lines
    // after it and `zasieg` pixels around.
    QRect Obszar(const TProstokat& r, int zasieg) const;
    // The whole view repainted.
    void OdswiezWidok();
    // Repaints the cells whose content differs from what the screen shows.
    void SprawdzZmiany();

    QPainter* canvas_ = nullptr;
    // What the screen shows, cell by cell; the markers of the cell being
    // drawn or compared go to `znaczniki_`.
    TPamiecWidoku pamiec_;
    std::vector<TKsztalt>* znaczniki_ = nullptr;
    int zasieg_ = 0;            // the farthest a shown cell's drawing reached past it
    int zasiegZnacznikow_ = 0;  // the same for markers alone
    bool sprawdzenie_ = false;  // a comparison of the shown cells is due
    bool wszystko_ = false;     // the whole view awaits a paint
    bool synchronizacja_ = false;
    int zmianaKolumny_ = -1;  // column being resized
    int zmianaWiersza_ = -1;  // row being resized
    int startPoz_ = 0;
    int startRozmiar_ = 0;
    QCursor zapisanyKursor_;
    class TSchowekQt;
    std::unique_ptr<TSchowekQt> schowekQt_;
};

}  // namespace Celledi
