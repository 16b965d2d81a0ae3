/*
 * Builds the shared window of the record tables and routes the grid's events into the table core
 * `tabela_`. The constructor makes the core for the given kind, and the core answers every header,
 * cell, copy, paste, search, add, delete and colour request. After each change the window marks
 * the plan modified through the session, repaints the rows or columns the core names and puts the
 * cursor cell back into the text box `Memo1`. Text typed into `Memo1` flows the other way, into
 * the cursor column of the selected rows, but only while `MemoAktywne` says the box has the focus;
 * the event filter keeps that flag current. The grid's row count follows the record count, at
 * least one row, on show, on activation and after each add or delete.
 */
#include "dataentry/ui/fdaneuniwer.h"

#include "controls/celledi.h"
#include "controls/rysowanie.h"
#include "dataentry/ui/fdaneuniwerikony.h"
#include "gui/fdodaj.h"
#include "gui/uslugi.h"
#include "model/blad.h"
#include "model/cp1250.h"

#include <QColorDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

namespace {

// Fixed height of the top panel, which holds two rows: the tool buttons with the search box, and
// the text box below them.
constexpr int kWysokoscGory = 65;
constexpr int kPrzycisk = 26;
constexpr TColor kKolorSzukania = 0x00CBFED0;
constexpr int kPunktyPol = 9;

QFont CzcionkaPol()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(kPunktyPol);
    return f;
}

// Changes only this widget's palette, so each box keeps its own background; the text colour is the
// same whatever the background. KomorkaDoMemo calls this on each cursor move to switch Memo1
// between the text-column and the other-column colour.
void UstawTlo(QWidget* w, TColor kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, NaQColor(kolor));
    p.setColor(QPalette::Text, QColor(0, 0, 128));  // navy
    w->setPalette(p);
}

// Packs a QColor into a TColor with red in the low byte, green in the next and blue in the third,
// leaving the top byte zero and dropping alpha. Example: red 255, green 128, blue 0 gives
// 0x000080FF.
TColor ZQColor(const QColor& c)
{
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) | (static_cast<TColor>(c.blue()) << 16);
}

}  // namespace

// tabela_ is made in the initializer list, so it already exists when ZbudujGore reads
// tabela_->MaksTekstu() for Memo1's length limit.
Tffdaneuniwer::Tffdaneuniwer(TSesja& sesja, TBlokOkna blok, TRodzajTabeli rodzaj, const QString& tytul, QWidget* parent)
    : QWidget(parent, Qt::Window), TOknoSiatki(sesja, *this, blok), tabela_(NowaTabela(rodzaj, sesja.Model))
{
    setWindowTitle(tytul);
    ZbudujGore();

    P_dolny = new QWidget(this);
    P_dolny->setObjectName(QStringLiteral("P_dolny"));
    Label1 = new QLabel(P_dolny);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(P_dolny);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* dol = new QVBoxLayout(P_dolny);
    dol->setContentsMargins(6, 2, 6, 4);
    dol->setSpacing(1);
    dol->addWidget(Label1);
    dol->addWidget(Label2);

    // Only the grid has a stretch factor, so on resize it takes all the spare height and the two
    // panels keep theirs.
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(P_gorny);
    uklad->addWidget(CellEdi1, 1);
    uklad->addWidget(P_dolny);

    // One dialog, made once and reused by every "Kolor" command.
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));

    PodlaczSiatke();
    // the form sees keys before its controls: Esc anywhere closes it, Enter
    // in the search box searches
    PodgladajKlawisze();
    // the memo's focus
    Memo1->installEventFilter(this);
    resize(560, 460);
}

Tffdaneuniwer::~Tffdaneuniwer() = default;

// Builds the top panel. The first row holds the five flat tool buttons, a 12-pixel gap, the search
// box taking the spare width, and "Szukaj". Memo1 spans the full width below that row.
void Tffdaneuniwer::ZbudujGore()
{
    P_gorny = new QWidget(this);
    P_gorny->setObjectName(QStringLiteral("P_gorny"));
    P_gorny->setFixedHeight(kWysokoscGory);
    SpeedButton1 =
        PrzyciskNarzedzia(P_gorny, QStringLiteral("SpeedButton1"), QStringLiteral("Dodaj"), TIkona::Dodaj, kPrzycisk);
    SpeedButton2 =
        PrzyciskNarzedzia(P_gorny, QStringLiteral("SpeedButton2"), QStringLiteral("Skasuj"), TIkona::Skasuj, kPrzycisk);
    SpeedButton3 = PrzyciskNarzedzia(P_gorny, QStringLiteral("SpeedButton3"), QStringLiteral("Wydrukuj"),
                                     TIkona::Drukuj, kPrzycisk);
    SpeedButton4 =
        PrzyciskNarzedzia(P_gorny, QStringLiteral("SpeedButton4"), QStringLiteral("Kolor"), TIkona::Kolor, kPrzycisk);
    SpeedButton5 = PrzyciskNarzedzia(P_gorny, QStringLiteral("SpeedButton5"), QStringLiteral("Zamknij"),
                                     TIkona::Zamknij, kPrzycisk);

    Edit1 = new QLineEdit(P_gorny);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(CzcionkaPol());
    UstawTlo(Edit1, kKolorSzukania);
    Button1 = new QPushButton(QStringLiteral("Szukaj"), P_gorny);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Not an auto-default button, so it does not claim Enter for itself; Enter in the search box
    // is handled in KlawiszOkna.
    Button1->setAutoDefault(false);

    Memo1 = new QLineEdit(P_gorny);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(CzcionkaPol());
    // The box accepts no more characters than the table core allows in one cell.
    Memo1->setMaxLength(tabela_->MaksTekstu());
    UstawTlo(Memo1, kKolorPolaInnego);

    auto* wiersz = new QHBoxLayout;
    wiersz->setSpacing(2);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        wiersz->addWidget(b);
    wiersz->addSpacing(12);
    wiersz->addWidget(Edit1, 1);
    wiersz->addWidget(Button1);
    auto* gora = new QVBoxLayout(P_gorny);
    gora->setContentsMargins(4, 3, 4, 3);
    gora->setSpacing(3);
    gora->addLayout(wiersz);
    gora->addWidget(Memo1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tffdaneuniwer::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tffdaneuniwer::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tffdaneuniwer::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tffdaneuniwer::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tffdaneuniwer::SpeedButton5Click);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // textChanged also fires on setText. KomorkaDoMemo silences it with a QSignalBlocker, and
    // MemoDoKomorek also ignores changes made while the box lacks the focus.
    connect(Memo1, &QLineEdit::textChanged, this, [this] { MemoDoKomorek(); });
}

void Tffdaneuniwer::PodlaczSiatke()
{
    TCellEdi& g = *CellEdi1;
    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog with every optional choice off
    WygladZRogu({}, false);
}

// Row 0 of the header text for column x comes from the core.
void Tffdaneuniwer::OnTopInfo(TCellEdiModel*, int x, TTekstOczka& a) { a.UstawTekst(0, tabela_->Naglowek(x)); }

void Tffdaneuniwer::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a) { tabela_->Oczko(x, y, a); }

void Tffdaneuniwer::OnAkcjaEdit(TCellEdiModel*, int x, int y, std::uint16_t& k, int przycisk)
{
    CellEdi1AkcjaEdit(x, y, k, przycisk);
}

// Every cursor move refreshes the text box; the old position is not needed.
void Tffdaneuniwer::OnZmianaKomorki(TCellEdiModel*, int, int) { KomorkaDoMemo(); }

// The copied text is whatever the core gives for the cell.
void Tffdaneuniwer::OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    txt = tabela_->Kopiuj(x, y);
}

// The plan is marked modified only when the core reports that the paste changed something; no
// repaint is done here.
void Tffdaneuniwer::OnClipboardToOczko(TCellEdiModel*, int x, int y, std::string& txt, TPamiecSchowka*)
{
    if (tabela_->Wklej(x, y, txt))
        sesja_.PoZmianie();
}

// ---- the text box ----

void Tffdaneuniwer::KomorkaDoMemo()
{
    // Both this method and MemoDoKomorek stop when y >= Ile(). This happens because the grid keeps
    // one row even with no records. Example: with Ile() 0 and Ily 1, row 0 has no record, so the
    // box keeps its previous text.
    const int x = CellEdi1->Kurx(), y = CellEdi1->Kury();
    if (y >= tabela_->Ile())
        return;
    const QSignalBlocker cisza(Memo1);  // what the box is given is no typing
    Memo1->setText(tabela_->TekstKomorki(x, y));
    // Colour and read-only state are chosen by the column, so they change as the cursor crosses
    // columns, even within one row.
    UstawTlo(Memo1, tabela_->KolumnaTekstowa(x) ? kKolorPolaTekstowego : kKolorPolaInnego);
    Memo1->setReadOnly(!tabela_->MemoEdytowalne(x));
}

void Tffdaneuniwer::MemoDoKomorek()
{
    // The text changes while the box lacks the focus come from code, not from the user, so they
    // are not written back.
    if (!MemoAktywne)
        return;
    const int x = CellEdi1->Kurx(), y = CellEdi1->Kury();
    if (y >= tabela_->Ile())
        return;
    // ZapiszTekst returns the rows it wrote, and only those cells in column x are repainted. The
    // plan is marked modified after every keystroke that reaches this point, even when that list
    // is empty.
    for (int r : tabela_->ZapiszTekst(x, WierszeZaznaczenia(), QStringNaCp1250(Memo1->text())))
        CellEdi1->OdswiezCell(x, r);
    sesja_.PoZmianie();
}

// ---- commands ----

void Tffdaneuniwer::Button1Click()
{
    // Szukaj starts from the cursor row; a negative answer means no match, and then the cursor and
    // the box stay as they were.
    const int p = tabela_->Szukaj(QStringNaCp1250(Edit1->text()), CellEdi1->Kury());
    if (p < 0)
        return;
    CellEdi1->UstawKury(p);
    // the cursor set to the row it was on reports nothing; the box follows anyway
    KomorkaDoMemo();
}

// Uses the program's add dialog ffdodaj when one exists; otherwise a temporary dialog is owned by
// `wlasny` and destroyed when this method returns.
void Tffdaneuniwer::SpeedButton1Click()
{
    std::unique_ptr<Tffdodaj> wlasny;
    Tffdodaj* dodaj = ffdodaj;
    if (!dodaj) {
        wlasny = std::make_unique<Tffdodaj>(this);
        dodaj = wlasny.get();
    }
    const int k = dodaj->IleDodac(*this, tabela_->Ile(), tabela_->LimitDodawania(), 1);
    // Records are inserted at the cursor row; a count of zero or less adds nothing, but
    // PoZmianieRekordow still runs.
    if (k > 0)
        tabela_->Dodaj(CellEdi1->Kury(), k);
    PoZmianieRekordow();
}

void Tffdaneuniwer::SpeedButton2Click()
{
    // The core decides whether the cursor record may go; the follow-up below runs in either case.
    tabela_->Usun(CellEdi1->Kury());
    PoZmianieRekordow();
}

// The order matters: the grid is resized before the repaint so that new rows exist and dropped
// ones are gone, and the text box is refilled from the resized grid. Only then are the session and
// the dependent windows told.
void Tffdaneuniwer::PoZmianieRekordow()
{
    DopasujSiatke();
    CellEdi1->OdswiezAll();
    KomorkaDoMemo();
    // whatever was added or deleted, also nothing
    sesja_.PoZmianie();
    sesja_.Wsad.DopasujRozmiary('1');
    if (ZamknijOknaZalezne)
        ZamknijOknaZalezne(tabela_->RodzajZaleznych());
    CellEdi1->setFocus();
}

void Tffdaneuniwer::SpeedButton3Click() { Drukuj(); }

// The dialog opens on the cursor record's colour. On acceptance the colour goes to each selected
// row that is a record; rows at or past Ile(), such as the empty table's placeholder row, are
// skipped.
void Tffdaneuniwer::SpeedButton4Click()
{
    const int y = CellEdi1->Kury();
    if (y >= tabela_->Ile())
        return;
    ColorDialog1->setCurrentColor(NaQColor(tabela_->Kolor(y)));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    const TColor kolor = ZQColor(ColorDialog1->selectedColor());
    for (int r : WierszeZaznaczenia()) {
        if (r >= tabela_->Ile())
            continue;
        tabela_->UstawKolor(r, kolor);
        // The plan is marked modified once per coloured row, and each row is repainted as soon as
        // it changes.
        sesja_.PoZmianie();
        CellEdi1->OdswiezRow(r);
    }
}

void Tffdaneuniwer::SpeedButton5Click() { close(); }

void Tffdaneuniwer::Pokaz()
{
    show();
    raise();
    activateWindow();
}

// ---- the grid ----

void Tffdaneuniwer::CellEdi1AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk)
{
    // Wraps the session and this window into the chooser the core calls, so the core can open a
    // choice list without knowing the window.
    const TWyborListy wybierz = [this](int rodzaj, const std::vector<TPozycjaMenu>& p, char16_t znak) {
        return Wybierz(sesja_, *this, rodzaj, p, znak);
    };
    const TSkutekAkcji s =
        tabela_->Akcja(x, y, klawisz, przycisk, WierszeZaznaczenia(), sesja_.MiniEdi, CellEdi1, wybierz);
    if (tabela_->Ile() == 0)
        return;  // an empty table answered with its message only
    if (s.Zmiana)
        sesja_.PoZmianie();
    // Opening another window for the record also closes the windows that show the kind of data the
    // core names.
    if (s.Otworz != TOknoAkcji::Brak) {
        Otworz(s.Otworz, y);
        if (ZamknijOknaZalezne)
            ZamknijOknaZalezne(tabela_->RodzajZaleznych());
    }
    // The core asks for a whole-column repaint when the action changed more than the cursor cell.
    if (s.CalaKolumna)
        CellEdi1->OdswiezCol(x);
    KomorkaDoMemo();
    CellEdi1->OdswiezCell(x, y);
}

// Only TOknoAkcji::Dyspozycja opens anything, and only when the PokazDyspozycje hook is set; any
// other request is ignored.
void Tffdaneuniwer::Otworz(TOknoAkcji co, int y)
{
    if (co == TOknoAkcji::Dyspozycja && PokazDyspozycje)
        PokazDyspozycje(y);
}

void Tffdaneuniwer::DopasujSiatke()
{
    if (CellEdi1->Ilx() != tabela_->Kolumn())
        CellEdi1->UstawIlx(tabela_->Kolumn());
    // Example: 0 records gives 1 row and 7 records give 7 rows. The grid is resized only when its
    // size differs.
    const int wierszy = std::max(1, tabela_->Ile());
    if (CellEdi1->Ily() != wierszy)
        CellEdi1->UstawIly(wierszy);
}

// Returns the row of each cell the selection iterator yields, in its order; the column is
// discarded, and callers skip rows at or past Ile().
std::vector<int> Tffdaneuniwer::WierszeZaznaczenia()
{
    std::vector<int> wiersze;
    CellEdi1->ini_sel_iterator(2);
    int x = 0, y = 0;
    while (CellEdi1->sel_iterator(x, y))
        wiersze.push_back(y);
    return wiersze;
}

void Tffdaneuniwer::showEvent(QShowEvent* e)
{
    // The grid is resized first so that KomorkaDoMemo reads a cursor inside the current rows.
    DopasujSiatke();
    KomorkaDoMemo();
    QWidget::showEvent(e);
}

void Tffdaneuniwer::changeEvent(QEvent* e)
{
    // the records may have changed elsewhere (an import, another plan) while
    // the window stayed open: the rows follow on the next activation
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Only a changed record count triggers the resize and repaint; records edited elsewhere
        // with the count unchanged are not repainted here.
        const int wierszy = std::max(1, tabela_->Ile());
        if (CellEdi1->Ily() != wierszy) {
            DopasujSiatke();
            CellEdi1->OdswiezAll();
        }
    }
    QWidget::changeEvent(e);
}

void Tffdaneuniwer::PoZastosowaniu(bool uklad)
{
    // Only a change of layout needs the grid resized; other settings changes need nothing here.
    if (uklad)
        DopasujSiatke();
}

// Returning true consumes the key, so neither Memo1 nor the grid sees it.
bool Tffdaneuniwer::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Enter in the search box searches
    if (CelKlawisza() == Edit1 && (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter)) {
        Button1Click();
        return true;
    }
    return false;
}

// Tracks Memo1's focus in MemoAktywne and then lets every event through unchanged.
bool Tffdaneuniwer::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        if (obiekt == Memo1)
            MemoAktywne = true;
        break;
    case QEvent::FocusOut:
        if (obiekt == Memo1)
            MemoAktywne = false;
        break;
    default: break;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
