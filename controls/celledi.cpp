/*
 * Runs the grid widget on top of its model: paints the visible cells, keeps the scroll bars and
 * the model's scroll position in step, and turns Qt key and mouse events into the model's calls. A
 * paint draws the grid lines first, then each cell through RysujOczko, and on the window's own
 * surface records in pamiec_ what each fully painted cell showed. UniewaznijWszystko does not
 * repaint at once but queues SprawdzZmiany, which rebuilds each visible cell's image, compares it
 * with the recorded one and repaints only the cells that differ. zasieg_ and zasiegZnacznikow_
 * only grow, widening the areas later paints and invalidations cover whenever a cell draws past
 * its rectangle.
 */
#include "controls/celledi.h"

#include <QApplication>
#include <QBackingStore>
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
    // True only when the clipboard holds MIME data with a text form.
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
    // The model reaches the clipboard through this pointer; schowekQt_ owns the adapter, and the
    // destructor clears the pointer before the adapter goes.
    UstawSchowekSystemowy(schowekQt_.get());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Saved so the cursor can be put back after an edge or a drag changed it.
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
    // While a cell is painted or compared, the shapes also go into that cell's image, so
    // SprawdzZmiany counts a marker change as a content change.
    if (znaczniki_)
        znaczniki_->insert(znaczniki_->end(), ksztalty.begin(), ksztalty.end());
    if (canvas_)
        RysujKsztalty(*canvas_, ksztalty);
}

void TCellEdi::DrawCell(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state)
{
    // The screen's drawing of a cell: not printing, colour mode 1, zoom 1.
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
    // A cell with an empty model rectangle gives a null QRect.
    if (r.Pusty())
        return {};
    return QRect(r.lewo, r.gora, r.Szerokosc(), r.Wysokosc());
}

// ---- Painting --------------------------------------------------------------------------

void TCellEdi::Widoczne(std::vector<int>& kolumny, std::vector<int>& wiersze) const
{
    // Only the shown columns and rows: the fixed ones, then from the scroll
    // position until the view is full. Nothing walks the whole grid.
    auto widoczne = [](std::vector<int>& v, int stalych, int pierwsza, int ile, auto krawedz, int koniec) {
        v.clear();
        // Fixed indices come first whatever the scroll, then scrolled ones from `pierwsza` until
        // one starts at or past `koniec`: with 2 fixed columns, left column 10 and a view 300
        // wide, the list is 0, 1, 10, 11, ... up to the last column starting before x 300.
        for (int i = 0; i < stalych && i < ile; ++i)
            v.push_back(i);
        for (int i = pierwsza; i < ile; ++i) {
            if (krawedz(i) >= koniec)
                break;
            v.push_back(i);
        }
    };
    // Columns are measured on row 0 and rows on column 0.
    widoczne(
        kolumny, FixedCols(), PierwszaWidocznaKolumna(), ColCount(), [this](int c) { return CellRect(c, 0).lewo; },
        viewport()->width());
    widoczne(
        wiersze, FixedRows(), PierwszyWidocznyWiersz(), RowCount(), [this](int r) { return CellRect(0, r).gora; },
        viewport()->height());
}

QRect TCellEdi::Obszar(const TProstokat& r, int zasieg) const
{
    // Negative line widths count as zero. A 20×18 cell at (40,30) with 1-pixel lines and zasieg 2
    // gives (38,28) sized 25×23.
    const int lw = std::max(0, GridLineWidth());
    return QRect(r.lewo - zasieg, r.gora - zasieg, r.Szerokosc() + lw + 2 * zasieg, r.Wysokosc() + lw + 2 * zasieg);
}

void TCellEdi::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    const QRegion& obszar = e->region();
    // The viewport is marked opaque, so Qt does not clear it; this fill covers the whole dirty
    // rectangle first.
    p.fillRect(e->rect(), NaQColor(Color()));
    // Set for the paint's length so owners drawing markers find the painter; cleared at the end.
    canvas_ = &p;
    const int lw = GridLineWidth();
    const QRect widok = viewport()->rect();
    // Only a paint of the window's own surface shows what the screen holds;
    // a grab paints elsewhere.
    QBackingStore* bs = viewport()->backingStore();
    // Matching paint engines tell a paint to the window's backing store from a grab or render to
    // another device; only the former updates pamiec_.
    const bool ekran = bs && bs->paintDevice() && p.paintEngine() == bs->paintDevice()->paintEngine();
    // True when the paint region covers the whole viewport.
    const bool calosc = QRegion(widok).subtracted(obszar).isEmpty();
    if (ekran) {
        const TWygladSiatki w = WygladSiatki(*this);
        // A full paint restarts the record under the current grid look and clears the pending
        // full-repaint flag; a partial paint under a changed look drops the record, whose images
        // were taken with other settings.
        if (calosc) {
            pamiec_.Zacznij(w);
            wszystko_ = false;
        } else if (!pamiec_.Zgodna(w)) {
            pamiec_.Zapomnij();
        }
    }
    std::vector<int> kolumny, wiersze;
    Widoczne(kolumny, wiersze);

    const QColor liniaStala(0x80, 0x80, 0x80);
    const QColor linia(0xC0, 0xC0, 0xC0);
    const TGridOptions o = Options();
    // Lines first, then the cells: a cell's frame on its right and bottom
    // edge lies on the line after it and stays visible.
    const int z = zasieg_, zz = zasiegZnacznikow_;
    // A scrolled cell shown in part (the grid scrolled to its end) draws
    // nothing over the fixed columns and rows.
    const int staleX = static_cast<int>(std::min<std::int64_t>(SzerokoscStalych(), widok.width()));
    // Both extents are capped at the view's size before narrowing from 64 bits to int.
    const int staleY = static_cast<int>(std::min<std::int64_t>(WysokoscStalych(), widok.height()));
    // Scrolled cells starting under the fixed columns or rows are clipped to the area right of or
    // below them: with staleX 50, a scrolled cell at lewo 30 draws only from x 50 on. Fixed cells
    // and cells clear of the fixed area draw unclipped.
    auto przytnij = [&](int col, int row, const TProstokat& rk) {
        const bool wLewo = col >= FixedCols() && rk.lewo < staleX;
        const bool wGore = row >= FixedRows() && rk.gora < staleY;
        if (!wLewo && !wGore) {
            p.setClipping(false);
            return;
        }
        const QPoint od(wLewo ? staleX : 0, wGore ? staleY : 0);
        p.setClipRect(QRect(od, widok.bottomRight()));
    };
    // A row is skipped when its rectangle, its line and zasieg_ around lie wholly above or below
    // the dirty rectangle.
    auto poza = [&](int row) {
        const TProstokat rw = CellRect(0, row);
        return rw.dol + lw + z <= e->rect().top() || rw.gora - z > e->rect().bottom();
    };
    for (int row : wiersze) {
        if (poza(row))
            continue;
        for (int col : kolumny) {
            const TProstokat rk = CellRect(col, row);
            const QRect rect(rk.lewo, rk.gora, rk.Szerokosc(), rk.Wysokosc());
            // No lines for zero-width grid lines or for cells whose rectangle plus its right and
            // bottom line misses the region.
            if (lw <= 0 || !obszar.intersects(rect.adjusted(0, 0, lw, lw)))
                continue;
            const bool stala = StanKomorki(col, row) & gdFixed;
            przytnij(col, row, rk);
            // The vertical line sits right of the cell and runs lw past its bottom, so it fills
            // the corner where it meets the horizontal line.
            if (stala ? (o & goFixedVertLine) : (o & goVertLine))
                p.fillRect(QRect(rect.left() + rect.width(), rect.top(), lw, rect.height() + lw),
                           stala ? liniaStala : linia);
            if (stala ? (o & goFixedHorzLine) : (o & goHorzLine))
                p.fillRect(QRect(rect.left(), rect.top() + rect.height(), rect.width() + lw, lw),
                           stala ? liniaStala : linia);
        }
    }
    // Every cell whose drawing may reach the region, in the order of a full
    // paint: each pixel of the region ends as a full paint leaves it.
    for (int row : wiersze) {
        if (poza(row))
            continue;
        for (int col : kolumny) {
            const TProstokat rk = CellRect(col, row);
            // First test with the farthest reach seen so far; the cell's own reach is known only
            // once it is prepared.
            if (rk.Pusty() || !obszar.intersects(Obszar(rk, z)))
                continue;
            const QRect rect(rk.lewo, rk.gora, rk.Szerokosc(), rk.Wysokosc());
            TObrazOczka ob;
            ob.rect = rk;
            ob.stan = StanKomorki(col, row);
            ob.tryb = TrybKoloruKomorki(col, row);
            ob.a = PrzygotujOczko(col, row, ob.stan, ob.czcionka);
            // In a partial paint a cell is drawn only if its own content reach or the marker reach
            // touches the region; a full paint never skips here.
            if (!calosc && !obszar.intersects(Obszar(rk, std::max(ob.ZasiegTresci(), zz))))
                continue;
            // Markers drawn by hooks during RysujOczko land in this cell's image.
            znaczniki_ = &ob.znaczniki;
            przytnij(col, row, rk);
            RysujOczko(*this, p, false, col, row, rect, ob.stan, ob.tryb, 1.0, ob.a, ob.czcionka);
            p.setClipping(false);
            znaczniki_ = nullptr;
            const int zk = ob.Zasieg();
            // This cell drew farther than the reach used to pick which cells to draw, so
            // neighbours whose drawing reaches there may have been left out.
            if (zk > z || ob.ZasiegZnacznikow() > zz) {
                // drawn past where this paint looked for neighbours: once more
                // with every cell that reaches there
                zasieg_ = std::max(zasieg_, zk);
                zasiegZnacznikow_ = std::max(zasiegZnacznikow_, ob.ZasiegZnacznikow());
                // A partial paint queues the whole reached area for another paint, which runs with
                // the larger reach, and drops the cell's image, since this paint may be incomplete
                // there.
                if (!calosc) {
                    viewport()->update(Obszar(rk, zk));
                    pamiec_.Usun(col, row);
                    continue;
                }
            }
            // Only a paint of the window's own surface feeds the record.
            if (!ekran)
                continue;
            // a cell painted in part shows what it showed when the rest of it
            // was painted with the same content
            const QRect zajete = Obszar(rk, zk) & widok;
            // An image is kept only when every visible pixel the cell's drawing may touch was in
            // this paint; otherwise an old image survives only if it equals the new one.
            if (calosc || QRegion(zajete).subtracted(obszar).isEmpty())
                pamiec_.Zapisz(col, row, std::move(ob));
            else if (const TObrazOczka* byl = pamiec_.Obraz(col, row); !byl || !(*byl == ob))
                pamiec_.Usun(col, row);
        }
    }
    canvas_ = nullptr;
}

void TCellEdi::SprawdzZmiany()
{
    sprawdzenie_ = false;
    // Nothing to compare while hidden or when a full repaint is already due.
    if (!isVisible() || wszystko_)
        return;
    // A changed grid look makes every recorded image useless, so the whole view repaints.
    if (!pamiec_.Zgodna(WygladSiatki(*this))) {
        OdswiezWidok();
        return;
    }
    std::vector<int> kolumny, wiersze;
    Widoczne(kolumny, wiersze);
    QWidget* v = viewport();
    std::size_t porownane = 0;
    for (int row : wiersze)
        for (int col : kolumny) {
            const TObrazOczka* s = pamiec_.Obraz(col, row);
            // Counts the cells in view that have a recorded image, to tell later whether any
            // recorded cell lies out of view.
            porownane += s != nullptr;
            const TProstokat rk = CellRect(col, row);
            // A cell in view with no rectangle now: the area its old image covered is repainted.
            if (rk.Pusty()) {
                if (s)
                    v->update(Obszar(s->rect, s->Zasieg()));
                continue;
            }
            // the cell as a paint would draw it now, markers included
            TObrazOczka ob;
            ob.rect = rk;
            ob.stan = StanKomorki(col, row);
            ob.tryb = TrybKoloruKomorki(col, row);
            ob.a = PrzygotujOczko(col, row, ob.stan, ob.czcionka);
            // The owner's marker hook runs here too, with col and row less one, so markers are
            // compared as a paint would draw them.
            if (OnGrafOczko) {
                znaczniki_ = &ob.znaczniki;
                OnGrafOczko(this, col - 1, row - 1, rk.lewo, rk.gora);
                znaczniki_ = nullptr;
            }
            if (s && *s == ob)
                continue;
            // a cell painted only in part may still show what reached as far
            // as any cell's drawing
            const int zk = ob.Zasieg();
            // A cell with no recorded image repaints with at least zasieg_ around it, since
            // earlier drawing may have reached there; one with an image repaints by its new reach
            // and by its old one.
            v->update(Obszar(rk, std::max(zk, s ? 0 : zasieg_)));
            zasieg_ = std::max(zasieg_, zk);
            zasiegZnacznikow_ = std::max(zasiegZnacznikow_, ob.ZasiegZnacznikow());
            if (s)
                v->update(Obszar(s->rect, s->Zasieg()));
        }
    // cells the screen shows that are no longer in view (a column widened)
    if (porownane == pamiec_.Ile())
        return;
    // When every recorded cell was counted in view, nothing needs the scan below. Otherwise cells
    // not in the current lists are repainted where they were drawn and removed after the walk, so
    // KazdaKomorka does not see the record change.
    std::vector<std::pair<int, int>> poza;
    pamiec_.KazdaKomorka([&](int col, int row, const TObrazOczka& s) {
        if (!std::binary_search(kolumny.begin(), kolumny.end(), col) ||
            !std::binary_search(wiersze.begin(), wiersze.end(), row)) {
            v->update(Obszar(s.rect, s.Zasieg()));
            poza.emplace_back(col, row);
        }
    });
    for (const auto& [col, row] : poza)
        pamiec_.Usun(col, row);
}

void TCellEdi::OdswiezWidok()
{
    // While set, UniewaznijWszystko and SprawdzZmiany compare nothing until a full paint clears
    // it.
    wszystko_ = true;
    viewport()->update();
}

void TCellEdi::UniewaznijKomorke(int col, int row)
{
    // Cells off screen must not touch the update region: owners repaint
    // cells in loops over whole selections.
    const TProstokat r = CellRect(col, row);
    if (r.Pusty())
        return;
    // A cell starting past the viewport's right or bottom edge adds nothing to the update region.
    if (r.lewo >= viewport()->width() || r.gora >= viewport()->height())
        return;
    // Grown by zasieg_ so whatever the cell drew past its edges repaints too.
    viewport()->update(Obszar(r, zasieg_));
}

void TCellEdi::UniewaznijWszystko()
{
    // A shown grid compares its cells once the command is done (a command
    // may refresh a grid several times) and repaints those that differ.
    if (!isVisible() || !pamiec_.Zgodna(WygladSiatki(*this))) {
        OdswiezWidok();
        return;
    }
    // At most one comparison is queued, and none while a full repaint is due.
    if (sprawdzenie_ || wszystko_)
        return;
    sprawdzenie_ = true;
    // Queued so it runs after the current event, once however many refreshes that event made.
    QMetaObject::invokeMethod(
        this, [this] { SprawdzZmiany(); }, Qt::QueuedConnection);
}

bool TCellEdi::Pokazany() const { return isVisible(); }

// ---- Scrolling ------------------------------------------------------------------------

void TCellEdi::UstawPaski()
{
    // Setting a bar's value calls scrollContentsBy, which would write the model's scroll position
    // back; the flag stops that loop.
    if (synchronizacja_)
        return;
    synchronizacja_ = true;
    UstawRozmiarWidoku(viewport()->width(), viewport()->height());
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Bars count whole cells: from the first scrollable column or row to the farthest the model
    // can scroll, one page being the number shown and at least 1.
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
    // The bars' values become the model's left column and top row; the pixel deltas are not used,
    // since the whole view is redrawn.
    UstawLeftCol(horizontalScrollBar()->value());
    UstawTopRow(verticalScrollBar()->value());
    synchronizacja_ = false;
    OdswiezWidok();
}

void TCellEdi::resizeEvent(QResizeEvent* e)
{
    // The base class runs first so the viewport has its new size before the bars are computed from
    // it.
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

void TCellEdi::hideEvent(QHideEvent* e)
{
    // a hidden window keeps nothing of what it showed
    pamiec_.Zapomnij();
    QAbstractScrollArea::hideEvent(e);
}

bool TCellEdi::viewportEvent(QEvent* e)
{
    // The model learns the viewport's new size before the base class handles the event.
    if (e->type() == QEvent::Resize)
        UstawRozmiarWidoku(viewport()->width(), viewport()->height());
    return QAbstractScrollArea::viewportEvent(e);
}

// ---- Keys -----------------------------------------------------------------------------

std::uint16_t TCellEdi::KodKlawisza(int k, Qt::KeyboardModifiers mod)
{
    const bool keypad = mod & Qt::KeypadModifier;
    // Letters give their upper-case codes and digits '0' to '9', or the numpad codes with the
    // keypad modifier: keypad 7 gives VK::Numpad0 + 7.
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
    // A keypad comma gives the same decimal code as a keypad period.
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
    // The key-down runs first; its result tells KlawiszZnak whether the key was already handled.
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
            // Each character of the key's text is passed on its own with that same key-down
            // result.
            KlawiszZnak(k, obsluzony);
        }
    }
    // Accepted whether or not either handler used the key, so it does not go to the parent.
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
    // Focus comes first so keys after a click reach the grid.
    setFocus(Qt::MouseFocusReason);
    const QPoint p = e->position().toPoint();
    const int col = KolumnaWPunkcie(p.x());
    const int row = WierszWPunkcie(p.y());
    int kk = -1, kw = -1;
    // Column edges count only on header row 0 and row edges only on header column 0; kk and kw
    // stay -1 when no edge is hit.
    const bool naKol = row == 0 && col >= 0 && NaKrawedziKolumny(p.x(), kk);
    const bool naWier = col == 0 && row >= 0 && NaKrawedziWiersza(p.y(), kw);
    const TProstokat r = CellRect(col, row);
    const TShiftState sh = StanShift(e->modifiers(), e->buttons());
    // The position goes to the model relative to the cell's top-left corner.
    const TWynikMyszy w =
        MyszWDol(col, row, p.x() - r.lewo, p.y() - r.gora, NumerPrzycisku(e->button()), sh, naKol, naWier);
    // A resize starts only when the model answers with one and an edge was found; the press
    // position and size at press are kept for the drag.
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
    // The cursor stays as it is while a column or row is being moved.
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
        // New size is the size at press plus the distance dragged, never below 0: a 64-pixel
        // column dragged from x 200 to 180 becomes 44. The move goes nowhere else during a resize.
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
        // Releasing after a resize only ends it; MyszWGore is not called.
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
        // The cursor in use is saved so the end of the drag puts it back.
        zapisanyKursor_ = viewport()->cursor();
        viewport()->setCursor(Qt::DragMoveCursor);
    } else {
        viewport()->setCursor(zapisanyKursor_);
    }
}

}  // namespace Celledi
