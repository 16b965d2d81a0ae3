/*
 * Implements the two assignment-view windows on a shared base, Tffmprzydzuniwer, which owns a
 * TMikroprzydzial list and a grid under a panel with a print button, a close button and an
 * always-on-top check box. The grid callbacks ask the list for headers and cells, passing the
 * session model and, only while the plan editor is visible, the session plan. Pokaz stores the
 * person and the team flag in the list, rebuilds the rows, sizes the grid, places the cursor and
 * either shows or repaints the window. The on-top setting is saved to and restored from the
 * TStanOkien record that the window's block selects. The teacher and group subclasses only fix the
 * kind, the names and their global pointer.
 */
#include "dataentry/ui/fmprzydz.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

// Each pointer is passed, together with this, to its subclass's jedyne_ member in that subclass's
// constructor.
Tffmprzydznaucz* ffmprzydznaucz = nullptr;
Tffmprzydzoddz* ffmprzydzoddz = nullptr;

namespace {
constexpr int kSzerokosc = 403;
constexpr int kWysokosc = 149;
constexpr int kWysokoscPanelu = 41;
constexpr int kKontekstPomocy = 910;
}  // namespace

Tffmprzydzuniwer::Tffmprzydzuniwer(TSesja& sesja, TBlokOkna blok, TMikroprzydzial::TRodzaj rodzaj, const QString& nazwa,
                                   const QString& tytul, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, blok), lista_(rodzaj)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    UstawKontekstPomocy(this, kKontekstPomocy);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    APanel1 = new TAPanel(this);
    APanel1->setObjectName(QStringLiteral("APanel1"));
    APanel1->setFixedHeight(kWysokoscPanelu);
    auto* przyciski = new QHBoxLayout(APanel1);
    przyciski->setContentsMargins(16, 2, 4, 2);
    SpeedButton1 = new QToolButton(APanel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Drukuj"));
    SpeedButton1->setText(QStringLiteral("Druk"));
    SpeedButton2 = new QToolButton(APanel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Zamknij"));
    SpeedButton2->setText(QStringLiteral("X"));
    CheckBox1 = new QCheckBox(QStringLiteral("Zawsze na wierzchu"), APanel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    // No panel control takes focus, so keyboard focus stays on the grid, which KlawiszOkna needs
    // before Esc will close the window.
    for (QWidget* w :
         {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(CheckBox1)}) {
        w->setFocusPolicy(Qt::NoFocus);
        przyciski->addWidget(w);
    }
    przyciski->addStretch(1);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &QWidget::close);
    // clicked carries the new checked state, so NaWierzchu only has to change the window flag.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool tak) { NaWierzchu(tak); });
    uklad->addWidget(APanel1);
    uklad->addWidget(CellEdi1, 1);

    TCellEdi& g = *CellEdi1;
    Celledi::Podlacz(g, *this);
    // the appearance dialog with every choice off; what it changes is kept
    // with the window's block but is no change of the plan
    WygladZRogu({}, false);
    // The panel height is added so the grid area itself keeps kWysokosc.
    resize(kSzerokosc, kWysokosc + kWysokoscPanelu);
    PodgladajKlawisze();
}

void Tffmprzydzuniwer::OnTopInfo(TCellEdiModel*, int x, TTekstOczka& a) { lista_.Naglowek(x, a); }

// Rows get no left header text.
void Tffmprzydzuniwer::OnLeftInfo(TCellEdiModel*, int, TTekstOczka&) {}

void Tffmprzydzuniwer::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    lista_.Oczko(sesja_.Model, PlanEdytora(), x, y, a);
}

// The clipboard receives the first text line of the same cell the grid paints, converted to
// CP1250.
void Tffmprzydzuniwer::OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    TTekstOczka a;
    lista_.Oczko(sesja_.Model, PlanEdytora(), x, y, a);
    txt = QStringNaCp1250(a.DajTekst(0));
}

void Tffmprzydzuniwer::OnTopInfoAkcja(TCellEdiModel*, int p, int, TShiftState) { CellEdi1TopInfoAkcja(p); }

Tffmprzydzuniwer::~Tffmprzydzuniwer() = default;

const TPlan* Tffmprzydzuniwer::PlanEdytora() const
{
    // Gives the plan only while an editor exists and is visible; otherwise the list is built from
    // the model alone.
    return sesja_.Edytor && sesja_.Edytor->Widoczny() ? &sesja_.Plan : nullptr;
}

int Tffmprzydzuniwer::ZbudujWiersze()
{
    // The list rebuilds from its own stored Osoba and Zespolowo, so Pokaz must set both first; the
    // caption is taken from the list after the build.
    const int n = lista_.Zbuduj(sesja_.Model, PlanEdytora(), lista_.Osoba, lista_.Zespolowo);
    setWindowTitle(Cp1250NaQString(lista_.Tytul));
    return n;
}

void Tffmprzydzuniwer::UstawWiersze()
{
    CellEdi1->UstawIlx(kKolumnPrzydzialu);
    // Keeps at least one row even when the list is empty.
    CellEdi1->UstawIly(std::max(1, static_cast<int>(lista_.Wiersze.size())));
}

void Tffmprzydzuniwer::Pokaz(const TKursorPomocniczych& k)
{
    // A group window follows the cursor's group and a teacher window its teacher; with teams once
    // and no row keys, the cursor lands on row 0.
    Pokaz(lista_.Rodzaj == TMikroprzydzial::kOddzialu ? k.Grupa : k.Nauczyciel, true, kBrakIndeksu, kBrakIndeksu);
}

void Tffmprzydzuniwer::Pokaz(int osoba, bool zespolowo, int klucz1, int klucz2)
{
    CellEdi1->UstawIlx(kKolumnPrzydzialu);
    lista_.Osoba = static_cast<short>(osoba);
    lista_.Zespolowo = zespolowo;
    const int n = ZbudujWiersze();
    if (n == 0)
        return;
    CellEdi1->UstawIly(n);
    // A missing key puts the cursor at column 0, row 0; otherwise the found row is used and the
    // current column is kept.
    if (klucz1 == kBrakIndeksu || klucz2 == kBrakIndeksu) {
        CellEdi1->UstawKursor(0, 0);
    } else {
        const int y = ZnajdzWiersz(klucz1, klucz2);
        // A result of n or more leaves the cursor where it was.
        if (y < n)
            CellEdi1->UstawKursor(CellEdi1->Kurx(), y);
    }
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}

void Tffmprzydzuniwer::CellEdi1TopInfoAkcja(int p)
{
    // Repaints only when Sortuj returns true.
    if (lista_.Sortuj(p))
        CellEdi1->OdswiezAll();
}

void Tffmprzydzuniwer::SpeedButton1Click() { Drukuj(Cp1250NaQString(lista_.TytulWydruku(sesja_.Model))); }

void Tffmprzydzuniwer::NaWierzchu(bool tak)
{
    // Keeps the check box in step when the call comes from PrzyjmijPola rather than from a click.
    if (CheckBox1->isChecked() != tak)
        CheckBox1->setChecked(tak);
    // When the flag already matches there is nothing to do, which also avoids the hide and
    // re-show.
    if (static_cast<bool>(windowFlags() & Qt::WindowStaysOnTopHint) == tak)
        return;
    const bool widoczne = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, tak);
    // a change of the window's flags hides it
    if (widoczne)
        show();
}

TOknoNaWierzchu& Tffmprzydzuniwer::Stan(TStanOkien& st) const
{
    // The teacher window's block selects the teacher record, and every other block selects the
    // group record.
    return Blok() == kOknoMPrzydzNaucz ? st.MPrzydzNaucz : st.MPrzydzOddz;
}

const TOknoNaWierzchu& Tffmprzydzuniwer::Stan(const TStanOkien& st) const
{
    return Blok() == kOknoMPrzydzNaucz ? st.MPrzydzNaucz : st.MPrzydzOddz;
}

void Tffmprzydzuniwer::ZapiszPola(TStanOkien& st) { Stan(st).NaWierzchu = CheckBox1->isChecked(); }

void Tffmprzydzuniwer::PrzyjmijPola(const TStanOkien& st)
{
    // Only a value actually read from the saved state is applied; otherwise the current setting
    // stays.
    if (Stan(st).NaWierzchuOdczytane)
        NaWierzchu(Stan(st).NaWierzchu);
}

void Tffmprzydzuniwer::PoZastosowaniu(bool uklad)
{
    // A layout record can bring its own grid dimensions, so these are reset from the list's rows.
    if (uklad)
        UstawWiersze();
}

void Tffmprzydzuniwer::closeEvent(QCloseEvent* e)
{
    // The base handler runs first, and PoZamknieciu is called only when the close was accepted.
    QWidget::closeEvent(e);
    if (e->isAccepted() && PoZamknieciu)
        PoZamknieciu();
}

bool Tffmprzydzuniwer::KlawiszOkna(QKeyEvent& k)
{
    // Only Esc aimed at the grid closes the window; Esc anywhere else is left unhandled.
    if (k.key() != Qt::Key_Escape || CelKlawisza() != CellEdi1)
        return false;
    close();
    return true;
}

// Teacher view: passes its block, list kind, object name and caption to the base.
Tffmprzydznaucz::Tffmprzydznaucz(TSesja& sesja, QWidget* parent)
    : Tffmprzydzuniwer(sesja, kOknoMPrzydzNaucz, TMikroprzydzial::kNauczyciela, QStringLiteral("ffmprzydznaucz"),
                       QStringLiteral("Mikroprzydzial naucz"), parent),
      jedyne_(ffmprzydznaucz, this)
{
}

Tffmprzydznaucz::~Tffmprzydznaucz() = default;

// Group view: the same setup with the group block and the group list kind.
Tffmprzydzoddz::Tffmprzydzoddz(TSesja& sesja, QWidget* parent)
    : Tffmprzydzuniwer(sesja, kOknoMPrzydzOddz, TMikroprzydzial::kOddzialu, QStringLiteral("ffmprzydzoddz"),
                       QString::fromUtf8("Mikroprzydział oddz"), parent),
      jedyne_(ffmprzydzoddz, this)
{
}

Tffmprzydzoddz::~Tffmprzydzoddz() = default;
