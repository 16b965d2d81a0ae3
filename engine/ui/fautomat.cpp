/*
 * Shows the session model's automat list as a four-column grid (name, batch, count written, save
 * flag), one row per run, with one placeholder row when the list is empty. Cells are read in
 * OnOczko and changed in AkcjaEdit, and pastes go through a TWklejanieAutomatu snapshot. Every
 * change ends with sesja_.PoZmianie so the rest of the program can follow it. The tool buttons add
 * runs at the cursor row, delete the cursor row, colour the selected rows, print, and run the
 * automat from the cursor row. While a run goes, the grid cursor moves to each row and each
 * finished row is redrawn. Pokaz keeps the plan's "Auto" box ticked through a scoped TAutoNaCzas
 * for as long as the modal window is up.
 */
#include "engine/ui/fautomat.h"

#include "controls/celledi.h"
#include "controls/kolor.h"
#include "engine/kontrolki.h"
#include "engine/uruchomautomat.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/minedi.h"
#include "model/pomocnicze.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Celledi;

// Handed to jedyne_ in the constructor together with this window.
Tffautomat* ffautomat = nullptr;

namespace {

constexpr int kKontekstPomocy = 615;
constexpr int kKolumnaNazwy = 0;
constexpr int kKolumnaWsadu = 1;
// Column 2 is the count written; OnOczko shows it, and AkcjaEdit gives it no action.
constexpr int kKolumnaZapisu = 3;
// Compared with the button number the grid passes to AkcjaEdit.
constexpr int kPrzyciskLewy = 1;
// The two-line headers break at their CR; the grid draws lines split by CR LF.
const char* const kNaglowki[4] = {"Nazwa", "Wsad: grupa, godz, naucz, przedm, sale", "Ile\r\nwpisano?",
                                  "Zapisać\r\nna dysku?"};

// The hint serves both as the button's text and as its tooltip; the parent widget owns the button.
QToolButton* SpeedButton(QWidget* rodzic, const char* nazwa, const QString& podpowiedz)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(podpowiedz);
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

Tffautomat::Tffautomat(TSesja& sesja, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, kOknoAutomat),
      jedyne_(ffautomat, this)
{
    setObjectName(QStringLiteral("ffautomat"));
    setWindowTitle(QStringLiteral("Automat"));
    setModal(true);
    UstawKontekstPomocy(this, kKontekstPomocy);

    P_gorny = new QWidget(this);
    P_gorny->setObjectName(QStringLiteral("P_gorny"));
    auto* gora = new QHBoxLayout(P_gorny);
    gora->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 = SpeedButton(P_gorny, "SpeedButton1", QStringLiteral("Dodaj"));
    SpeedButton2 = SpeedButton(P_gorny, "SpeedButton2", QStringLiteral("Skasuj"));
    SpeedButton3 = SpeedButton(P_gorny, "SpeedButton3", QStringLiteral("Uruchom od wiersza z kursorem"));
    SpeedButton4 = SpeedButton(P_gorny, "SpeedButton4", QStringLiteral("Wydrukuj"));
    SpeedButton5 = SpeedButton(P_gorny, "SpeedButton5", QStringLiteral("Zamknij"));
    Kolor1 = new Kolor::TKolor(P_gorny);
    Kolor1->setObjectName(QStringLiteral("Kolor1"));
    Kolor1->setFixedSize(84, 22);
    // The four action buttons and the colour picker sit on the left; the stretch pushes "Zamknij"
    // to the right edge.
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        gora->addWidget(b);
    gora->addWidget(Kolor1);
    gora->addStretch(1);
    gora->addWidget(SpeedButton5);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(P_gorny);
    // Stretch 1 gives the grid all the height that the button strip leaves.
    uklad->addWidget(CellEdi1, 1);

    // the columns come with the base, as the form sets them
    TCellEdi& g = *CellEdi1;
    PodgladajKlawisze();

    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog with its first switch alone
    WygladZRogu({.Procentowo = true}, false);

    // A picked colour goes at once to every selected row, not only the cursor row.
    Kolor1->OnAkcja = [this](Kolor::TKolor*, TColor kolor) { UstawKolorWierszy(kolor); };
    // The buttons that change the list or the plan go through Bezpiecznie; printing and closing do
    // not.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Bezpiecznie([this] { Dodaj(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Bezpiecznie([this] { Skasuj(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Bezpiecznie([this] { Uruchom(); }); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Drukuj(); });
    connect(SpeedButton5, &QToolButton::clicked, this, &QDialog::close);

    // Width is 51, plus the info column, plus each column and one more per column. For example,
    // info 40 and four columns of 64 give 51+40+4*65 = 351.
    int szer = 51 + g.SzerInfo();
    for (int i = 0; i < g.Ilx(); ++i)
        szer += g.SzerIo(i) + 1;
    resize(szer, 320);
}

// Only header positions 0 to 3 get text; any other position is left as the grid gave it.
void Tffautomat::OnTopInfo(TCellEdiModel*, int poz, TTekstOczka& a)
{
    if (poz >= 0 && poz < 4)
        a.UstawTekst(0, QString::fromUtf8(kNaglowki[poz]));
}

// Rows past the list draw nothing, except for cell (0,0). With an empty list that cell is the
// placeholder row's first cell, and it shows dots.
void Tffautomat::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    TAutomat& automat = sesja_.Model.Automat;
    if (y < 0 || y >= automat.Ile()) {
        if (x == 0 && y == 0)
            WpiszKropki(a, 0);
        return;
    }
    const TAuto& r = automat[y];
    a.UstawKolor(r.Kolor);
    switch (x) {
    case kKolumnaNazwy: a.UstawTekst(0, Cp1250NaQString(r.Nazwa)); break;
    case kKolumnaWsadu: r.WpiszDoOczka(a, sesja_.Model); break;
    // Wynik, the count that the run last wrote.
    case 2: a.UstawTekst(0, QString::number(r.Wynik)); break;
    case kKolumnaZapisu: a.UstawTekst(0, r.Zapisuj ? QStringLiteral("Tak") : QStringLiteral("Nie")); break;
    default: break;
    }
}

void Tffautomat::OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    TAutomat& automat = sesja_.Model.Automat;
    txt = TekstDoSchowka(automat, x, y);
}

// A paste reaches this method once per cell. Only the first call creates the snapshot. Only a cell
// that Wklej reports as changed redraws its row and signals a change.
void Tffautomat::OnClipboardToOczko(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    TAutomat& automat = sesja_.Model.Automat;
    try {
        // One paste comes as a run of these calls; the runs are taken as
        // they stood at its first one.
        if (!wklejanie_) {
            wklejanie_ = std::make_unique<TWklejanieAutomatu>(automat);
            // A zero-delay timer fires once control returns to the event loop, after every cell
            // call of this paste. The next paste then starts from a fresh snapshot.
            QTimer::singleShot(0, this, [this] { wklejanie_.reset(); });
        }
        if (wklejanie_->Wklej(x, y, txt)) {
            CellEdi1->OdswiezRow(y);
            sesja_.PoZmianie();
        }
    } catch (const std::exception&) {
        // a paste that fails changes what it reached, and no more
    }
}

void Tffautomat::OnAkcjaEdit(TCellEdiModel*, int x, int y, std::uint16_t& klawisz, int przycisk)
{
    AkcjaEdit(x, y, klawisz, przycisk);
}

Tffautomat::~Tffautomat() = default;

// At least one row, so an empty list still has a row for the cursor and the dots.
int Tffautomat::Wierszy() const { return std::max(1, sesja_.Model.Automat.Ile()); }

void Tffautomat::Pokaz(const QWidget& otwierajacy)
{
    // The row count and the contents are refreshed before showing, since the list may have changed
    // while the window was hidden.
    CellEdi1->UstawIly(Wierszy());
    CellEdi1->OdswiezAll();
    // "Auto" is on for the whole time the window is up; each change runs
    // the box's own reaction, so the options follow it.
    TAutoNaCzas zaznaczone(sesja_.Plan.Kontrolki, sesja_.Plan.AutoZaznaczone());
    PokazModalnie(*this, otwierajacy);
}

void Tffautomat::AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk)
{
    TAutomat& automat = sesja_.Model.Automat;
    // For a row outside the list, including the placeholder of an empty list, the key is cleared
    // and nothing changes.
    if (automat.Ile() == 0 || y < 0 || y >= automat.Ile()) {
        klawisz = 0;
        return;
    }
    switch (x) {
    case kKolumnaNazwy: {
        // The name is edited on a copy, capped at kMaksNazwyPrzebiegu. Only a real change is
        // written back and signalled. The grid gets back whatever key the editor left.
        TKlawisz k = klawisz;
        std::string nazwa = automat[y].Nazwa;
        if (TMiniEdi::EdytujTekst(nazwa, k, kMaksNazwyPrzebiegu, false) && nazwa != automat[y].Nazwa) {
            automat[y].Nazwa = nazwa;
            sesja_.PoZmianie();
        }
        klawisz = k;
        break;
    }
    case kKolumnaWsadu: {
        if (!PokazWsad)
            break;
        // The run is copied into the session's batch before the dialog opens. After acceptance, y
        // is checked again against the list size before the batch is written back.
        const TAuto kopia = automat[y];
        sesja_.Wsad.WczytajZAuto(kopia);
        if (PokazWsad() && y < automat.Ile()) {
            sesja_.Wsad.ZapiszDoAuto(automat[y]);
            sesja_.PoZmianie();
        }
        break;
    }
    case kKolumnaZapisu: {
        if (przycisk != kPrzyciskLewy)
            break;
        // The flag is the opposite of the clicked row's flag, and it goes to every selected row.
        // If the clicked row says "Tak", every selected row becomes "Nie". Only the left button
        // toggles it.
        const std::uint8_t flaga = automat[y].Zapisuj ? 0 : 1;
        CellEdi1->ini_sel_iterator(2);
        int sx = 0, sy = 0;
        while (CellEdi1->sel_iterator(sx, sy)) {
            // Selected cells can lie on the placeholder row; these are skipped.
            if (sy < 0 || sy >= automat.Ile())
                continue;
            automat[sy].Zapisuj = flaga;
            CellEdi1->OdswiezRow(sy);
        }
        sesja_.PoZmianie();
        break;
    }
    default: break;
    }
    // The edited cell is always redrawn, even when nothing changed.
    CellEdi1->OdswiezCell(x, y);
}

void Tffautomat::UstawKolorWierszy(TColor kolor)
{
    TAutomat& automat = sesja_.Model.Automat;
    CellEdi1->ini_sel_iterator(2);
    int x = 0, y = 0;
    while (CellEdi1->sel_iterator(x, y)) {
        if (y < 0 || y >= automat.Ile())
            continue;
        automat[y].Kolor = kolor;
        CellEdi1->OdswiezRow(y);
    }
    sesja_.PoZmianie();
}

void Tffautomat::Dodaj()
{
    TAutomat& automat = sesja_.Model.Automat;
    // Without an IleDodac dialog, one run is added.
    const int ile = IleDodac ? IleDodac(automat.Ile(), kMaksPrzebiegow, 1) : 1;
    // The insertion point is clamped to 0..Ile. With 3 runs and the cursor at 7, the runs go in at
    // 3, after the last one.
    const int kursor = std::clamp(CellEdi1->Kury(), 0, automat.Ile());
    try {
        // A negative count from the dialog counts as 0, so nothing is added.
        const int dodane = DodajPrzebiegi(automat, kursor, std::max(ile, 0));
        if (dodane > 0) {
            CellEdi1->UstawIly(Wierszy());
            CellEdi1->OdswiezAll();
            sesja_.PoZmianie();
        }
    } catch (const std::exception&) {
        // an error stops the adding; what was added stays
        CellEdi1->UstawIly(Wierszy());
        CellEdi1->OdswiezAll();
        sesja_.PoZmianie();
    }
    CellEdi1->setFocus();
}

void Tffautomat::Skasuj()
{
    TAutomat& automat = sesja_.Model.Automat;
    if (automat.Ile() > 0) {
        // The cursor is clamped to the last run, so a cursor on a row past the end deletes the
        // last run.
        automat.Usun(std::clamp(CellEdi1->Kury(), 0, automat.Ile() - 1));
        CellEdi1->UstawIly(Wierszy());
        CellEdi1->OdswiezAll();
        sesja_.PoZmianie();
    }
    CellEdi1->setFocus();
}

void Tffautomat::Uruchom()
{
    TAutomat& automat = sesja_.Model.Automat;
    // The run starts at the cursor row; a cursor outside the list runs nothing.
    const int od = CellEdi1->Kury();
    if (od < 0 || od >= automat.Ile())
        return;
    // The window command and the hourglass cursor both last until UruchomAutomat returns.
    TPolecenieOkna polecenie(sesja_, *this);
    KlepsydrKursor klepsydra;
    TZdarzeniaAutomatu z;
    // Before each row runs, the grid cursor moves to that row and keeps its column.
    z.PrzedWierszem = [this](int a) { CellEdi1->UstawKursor(CellEdi1->Kurx(), a); };
    // the batch may have reached any cell of the plan
    z.PoWpisaniu = [this](int) { sesja_.PoZmianie({TZakresZmiany::Plan, {}}); };
    // Saving reports failure when no ZapiszPlan is supplied.
    z.Zapisz = [this] { return ZapiszPlan && ZapiszPlan(); };
    // After each row, the row is redrawn so its new count shows.
    z.PoWierszu = [this](int a) { CellEdi1->OdswiezRow(a); };
    UruchomAutomat(sesja_.Plan, automat, od, z);
}

void Tffautomat::PoZastosowaniu(bool uklad)
{
    if (!uklad)
        return;
    // A layout read from the file may carry other counts, so the columns go back to 4 and the rows
    // to the list size.
    CellEdi1->UstawIlx(4);
    CellEdi1->UstawIly(Wierszy());
}

bool Tffautomat::KlawiszOkna(QKeyEvent& k)
{
    // the window previews its keys: Esc closes it
    if (k.key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}
