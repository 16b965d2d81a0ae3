#include "controls/celledi.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace Celledi {

// The system clipboard through Qt.
class TCellEdi::TSchowekQt : public ISchowekSystemowy {
public:
    bool MaTekst() const override
    {
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        return m && m->hasText();
    }
    QString Tekst() const override { return QGuiApplication::clipboard()->text(); }
    void UstawTekst(const QString& t) override { QGuiApplication::clipboard()->setText(t); }
};

TCellEdi::TCellEdi(QWidget* parent) : QAbstractScrollArea(parent), schowekQt_(std::make_unique<TSchowekQt>())
{
    UstawSchowekSystemowy(schowekQt_.get());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    zapisanyKursor_ = viewport()->cursor();
    UstawPaski();
}

TCellEdi::~TCellEdi()
{
    // The model's hooks must not reach a half-destroyed widget.
    UstawSchowekSystemowy(nullptr);
}

void TCellEdi::RysujZnaczniki(const std::vector<TKsztalt>& ksztalty)
{
    if (canvas_)
        RysujKsztalty(*canvas_, ksztalty);
}

void TCellEdi::DrawCell(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state)
{
    kresl_oczko(canvas, false, col, row, rect, state, 1, 1.0);
}

int TCellEdi::IniStrony(const QPaintDevice& drukarka, int szer, int wys, int y0, float zoom, bool zaznaczenie,
                        double lewy, double prawy, double gorny, double dolny, bool leweNaglowki, bool gorneNaglowki,
                        int trybKoloru)
{
    return Celledi::IniStrony(*this, drukarka, logicalDpiX(), logicalDpiY(), szer, wys, y0, zoom, zaznaczenie, lewy,
                              prawy, gorny, dolny, leweNaglowki, gorneNaglowki, trybKoloru);
}

QRect TCellEdi::CellRectQ(int col, int row) const
{
    const TProstokat r = CellRect(col, row);
    if (r.Pusty())
        return {};
    return QRect(r.lewo, r.gora, r.Szerokosc(), r.Wysokosc());
}

// ---- Painting --------------------------------------------------------------------------

void TCellEdi::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    const QRect obszar = e->rect();
    p.fillRect(obszar, NaQColor(Color()));
    canvas_ = &p;
    const int lw = GridLineWidth();
    const int szer = viewport()->width(), wys = viewport()->height();

    // Only the shown columns and rows: the fixed ones, then from the scroll
    // position until the view is full. Nothing walks the whole grid.
    auto widoczne = [](int stalych, int pierwsza, int ile, auto krawedz, int koniec) {
        std::vector<int> v;
        for (int i = 0; i < stalych && i < ile; ++i)
            v.push_back(i);
        for (int i = pierwsza; i < ile; ++i) {
            if (krawedz(i) >= koniec)
                break;
            v.push_back(i);
        }
        return v;
    };
    const std::vector<int> kolumny = widoczne(
        FixedCols(), LeftCol(), ColCount(), [this](int c) { return CellRect(c, 0).lewo; }, szer);
    const std::vector<int> wiersze = widoczne(
        FixedRows(), TopRow(), RowCount(), [this](int r) { return CellRect(0, r).gora; }, wys);

    const QColor liniaStala(0x80, 0x80, 0x80);
    const QColor linia(0xC0, 0xC0, 0xC0);
    const TGridOptions o = Options();
    // Lines first, then the cells: a cell's frame on its right and bottom
    // edge lies on the line after it and stays visible.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row : wiersze) {
            const TProstokat rw = CellRect(0, row);
            if (rw.dol + lw <= obszar.top() || rw.gora > obszar.bottom())
                continue;
            for (int col : kolumny) {
                const TProstokat rk = CellRect(col, row);
                const QRect rect(rk.lewo, rk.gora, rk.Szerokosc(), rk.Wysokosc());
                if (!rect.adjusted(0, 0, lw, lw).intersects(obszar))
                    continue;
                const TGridDrawState st = StanKomorki(col, row);
                if (pass == 1) {
                    if (!rect.isEmpty())
                        kresl_oczko(p, false, col, row, rect, st, TrybKoloruKomorki(col, row), 1.0);
                    continue;
                }
                if (lw <= 0)
                    continue;
                const bool stala = st & gdFixed;
                if (stala ? (o & goFixedVertLine) : (o & goVertLine))
                    p.fillRect(QRect(rect.left() + rect.width(), rect.top(), lw, rect.height() + lw),
                               stala ? liniaStala : linia);
                if (stala ? (o & goFixedHorzLine) : (o & goHorzLine))
                    p.fillRect(QRect(rect.left(), rect.top() + rect.height(), rect.width() + lw, lw),
                               stala ? liniaStala : linia);
            }
        }
    }
    canvas_ = nullptr;
}

void TCellEdi::UniewaznijKomorke(int col, int row)
{
    // Cells off screen must not touch the update region: owners repaint
    // cells in loops over whole selections.
    const TProstokat r = CellRect(col, row);
    if (r.Pusty())
        return;
    const int lw = GridLineWidth();
    if (r.lewo >= viewport()->width() || r.gora >= viewport()->height())
        return;
    viewport()->update(QRect(r.lewo, r.gora, r.Szerokosc() + lw, r.Wysokosc() + lw));
}

void TCellEdi::UniewaznijWszystko() { viewport()->update(); }

bool TCellEdi::Pokazany() const { return isVisible(); }

// ---- Scrolling ------------------------------------------------------------------------

void TCellEdi::UstawPaski()
{
    if (synchronizacja_)
        return;
    synchronizacja_ = true;
    UstawRozmiarWidoku(viewport()->width(), viewport()->height());
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(FixedCols(), MaksLeftCol());
    h->setPageStep(std::max(1, VisibleColCount()));
    h->setSingleStep(1);
    h->setValue(LeftCol());
    v->setRange(FixedRows(), MaksTopRow());
    v->setPageStep(std::max(1, VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(TopRow());
    synchronizacja_ = false;
}

void TCellEdi::ZmianaGeometrii() { UstawPaski(); }

void TCellEdi::scrollContentsBy(int, int)
{
    if (synchronizacja_)
        return;
    synchronizacja_ = true;
    UstawLeftCol(horizontalScrollBar()->value());
    UstawTopRow(verticalScrollBar()->value());
    synchronizacja_ = false;
    viewport()->update();
}

void TCellEdi::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    UstawPaski();
}

void TCellEdi::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    // Shown by the program (not a window restored by the user): the cursor
    // set while the grid was hidden, against a view of another size, is
    // shown with what lies before it.
    if (!e->spontaneous())
        PokazanoWidok();
    UstawPaski();
}

bool TCellEdi::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Resize)
        UstawRozmiarWidoku(viewport()->width(), viewport()->height());
    return QAbstractScrollArea::viewportEvent(e);
}

// ---- Keys -----------------------------------------------------------------------------

std::uint16_t TCellEdi::KodKlawisza(int k, Qt::KeyboardModifiers mod)
{
    const bool keypad = mod & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<std::uint16_t>(keypad ? VK::Numpad0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VK::F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK::Return;
    case Qt::Key_Shift: return VK::Shift;
    case Qt::Key_Control: return VK::Control;
    case Qt::Key_Alt: return VK::Menu;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return VK::Escape;
    case Qt::Key_Space: return VK::Space;
    case Qt::Key_PageUp: return VK::Prior;
    case Qt::Key_PageDown: return VK::Next;
    case Qt::Key_End: return VK::End;
    case Qt::Key_Home: return VK::Home;
    case Qt::Key_Left: return VK::Left;
    case Qt::Key_Up: return VK::Up;
    case Qt::Key_Right: return VK::Right;
    case Qt::Key_Down: return VK::Down;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return VK::Insert;
    case Qt::Key_Delete: return VK::Delete;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_Asterisk: return keypad ? VK::Multiply : 0;
    case Qt::Key_Plus: return keypad ? VK::Add : 0xBB;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Minus: return keypad ? VK::Subtract : 0xBD;
    case Qt::Key_Period: return keypad ? VK::Decimal : 0xBE;
    case Qt::Key_Comma: return keypad ? VK::Decimal : 0xBC;
    case Qt::Key_Slash: return keypad ? VK::Divide : 0xBF;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_Backslash: return 0xDC;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    default: return 0;
    }
}

TShiftState TCellEdi::StanShift(Qt::KeyboardModifiers mod, Qt::MouseButtons przyciski)
{
    TShiftState s = 0;
    if (mod & Qt::ShiftModifier)
        s |= ssShift;
    if (mod & Qt::AltModifier)
        s |= ssAlt;
    if (mod & Qt::ControlModifier)
        s |= ssCtrl;
    if (przyciski & Qt::LeftButton)
        s |= ssLeft;
    if (przyciski & Qt::RightButton)
        s |= ssRight;
    if (przyciski & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

void TCellEdi::keyPressEvent(QKeyEvent* e)
{
    const TShiftState sh = StanShift(e->modifiers());
    std::uint16_t vk = KodKlawisza(e->key(), e->modifiers());
    bool obsluzony = false;
    if (vk != 0)
        obsluzony = KlawiszWDol(vk, sh);
    // The character of this same key press. Alt combinations type nothing;
    // AltGr letters arrive without Alt and are passed on. Delete comes as
    // 126 through the key-down rules, never as a character.
    if (!(e->modifiers() & Qt::AltModifier)) {
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        const QString t = e->text();
        for (const QChar c : t) {
            // With Ctrl only control characters are typed (Ctrl+A is 1).
            if (c.unicode() == 0x7F || (ctrl && c.unicode() >= 32))
                continue;
            std::uint16_t k = c.unicode();
            KlawiszZnak(k, obsluzony);
        }
    }
    e->accept();
}

// ---- Mouse --------------------------------------------------------------------------

namespace {

int NumerPrzycisku(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 3;
    default: return 0;
    }
}

}  // namespace

void TCellEdi::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint p = e->position().toPoint();
    const int col = KolumnaWPunkcie(p.x());
    const int row = WierszWPunkcie(p.y());
    int kk = -1, kw = -1;
    const bool naKol = row == 0 && col >= 0 && NaKrawedziKolumny(p.x(), kk);
    const bool naWier = col == 0 && row >= 0 && NaKrawedziWiersza(p.y(), kw);
    const TProstokat r = CellRect(col, row);
    const TShiftState sh = StanShift(e->modifiers(), e->buttons());
    const TWynikMyszy w =
        MyszWDol(col, row, p.x() - r.lewo, p.y() - r.gora, NumerPrzycisku(e->button()), sh, naKol, naWier);
    if (w == TWynikMyszy::ZmianaSzerokosci && kk >= 0) {
        zmianaKolumny_ = kk;
        startPoz_ = p.x();
        startRozmiar_ = ColWidths(kk);
    } else if (w == TWynikMyszy::ZmianaWysokosci && kw >= 0) {
        zmianaWiersza_ = kw;
        startPoz_ = p.y();
        startRozmiar_ = RowHeights(kw);
    }
    e->accept();
}

void TCellEdi::UstawKursorMyszy(const QPoint& p)
{
    if (MoveStartCol() >= 0 || MoveStartRow() >= 0)
        return;
    int k;
    const int col = KolumnaWPunkcie(p.x()), row = WierszWPunkcie(p.y());
    if (row == 0 && col >= 0 && (Options() & goColSizing) && NaKrawedziKolumny(p.x(), k))
        viewport()->setCursor(Qt::SplitHCursor);
    else if (col == 0 && row >= 0 && (Options() & goRowSizing) && NaKrawedziWiersza(p.y(), k))
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->setCursor(zapisanyKursor_);
}

void TCellEdi::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (zmianaKolumny_ >= 0) {
        UstawColWidths(zmianaKolumny_, std::max(0, startRozmiar_ + p.x() - startPoz_));
        return;
    }
    if (zmianaWiersza_ >= 0) {
        UstawRowHeights(zmianaWiersza_, std::max(0, startRozmiar_ + p.y() - startPoz_));
        return;
    }
    UstawKursorMyszy(p);
    MyszRuch(KolumnaWPunkcie(p.x()), WierszWPunkcie(p.y()), e->buttons() & Qt::LeftButton);
    e->accept();
}

void TCellEdi::mouseReleaseEvent(QMouseEvent* e)
{
    if (zmianaKolumny_ >= 0 || zmianaWiersza_ >= 0) {
        zmianaKolumny_ = zmianaWiersza_ = -1;
        return;
    }
    const QPoint p = e->position().toPoint();
    MyszWGore(KolumnaWPunkcie(p.x()), WierszWPunkcie(p.y()));
    e->accept();
}

void TCellEdi::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click is a second click, as the class library's grid sees it.
    mousePressEvent(e);
}

void TCellEdi::leaveEvent(QEvent* e)
{
    MyszOpuscila();
    QAbstractScrollArea::leaveEvent(e);
}

void TCellEdi::KursorPrzeciagania(bool wlaczony)
{
    if (wlaczony) {
        zapisanyKursor_ = viewport()->cursor();
        viewport()->setCursor(Qt::DragMoveCursor);
    } else {
        viewport()->setCursor(zapisanyKursor_);
    }
}

}  // namespace Celledi
