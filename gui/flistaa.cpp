/*
 * Runs a modal pick-one list on a one-column grid. Callers fill the TListaWyboru through NowaLista
 * and DodajPozycje; Wybierz then prepares the rows, runs the loop and returns the id under the
 * cursor. The grid asks OnTopInfo and OnOczko for its header and cells, which read the list's
 * visible rows, and OnAkcjaEdit hands keys and clicks to AkcjaEdit. Typed characters go to the
 * list as CP1250 bytes. When the list reports a change, the count and filter labels and the row
 * count are refreshed.
 */
#include "gui/flistaa.h"

#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"
#include "model/pomocnicze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Tfflistaa* fflistaa = nullptr;

using Celledi::TCellEdiModel;

namespace {

constexpr int kSzerokoscInfo = 30;
constexpr int kSzerokoscDanych = 100;
constexpr int kPomocListy = 200;
constexpr std::uint16_t kEnter = 13, kEsc = 27;

}  // namespace

Tfflistaa::Tfflistaa(TSesja& sesja, QWidget* parent) : QDialog(parent), TOknoSiatki(sesja, *this, kOknoListaA)
{
    setObjectName(QStringLiteral("fflistaa"));
    setWindowTitle(QStringLiteral(" Wybierz"));
    UstawKontekstPomocy(this, kPomocListy);
    setModal(true);
    Zbuduj();
}

Tfflistaa::~Tfflistaa() = default;

void Tfflistaa::Zbuduj()
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    auto* panel = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("OK"));
    SpeedButton1->setToolTip(QStringLiteral("Wybierz wariant i zamknij"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("X"));
    SpeedButton2->setToolTip(QStringLiteral("Zamknij"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(QStringLiteral("Ile pozycji?"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setToolTip(QStringLiteral("Filtr"));
    for (QLabel* e : {Label1, Label2}) {
        e->setFrameShape(QFrame::Panel);
        e->setFrameShadow(QFrame::Sunken);
        e->setMinimumWidth(40);
    }
    panel->addWidget(SpeedButton1);
    panel->addWidget(SpeedButton2);
    panel->addWidget(Label1, 1);
    panel->addWidget(Label2, 1);
    l->addLayout(panel);
    l->addWidget(CellEdi1, 1);

    // one column of the form's sizes comes with the base
    auto& g = *CellEdi1;
    // Range selection is off, because only the cursor row counts as the choice.
    g.UstawOptions(Celledi::kDomyslneOpcje & ~Celledi::goRangeSelect);
    Celledi::Podlacz(g, *this);
    WygladZRogu({}, false);

    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tfflistaa::reject);
    resize(kSzerokoscInfo + kSzerokoscDanych + 60, 360);
}

void Tfflistaa::OnTopInfo(TCellEdiModel*, int, TTekstOczka& a) { a.UstawTekst(0, Cp1250NaQString(lista_.Naglowek())); }

void Tfflistaa::OnOczko(TCellEdiModel*, int, int y, TTekstOczka& a)
{
    // With no visible candidate the grid still has one row, since UstawWiersze keeps at least 1,
    // and that row shows dots.
    if (lista_.Widocznych() == 0) {
        if (y == 0)
            WpiszKropki(a, 0);
        return;
    }
    a.UstawTekst(0, Cp1250NaQString(lista_.TekstWiersza(y)));
    a.UstawKolor(lista_.KolorWiersza(y));
}

void Tfflistaa::OnAkcjaEdit(TCellEdiModel*, int, int, std::uint16_t& k, int przycisk) { AkcjaEdit(k, przycisk); }

void Tfflistaa::NowaLista(int rodzaj, char16_t znak)
{
    // The character is narrowed to the first byte of its CP1250 form. An empty conversion passes
    // 0, the same as no character at all.
    char z = 0;
    if (znak != 0) {
        const std::string s = QStringNaCp1250(QString(QChar(znak)));
        z = s.empty() ? 0 : s[0];
    }
    lista_.NowaLista(rodzaj, z);
    CellEdi1->setFocus();
}

void Tfflistaa::DodajPozycje(std::int32_t klucz, std::int32_t id, std::int32_t indeks)
{
    lista_.DodajPozycje(klucz, id, indeks);
}

void Tfflistaa::OdswiezEtykiety()
{
    Label1->setText(QString::number(lista_.Widocznych()));
    Label2->setText(Cp1250NaQString(lista_.Filtr()));
}

bool Tfflistaa::Przygotuj()
{
    // An empty list returns before the labels change. A list that has candidates but none visible
    // still updates the labels, so the filter and a count of 0 are shown.
    if (lista_.Pozycje().empty())
        return false;
    const bool widac = lista_.Przygotuj(sesja_.Model);
    OdswiezEtykiety();
    if (!widac)
        return false;
    UstawWiersze();
    // Cleared here so that a cancel from an earlier showing does not turn this one into -1.
    anulowano_ = false;
    return true;
}

// One data column; a row for every visible candidate, or the dotted row
// when none is visible.
void Tfflistaa::UstawWiersze()
{
    CellEdi1->UstawIlx(1);
    CellEdi1->UstawIly(std::max(1, lista_.Widocznych()));
    CellEdi1->OdswiezAll();
}

void Tfflistaa::PoZastosowaniu(bool uklad)
{
    if (uklad)
        UstawWiersze();
}

int Tfflistaa::Wynik() const
{
    // Only reject sets anulowano_. So OK, Enter and a click return the id of the cursor row, while
    // Esc, "X" and closing the window return -1.
    if (anulowano_ || lista_.Widocznych() == 0)
        return -1;
    return lista_.IdWiersza(CellEdi1->Kury());
}

int Tfflistaa::Wybierz(const QWidget& otwierajacy)
{
    if (!Przygotuj())
        return -1;
    PokazModalnie(*this, otwierajacy);
    return Wynik();
}

void Tfflistaa::reject()
{
    anulowano_ = true;
    QDialog::reject();
}

void Tfflistaa::AkcjaEdit(std::uint16_t& klawisz, int przycisk)
{
    if (klawisz == 0) {
        // a click on the cursor row, with any button, chooses it
        if (przycisk != 0)
            accept();
        return;
    }
    // Enter and Esc are set to 0 once they are handled here.
    if (klawisz == kEnter) {
        klawisz = 0;
        accept();
        return;
    }
    if (klawisz == kEsc) {
        klawisz = 0;
        reject();
        return;
    }
    const std::string z = QStringNaCp1250(QString(QChar(static_cast<char16_t>(klawisz))));
    // Every other key goes to the list together with its CP1250 byte. A false answer means the
    // filter did not change, so the labels and rows stay as they are.
    if (!lista_.Klawisz(klawisz, z.empty() ? 0 : z[0]))
        return;
    OdswiezEtykiety();
    UstawWiersze();
}
