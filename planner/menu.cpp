/*
 * Builds and drives the planner's main window. The constructor lays out the tool buttons, guide
 * labels, progress bar and status bar, and ZbudujPolecenia wires every menu command to its Click
 * method. Commands whose windows are supplied elsewhere go through okna_: UstawOkno fills it,
 * Uruchom runs it, and they stay disabled until registered. Commands that drop the plan first pass
 * ZapytajOZapis, data commands first pass Warunki, and most end with UstawPostep(-1, -1) to
 * recount placed hours. The first show reopens the start plan and sets up undo; closing asks about
 * saving and writes the settings.
 */
#include "planner/menu.h"

#include "dataentry/kontrola.h"
#include "gui/fpomoc.h"
#include "gui/pl_err.h"
#include "gui/polozenie.h"
#include "gui/przynaleznosc.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "model/pomoc.h"
#include "planner/pllosa.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Set in the constructor; the destructor resets it only while it still points at this window.
Tffmenu* ffmenu = nullptr;

namespace {

const QString kRok = QStringLiteral("2025");

// A tool button's glyph: a few letters on a coloured disc.
QIcon IkonaZLiter(const QString& litery, QColor kolor)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(kolor);
    g.setPen(kolor.darker(140));
    g.drawEllipse(2, 2, 28, 28);
    QFont f = g.font();
    f.setBold(true);
    // Two or more letters, such as "Pn", get a 12-pixel font so they fit the 28-pixel disc; a
    // single letter gets 16 pixels.
    f.setPixelSize(litery.size() > 1 ? 12 : 16);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, litery);
    return QIcon(p);
}

}  // namespace

Tffmenu::Tffmenu(TSesja& sesja, Tffpllosa& pllosa, QWidget* parent)
    : QMainWindow(parent), sesja_(sesja), pllosa_(pllosa), drukarka_(std::make_unique<QPrinter>())
{
    ffmenu = this;
    setObjectName(QStringLiteral("ffmenu"));
    setWindowTitle(QStringLiteral("Plan Zajęć"));
    UstawKontekstPomocy(this, kKontekstSpisuTresci);
    // The window becomes the plan's progress sink, so plan work can move the bar through
    // UstawPostep. The destructor clears it only if no other sink has taken over.
    sesja_.Plan.Postep = this;
    sesja_.Zarejestruj(this);
    // A file name reported by the plan reader lands in the status bar.
    connect(&pllosa_, &Tffpllosa::PokazNazwe, this, &Tffmenu::UstawStatus);

    auto* srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("Srodek"));
    auto* panel = new QFrame(srodek);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    // polecenia_ is created inside this call, so it must run before the loop below asks it for the
    // tool buttons.
    ZbudujPolecenia(panel);

    // ---- tool buttons, guide labels, progress bar, status bar ----
    auto* kolumna = new QVBoxLayout(panel);
    kolumna->setContentsMargins(3, 3, 3, 3);
    kolumna->setSpacing(2);
    struct TWyglad {
        TPolecenieMenu polecenie;
        const char* litery;
        QColor kolor;
    };
    const TWyglad przyciski[] = {
        {TPolecenieMenu::Zapis, "Z", QColor(0x2e, 0x7d, 0x32)},
        {TPolecenieMenu::Opcje, "O", QColor(0x55, 0x55, 0x55)},
        {TPolecenieMenu::Dni, "D", QColor(0x15, 0x65, 0xc0)},
        {TPolecenieMenu::Nauczyciele, "N", QColor(0x15, 0x65, 0xc0)},
        {TPolecenieMenu::Oddzialy, "G", QColor(0x15, 0x65, 0xc0)},
        {TPolecenieMenu::Przedmioty, "P", QColor(0x15, 0x65, 0xc0)},
        {TPolecenieMenu::Izby, "I", QColor(0x15, 0x65, 0xc0)},
        {TPolecenieMenu::Prog, "Pn", QColor(0x6a, 0x1b, 0x9a)},
        {TPolecenieMenu::Sposreal, "Sr", QColor(0x6a, 0x1b, 0x9a)},
        {TPolecenieMenu::Przydz, "Pc", QColor(0x6a, 0x1b, 0x9a)},
        {TPolecenieMenu::Plan, "Pl", QColor(0xc6, 0x28, 0x28)},
        {TPolecenieMenu::Koniec, "K", QColor(0x37, 0x47, 0x4f)},
    };
    // The buttons stack in this array's order, not the menu's, so a new entry here decides where
    // its button appears in the column.
    for (const TWyglad& w : przyciski) {
        QToolButton* b = polecenia_->Przycisk(w.polecenie);
        b->setIcon(IkonaZLiter(QString::fromUtf8(w.litery), w.kolor));
        b->setIconSize(QSize(28, 28));
        // Clicks do not give the buttons focus; only Tab does.
        b->setFocusPolicy(Qt::TabFocus);
        kolumna->addWidget(b);
    }
    kolumna->addStretch();

    // Word wrap lets the long guide texts fit the narrow window; the texts themselves are set in
    // FormShow.
    auto nowaEtykieta = [&](const char* nazwa) {
        auto* l = new QLabel(srodek);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    label1_ = nowaEtykieta("Label1");
    label2_ = nowaEtykieta("Label2");
    label3_ = nowaEtykieta("Label3");
    auto* etykiety = new QVBoxLayout;
    etykiety->addWidget(label1_);
    etykiety->addWidget(label2_);
    etykiety->addWidget(label3_);
    etykiety->addStretch();

    postep_ = new QProgressBar(srodek);
    postep_->setObjectName(QStringLiteral("ProgressBar1"));
    // A 0..1 range at 0 shows an empty bar until the first UstawPostep; a 0..0 range would show a
    // busy indicator instead.
    postep_->setRange(0, 1);
    postep_->setValue(0);

    auto* gora = new QHBoxLayout;
    gora->addWidget(panel);
    gora->addLayout(etykiety, 1);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->addLayout(gora, 1);
    uklad->addWidget(postep_);
    setCentralWidget(srodek);

    QStatusBar* pasekStanu = statusBar();
    pasekStanu->setObjectName(QStringLiteral("StatusBar1"));
    pasekStanu->setSizeGripEnabled(false);
    status_ = new QLabel(pasekStanu);
    status_->setObjectName(QStringLiteral("StatusBar1Panel"));
    // Stretch factor 1 lets the file name take the whole width of the status bar.
    pasekStanu->addWidget(status_, 1);

    resize(300, 560);
    PilnujEkranu(this);
    // okna_ is still empty here, so every command listed in kZOknem starts disabled, and "P&lan"
    // is disabled unless the session already has an editor.
    OdswiezDostepnosc();
}

Tffmenu::~Tffmenu()
{
    sesja_.Wyrejestruj(this);
    if (sesja_.Plan.Postep == this)
        sesja_.Plan.Postep = nullptr;
    if (ffmenu == this)
        ffmenu = nullptr;
}

namespace {

using P = TPolecenieMenu;
// The table keeps commands as int ids so that separator rows (kSeparator) fit the same column.
constexpr int Id(P p) { return static_cast<int>(p); }

// The main menu: "&Plik", "&Dane", "P&lan", "Op&cje", "P&omoc".
// clang-format off
const TOpisPolecenia kPoleceniaMenu[] = {
    {Id(P::Nowy), "MenuPlik", "Nowy1", "&Nowy (kasuj wszystko)"},
    {Id(P::KasujTylkoPlan), "MenuPlik", "Kasujtylkoplandanepozostaw1", "Nowy (&kasuj tylko plan, dane pozostaw)"},
    {Id(P::NowyWOparciu), "MenuPlik", "Nowywoparciuoistniejcyplan1", "Nowy w oparciu o istniejący plan"},
    {Id(P::NalozenieOgraniczen), "MenuPlik", "NalozenieOgraniczen", "Nałożenie ograniczeń z innego planu"},
    {kSeparator, "MenuPlik", nullptr, nullptr},
    {Id(P::Odczyt), "MenuPlik", "MenuOdczyt", "&Odczytaj wszystko", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {Id(P::ZapisJako), "MenuPlik", "MenuZapisJako", "Z&apisz pod nową nazwą"},
    {Id(P::Zapis), "MenuPlik", "MenuZapis", "&Zapisz wszystko", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr, nullptr,
     "SpeedButton1", "Zapis danych w archiwum"},
    {kSeparator, "MenuPlik", nullptr, nullptr},
    {Id(P::ImportCsv), "MenuPlik", "ImportujdanezpikwCSV1", "Importuj dane z pików CSV"},
    {Id(P::Druk), "MenuPlik", "MenuDruk", "&Ustawienia drukarki"},
    {kSeparator, "MenuPlik", nullptr, nullptr},
    {Id(P::Koniec), "MenuPlik", "MenuKoniec", "Ko&niec", QKeySequence(Qt::ALT | Qt::Key_F4), nullptr, nullptr,
     "SpeedButton12", "Koniec pracy"},
    {Id(P::Dni), "MenuDane", "MenuDni", "&Dni i godziny", {}, nullptr, nullptr, "SpeedButton3",
     "Momenty rozpoczynania lekcji"},
    {Id(P::Nauczyciele), "MenuDane", "MenuNauczyciele", "&Nauczyciele", {}, nullptr, nullptr, "SpeedButton4",
     "Nauczyciele"},
    {Id(P::Oddzialy), "MenuDane", "MenuOddzialy", "&Grupy studenckie", {}, nullptr, nullptr, "SpeedButton5",
     "Grupy studenckie"},
    {Id(P::Przedmioty), "MenuDane", "MenuPrzedmioty", "&Przedmioty", {}, nullptr, nullptr, "SpeedButton6",
     "Przedmioty"},
    {Id(P::Izby), "MenuDane", "MenuIzby", "&Izby", {}, nullptr, nullptr, "SpeedButton7", "Izby lekcyjne"},
    {kSeparator, "MenuDane", nullptr, nullptr},
    {Id(P::Prog), "MenuDane", "MenuProg", "P&rogram nauczania", {}, nullptr, nullptr, "SpeedButton8",
     "Program nauczania"},
    {Id(P::Sposreal), "MenuDane", "MenuSposreal", "&Sposób realizacji", {}, nullptr, nullptr, "SpeedButton9",
     "Sposób realizacji przedmiotu"},
    {Id(P::Przydz), "MenuDane", "MenuPrzydz", "Prz&ydział czynności", {}, nullptr, nullptr, "SpeedButton10",
     "Przydział czynności"},
    {kSeparator, "MenuDane", nullptr, nullptr},
    {Id(P::Kontrola), "MenuDane", "Kontolapoprawnoci1", "&Kontola poprawności danych",
     QKeySequence(Qt::CTRL | Qt::Key_K)},
    {Id(P::Plan), "", "MenuPlan", "P&lan", {}, nullptr, nullptr, "SpeedButton11", "Plan"},
    {Id(P::Opcje), "", "Opcje1", "Op&cje", {}, nullptr, nullptr, "SpeedButton2", "Opcje"},
    {Id(P::Info), "Pomoc1", "Info1", "&Info"},
    {Id(P::SpisTresci), "Pomoc1", "MenuSpisTresci", "Rozkład - &pomoc"},
    {Id(P::Internet), "Pomoc1", "Internet1", "&Orsam 05"},
};
// clang-format on

// Commands whose window another part of the program supplies: disabled until
// it is there.
constexpr P kZOknem[] = {P::NowyWOparciu, P::NalozenieOgraniczen,
                         P::ImportCsv,    P::Dni,
                         P::Nauczyciele,  P::Oddzialy,
                         P::Przedmioty,   P::Izby,
                         P::Prog,         P::Sposreal,
                         P::Przydz,       P::Kontrola,
                         P::Opcje,        P::Info,
                         P::SpisTresci,   P::Internet};

}  // namespace

void Tffmenu::ZbudujPolecenia(QWidget* panel)
{
    QMenuBar* pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MainMenu1"));
    // the menu bar's own items ("P&lan", "Op&cje") sit between "&Dane" and
    // "P&omoc": a stand-in menu collects them and they move over after
    auto* plik = pasek->addMenu(QStringLiteral("&Plik"));
    plik->setObjectName(QStringLiteral("MenuPlik"));
    auto* dane = pasek->addMenu(QStringLiteral("&Dane"));
    dane->setObjectName(QStringLiteral("MenuDane"));
    QMenu naPasku;
    auto* pomoc = new QMenu(QStringLiteral("P&omoc"), pasek);
    pomoc->setObjectName(QStringLiteral("Pomoc1"));
    // Finds a menu by the object name in the table's second column. Any other name, including the
    // empty one of the bar's own commands, gives nullptr.
    auto menu = [=](const QString& nazwa) -> QMenu* {
        for (QMenu* m : {plik, dane, pomoc})
            if (m->objectName() == nazwa)
                return m;
        return nullptr;
    };
    polecenia_ = std::make_unique<TPolecenia<P>>(this, kPoleceniaMenu, menu, &naPasku, nullptr, panel);
    // The collected actions are moved before pomoc is added, which keeps the bar's order Plik,
    // Dane, Plan, Opcje, Pomoc.
    for (QAction* a : naPasku.actions())
        pasek->addAction(a);
    pasek->addMenu(pomoc);

    auto& p = *polecenia_;
    // uchwyt wraps the bool-returning Odczyt, ZapisJako and Zapis methods into plain callables and
    // drops their result.
    auto uchwyt = [this](bool (Tffmenu::*f)()) { return [this, f] { (this->*f)(); }; };
    p.Obsluga(P::Nowy, [this] { Nowy1Click(); });
    p.Obsluga(P::KasujTylkoPlan, [this] { KasujTylkoPlanClick(); });
    p.Obsluga(P::NowyWOparciu, [this] { NowyWOparciuClick(); });
    p.Obsluga(P::NalozenieOgraniczen, [this] { NalozenieOgraniczenClick(); });
    p.Obsluga(P::Odczyt, uchwyt(&Tffmenu::MenuOdczytClick));
    p.Obsluga(P::ZapisJako, uchwyt(&Tffmenu::MenuZapisJakoClick));
    p.Obsluga(P::Zapis, uchwyt(&Tffmenu::MenuZapisClick));
    p.Obsluga(P::ImportCsv, [this] { ImportujCsvClick(); });
    p.Obsluga(P::Druk, [this] { MenuDrukClick(); });
    p.Obsluga(P::Koniec, [this] { MenuKoniecClick(); });
    p.Obsluga(P::Dni, [this] { MenuDniClick(); });
    p.Obsluga(P::Nauczyciele, [this] { MenuNauczycieleClick(); });
    p.Obsluga(P::Oddzialy, [this] { MenuOddzialyClick(); });
    p.Obsluga(P::Przedmioty, [this] { MenuPrzedmiotyClick(); });
    p.Obsluga(P::Izby, [this] { MenuIzbyClick(); });
    p.Obsluga(P::Prog, [this] { MenuProgClick(); });
    p.Obsluga(P::Sposreal, [this] { MenuSposrealClick(); });
    p.Obsluga(P::Przydz, [this] { MenuPrzydzClick(); });
    p.Obsluga(P::Kontrola, [this] { KontrolaClick(); });
    p.Obsluga(P::Plan, [this] { MenuPlanClick(); });
    p.Obsluga(P::Opcje, [this] { Opcje1Click(); });
    p.Obsluga(P::Info, [this] { Info1Click(); });
    p.Obsluga(P::SpisTresci, [this] { MenuSpisTresciClick(); });
    p.Obsluga(P::Internet, [this] { Internet1Click(); });
    // A registered entry in okna_ enables its command. UstawOkno erases an entry instead of
    // storing an empty function, so a found entry always holds a callable.
    for (P z : kZOknem)
        p.Dostepnosc(z, [this, z] {
            const auto it = okna_.find(z);
            return it != okna_.end() && it->second;
        });
    // "P&lan" follows the session's editor, not okna_: it is enabled only while sesja_.Edytor is
    // set.
    p.Dostepnosc(P::Plan, [this] { return sesja_.Edytor != nullptr; });
    p.Sprawdz();
}

// An empty name returns nullptr, because findChild with an empty name would match any QAction
// child.
QAction* Tffmenu::Akcja(const QString& nazwa) const { return nazwa.isEmpty() ? nullptr : findChild<QAction*>(nazwa); }

void Tffmenu::UstawOkno(TPolecenieMenu polecenie, std::function<bool()> pokaz)
{
    // An empty pokaz unregisters the command; in both cases availability is recomputed at once.
    if (pokaz)
        okna_[polecenie] = std::move(pokaz);
    else
        okna_.erase(polecenie);
    OdswiezDostepnosc();
}

void Tffmenu::OdswiezDostepnosc() { polecenia_->Odswiez(); }

bool Tffmenu::Uruchom(TPolecenieMenu polecenie)
{
    // Returns false when no window is registered, otherwise the window's own result, so callers
    // can tell an accepted window from a refused or missing one.
    const auto it = okna_.find(polecenie);
    if (it == okna_.end() || !it->second)
        return false;
    return it->second();
}

QString Tffmenu::TekstStatusu() const { return status_->text(); }

void Tffmenu::UstawStatus(const QString& tekst) { status_->setText(tekst); }

void Tffmenu::UstawPostep(int wszystkie, int pozostale)
{
    int zajete;
    // (-1, -1) recounts from the model: a curriculum of 40 hours with 30 of them placed gives a
    // range of 0..40 at 30. Any other pair uses the difference, so (40, 10) also shows 30.
    if (wszystkie == -1 && pozostale == -1) {
        wszystkie = sesja_.Model.Prog.SumaGodzin(sesja_.Model);
        zajete = sesja_.Model.Prog.SumaZajetych(sesja_.Model, false);
    } else {
        zajete = wszystkie - pozostale;
    }
    // a maximum of 0 would turn the bar into a busy indicator, and values
    // outside the range would be ignored rather than clamped
    const int maks = std::max(wszystkie, 1);
    postep_->setRange(0, maks);
    // A negative remainder is clamped, so (40, -5) gives 45 and shows 40. With no hours the bar
    // stays at 0 of 1.
    postep_->setValue(wszystkie <= 0 ? 0 : std::clamp(zajete, 0, maks));
}

void Tffmenu::ZamknijOkna()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The error window ffpl_err, this window and hidden windows are left alone; every other
        // visible top-level window is closed.
        if (w == this || w == ffpl_err || !w->isVisible() || !w->isWindow())
            continue;
        w->close();
    }
}

void Tffmenu::ZamknijOknaZalezne(int rodzaj)
{
    QStringList nazwy;
    // Windows are matched by object name. Kind 6 and kinds above 7 leave the list empty and close
    // nothing.
    if (rodzaj <= 4)
        nazwy = {QStringLiteral("ffprog"), QStringLiteral("ffspos"), QStringLiteral("ffprzydz"),
                 QStringLiteral("ffplan")};
    else if (rodzaj == 5)
        nazwy = {QStringLiteral("ffspos"), QStringLiteral("ffprzydz"), QStringLiteral("ffplan")};
    else if (rodzaj == 7)
        nazwy = {QStringLiteral("ffplan")};
    if (nazwy.isEmpty())
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && nazwy.contains(w->objectName()))
            w->close();
}

bool Tffmenu::ZapytajOZapis(const QWidget& otwierajacy)
{
    // With no unsaved changes nothing is asked, and the caller goes on.
    if (!sesja_.Zmieniony())
        return true;
    QMessageBox pytanie(QMessageBox::Warning, QStringLiteral("Plan Zajęć ") + kRok,
                        QStringLiteral("Zapisać zmiany na dysku?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    pytanie.setObjectName(QStringLiteral("ZapytajOZapis"));
    pytanie.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    pytanie.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    pytanie.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    pytanie.setDefaultButton(QMessageBox::Yes);
    // Any result other than Yes or No, including Esc on this box, takes the default branch and
    // returns false.
    switch (PokazModalnie(pytanie, otwierajacy)) {
    case QMessageBox::Yes:
        // a failed or cancelled save stops what was about to drop the plan
        return Zapisz(otwierajacy);
    case QMessageBox::No: return true;
    default: return false;
    }
}

bool Tffmenu::Warunki(std::initializer_list<int> kody)
{
    const TModel& m = sesja_.Model;
    // Each code is checked in the order given, and a failing one goes to ZglosBlad. Only an
    // EOrsamError leaving the loop makes the result false, and it also skips the codes after it.
    // Unknown codes count as met.
    try {
        for (int kod : kody) {
            bool spelniony = true;
            switch (kod) {
            case 11: spelniony = m.Dni.IleMomentow > 0; break;
            case 15: spelniony = m.Nauczyciele.Ile() > 0; break;
            case 21: spelniony = m.Oddzialy.Ile() > 0; break;
            case 26: spelniony = m.Przedmioty.Ile() > 0; break;
            case 31: {
                TKontrola kontrola(sesja_.Model, sesja_.Plan);
                short g = 0, p = 0;
                // PrzydzialKompletny fills the two counts in g and p, but only its verdict is used
                // here.
                spelniony = kontrola.PrzydzialKompletny(g, p);
                break;
            }
            default: break;
            }
            if (!spelniony)
                ZglosBlad(kod);
        }
    } catch (const EOrsamError&) {
        return false;
    }
    return true;
}

// ---- commands ----

void Tffmenu::Nowy1Click()
{
    if (!ZapytajOZapis(*this))
        return;
    // Windows close before the model is replaced, so none is left showing the old data. Both file
    // names are then cleared, so the new plan has no file yet and the status line is emptied.
    ZamknijOkna();
    sesja_.NowyModel();
    sesja_.PoZastapieniuPlanu();
    UstawPostep(-1, -1);
    pllosa_.NazwaOdczytu.clear();
    pllosa_.NazwaZapisu.clear();
    UstawStatus(QString());
}

void Tffmenu::KasujTylkoPlanClick()
{
    if (!ZapytajOZapis(*this))
        return;
    ZamknijOkna();
    try {
        // An error while erasing the plan is swallowed; the recount and the steps below still run.
        sesja_.Model.Prog.KasujPlan(sesja_.Model, true, true, true);
    } catch (const EOrsamError&) {
    }
    sesja_.Plan.Przelicz();
    UstawPostep(-1, -1);
    // after the undo snapshot
    sesja_.PoZmianie();
}

void Tffmenu::NowyWOparciuClick()
{
    // Only an accepted dialog closes the windows and puts the save name in the status bar.
    if (!Uruchom(P::NowyWOparciu))
        return;
    ZamknijOkna();
    UstawStatus(pllosa_.NazwaZapisu);
    UstawPostep(-1, -1);
}

void Tffmenu::NalozenieOgraniczenClick()
{
    // Follows the same flow as NowyWOparciuClick, for the constraints window.
    if (!Uruchom(P::NalozenieOgraniczen))
        return;
    ZamknijOkna();
    UstawStatus(pllosa_.NazwaZapisu);
    UstawPostep(-1, -1);
}

bool Tffmenu::MenuOdczytClick()
{
    // Declining the save question or a failed open returns false with the windows still open; they
    // close only after a successful read.
    if (!ZapytajOZapis(*this))
        return false;
    if (!pllosa_.OtworzPlan(2, *this))
        return false;
    ZamknijOkna();
    UstawStatus(pllosa_.NazwaZapisu);
    UstawPostep(-1, -1);
    return true;
}

bool Tffmenu::MenuZapisJakoClick() { return ZapiszJako(*this); }

bool Tffmenu::MenuZapisClick() { return Zapisz(*this); }

bool Tffmenu::ZapiszJako(const QWidget& otwierajacy) { return pllosa_.ZapiszPlanJako(otwierajacy); }

bool Tffmenu::Zapisz(const QWidget& otwierajacy)
{
    // The status bar changes only after a successful save, and then shows the name the plan was
    // saved under.
    if (!pllosa_.Zapisz(otwierajacy))
        return false;
    UstawStatus(pllosa_.NazwaZapisu);
    return true;
}

void Tffmenu::ImportujCsvClick()
{
    // This check comes before the save question, so nothing is wiped when no import window is
    // registered.
    if (!okna_.count(P::ImportCsv))
        return;
    if (!ZapytajOZapis(*this))
        return;
    ZamknijOkna();
    sesja_.NowyModel();
    sesja_.PoZastapieniuPlanu();
    // the plan is no longer the file it came from: a plain save must not
    // put the imported institution over that file
    pllosa_.NazwaOdczytu.clear();
    pllosa_.NazwaZapisu.clear();
    UstawStatus(QString());
    UstawPostep(-1, -1);
    // The import window starts on the emptied model, and its result is not used.
    Uruchom(P::ImportCsv);
}

void Tffmenu::MenuDrukClick()
{
    // The page setup edits the QPrinter kept in drukarka_, so the chosen settings stay for
    // whatever later uses Drukarka().
    QPageSetupDialog d(drukarka_.get(), this);
    d.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    PokazModalnie(d, *this);
}

// close() goes through closeEvent, so "Koniec" also asks about unsaved changes.
void Tffmenu::MenuKoniecClick() { close(); }

void Tffmenu::MenuDniClick()
{
    // Dni has no precondition, while teachers, groups and rooms need its lesson hours (code 11).
    Uruchom(P::Dni);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuNauczycieleClick()
{
    if (!Warunki({11}))
        return;
    Uruchom(P::Nauczyciele);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuOddzialyClick()
{
    if (!Warunki({11}))
        return;
    Uruchom(P::Oddzialy);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuPrzedmiotyClick()
{
    // Subjects need a group (code 21). The curriculum and realisation need a subject and a group,
    // and the assignment also needs a teacher.
    if (!Warunki({21}))
        return;
    Uruchom(P::Przedmioty);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuIzbyClick()
{
    if (!Warunki({11}))
        return;
    Uruchom(P::Izby);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuProgClick()
{
    if (!Warunki({26, 21}))
        return;
    Uruchom(P::Prog);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuSposrealClick()
{
    if (!Warunki({26, 21}))
        return;
    Uruchom(P::Sposreal);
    UstawPostep(-1, -1);
}

void Tffmenu::MenuPrzydzClick()
{
    if (!Warunki({15, 26, 21}))
        return;
    Uruchom(P::Przydz);
    UstawPostep(-1, -1);
}

void Tffmenu::KontrolaClick() { Uruchom(P::Kontrola); }

void Tffmenu::MenuPlanClick()
{
    // The plan editor needs all five conditions, the last being a complete activity assignment. An
    // editor error while showing is swallowed, and the bar is still recounted.
    if (!Warunki({11, 15, 26, 21, 31}))
        return;
    if (sesja_.Edytor) {
        KlepsydrKursor klepsydra;
        try {
            sesja_.Edytor->Pokaz();
        } catch (const EOrsamError&) {
        }
    }
    UstawPostep(-1, -1);
}

void Tffmenu::Opcje1Click()
{
    // Only accepted options close the open plan editor, which is kind 7 in ZamknijOknaZalezne.
    if (Uruchom(P::Opcje))
        ZamknijOknaZalezne(7);
}

void Tffmenu::Info1Click()
{
    // When no Info window is registered, or the window returns false, the plan reader's help is
    // shown instead.
    if (!Uruchom(P::Info))
        pllosa_.PokazPomoc(*this, true, false);
}

void Tffmenu::MenuSpisTresciClick() { Uruchom(P::SpisTresci); }

void Tffmenu::Internet1Click() { Uruchom(P::Internet); }

// ---- window state ----

void Tffmenu::ZapiszStanOkna(TStanOkien& st) { st.Menu = PolozenieOkna(this); }

void Tffmenu::ZastosujStanOkna(const TStanOkien& st)
{
    // Saved bounds apply only when the settings held the main window's block; otherwise the
    // constructor's size stays.
    if (st.Odczytane[kOknoMenu])
        UstawPolozenie(this, st.Menu);
}

// ---- life of the window ----

void Tffmenu::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // showEvent runs on every show, and pokazane_ makes FormShow run only on the first.
    if (!pokazane_) {
        pokazane_ = true;
        FormShow();
    }
}

void Tffmenu::FormShow()
{
    TKonfiguracja k;
    const bool odczytana = pllosa_.CzytajKonfiguracje(k);
    const QString plan = PlanStartowy(sesja_.Model.Prog.Parametry, odczytana, k);
    // An empty name from PlanStartowy skips the read. NazwaOdczytu is set even when the read
    // fails, while the save name and the status change only on success.
    if (!plan.isEmpty()) {
        pllosa_.NazwaOdczytu = plan;
        if (pllosa_.CzytajPlan(plan, 2, false)) {
            pllosa_.NazwaZapisu = plan;
            UstawStatus(plan);
        }
    }
    setWindowTitle(QStringLiteral("Plan Zajęć ") + kRok);
    label1_->setText(QStringLiteral("1. Opisz swoją placówkę, po kolei eksplorując menu Dane. Podstawową pomoc "
                                    "znajdziesz pod klawiszem F1 albo w załączonej broszurce."));
    label2_->setText(QStringLiteral("2. Ułóż rozkład zajęć, wykorzystując tryby interaktywny i automatyczny."));
    label3_->setText(QStringLiteral("3. Gotowy plan opublikuj w internecie, wydrukuj w wersji dla studentów lub "
                                    "nauczycieli, na drzwi pracowni naklej mikroplany, zainteresowanym rozdaj "
                                    "mikrowydruki lub przeglądarkę planów."));
    const TOpcje& o = sesja_.Model.Opcje;
    const auto folder = FolderMigawek(BajtyNazwy(sesja_.Model.Prog.Parametry.FolderTymczasowy).toStdString());
    // without a private folder no snapshot is written anywhere
    if (folder)
        sesja_.Cofanie.Inicjuj(o.OdstepUndo, o.GlebokoscUndo, *folder, "", "pln", true, &pllosa_);
    // Recounts after the start plan was read, and refreshes availability, so "P&lan" is enabled if
    // the session now has an editor.
    UstawPostep(-1, -1);
    OdswiezDostepnosc();
}

void Tffmenu::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Each activation of this window recounts the bar and refreshes the help.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tffmenu::FormActivate()
{
    UstawPostep(-1, -1);
    pllosa_.PokazPomoc(*this, false, true);
}

void Tffmenu::closeEvent(QCloseEvent* e)
{
    // A declined or failed save keeps the window open. Otherwise the settings are written before
    // the other windows close and before Zamkniety ends the program.
    if (!ZapytajOZapis(*this)) {
        e->ignore();
        return;
    }
    pllosa_.ZapiszKonfiguracje();
    e->accept();
    ZamknijOkna();
    emit Zamkniety();
}
