/*
 * The viewer's main window: a tool panel over a grid whose cells come from the viewer's cell
 * builder, plus menus. Commands come from one table through TPolecenia, which makes both menu
 * actions and panel buttons. The about box, publishing and companion buttons become available only
 * once the wiring installs their callbacks or windows, so each setter refreshes availability.
 * Moving the cursor or changing the view sends the cursor cell to every companion window whose
 * button is checked and closes the others. On first show it reads the settings file and opens the
 * start plan; on close it writes the settings, then closes the other windows.
 */
#include "viewer/vmenu.h"

#include "controls/celledi.h"
#include "gui/kontakt.h"
#include "gui/pl_err.h"
#include "gui/polozenie.h"
#include "gui/sesja.h"
#include "gui/uslugi.h"
#include "model/blad.h"
#include "model/parametry.h"
#include "plan/siatkiokien.h"
#include "viewer/core/oczkoprzegladarki.h"
#include "viewer/vlosa.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

Tfvmenu* fvmenu = nullptr;

using Celledi::TCellEdi;
using Celledi::TCellEdiModel;
using Celledi::TShiftState;

namespace {

using P = TPolecenieVmenu;
// Turns a command into the integer id the command table uses.
constexpr int Id(P p) { return static_cast<int>(p); }

// The panel keeps this fixed height; all other vertical space goes to the grid.
constexpr int kWysokoscPanelu = 41;
constexpr int kWysokoscNapisu = 19;  // font height -19
const QColor kKolorNapisu = Qt::blue;

// "&Pliki", "&Co widać?", "&Info", then the tool panel's own buttons.
// clang-format off
const TOpisPolecenia kPoleceniaVmenu[] = {
    {Id(P::Odczytaj), "Pliki1", "Odczytaj1", "&Odczytaj", {}, nullptr, nullptr, "SpeedButton1",
     "Odczytaj plan lekcji"},
    {Id(P::Koniec), "Pliki1", "Koniec1", "&Koniec", {}, nullptr, nullptr, "SpeedButton7", "Zamknij"},
    {Id(P::Skondensowana), "Kolory1", "Informacjaskondensowana", "Informacja skondensowana", {}, nullptr, nullptr,
     nullptr, nullptr, nullptr, true},
    {Id(P::PokazujNauczyciela), "Kolory1", "Pokazujnauczyciela", "Pokazuj nauczyciela", {}, nullptr, nullptr,
     nullptr, nullptr, nullptr, true},
    {Id(P::PokazujOddzial), "Kolory1", "Pokazujoddzial", "Pokazuj oddział", {}, nullptr, nullptr, nullptr, nullptr,
     nullptr, true},
    {Id(P::PokazujPrzedmiot), "Kolory1", "Pokazujprzedmiot", "Pokazuj przedmiot", {}, nullptr, nullptr, nullptr,
     nullptr, nullptr, true},
    {Id(P::PokazujSale), "Kolory1", "Pokazujsale", "Pokazuj salę", {}, nullptr, nullptr, nullptr, nullptr, nullptr,
     true},
    {kSeparator, "Kolory1", nullptr, nullptr},
    {Id(P::NauczKolor), "Kolory1", "NauczKolor", "Kolor nauczyciela", {}, nullptr, nullptr, nullptr, nullptr,
     nullptr, true},
    {Id(P::OddzKolor), "Kolory1", "OddzKolor", "Kolor oddziału", {}, nullptr, nullptr, nullptr, nullptr, nullptr,
     true},
    {Id(P::PrzedmKolor), "Kolory1", "PrzedmKolor", "Kolor przedmiotu", {}, nullptr, nullptr, nullptr, nullptr,
     nullptr, true},
    {Id(P::SalaKolor), "Kolory1", "SalaKolor", "Kolor sali", {}, nullptr, nullptr, nullptr, nullptr, nullptr, true},
    {Id(P::BezKoloru), "Kolory1", "BezKoloru", "&Bez koloru", {}, nullptr, nullptr, nullptr, nullptr, nullptr, true},
    {Id(P::Info), "Orsam05", "Info1", "&Info"},
    {Id(P::Orsam), "Orsam05", "Orsam051", "&Orsam 05"},
    {Id(P::OknoNaucz), nullptr, "OknoNaucz", "Info o bieżącym nauczycielu", {}, nullptr, nullptr, "SmallButton1",
     "Info o bieżącym nauczycielu", "N"},
    {Id(P::OknoOddz), nullptr, "OknoOddz", "Info o bieżącym oddziale", {}, nullptr, nullptr, "SmallButton2",
     "Info o bieżącym oddziale", "O"},
    {Id(P::OknoSal), nullptr, "OknoSal", "Info o wolnych salach", {}, nullptr, nullptr, "SmallButton3",
     "Info o wolnych salach", "S"},
    {Id(P::PlanNaucz), nullptr, "PlanNaucz", "Plan nauczycielski", {}, nullptr, nullptr, "SmallButton4",
     "Plan nauczycielski", "PN"},
    {Id(P::PlanSal), nullptr, "PlanSal", "Plan dla sal", {}, nullptr, nullptr, "SmallButton5", "Plan dla sal",
     "PS"},
    {Id(P::Drukuj), nullptr, "Drukuj", "Drukuj", {}, nullptr, nullptr, "SpeedButton2", "Drukuj"},
    {Id(P::Publikuj), nullptr, "Publikuj", "Publikuj w Internecie", {}, nullptr, nullptr, "SpeedButton8",
     "Publikuj w Internecie"},
};
// clang-format on

constexpr std::array<P, kPrzyciskowTowarzyszacych> kTowarzyszace{P::OknoNaucz, P::OknoOddz, P::OknoSal, P::PlanNaucz,
                                                                 P::PlanSal};
// Maps each colour command to the colouring it sets; Kolor looks the command up here.
constexpr std::array<std::pair<P, TKolorowanie>, 5> kKolory{{{P::NauczKolor, TKolorowanie::Nauczyciel},
                                                             {P::OddzKolor, TKolorowanie::Grupa},
                                                             {P::PrzedmKolor, TKolorowanie::Przedmiot},
                                                             {P::SalaKolor, TKolorowanie::Sala},
                                                             {P::BezKoloru, TKolorowanie::Brak}}};

// A tool button's face: a few letters on a coloured disc.
QIcon Ikona(const QString& litery, QColor kolor)
{
    constexpr int kBok = 32;
    QPixmap p(kBok, kBok);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(kolor);
    g.setPen(kolor.darker(140));
    // The disc is inset 2 px in the 32 px square and outlined in a darker shade of its fill.
    g.drawEllipse(2, 2, kBok - 4, kBok - 4);
    QFont f = g.font();
    f.setBold(true);
    // Two or more letters get 12 px, one letter 16 px: "PN" is drawn at 12, "N" at 16.
    f.setPixelSize(litery.size() > 1 ? 12 : 16);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, kBok, kBok), Qt::AlignCenter, litery);
    return QIcon(p);
}

}  // namespace

Tfvmenu::Tfvmenu(TSesja& sesja, QWidget* parent)
    : QMainWindow(parent), sesja_(sesja), drukarka_(std::make_unique<QPrinter>())
{
    // Published globally as soon as the window exists; the destructor clears it only if it still
    // points here.
    fvmenu = this;
    setObjectName(QStringLiteral("fvmenu"));
    setWindowTitle(QStringLiteral("Przeglądarka planu"));

    auto* srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("Srodek"));
    Panel1 = new QFrame(srodek);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFixedHeight(kWysokoscPanelu);
    // The grid is added with stretch 1, so resizing the window resizes only the grid.
    CellEdi1 = new TCellEdi(srodek);
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(CellEdi1, 1);
    setCentralWidget(srodek);

    // Order matters: the commands need Panel1 as the parent of their buttons, and ZbudujPanel lays
    // out those buttons.
    ZbudujPolecenia();
    ZbudujPanel();
    ZbudujSiatke();

    QStatusBar* pasek = statusBar();
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    status_ = new QLabel(pasek);
    status_->setObjectName(QStringLiteral("StatusBar1Panel"));
    pasek->addWidget(status_, 1);

    // At this point no about box, publishing callback or companion window is set, so those
    // commands start disabled.
    OdswiezDostepnosc();
    resize(900, 640);
    PilnujEkranu(this);
}

Tfvmenu::~Tfvmenu()
{
    if (fvmenu == this)
        fvmenu = nullptr;
}

void Tfvmenu::ZbudujPolecenia()
{
    QMenuBar* pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MainMenu1"));
    auto* pliki = pasek->addMenu(QStringLiteral("&Pliki"));
    pliki->setObjectName(QStringLiteral("Pliki1"));
    auto* kolory = pasek->addMenu(QStringLiteral("&Co widać?"));
    kolory->setObjectName(QStringLiteral("Kolory1"));
    auto* info = pasek->addMenu(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("Orsam05"));
    // Finds a menu by the name given in the command table; a name matching no menu gives nullptr.
    auto menu = [=](const QString& nazwa) -> QMenu* {
        for (QMenu* m : {pliki, kolory, info})
            if (m->objectName() == nazwa)
                return m;
        return nullptr;
    };
    polecenia_ = std::make_unique<TPolecenia<P>>(this, kPoleceniaVmenu, menu, nullptr, nullptr, Panel1);

    auto& p = *polecenia_;
    p.Obsluga(P::Odczytaj, [this] { SpeedButton1Click(); });
    p.Obsluga(P::Koniec, [this] { SpeedButton7Click(); });
    // All five view toggles share Przelacz, which rereads every check mark.
    for (P z : {P::Skondensowana, P::PokazujNauczyciela, P::PokazujOddzial, P::PokazujPrzedmiot, P::PokazujSale})
        p.Obsluga(z, [this, z] { Przelacz(z); });
    // Exclusive, so checking one colouring unchecks the other four.
    grupaKolorow_ = new QActionGroup(this);
    grupaKolorow_->setExclusive(true);
    for (const auto& para : kKolory) {
        const P z = std::get<0>(para);  // a lambda cannot capture a structured binding everywhere yet
        grupaKolorow_->addAction(p.Akcja(z));
        p.Obsluga(z, [this, z] { Kolor(z); });
    }
    p.Obsluga(P::Info, [this] { Info1Click(); });
    p.Obsluga(P::Orsam, [this] {
        if (orsam_)
            orsam_();
    });
    // Enabled only once the wiring has installed an about box callback.
    p.Dostepnosc(P::Orsam, [this] { return static_cast<bool>(orsam_); });
    for (std::size_t i = 0; i < kTowarzyszace.size(); ++i) {
        // Each companion button just resynchronises all windows; its checked state decides whether
        // its window is shown or closed.
        p.Obsluga(kTowarzyszace[i], [this] { synchronizuj_okna(); });
        // A button stays disabled until a window of its kind is registered.
        p.Dostepnosc(kTowarzyszace[i], [this, i] { return okna_[kRodzajePrzyciskow[i]] != nullptr; });
    }
    p.Obsluga(P::Drukuj, [this] { SpeedButton2Click(); });
    p.Obsluga(P::Publikuj, [this] { SpeedButton8Click(); });
    p.Dostepnosc(P::Publikuj, [this] { return static_cast<bool>(publikuj_); });
    p.Sprawdz();

    // the form's defaults: every "Pokazuj" on, no colour
    for (P z : {P::PokazujNauczyciela, P::PokazujOddzial, P::PokazujPrzedmiot, P::PokazujSale, P::BezKoloru})
        p.Akcja(z)->setChecked(true);
}

void Tfvmenu::ZbudujPanel()
{
    auto* rzad = new QHBoxLayout(Panel1);
    rzad->setContentsMargins(4, 2, 4, 2);
    rzad->setSpacing(2);
    struct TWyglad {
        P polecenie;
        QColor kolor;
    };
    const TWyglad przyciski[] = {
        {P::Odczytaj, QColor(0x2e, 0x7d, 0x32)},  {P::OknoNaucz, QColor(0x15, 0x65, 0xc0)},
        {P::OknoOddz, QColor(0x15, 0x65, 0xc0)},  {P::OknoSal, QColor(0x15, 0x65, 0xc0)},
        {P::PlanNaucz, QColor(0x6a, 0x1b, 0x9a)}, {P::PlanSal, QColor(0x6a, 0x1b, 0x9a)},
        {P::Drukuj, QColor(0x55, 0x55, 0x55)},    {P::Publikuj, QColor(0xc6, 0x28, 0x28)},
        {P::Koniec, QColor(0x37, 0x47, 0x4f)},
    };
    const std::pair<P, const char*> napisy[] = {
        {P::Odczytaj, "Od"}, {P::Drukuj, "Dr"}, {P::Publikuj, "WW"}, {P::Koniec, "K"}};
    // The loop order is the buttons' left-to-right order on the panel.
    for (const TWyglad& w : przyciski) {
        QToolButton* b = polecenia_->Przycisk(w.polecenie);
        QString litery = b->text();
        // Four buttons get the short letters from napisy; the others keep their own text as the
        // icon's letters.
        for (const auto& [z, n] : napisy)
            if (z == w.polecenie)
                litery = QString::fromLatin1(n);
        b->setIcon(Ikona(litery, w.kolor));
        b->setIconSize(QSize(28, 28));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        rzad->addWidget(b);
    }
    // Checkable, because their checked state is what synchronizuj_okna reads.
    for (P z : kTowarzyszace)
        polecenia_->Przycisk(z)->setCheckable(true);

    auto* napis = new QLabel(QStringLiteral("Orsam 05  "), Panel1);
    napis->setObjectName(QStringLiteral("Panel1Napis"));
    QFont f = napis->font();
    f.setPixelSize(kWysokoscNapisu);
    napis->setFont(f);
    QPalette pal = napis->palette();
    pal.setColor(QPalette::WindowText, kKolorNapisu);
    napis->setPalette(pal);
    napis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stretch 1 lets the label take the rest of the row, so its right alignment pushes the text to
    // the panel's right edge.
    rzad->addWidget(napis, 1);
}

void Tfvmenu::ZbudujSiatke()
{
    TCellEdi& g = *CellEdi1;
    UstawSiatkePrzegladarki(g);
    g.UstawOptions(Celledi::kDomyslneOpcje);
    // Each count is at least 1, so an empty model still yields a one-by-one grid.
    g.UstawIlx(IlxPrzegladarki(sesja_.Model));
    g.UstawIly(IlyPrzegladarki(sesja_.Model));
    Celledi::Podlacz(g, *this);
}

void Tfvmenu::OnLeftInfo(TCellEdiModel*, int y, TTekstOczka& a) { EtykietaMomentu(sesja_.Model, y, a); }

void Tfvmenu::OnTopInfo(TCellEdiModel*, int x, TTekstOczka& a) { NaglowekGrupy(sesja_.Model, x, a); }

void Tfvmenu::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    // Kept so that OnGrafOczko can pass the same cell's retouch result to the marker builder; a
    // cell must be built before its markers are drawn.
    BylRetusz = OczkoPrzegladarki(sesja_.Model, sesja_.Plan, widok_, x, y, a);
}

void Tfvmenu::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0)
{
    // The cell's rectangle is its origin plus the grid's width for column x and height for row y.
    const auto z =
        ZnacznikiPrzegladarki(sesja_.Model, x, y, x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysIo(y), BylRetusz);
    if (!z.empty())
        CellEdi1->RysujZnaczniki(z);
}

// the look is the viewer's own (its settings file), no change of a plan
void Tfvmenu::OnLeftTopAkcja(TCellEdiModel*, int, TShiftState) { OpcjeKraty(sesja_, *CellEdi1, {}, false); }

void Tfvmenu::OnZmianaKomorki(TCellEdiModel*, int, int) { synchronizuj_okna(); }

// ---- showing the plan --------------------------------------------------------------

void Tfvmenu::pokaz_plan()
{
    if (losa_)
        UstawStatus(losa_->NazwaPliku);
    sesja_.Plan.Przelicz();
    // A new plan may have a different number of groups or shown slots, so both counts are reset
    // before the full redraw.
    CellEdi1->UstawIlx(IlxPrzegladarki(sesja_.Model));
    CellEdi1->UstawIly(IlyPrzegladarki(sesja_.Model));
    CellEdi1->OdswiezAll();
}

void Tfvmenu::UstawStatus(const QString& tekst) { status_->setText(tekst); }

QString Tfvmenu::TekstStatusu() const { return status_->text(); }

bool Tfvmenu::tekst_oczka(TTekstOczka& a, int g, int s)
{
    // Called by the companion sheets with an absolute slot; it also overwrites BylRetusz.
    BylRetusz = TekstOczka(sesja_.Model, sesja_.Plan, widok_, a, g, s);
    return BylRetusz;
}

void Tfvmenu::UstawKursor(int g, int y) { CellEdi1->UstawKursor(g, y); }

void Tfvmenu::UstawKursorZPomocniczego(const TSkokPomocniczego& s)
{
    // The companion window gives an absolute slot, which is converted to a shown row before the
    // cursor moves.
    UstawKursor(s.Grupa, sesja_.Model.Dni.NaWzgledny(s.Moment));
}

// ---- companion windows -------------------------------------------------------------

QToolButton* Tfvmenu::PrzyciskTowarzyszacy(int i) const
{
    return polecenia_->Przycisk(kTowarzyszace[static_cast<std::size_t>(i)]);
}

void Tfvmenu::UstawOknoPomocnicze(TRodzajPomocniczego rodzaj, IOknoPomocnicze* okno)
{
    for (int i = 0; i < kPrzyciskowTowarzyszacych; ++i)
        if (kRodzajePrzyciskow[static_cast<std::size_t>(i)] == rodzaj) {
            // Only a kind that has a panel button is stored; removing a window also unchecks its
            // button.
            okna_.Ustaw(rodzaj, okno);
            if (!okno)
                PrzyciskTowarzyszacy(i)->setChecked(false);
        }
    OdswiezDostepnosc();
}

void Tfvmenu::OknoZamkniete(TRodzajPomocniczego rodzaj)
{
    // Unchecking matters: otherwise the next synchronisation would show the closed window again.
    for (int i = 0; i < kPrzyciskowTowarzyszacych; ++i)
        if (kRodzajePrzyciskow[static_cast<std::size_t>(i)] == rodzaj)
            PrzyciskTowarzyszacy(i)->setChecked(false);
}

void Tfvmenu::UstawPublikacje(std::function<void()> publikuj)
{
    publikuj_ = std::move(publikuj);
    OdswiezDostepnosc();
}

void Tfvmenu::UstawOknoOrsam(std::function<void()> pokaz)
{
    orsam_ = std::move(pokaz);
    OdswiezDostepnosc();
}

void Tfvmenu::OdswiezDostepnosc() { polecenia_->Odswiez(); }

void Tfvmenu::synchronizuj_okna()
{
    const TKursorPrzegladarki k = KursorPrzegladarki(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury());
    // Outside the shown range or beyond the last group, the companion windows are left exactly as
    // they are.
    if (!k.Jest)
        return;
    // each window reads of the cell what it shows
    const TKursorPomocniczych kursor{.Grupa = k.Grupa, .Moment = k.Moment, .Nauczyciel = k.Nauczyciel, .Sala = k.Sala};
    for (int i = 0; i < kPrzyciskowTowarzyszacych; ++i) {
        IOknoPomocnicze* okno = okna_[kRodzajePrzyciskow[static_cast<std::size_t>(i)]];
        if (!okno)
            continue;
        // A checked button shows its window at the cursor cell; an unchecked one closes it, so
        // toggling a button opens or closes its window.
        if (PrzyciskTowarzyszacy(i)->isChecked())
            okno->Pokaz(kursor);
        else
            okno->Zamknij();
    }
}

void Tfvmenu::zamknij_inne_okna()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Every other visible top-level window is closed; the main window and the error window
        // stay.
        if (w == this || w == ffpl_err || !w->isVisible() || !w->isWindow())
            continue;
        w->close();
    }
}

// ---- commands ------------------------------------------------------------------------

void Tfvmenu::SpeedButton1Click()
{
    // A cancelled dialog or a failed read returns here, leaving the windows and the shown plan
    // untouched.
    if (!losa_ || !losa_->otworz_plan(*this))
        return;
    zamknij_inne_okna();
    pokaz_plan();
}

void Tfvmenu::SpeedButton2Click()
{
    DrukujSiatke(sesja_, *CellEdi1, kTytulWydruku);
    // Focus goes back to the grid after the print dialog.
    CellEdi1->setFocus();
}

void Tfvmenu::SpeedButton7Click() { close(); }

void Tfvmenu::SpeedButton8Click()
{
    if (publikuj_)
        publikuj_();
}

void Tfvmenu::Info1Click()
{
    if (losa_)
        losa_->pokaz_info(*this, true, false);
}

void Tfvmenu::Przelacz(P p)
{
    const auto zaznaczone = [this](P z) { return polecenia_->Akcja(z)->isChecked(); };
    // All five flags are reread from the actions rather than one being flipped, so the view always
    // matches the menu.
    widok_.Skondensowana = zaznaczone(P::Skondensowana);
    widok_.PokazujNauczyciela = zaznaczone(P::PokazujNauczyciela);
    widok_.PokazujGrupe = zaznaczone(P::PokazujOddzial);
    widok_.PokazujPrzedmiot = zaznaczone(P::PokazujPrzedmiot);
    widok_.PokazujSale = zaznaczone(P::PokazujSale);
    ZmienionoWidok();
}

void Tfvmenu::Kolor(P p)
{
    for (const auto& [z, kolor] : kKolory)
        if (z == p)
            widok_.Kolor = kolor;
    // Checking the action here keeps the exclusive group right even when Kolor is called from
    // code.
    polecenia_->Akcja(p)->setChecked(true);
    ZmienionoWidok();
}

void Tfvmenu::ZmienionoWidok()
{
    // The companion windows are updated before the grid redraws with the new view.
    synchronizuj_okna();
    CellEdi1->OdswiezAll();
}

// ---- the settings file's block -----------------------------------------------------------

void Tfvmenu::odczytaj_stan(const TRamkaOkna& r)
{
    // A saved position is applied only when it is usable.
    if (PolozenieUzyteczne(r.Polozenie))
        UstawPolozenie(this, r.Polozenie);
    // A record whose layout year is 0 leaves the grid's layout untouched.
    if (r.Uklad.rok != 0) {
        CellEdi1->ZastosujUklad(r.Uklad);
        // the counts follow the plan, whatever the record held
        CellEdi1->UstawIlx(IlxPrzegladarki(sesja_.Model));
        CellEdi1->UstawIly(IlyPrzegladarki(sesja_.Model));
    }
}

TRamkaOkna Tfvmenu::zapisz_stan() const
{
    TRamkaOkna r;
    r.Polozenie = PolozenieOkna(this);
    r.Uklad = CellEdi1->DajUklad();
    return r;
}

// ---- life of the window ------------------------------------------------------------------

void Tfvmenu::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // FormShow runs only on the window's first show, never again on later shows.
    if (!pokazane_) {
        pokazane_ = true;
        FormShow();
    }
}

void Tfvmenu::FormShow()
{
    setWindowTitle(QStringLiteral("Przeglądarka planu ") + kRokProgramu);
    if (!losa_)
        return;
    // Settings are read first, so NazwaPliku may already hold the remembered plan.
    const bool odczytana = losa_->odczytaj_konfiguracje();
    // a plan named on the command line opens whether a settings file was
    // read or not; else the remembered one, and an empty name opens nothing
    const QString plan = PlikStartowy(sesja_.Model.Prog.Parametry, odczytana ? losa_->NazwaPliku : QString());
    if (plan.isEmpty())
        return;
    // The name is stored before reading, so the open dialog starts from it even when reading
    // fails.
    losa_->NazwaPliku = plan;
    // On a failed read the grid keeps the plan it showed before.
    if (losa_->odczytaj_plan(plan))
        pokaz_plan();
}

void Tfvmenu::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Every activation asks for the guide with wymus false and pierwszyRaz true.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tfvmenu::FormActivate()
{
    if (losa_)
        losa_->pokaz_info(*this, false, true);
}

void Tfvmenu::closeEvent(QCloseEvent* e)
{
    // Written before zamknij_inne_okna, so the companion windows' states are collected while they
    // are still open.
    if (losa_)
        losa_->zapisz_konfiguracje();
    e->accept();
    zamknij_inne_okna();
    emit Zamkniety();
}
