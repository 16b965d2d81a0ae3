#include "ufplan.h"

#include "blad.h"
#include "celledi.h"
#include "cp1250.h"
#include "menu.h"
#include "poleceniaplanu.h"
#include "polozenie.h"
#include "znacznik.h"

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

#include <optional>

using namespace Celledi;

Tffplan* ffplan = nullptr;

namespace {

constexpr TColor kPanelAuto = 0x00A9BEFC;
constexpr TColor kPanelBezAuto = 0x00C6DFC6;

struct TOpisPomocniczego {
    const char* przycisk;
    const char* podpowiedz;
    const char* menu;
    const char* tekst;
    const char* napis;
};
// Kinds 1 to 10, in order.
const TOpisPomocniczego kPomocnicze[kOkienPomocniczych] = {
    {"SmallButton1", "Info o wolnych salach   - 1", "WolneSale", "1. Informacja o wolnych salach", "1"},
    {"SmallButton2", "Mikroplan bieżącej grupy studenckiej   - 2", "MikroplanOddz", "2. Mikroplan grupy studenckiej",
     "2"},
    {"SmallButton3", "Mikroplan bieżącego nauczyciela   - 3", "MikroplanNaucz", "3. Mikroplan nauczyciela", "3"},
    {"SpeedButton16", "Mikroplan bieżącej sali   - 4", "MikroplanSal", "4. Mikroplan sali", "4"},
    {"SmallButton4", "Szczegóły w bieżącym oczku   - 5", "SzczegWOczku", "5. Szczegóły w oczku", "5"},
    {"SmallButton5", "Dogrywka   - 6", "Dogrywka", "6. Dogrywka - gdzie wpisać brakujący przedmiot?", "6"},
    {"SmallButton6", "Plan nauczycielski   - 7", "PlanNaucz", "7. Płachta planu dla nauczycieli", "7"},
    {"SmallButton7", "Plan dla sal   - 8", "PlanSal", "8. Płachta planu dla sal", "8"},
    {"SpeedButton1", "Mikroprzydział bieżącej grupy - 9", "MprzydzOddz", "9. Mikroprzydział grupy studenckiej", "9"},
    {"SpeedButton11", "Mikroprzydział bieżącego nauczyciela - A", "MprzydzNaucz", "A. Mikroprzydział nauczyciela",
     "A"},
};

QString U(const char* s) { return QString::fromUtf8(s); }

// A lone carriage return breaks the line as CR LF does.
QString ZlamaniaLinii(QString t)
{
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QChar('\r') && (i + 1 >= t.size() || t[i + 1] != QChar('\n')))
            t.insert(++i, QChar('\n'));
    return t;
}

// A data-model failure was shown by its message already; the command ends.
template <class F>
void Bezpiecznie(F f)
{
    try {
        f();
    } catch (const EOrsamError&) {
    }
}

} // namespace

Tffplan::Tffplan(TSesja& sesja, QWidget* parent) : QMainWindow(parent), sesja_(sesja)
{
    setObjectName(QStringLiteral("ffplan"));
    setWindowTitle(QStringLiteral("Plan"));
    Zbuduj();
    ffplan = this;
    sesja_.Edytor = this;
    sesja_.Plan.Kontrolki = this;
    sesja_.Zarejestruj(this);
}

Tffplan::~Tffplan()
{
    sesja_.Wyrejestruj(this);
    if (sesja_.Plan.Kontrolki == this)
        sesja_.Plan.Kontrolki = nullptr;
    if (sesja_.Edytor == this)
        sesja_.Edytor = nullptr;
    if (ffplan == this)
        ffplan = nullptr;
}

// ---- building the window ---------------------------------------------------------------

QAction* Tffplan::DodajAkcje(QMenu* menu, const char* nazwa, const QString& tekst, const QKeySequence& skrot,
                            std::function<void()> f)
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    if (!skrot.isEmpty()) {
        a->setShortcut(skrot);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    if (menu)
        menu->addAction(a);
    else
        addAction(a);
    if (f)
        connect(a, &QAction::triggered, this, [this, f] { Bezpiecznie(f); });
    akcje_[a->objectName()] = a;
    return a;
}

QToolButton* Tffplan::DodajPrzycisk(const char* nazwa, const QString& podpowiedz, const QString& napis,
                                    std::function<void()> f)
{
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setText(napis);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (f)
        connect(b, &QToolButton::clicked, this, [f] { Bezpiecznie(f); });
    return b;
}

void Tffplan::Polaczenie(const QString& polecenie, QAction* menu, QAction* podreczne, QToolButton* przycisk)
{
    polaczenia_[polecenie] = {menu, podreczne, przycisk};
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
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool zaznaczone) {
        UstawKolorPanelu();
        if (zaznaczone)
            sesja_.Model.Opcje.WlaczAuto();
        else
            sesja_.Model.Opcje.WylaczAuto();
    });

    CellEdi1 = new TCellEdi(srodek);
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    uklad->addWidget(Panel1);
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
    QAction* info = DodajAkcje(nullptr, "Info1", QStringLiteral("&Info"), {}, [this] { Zewnetrzne("Zaawansowanie"); });
    pasek->addAction(info);
    QAction* opcje = DodajAkcje(nullptr, "Opcje1", QStringLiteral("&Opcje"), {}, [this] {
        if (Zewnetrzne("Opcje")) {
            Przebuduj();
            CellEdi1->OdswiezAll();
        }
    });
    pasek->addAction(opcje);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    auto polecenie = [&](const QString& nazwa, QMenu* menu, const char* nazwaMenu, const QString& tekstMenu,
                         const char* nazwaPodr, const QString& tekstPodr, const QKeySequence& skrot,
                         std::function<void()> f) {
        QAction* m = DodajAkcje(menu, nazwaMenu, tekstMenu, skrot, f);
        QAction* p = nazwaPodr ? DodajAkcje(PopupMenu1, nazwaPodr, tekstPodr, {}, f) : nullptr;
        Polaczenie(nazwa, m, p, nullptr);
        return m;
    };
    polecenie("Wpisz", edycja, "Wpiszwzaznaczenie1", QStringLiteral("Wpisz w zaznaczenie"), "Wpiszwzaznaczenie2",
              QStringLiteral("Wpisz w zaznaczenie"), QKeySequence(Qt::Key_Insert), [this] { WpiszWZaznaczenie(); });
    polecenie("WpiszWiersz", edycja, "Wpiszwiersz1", QStringLiteral("Wpisz wiersz"), "Wpiszwiersz2",
              QStringLiteral("Wpisz wiersz"), QKeySequence(Qt::SHIFT | Qt::Key_Insert), [this] { WpiszWiersz(); });
    polecenie("Wsad", edycja, "Przygotujwsad1", QStringLiteral("Przygotuj wsad i wpisz"), "Przygotujwsad2",
              QStringLiteral("Wpisz w przygotowany wsad"), QKeySequence(Qt::CTRL | Qt::Key_W),
              [this] { PrzygotujWsadIWpisz(); });
    polecenie("Automat", edycja, "Automat1", QStringLiteral("Zaprogramuj automat"), "Automat2",
              U("Zaprogramuj automat wpisujący"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { ZaprogramujAutomat(); });
    polecenie("Najlepsze", edycja, "Najlepsze1", U("Znajdź najlepsze w zaznaczeniu"), "Najlepsze2",
              U("Znajdź najlepsze w zaznaczeniu"), QKeySequence(Qt::CTRL | Qt::Key_N),
              [this] { NajlepszeWZaznaczeniu(); });
    // Ctrl+S saves here as in the main window; the key S on a cell gives rooms.
    polecenie("Sale", edycja, "Zmiensale1", U("Zmień sale"), "Zmiensale2", U("Zmień salę"), {}, [this] { ZmienSale(); });
    polecenie("Usun", edycja, "Usunwpisy1", U("Usuń przedmioty i sale"), "Usunwpisy2", U("Usuń zaznaczone wpisy"),
              QKeySequence(Qt::Key_Delete), [this] { UsunWpisy(); });
    edycja->addSeparator();
    PopupMenu1->addSeparator();
    polecenie("Blokuj", edycja, "Blokuj1", QStringLiteral("&Blokuj/Odblokuj oczko"), "Blokuj2",
              QStringLiteral("Zablokuj / Odblokuj"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { BlokujOdblokuj(); });
    polecenie("Odblokuj", edycja, "Odblokujwszystkie1", QStringLiteral("&Odblokuj wszystkie oczka"), nullptr, {},
              QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OdblokujWszystkie(); });
    polecenie("Zakaz", edycja, "Zakaz1", QStringLiteral("Wstaw &zakaz wpisu"), "Zakaz2", QStringLiteral("Zakaz wpisu"),
              QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { ZakazWpisu(); });
    polecenie("Retusz", edycja, "Retusz1", QStringLiteral("&Retuszuj oczko"), "Retusz2", QStringLiteral("Retuszuj"),
              QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Retuszuj(); });
    edycja->addSeparator();
    polecenie("Cofnij", edycja, "Cofnij1", QStringLiteral("&Cofnij operację"), nullptr, {},
              QKeySequence(Qt::ALT | Qt::Key_Backspace), [this] { Cofnij(); });
    polecenie("Przywroc", edycja, "Przywroc1", U("&Przywróć operację"), nullptr, {},
              QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Backspace), [this] { Przywroc(); });

    auto zewn = [this](const char* n) { return [this, n] { Zewnetrzne(QString::fromLatin1(n)); }; };
    polecenie("Druk", plik, "Drukuj1", QStringLiteral("&Drukuj"), nullptr, {}, {}, [this] {
        Zewnetrzne("Druk");
        CellEdi1->setFocus();
    });
    polecenie("Internet", plik, "Internet1", QStringLiteral("Eksportuj do &Internetu"), nullptr, {}, {},
              zewn("Internet"));
    polecenie("Excel", plik, "Excel1", QStringLiteral("Eksportuj do &Excela"), nullptr, {}, {}, zewn("Excel"));
    polecenie("Word", plik, "Word1", QStringLiteral("Eksportuj do &Worda"), nullptr, {}, {}, zewn("Word"));
    polecenie("Xml", plik, "Xml1", QStringLiteral("Eksportuj do formatu &XML"), nullptr, {}, {}, zewn("Xml"));
    plik->addSeparator();
    polecenie("ZapiszJako", plik, "Zapiszjako1", U("Z&apisz pod nową nazwą"), nullptr, {}, {}, [] {
        if (ffmenu)
            ffmenu->MenuZapisJakoClick();
    });
    polecenie("Zapisz", plik, "Zapisz1", QStringLiteral("&Zapisz"), nullptr, {}, QKeySequence(Qt::CTRL | Qt::Key_S), [] {
        if (ffmenu)
            ffmenu->MenuZapisClick();
    });
    plik->addSeparator();
    polecenie("Koniec", plik, "Koniec1", QStringLiteral("&Koniec"), nullptr, {}, {}, [this] { close(); });
    Polaczenie("Zaawansowanie", info, nullptr, nullptr);
    Polaczenie("Opcje", opcje, nullptr, nullptr);

    // "&Co widać?"
    auto widok = [&](const char* nazwa, const QString& tekst, bool TWidokPlanu::*pole) {
        QAction* a = DodajAkcje(Kolory1, nazwa, tekst, {}, nullptr);
        a->setCheckable(true);
        a->setChecked(widok_.*pole);
        connect(a, &QAction::toggled, this, [this, pole](bool v) {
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
        QAction* a = DodajAkcje(Kolory1, nazwa, tekst, {}, nullptr);
        a->setCheckable(true);
        a->setData(static_cast<int>(k));
        a->setChecked(widok_.Kolor == k);
        grupaKolorow_->addAction(a);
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
    QAction* pomn = DodajAkcje(Kolory1, "Pomniejsz1", QStringLiteral("Pomniejsz"), {}, [this] { Pomniejsz(); });
    QAction* pow = DodajAkcje(Kolory1, "Powieksz1", U("Powiększ"), {}, [this] { Powieksz(); });

    // Companion windows.
    for (int i = 0; i < kOkienPomocniczych; ++i) {
        const auto& o = kPomocnicze[i];
        QAction* a = DodajAkcje(okna, o.menu, U(o.tekst), {}, nullptr);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { Bezpiecznie([this, i] { PrzelaczOknoPomocnicze(i + 1); }); });
        menuPomocnicze_[static_cast<std::size_t>(i)] = a;
    }
    // Esc closes the window (handled as a window key; the item shows it).
    akcje_["Koniec1"]->setShortcut(QKeySequence());

    // ---- tool buttons ----
    auto* przyciski = new QGridLayout;
    przyciski->setSpacing(1);
    int n = 0;
    auto przycisk = [&](const QString& polecenie, const char* nazwa, const char* podpowiedz, const QString& napis,
                        std::function<void()> f) {
        QToolButton* b = DodajPrzycisk(nazwa, U(podpowiedz), napis, f);
        przyciski->addWidget(b, n / 2, n % 2);
        ++n;
        if (!polecenie.isEmpty())
            polaczenia_[polecenie].przycisk = b;
        return b;
    };
    przycisk("Wpisz", "SpeedButton2", "Dodaj wpisy", QStringLiteral("+"), [this] { WpiszWZaznaczenie(); });
    przycisk("Usun", "SpeedButton3", "Usuń wpisy", QStringLiteral("−"), [this] { UsunWpisy(); });
    przycisk("Sale", "SpeedButton4", "Wpisz (zmień) sale w zaznaczonych oczkach", QStringLiteral("S"),
             [this] { ZmienSale(); });
    przycisk("Blokuj", "SpeedButton5", "Zablokuj wpis", QStringLiteral("B"), [this] { BlokujOdblokuj(); });
    przycisk("Zakaz", "SpeedButton6", "Zakaz wpisu", QStringLiteral("Z"), [this] { ZakazWpisu(); });
    przycisk("Retusz", "SpeedButton13", "Retusz oczka", QStringLiteral("R"), [this] { Retuszuj(); });
    przycisk("Zaawansowanie", "SpeedButton7", "Informacje o zaawansowaniu", QStringLiteral("i"),
             [this] { Zewnetrzne("Zaawansowanie"); });
    przycisk("PodsumowanieOddzialow", "SpeedButton19", "Podsumowanie - oddziały", QStringLiteral("ΣG"),
             [this] { Zewnetrzne("PodsumowanieOddzialow"); });
    przycisk("PodsumowanieNauczycieli", "SpeedButton20", "Podsumowanie - nauczyciele", QStringLiteral("ΣN"),
             [this] { Zewnetrzne("PodsumowanieNauczycieli"); });
    przycisk("Opcje", "SpeedButton8", "Opcje", QStringLiteral("O"), [opcje] { opcje->trigger(); });
    przycisk("Druk", "SpeedButton9", "Wydruk", QStringLiteral("D"), [this] {
        Zewnetrzne("Druk");
        CellEdi1->setFocus();
    });
    przycisk("Internet", "SpeedButton12", "Plan do Internetu", QStringLiteral("www"), [this] { Zewnetrzne("Internet"); });
    przycisk("Excel", "SpeedButton14", "Plan do Excela", QStringLiteral("xls"), [this] { Zewnetrzne("Excel"); });
    przycisk("Word", "SpeedButton15", "Plan do Worda", QStringLiteral("rtf"), [this] { Zewnetrzne("Word"); });
    przycisk("Xml", "SpeedButton17", "Plan do XML", QStringLiteral("xml"), [this] { Zewnetrzne("Xml"); });
    przycisk("Ical", "SpeedButton18", "Plan do formatu ical (Google kalendarz)", QStringLiteral("ics"),
             [this] { Zewnetrzne("Ical"); });
    QToolButton* mniej = przycisk({}, "SmallButton8", "Pomniejsz", QStringLiteral("−Z"), [this] { Pomniejsz(); });
    QToolButton* wiecej = przycisk({}, "SmallButton9", "Powiększ", QStringLiteral("+Z"), [this] { Powieksz(); });
    przycisk({}, "SpeedButton10", "Zamknij", QStringLiteral("X"), [this] { close(); });
    Q_UNUSED(mniej);
    Q_UNUSED(wiecej);
    Q_UNUSED(pomn);
    Q_UNUSED(pow);
    panel->addLayout(przyciski);

    auto* towarzyszace = new QGridLayout;
    towarzyszace->setSpacing(1);
    for (int i = 0; i < kOkienPomocniczych; ++i) {
        const auto& o = kPomocnicze[i];
        QToolButton* b = DodajPrzycisk(o.przycisk, U(o.podpowiedz), QString::fromLatin1(o.napis), nullptr);
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this, b](bool stan) {
            // the click toggled the button already: the refresh follows it
            Q_UNUSED(stan);
            Q_UNUSED(b);
            Bezpiecznie([this] { OdswiezOknaPomocnicze(); });
        });
        towarzyszace->addWidget(b, i / 2, i % 2);
        Pomocnicze[static_cast<std::size_t>(i)] = b;
    }
    panel->addLayout(towarzyszace);
    panel->addStretch(1);

    ZbudujSiatke();
    UstawKolorPanelu();
    UstawDostepnosc();
    resize(900, 600);
}

void Tffplan::ZbudujSiatke()
{
    TCellEdi& g = *CellEdi1;
    g.UstawIlx(4);
    g.UstawIly(4);
    g.UstawDefaultWysIo(39);
    g.UstawDefaultSzerIo(100);
    const int szer[] = {30, 100, 100, 100};
    const int wys[] = {14, 39, 39, 39};
    for (int i = 0; i < 4; ++i) {
        g.UstawColWidths(i, szer[i]);
        g.UstawRowHeights(i, wys[i]);
    }
    g.UstawFixedCols(2);
    g.UstawFixedRows(2);
    g.UstawOptions(kDomyslneOpcje);
    g.SchowekFile = true;
    TCzcionka f;
    f.nazwa = "MS Sans Serif";
    f.rozmiar = 8;
    g.UstawFont(f);
    g.UstawFontInfo(f);
    f.kolor = 0xFFFFFF;
    g.UstawFontKursor(f);
    g.installEventFilter(this);
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(CellEdi1->mapToGlobal(p)); });

    g.OnOczko = [this](TCellEdiModel*, int x, int y, TTekstOczka& a) {
        BylRetusz = OczkoPlanu(sesja_.Model, sesja_.Plan, widok_, KoloryTabel(), x, y, a);
        if (y == 0)
            for (auto& p : a.Podoczka)
                p.Tekst = ZlamaniaLinii(p.Tekst);
    };
    g.OnGrafOczko = [this](TCellEdiModel*, int x, int y, int x0, int y0) {
        if (x < 0 || y < 0)
            return;
        const auto z = ZnacznikiPlanu(sesja_.Model, sesja_.Plan, x, y, x0, y0, CellEdi1->SzerIo(x),
                                      CellEdi1->WysIo(y), y >= 1 && x >= 1 && BylRetusz);
        if (!z.empty())
            CellEdi1->RysujZnaczniki(z);
    };
    g.OnOczkoToClipboard = [this](TCellEdiModel*, int x, int y, std::string& t, TPamiecSchowka*) {
        t = SchowekPlanu(sesja_.Model, sesja_.Plan, widok_, KoloryTabel(), x, y);
    };
    g.OnLeftTopAkcja = [this](TCellEdiModel*, int, TShiftState) {
        Bezpiecznie([this] {
            if (Zewnetrzne("OpcjeKraty"))
                sesja_.Model.Prog.Zmieniony = true;
        });
    };
    g.OnAkcja = [this](TCellEdiModel*, int x, int y, std::uint16_t& k, int b, TShiftState sh) {
        Bezpiecznie([&] { AkcjaSiatki(x, y, k, b, sh); });
    };
    g.OnZmianaKomorki = [this](TCellEdiModel*, int, int) { Bezpiecznie([this] { OdswiezOknaPomocnicze(); }); };
    // The info panel is a window of its own that is not part of the program
    // yet; with "Mikrookienko towarzyszące" off it would be closed here.
    g.OnMyszRuszona = nullptr;
}

void Tffplan::UstawKolorPanelu()
{
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, NaQColor(CheckBox1->isChecked() ? kPanelAuto : kPanelBezAuto));
    Panel1->setPalette(p);
}

void Tffplan::UstawDostepnosc()
{
    auto ustaw = [this](const QString& polecenie, bool wl) {
        auto it = polaczenia_.find(polecenie);
        if (it == polaczenia_.end())
            return;
        for (QAction* a : {it->second.menu, it->second.podreczne})
            if (a)
                a->setEnabled(wl);
        if (it->second.przycisk)
            it->second.przycisk->setEnabled(wl);
    };
    for (const char* n : {"Wsad", "Automat", "Najlepsze", "Zaawansowanie", "PodsumowanieOddzialow",
                          "PodsumowanieNauczycieli", "Opcje", "Druk", "Internet", "Excel", "Word", "Xml", "Ical"})
        ustaw(QString::fromLatin1(n), polecenia_.count(QString::fromLatin1(n)) != 0);
    ustaw(QStringLiteral("Retusz"), static_cast<bool>(edytorRetuszu_));
    for (int i = 0; i < kOkienPomocniczych; ++i) {
        const bool jest = okna_[static_cast<std::size_t>(i)] != nullptr;
        Pomocnicze[static_cast<std::size_t>(i)]->setEnabled(jest);
        menuPomocnicze_[static_cast<std::size_t>(i)]->setEnabled(jest);
        if (!jest)
            Pomocnicze[static_cast<std::size_t>(i)]->setChecked(false);
    }
}

void Tffplan::UstawPolecenie(const QString& nazwa, std::function<bool()> pokaz)
{
    if (pokaz)
        polecenia_[nazwa] = std::move(pokaz);
    else
        polecenia_.erase(nazwa);
    UstawDostepnosc();
}

void Tffplan::UstawEdytorRetuszu(TEdytorRetuszu f)
{
    edytorRetuszu_ = std::move(f);
    UstawDostepnosc();
}

void Tffplan::UstawOknoPomocnicze(int rodzaj, IOknoPomocnicze* okno)
{
    if (rodzaj < 1 || rodzaj > kOkienPomocniczych)
        return;
    okna_[static_cast<std::size_t>(rodzaj - 1)] = okno;
    UstawDostepnosc();
}

bool Tffplan::Zewnetrzne(const QString& nazwa)
{
    auto it = polecenia_.find(nazwa);
    return it != polecenia_.end() && it->second();
}

QAction* Tffplan::Akcja(const QString& nazwa) const
{
    auto it = akcje_.find(nazwa);
    return it == akcje_.end() ? nullptr : it->second;
}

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

void Tffplan::UstawRozmiary()
{
    TCellEdi& g = *CellEdi1;
    g.UstawIlx(sesja_.Model.Oddzialy.Ile() + 1);
    g.UstawIly(sesja_.Model.Dni.WidoczneMomenty + 1);
    g.UstawFixedCols(std::min(fixedCols_, g.ColCount() - 1));
    g.UstawFixedRows(std::min(fixedRows_, g.RowCount() - 1));
}

void Tffplan::Przebuduj()
{
    sesja_.Plan.Przelicz();
    UstawRozmiary();
    OdswiezOknaPomocnicze();
    CellEdi1->OdswiezAll();
}

bool Tffplan::Widoczny() const { return isVisible(); }

TKursorPlanu Tffplan::KursorPlanu() const { return {CellEdi1->Kurx(), CellEdi1->Kury()}; }

void Tffplan::UstawKursorPlanu(const TKursorPlanu& k) { CellEdi1->UstawKursor(k.Kolumna, k.Wiersz); }

void Tffplan::ZapiszStanOkna(TStanOkien& st)
{
    // A record not applied yet (the window was not shown since) stays as read.
    if (stanOczekuje_)
        return;
    TStanPlanu& p = st.Plan;
    if (isVisible() || testAttribute(Qt::WA_WState_ExplicitShowHide))
        p.Ramka.Polozenie = PolozenieOkna(this);
    p.Ramka.Uklad = CellEdi1->DajUklad();
    p.Skondensowana = widok_.Skondensowana;
    p.Mikrookienko = widok_.Mikrookienko;
    p.PokazujNauczyciela = widok_.PokazujNauczyciela;
    p.PokazujGrupe = widok_.PokazujGrupe;
    p.PokazujPrzedmiot = widok_.PokazujPrzedmiot;
    p.PokazujSale = widok_.PokazujSale;
    p.TrybKoloru = KodKolorowania(widok_.Kolor);
}

void Tffplan::ZastosujStanOkna(const TStanOkien& st)
{
    if (!st.Odczytane[kOknoPlan])
        return;
    stan_ = st.Plan;
    stanOczekuje_ = true;
    if (isVisible())
        ZastosujOczekujacy();
}

void Tffplan::ZastosujOczekujacy()
{
    if (!stanOczekuje_)
        return;
    stanOczekuje_ = false;
    if (PolozenieUzyteczne(stan_.Ramka.Polozenie))
        UstawPolozenie(this, stan_.Ramka.Polozenie);
    if (stan_.Ramka.Uklad.rok != 0) {
        CellEdi1->ZastosujUklad(stan_.Ramka.Uklad);
        fixedCols_ = std::max(1, CellEdi1->FixedCols());
        fixedRows_ = std::max(1, CellEdi1->FixedRows());
    }
    if (stan_.WidokOdczytany) {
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
    const std::pair<const char*, bool> znaczniki[] = {
        {"Informacjaskondensowana", w.Skondensowana}, {"InfoPanel1", w.Mikrookienko},
        {"Pokazujnauczyciela", w.PokazujNauczyciela}, {"Pokazujoddzial", w.PokazujGrupe},
        {"Pokazujprzedmiot", w.PokazujPrzedmiot},     {"Pokazujsale", w.PokazujSale},
    };
    for (const auto& [n, v] : znaczniki) {
        QAction* a = Akcja(QString::fromLatin1(n));
        QSignalBlocker blok(a);
        a->setChecked(v);
    }
    for (QAction* a : grupaKolorow_->actions()) {
        QSignalBlocker blok(a);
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
    QMainWindow::showEvent(e);
    ZastosujOczekujacy();
    CellEdi1->setFocus();
}

void Tffplan::ZamknijPomocnicze()
{
    for (IOknoPomocnicze* o : okna_)
        if (o)
            o->Zamknij();
}

void Tffplan::closeEvent(QCloseEvent* e)
{
    ZamknijPomocnicze();
    QMainWindow::closeEvent(e);
}

bool Tffplan::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == CellEdi1 && zdarzenie->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (!(k->modifiers() & Qt::KeypadModifier)) {
            int rodzaj = 0;
            if (k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9)
                rodzaj = k->key() - Qt::Key_0;
            else if (k->key() == Qt::Key_A)
                rodzaj = 10;
            if (rodzaj) {
                Bezpiecznie([this, rodzaj] { PrzelaczOknoPomocnicze(rodzaj); });
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

// ---- the "Auto" box ---------------------------------------------------------------------

bool Tffplan::AutoZaznaczone() const { return CheckBox1->isChecked(); }

void Tffplan::UstawAuto(bool zaznaczone) { CheckBox1->setChecked(zaznaczone); }

// ---- cursor cell ---------------------------------------------------------------------------

int Tffplan::GrupaKursora() const { return static_cast<std::int16_t>(CellEdi1->Kurx() - 1); }

int Tffplan::MomentKursora() const { return sesja_.Model.Dni.NaBezwzgledny(CellEdi1->Kury() - 1); }

int Tffplan::NauczycielKursora() const
{
    return sesja_.Model.Prog.NauczycielOczka(sesja_.Model, GrupaKursora(), MomentKursora());
}

int Tffplan::SalaKursora() const
{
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
    if (!ObszarZaznaczenia(sesja_.Model, CellEdi1->Selection(), o))
        return;
    sesja_.Wsad.ZaznaczObszar(o.PierwszaGrupa, o.PierwszyMoment, o.OstatniaGrupa, o.OstatniMoment);
    int n = 0;
    switch (op) {
    case TOperacja::Wpisz: {
        KlepsydrKursor klepsydra;
        n = sesja_.Plan.WpiszWsad(kPozycjaPoOstatnim);
        break;
    }
    case TOperacja::Usun:
        n = sesja_.Plan.UsunWsad(kPozycjaOstatni);
        break;
    case TOperacja::Sale:
        n = sesja_.Plan.WpiszSale(kPozycjaOstatni);
        break;
    }
    if (n < 2) {
        CellEdi1->OdswiezCell(CellEdi1->Kurx(), CellEdi1->Kury());
        CellEdi1->OdswiezRow(CellEdi1->Kury());
        if (op != TOperacja::Sale)
            CellEdi1->OdswiezCol(CellEdi1->Kurx());
    } else {
        CellEdi1->OdswiezAll();
    }
    OdswiezOknaPomocnicze();
    sesja_.Model.Prog.Zmieniony = true;
}

void Tffplan::WpiszWZaznaczenie() { Operacja(TOperacja::Wpisz); }

void Tffplan::WpiszWiersz()
{
    const int wiersz = CellEdi1->Kury() + 1;
    CellEdi1->UstawSelection({2, wiersz, sesja_.Model.Oddzialy.Ile() + 1, wiersz});
    Operacja(TOperacja::Wpisz);
}

void Tffplan::PrzygotujWsadIWpisz()
{
    if (!Zewnetrzne(QStringLiteral("Wsad")))
        return;
    {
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
    OdswiezOknaPomocnicze();
    sesja_.Model.Prog.Zmieniony = true;
}

void Tffplan::ZaprogramujAutomat()
{
    Zewnetrzne(QStringLiteral("Automat"));
    CellEdi1->OdswiezAll();
    OdswiezOknaPomocnicze();
}

void Tffplan::NajlepszeWZaznaczeniu()
{
    if (!polecenia_.count(QStringLiteral("Najlepsze")))
        return;
    KlepsydrKursor klepsydra;
    TObszarPlanu o;
    if (!ObszarZaznaczenia(sesja_.Model, CellEdi1->Selection(), o))
        return;
    sesja_.Wsad.ZaznaczObszar(o.PierwszaGrupa, o.PierwszyMoment, o.OstatniaGrupa, o.OstatniMoment);
    Zewnetrzne(QStringLiteral("Najlepsze"));
}

void Tffplan::ZmienSale() { Operacja(TOperacja::Sale); }

void Tffplan::UsunWpisy() { Operacja(TOperacja::Usun); }

void Tffplan::BlokujOdblokuj()
{
    const auto z = PrzelaczBlokady(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury(), CellEdi1->Selection());
    // A large selection is one repaint.
    if (z.size() > 2000)
        CellEdi1->OdswiezAll();
    else
        for (const auto& [x, y] : z)
            CellEdi1->OdswiezCell(x, y);
}

void Tffplan::OdblokujWszystkie()
{
    ::OdblokujWszystkie(sesja_.Model);
    CellEdi1->OdswiezAll();
}

void Tffplan::ZakazWpisu()
{
    const auto z = PrzelaczZakazy(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury(), CellEdi1->Selection());
    if (z.size() > 2000)
        CellEdi1->OdswiezAll();
    else
        for (const auto& [x, y] : z)
            CellEdi1->OdswiezCell(x, y);
    OdswiezOknaPomocnicze();
}

void Tffplan::Retuszuj()
{
    int g = 0, s = 0;
    if (!edytorRetuszu_ || !OczkoKursora(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury(), g, s))
        return;
    TTekstOczka a;
    OczkoPlanu(sesja_.Model, sesja_.Plan, widok_, KoloryTabel(), CellEdi1->Kurx(), CellEdi1->Kury(), a);
    std::string tekst = QStringNaCp1250(a.DajTekst(0));
    TColor kolor = kKolorRetuszu;
    if (!edytorRetuszu_(g, s, tekst, kolor))
        return;
    const TGridRect sel = CellEdi1->Selection();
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
    sesja_.Model.Prog.Zmieniony = true;
}

// A snapshot load keeps the modified flag as it was; the plan it brings back
// is not the saved file, so undo and redo mark the plan modified as every
// other command that changes it does (else a close after a save would not ask).
void Tffplan::Cofnij()
{
    if (sesja_.Cofanie.Cofnij())
        sesja_.Model.Prog.Zmieniony = true;
    CellEdi1->OdswiezAll();
    OdswiezOknaPomocnicze();
}

void Tffplan::Przywroc()
{
    if (sesja_.Cofanie.Przywroc())
        sesja_.Model.Prog.Zmieniony = true;
    CellEdi1->OdswiezAll();
    OdswiezOknaPomocnicze();
}

void Tffplan::Zoom(bool wiekszy)
{
    // Zooming in stops at a cell wider than any screen: the grid adds the
    // sizes of all its cells up in pixels, and repeated steps would overflow.
    static constexpr int kNajwiekszeOczko = 4000;
    auto rozmiar = [wiekszy](int r) {
        if (!wiekszy)
            return Pomniejszony(r);
        return r >= kNajwiekszeOczko ? r : std::min(Powiekszony(r), kNajwiekszeOczko);
    };
    TCellEdi& g = *CellEdi1;
    for (int i = 0; i < g.Ilx(); ++i)
        g.UstawSzerIo(i, rozmiar(g.SzerIo(i)));
    for (int i = 0; i < g.Ily(); ++i)
        g.UstawWysIo(i, rozmiar(g.WysIo(i)));
    g.OdswiezAll();
}

void Tffplan::Pomniejsz() { Zoom(false); }

void Tffplan::Powieksz() { Zoom(true); }

void Tffplan::AkcjaSiatki(int x, int y, std::uint16_t& klawisz, int przycisk, unsigned shift)
{
    if (x < 1 || y < 1)
        return;
    const bool ctrl = shift & ssCtrl;
    const std::uint16_t k = klawisz;
    bool obsluzony = true;
    if (przycisk != 0) {
        // A click on the cell that holds the cursor.
        if (przycisk == 1)
            WpiszWZaznaczenie();
    } else if (k == 'A' && ctrl) {
        ZaprogramujAutomat();
    } else if (k == 'W') {
        PrzygotujWsadIWpisz();
    } else if (k == 'P' || k == VK::Insert) {
        WpiszWZaznaczenie();
    } else if (k == VK::Delete) {
        UsunWpisy();
    } else if (k == 'S') {
        ZmienSale();
    } else if (k == 'B') {
        BlokujOdblokuj();
    } else if (k == 'Z') {
        ZakazWpisu();
    } else if (k == 'R') {
        Retuszuj();
    } else if (k == VK::Add && ctrl) {
        Powieksz();
    } else if (k == VK::Subtract && ctrl) {
        Pomniejsz();
    } else {
        obsluzony = false;
    }
    if (obsluzony && przycisk == 0)
        klawisz = 0;
    OdswiezOknaPomocnicze();
}

// ---- companion windows ------------------------------------------------------------------

void Tffplan::PrzelaczOknoPomocnicze(int rodzaj)
{
    if (rodzaj < 1 || rodzaj > kOkienPomocniczych)
        return;
    QToolButton* b = Pomocnicze[static_cast<std::size_t>(rodzaj - 1)];
    if (b->isEnabled())
        b->setChecked(!b->isChecked());
    OdswiezOknaPomocnicze();
}

void Tffplan::OdswiezOknaPomocnicze()
{
    auto wcisniety = [this](int r) { return Pomocnicze[static_cast<std::size_t>(r - 1)]->isChecked(); };
    auto okno = [this](int r) { return okna_[static_cast<std::size_t>(r - 1)]; };
    auto zamknij = [&](int r) {
        if (okno(r))
            okno(r)->Zamknij();
    };
    auto pokaz = [&](int r, int a, int b) {
        if (okno(r))
            okno(r)->Pokaz(a, b);
    };

    const TModel& m = sesja_.Model;
    const int kurx = CellEdi1->Kurx(), kury = CellEdi1->Kury();
    const int s = m.Dni.NaBezwzgledny(kury - 1);
    if (kurx >= 1 && kury >= 1 && MomentWidoczny(m, s)) {
        const int g = kurx - 1;
        const int t = NauczycielKursora();
        const int r = SalaKursora();
        if (wcisniety(1))
            pokaz(1, s, 0);
        else
            zamknij(1);
        if (!wcisniety(2))
            zamknij(2);
        else if (OknoWywolujace != 2)
            pokaz(2, g, s);
        if (!wcisniety(3))
            zamknij(3);
        else if (OknoWywolujace != 3)
            pokaz(3, t, s);
        if (!wcisniety(4))
            zamknij(4);
        else if (OknoWywolujace != 4)
            pokaz(4, r, s);
        if (wcisniety(5))
            pokaz(5, s, g);
        else
            zamknij(5);
        if (!wcisniety(6)) {
            if (AutoZablokowane) {
                CheckBox1->setEnabled(true);
                AutoZablokowane = false;
            }
            zamknij(6);
        } else {
            if (!AutoZablokowane) {
                CheckBox1->setEnabled(false);
                AutoZablokowane = true;
            }
            if (OknoWywolujace != 6)
                pokaz(6, g, s);
        }
        if (!wcisniety(7))
            zamknij(7);
        else if (OknoWywolujace != 7)
            t >= 0 && t < m.Nauczyciele.Ile() ? pokaz(7, s, t) : pokaz(7, 0, 0);
        if (!wcisniety(8))
            zamknij(8);
        else if (OknoWywolujace != 8)
            r != kBrakIndeksu ? pokaz(8, s, r) : pokaz(8, 0, 0);
        if (wcisniety(9))
            pokaz(9, g, 0);
        else
            zamknij(9);
        if (wcisniety(10))
            pokaz(10, t, 0);
        else
            zamknij(10);
    }
    OknoWywolujace = -1;
    for (int i = 0; i < kOkienPomocniczych; ++i)
        menuPomocnicze_[static_cast<std::size_t>(i)]->setChecked(Pomocnicze[static_cast<std::size_t>(i)]->isChecked());
    if (isVisible())
        CellEdi1->setFocus();
}
