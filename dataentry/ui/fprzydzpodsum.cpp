/*
 * The assignment summary window: a panel with print and close buttons, a three-way filter and a
 * fold checkbox above a grid whose headings and cells come from lista_. Pokaz sets the kind of
 * list, recalculates the session plan and builds the rows. The filter and the checkbox rebuild
 * only the rows. ZbudujWiersze copies the panel's state into lista_ right before Zbuduj, so every
 * build uses the controls as they stand. KlawiszOkna closes the window on Esc.
 */
#include "dataentry/ui/fprzydzpodsum.h"

#include "controls/celledi.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

// Global pointer handed to jedyne_ together with this window in the constructor.
Tffprzydzpodsum* ffprzydzpodsum = nullptr;

namespace {
constexpr int kSzerokosc = 532;
constexpr int kWysokosc = 325;
constexpr int kWysokoscPanelu = 42;
constexpr int kKontekstPomocy = 195;
// Labels of the "Co widać?" buttons; button i becomes filter i in ZbudujWiersze.
const char* const kFiltry[] = {"Wszyscy", "Z brakami", "Zrealizowani"};
}  // namespace

Tffprzydzpodsum::Tffprzydzpodsum(TSesja& sesja, QWidget* parent)
    : QWidget(parent, Qt::Window), TOknoSiatki(sesja, *this, kOknoPrzydzPodsum), jedyne_(ffprzydzpodsum, this)
{
    setObjectName(QStringLiteral("ffprzydzpodsum"));
    setWindowTitle(QString::fromUtf8("Przydziały - podsumowanie"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setMinimumHeight(kWysokoscPanelu);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(4, 0, 4, 2);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Drukuj"));
    SpeedButton1->setText(QStringLiteral("Druk"));
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Zamknij"));
    SpeedButton2->setText(QStringLiteral("X"));
    RadioGroup1 = new QGroupBox(QString::fromUtf8("Co widać?"), Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* wybor = new QHBoxLayout(RadioGroup1);
    wybor->setContentsMargins(6, 0, 6, 0);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kFiltry[i]), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        r->setFocusPolicy(Qt::NoFocus);
        wybor->addWidget(r);
        filtry_[static_cast<std::size_t>(i)] = r;
        // Filter clicks and the checkbox both rebuild the rows through RadioGroup1Click.
        connect(r, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
    }
    filtry_[0]->setChecked(true);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Zwiń powtórzenia"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { RadioGroup1Click(); });
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setFocusPolicy(Qt::NoFocus);
        panel->addWidget(b);
    }
    panel->addWidget(RadioGroup1);
    panel->addWidget(CheckBox1);
    panel->addStretch(1);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &QWidget::close);
    uklad->addWidget(Panel1);
    uklad->addWidget(CellEdi1, 1);

    TCellEdi& g = *CellEdi1;
    Celledi::Podlacz(g, *this);
    WygladZRogu({}, false);
    PodgladajKlawisze();
    resize(kSzerokosc, kWysokosc);
}

void Tffprzydzpodsum::OnTopInfo(TCellEdiModel*, int x, TTekstOczka& a) { lista_.Naglowek(x, a); }

// Row headers stay empty; the person headings are rows of the list itself.
void Tffprzydzpodsum::OnLeftInfo(TCellEdiModel*, int, TTekstOczka&) {}

void Tffprzydzpodsum::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    lista_.Oczko(sesja_.Model, &sesja_.Plan, x, y, a);
}

void Tffprzydzpodsum::OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    TTekstOczka a;
    lista_.Oczko(sesja_.Model, &sesja_.Plan, x, y, a);
    // Copying uses the same cell text as drawing, taking text 0 converted to CP1250.
    txt = QStringNaCp1250(a.DajTekst(0));
}

Tffprzydzpodsum::~Tffprzydzpodsum() = default;

void Tffprzydzpodsum::UstawFiltr(int filtr)
{
    if (filtr >= 0 && filtr < 3)
        filtry_[static_cast<std::size_t>(filtr)]->setChecked(true);
}

int Tffprzydzpodsum::ZbudujWiersze()
{
    // kWszyscy stands if no button is checked; otherwise the checked button's index, in kFiltry
    // order, becomes the filter.
    lista_.Filtr = TPodsumowaniePrzydzialu::kWszyscy;
    for (int i = 0; i < 3; ++i)
        if (filtry_[static_cast<std::size_t>(i)]->isChecked())
            lista_.Filtr = i;
    lista_.Zwin = CheckBox1->isChecked();
    const int n = lista_.Zbuduj(sesja_.Model);
    // The grid keeps at least one row even for an empty list; the real count is returned, so
    // callers can tell empty from one row.
    CellEdi1->UstawIly(std::max(1, n));
    return n;
}

void Tffprzydzpodsum::Pokaz(int rodzaj, bool zespolowo, int osoba)
{
    CellEdi1->UstawIlx(kKolumnPrzydzialu);
    // Kind and team mode go into lista_ before ZbudujWiersze, so the rebuild uses them.
    lista_.Rodzaj = rodzaj;
    lista_.Zespolowo = zespolowo;
    // Folding repeats applies to teachers, so the checkbox shows only for rodzaj 0.
    CheckBox1->setVisible(rodzaj == 0);
    // Recalculated on every showing, before the rows are built; OnOczko reads the plan too.
    sesja_.Plan.Przelicz();
    const int n = ZbudujWiersze();
    // An empty list leaves the window neither shown nor repainted, with the grid already cut to
    // one row.
    if (n == 0)
        return;
    if (osoba == kBrakIndeksu) {
        CellEdi1->UstawKursor(CellEdi1->Kurx(), 0);
    } else {
        // The found row is used only when below n; otherwise the cursor stays where it was.
        const int y = lista_.ZnajdzOsobe(osoba);
        if (y < n)
            CellEdi1->UstawKursor(CellEdi1->Kurx(), y);
    }
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}

void Tffprzydzpodsum::RadioGroup1Click()
{
    ZbudujWiersze();
    CellEdi1->OdswiezAll();
    CellEdi1->setFocus();
}

void Tffprzydzpodsum::SpeedButton1Click() { Drukuj(Cp1250NaQString(lista_.TytulWydruku())); }

void Tffprzydzpodsum::PoZastosowaniu(bool uklad)
{
    if (!uklad)
        return;
    CellEdi1->UstawIlx(kKolumnPrzydzialu);
    // After a layout change the grid size is restored from the rows already built, without a
    // rebuild, again at least one row.
    CellEdi1->UstawIly(std::max(1, static_cast<int>(lista_.Wiersze.size())));
}

bool Tffprzydzpodsum::KlawiszOkna(QKeyEvent& k)
{
    // Esc closes the window from any of its controls
    if (k.key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}
