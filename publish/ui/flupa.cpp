/*
 * Edits the entries of one plan cell, which a Publikacja::TWpisyOczka keeps and shows in the grid
 * inherited from TOknoSiatki. Buttons, keys, clicks and row drags call commands on w_. Each
 * command that changed something goes through PoZmianie, which refreshes the grid and notifies the
 * session for either the group's cell or the whole plan. Moving the grid cursor to another row
 * steers the visible companion dispatch windows to that entry's teacher and room. The window state
 * saves the stay-on-top box.
 */
#include "publish/ui/flupa.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "model/model.h"
#include "publish/ui/fdyspuniwer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

Tfflupa* fflupa = nullptr;

namespace {

constexpr int kPomoc = 920;
constexpr int kSzerokosc = 470;
constexpr int kWysokosc = 200;
constexpr int kMarginesKwadratu = 14;
constexpr int kKolumnaSali = 2;

}  // namespace

// The stay-on-top flag matches CheckBox1, which starts checked.
Tfflupa::Tfflupa(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, kOknoLupa), tow_(tow),
      w_(sesja.Model, sesja.Plan), jedyne_(fflupa, this)
{
    setObjectName(QStringLiteral("fflupa"));
    setWindowTitle(QStringLiteral("Edycja jednego oczka"));
    UstawKontekstPomocy(this, kPomoc);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    APanel1 = new TAPanel(this);
    APanel1->setObjectName(QStringLiteral("APanel1"));
    auto* pasek = new QHBoxLayout(APanel1);
    pasek->setContentsMargins(kMarginesKwadratu, 2, 2, 2);
    SpeedButton1 =
        Przycisk(APanel1, "SpeedButton1", QString::fromUtf8("Dodaj wpis na końcu listy"), QStringLiteral("Dodaj"));
    SpeedButton2 = Przycisk(APanel1, "SpeedButton2", QStringLiteral("Skasuj"), QStringLiteral("Skasuj"));
    SpeedButton3 = Przycisk(APanel1, "SpeedButton3", QStringLiteral("Dodaj wpis pusty"), QStringLiteral("Pusty"));
    SpeedButton4 = Przycisk(APanel1, "SpeedButton4", QStringLiteral("Drukuj"), QStringLiteral("Drukuj"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        pasek->addWidget(b);
    CheckBox1 = new QCheckBox(QStringLiteral("Zawsze na wierzchu"), APanel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    pasek->addWidget(CheckBox1);
    pasek->addStretch(1);
    uklad->addWidget(APanel1);
    uklad->addWidget(CellEdi1, 1);
    StatusBar1 = new QLabel(QString::fromUtf8("Przeciągaj wpisy na lewym marginesie!"), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setContentsMargins(4, 1, 4, 1);
    uklad->addWidget(StatusBar1);

    TCellEdi& g = *CellEdi1;
    // Row moving lets entries be dragged on the margin, reported through OnPrzeniesionoRow.
    g.UstawOptions(g.Options() | goRowMoving);
    w_.Podlacz(g, [this](const std::vector<TKsztalt>& z) { CellEdi1->RysujZnaczniki(z); });
    Celledi::Podlacz(g, *this);
    WygladZRogu({}, false);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { DodajNaKoncu(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Skasuj(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { DodajPusty(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Drukuj(kTytulWydruku); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { NaWierzchu(this, on); });
    resize(kSzerokosc, kWysokosc);
    PodgladajKlawisze();
}

void Tfflupa::OnPrzeniesionoRow(TCellEdiModel*, int a, int b) { Przeciagnij(a, b); }

void Tfflupa::OnAkcja(TCellEdiModel*, int x, int y, std::uint16_t& k, int przycisk, TShiftState)
{
    // A key arrives with button 0. Zeroing k after Insert or Delete keeps the grid from acting on
    // the key as well. Button 1 in column 2, "Sala", changes the room of row y.
    if (przycisk == 0 && k == VK::Insert) {
        k = 0;
        DodajNaKoncu();
    } else if (przycisk == 0 && k == VK::Delete) {
        k = 0;
        Skasuj();
    } else if (przycisk == 1 && x == kKolumnaSali) {
        ZmienSale(y);
    }
}

void Tfflupa::OnZmianaKomorki(TCellEdiModel*, int, int staryY)
{
    // Only a move to another row steers; column moves within the row and moves while hidden do
    // nothing.
    if (isVisible() && CellEdi1->Kury() != staryY)
        Steruj();
}

Tfflupa::~Tfflupa() = default;

void Tfflupa::Pokaz(const TKursorPomocniczych& k)
{
    w_.Pokaz(*CellEdi1, k.Moment, k.Grupa);
    setWindowTitle(w_.Podpis());
    // An already visible window is only repainted; a hidden one is shown.
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}

void Tfflupa::Odswiez()
{
    w_.Odswiez(*CellEdi1);
    CellEdi1->OdswiezAll();
}

void Tfflupa::PoZmianie(int zapisanych)
{
    Odswiez();
    // the engine's writes may reach any cell of the plan; else only this one
    sesja_.PoZmianie(zapisanych >= 2 ? TZakresZmiany{TZakresZmiany::Plan, {}}
                                     : TZakresZmiany::Grupa(w_.Grupa(), w_.Moment()));
}

void Tfflupa::DodajNaKoncu()
{
    // The command object spans both the engine call and PoZmianie.
    TPolecenieOkna polecenie(sesja_, *this);
    const int n = w_.DodajNaKoncu();
    if (n > 0)
        PoZmianie(n);
}

void Tfflupa::Skasuj()
{
    // The layout size is taken before deleting, so a row removed from the layout alone still
    // refreshes even when the engine wrote nothing.
    const std::size_t przed = w_.Uklad().size();
    TPolecenieOkna polecenie(sesja_, *this);
    const int n = w_.Skasuj(CellEdi1->Kury());
    // nothing left the layout: the row lay beyond it, or the engine deleted nothing
    if (w_.Uklad().size() == przed && n < 1)
        return;
    PoZmianie(n);
}

void Tfflupa::DodajPusty()
{
    const std::size_t przed = w_.Uklad().size();
    // Empty entries and drags change only the layout in w_, so they take no TPolecenieOkna and
    // pass kBezSilnika.
    w_.DodajPuste(CellEdi1->Kury());
    if (w_.Uklad().size() != przed)
        PoZmianie(Publikacja::kBezSilnika);
}

void Tfflupa::Przeciagnij(int a, int b)
{
    if (w_.Przeciagnij(a, b))
        PoZmianie(Publikacja::kBezSilnika);
}

void Tfflupa::ZmienSale(int wiersz)
{
    TPolecenieOkna polecenie(sesja_, *this);
    const int n = w_.ZmienSale(wiersz);
    if (n > 0)
        PoZmianie(n);
}

void Tfflupa::Steruj()
{
    int przedmiot = 0, sala = 0, nauczyciel = 0;
    // A row with no entry steers nothing.
    if (!w_.WpisWiersza(CellEdi1->Kury(), przedmiot, sala, nauczyciel))
        return;
    const int s = w_.Moment();
    const TKursorPomocniczych k{.Grupa = w_.Grupa(), .Moment = s, .Nauczyciel = nauczyciel, .Sala = sala};
    if (tow_.DyspOddz && tow_.DyspOddz->isVisible())
        tow_.DyspOddz->Pokaz(k);
    if (tow_.DyspNaucz && tow_.DyspNaucz->isVisible())
        tow_.DyspNaucz->Pokaz(k);
    // The room window is steered only for a room index below the number of rooms, so an index
    // equal to Sale.Ile() is skipped.
    if (tow_.DyspSala && tow_.DyspSala->isVisible() && sala < sesja_.Model.Sale.Ile())
        tow_.DyspSala->Pokaz(k);
}

bool Tfflupa::KlawiszOkna(QKeyEvent& k)
{
    // the grid keeps Esc: the window closes by it when it holds the keys itself
    if (k.key() != Qt::Key_Escape || CelKlawisza() == CellEdi1)
        return false;
    close();
    return true;
}

void Tfflupa::Zamknij() { ZamknijTowarzysza(*this, tow_); }

void Tfflupa::closeEvent(QCloseEvent* e)
{
    // The companion slot of kind Oczko is released before Qt closes the window.
    ZwolnijTowarzysza(tow_, TRodzajPomocniczego::Oczko);
    QDialog::closeEvent(e);
}

void Tfflupa::ZapiszPola(TStanOkien& st) { st.Lupa.NaWierzchu = CheckBox1->isChecked(); }

void Tfflupa::PrzyjmijPola(const TStanOkien& st)
{
    // The checkbox keeps its current state when the saved record lacks the flag.
    if (st.Lupa.NaWierzchuOdczytane)
        CheckBox1->setChecked(st.Lupa.NaWierzchu);
}

void Tfflupa::PoZastosowaniu(bool uklad)
{
    // the record's rows belong to the cell it was saved with; before the
    // first cell is shown they stay as read
    if (uklad && w_.Moment() >= 0)
        w_.Odswiez(*CellEdi1);
}
