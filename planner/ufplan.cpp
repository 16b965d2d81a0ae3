/*
 * Runs the plan editor: a grid with a column per group and a row per slot, a side panel with the
 * "Auto" box, tool buttons and companion-window buttons, and menus laid out from kPoleceniaEdytora
 * by a TPolecenia object that also maps grid keys. Windows supplied elsewhere are registered with
 * UstawOkno, UstawEdytorRetuszu and UstawInfoPanel, which switch their commands on or off. Edits
 * change the session's model and report through sesja_.PoZmianie; change notices reach
 * PoZmianiePlanu through obserwacja_. Cursor coordinates put headers at 0 (group g at column g +
 * 1); selections and cell rectangles are one higher (group g at column g + 2).
 */
#include "planner/ufplan.h"

#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/znacznik.h"
#include "plan/siatkiokien.h"
#include "planner/core/poleceniaplanu.h"
#include "planner/menu.h"
#include "planner/ufplan_pomocnicze.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

Tffplan* ffplan = nullptr;

namespace {

constexpr int kKontekstPomocy = 600;
// Panel colours chosen by UstawKolorPanelu: the first while "Auto" is ticked, the second while it
// is not.
constexpr TColor kPanelAuto = 0x00A9BEFC;
constexpr TColor kPanelBezAuto = 0x00C6DFC6;

using R = TRodzajPomocniczego;

// Converts the source's UTF-8 literals, which the Polish letters in captions and tooltips need.
QString U(const char* s) { return QString::fromUtf8(s); }

// A lone carriage return breaks the line as CR LF does.
QString ZlamaniaLinii(QString t)
{
    // Traced: "a\rb" becomes "a\r\nb", with ++i stepping past the inserted line feed; "a\r\nb" is
    // left as it is; a closing "\r" gains a "\n".
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QChar('\r') && (i + 1 >= t.size() || t[i + 1] != QChar('\n')))
            t.insert(++i, QChar('\n'));
    return t;
}

}  // namespace

Tffplan::Tffplan(TSesja& sesja, QWidget* parent)
    : QMainWindow(parent), TOknoSiatki(sesja, *this, kOknoPlan), jedyne_(ffplan, this),
      obserwacja_(sesja, [this](const TZakresZmiany& z) { PoZmianiePlanu(z); })
{
    setObjectName(QStringLiteral("ffplan"));
    setWindowTitle(QStringLiteral("Plan"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Zbuduj();
    sesja_.Edytor = this;
    sesja_.Plan.Kontrolki = this;
}

Tffplan::~Tffplan()
{
    if (sesja_.Plan.Kontrolki == this)
        sesja_.Plan.Kontrolki = nullptr;
    if (sesja_.Edytor == this)
        sesja_.Edytor = nullptr;
}

// ---- building the window ---------------------------------------------------------------

namespace {

using P = TPolecenieEdytora;
constexpr int Id(P p) { return static_cast<int>(p); }
// An empty key sequence for table rows with no shortcut.
const QKeySequence kBrak;

// Menus "&Plik" (Plik1), "&Edycja" (Edycja1), the menu bar's "&Info" and
// "&Opcje", "&Co widać?" (Kolory1); the context menu; the tool buttons.
const TOpisPolecenia kPoleceniaEdytora[] = {
    {Id(P::Wpisz), "Edycja1", "Wpiszwzaznaczenie1", "Wpisz w zaznaczenie", QKeySequence(Qt::Key_Insert),
     "Wpiszwzaznaczenie2", "Wpisz w zaznaczenie", "SpeedButton2", "Dodaj wpisy", "+"},
    {Id(P::WpiszWiersz), "Edycja1", "Wpiszwiersz1", "Wpisz wiersz", QKeySequence(Qt::SHIFT | Qt::Key_Insert),
     "Wpiszwiersz2", "Wpisz wiersz"},
    {Id(P::Wsad), "Edycja1", "Przygotujwsad1", "Przygotuj wsad i wpisz", QKeySequence(Qt::CTRL | Qt::Key_W),
     "Przygotujwsad2", "Wpisz w przygotowany wsad"},
    {Id(P::Automat), "Edycja1", "Automat1", "Zaprogramuj automat", QKeySequence(Qt::CTRL | Qt::Key_A), "Automat2",
     "Zaprogramuj automat wpisujący"},
    {Id(P::Najlepsze), "Edycja1", "Najlepsze1", "Znajdź najlepsze w zaznaczeniu", QKeySequence(Qt::CTRL | Qt::Key_N),
     "Najlepsze2", "Znajdź najlepsze w zaznaczeniu"},
    // Ctrl+S saves here as in the main window; the key S on a cell gives rooms.
    {Id(P::Sale), "Edycja1", "Zmiensale1", "Zmień sale", kBrak, "Zmiensale2", "Zmień salę", "SpeedButton4",
     "Wpisz (zmień) sale w zaznaczonych oczkach", "S"},
    {Id(P::Usun), "Edycja1", "Usunwpisy1", "Usuń przedmioty i sale", QKeySequence(Qt::Key_Delete), "Usunwpisy2",
     "Usuń zaznaczone wpisy", "SpeedButton3", "Usuń wpisy", "−"},
    {kSeparator, "Edycja1", nullptr, nullptr, kBrak, "-"},
    {Id(P::Blokuj), "Edycja1", "Blokuj1", "&Blokuj/Odblokuj oczko", QKeySequence(Qt::CTRL | Qt::Key_B), "Blokuj2",
     "Zablokuj / Odblokuj", "SpeedButton5", "Zablokuj wpis", "B"},
    {Id(P::Odblokuj), "Edycja1", "Odblokujwszystkie1", "&Odblokuj wszystkie oczka", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {Id(P::Zakaz), "Edycja1", "Zakaz1", "Wstaw &zakaz wpisu", QKeySequence(Qt::CTRL | Qt::Key_Z), "Zakaz2",
     "Zakaz wpisu", "SpeedButton6", "Zakaz wpisu", "Z"},
    {Id(P::Retusz), "Edycja1", "Retusz1", "&Retuszuj oczko", QKeySequence(Qt::CTRL | Qt::Key_R), "Retusz2", "Retuszuj",
     "SpeedButton13", "Retusz oczka", "R"},
    {kSeparator, "Edycja1", nullptr, nullptr},
    {Id(P::Cofnij), "Edycja1", "Cofnij1", "&Cofnij operację", QKeySequence(Qt::ALT | Qt::Key_Backspace)},
    {Id(P::Przywroc), "Edycja1", "Przywroc1", "&Przywróć operację",
     QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Backspace)},
    {Id(P::Druk), "Plik1", "Drukuj1", "&Drukuj", kBrak, nullptr, nullptr, "SpeedButton9", "Wydruk", "D"},
    {Id(P::Internet), "Plik1", "Internet1", "Eksportuj do &Internetu", kBrak, nullptr, nullptr, "SpeedButton12",
     "Plan do Internetu", "www"},
    {Id(P::Excel), "Plik1", "Excel1", "Eksportuj do &Excela", kBrak, nullptr, nullptr, "SpeedButton14",
     "Plan do Excela", "xls"},
    {Id(P::Word), "Plik1", "Word1", "Eksportuj do &Worda", kBrak, nullptr, nullptr, "SpeedButton15", "Plan do Worda",
     "rtf"},
    {Id(P::Xml), "Plik1", "Xml1", "Eksportuj do formatu &XML", kBrak, nullptr, nullptr, "SpeedButton17", "Plan do XML",
     "xml"},
    {kSeparator, "Plik1", nullptr, nullptr},
    {Id(P::ZapiszJako), "Plik1", "Zapiszjako1", "Z&apisz pod nową nazwą"},
    {Id(P::Zapisz), "Plik1", "Zapisz1", "&Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {kSeparator, "Plik1", nullptr, nullptr},
    // Esc closes the window (handled as a window key; the item shows no key)
    {Id(P::Koniec), "Plik1", "Koniec1", "&Koniec", kBrak, nullptr, nullptr, "SpeedButton10", "Zamknij", "X"},
    {Id(P::Zaawansowanie), "", "Info1", "&Info", kBrak, nullptr, nullptr, "SpeedButton7", "Informacje o zaawansowaniu",
     "i"},
    {Id(P::Opcje), "", "Opcje1", "&Opcje", kBrak, nullptr, nullptr, "SpeedButton8", "Opcje", "O"},
    {Id(P::PodsumowanieOddzialow), nullptr, "PodsumowanieOddzialow", "Podsumowanie - oddziały", kBrak, nullptr, nullptr,
     "SpeedButton19", "Podsumowanie - oddziały", "ΣG"},
    {Id(P::PodsumowanieNauczycieli), nullptr, "PodsumowanieNauczycieli", "Podsumowanie - nauczyciele", kBrak, nullptr,
     nullptr, "SpeedButton20", "Podsumowanie - nauczyciele", "ΣN"},
    {Id(P::Ical), nullptr, "Ical", "Plan do formatu ical (Google kalendarz)", kBrak, nullptr, nullptr, "SpeedButton18",
     "Plan do formatu ical (Google kalendarz)", "ics"},
    {Id(P::Pomniejsz), "Kolory1", "Pomniejsz1", "Pomniejsz", kBrak, nullptr, nullptr, "SmallButton8", "Pomniejsz",
     "−Z"},
    {Id(P::Powieksz), "Kolory1", "Powieksz1", "Powiększ", kBrak, nullptr, nullptr, "SmallButton9", "Powiększ", "+Z"},
};

// The tool buttons in the panel's order, two to a row.
// clang-format off
constexpr P kPrzyciskiEdytora[] = {
    P::Wpisz, P::Usun, P::Sale, P::Blokuj, P::Zakaz, P::Retusz, P::Zaawansowanie, P::PodsumowanieOddzialow,
    P::PodsumowanieNauczycieli, P::Opcje, P::Druk, P::Internet, P::Excel, P::Word, P::Xml, P::Ical,
    P::Pomniejsz, P::Powieksz, P::Koniec,
};
// clang-format on

// The grid's keys on a body cell, in the grid's key codes: the first row
// whose key matches with its modifiers held runs its command. Menu shortcuts
// and the window's keys come first; Ctrl+A is the automat's menu shortcut.
const TKlawiszPolecenia kKlawiszeSiatki[] = {
    {'A', ssCtrl, Id(P::Automat)},
    {'W', 0, Id(P::Wsad)},
    {'P', 0, Id(P::Wpisz)},
    {VK::Insert, 0, Id(P::Wpisz)},
    {VK::Delete, 0, Id(P::Usun)},
    {'S', 0, Id(P::Sale)},
    {'B', 0, Id(P::Blokuj)},
    {'Z', 0, Id(P::Zakaz)},
    {'R', 0, Id(P::Retusz)},
    {VK::Add, ssCtrl, Id(P::Powieksz)},
    {VK::Subtract, ssCtrl, Id(P::Pomniejsz)},
};

// The command of a left click on the cell that already holds the cursor.
constexpr P kKlikNaKursorze = P::Wpisz;

// Commands that open a window another part of the program supplies.
// clang-format off
constexpr P kZewnetrzne[] = {P::Wsad, P::Automat, P::Najlepsze, P::Zaawansowanie, P::PodsumowanieOddzialow,
                             P::PodsumowanieNauczycieli, P::Opcje, P::Druk, P::Internet, P::Excel, P::Word,
                             P::Xml, P::Ical};
// clang-format on

}  // namespace

QAction* Tffplan::DodajAkcje(QMenu* menu, const char* nazwa, const QString& tekst)
{
    // The action is a child of the window, which is how Akcja finds it again by object name.
    auto* a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    menu->addAction(a);
    return a;
}

void Tffplan::ZbudujPolecenia(QMenuBar* pasek)
{
    // Receives the items meant for the menu bar itself; the loop below adds those actions to the
    // bar after the drop-down menus.
    QMenu naPasku;
    // Menus are found by object name, so Plik1, Edycja1 and Kolory1 must exist before this runs;
    // Zbuduj calls it only after creating them.
    auto menu = [this](const QString& nazwa) { return findChild<QMenu*>(nazwa); };
    polecenia_ = std::make_unique<TPolecenia<P>>(this, kPoleceniaEdytora, menu, &naPasku, PopupMenu1, Panel1);
    // "&Info" and "&Opcje" follow the drop-down menus on the bar
    for (QAction* a : naPasku.actions())
        pasek->addAction(a);

    auto& p = *polecenia_;
    p.Obsluga(P::Wpisz, [this] { WpiszWZaznaczenie(); });
    p.Obsluga(P::WpiszWiersz, [this] { WpiszWiersz(); });
    p.Obsluga(P::Wsad, [this] { PrzygotujWsadIWpisz(); });
    p.Obsluga(P::Automat, [this] { ZaprogramujAutomat(); });
    p.Obsluga(P::Najlepsze, [this] { NajlepszeWZaznaczeniu(); });
    p.Obsluga(P::Sale, [this] { ZmienSale(); });
    p.Obsluga(P::Usun, [this] { UsunWpisy(); });
    p.Obsluga(P::Blokuj, [this] { BlokujOdblokuj(); });
    p.Obsluga(P::Odblokuj, [this] { OdblokujWszystkie(); });
    p.Obsluga(P::Zakaz, [this] { ZakazWpisu(); });
    p.Obsluga(P::Retusz, [this] { Retuszuj(); });
    p.Obsluga(P::Cofnij, [this] { Cofnij(); });
    p.Obsluga(P::Przywroc, [this] { Przywroc(); });
    // Printing hands the keyboard back to the grid afterwards, whatever the print window returned.
    p.Obsluga(P::Druk, [this] {
        Zewnetrzne(P::Druk);
        CellEdi1->setFocus();
    });
    for (P z : {P::Internet, P::Excel, P::Word, P::Xml, P::Ical, P::Zaawansowanie, P::PodsumowanieOddzialow,
                P::PodsumowanieNauczycieli})
        p.Obsluga(z, [this, z] { Zewnetrzne(z); });
    // Only an options window that returns true rebuilds the engine model and grid sizes and
    // repaints every cell.
    p.Obsluga(P::Opcje, [this] {
        if (Zewnetrzne(P::Opcje)) {
            Przebuduj();
            CellEdi1->OdswiezAll();
        }
    });
    // Without the main menu window (ffmenu null) saving from here does nothing.
    p.Obsluga(P::ZapiszJako, [this] {
        if (ffmenu)
            ffmenu->ZapiszJako(*this);
    });
    p.Obsluga(P::Zapisz, [this] {
        if (ffmenu)
            ffmenu->Zapisz(*this);
    });
    p.Obsluga(P::Koniec, [this] { close(); });
    p.Obsluga(P::Pomniejsz, [this] { Pomniejsz(); });
    p.Obsluga(P::Powieksz, [this] { Powieksz(); });
    // Each supplied-window command is enabled only while a window is registered for it, and the
    // retouch command only while a retouch editor is set; UstawDostepnosc re-reads these tests.
    for (P z : kZewnetrzne)
        p.Dostepnosc(z, [this, z] { return zewnetrzne_.count(z) != 0; });
    p.Dostepnosc(P::Retusz, [this] { return static_cast<bool>(edytorRetuszu_); });
    p.Klawisze(kKlawiszeSiatki);
    p.Sprawdz();
}

void Tffplan::Zbuduj()
{
    auto* srodek = new QWidget(this);
    auto* uklad = new QHBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    Panel1 = new QFrame(srodek);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(2, 2, 2, 2);
    panel->setSpacing(1);
    CheckBox1 = new QCheckBox(QStringLiteral("Auto"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(U("Pokazywać listę wyboru wariantu?"));
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    panel->addWidget(CheckBox1);
    // Runs for user clicks and for UstawAuto alike: the panel colour is deferred while UstawAuto
    // is setting the box, and in both cases the model's Auto option follows and ZmienionoAuto is
    // emitted.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool zaznaczone) {
        if (kolorPozniej_)
            KolorPaneluPozniej();
        else
            UstawKolorPanelu();
        if (zaznaczone)
            sesja_.Model.Opcje.WlaczAuto();
        else
            sesja_.Model.Opcje.WylaczAuto();
        emit ZmienionoAuto(zaznaczone);
    });

    uklad->addWidget(Panel1);
    // The grid takes all spare width; the panel keeps its own.
    uklad->addWidget(CellEdi1, 1);
    setCentralWidget(srodek);

    // ---- menus ----
    QMenuBar* pasek = menuBar();
    QMenu* plik = pasek->addMenu(QStringLiteral("&Plik"));
    plik->setObjectName(QStringLiteral("Plik1"));
    QMenu* edycja = pasek->addMenu(QStringLiteral("&Edycja"));
    edycja->setObjectName(QStringLiteral("Edycja1"));
    Kolory1 = pasek->addMenu(U("&Co widać?"));
    Kolory1->setObjectName(QStringLiteral("Kolory1"));
    QMenu* okna = pasek->addMenu(QStringLiteral("Okna po&mocnicze"));
    okna->setObjectName(QStringLiteral("OknaPomocnicze1"));
    // The grid's context menu, handed to TPolecenia for its entries and shown on a right click set
    // up in ZbudujSiatke.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    // "&Co widać?": the view settings, then zooming from the command table
    auto widok = [&](const char* nazwa, const QString& tekst, bool TWidokPlanu::*pole) {
        // Each view item mirrors one bool of widok_ through a member pointer and starts ticked as
        // that field is.
        QAction* a = DodajAkcje(Kolory1, nazwa, tekst);
        a->setCheckable(true);
        a->setChecked(widok_.*pole);
        connect(a, &QAction::toggled, this, [this, pole](bool v) {
            // The equality test skips the repaint when the field already holds the value.
            if (widok_.*pole == v)
                return;
            widok_.*pole = v;
            // the info panel's item only ticks
            if (pole != &TWidokPlanu::Mikrookienko)
                ZmienionoWidok();
        });
    };
    widok("Informacjaskondensowana", QStringLiteral("Informacja skondensowana"), &TWidokPlanu::Skondensowana);
    widok("InfoPanel1", U("Mikrookienko towarzyszące"), &TWidokPlanu::Mikrookienko);
    Kolory1->addSeparator();
    widok("Pokazujnauczyciela", QStringLiteral("Pokazuj nauczyciela"), &TWidokPlanu::PokazujNauczyciela);
    widok("Pokazujoddzial", U("Pokazuj grupę studencką"), &TWidokPlanu::PokazujGrupe);
    widok("Pokazujprzedmiot", QStringLiteral("Pokazuj przedmiot"), &TWidokPlanu::PokazujPrzedmiot);
    widok("Pokazujsale", U("Pokazuj salę"), &TWidokPlanu::PokazujSale);
    Kolory1->addSeparator();
    grupaKolorow_ = new QActionGroup(this);
    grupaKolorow_->setExclusive(true);
    auto kolor = [&](const char* nazwa, const QString& tekst, TKolorowanie k) {
        QAction* a = DodajAkcje(Kolory1, nazwa, tekst);
        a->setCheckable(true);
        // The colour mode's value is kept on the item so UstawWidok can tick the matching one.
        a->setData(static_cast<int>(k));
        a->setChecked(widok_.Kolor == k);
        grupaKolorow_->addAction(a);
        // The exclusive group toggles two items on each change; only the one turned on, and only
        // if the mode differs, updates widok_ and repaints.
        connect(a, &QAction::toggled, this, [this, k](bool v) {
            if (!v || widok_.Kolor == k)
                return;
            widok_.Kolor = k;
            ZmienionoWidok();
        });
    };
    kolor("NauczKolor", QStringLiteral("Kolor nauczyciela"), TKolorowanie::Nauczyciel);
    kolor("OddzKolor", QStringLiteral("Kolor grupy studenckiej"), TKolorowanie::Grupa);
    kolor("PrzedmKolor", QStringLiteral("Kolor przedmiotu"), TKolorowanie::Przedmiot);
    kolor("SalaKolor", QStringLiteral("Kolor sali"), TKolorowanie::Sala);
    kolor("BezKoloru", QStringLiteral("&Bez kolorów"), TKolorowanie::Brak);
    Kolory1->addSeparator();

    // Comes after the menus it looks up by name and before the tool buttons it supplies.
    ZbudujPolecenia(pasek);

    // companion windows
    for (int i = 0; i < kOkienPomocniczych; ++i) {
        const auto& o = kPomocnicze[i];
        QAction* a = DodajAkcje(okna, o.menu, U(o.tekst));
        a->setCheckable(true);
        const R r = o.rodzaj;
        // The item toggles its companion window by kind; menuPomocnicze_ keeps it at that kind's
        // index for UstawDostepnosc.
        connect(a, &QAction::triggered, this, [this, r] { Bezpiecznie([this, r] { PrzelaczOknoPomocnicze(r); }); });
        menuPomocnicze_[IndeksPomocniczego(r)] = a;
    }

    // ---- tool buttons ----
    auto* przyciski = new QGridLayout;
    przyciski->setSpacing(1);
    // Two buttons per row in table order: the nineteenth, Koniec at n = 18, lands alone in row 9,
    // column 0.
    int n = 0;
    for (P polecenie : kPrzyciskiEdytora) {
        przyciski->addWidget(polecenia_->Przycisk(polecenie), n / 2, n % 2);
        ++n;
    }
    panel->addLayout(przyciski);

    auto* towarzyszace = new QGridLayout;
    towarzyszace->setSpacing(1);
    for (int i = 0; i < kOkienPomocniczych; ++i) {
        const auto& o = kPomocnicze[i];
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(o.przycisk));
        b->setToolTip(U(o.podpowiedz));
        b->setText(QString::fromLatin1(o.napis));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCheckable(true);
        // the click toggled the button already: the refresh follows it
        connect(b, &QToolButton::clicked, this, [this] { Bezpiecznie([this] { OdswiezOknaPomocnicze(); }); });
        // The same two-column layout for the companion buttons, kept by kind in Pomocnicze.
        towarzyszace->addWidget(b, i / 2, i % 2);
        Pomocnicze[IndeksPomocniczego(o.rodzaj)] = b;
    }
    panel->addLayout(towarzyszace);
    panel->addStretch(1);

    // UstawDostepnosc needs the commands, the companion buttons and their menu items, so it runs
    // after all of them exist.
    ZbudujSiatke();
    UstawKolorPanelu();
    UstawDostepnosc();
    resize(900, 600);
}

void Tffplan::ZbudujSiatke()
{
    // sizes, fixed counts and fonts come with the base, as the form sets them
    TCellEdi& g = *CellEdi1;
    g.UstawOptions(kDomyslneOpcje);
    g.SchowekFile = true;
    // the window's keys come before the grid's (the menus' shortcuts before both)
    PodgladajKlawisze();
    // Right clicks open PopupMenu1 at the click, mapped from grid to screen coordinates.
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(CellEdi1->mapToGlobal(p)); });

    Celledi::Podlacz(g, *this);
}

void Tffplan::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    // OnGrafOczko reads BylRetusz for the body cells it paints, so the value is that of the last
    // cell whose text was asked for.
    BylRetusz = OczkoPlanu(sesja_.Model, sesja_.Plan, widok_, KoloryTabel(), x, y, a);
    // Header texts in row 0 get every lone carriage return widened to a line-break pair.
    if (y == 0)
        for (auto& p : a.Podoczka)
            p.Tekst = ZlamaniaLinii(p.Tekst);
}

void Tffplan::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0)
{
    if (x < 0 || y < 0)
        return;
    // Retouch marks are asked for only on body cells, and only while the last computed cell had a
    // retouch.
    const auto z = ZnacznikiPlanu(sesja_.Model, sesja_.Plan, x, y, x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysIo(y),
                                  y >= 1 && x >= 1 && BylRetusz);
    if (!z.empty())
        CellEdi1->RysujZnaczniki(z);
}

void Tffplan::OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& t, TPamiecSchowka*)
{
    t = SchowekPlanu(sesja_.Model, sesja_.Plan, widok_, KoloryTabel(), x, y);
}

void Tffplan::OnLeftTopAkcja(TCellEdiModel*, int, TShiftState)
{
    // The grid's top-left corner opens the grid options window; the session hears of a change only
    // when that window returns true.
    Bezpiecznie([this] {
        if (Zewnetrzne(P::OpcjeKraty))
            sesja_.PoZmianie();
    });
}

// A key or a click on a body cell; header cells do nothing. A matched key is
// consumed, even when its command is disabled; a click leaves the key alone.
// After every event on a body cell the companion windows follow, unless the
// command raised a numbered message.
void Tffplan::OnAkcja(TCellEdiModel*, int x, int y, std::uint16_t& k, int b, TShiftState sh)
{
    if (x < 1 || y < 1)
        return;
    Bezpiecznie([&] {
        JednymOdswiezeniem([&] {
            // A click runs the same command as Insert on the cursor cell; other buttons only
            // refresh.
            if (b != 0) {
                // only the left button acts
                if (b == 1)
                    polecenia_->UruchomZSiatki(kKlikNaKursorze);
            } else if (const auto polecenie = polecenia_->PolecenieKlawisza(k, sh)) {
                polecenia_->UruchomZSiatki(*polecenie);
                // Clearing the key keeps the grid from acting on it as well.
                k = 0;
            }
            OdswiezOknaPomocnicze();
        });
    });
}

void Tffplan::OnZmianaKomorki(TCellEdiModel*, int, int)
{
    // Every cursor move refreshes the companion windows.
    Bezpiecznie([this] { OdswiezOknaPomocnicze(); });
}

void Tffplan::OnMyszRuszona(TCellEdiModel*, int x, int y, int, int) { MyszRuszona(x, y); }

void Tffplan::UstawKolorPanelu()
{
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, NaQColor(CheckBox1->isChecked() ? kPanelAuto : kPanelBezAuto));
    Panel1->setPalette(p);
}

void Tffplan::KolorPaneluPozniej()
{
    // Several requests before the event loop runs collapse into one queued repaint of the panel,
    // made after the current handler returns.
    if (kolorZalegly_)
        return;
    kolorZalegly_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            kolorZalegly_ = false;
            UstawKolorPanelu();
        },
        Qt::QueuedConnection);
}

void Tffplan::UstawDostepnosc()
{
    polecenia_->Odswiez();
    for (const auto& o : kPomocnicze) {
        // A companion with no window is greyed in the panel and the menu, and its button unticked,
        // so it never shows as open.
        const bool jest = okna_[o.rodzaj] != nullptr;
        const std::size_t i = IndeksPomocniczego(o.rodzaj);
        Pomocnicze[i]->setEnabled(jest);
        menuPomocnicze_[i]->setEnabled(jest);
        if (!jest)
            Pomocnicze[i]->setChecked(false);
    }
}

void Tffplan::UstawOkno(TPolecenieEdytora polecenie, std::function<bool()> pokaz)
{
    // An empty function unregisters the command: UstawOkno(P::Druk, {}) greys printing at once
    // through UstawDostepnosc.
    if (pokaz)
        zewnetrzne_[polecenie] = std::move(pokaz);
    else
        zewnetrzne_.erase(polecenie);
    UstawDostepnosc();
}

void Tffplan::UstawEdytorRetuszu(TEdytorRetuszu f)
{
    edytorRetuszu_ = std::move(f);
    UstawDostepnosc();
}

// The info panel has no command of its own, so availability is not refreshed here.
void Tffplan::UstawInfoPanel(TInfoPanel p) { infoPanel_ = std::move(p); }

void Tffplan::MyszRuszona(int x, int y)
{
    // With the micro-window view off, each mouse move closes any open info panel.
    if (!widok_.Mikrookienko) {
        if (infoPanel_.Zamknij)
            infoPanel_.Zamknij();
        return;
    }
    const TModel& m = sesja_.Model;
    // Header cells and columns past the last group show nothing; x - 1 is the group index.
    if (!infoPanel_.Pokaz || x < 1 || y < 1 || x - 1 >= m.Oddzialy.Ile())
        return;
    // Row y - 1 is the relative row; the panel gets the absolute slot, and only for slots shown.
    const int s = m.Dni.NaBezwzgledny(y - 1);
    if (!MomentWidoczny(m, s))
        return;
    // CellRectQ takes the one-higher coordinates: hovering group 0 on row 1 asks for rectangle (2,
    // 2); that rectangle is in viewport coordinates, the grid's in its own.
    const QRect r = CellEdi1->CellRectQ(x + 1, y + 1);
    const QRect oczko(CellEdi1->viewport()->mapToGlobal(r.topLeft()), r.size());
    const QRect siatka(CellEdi1->mapToGlobal(QPoint(0, 0)), CellEdi1->size());
    infoPanel_.Pokaz(x - 1, s, oczko, siatka);
}

bool Tffplan::Zewnetrzne(TPolecenieEdytora polecenie)
{
    auto it = zewnetrzne_.find(polecenie);
    // An unregistered command counts as declined.
    return it != zewnetrzne_.end() && it->second();
}

QAction* Tffplan::Akcja(const QString& nazwa) const { return nazwa.isEmpty() ? nullptr : findChild<QAction*>(nazwa); }

TKoloryTabel Tffplan::KoloryTabel() const
{
    TKoloryTabel k;
    k.OczkoDni = sesja_.Okna.Dni.Uklad.OczkoKolor;
    k.OczkoOddz = sesja_.Okna.Oddz.Uklad.OczkoKolor;
    return k;
}

// ---- showing, rebuilding, the window block -------------------------------------------

void Tffplan::Pokaz()
{
    // Rebuilds before showing in both cases; a hidden window gets the grid's focus in showEvent, a
    // visible one is raised, focused and repainted here.
    Przebuduj();
    if (!isVisible()) {
        show();
    } else {
        raise();
        activateWindow();
        CellEdi1->setFocus();
        CellEdi1->OdswiezAll();
    }
}

void Tffplan::UstawRozmiary() { RozmiaryEdytora(*CellEdi1, sesja_.Model, fixedCols_, fixedRows_); }

void Tffplan::Przebuduj()
{
    // The plan is recomputed before the sizes and the companions, which read it.
    sesja_.Plan.Przelicz();
    UstawRozmiary();
    OdswiezOknaPomocnicze();
    CellEdi1->OdswiezAll();
}

bool Tffplan::Widoczny() const { return isVisible(); }

Celledi::TCellEdiModel& Tffplan::SiatkaDoEksportu() { return *CellEdi1; }

TKursorPlanu Tffplan::KursorPlanu() const { return {CellEdi1->Kurx(), CellEdi1->Kury()}; }

void Tffplan::UstawKursorPlanu(const TKursorPlanu& k) { CellEdi1->UstawKursor(k.Kolumna, k.Wiersz); }

void Tffplan::ZapiszPola(TStanOkien& st)
{
    // the view settings of a record not applied yet stay as read
    if (StanOczekuje())
        return;
    TStanPlanu& p = st.Plan;
    p.Skondensowana = widok_.Skondensowana;
    p.Mikrookienko = widok_.Mikrookienko;
    p.PokazujNauczyciela = widok_.PokazujNauczyciela;
    p.PokazujGrupe = widok_.PokazujGrupe;
    p.PokazujPrzedmiot = widok_.PokazujPrzedmiot;
    p.PokazujSale = widok_.PokazujSale;
    // The colour mode is stored as a code, read back with KolorowanieZKodu.
    p.TrybKoloru = KodKolorowania(widok_.Kolor);
}

// Only kept here; PoZastosowaniu applies it once the record takes effect.
void Tffplan::PrzyjmijPola(const TStanOkien& st) { stan_ = st.Plan; }

void Tffplan::PoZastosowaniu(bool uklad)
{
    // After a layout was applied the fixed header counts are read from the grid with a floor of
    // one: a grid reporting 0 fixed columns keeps 1.
    if (uklad) {
        fixedCols_ = std::max(1, CellEdi1->FixedCols());
        fixedRows_ = std::max(1, CellEdi1->FixedRows());
    }
    // The view changes only when the file carried the plan's view block.
    if (stan_.WidokOdczytany) {
        // Starts from the current view so fields the record lacks keep their values.
        TWidokPlanu w = widok_;
        w.Skondensowana = stan_.Skondensowana;
        w.Mikrookienko = stan_.Mikrookienko;
        w.PokazujNauczyciela = stan_.PokazujNauczyciela;
        w.PokazujGrupe = stan_.PokazujGrupe;
        w.PokazujPrzedmiot = stan_.PokazujPrzedmiot;
        w.PokazujSale = stan_.PokazujSale;
        KolorowanieZKodu(stan_.TrybKoloru, w.Kolor);
        UstawWidok(w);
    }
    UstawRozmiary();
    CellEdi1->OdswiezAll();
}

void Tffplan::UstawWidok(const TWidokPlanu& w)
{
    widok_ = w;
    // The object names given to the view items in Zbuduj, paired with their new states.
    const std::pair<const char*, bool> znaczniki[] = {
        {"Informacjaskondensowana", w.Skondensowana}, {"InfoPanel1", w.Mikrookienko},
        {"Pokazujnauczyciela", w.PokazujNauczyciela}, {"Pokazujoddzial", w.PokazujGrupe},
        {"Pokazujprzedmiot", w.PokazujPrzedmiot},     {"Pokazujsale", w.PokazujSale},
    };
    for (const auto& [n, v] : znaczniki) {
        QAction* a = Akcja(QString::fromLatin1(n));
        // Blocking signals keeps the toggled handlers from repainting once per item; one repaint
        // follows at the end.
        QSignalBlocker blok(a);
        a->setChecked(v);
    }
    for (QAction* a : grupaKolorow_->actions()) {
        QSignalBlocker blok(a);
        // The item whose stored mode equals w.Kolor is ticked, the rest unticked.
        a->setChecked(a->data().toInt() == static_cast<int>(w.Kolor));
    }
    CellEdi1->OdswiezAll();
}

void Tffplan::ZmienionoWidok()
{
    CellEdi1->OdswiezAll();
    OdswiezOknaPomocnicze();
}

void Tffplan::showEvent(QShowEvent* e)
{
    // the waiting record was applied as the window showed
    QMainWindow::showEvent(e);
    CellEdi1->setFocus();
}

void Tffplan::closeEvent(QCloseEvent* e)
{
    // Closing the editor closes its companion windows and the info panel with it.
    ZamknijPomocnicze();
    if (infoPanel_.Zamknij)
        infoPanel_.Zamknij();
    QMainWindow::closeEvent(e);
}

bool Tffplan::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Keypad keys never toggle companion windows; other keys that PomocniczeKlawisza maps do, and
    // are consumed.
    if (!(k.modifiers() & Qt::KeypadModifier))
        if (const auto rodzaj = PomocniczeKlawisza(k.key())) {
            Bezpiecznie([this, r = *rodzaj] { PrzelaczOknoPomocnicze(r); });
            return true;
        }
    return false;
}

// ---- the "Auto" box ---------------------------------------------------------------------

bool Tffplan::AutoZaznaczone() const { return CheckBox1->isChecked(); }

void Tffplan::UstawAuto(bool zaznaczone)
{
    // Marks the change as made by code so the toggled handler defers the panel colour; the model
    // option and ZmienionoAuto still follow when the state changes.
    kolorPozniej_ = true;
    CheckBox1->setChecked(zaznaczone);
    kolorPozniej_ = false;
}

// ---- cursor cell ---------------------------------------------------------------------------

int Tffplan::GrupaKursora() const { return static_cast<std::int16_t>(CellEdi1->Kurx() - 1); }

// The cursor row minus the header, turned from relative row into absolute slot.
int Tffplan::MomentKursora() const { return sesja_.Model.Dni.NaBezwzgledny(CellEdi1->Kury() - 1); }

int Tffplan::NauczycielKursora() const
{
    return sesja_.Model.Prog.NauczycielOczka(sesja_.Model, GrupaKursora(), MomentKursora());
}

int Tffplan::SalaKursora() const
{
    // The header column gives group -1 and so no room; otherwise the first room entered at the
    // cursor's slot, or kBrakIndeksu when none is.
    const int g = GrupaKursora();
    if (g < 0 || g >= sesja_.Model.Oddzialy.Ile())
        return kBrakIndeksu;
    const TOddz& o = sesja_.Model.Oddzialy[g];
    const int s = MomentKursora();
    return o.Sale.IleWpisow(s) > 0 ? o.Sale.Wpis(s, 0) : kBrakIndeksu;
}

// ---- commands -----------------------------------------------------------------------------

void Tffplan::Operacja(TOperacja op)
{
    TObszarPlanu o;
    // A selection that gives no plan area leaves the plan, the batch and the grid untouched.
    if (!ObszarZaznaczenia(sesja_.Model, CellEdi1->Selection(), o))
        return;
    // The selection becomes the batch's marked area before the plan operation runs.
    sesja_.Wsad.ZaznaczObszar(o.PierwszaGrupa, o.PierwszyMoment, o.OstatniaGrupa, o.OstatniMoment);
    TPolecenieOkna polecenie(sesja_, *this);
    int n = 0;
    switch (op) {
    case TOperacja::Wpisz: {
        // Only entering shows the hourglass, for the length of the call.
        KlepsydrKursor klepsydra;
        n = sesja_.Plan.WpiszWsad(kPozycjaPoOstatnim);
        break;
    }
    case TOperacja::Usun: n = sesja_.Plan.UsunWsad(kPozycjaOstatni); break;
    case TOperacja::Sale: n = sesja_.Plan.WpiszSale(kPozycjaOstatni); break;
    }
    // A count below two repaints the cursor cell, its row and, except for rooms, its column; more
    // repaints everything. So n = 1 after Usun repaints cell, row and column, n = 5 the whole
    // grid.
    if (n < 2) {
        CellEdi1->OdswiezCell(CellEdi1->Kurx(), CellEdi1->Kury());
        CellEdi1->OdswiezRow(CellEdi1->Kury());
        if (op != TOperacja::Sale)
            CellEdi1->OdswiezCol(CellEdi1->Kurx());
    } else {
        CellEdi1->OdswiezAll();
    }
    // A Kursor-scoped change: PoZmianiePlanu answers it by refreshing the companions.
    sesja_.PoZmianie({TZakresZmiany::Kursor});
}

void Tffplan::WpiszWZaznaczenie() { Operacja(TOperacja::Wpisz); }

void Tffplan::WpiszWiersz()
{
    // Selection row one above the cursor's row number: with the cursor on row 4 and 3 groups the
    // selection is columns 2 to 4 of row 5, every group of that slot.
    const int wiersz = CellEdi1->Kury() + 1;
    CellEdi1->UstawSelection({2, wiersz, sesja_.Model.Oddzialy.Ile() + 1, wiersz});
    Operacja(TOperacja::Wpisz);
}

void Tffplan::PrzygotujWsadIWpisz()
{
    // The batch window must be registered and return true, or nothing is entered.
    if (!Zewnetrzne(P::Wsad))
        return;
    {
        // The block ends the command scope and the hourglass before the change is reported.
        TPolecenieOkna polecenie(sesja_, *this);
        KlepsydrKursor klepsydra;
        const int n = sesja_.Plan.WpiszWsad(kPozycjaPoOstatnim);
        if (n < 2) {
            CellEdi1->OdswiezCell(CellEdi1->Kurx(), CellEdi1->Kury());
            CellEdi1->OdswiezRow(CellEdi1->Kury());
            CellEdi1->OdswiezCol(CellEdi1->Kurx());
        } else {
            CellEdi1->OdswiezAll();
        }
    }
    sesja_.PoZmianie({TZakresZmiany::Kursor});
}

void Tffplan::ZaprogramujAutomat()
{
    // The automat's result is ignored; grid and companions are refreshed either way.
    Zewnetrzne(P::Automat);
    CellEdi1->OdswiezAll();
    OdswiezOknaPomocnicze();
}

void Tffplan::NajlepszeWZaznaczeniu()
{
    // Checked before the hourglass and the area, so without the window nothing is marked.
    if (!zewnetrzne_.count(P::Najlepsze))
        return;
    KlepsydrKursor klepsydra;
    TObszarPlanu o;
    if (!ObszarZaznaczenia(sesja_.Model, CellEdi1->Selection(), o))
        return;
    sesja_.Wsad.ZaznaczObszar(o.PierwszaGrupa, o.PierwszyMoment, o.OstatniaGrupa, o.OstatniMoment);
    Zewnetrzne(P::Najlepsze);
}

void Tffplan::ZmienSale() { Operacja(TOperacja::Sale); }

void Tffplan::UsunWpisy() { Operacja(TOperacja::Usun); }

void Tffplan::BlokujOdblokuj()
{
    // Returns the cells whose lock changed, in cursor coordinates.
    const auto z = PrzelaczBlokady(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury(), CellEdi1->Selection());
    // A large selection is one repaint.
    if (z.size() > 2000)
        CellEdi1->OdswiezAll();
    else
        for (const auto& [x, y] : z)
            CellEdi1->OdswiezCell(x, y);
    // No change, no report.
    if (!z.empty())
        sesja_.PoZmianie();
}

void Tffplan::OdblokujWszystkie()
{
    ::OdblokujWszystkie(sesja_.Model);
    CellEdi1->OdswiezAll();
    sesja_.PoZmianie();
}

void Tffplan::ZakazWpisu()
{
    const auto z = PrzelaczZakazy(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury(), CellEdi1->Selection());
    if (z.size() > 2000)
        CellEdi1->OdswiezAll();
    else
        for (const auto& [x, y] : z)
            CellEdi1->OdswiezCell(x, y);
    // With nothing changed the companions are still refreshed; a change reports as Kursor, which
    // refreshes them through PoZmianiePlanu.
    if (z.empty())
        OdswiezOknaPomocnicze();
    else
        sesja_.PoZmianie({TZakresZmiany::Kursor});
}

void Tffplan::Retuszuj()
{
    int g = 0, s = 0;
    // Needs a retouch editor and a cursor on a body cell, which yields group g and slot s.
    if (!edytorRetuszu_ || !OczkoKursora(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury(), g, s))
        return;
    TTekstOczka a;
    // The cell's present text, converted to CP1250 bytes, is the editor's starting text, and
    // kKolorRetuszu its starting colour.
    OczkoPlanu(sesja_.Model, sesja_.Plan, widok_, KoloryTabel(), CellEdi1->Kurx(), CellEdi1->Kury(), a);
    std::string tekst = QStringNaCp1250(a.DajTekst(0));
    TColor kolor = kKolorRetuszu;
    // A declined editor changes nothing.
    if (!edytorRetuszu_(g, s, tekst, kolor))
        return;
    const TGridRect sel = CellEdi1->Selection();
    // The accepted text and colour go to every shown slot of every selected group, not only the
    // cursor cell. Selection column 3, row 4 is group 1 at relative row 2 and repaints cursor cell
    // (2, 3); columns past the last group end the loop, hidden slots are skipped.
    for (int col = std::max(sel.Left, 2); col <= sel.Right; ++col) {
        const int gi = col - 2;
        if (gi >= sesja_.Model.Oddzialy.Ile())
            break;
        for (int row = std::max(sel.Top, 2); row <= sel.Bottom; ++row) {
            const int si = sesja_.Model.Dni.NaBezwzgledny(row - 2);
            if (!MomentWidoczny(sesja_.Model, si))
                continue;
            sesja_.Model.Oddzialy[gi].Retusz.Ustaw(tekst, kolor, static_cast<unsigned int>(si));
            CellEdi1->OdswiezCell(col - 1, row - 1);
        }
    }
    sesja_.PoZmianie();
}

// A snapshot load keeps the modified flag as it was; the plan it brings back
// is not the saved file, so undo and redo mark the plan modified as every
// other command that changes it does (else a close after a save would not ask).
// The editor rebuilt for the snapshot and the command itself refresh the
// companion windows once.
void Tffplan::Cofnij()
{
    JednymOdswiezeniem([this] { PoCofaniu(sesja_.Cofanie.Cofnij()); });
}

void Tffplan::Przywroc()
{
    JednymOdswiezeniem([this] { PoCofaniu(sesja_.Cofanie.Przywroc()); });
}

void Tffplan::PoCofaniu(bool wczytano)
{
    // The grid is repainted even when nothing was loaded; a loaded snapshot reports a change, else
    // only the companions refresh.
    CellEdi1->OdswiezAll();
    if (wczytano)
        sesja_.PoZmianie({TZakresZmiany::Kursor});
    else
        OdswiezOknaPomocnicze();
}

void Tffplan::Zoom(bool wiekszy)
{
    // Zooming in stops at a cell wider than any screen: the grid adds the
    // sizes of all its cells up in pixels, and repeated steps would overflow.
    static constexpr int kNajwiekszeOczko = 4000;
    // Zooming in caps cells at kNajwiekszeOczko: 3900 grows to no more than 4000, and a size of
    // 4000 or more stays.
    auto rozmiar = [wiekszy](int r) {
        if (!wiekszy)
            return Pomniejszony(r);
        return r >= kNajwiekszeOczko ? r : std::min(Powiekszony(r), kNajwiekszeOczko);
    };
    TCellEdi& g = *CellEdi1;
    // Every column and row, headers included, is resized.
    for (int i = 0; i < g.Ilx(); ++i)
        g.UstawSzerIo(i, rozmiar(g.SzerIo(i)));
    for (int i = 0; i < g.Ily(); ++i)
        g.UstawWysIo(i, rozmiar(g.WysIo(i)));
    g.OdswiezAll();
}

void Tffplan::Pomniejsz() { Zoom(false); }

void Tffplan::Powieksz() { Zoom(true); }

// ---- changes of the plan ----------------------------------------------------------------

void Tffplan::PoZmianiePlanu(const TZakresZmiany& z)
{
    switch (z.Rodzaj) {
    case TZakresZmiany::Grupy:
        // A hidden window skips per-cell repaints; Pokaz repaints the whole grid through Przebuduj
        // before showing.
        if (!isVisible())
            break;
        // a group's cell at a slot of the shown range
        for (const auto& o : z.Oczka)
            if (o.Encja >= 0 && MomentWidoczny(sesja_.Model, o.Moment))
                CellEdi1->OdswiezCell(o.Encja + 1, sesja_.Model.Dni.NaWzgledny(o.Moment) + 1);
        break;
    case TZakresZmiany::Plan:
        if (isVisible())
            CellEdi1->OdswiezAll();
        break;
    case TZakresZmiany::Kursor: OdswiezOknaPomocnicze(); break;
    // a teacher's or a room's marks leave the editor's cells as they are
    case TZakresZmiany::Dane:
    case TZakresZmiany::Nauczyciele:
    case TZakresZmiany::Sale: break;
    }
}
