/*
 * Lists, one per row, the subjects that a group still lacks in the plan. For the subject under
 * this window's cursor, it computes per-slot marks and hands them to the group availability
 * window. PokazDlaGrupy sets the group and the slot and refills the rows with wypelnianie_ raised,
 * so the cursor events that the refill causes do not recompute. It then shows the window and
 * computes once. After that, each move to another row recomputes. Clicks in the teacher column
 * open teacher windows and set flags, so that closeEvent closes only what this window opened.
 */
#include "engine/ui/fkonc.h"

#include "controls/celledi.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Celledi;

// Handed to jedyne_ in the constructor together with this window.
Tffkonc* ffkonc = nullptr;

namespace {

constexpr int kKontekstPomocy = 640;
constexpr int kKolumnaNauczyciela = 1;
constexpr int kPrzyciskLewy = 1;
constexpr int kPrzyciskPrawy = 2;

}  // namespace

// A tool window that stays on top. It is not made modal, so it can follow the plan editor.
Tffkonc::Tffkonc(TSesja& sesja, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, kOknoKonc), jedyne_(ffkonc, this)
{
    setObjectName(QStringLiteral("ffkonc"));
    setWindowTitle(QStringLiteral("Dogrywka - jakich przedmiotów brakuje?"));
    UstawKontekstPomocy(this, kKontekstPomocy);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setMinimumHeight(22);
    uklad->addWidget(Panel1);
    uklad->addWidget(CellEdi1, 1);

    TCellEdi& g = *CellEdi1;
    g.UstawIlx(kKolumnDogrywki);

    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog with nothing more allowed
    WygladZRogu({}, false);
    resize(51 + g.SzerInfo() + kKolumnDogrywki * (g.DefaultSzerIo() + 1), 220);
    PodgladajKlawisze();
}

void Tffkonc::OnTopInfo(TCellEdiModel*, int poz, TTekstOczka& a)
{
    a.UstawTekst(0, QString::fromUtf8(NaglowekDogrywki(poz)));
}

void Tffkonc::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    // Negative rows draw nothing; a row past the list gets subject -1.
    if (y >= 0)
        OczkoDogrywki(sesja_.Model, sesja_.Plan, Grupa, PrzedmiotWiersza(y), x, a);
}

void Tffkonc::OnZmianaKomorki(TCellEdiModel*, int, int staryY)
{
    // Recomputes only when the user actually moved to another row.
    if (wypelnianie_ || CellEdi1->Kury() == staryY)
        return;
    try {
        // A refused check is dropped so the cursor still moves; focus returns to the grid.
        SprawdzSloty();
    } catch (const EOrsamError&) {
    }
    CellEdi1->setFocus();
}

void Tffkonc::OnAkcja(TCellEdiModel*, int x, int y, std::uint16_t& klawisz, int przycisk, TShiftState)
{
    // -1 when the row has no subject or the subject has no valid teacher. In that case the teacher
    // column opens nothing.
    const int t = NauczycielWiersza(y);
    if (x == kKolumnaNauczyciela && przycisk == kPrzyciskLewy && t >= 0) {
        if (PokazDostepnoscNauczyciela) {
            PokazDostepnoscNauczyciela(t, 0);
            NauczycielOtwarty = true;
        }
    } else if (x == kKolumnaNauczyciela && przycisk == kPrzyciskPrawy && t >= 0) {
        if (PokazPrzydzialNauczyciela) {
            PokazPrzydzialNauczyciela(t, PrzedmiotWiersza(y), Grupa);
            PrzydzialOtwarty = true;
        }
    } else if (przycisk == 0 && klawisz == VK::Return) {
        if (AktywujDostepnoscGrupy)
            AktywujDostepnoscGrupy();
    }
}

Tffkonc::~Tffkonc() = default;

int Tffkonc::PrzedmiotWiersza(int y) const
{
    // -1 past the list, which includes the placeholder row of an empty list.
    return y >= 0 && y < Brakujace.Rozmiar() ? Brakujace[static_cast<std::size_t>(y)] : -1;
}

int Tffkonc::NauczycielWiersza(int y) const
{
    const int s = PrzedmiotWiersza(y);
    if (s < 0)
        return -1;
    // The teacher comes from Prog for this group and subject, and counts only if JestNauczyciel
    // accepts it.
    const int t = sesja_.Model.Prog.Nauczyciel(sesja_.Model, Grupa, s);
    return JestNauczyciel(sesja_.Model, t) ? t : -1;
}

void Tffkonc::PokazDlaGrupy(int g, int moment)
{
    Grupa = g;
    Moment = moment;
    Brakujace = BrakujacePrzedmioty(sesja_.Model, sesja_.Plan, g);
    NauczycielOtwarty = false;
    PrzydzialOtwarty = false;
    // The panel shows the group's name followed by a space; an invalid group leaves it blank.
    Panel1->setText(JestGrupa(sesja_.Model, g) ? Cp1250NaQString(sesja_.Model.Oddzialy[g].Nazwa) + QLatin1Char(' ')
                                               : QString());
    wypelnianie_ = true;
    CellEdi1->UstawIlx(kKolumnDogrywki);
    CellEdi1->UstawIly(std::max(1, Brakujace.Rozmiar()));
    wypelnianie_ = false;
    // An open window is only redrawn; a hidden one is shown.
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
    SprawdzSloty();
}

void Tffkonc::SprawdzSloty()
{
    const int s = PrzedmiotWiersza(CellEdi1->Kury());
    // With no subject under the cursor, every slot of the week gets kDogrywkaBrak. A negative slot
    // count gives no marks.
    if (!Brakujace.empty() && s >= 0) {
        Znaczniki = ZnacznikiDogrywki(sesja_.Plan, Grupa, s);
    } else {
        Znaczniki.Elementy().assign(static_cast<std::size_t>(std::max(sesja_.Model.Dni.IleMomentow, 0)), kDogrywkaBrak);
    }
    if (PokazDostepnoscGrupy)
        PokazDostepnoscGrupy(Grupa, Moment, Znaczniki);
}

void Tffkonc::PoZastosowaniu(bool uklad)
{
    if (!uklad)
        return;
    // The rows are recounted the same way as in PokazDlaGrupy, with the refill guard raised.
    wypelnianie_ = true;
    CellEdi1->UstawIlx(kKolumnDogrywki);
    CellEdi1->UstawIly(std::max(1, Brakujace.Rozmiar()));
    wypelnianie_ = false;
}

void Tffkonc::Zamknij()
{
    // Skipped during closeEvent, so a callback that calls back here does not close the window a
    // second time.
    if (isVisible() && !zamykanie_)
        close();
}

void Tffkonc::closeEvent(QCloseEvent* e)
{
    // First the teacher windows this window opened, then the appearance dialog and the group
    // window. After the base close comes PoZamknieciu, which lets the editor raise its button.
    zamykanie_ = true;
    if (NauczycielOtwarty && ZamknijDostepnoscNauczyciela)
        ZamknijDostepnoscNauczyciela();
    if (PrzydzialOtwarty && ZamknijPrzydzialNauczyciela)
        ZamknijPrzydzialNauczyciela();
    NauczycielOtwarty = false;
    PrzydzialOtwarty = false;
    if (sesja_.Uslugi.Wyglad)
        sesja_.Uslugi.Wyglad->ZamknijDla(*CellEdi1);
    if (ZamknijDostepnoscGrupy)
        ZamknijDostepnoscGrupy();
    QDialog::closeEvent(e);
    if (PoZamknieciu)
        PoZamknieciu();
    zamykanie_ = false;
}

bool Tffkonc::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}
