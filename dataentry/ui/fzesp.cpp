/*
 * Runs the modal dialog that edits one subject's teams on a grid, handing every cell read, edit,
 * clipboard transfer and group pick to the TArkuszZespolow sheet in arkusz_. Pokaz refuses a
 * subject the sheet cannot hold, sizes the grid, loads the subject into the sheet and blocks until
 * the window closes. Every way of closing passes through ZapiszPrzyZamknieciu, whose otwarty_ flag
 * makes the store back into the model happen once per opening. Grid events arrive through the
 * TOknoSiatki overrides, which PodlaczSiatke connects from the constructor.
 */
#include "dataentry/ui/fzesp.h"

#include "controls/celledi.h"
#include "dataentry/ui/fdaneuniwerikony.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "gui/uslugi.h"
#include "model/cp1250.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

Tffzesp* ffzesp = nullptr;

namespace {

constexpr int kKontekstPomocy = 150;
constexpr int kPrzycisk = 28;
constexpr int kCzcionkaPanelu = 23;  // pixels
constexpr TColor kCzerwony = 255;

}  // namespace

// Scans every team of subject s for its group count and reports the largest, together with the
// team count and the sheet's limits; s must be a valid subject index.
QString KomunikatZaDuzychZespolow(const TModel& m, int s)
{
    int najwiekszy = 0;
    const TGrupaZesp& z = m.Przedmioty[s].Zespoly;
    for (const TZesp& zesp : z.Zespoly)
        najwiekszy = std::max(najwiekszy, static_cast<int>(zesp.Grupy.size()));
    return QStringLiteral("Przedmiot \"%1\" ma %2 zespołów, największy z %3 grup. Edytor zespołów mieści "
                          "najwyżej %4 zespołów po %5 grup, więc zespoły tego przedmiotu pozostają bez zmian.")
        .arg(Cp1250NaQString(m.Przedmioty[s].Nazwa))
        .arg(z.Ile())
        .arg(najwiekszy)
        .arg(kZespolowArkusza)
        .arg(kGrupArkusza);
}

// Lays out a toolbar row (print, close and the subject's name, right-aligned and in blue) above
// the grid CellEdi1, which takes the remaining height.
Tffzesp::Tffzesp(TSesja& sesja, QWidget* parent)
    : QDialog(parent), TOknoSiatki(sesja, *this, kOknoZesp), arkusz_(sesja.Model), jedyne_(ffzesp, this)
{
    setObjectName(QStringLiteral("ffzesp"));
    setWindowTitle(QStringLiteral("Zespoły na wybranym przedmiocie"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    setModal(true);

    auto* gora = new QWidget(this);
    SpeedButton1 =
        PrzyciskNarzedzia(gora, QStringLiteral("SpeedButton1"), QStringLiteral("Wydrukuj"), TIkona::Drukuj, kPrzycisk);
    SpeedButton2 =
        PrzyciskNarzedzia(gora, QStringLiteral("SpeedButton2"), QStringLiteral("Zamknij"), TIkona::Zamknij, kPrzycisk);
    P_gorny = new QLabel(gora);
    P_gorny->setObjectName(QStringLiteral("P_gorny"));
    P_gorny->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = P_gorny->font();
    f.setPixelSize(kCzcionkaPanelu);
    P_gorny->setFont(f);
    P_gorny->setStyleSheet(QStringLiteral("color: blue"));
    auto* pasek = new QHBoxLayout(gora);
    pasek->setContentsMargins(4, 2, 8, 2);
    pasek->addWidget(SpeedButton1);
    pasek->addWidget(SpeedButton2);
    pasek->addWidget(P_gorny, 1);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(gora);
    uklad->addWidget(CellEdi1, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Drukuj(); });
    // QDialog::close goes through closeEvent, so the close button also stores the teams.
    connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::close);
    PodlaczSiatke();
    PodgladajKlawisze();
    resize(760, 520);
}

Tffzesp::~Tffzesp() = default;

void Tffzesp::PodlaczSiatke()
{
    TCellEdi& g = *CellEdi1;
    Celledi::Podlacz(g, *this);
    WygladZRogu({}, false);
}

void Tffzesp::OnLeftInfo(TCellEdiModel*, int t, TTekstOczka& a)
{
    bool czerwony = false;
    // The sheet gives the row header text and decides, through czerwony, whether that row is drawn
    // in kCzerwony.
    a.UstawTekst(0, arkusz_.NaglowekWiersza(t, czerwony));
    if (czerwony)
        a.UstawKolor(kCzerwony);
}

void Tffzesp::OnTopInfo(TCellEdiModel*, int k, TTekstOczka& a) { a.UstawTekst(0, TArkuszZespolow::NaglowekKolumny(k)); }

void Tffzesp::OnOczko(TCellEdiModel*, int k, int t, TTekstOczka& a) { arkusz_.Oczko(k, t, a); }

// names: typed into the cursor row's name, which every selected row takes
void Tffzesp::OnAkcjaEdit(TCellEdiModel*, int k, int t, std::uint16_t& klawisz, int)
{
    if (k == kKolumnNazwy) {
        // Collects the row of every selected cell and lets the sheet apply the key to row t's name
        // and to those rows; the name cells of the collected rows are redrawn only when the sheet
        // reports a change.
        std::vector<int> wiersze;
        CellEdi1->ini_sel_iterator(2);
        int x = 0, y = 0;
        while (CellEdi1->sel_iterator(x, y))
            wiersze.push_back(y);
        if (arkusz_.EdytujNazwe(t, klawisz, wiersze))
            for (int r : wiersze)
                CellEdi1->OdswiezCell(kKolumnNazwy, r);
        return;
    }
    // a typed character opens the pick list narrowed to it (Delete and
    // clicks come through OnAkcja)
    if (k >= kPierwszaKolumnaGrup && klawisz != 0 && (klawisz >= 32 || klawisz == '\r') && klawisz != '~') {
        // Zeroing klawisz consumes the key before the pick list opens, narrowed to that character;
        // the slot is the column's offset from kPierwszaKolumnaGrup.
        const char16_t znak = static_cast<char16_t>(klawisz);
        klawisz = 0;
        WybierzGrupe(k - kPierwszaKolumnaGrup, t, znak);
    }
}

void Tffzesp::OnAkcja(TCellEdiModel*, int k, int t, std::uint16_t& klawisz, int przycisk, TShiftState)
{
    // Columns before the group columns take no actions here.
    if (k < kPierwszaKolumnaGrup)
        return;
    // Delete empties the slot (kBrakIndeksu) and redraws the whole team row; a click with any
    // button opens the unfiltered pick list (znak 0).
    if (klawisz == VK::Delete) {
        klawisz = 0;
        arkusz_.UstawGrupe(k - kPierwszaKolumnaGrup, t, kBrakIndeksu);
        CellEdi1->OdswiezRow(t);
    } else if (przycisk != 0) {
        WybierzGrupe(k - kPierwszaKolumnaGrup, t, 0);
    }
}

void Tffzesp::OnOczkoToClipboard(TCellEdiModel*, int k, int t, std::string& txt, TPamiecSchowka*)
{
    txt = arkusz_.Kopiuj(k, t);
}

void Tffzesp::OnClipboardToOczko(TCellEdiModel*, int k, int t, std::string& txt, TPamiecSchowka*)
{
    // The plan is marked modified before the paste, whether or not the sheet accepts the text.
    sesja_.PoZmianie();
    arkusz_.Wklej(k, t, txt);
}

void Tffzesp::WybierzGrupe(int slot, int zespol, char16_t znak)
{
    // The group is set only when one was picked (g >= 0) and WolnaGrupa(g) returns g itself; the
    // row is redrawn even when nothing was set.
    const int g = Wybierz(sesja_, *this, kListaOddzialow, arkusz_.KandydaciGrupy(), znak);
    if (g >= 0 && arkusz_.WolnaGrupa(g) == g)
        arkusz_.UstawGrupe(slot, zespol, g);
    CellEdi1->OdswiezRow(zespol);
}

bool Tffzesp::Pokaz(const QWidget& otwierajacy, int s)
{
    const TModel& m = sesja_.Model;
    // An invalid subject returns false with no message; the warning for oversized teams is
    // parented to the dialog's parent because the dialog has not been shown.
    if (!JestPrzedmiot(m, s))
        return false;
    if (!ZespolyMieszczaSie(m, s)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), KomunikatZaDuzychZespolow(m, s), QMessageBox::Ok,
                        parentWidget());
        box.setObjectName(QStringLiteral("ZaDuzeZespoly"));
        box.exec();
        return false;
    }
    // The order matters: grid size and subject come before WczytajZespoly loads the teams, and
    // otwarty_ is raised before the modal loop so that a close inside it stores them; the explicit
    // ZapiszPrzyZamknieciu afterwards does nothing when closeEvent already stored.
    CellEdi1->UstawIlx(kKolumnArkusza);
    CellEdi1->UstawIly(kZespolowArkusza);
    arkusz_.UstawPrzedmiot(s);
    P_gorny->setText(Cp1250NaQString(m.Przedmioty[s].Nazwa) + QLatin1Char(' '));
    arkusz_.WczytajZespoly();
    otwarty_ = true;
    PokazModalnie(*this, otwierajacy);
    ZapiszPrzyZamknieciu();
    sesja_.PoZmianie();
    return true;
}

void Tffzesp::Przepisz(int s) { arkusz_.Przepisz(s); }

void Tffzesp::ZapiszPrzyZamknieciu()
{
    // Clearing the flag first makes a second call a no-op until the next Pokaz.
    if (!otwarty_)
        return;
    otwarty_ = false;
    // The sheet is written back into the subject, then the appearance service, when one exists, is
    // told the grid is closing.
    arkusz_.ZapiszZespoly();
    if (sesja_.Uslugi.Wyglad)
        sesja_.Uslugi.Wyglad->ZamknijDla(*CellEdi1);
}

void Tffzesp::closeEvent(QCloseEvent* e)
{
    ZapiszPrzyZamknieciu();
    QDialog::closeEvent(e);
}

void Tffzesp::PoZastosowaniu(bool uklad)
{
    // After settings are applied with uklad set, the grid gets back its fixed sheet size.
    if (uklad) {
        CellEdi1->UstawIlx(kKolumnArkusza);
        CellEdi1->UstawIly(kZespolowArkusza);
    }
}

bool Tffzesp::KlawiszOkna(QKeyEvent& k)
{
    // Esc closes the window from any of its controls
    if (k.key() != Qt::Key_Escape)
        return false;
    // close() runs closeEvent, so Esc stores the teams like the close button.
    close();
    return true;
}
