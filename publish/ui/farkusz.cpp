/*
 * Runs the two plan sheets (teachers and rooms) as always-on-top grid dialogs over a shared
 * TArkusz builder, which supplies the cells, markers, bans, retouches and jumps. Cursor moves come
 * in through Pokaz, user edits go out through PoZmianie to the session, and the session's notices
 * come back through obserwacja_ into PoZmianiePlanu, which repaints only the touched cells. Pokaz
 * and PoZastosowaniu share zadany_, so a layout record applied while the window first opens still
 * lands on the requested slot and entity. Tffplannaucz and Tffplansal differ only in the sheet
 * kind, object name and global pointer.
 */
#include "publish/ui/farkusz.h"

#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "model/model.h"
#include "publish/ui/fretusz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;
using Publikacja::TArkusz;

// Global pointers for the one sheet of each kind, handed to jedyne_ in the subclass constructors.
Tffplannaucz* ffplannaucz = nullptr;
Tffplansal* ffplansal = nullptr;

namespace {

// Help contexts for the two kinds, and the starting size applied at the end of the constructor.
constexpr int kPomocNauczycieli = 950;
constexpr int kPomocSal = 960;
constexpr int kSzerokosc = 640;
constexpr int kWysokosc = 420;

}  // namespace

// obserwacja_ is declared after ark_, so it is built after it and any notice it forwards finds the
// sheet builder ready.
TOknoArkusza::TOknoArkusza(TSesja& sesja, TTowarzysze& tow, TArkusz::TRodzaj rodzaj, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      TOknoSiatki(sesja, *this, rodzaj == TArkusz::TRodzaj::Sale ? kOknoPlanSal : kOknoPlanNaucz), tow_(tow),
      ark_(sesja.Model, sesja.Plan, rodzaj), obserwacja_(sesja, [this](const TZakresZmiany& z) { PoZmianiePlanu(z); })
{
    // Read from ark_.Rodzaj(), which the initializer list has already set.
    const bool naucz = Nauczyciele();
    setWindowTitle(naucz ? QStringLiteral("Plan nauczycieli") : QStringLiteral("Plan izb lekcyjnych"));
    UstawKontekstPomocy(this, naucz ? kPomocNauczycieli : kPomocSal);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(2);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pasek = new QHBoxLayout(Panel1);
    pasek->setContentsMargins(2, 2, 2, 2);
    SpeedButton7 = Przycisk(Panel1, "SpeedButton7", QStringLiteral("Zakaz wpisu"), QStringLiteral("Zakaz"));
    SpeedButton4 = Przycisk(Panel1, "SpeedButton4", QStringLiteral("Retusz oczka"), QStringLiteral("Retusz"));
    SpeedButton1 = Przycisk(Panel1, "SpeedButton1", QStringLiteral("Drukuj"), QStringLiteral("Drukuj"));
    SpeedButton3 = Przycisk(Panel1, "SpeedButton3", QStringLiteral("Publikuj w Internecie"), QStringLiteral("HTML"));
    SpeedButton5 = Przycisk(Panel1, "SpeedButton5", QStringLiteral("Plan do Excela"), QStringLiteral("Excel"));
    SpeedButton6 = Przycisk(Panel1, "SpeedButton6", QStringLiteral("Plan do Worda"), QStringLiteral("Word"));
    for (QToolButton* b : {SpeedButton7, SpeedButton4, SpeedButton1, SpeedButton3, SpeedButton5, SpeedButton6})
        pasek->addWidget(b);
    // Only the teachers' sheet gets an iCal button; for rooms SpeedButton18 stays null, and every
    // later use checks it.
    if (naucz) {
        SpeedButton18 = Przycisk(Panel1, "SpeedButton18", QStringLiteral("Plan do formatu ical (Google kalendarz)"),
                                 QStringLiteral("iCal"));
        pasek->addWidget(SpeedButton18);
    }
    SpeedButton2 = Przycisk(Panel1, "SpeedButton2", QStringLiteral("Ukryj"), QStringLiteral("Ukryj"));
    pasek->addWidget(SpeedButton2);
    pasek->addSpacing(8);
    CheckBox1 =
        new QCheckBox(naucz ? QString::fromUtf8("Ukryj niepracujących") : QStringLiteral("Ukryj puste sale"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Zawsze na wierzchu"), Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Checked before its handler is connected below, so it only mirrors the WindowStaysOnTopHint
    // flag and calls nothing now.
    CheckBox2->setChecked(true);
    for (QCheckBox* c : {CheckBox1, CheckBox2}) {
        // NoFocus keeps a click on a check box from taking keyboard focus away from the grid.
        c->setFocusPolicy(Qt::NoFocus);
        pasek->addWidget(c);
    }
    pasek->addStretch(1);
    uklad->addWidget(Panel1);
    // Stretch factor 1 gives the grid all height the button bar does not use.
    uklad->addWidget(CellEdi1, 1);

    TCellEdi& g = *CellEdi1;
    // The builder draws its markers back onto this grid through the callback.
    ark_.Podlacz(g, [this](const std::vector<TKsztalt>& z) { CellEdi1->RysujZnaczniki(z); });
    // the window adds its own events to the sheet's
    Celledi::Podlacz(g, *this);
    // the teachers' sheet sees R and Esc before its grid; the rooms' sheet
    // only when it has the focus itself
    if (naucz)
        PodgladajKlawisze();

    connect(SpeedButton7, &QToolButton::clicked, this, [this] { ZakazWpisu(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Retuszuj(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { DrukujArkusz(); });
    // Companion callbacks may be empty; each button does nothing then, and UstawDostepnosc
    // disables it on show.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (tow_.Internet)
            tow_.Internet(*this, ark_.RodzajPublikacji());
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (tow_.Excel)
            tow_.Excel(*this, ark_.RodzajPublikacji());
    });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        if (tow_.Word)
            tow_.Word(*this);
    });
    if (SpeedButton18)
        connect(SpeedButton18, &QToolButton::clicked, this, [this] {
            if (tow_.Ical)
                tow_.Ical(*CellEdi1, QStringLiteral("Kalendarze nauczycieli"), QStringLiteral("n"));
        });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { close(); });
    // Ukryj is stored even while suspended, so a block being read still leaves the builder with
    // the box's value.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        ark_.Ukryj = on;
        // Set by PrzyjmijPola: no relayout while a saved block is read.
        if (wstrzymaj_)
            return;
        ark_.Widok = tow_.Widok;
        ark_.ZmienUkryj(*CellEdi1, on);
        CellEdi1->OdswiezAll();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { NaWierzchu(this, on); });

    // the grid stays as the form sets it until the sheet is first shown:
    // a plan saved before then carries the form's layout in the block
    ark_.Widok = tow_.Widok;
    // An initial size only; a layout record applied later may change it.
    resize(kSzerokosc, kWysokosc);
}

// A teacher shown with a first name gets the surname on a line of its own in
// the names row: a column of 80 pixels would cut it off, on the screen and on
// paper alike.
void TOknoArkusza::OnOczko(TCellEdiModel* s, int x, int y, TTekstOczka& a)
{
    // the names and labels compare with the tables' colours as they stand
    ark_.UstawKolory(sesja_.Okna);
    // The builder fills the cell first; for teachers the names row may then be replaced below.
    ark_.OnOczko(s, x, y, a);
    if (!Nauczyciele())
        return;
    // Only row 0 maps to an entity; every other row gives -1 and keeps the builder's text.
    const int e = y == 0 ? ark_.Encja(x) : -1;
    const TModel& m = sesja_.Model;
    if (e >= 0 && ImiePrzedNazwiskiem(m) && !m.Nauczyciele[e].Imie.empty())
        a.UstawTekst(0, Publikacja::Tekst(m.Nauczyciele[e].Imie + "\r\n" + m.Nauczyciele[e].Nazwisko));
}

// Button 1 jumps the editor; button 0 carries a key, and Z or z toggles bans, with k cleared so
// the key is not handled further.
void TOknoArkusza::OnAkcja(TCellEdiModel*, int x, int y, std::uint16_t& k, int przycisk, TShiftState)
{
    if (przycisk == 1) {
        Skocz(x, y);
    } else if (przycisk == 0 && (k == 'Z' || k == 'z')) {
        ZakazWpisu();
        k = 0;
    }
}

// the corner: the appearance dialog with fixed columns and rows; the sheet
// keeps as many fixed as the user chose
void TOknoArkusza::OnLeftTopAkcja(TCellEdiModel*, int, TShiftState)
{
    // The counts are copied back only when the dialog reports a change.
    if (OpcjeKraty({.StaleKolumny = true, .StaleWiersze = true}, true)) {
        ark_.StaleKolumny = CellEdi1->FixedCols();
        ark_.StaleWiersze = CellEdi1->FixedRows();
    }
}

TOknoArkusza::~TOknoArkusza() = default;

// Runs on every show, so the read-only flag and the companion callbacks are read again each time
// the window opens.
void TOknoArkusza::UstawDostepnosc()
{
    SpeedButton3->setEnabled(static_cast<bool>(tow_.Internet));
    SpeedButton5->setEnabled(static_cast<bool>(tow_.Excel));
    SpeedButton6->setEnabled(static_cast<bool>(tow_.Word));
    if (SpeedButton18)
        SpeedButton18->setEnabled(static_cast<bool>(tow_.Ical));
    // Retouching needs both the retouch dialog and a writable plan.
    SpeedButton4->setEnabled(tow_.Retusz != nullptr && !tow_.TylkoDoOdczytu);
    SpeedButton7->setEnabled(!tow_.TylkoDoOdczytu);
    // the viewer has no bans, retouches, spreadsheet, Word or calendars:
    // their buttons are not there at all
    for (QToolButton* b : {SpeedButton7, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton18})
        if (b)
            b->setVisible(!tow_.TylkoDoOdczytu);
}

TRodzajPomocniczego TOknoArkusza::Rodzaj() const
{
    return Nauczyciele() ? TRodzajPomocniczego::PlanNauczycieli : TRodzajPomocniczego::PlanSal;
}

// Both flags are copied in before the layout, so it uses the current view and the check box as it
// stands.
void TOknoArkusza::Pokaz(const TKursorPomocniczych& k)
{
    const int moment = k.Moment;
    const int encja = Nauczyciele() ? k.Nauczyciel : k.Sala;
    ark_.Widok = tow_.Widok;
    ark_.Ukryj = CheckBox1->isChecked();
    ark_.Pokaz(*CellEdi1, moment, encja);
    // An open window is only repainted; the layout already happened above.
    if (isVisible()) {
        CellEdi1->OdswiezAll();
        return;
    }
    // a layout record applied on this showing may hold fewer columns and
    // rows than the cursor asks for: the sheet is laid out again for the
    // same slot and entity once it is applied
    zadany_ = {moment, encja};
    show();
    // Cleared at once, so a later layout record falls back to the grid cursor in PoZastosowaniu.
    zadany_.reset();
}

// Turns each changed cell (x, y) into an (entity, slot) pair through the builder's column and row
// maps; the session then notifies every observer, this sheet included through PoZmianiePlanu. An
// empty list sends nothing.
void TOknoArkusza::PoZmianie(const Publikacja::TZmienione& z)
{
    if (z.empty())
        return;
    TZakresZmiany zakres{Nauczyciele() ? TZakresZmiany::Nauczyciele : TZakresZmiany::Sale, {}};
    for (const auto& [x, y] : z)
        zakres.Oczka.push_back({ark_.Encja(x), ark_.Moment(y)});
    sesja_.PoZmianie(std::move(zakres));
}

void TOknoArkusza::PoZmianiePlanu(const TZakresZmiany& z)
{
    // Notices for the other kind, or arriving while hidden, are dropped; Pokaz lays the whole
    // sheet out again before it next shows.
    if (z.Rodzaj != (Nauczyciele() ? TZakresZmiany::Nauczyciele : TZakresZmiany::Sale) || !isVisible())
        return;
    for (const auto& o : z.Oczka) {
        // Only columns from 1 up are repainted; anything below means the entity has no column
        // here.
        const int kolumna = ark_.Kolumna(o.Encja);
        // Row = relative slot + 1, because row 0 holds the names: a slot at relative index 3 is
        // repainted in row 4.
        if (kolumna >= 1 && MomentWidoczny(sesja_.Model, o.Moment))
            CellEdi1->OdswiezCell(kolumna, sesja_.Model.Dni.NaWzgledny(o.Moment) + 1);
    }
}

void TOknoArkusza::ZakazWpisu()
{
    if (tow_.TylkoDoOdczytu)
        return;
    // Toggles bans over the cursor and selection and reports the cells that changed.
    PoZmianie(ark_.PrzelaczZakazy(CellEdi1->Kurx(), CellEdi1->Kury(), CellEdi1->Selection()));
}

void TOknoArkusza::Retuszuj()
{
    // PropozycjaRetuszu fills these from the cursor cell; they are the dialog's starting values.
    int encja = 0, moment = 0;
    std::string tekst;
    TColor kolor = 0;
    if (tow_.TylkoDoOdczytu || !tow_.Retusz ||
        !ark_.PropozycjaRetuszu(CellEdi1->Kurx(), CellEdi1->Kury(), encja, moment, tekst, kolor))
        return;
    // A cancelled dialog changes nothing; an accepted one applies the edited text and colour to
    // the whole selection.
    if (!tow_.Retusz->EdytujRetusz(*this, ark_.RodzajRetuszu(), encja, tekst, kolor, moment))
        return;
    // a retouch is a change of the plan: it is saved with it
    PoZmianie(ark_.UstawRetusze(CellEdi1->Selection(), tekst, kolor));
}

void TOknoArkusza::DrukujArkusz() { Drukuj(kTytulWydruku); }

void TOknoArkusza::Skocz(int x, int y)
{
    Publikacja::TSkok s;
    // Jumps only when a jump callback exists and the builder finds a group at the cell.
    if (tow_.Skok && ark_.Skok(x, y, s))
        tow_.Skok({Rodzaj(), s.Grupa, s.Moment});
}

// Shared by the preview path (KlawiszOkna) and keyPressEvent; only unmodified keys reach it.
bool TOknoArkusza::Klawisz(int klawisz)
{
    if (klawisz == Qt::Key_Escape) {
        close();
        return true;
    }
    if (klawisz == Qt::Key_R) {
        Retuszuj();
        return true;
    }
    return false;
}

bool TOknoArkusza::KlawiszOkna(QKeyEvent& k) { return k.modifiers() == Qt::NoModifier && Klawisz(k.key()); }

void TOknoArkusza::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::NoModifier && Klawisz(e->key()))
        return;
    QDialog::keyPressEvent(e);
}

void TOknoArkusza::closeEvent(QCloseEvent* e)
{
    // The companion is released on any close, whether from the button, Esc or the window frame.
    ZwolnijTowarzysza(tow_, Rodzaj());
    QDialog::closeEvent(e);
}

void TOknoArkusza::Zamknij() { ZamknijTowarzysza(*this, tow_); }

void TOknoArkusza::showEvent(QShowEvent* e)
{
    UstawDostepnosc();
    QDialog::showEvent(e);
}

// Selects this kind's record in the shared window store.
TStanArkusza& TOknoArkusza::Stan(TStanOkien& st) const { return Nauczyciele() ? st.PlanNaucz : st.PlanSal; }
const TStanArkusza& TOknoArkusza::Stan(const TStanOkien& st) const { return Nauczyciele() ? st.PlanNaucz : st.PlanSal; }

void TOknoArkusza::ZapiszPola(TStanOkien& st) { Stan(st).Ukryj = CheckBox1->isChecked(); }

void TOknoArkusza::PrzyjmijPola(const TStanOkien& st)
{
    const TStanArkusza& s = Stan(st);
    // A block that did not contain the field leaves the check box as it is.
    if (!s.UkryjOdczytane)
        return;
    // the sheet is not laid out again while the plan is being read
    wstrzymaj_ = true;
    CheckBox1->setChecked(s.Ukryj);
    wstrzymaj_ = false;
}

// Nothing happens when the applied record held no layout.
void TOknoArkusza::PoZastosowaniu(bool uklad)
{
    if (!uklad)
        return;
    // the record's counts belong to the plan it was saved with
    ark_.StaleKolumny = CellEdi1->FixedCols();
    ark_.StaleWiersze = CellEdi1->FixedRows();
    ark_.Widok = tow_.Widok;
    // During Pokaz's show() the requested slot and entity win over the grid cursor, which the
    // record may have left short.
    if (zadany_) {
        ark_.Pokaz(*CellEdi1, zadany_->first, zadany_->second);
        return;
    }
    // The inverse of PoZmianiePlanu's row mapping: row 4 gives relative slot 3, turned back into
    // an absolute slot; rows below 1 fall back to slot 0.
    const int moment = CellEdi1->Kury() >= 1 ? sesja_.Model.Dni.NaBezwzgledny(CellEdi1->Kury() - 1) : 0;
    ark_.Pokaz(*CellEdi1, moment, ark_.Encja(CellEdi1->Kurx()));
}

// Same as the rooms' subclass apart from the kind, the object name and the global pointer passed
// to jedyne_.
Tffplannaucz::Tffplannaucz(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : TOknoArkusza(sesja, tow, TArkusz::TRodzaj::Nauczyciele, parent), jedyne_(ffplannaucz, this)
{
    setObjectName(QStringLiteral("ffplannaucz"));
}

Tffplannaucz::~Tffplannaucz() = default;

Tffplansal::Tffplansal(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : TOknoArkusza(sesja, tow, TArkusz::TRodzaj::Sale, parent), jedyne_(ffplansal, this)
{
    setObjectName(QStringLiteral("ffplansal"));
}

Tffplansal::~Tffplansal() = default;
