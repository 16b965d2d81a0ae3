/*
 * Builds the shared frame of the curriculum matrices: a two-shade panel with four tool buttons
 * followed by a stretch, the grid below it, headers from the session model, and mouse-driven
 * framing of a team's groups. OnOczko fills dots for cells beyond the model; otherwise it frames
 * the highlighted team's cells and leaves the content to the subclass's OpiszOczko. Pokaz and
 * PoZastosowaniu size the grid from the group and subject counts. Subclasses report an edit
 * through PoZmianie, which marks the session and then calls the dependent-window hook, and repaint
 * through OdswiezPoZmianie.
 */
#include "dataentry/ui/fproguniwer.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pomocnicze.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

namespace {

// The panel's two shades, as the other data windows have them.
constexpr TColor kTloPanelu = 0x00E8D8C8;
constexpr TColor kTloPanelu2 = 0x00F8F0E8;
constexpr int kWysokoscPanelu = 34;
constexpr int kSzerokoscOkna = 640;
constexpr int kWysokoscOkna = 420;

}  // namespace

// Buttons are auto-raised and take no focus, so clicking one leaves the keyboard focus on the
// grid.
QToolButton* PrzyciskPanelu(QWidget* rodzic, const char* nazwa, const QString& podpowiedz, const QString& napis)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setText(napis);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

Tffproguniwer::Tffproguniwer(TSesja& sesja, TBlokOkna blok, const QString& nazwa, const QString& tytul,
                             int kontekstPomocy, QWidget* parent)
    : QWidget(parent, Qt::Window), TOknoSiatki(sesja, *this, blok)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    UstawKontekstPomocy(this, kontekstPomocy);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    P_gorny = new TAPanel(this);
    P_gorny->setObjectName(QStringLiteral("P_gorny"));
    P_gorny->UstawAKolorTla1(kTloPanelu);
    P_gorny->UstawAKolorTla2(kTloPanelu2);
    P_gorny->setMinimumHeight(kWysokoscPanelu);
    przyciski_ = new QHBoxLayout(P_gorny);
    przyciski_->setContentsMargins(16, 2, 4, 2);
    SpeedButton1 =
        PrzyciskPanelu(P_gorny, "SpeedButton1", QStringLiteral("Kopiuj z poprzedniej kolumny"), QStringLiteral("◄"));
    SpeedButton2 = PrzyciskPanelu(P_gorny, "SpeedButton2", QStringLiteral("Informacja"), QStringLiteral("i"));
    SpeedButton3 = PrzyciskPanelu(P_gorny, "SpeedButton3", QStringLiteral("Wydrukuj"), QStringLiteral("Druk"));
    SpeedButton4 = PrzyciskPanelu(P_gorny, "SpeedButton4", QStringLiteral("Zamknij"), QStringLiteral("X"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        przyciski_->addWidget(b);
    przyciski_->addStretch(1);
    // Disabled until UstawInformacje supplies a handler, and the click lambda checks for one as
    // well.
    SpeedButton2->setEnabled(false);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (informacja_)
            informacja_(*this);
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Drukuj(); });
    connect(SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    uklad->addWidget(P_gorny);
    uklad->addWidget(CellEdi1, 1);

    TCellEdi& g = *CellEdi1;
    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog with every choice off; its changes
    // travel in the plan file
    WygladZRogu({}, true);
    PodgladajKlawisze();
    resize(kSzerokoscOkna, kWysokoscOkna);
}

void Tffproguniwer::OnLeftInfo(TCellEdiModel*, int s, TTekstOczka& a)
{
    // Row headers use the subject window's colour setting and column headers the group window's,
    // so the matrices colour their headers like those tables.
    NaglowekPrzedmiotu(sesja_.Model, s, sesja_.Okna.Przedm.Uklad.OczkoKolor, a);
}

void Tffproguniwer::OnTopInfo(TCellEdiModel*, int x, TTekstOczka& a)
{
    NaglowekGrupy(sesja_.Model, x, sesja_.Okna.Oddz.Uklad.OczkoKolor, a);
}

void Tffproguniwer::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    const TModel& m = sesja_.Model;
    // a grid that still shows more than the model holds
    if (!JestGrupa(m, x) || !JestPrzedmiot(m, y)) {
        WpiszKropki(a, 0);
        return;
    }
    podswietlenie_.Obramuj(x, y, a);
    OpiszOczko(x, y, a);
}

void Tffproguniwer::OnMyszRuszona(TCellEdiModel*, int x, int y, int, int)
{
    // Negative coordinates mean the mouse is off the cells, and the highlight is left as it was.
    if (x < 0 || y < 0)
        return;
    std::vector<int> wiersze;
    // Ruch lists the rows whose framing changed, and only those rows are refreshed.
    podswietlenie_.Ruch(sesja_.Model, x, y, wiersze);
    for (int w : wiersze)
        CellEdi1->OdswiezRow(w);
}

void Tffproguniwer::OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    TTekstOczka a;
    // Goes through the grid's own OnOczko, so the clipboard gets the same text as the screen, dots
    // included.
    CellEdi1->OnOczko(CellEdi1, x, y, a);
    txt = QStringNaCp1250(a.DajTekst(0));
}

Tffproguniwer::~Tffproguniwer() = default;

void Tffproguniwer::DodajDoPanelu(QWidget* w)
{
    // before the stretch that keeps the panel's controls at its left
    przyciski_->insertWidget(przyciski_->count() - 1, w);
}

void Tffproguniwer::UstawInformacje(std::function<void(const QWidget& otwierajacy)> f)
{
    informacja_ = std::move(f);
    // The button is enabled exactly when a callable is set; passing an empty function disables it
    // again.
    SpeedButton2->setEnabled(static_cast<bool>(informacja_));
}

void Tffproguniwer::UstawRozmiary()
{
    const TModel& m = sesja_.Model;
    // Never fewer than one column or row, even for an empty model; OnOczko fills the extra cells
    // with dots.
    CellEdi1->UstawIlx(std::max(1, m.Oddzialy.Ile()));
    CellEdi1->UstawIly(std::max(1, m.Przedmioty.Ile()));
}

void Tffproguniwer::Pokaz()
{
    UstawRozmiary();
    // A hidden window is only shown, while a visible one is repainted and given focus.
    if (!isVisible()) {
        show();
        return;
    }
    CellEdi1->OdswiezAll();
    CellEdi1->setFocus();
}

void Tffproguniwer::PoZastosowaniu(bool uklad)
{
    // a layout record brings its own counts: the matrix is the model's
    if (uklad)
        UstawRozmiary();
}

void Tffproguniwer::PoZmianie(int rodzaj)
{
    // The modified mark is set first, and then the hook closes the windows that depend on this
    // kind of change.
    sesja_.PoZmianie();
    if (ZamknijOknaZalezne)
        ZamknijOknaZalezne(rodzaj);
}

void Tffproguniwer::OdswiezPoZmianie(int g, int s)
{
    // A non-zero IleRazem means the cell's group shares a team, so other columns changed as well
    // and the whole grid is repainted.
    if (sesja_.Model.Prog.IleRazem(sesja_.Model, g, s))
        CellEdi1->OdswiezAll();
    else
        CellEdi1->OdswiezCol(g);
}

bool Tffproguniwer::KlawiszOkna(QKeyEvent& k)
{
    // Esc closes the window from any of its controls
    if (k.key() != Qt::Key_Escape)
        return false;
    // Returning true marks Esc as handled.
    close();
    return true;
}
