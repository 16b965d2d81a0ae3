#include "menu.h"

#include "blad.h"
#include "kontrola.h"
#include "pl_err.h"
#include "pllosa.h"
#include "polozenie.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QAbstractButton>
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
    sesja_.Plan.Postep = this;
    sesja_.Zarejestruj(this);
    pllosa_.Wlasciciel = this;
    connect(&pllosa_, &Tffpllosa::PokazNazwe, this, &Tffmenu::UstawStatus);

    // ---- menu ----
    QMenuBar* pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* plik = pasek->addMenu(QStringLiteral("&Plik"));
    plik->setObjectName(QStringLiteral("MenuPlik"));
    Dodaj(plik, "Nowy1", QStringLiteral("&Nowy (kasuj wszystko)"), &Tffmenu::Nowy1Click);
    Dodaj(plik, "Kasujtylkoplandanepozostaw1", QStringLiteral("Nowy (&kasuj tylko plan, dane pozostaw)"),
          &Tffmenu::KasujTylkoPlanClick);
    Dodaj(plik, "Nowywoparciuoistniejcyplan1", QStringLiteral("Nowy w oparciu o istniejący plan"),
          &Tffmenu::NowyWOparciuClick);
    Dodaj(plik, "NalozenieOgraniczen", QStringLiteral("Nałożenie ograniczeń z innego planu"),
          &Tffmenu::NalozenieOgraniczenClick);
    plik->addSeparator();
    Dodaj(Dodaj(plik, "MenuOdczyt", QStringLiteral("&Odczytaj wszystko"), nullptr), &Tffmenu::MenuOdczytClick);
    Dodaj(Dodaj(plik, "MenuZapisJako", QStringLiteral("Z&apisz pod nową nazwą"), nullptr),
          &Tffmenu::MenuZapisJakoClick);
    Dodaj(Dodaj(plik, "MenuZapis", QStringLiteral("&Zapisz wszystko"), nullptr), &Tffmenu::MenuZapisClick);
    plik->addSeparator();
    Dodaj(plik, "ImportujdanezpikwCSV1", QStringLiteral("Importuj dane z pików CSV"), &Tffmenu::ImportujCsvClick);
    Dodaj(plik, "MenuDruk", QStringLiteral("&Ustawienia drukarki"), &Tffmenu::MenuDrukClick);
    plik->addSeparator();
    Dodaj(plik, "MenuKoniec", QStringLiteral("Ko&niec"), &Tffmenu::MenuKoniecClick);

    QMenu* dane = pasek->addMenu(QStringLiteral("&Dane"));
    dane->setObjectName(QStringLiteral("MenuDane"));
    Dodaj(dane, "MenuDni", QStringLiteral("&Dni i godziny"), &Tffmenu::MenuDniClick);
    Dodaj(dane, "MenuNauczyciele", QStringLiteral("&Nauczyciele"), &Tffmenu::MenuNauczycieleClick);
    Dodaj(dane, "MenuOddzialy", QStringLiteral("&Grupy studenckie"), &Tffmenu::MenuOddzialyClick);
    Dodaj(dane, "MenuPrzedmioty", QStringLiteral("&Przedmioty"), &Tffmenu::MenuPrzedmiotyClick);
    Dodaj(dane, "MenuIzby", QStringLiteral("&Izby"), &Tffmenu::MenuIzbyClick);
    dane->addSeparator();
    Dodaj(dane, "MenuProg", QStringLiteral("P&rogram nauczania"), &Tffmenu::MenuProgClick);
    Dodaj(dane, "MenuSposreal", QStringLiteral("&Sposób realizacji"), &Tffmenu::MenuSposrealClick);
    Dodaj(dane, "MenuPrzydz", QStringLiteral("Prz&ydział czynności"), &Tffmenu::MenuPrzydzClick);
    dane->addSeparator();
    Dodaj(dane, "Kontolapoprawnoci1", QStringLiteral("&Kontola poprawności danych"), &Tffmenu::KontrolaClick);

    Dodaj(nullptr, "MenuPlan", QStringLiteral("P&lan"), &Tffmenu::MenuPlanClick);
    pasek->addAction(akcje_.at(QStringLiteral("MenuPlan")));
    Dodaj(nullptr, "Opcje1", QStringLiteral("Op&cje"), &Tffmenu::Opcje1Click);
    pasek->addAction(akcje_.at(QStringLiteral("Opcje1")));

    QMenu* pomoc = pasek->addMenu(QStringLiteral("P&omoc"));
    pomoc->setObjectName(QStringLiteral("Pomoc1"));
    Dodaj(pomoc, "Info1", QStringLiteral("&Info"), &Tffmenu::Info1Click);
    Dodaj(pomoc, "MenuSpisTresci", QStringLiteral("Rozkład - &pomoc"), &Tffmenu::MenuSpisTresciClick);
    Dodaj(pomoc, "Internet1", QStringLiteral("&Orsam 05"), &Tffmenu::Internet1Click);

    Akcja(QStringLiteral("MenuOdczyt"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Akcja(QStringLiteral("MenuZapis"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akcja(QStringLiteral("MenuKoniec"))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Akcja(QStringLiteral("Kontolapoprawnoci1"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));

    // ---- tool buttons, guide labels, progress bar, status bar ----
    auto* srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("Srodek"));
    auto* panel = new QFrame(srodek);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* kolumna = new QVBoxLayout(panel);
    kolumna->setContentsMargins(3, 3, 3, 3);
    kolumna->setSpacing(2);
    struct Przycisk {
        const char* nazwa;
        const char* akcja;
        const char* podpowiedz;
        const char* litery;
        QColor kolor;
    };
    const Przycisk przyciski[] = {
        {"SpeedButton1", "MenuZapis", "Zapis danych w archiwum", "Z", QColor(0x2e, 0x7d, 0x32)},
        {"SpeedButton2", "Opcje1", "Opcje", "O", QColor(0x55, 0x55, 0x55)},
        {"SpeedButton3", "MenuDni", "Momenty rozpoczynania lekcji", "D", QColor(0x15, 0x65, 0xc0)},
        {"SpeedButton4", "MenuNauczyciele", "Nauczyciele", "N", QColor(0x15, 0x65, 0xc0)},
        {"SpeedButton5", "MenuOddzialy", "Grupy studenckie", "G", QColor(0x15, 0x65, 0xc0)},
        {"SpeedButton6", "MenuPrzedmioty", "Przedmioty", "P", QColor(0x15, 0x65, 0xc0)},
        {"SpeedButton7", "MenuIzby", "Izby lekcyjne", "I", QColor(0x15, 0x65, 0xc0)},
        {"SpeedButton8", "MenuProg", "Program nauczania", "Pn", QColor(0x6a, 0x1b, 0x9a)},
        {"SpeedButton9", "MenuSposreal", "Sposób realizacji przedmiotu", "Sr", QColor(0x6a, 0x1b, 0x9a)},
        {"SpeedButton10", "MenuPrzydz", "Przydział czynności", "Pc", QColor(0x6a, 0x1b, 0x9a)},
        {"SpeedButton11", "MenuPlan", "Plan", "Pl", QColor(0xc6, 0x28, 0x28)},
        {"SpeedButton12", "MenuKoniec", "Koniec pracy", "K", QColor(0x37, 0x47, 0x4f)},
    };
    for (const Przycisk& p : przyciski) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        b->setToolTip(QString::fromUtf8(p.podpowiedz));
        b->setIcon(IkonaZLiter(QString::fromUtf8(p.litery), p.kolor));
        b->setIconSize(QSize(28, 28));
        b->setAutoRaise(true);
        QAction* a = Akcja(QString::fromLatin1(p.akcja));
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        b->setEnabled(a->isEnabled());
        kolumna->addWidget(b);
    }
    kolumna->addStretch();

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
    pasekStanu->addWidget(status_, 1);

    resize(300, 560);
    OdswiezDostepnosc();
}

Tffmenu::~Tffmenu()
{
    sesja_.Wyrejestruj(this);
    if (sesja_.Plan.Postep == this)
        sesja_.Plan.Postep = nullptr;
    if (pllosa_.Wlasciciel == this)
        pllosa_.Wlasciciel = nullptr;
    if (ffmenu == this)
        ffmenu = nullptr;
}

QAction* Tffmenu::Dodaj(QMenu* menu, const char* nazwa, const QString& tekst, void (Tffmenu::*f)())
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    if (f)
        connect(a, &QAction::triggered, this, f);
    if (menu)
        menu->addAction(a);
    akcje_[a->objectName()] = a;
    return a;
}

void Tffmenu::Dodaj(QAction* a, bool (Tffmenu::*f)())
{
    connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
}

QAction* Tffmenu::Akcja(const QString& nazwa) const
{
    const auto it = akcje_.find(nazwa);
    return it == akcje_.end() ? nullptr : it->second;
}

void Tffmenu::UstawPolecenie(const QString& akcja, std::function<bool()> pokaz)
{
    polecenia_[akcja] = std::move(pokaz);
    OdswiezDostepnosc();
}

void Tffmenu::OdswiezDostepnosc()
{
    // commands whose windows this program has not got stay disabled
    static const char* const zOknem[] = {
        "Nowywoparciuoistniejcyplan1", "NalozenieOgraniczen", "ImportujdanezpikwCSV1", "MenuDni",
        "MenuNauczyciele", "MenuOddzialy", "MenuPrzedmioty", "MenuIzby", "MenuProg", "MenuSposreal",
        "MenuPrzydz", "Kontolapoprawnoci1", "Opcje1", "Info1", "MenuSpisTresci", "Internet1"};
    for (const char* n : zOknem) {
        const QString nazwa = QString::fromLatin1(n);
        const auto it = polecenia_.find(nazwa);
        Akcja(nazwa)->setEnabled(it != polecenia_.end() && it->second);
    }
    Akcja(QStringLiteral("MenuPlan"))->setEnabled(sesja_.Edytor != nullptr);
}

bool Tffmenu::Uruchom(const QString& akcja)
{
    const auto it = polecenia_.find(akcja);
    if (it == polecenia_.end() || !it->second)
        return false;
    return it->second();
}

QString Tffmenu::TekstStatusu() const
{
    return status_->text();
}

void Tffmenu::UstawStatus(const QString& tekst)
{
    status_->setText(tekst);
}

void Tffmenu::UstawPostep(int wszystkie, int pozostale)
{
    int zajete;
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
    postep_->setValue(wszystkie <= 0 ? 0 : std::clamp(zajete, 0, maks));
}

void Tffmenu::ZamknijOkna()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || w == ffpl_err || !w->isVisible() || !w->isWindow())
            continue;
        w->close();
    }
}

void Tffmenu::ZamknijOknaZalezne(int rodzaj)
{
    QStringList nazwy;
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

bool Tffmenu::ZapytajOZapis()
{
    if (!sesja_.Model.Prog.Zmieniony)
        return true;
    QMessageBox pytanie(QMessageBox::Warning, QStringLiteral("Plan Zajęć ") + kRok,
                        QStringLiteral("Zapisać zmiany na dysku?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    pytanie.setObjectName(QStringLiteral("ZapytajOZapis"));
    pytanie.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    pytanie.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    pytanie.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    pytanie.setDefaultButton(QMessageBox::Yes);
    switch (pytanie.exec()) {
    case QMessageBox::Yes:
        // a failed or cancelled save stops what was about to drop the plan
        return MenuZapisClick();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool Tffmenu::Warunki(std::initializer_list<int> kody)
{
    const TModel& m = sesja_.Model;
    try {
        for (int kod : kody) {
            bool spelniony = true;
            switch (kod) {
            case 11:
                spelniony = m.Dni.IleMomentow > 0;
                break;
            case 15:
                spelniony = m.Nauczyciele.Ile() > 0;
                break;
            case 21:
                spelniony = m.Oddzialy.Ile() > 0;
                break;
            case 26:
                spelniony = m.Przedmioty.Ile() > 0;
                break;
            case 31: {
                TKontrola kontrola(sesja_.Model, sesja_.Plan);
                short g = 0, p = 0;
                spelniony = kontrola.PrzydzialKompletny(g, p);
                break;
            }
            default:
                break;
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
    if (!ZapytajOZapis())
        return;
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
    if (!ZapytajOZapis())
        return;
    ZamknijOkna();
    try {
        sesja_.Model.Prog.KasujPlan(sesja_.Model, true, true, true);
    } catch (const EOrsamError&) {
    }
    sesja_.Plan.Przelicz();
    UstawPostep(-1, -1);
    // after the undo snapshot, which clears the flag
    sesja_.Model.Prog.Zmieniony = true;
}

void Tffmenu::NowyWOparciuClick()
{
    if (!Uruchom(QStringLiteral("Nowywoparciuoistniejcyplan1")))
        return;
    ZamknijOkna();
    UstawStatus(pllosa_.NazwaZapisu);
    UstawPostep(-1, -1);
}

void Tffmenu::NalozenieOgraniczenClick()
{
    if (!Uruchom(QStringLiteral("NalozenieOgraniczen")))
        return;
    ZamknijOkna();
    UstawStatus(pllosa_.NazwaZapisu);
    UstawPostep(-1, -1);
}

bool Tffmenu::MenuOdczytClick()
{
    if (!ZapytajOZapis())
        return false;
    if (!pllosa_.OtworzPlan(2))
        return false;
    ZamknijOkna();
    UstawStatus(pllosa_.NazwaZapisu);
    UstawPostep(-1, -1);
    return true;
}

bool Tffmenu::MenuZapisJakoClick()
{
    return pllosa_.ZapiszPlanJako();
}

bool Tffmenu::MenuZapisClick()
{
    if (pllosa_.NazwaZapisu.isEmpty())
        return pllosa_.ZapiszPlanJako();
    if (!pllosa_.ZapiszPlan(pllosa_.NazwaZapisu, false))
        return false;
    UstawStatus(pllosa_.NazwaZapisu);
    return true;
}

void Tffmenu::ImportujCsvClick()
{
    if (polecenia_.count(QStringLiteral("ImportujdanezpikwCSV1")) == 0)
        return;
    if (!ZapytajOZapis())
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
    Uruchom(QStringLiteral("ImportujdanezpikwCSV1"));
}

void Tffmenu::MenuDrukClick()
{
    QPageSetupDialog d(drukarka_.get(), this);
    d.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    d.exec();
}

void Tffmenu::MenuKoniecClick()
{
    close();
}

void Tffmenu::MenuDniClick()
{
    Uruchom(QStringLiteral("MenuDni"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuNauczycieleClick()
{
    if (!Warunki({11}))
        return;
    Uruchom(QStringLiteral("MenuNauczyciele"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuOddzialyClick()
{
    if (!Warunki({11}))
        return;
    Uruchom(QStringLiteral("MenuOddzialy"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuPrzedmiotyClick()
{
    if (!Warunki({21}))
        return;
    Uruchom(QStringLiteral("MenuPrzedmioty"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuIzbyClick()
{
    if (!Warunki({11}))
        return;
    Uruchom(QStringLiteral("MenuIzby"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuProgClick()
{
    if (!Warunki({26, 21}))
        return;
    Uruchom(QStringLiteral("MenuProg"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuSposrealClick()
{
    if (!Warunki({26, 21}))
        return;
    Uruchom(QStringLiteral("MenuSposreal"));
    UstawPostep(-1, -1);
}

void Tffmenu::MenuPrzydzClick()
{
    if (!Warunki({15, 26, 21}))
        return;
    Uruchom(QStringLiteral("MenuPrzydz"));
    UstawPostep(-1, -1);
}

void Tffmenu::KontrolaClick()
{
    Uruchom(QStringLiteral("Kontolapoprawnoci1"));
}

void Tffmenu::MenuPlanClick()
{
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
    if (Uruchom(QStringLiteral("Opcje1")))
        ZamknijOknaZalezne(7);
}

void Tffmenu::Info1Click()
{
    if (!Uruchom(QStringLiteral("Info1")))
        pllosa_.PokazPomoc(true, false);
}

void Tffmenu::MenuSpisTresciClick()
{
    Uruchom(QStringLiteral("MenuSpisTresci"));
}

void Tffmenu::Internet1Click()
{
    Uruchom(QStringLiteral("Internet1"));
}

// ---- window state ----

void Tffmenu::ZapiszStanOkna(TStanOkien& st)
{
    st.Menu = PolozenieOkna(this);
}

void Tffmenu::ZastosujStanOkna(const TStanOkien& st)
{
    if (st.Odczytane[kOknoMenu])
        UstawPolozenie(this, st.Menu);
}

// ---- life of the window ----

void Tffmenu::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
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
    const auto folder =
        FolderMigawek(sesja_.Model.Prog.Parametry.FolderTymczasowy.toStdString());
    // without a private folder no snapshot is written anywhere
    if (folder)
        sesja_.Cofanie.Inicjuj(o.OdstepUndo, o.GlebokoscUndo, *folder, "", "pln", true, &pllosa_);
    UstawPostep(-1, -1);
    OdswiezDostepnosc();
}

void Tffmenu::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tffmenu::FormActivate()
{
    UstawPostep(-1, -1);
    pllosa_.PokazPomoc(false, true);
}

void Tffmenu::closeEvent(QCloseEvent* e)
{
    if (!ZapytajOZapis()) {
        e->ignore();
        return;
    }
    pllosa_.ZapiszKonfiguracje();
    e->accept();
    ZamknijOkna();
    emit Zamkniety();
}
