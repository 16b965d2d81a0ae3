/*
 * Shows the variants that SzukajNajlepszych leaves in the session's list, in a modal grid whose
 * row count follows the spin box, and turns the variant under the cursor into a plan editor cursor
 * when the window closes. Pokaz runs the search and sets up the grid, and the grid's events then
 * draw the headers and cells from that list. OnZmianaKomorki feeds the availability callbacks as
 * the cursor moves between rows. Zamknij records whether the close was a cancel, and Pokaz reads
 * that flag after the modal call returns. The spin box value is also saved and restored with the
 * window state.
 */
#include "engine/ui/fnajlepsze.h"

#include "controls/celledi.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "model/model.h"
#include "plan/stanokien.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

using namespace Celledi;

Tffnajlepsze* ffnajlepsze = nullptr;

namespace {

constexpr int kKontekstPomocy = 645;
// Upper bound of the row counter; PrzyjmijPola clamps saved values into 1..kMaksWierszy.
constexpr int kMaksWierszy = 100000;

}  // namespace

Tffnajlepsze::Tffnajlepsze(TSesja& sesja, QWidget* parent)
    : QDialog(parent), TOknoSiatki(sesja, *this, kOknoNajlepsze), jedyne_(ffnajlepsze, this)
{
    setObjectName(QStringLiteral("ffnajlepsze"));
    setWindowTitle(QStringLiteral("Najlepsze propozycje w zaznaczonym obszarze"));
    setModal(true);
    UstawKontekstPomocy(this, kKontekstPomocy);

    auto* gora = new QWidget(this);
    auto* uklGora = new QHBoxLayout(gora);
    uklGora->setContentsMargins(4, 2, 4, 2);
    P_gorny = new QLabel(gora);
    P_gorny->setObjectName(QStringLiteral("P_gorny"));
    UpDown1 = new QSpinBox(gora);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(1, kMaksWierszy);
    // A fresh window starts from the same row count as a fresh saved state.
    UpDown1->setValue(TStanNajlepszych{}.Wierszy);
    UpDown1->setToolTip(QStringLiteral("Ile wierszy pokazać?"));
    SpeedButton1 = new QToolButton(gora);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Zamknij"));
    SpeedButton1->setToolTip(QStringLiteral("Zamknij"));
    SpeedButton1->setAutoRaise(true);
    uklGora->addWidget(P_gorny);
    uklGora->addWidget(UpDown1);
    uklGora->addStretch(1);
    uklGora->addWidget(SpeedButton1);

    auto* dol = new QWidget(this);
    dol->setObjectName(QStringLiteral("P_dolny"));
    auto* uklDol = new QHBoxLayout(dol);
    uklDol->setContentsMargins(4, 2, 4, 2);
    Label1 = new QLabel(QStringLiteral("Dwukrotnie kliknij w wybrany wariant ..."), dol);
    Label1->setObjectName(QStringLiteral("Label1"));
    uklDol->addWidget(Label1);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(gora);
    // CellEdi1 is built by the TOknoSiatki base before this body runs; stretch 1 gives the grid
    // all spare height.
    uklad->addWidget(CellEdi1, 1);
    uklad->addWidget(dol);

    // the columns come with the base, as the form sets them; the window is
    // as wide as they are
    TCellEdi& g = *CellEdi1;
    // Window width is a fixed margin plus the SzerIo of every column; SzerInfo is added when the
    // window is resized below.
    int szer = 51;
    for (int i = 0; i < g.Ilx(); ++i)
        szer += g.SzerIo(i);

    Celledi::Podlacz(g, *this);
    // the corner: sizes in percent; a change of the look is a change of the plan
    WygladZRogu({.Procentowo = true}, true);

    // The counter changes only how many rows are drawn; the variant list stays as it is, and
    // Wariant gives null for rows past it.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int n) {
        CellEdi1->UstawIly(n);
        CellEdi1->OdswiezAll();
    });
    // The close button takes the variant, not a cancel, so Pokaz still moves the editor cursor.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Zamknij(false); });
    resize(szer + g.SzerInfo(), 360);
    PodgladajKlawisze();
}

void Tffnajlepsze::OnTopInfo(TCellEdiModel*, int poz, TTekstOczka& a)
{
    a.UstawTekst(0, QString::fromUtf8(NaglowekNajlepszych(poz)));
}

void Tffnajlepsze::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    // Rows below 0 get no text; for rows past the list, Wariant hands a null pointer on to
    // OczkoNajlepszego.
    if (y >= 0)
        OczkoNajlepszego(sesja_.Model, sesja_.Plan, Wariant(y), x, a);
}

void Tffnajlepsze::OnZmianaKomorki(TCellEdiModel*, int, int staryY)
{
    // Reacts only when the row really changed and the window is shown, so moving along a row or
    // filling the grid before showing opens nothing.
    if (isVisible() && CellEdi1->Kury() != staryY)
        PokazDostepnosc();
}

void Tffnajlepsze::OnAkcjaEdit(TCellEdiModel*, int, int y, std::uint16_t& klawisz, int)
{
    // On a row with a variant the key is consumed (set to 0) and the window closes as accepted; on
    // other rows the key goes on.
    if (Wariant(y) != nullptr) {
        klawisz = 0;
        Zamknij(false);
    }
}

Tffnajlepsze::~Tffnajlepsze() = default;

const TPozycjaMenuPrzedm* Tffnajlepsze::Wariant(int y) const
{
    // Checked against both the count from the last search and the list's current size; with
    // wariantow_ 5 and a list of 3, y 4 gives null.
    if (y < 0 || y >= wariantow_ || y >= sesja_.Lista.Ile())
        return nullptr;
    return &sesja_.Lista.Warianty()[static_cast<std::size_t>(y)];
}

void Tffnajlepsze::Pokaz(const QWidget& otwierajacy)
{
    wariantow_ = SzukajNajlepszych(sesja_.Plan);
    P_gorny->setText(QStringLiteral("%1 wariantów ").arg(wariantow_));
    CellEdi1->UstawIly(UpDown1->value());
    // Cursor on the first row, so closing at once takes the top variant.
    CellEdi1->UstawKursor(0, 0);
    CellEdi1->OdswiezAll();
    // Reset each time because only Zamknij sets it; a close by other means then counts as
    // accepted.
    Anulowano = false;
    PokazModalnie(*this, otwierajacy);
    if (Anulowano)
        return;
    const TPozycjaMenuPrzedm* w = Wariant(CellEdi1->Kury());
    TKursorNajlepszego k;
    // The editor moves only when a variant is under the cursor, KursorNajlepszego succeeds and a
    // callback is installed.
    if (w != nullptr && KursorNajlepszego(sesja_.Model, *w, k) && UstawKursorEdytora)
        UstawKursorEdytora(k);
}

void Tffnajlepsze::Zamknij(bool anuluj)
{
    // Set before close so Pokaz sees it once the modal call returns.
    Anulowano = anuluj;
    close();
}

void Tffnajlepsze::PokazDostepnosc()
{
    const TPozycjaMenuPrzedm* w = Wariant(CellEdi1->Kury());
    const TModel& m = sesja_.Model;
    // Availability is shown only for a variant whose group and subject exist in the model.
    if (w == nullptr || !JestGrupa(m, w->Grupa) || !JestPrzedmiot(m, w->Przedmiot))
        return;
    TInt16Wektor nauczyciele;
    const auto zespol = sesja_.Plan.GrupyZespolu(w->Grupa, w->Przedmiot);
    // Only the first teacher of the team is passed on; an empty team shows nothing.
    sesja_.Plan.NauczycieleZespolu(w->Przedmiot, zespol, nauczyciele, true);
    if (nauczyciele.empty())
        return;
    // A moment outside 0..IleMomentow-1, such as a negative one, falls back to moment 0.
    const int moment = w->Moment >= 0 && w->Moment < m.Dni.IleMomentow ? w->Moment : 0;
    if (PokazNauczyciela)
        PokazNauczyciela(nauczyciele[0], moment);
    if (PokazGrupe)
        PokazGrupe(w->Grupa, moment);
}

bool Tffnajlepsze::KlawiszOkna(QKeyEvent& k)
{
    // Keys other than Esc, Return and Enter return false and reach the focused control.
    if (k.key() != Qt::Key_Escape && k.key() != Qt::Key_Return && k.key() != Qt::Key_Enter)
        return false;
    Zamknij(k.key() == Qt::Key_Escape);
    return true;
}

void Tffnajlepsze::ZapiszPola(TStanOkien& st) { st.Najlepsze.Wierszy = UpDown1->value(); }

void Tffnajlepsze::PrzyjmijPola(const TStanOkien& st)
{
    // Saved counts are forced into range, e.g. 0 becomes 1 and 200000 becomes 100000; setValue
    // emits valueChanged only when the value actually changes.
    UpDown1->setValue(std::clamp(st.Najlepsze.Wierszy, 1, kMaksWierszy));
}

void Tffnajlepsze::PoZastosowaniu(bool uklad)
{
    // a layout read from the file brings its own counts: the rows are the counter's
    if (!uklad)
        return;
    // Only an applied layout resets the column count; the row count always comes from the counter.
    CellEdi1->UstawIlx(kKolumnNajlepszych);
    CellEdi1->UstawIly(UpDown1->value());
}
