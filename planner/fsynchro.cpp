/*
 * Builds and runs the modal dialog that makes a new plan from an existing plan file. Utworz resets
 * the dialog, greys steps 2 and 3 and shows it. "Odczytaj" takes a file name through WybierzPlik
 * and makes those steps available. The step-2 boxes edit wybor_, which UstawZaleznosci keeps
 * consistent and which decides what each box enables. After an accepting close with a file,
 * UtworzNowyPlan builds the plan into the session's model; Anulowano, set by the overridden
 * reject, marks a cancel.
 */
#include "planner/fsynchro.h"

#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "planner/kroki.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

Tffsynchro* ffsynchro = nullptr;

namespace {

// Help context number for this dialog. kSkalaBanera is the factor passed to Naglowek for the
// banner.
constexpr int kKontekstPomocy = 35;
constexpr double kSkalaBanera = 1.3;
constexpr int kWciecie = 20;          // boxes under their resource
// Minimum width of Label2. Button1Click elides the path to the label's actual width, keeping its
// start and end.
constexpr int kSzerokoscNazwy = 380;  // the file name, elided in the middle
// Background of steps 2 and 3 while no file has been read.
const QColor kTloNieczynne(0xd4, 0xd4, 0xd4);

// The boxes in three columns; the boxes of a resource's bans and entries are
// indented under the resource's box.
const std::vector<int> kKolumny[] = {
    {kPoleDni, kPoleNaucz, kPoleNZakaz, kPoleNWpis, kPoleOddz, kPoleOZakaz, kPoleOWpis},
    {kPoleSale, kPoleSZakaz, kPoleSWpis, kPolePrzedm, kPoleProg, kPolePrzydz},
    {kPolePlan, kPoleNRet, kPoleORet, kPoleSRet},
};
// True for the six ban and entry boxes, which sit kWciecie pixels in under their resource's box.
bool Wciete(int pole)
{
    switch (pole) {
    case kPoleNZakaz:
    case kPoleNWpis:
    case kPoleOZakaz:
    case kPoleOWpis:
    case kPoleSZakaz:
    case kPoleSWpis: return true;
    default: return false;
    }
}

}  // namespace

Tffsynchro::Tffsynchro(TSesja& sesja, QWidget* parent) : QDialog(parent), sesja_(sesja)
{
    setObjectName(QStringLiteral("ffsynchro"));
    setWindowTitle(QStringLiteral("Nowy plan w oparciu o istniejący"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    setModal(true);

    auto* uklad = new QVBoxLayout(this);
    QLabel* baner = Naglowek(this, QStringLiteral("Uważnie wykonaj poniższe czynności! "), kSkalaBanera);
    baner->setObjectName(QStringLiteral("Label1"));
    baner->setAlignment(Qt::AlignCenter);
    uklad->addWidget(baner);

    QGroupBox* krok1 = DodajKrok(this, uklad, "GroupBox1", QStringLiteral("1."),
                                 QStringLiteral("Wskaż plik planu - podstawy pod nowy rozkład"));
    Label2 = new QLabel(QStringLiteral("Plik:"), krok1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(kSzerokoscNazwy);
    Button1 = new QPushButton(QStringLiteral("Odczytaj"), krok1);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* l1 = new QHBoxLayout(krok1);
    l1->addWidget(Label2, 1);
    l1->addWidget(Button1);

    krok2_ = DodajKrok(this, uklad, "GroupBox2", QStringLiteral("2."),
                       QStringLiteral("W nowym planie uwzględnij poniższe elementy starego planu"));
    ZbudujPola(krok2_);

    krok3_ =
        DodajKrok(this, uklad, "GroupBox3", QStringLiteral("3."), QStringLiteral("Utwórz nowy rozkład lub anuluj"));
    Button2 = new QPushButton(QStringLiteral("Utwórz"), krok3_);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Anuluj"), krok3_);
    Button3->setObjectName(QStringLiteral("Button3"));
    auto* l3 = new QHBoxLayout(krok3_);
    l3->addStretch();
    l3->addWidget(Button2);
    l3->addWidget(Button3);
    // Enter must not create a plan by accident
    Button2->setAutoDefault(false);
    Button3->setAutoDefault(false);
    Button1->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, &Tffsynchro::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tffsynchro::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tffsynchro::Button3Click);
    // Applies the dependencies of the initial selection before the first showing.
    PokazZaleznosci();
}

Tffsynchro::~Tffsynchro() = default;

// Boxes are stored in Pola by field code, not by their position in the columns. PokazZaleznosci
// dereferences Pola for every code below kPolNowegoPlanu, so kKolumny must list each code.
void Tffsynchro::ZbudujPola(QGroupBox* grupa)
{
    auto* kolumny = new QHBoxLayout(grupa);
    for (const std::vector<int>& k : kKolumny) {
        auto* kolumna = new QVBoxLayout;
        for (int pole : k) {
            const TOpisPolaNowegoPlanu& o = OpisPolaNowegoPlanu(pole);
            auto* p = new QCheckBox(QString::fromUtf8(o.Etykieta), grupa);
            p->setObjectName(QString::fromLatin1(o.Nazwa));
            p->setChecked(wybor_.Zaznaczony(pole));
            // Each toggle records the tick in wybor_ and works out again which boxes are enabled.
            connect(p, &QCheckBox::toggled, this, [this, pole](bool z) {
                wybor_.Zaznacz(pole, z);
                PokazZaleznosci();
            });
            Pola[static_cast<std::size_t>(pole)] = p;
            if (Wciete(pole)) {
                auto* w = new QHBoxLayout;
                w->addSpacing(kWciecie);
                w->addWidget(p);
                kolumna->addLayout(w);
            } else {
                kolumna->addWidget(p);
            }
        }
        kolumna->addStretch();
        kolumny->addLayout(kolumna);
    }
}

void Tffsynchro::PokazZaleznosci()
{
    // UstawZaleznosci adjusts wybor_ first; the enabled states are read from it only afterwards.
    UstawZaleznosci(wybor_);
    for (int i = 0; i < kPolNowegoPlanu; ++i)
        Pola[static_cast<std::size_t>(i)]->setEnabled(wybor_.Wlaczony(i));
}

// While steps 2 and 3 are unavailable, their background is filled with kTloNieczynne. Once
// available, the fill is switched off and the palette takes the dialog's own window colour. Step 1
// is never greyed.
void Tffsynchro::UstawKrokiDostepne(bool dostepne)
{
    for (QGroupBox* g : {krok2_, krok3_}) {
        g->setAutoFillBackground(!dostepne);
        QPalette p = g->palette();
        p.setColor(QPalette::Window, dostepne ? palette().color(QPalette::Window) : kTloNieczynne);
        g->setPalette(p);
    }
    Button2->setEnabled(dostepne);
}

// Returns true only when a file was read, the dialog was accepted and UtworzNowyPlan reports the
// plan saved.
bool Tffsynchro::Utworz(const QWidget& otwierajacy)
{
    Anulowano = false;
    // The file and the step states are reset on every showing; wybor_ is not, so the boxes keep
    // the last selection.
    plik_.clear();
    Label2->setText(QStringLiteral("Plik:"));
    Label2->setToolTip(QString());
    UstawKrokiDostepne(false);
    PokazZaleznosci();
    PokazModalnie(*this, otwierajacy);
    if (Anulowano || plik_.isEmpty())
        return false;
    // a plan saved under its new name is what the file holds; anything else is not on disk
    const bool zapisano = UtworzNowyPlan(sesja_.Model, plik_, wybor_, Uslugi);
    if (!zapisano)
        sesja_.PoZmianie();
    return zapisano;
}

void Tffsynchro::Button1Click()
{
    // Without a WybierzPlik callback, or when it returns an empty name, nothing changes and any
    // earlier pick stays.
    const QString plik = WybierzPlik ? WybierzPlik() : QString();
    if (plik.isEmpty())
        return;
    plik_ = plik;
    const QString pokaz = QDir::toNativeSeparators(plik);
    // The path is shown with native separators and elided in the middle; the full path remains in
    // the tooltip.
    Label2->setText(Label2->fontMetrics().elidedText(pokaz, Qt::ElideMiddle, Label2->width()));
    Label2->setToolTip(pokaz);
    UstawKrokiDostepne(true);
}

void Tffsynchro::Button2Click()
{
    // Accepts only with a file, although Button2 is already disabled until one is read.
    if (!plik_.isEmpty())
        accept();
}

void Tffsynchro::Button3Click() { reject(); }

void Tffsynchro::reject()
{
    // "Anuluj", Esc and the title bar's close button alike
    Anulowano = true;
    QDialog::reject();
}
