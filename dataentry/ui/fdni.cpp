/*
 * Builds the week window and routes its grid to the week operations of fdnirdzen.h. The grid has
 * one column per day and kWierszyDni rows, and the operations read and change sesja_.Model
 * directly. Each button runs one operation and then resizes or repaints the part of the grid it
 * touched. Most commands end in PoZmianie, which marks the plan modified, resizes the session's
 * Wsad for hour changes and returns the focus to the grid. jedyne_ is given the global ffdni and
 * this window.
 */
#include "dataentry/ui/fdni.h"

#include "controls/celledi.h"
#include "controls/kolor.h"
#include "dataentry/fdnirdzen.h"
#include "dataentry/ui/fdaneuniwerikony.h"
#include "gui/fpomoc.h"
#include "gui/uslugi.h"
#include "model/cp1250.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Celledi;

Tffdni* ffdni = nullptr;

namespace {

constexpr int kKontekstPomocy = 110;
constexpr int kPrzycisk = 28;
constexpr int kSzerokoscKoloru = 100;

}  // namespace

Tffdni::Tffdni(TSesja& sesja, QWidget* parent)
    : QWidget(parent, Qt::Window), TOknoSiatki(sesja, *this, kOknoDni), jedyne_(ffdni, this)
{
    setObjectName(QStringLiteral("ffdni"));
    setWindowTitle(QStringLiteral("Dni i godziny."));
    UstawKontekstPomocy(this, kKontekstPomocy);

    Panel1P_gorny = new QWidget(this);
    Panel1P_gorny->setObjectName(QStringLiteral("Panel1P_gorny"));
    auto* p = Panel1P_gorny;
    SpeedButton1 = PrzyciskNarzedzia(p, QStringLiteral("SpeedButton1"), QStringLiteral("Dodaj dzień"), TIkona::Dodaj,
                                     kPrzycisk, QStringLiteral("D"));
    SpeedButton2 = PrzyciskNarzedzia(p, QStringLiteral("SpeedButton2"), QStringLiteral("Dodaj godzinę"), TIkona::Dodaj,
                                     kPrzycisk, QStringLiteral("G"));
    SpeedButton3 = PrzyciskNarzedzia(p, QStringLiteral("SpeedButton3"), QStringLiteral("Skasuj dzień"), TIkona::Skasuj,
                                     kPrzycisk, QStringLiteral("D"));
    SpeedButton4 = PrzyciskNarzedzia(p, QStringLiteral("SpeedButton4"), QStringLiteral("Skasuj godzinę"),
                                     TIkona::Skasuj, kPrzycisk, QStringLiteral("G"));
    SpeedButton5 = PrzyciskNarzedzia(p, QStringLiteral("SpeedButton5"), QStringLiteral("Kopiuj z poprzedniej"),
                                     TIkona::Kopiuj, kPrzycisk);
    SpeedButton6 =
        PrzyciskNarzedzia(p, QStringLiteral("SpeedButton6"), QStringLiteral("Wydrukuj"), TIkona::Drukuj, kPrzycisk);
    SpeedButton7 =
        PrzyciskNarzedzia(p, QStringLiteral("SpeedButton7"), QStringLiteral("Zamknij"), TIkona::Zamknij, kPrzycisk);
    Kolor1 = new Kolor::TKolor(p);
    Kolor1->setObjectName(QStringLiteral("Kolor1"));
    Kolor1->setFixedSize(kSzerokoscKoloru, kPrzycisk);
    auto* pasek = new QHBoxLayout(p);
    pasek->setContentsMargins(4, 3, 4, 3);
    pasek->setSpacing(2);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
        pasek->addWidget(b);
    pasek->addSpacing(10);
    pasek->addWidget(Kolor1);
    // The stretch pushes "Zamknij" to the right end, away from the editing buttons.
    pasek->addStretch(1);
    pasek->addWidget(SpeedButton7);

    P_dolny = new QWidget(this);
    P_dolny->setObjectName(QStringLiteral("P_dolny"));
    Label1 = new QLabel(
        QStringLiteral("F1- wyjaśnienia. Uczelnie typu zjazdowego powinny zaznaczyć \"Opcje/Pokazuj daty\""), P_dolny);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* dol = new QHBoxLayout(P_dolny);
    dol->setContentsMargins(6, 2, 6, 4);
    dol->addWidget(Label1);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1P_gorny);
    uklad->addWidget(CellEdi1, 1);
    uklad->addWidget(P_dolny);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tffdni::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tffdni::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tffdni::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tffdni::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tffdni::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tffdni::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tffdni::SpeedButton7Click);
    // The colour control reports a pick through this callback; the control itself is ignored.
    Kolor1->OnAkcja = [this](Kolor::TKolor*, TColor c) { Kolor1Akcja(c); };
    PodlaczSiatke();
    // the form sees keys before the grid: Esc closes, '+' adds an hour
    PodgladajKlawisze();
    resize(600, 480);
}

Tffdni::~Tffdni() = default;

void Tffdni::PodlaczSiatke()
{
    TCellEdi& g = *CellEdi1;
    Celledi::Podlacz(g, *this);
    WygladZRogu({}, false);
}

// Column d is a day of the week; the header text comes from the week's own formatting.
void Tffdni::OnTopInfo(TCellEdiModel*, int d, TTekstOczka& a)
{
    TModel& m = sesja_.Model;
    a.UstawTekst(0, NaglowekDnia(m.Dni, d));
}

void Tffdni::OnOczko(TCellEdiModel*, int d, int h, TTekstOczka& a)
{
    TModel& m = sesja_.Model;
    OczkoDnia(m.Dni, d, h, a);
}

// The mouse button argument is unused. A changed label marks the plan modified and repaints only
// its cell.
void Tffdni::OnAkcjaEdit(TCellEdiModel*, int d, int h, std::uint16_t& klawisz, int)
{
    TModel& m = sesja_.Model;
    if (EdytujEtykiete(m, d, h, klawisz)) {
        sesja_.PoZmianie();
        CellEdi1->OdswiezCell(d, h);
    }
}

void Tffdni::OnOczkoToClipboard(TCellEdiModel*, int d, int h, std::string& txt, TPamiecSchowka*)
{
    TModel& m = sesja_.Model;
    txt = KopiujEtykiete(m.Dni, d, h);
}

// Marks the plan modified only when the label actually changed; no repaint is done here.
void Tffdni::OnClipboardToOczko(TCellEdiModel*, int d, int h, std::string& txt, TPamiecSchowka*)
{
    TModel& m = sesja_.Model;
    if (WklejEtykiete(m, d, h, txt))
        sesja_.PoZmianie();
}

void Tffdni::Pokaz()
{
    show();
    raise();
    activateWindow();
}

void Tffdni::DopasujSiatke()
{
    // An empty week still shows one column. The row count is the fixed kWierszyDni, whatever the
    // number of hours.
    const int kolumn = std::max(1, sesja_.Model.Dni.IleDni());
    if (CellEdi1->Ilx() != kolumn)
        CellEdi1->UstawIlx(kolumn);
    if (CellEdi1->Ily() != kWierszyDni)
        CellEdi1->UstawIly(kWierszyDni);
}

// Only the two hour commands pass wsad true, since adding or deleting an hour moves slots; day
// commands and copying pass false.
void Tffdni::PoZmianie(bool wsad)
{
    // refused or not, the plan counts as changed
    sesja_.PoZmianie();
    if (wsad)
        sesja_.Wsad.DopasujRozmiary('1');
    CellEdi1->setFocus();
}

void Tffdni::SpeedButton1Click()
{
    DodajDzienTygodnia(sesja_.Model);
    DopasujSiatke();
    CellEdi1->OdswiezAll();
    PoZmianie(false);
}

// Collects every selected cell, not just the cursor. DodajGodziny returns the days it changed, and
// only those columns are repainted first.
void Tffdni::SpeedButton2Click()
{
    std::vector<std::pair<int, int>> komorki;
    CellEdi1->ini_sel_iterator(0);
    int d = 0, h = 0;
    while (CellEdi1->sel_iterator(d, h))
        komorki.emplace_back(d, h);
    for (int dzien : DodajGodziny(sesja_.Model, komorki))
        CellEdi1->OdswiezCol(dzien);
    // every slot after an inserted one moved: the headers of later days too
    CellEdi1->OdswiezAll();
    PoZmianie(true);
}

void Tffdni::SpeedButton3Click()
{
    UsunDzienTygodnia(sesja_.Model);
    DopasujSiatke();
    CellEdi1->OdswiezAll();
    PoZmianie(false);
}

void Tffdni::SpeedButton4Click()
{
    // Deletes the hour at the cursor only; just that day's column is repainted before the
    // follow-up.
    UsunGodzineTygodnia(sesja_.Model, CellEdi1->Kurx(), CellEdi1->Kury());
    CellEdi1->OdswiezCol(CellEdi1->Kurx());
    PoZmianie(true);
}

void Tffdni::SpeedButton5Click()
{
    const int d = CellEdi1->Kurx();
    // The first day has no previous one, so the focus returns to the grid without marking the plan
    // modified.
    if (d <= 0) {
        CellEdi1->setFocus();
        return;
    }
    KopiujZPoprzedniej(sesja_.Model, d);
    CellEdi1->OdswiezCol(d);
    PoZmianie(false);
}

void Tffdni::SpeedButton6Click() { Drukuj(); }

void Tffdni::SpeedButton7Click() { close(); }

// Gathers the column of each selected cell. KolorujDni returns the days it coloured, and each is
// marked modified and repainted.
void Tffdni::Kolor1Akcja(TColor kolor)
{
    std::vector<int> kolumny;
    CellEdi1->ini_sel_iterator(1);
    int d = 0, h = 0;
    while (CellEdi1->sel_iterator(d, h))
        kolumny.push_back(d);
    for (int dzien : KolorujDni(sesja_.Model, kolumny, kolor)) {
        sesja_.PoZmianie();
        CellEdi1->OdswiezCol(dzien);
    }
}

void Tffdni::showEvent(QShowEvent* e)
{
    // The grid is resized to the current week before it is shown, because days may have changed
    // while the window was hidden.
    DopasujSiatke();
    QWidget::showEvent(e);
}

void Tffdni::PoZastosowaniu(bool uklad)
{
    if (uklad)
        DopasujSiatke();
}

void Tffdni::changeEvent(QEvent* e)
{
    // leaving the window closes what depends on the week
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && ZamknijOknaZalezne)
        ZamknijOknaZalezne(0);
    QWidget::changeEvent(e);
}

bool Tffdni::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Compared by the key's text, so any key whose text is "+" adds an hour.
    if (k.text() == QStringLiteral("+")) {
        SpeedButton2Click();
        return true;
    }
    return false;
}
