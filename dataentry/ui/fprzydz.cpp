/*
 * The activity-assignment window: a grid of student groups (columns) by subjects (rows) where each
 * cell gets a teacher, a room, a start day and an end day. Keys and button-1 clicks from the grid
 * reach CellEdi1AkcjaEdit, which turns delete-like keys into the remove command, '+' into repeat
 * and anything else into the enter command of the element chosen in "Wpisuj". The pop-up menu
 * calls the same twelve commands directly, whatever the chosen element. Commands that touch
 * several cells go through Zaznaczone, and every command that changed something ends in
 * PoPoleceniu. The two summary buttons open the summary window at the cursor's group or teacher.
 */
#include "dataentry/ui/fprzydz.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "controls/core/listawyboru.h"
#include "dataentry/przydzial.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "gui/uslugi.h"
#include "model/blad.h"
#include "model/model.h"
#include "model/znacznik.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

using namespace Celledi;

// Global pointer handed to jedyne_ together with this window in the constructor.
Tffprzydz* ffprzydz = nullptr;

namespace {

// What an assignment decides: the plan editor.
constexpr int kZmianaPrzydzialu = 7;
// Radius of the green circle marking a cell that has a room or a day.
constexpr int kPromienZnaku = 6;
// Key code of Backspace, handled like the delete key.
constexpr std::uint16_t kBackspace = 8;

// Labels of the four "Wpisuj" buttons in TElement order, so button i enters element i.
const char* const kElementy[] = {"nauczycieli", "sale", "początki", "zakończenia"};

}  // namespace

Tffprzydz::Tffprzydz(TSesja& sesja, QWidget* parent)
    : Tffproguniwer(sesja, kOknoPrzydz, QStringLiteral("ffprzydz"), QString::fromUtf8("Przydział Czynności"), 190,
                    parent),
      jedyne_(ffprzydz, this)
{
    SpeedButton1->setToolTip(QString::fromUtf8("Powtórz ostatnią akcję (także klawisz +)"));
    SpeedButton1->setText(QStringLiteral("+"));
    // ΣG opens the summary of student groups, ΣN that of teachers.
    SpeedButton5 = PrzyciskPanelu(P_gorny, "SpeedButton5", QStringLiteral("Podsumowanie - grupy studenckie"),
                                  QString::fromUtf8("ΣG"));
    SpeedButton6 =
        PrzyciskPanelu(P_gorny, "SpeedButton6", QStringLiteral("Podsumowanie - nauczyciele"), QString::fromUtf8("ΣN"));
    DodajDoPanelu(SpeedButton5);
    DodajDoPanelu(SpeedButton6);

    RadioGroup1 = new QGroupBox(QStringLiteral("Wpisuj"), P_gorny);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setToolTip(QString::fromUtf8("Jaki element Przydziału chcesz opracowywać?"));
    auto* wybor = new QHBoxLayout(RadioGroup1);
    wybor->setContentsMargins(6, 0, 6, 0);
    // One button per TElement; NoFocus and the click handler keep the keyboard focus on the grid,
    // so the next key still goes to the cell.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kElementy[i]), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        r->setFocusPolicy(Qt::NoFocus);
        wybor->addWidget(r);
        elementy_[static_cast<std::size_t>(i)] = r;
        connect(r, &QRadioButton::clicked, this, [this] { CellEdi1->setFocus(); });
    }
    // Teachers start checked, so Element() has a checked button from the first use.
    elementy_[0]->setChecked(true);
    DodajDoPanelu(RadioGroup1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action calls its command directly, independent of the element chosen in "Wpisuj".
    Akcja("Wpisznaucz1", QStringLiteral("Wpisz &nauczyciela"), &Tffprzydz::Wpisznaucz1Click);
    Akcja("Powtorznaucz1", QString::fromUtf8("Powtórz n&auczyciela"), &Tffprzydz::Powtorznaucz1Click);
    Akcja("Usunnaucz1", QString::fromUtf8("&Usuń nauczyciela"), &Tffprzydz::Usunnaucz1Click);
    PopupMenu1->addSeparator();
    Akcja("Wpiszsale1", QString::fromUtf8("Wpisz &salę"), &Tffprzydz::Wpiszsale1Click);
    Akcja("Powtorzsale1", QString::fromUtf8("Powtórz salę"), &Tffprzydz::Powtorzsale1Click);
    Akcja("Usunsale1", QString::fromUtf8("Usuń salę"), &Tffprzydz::Usunsale1Click);
    PopupMenu1->addSeparator();
    Akcja("Wpiszzacznijod", QString::fromUtf8("Wpisz dzień rozpoczęcia"), &Tffprzydz::WpiszzacznijodClick);
    Akcja("Powtorzzacznijod", QString::fromUtf8("Powtórz dzień rozpoczęcia"), &Tffprzydz::PowtorzzacznijodClick);
    Akcja("Usunzacznijod", QString::fromUtf8("Usuń dzień rozpoczęcia"), &Tffprzydz::UsunzacznijodClick);
    PopupMenu1->addSeparator();
    Akcja("Wpiszskonczdo", QString::fromUtf8("Wpisz dzień zakończenia"), &Tffprzydz::WpiszskonczdoClick);
    Akcja("Powtorzskonczdo", QString::fromUtf8("Powtórz dzień zakończenia"), &Tffprzydz::PowtorzskonczdoClick);
    Akcja("Usunskonczdo", QString::fromUtf8("Usuń dzień zakończenia"), &Tffprzydz::UsunskonczdoClick);

    TCellEdi& g = *CellEdi1;
    // The grid's context menu shows PopupMenu1 at the click point, mapped to screen coordinates.
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(CellEdi1->mapToGlobal(p)); });
    Celledi::Podlacz(g, *this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    resize(760, 460);
}

void Tffprzydz::OnAkcjaEdit(TCellEdiModel*, int x, int y, std::uint16_t& k, int przycisk)
{
    CellEdi1AkcjaEdit(x, y, k, przycisk);
}

void Tffprzydz::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0) { CellEdi1GrafOczko(x, y, x0, y0); }

Tffprzydz::~Tffprzydz() = default;

// Adds a menu item named nazwa and binds it to a member-function pointer; the lambda captures this
// and the pointer, so the item runs that command on this window.
QAction* Tffprzydz::Akcja(const char* nazwa, const QString& tekst, void (Tffprzydz::*polecenie)())
{
    QAction* a = PopupMenu1->addAction(tekst);
    a->setObjectName(QString::fromLatin1(nazwa));
    connect(a, &QAction::triggered, this, [this, polecenie] { (this->*polecenie)(); });
    return a;
}

// Index of the first checked "Wpisuj" button; with none checked it falls back to teachers.
int Tffprzydz::Element() const
{
    for (int i = 0; i < 4; ++i)
        if (elementy_[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return kNauczyciele;
}

// Out-of-range values are ignored; the buttons share a parent, so checking one unchecks the
// others.
void Tffprzydz::UstawElement(int e)
{
    if (e >= 0 && e < 4)
        elementy_[static_cast<std::size_t>(e)]->setChecked(true);
}

// ---- the cell ----

void Tffprzydz::OpiszOczko(int g, int s, TTekstOczka& a) { OpiszPrzydzial(sesja_.Model, g, s, a); }

void Tffprzydz::CellEdi1GrafOczko(int x, int y, int x0, int y0)
{
    const TModel& m = sesja_.Model;
    // Only cells that are both a group and a subject get a mark.
    if (!JestGrupa(m, x) || !JestPrzedmiot(m, y))
        return;
    TZnacznik z(x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysIo(y));
    // A grey cross for zero weekly hours; otherwise a green circle when the cell has a room or a
    // day. With neither, no shape exists and nothing is drawn.
    if (m.Prog.Godziny(m, x, y) == 0)
        z.KrzyzSzary();
    else if (MaSaleLubTermin(m, x, y))
        z.KoloZielone(2, 2, kPromienZnaku);
    if (!z.Ksztalty().empty())
        CellEdi1->RysujZnaczniki(z.Ksztalty());
}

void Tffprzydz::CellEdi1AkcjaEdit(int, int, std::uint16_t& klawisz, int przycisk)
{
    // A key press (przycisk 0) of '.', Delete or Backspace removes the current element; klawisz is
    // set to 0 first, telling the caller the key was used.
    if (przycisk == 0 && (klawisz == '.' || klawisz == kKlawiszKasuj || klawisz == kBackspace)) {
        klawisz = 0;
        Usun();
        return;
    }
    // '+' repeats the last value, like the "+" button.
    if (przycisk == 0 && klawisz == '+') {
        klawisz = 0;
        SpeedButton1Click();
        return;
    }
    // the right button opens the pop-up menu; the middle one does nothing
    if (przycisk != 0 && przycisk != 1)
        return;
    // klawisz_ holds the key only while Wpisz runs and is passed on to the pick lists; menu
    // commands reached outside this path see 0.
    klawisz_ = static_cast<char16_t>(klawisz);
    klawisz = 0;
    Wpisz();
    klawisz_ = 0;
}

void Tffprzydz::Wpisz()
{
    // Any value past kPoczatki, kZakonczenia included, goes to the end-day command.
    switch (Element()) {
    case kNauczyciele: Wpisznaucz1Click(); break;
    case kSale: Wpiszsale1Click(); break;
    case kPoczatki: WpiszzacznijodClick(); break;
    default: WpiszskonczdoClick(); break;
    }
}

void Tffprzydz::Powtorz()
{
    switch (Element()) {
    case kNauczyciele: Powtorznaucz1Click(); break;
    case kSale: Powtorzsale1Click(); break;
    case kPoczatki: PowtorzzacznijodClick(); break;
    default: PowtorzskonczdoClick(); break;
    }
}

void Tffprzydz::Usun()
{
    switch (Element()) {
    case kNauczyciele: Usunnaucz1Click(); break;
    case kSale: Usunsale1Click(); break;
    case kPoczatki: UsunzacznijodClick(); break;
    default: UsunskonczdoClick(); break;
    }
}

void Tffprzydz::SpeedButton1Click()
{
    Powtorz();
    // Focus goes back to the grid after the button, so the next key reaches the cell.
    CellEdi1->setFocus();
}

void Tffprzydz::PoPoleceniu(int zmienionych, bool zespol)
{
    // Nothing changed means no change mark and no repaint.
    if (zmienionych == 0)
        return;
    PoZmianie(kZmianaPrzydzialu);
    // One cell outside a team repaints only the cursor's column; two or more cells, or any cell
    // sharing a team, repaint the whole grid, since team values land in other groups' columns too.
    if (zmienionych >= 2 || zespol)
        CellEdi1->OdswiezAll();
    else
        CellEdi1->OdswiezCol(CellEdi1->Kurx());
}

// Walks the grid's selection, skipping cells outside the groups or subjects and, with zGodzinami,
// cells without positive hours, then calls PoPoleceniu once with the count. Example: three
// selected cells, one with 0 hours, zGodzinami true: f runs twice and the whole grid repaints.
template <class F>
void Tffprzydz::Zaznaczone(bool zGodzinami, F f)
{
    TModel& m = sesja_.Model;
    int zmienionych = 0;
    bool zespol = false;
    CellEdi1->ini_sel_iterator(0);
    for (int x = 0, y = 0; CellEdi1->sel_iterator(x, y);) {
        if (!JestGrupa(m, x) || !JestPrzedmiot(m, y) || (zGodzinami && m.Prog.Godziny(m, x, y) <= 0))
            continue;
        f(x, y);
        ++zmienionych;
        // Checked after f, so it reflects the cell as changed.
        zespol = zespol || m.Prog.IleRazem(m, x, y);
    }
    PoPoleceniu(zmienionych, zespol);
}

// ---- teachers: the cursor cell ----

void Tffprzydz::Wpisznaucz1Click()
{
    TModel& m = sesja_.Model;
    const int g = CellEdi1->Kurx(), s = CellEdi1->Kury();
    // Teachers go only to the cursor cell, and only when it has positive hours.
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s) || m.Prog.Godziny(m, g, s) <= 0)
        return;
    std::vector<TPozycjaMenu> pozycje;
    for (int n : KandydaciNauczyciela(m, g, s))
        pozycje.push_back({n, n, n});
    // The list offers KandydaciNauczyciela's indices; a negative result means the pick was
    // cancelled.
    const int n = ::Wybierz(sesja_, *this, kListaNauczycieli, pozycje, klawisz_);
    if (n < 0)
        return;
    // Remembered even when WpiszNauczyciela reports no change, so a later repeat uses it.
    ostatniNauczyciel = static_cast<short>(n);
    if (WpiszNauczyciela(m, g, s, n))
        PoPoleceniu(1, m.Prog.IleRazem(m, g, s));
}

void Tffprzydz::Powtorznaucz1Click()
{
    TModel& m = sesja_.Model;
    const int g = CellEdi1->Kurx(), s = CellEdi1->Kury();
    try {
        // Only a Wpisano result counts as a change; other results and the caught error leave the
        // grid untouched.
        if (PowtorzNauczyciela(m, g, s, ostatniNauczyciel) == TPowtorzenie::Wpisano)
            PoPoleceniu(1, m.Prog.IleRazem(m, g, s));
    } catch (const EOrsamError&) {
        // shown already
    }
}

void Tffprzydz::Usunnaucz1Click()
{
    TModel& m = sesja_.Model;
    const int g = CellEdi1->Kurx(), s = CellEdi1->Kury();
    // a cell without a teacher cannot be planned: the editor closes with
    // the dependent windows
    if (UsunNauczyciela(m, g, s))
        PoPoleceniu(1, m.Prog.IleRazem(m, g, s));
}

// ---- rooms: every selected cell ----

void Tffprzydz::Wpiszsale1Click()
{
    TModel& m = sesja_.Model;
    const int g = CellEdi1->Kurx(), s = CellEdi1->Kury();
    // The guard checks the cursor cell, but the room then goes to every selected cell with hours.
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s) || m.Prog.Godziny(m, g, s) <= 0)
        return;
    std::vector<TPozycjaMenu> pozycje;
    // Every room of the model is offered, unlike teachers, which come from a candidate list.
    for (int r = 0; r < m.Sale.Ile(); ++r)
        pozycje.push_back({r, r, r});
    const int r = ::Wybierz(sesja_, *this, kListaSal, pozycje, klawisz_);
    if (r < 0)
        return;
    ostatniaSala = static_cast<short>(r);
    Zaznaczone(true, [&](int x, int y) { m.Prog.UstawSale(m, x, y, r); });
}

void Tffprzydz::Powtorzsale1Click()
{
    TModel& m = sesja_.Model;
    // Nothing is repeated until a room was picked; JestSala also rejects an index no longer in the
    // model. Repeat and remove pass false to Zaznaczone, so they also touch selected cells without
    // hours.
    if (!JestSala(m, ostatniaSala))
        return;
    const int r = ostatniaSala;
    Zaznaczone(false, [&](int x, int y) { m.Prog.UstawSale(m, x, y, r); });
}

void Tffprzydz::Usunsale1Click()
{
    TModel& m = sesja_.Model;
    // kBrakIndeksu as the room clears it.
    Zaznaczone(false, [&](int x, int y) { m.Prog.UstawSale(m, x, y, kBrakIndeksu); });
}

// ---- start and end days: every selected cell with hours ----

int Tffprzydz::WybierzDzien()
{
    TModel& m = sesja_.Model;
    const int g = CellEdi1->Kurx(), s = CellEdi1->Kury();
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s) || m.Prog.Godziny(m, g, s) <= 0)
        return -1;
    std::vector<TPozycjaMenu> pozycje;
    // The list holds positions among the days with hours, 0 to IleDniZGodzinami-1; DzienZGodzinami
    // turns the chosen position into a day number. Returns -1 for an invalid cursor cell or a
    // cancelled pick.
    for (int b = 0; b < m.Dni.IleDniZGodzinami; ++b)
        pozycje.push_back({b, b, b});
    const int b = ::Wybierz(sesja_, *this, kListaDni, pozycje, klawisz_);
    return b < 0 ? -1 : m.Dni.DzienZGodzinami(b, false);
}

void Tffprzydz::WpiszDzien(bool poczatek, int dzien)
{
    TModel& m = sesja_.Model;
    Zaznaczone(true, [&](int x, int y) {
        // Each cell keeps its own term and only the start or the end is replaced, so setting a
        // start leaves that cell's end day as it was.
        const TTermin t = poczatek ? ZPoczatkiem(Termin(m, x, y), dzien) : ZKoncem(Termin(m, x, y), dzien);
        m.Prog.UstawTermin(m, x, y, t.Od, t.Do);
    });
}

void Tffprzydz::UsunDzien(bool poczatek)
{
    TModel& m = sesja_.Model;
    Zaznaczone(true, [&](int x, int y) {
        TTermin t = Termin(m, x, y);
        (poczatek ? t.Od : t.Do) = -1;
        m.Prog.UstawTermin(m, x, y, t.Od, t.Do);
    });
}

void Tffprzydz::WpiszzacznijodClick()
{
    const int d = WybierzDzien();
    if (d < 0)
        return;
    // Remembered for the repeat command, across plans.
    ostatniPoczatek = d;
    WpiszDzien(true, d);
}

void Tffprzydz::PowtorzzacznijodClick()
{
    // JestDzien rejects -1, so nothing is repeated before a start day was picked.
    if (JestDzien(sesja_.Model, ostatniPoczatek))
        WpiszDzien(true, ostatniPoczatek);
}

void Tffprzydz::UsunzacznijodClick() { UsunDzien(true); }

void Tffprzydz::WpiszskonczdoClick()
{
    const int d = WybierzDzien();
    if (d < 0)
        return;
    ostatniKoniec = d;
    WpiszDzien(false, d);
}

void Tffprzydz::PowtorzskonczdoClick()
{
    // JestDzien rejects -1, so nothing is repeated before an end day was picked.
    if (JestDzien(sesja_.Model, ostatniKoniec))
        WpiszDzien(false, ostatniKoniec);
}

void Tffprzydz::UsunskonczdoClick() { UsunDzien(false); }

// ---- the summaries ----

void Tffprzydz::SpeedButton5Click()
{
    // The group summary (rodzaj 1) opens at the cursor's group, or at row 0 when the cursor is off
    // the groups.
    const int g = CellEdi1->Kurx();
    // Nothing happens while the summary window does not exist.
    if (ffprzydzpodsum)
        ffprzydzpodsum->Pokaz(1, true, JestGrupa(sesja_.Model, g) ? g : kBrakIndeksu);
}

void Tffprzydz::SpeedButton6Click()
{
    const TModel& m = sesja_.Model;
    const int g = CellEdi1->Kurx(), s = CellEdi1->Kury();
    // The teacher summary (rodzaj 0) opens at the cursor cell's teacher; outside the group-subject
    // cells, none is passed.
    const int n = JestGrupa(m, g) && JestPrzedmiot(m, s) ? m.Prog.Nauczyciel(m, g, s) : kBrakIndeksu;
    if (ffprzydzpodsum)
        ffprzydzpodsum->Pokaz(0, true, n);
}
