/*
 * Builds and drives the modal progress window. A top panel holds the close button, the three-way
 * "Co widać?" filter, the team-hours check box, two print buttons and four total labels. Below it,
 * a splitter holds two grids fed by the shared TZaawansowanie model: teachers on the left, groups
 * on the right. Showing the window, or changing the filter or check box, copies the controls'
 * state into the model, rebuilds it and repaints the grids. Row clicks reach Klik through TStrona;
 * Klik opens companion windows from TTowarzysze and records them in Otwarte, and done closes those
 * recorded windows.
 */
#include "publish/ui/fzaawans.h"

#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "gui/uslugi.h"
#include "publish/ui/fdyspuniwer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

// Set to the first window constructed; the destructor clears it only while it still points to that
// window.
Tffzaawans* ffzaawans = nullptr;

namespace {

constexpr int kPomoc = 940;
constexpr int kSzerokosc = 731;
constexpr int kWysokosc = 460;
constexpr int kMarginesSiatek = 30;

// Indexes into Otwarte, in the order the header's field lists them.
enum TOtwarte { kMikroplanNaucz, kMikroplanOddz, kMprzydzOddz, kMprzydzNaucz };

}  // namespace

Tffzaawans::Tffzaawans(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : QDialog(parent), sesja_(sesja), tow_(tow), z_(sesja.Model)
{
    // A second instance leaves the global pointing at the first.
    if (!ffzaawans)
        ffzaawans = this;
    setObjectName(QStringLiteral("ffzaawans"));
    setWindowTitle(QStringLiteral("Zaawansowanie pracy"));
    UstawKontekstPomocy(this, kPomoc);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* gora = new QHBoxLayout(Panel1);
    gora->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 = Przycisk(Panel1, "SpeedButton1", QStringLiteral("Zamknij"), QStringLiteral("Zamknij"));
    gora->addWidget(SpeedButton1);
    RadioGroup1 = new QGroupBox(QString::fromUtf8("Co widać?"), Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radio = new QHBoxLayout(RadioGroup1);
    radio->setContentsMargins(4, 0, 4, 0);
    auto* grupa = new QButtonGroup(RadioGroup1);
    const char* const kPozycje[] = {"Wszyscy", "Z brakami", "Zrealizowani"};
    // Button ids 0 to 2 are the filter values UstawFiltr receives and Przebuduj reads back from
    // whichever button is checked.
    for (int i = 0; i < 3; ++i) {
        Pozycje[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(kPozycje[i]), RadioGroup1);
        Pozycje[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        grupa->addButton(Pozycje[static_cast<std::size_t>(i)], i);
        radio->addWidget(Pozycje[static_cast<std::size_t>(i)]);
    }
    // The window starts on the first position with the check box on.
    Pozycje[0]->setChecked(true);
    gora->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Redukuj godziny nauczyciela w zespołach"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    gora->addWidget(CheckBox1);
    SpeedButton2 = Przycisk(Panel1, "SpeedButton2", QStringLiteral("Drukuj lewy panel"), QStringLiteral("Drukuj L"));
    SpeedButton3 = Przycisk(Panel1, "SpeedButton3", QStringLiteral("Drukuj prawy panel"), QStringLiteral("Drukuj P"));
    gora->addWidget(SpeedButton2);
    gora->addWidget(SpeedButton3);
    auto* sumy = new QVBoxLayout;
    sumy->setSpacing(0);
    Label3 = new QLabel(Panel1);
    Label4 = new QLabel(Panel1);
    Label5 = new QLabel(Panel1);
    Label6 = new QLabel(Panel1);
    // Starts at 3 so the object names run Label3 to Label6, matching the members.
    int n = 3;
    for (QLabel* l : {Label3, Label4, Label5, Label6}) {
        l->setObjectName(QStringLiteral("Label%1").arg(n++));
        sumy->addWidget(l);
    }
    gora->addLayout(sumy);
    gora->addStretch(1);
    uklad->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    CellEdi1 = new TCellEdi(Splitter1);
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    CellEdi2 = new TCellEdi(Splitter1);
    CellEdi2->setObjectName(QStringLiteral("CellEdi2"));
    Splitter1->addWidget(CellEdi1);
    Splitter1->addWidget(CellEdi2);
    uklad->addWidget(Splitter1, 1);
    // The left grid (teachers) is wired with true, the right (groups) with false.
    Siatka(*CellEdi1, true);
    Siatka(*CellEdi2, false);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* dol = new QHBoxLayout(Panel2);
    dol->setContentsMargins(4, 2, 4, 2);
    Label1 =
        new QLabel(QString::fromUtf8("Lewym klawiszem myszki uzyskasz MIKROPLAN, prawym - MIKROPRZYDZIAŁ"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    dol->addWidget(Label1);
    uklad->addWidget(Panel2);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { accept(); });
    // Both print buttons hand the focus back to the right grid after printing.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        DrukujSiatke(sesja_, *CellEdi1);
        CellEdi2->setFocus();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        DrukujSiatke(sesja_, *CellEdi2);
        CellEdi2->setFocus();
    });
    connect(grupa, &QButtonGroup::idClicked, this, [this](int id) { UstawFiltr(id); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { UstawZespolowo(on); });
    // The splitter is then split by resizeEvent.
    resize(kSzerokosc, kWysokosc);
}

Tffzaawans::~Tffzaawans()
{
    if (ffzaawans == this)
        ffzaawans = nullptr;
}

void Tffzaawans::Siatka(TCellEdi& g, bool lewa)
{
    // The model sets the grid's defaults and attaches it with its side first. The window's own
    // TStrona is connected after that, so its events run in addition to the list's.
    z_.UstawDomyslne(g);
    z_.Podlacz(g, lewa);
    if (lewa)
        Celledi::Podlacz(g, lewa_);
    else
        Celledi::Podlacz(g, prawa_);
    WygladZRogu(sesja_, g, {.Procentowo = true, .StaleKolumny = true, .StaleWiersze = true}, true);
}

// "W okresie\redycyjnym" breaks its line with a lone CR
void Tffzaawans::TStrona::OnTopInfo(TCellEdiModel*, int x, TTekstOczka& a)
{
    // The model fills this side's header. Each sub-cell's text then gets an LF after every CR not
    // already followed by one.
    okno_.z_.Naglowek(lewa_, x, a);
    for (auto& p : a.Podoczka)
        p.Tekst = ZlamaniaLinii(p.Tekst);
}

void Tffzaawans::TStrona::OnAkcja(TCellEdiModel*, int, int y, std::uint16_t& k, int przycisk, TShiftState)
{
    // Mouse buttons 1 and 2 go to Klik with the row. Enter clears the key code passed by reference
    // before the window accepts.
    if (przycisk == 1 || przycisk == 2)
        okno_.Klik(lewa_, y, przycisk);
    else if (k == VK::Return) {
        k = 0;
        okno_.accept();
    }
}

void Tffzaawans::Pokaz(const QWidget& otwierajacy) { PokazModalnie(*this, otwierajacy); }

void Tffzaawans::Przebuduj()
{
    // Stays kWszyscy only if no button is checked; otherwise it becomes the checked index 0 to 2.
    z_.Filtr = Publikacja::TZaawansowanie::kWszyscy;
    for (int i = 0; i < 3; ++i)
        if (Pozycje[static_cast<std::size_t>(i)]->isChecked())
            z_.Filtr = i;
    z_.Zespolowo = CheckBox1->isChecked();
    // The rows of both grids are set only after the rebuild.
    z_.Buduj();
    z_.UstawWiersze(*CellEdi1, true);
    z_.UstawWiersze(*CellEdi2, false);
}

void Tffzaawans::showEvent(QShowEvent* e)
{
    // Etykiety gives four texts, one each for Label3 to Label6.
    const auto etykiety = z_.Etykiety();
    Label3->setText(etykiety[0]);
    Label4->setText(etykiety[1]);
    Label5->setText(etykiety[2]);
    Label6->setText(etykiety[3]);
    Przebuduj();
    CellEdi1->OdswiezAll();
    CellEdi2->OdswiezAll();
    // Each showing starts with no opened windows recorded.
    Otwarte = {};
    // the totals' texts set the window's least width: it takes it now, the
    // panel's layout first, so that it is centred with it and not resized
    // while the window manager frames it
    Panel1->layout()->activate();
    layout()->activate();
    QDialog::showEvent(e);
    CellEdi1->setFocus();
}

void Tffzaawans::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Each pane gets half the width left after the margin, never below 0. For example, 731 wide
    // gives (731 − 30) / 2 = 350 each.
    const int w = std::max(0, (width() - kMarginesSiatek) / 2);
    Splitter1->setSizes({w, w});
}

void Tffzaawans::UstawFiltr(int filtr)
{
    // A call from code checks the matching button, because Przebuduj reads the filter from the
    // buttons. An id outside 0 to 2 leaves the buttons as they are.
    if (filtr >= 0 && filtr < 3 && !Pozycje[static_cast<std::size_t>(filtr)]->isChecked())
        Pozycje[static_cast<std::size_t>(filtr)]->setChecked(true);
    Przebuduj();
    CellEdi1->OdswiezAll();
    CellEdi2->OdswiezAll();
    CellEdi1->setFocus();
    // The session is told of the change after both grids are repainted.
    sesja_.PoZmianie();
}

void Tffzaawans::UstawZespolowo(bool tak)
{
    // Set first because Przebuduj reads the team flag from the check box.
    CheckBox1->setChecked(tak);
    Przebuduj();
    CellEdi1->OdswiezAll();
    CellEdi1->setFocus();
    sesja_.PoZmianie();
}

void Tffzaawans::Klik(bool lewa, int y, int przycisk)
{
    // A negative result means the row holds no person, and the click does nothing.
    const int p = z_.Osoba(lewa, y);
    if (p < 0)
        return;
    if (przycisk == 1) {
        // A left click opens the micro-plan at moment 0 for the row's teacher or group. Nothing is
        // recorded when the window is absent.
        Tffdyspuniwer* okno = lewa ? static_cast<Tffdyspuniwer*>(tow_.DyspNaucz) : tow_.DyspOddz;
        if (!okno)
            return;
        // the person's week from its start
        okno->Pokaz(lewa ? TKursorPomocniczych{.Moment = 0, .Nauczyciel = p}
                         : TKursorPomocniczych{.Grupa = p, .Moment = 0});
        Otwarte[lewa ? kMikroplanNaucz : kMikroplanOddz] = true;
    } else if (przycisk == 2) {
        // A right click calls the assignment view with the person and the team-hours setting, if
        // that callback is set.
        const TOknoObce& okno = lewa ? tow_.MprzydzNaucz : tow_.MprzydzOddz;
        if (!okno.Pokaz)
            return;
        okno.Pokaz(p, CheckBox1->isChecked());
        Otwarte[lewa ? kMprzydzNaucz : kMprzydzOddz] = true;
    }
}

void Tffzaawans::ZamknijOtwarte()
{
    // Only windows recorded here and still present are closed. The flags are then cleared, so a
    // later call closes nothing.
    if (Otwarte[kMikroplanNaucz] && tow_.DyspNaucz)
        tow_.DyspNaucz->close();
    if (Otwarte[kMikroplanOddz] && tow_.DyspOddz)
        tow_.DyspOddz->close();
    if (Otwarte[kMprzydzOddz] && tow_.MprzydzOddz.Zamknij)
        tow_.MprzydzOddz.Zamknij();
    if (Otwarte[kMprzydzNaucz] && tow_.MprzydzNaucz.Zamknij)
        tow_.MprzydzNaucz.Zamknij();
    Otwarte = {};
}

bool Tffzaawans::KlawiszOkna(QKeyEvent& k)
{
    // Other keys return false so the focused list still handles them.
    if (k.key() != Qt::Key_Escape && k.key() != Qt::Key_Return && k.key() != Qt::Key_Enter)
        return false;
    accept();
    return true;
}

void Tffzaawans::done(int r)
{
    // accept and reject both end here, so the companion windows close before the dialog does.
    ZamknijOtwarte();
    QDialog::done(r);
}
