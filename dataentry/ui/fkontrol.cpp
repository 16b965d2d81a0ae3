/*
 * Builds and runs the modal data-check dialog: a top panel with a close button and a two-entry
 * colour legend, and below it a two-column grid with one row per check rule. The grid gets each
 * cell from OnOczko, which reads the rule's title and the TKontrola result and colour. Pokaz
 * resets the results, sets oczekuje_ and shows the dialog modally. showEvent then queues
 * FormActivate, which runs Sprawdz once. Sprawdz sets trwa_ and hooks event pumping and per-rule
 * row refreshes into the check, and while trwa_ is set the button, the keys, reject and close
 * events all refuse to close the window.
 */
#include "dataentry/ui/fkontrol.h"

#include "controls/celledi.h"
#include "controls/rysowanie.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

// Set by the first dialog constructed and cleared by its destructor; a later instance leaves it
// pointing at the first.
Tffkontrola* ffkontrola = nullptr;

namespace {

// Help context number handed to UstawKontekstPomocy in the constructor.
constexpr int kKontekstKontroli = 300;
// A rounded rectangle of one colour: the legend's shapes.
class TKsztaltLegendy : public QFrame {
public:
    // A fixed size keeps both legend rows aligned whatever their label text.
    TKsztaltLegendy(QColor kolor, QWidget* rodzic) : QFrame(rodzic), kolor_(kolor) { setFixedSize(25, 17); }
    QColor Kolor() const { return kolor_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(kolor_);
        // Inset by half a pixel so the one-pixel pen falls on whole pixels inside the widget and
        // the antialiased border is not clipped at the edges; the corner radius is 4.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    QColor kolor_;
};

}  // namespace

Tffkontrola::Tffkontrola(TModel& model, TPlan& plan, QWidget* parent)
    : QDialog(parent), m_(model), kontrola_(model, plan)
{
    setObjectName(QStringLiteral("ffkontrola"));
    setWindowTitle(QStringLiteral("Kontrola danych"));
    // minimise and maximise but no close button: the window closes through its
    // own button or the keys
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setModal(true);
    UstawKontekstPomocy(this, kKontekstKontroli);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(40);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Zamknij"));
    SpeedButton1->setToolTip(QStringLiteral("Zamknij"));
    SpeedButton1->setAutoRaise(true);
    Shape1 = new TKsztaltLegendy(QColor(255, 0, 0), Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Label1 = new QLabel(QStringLiteral("Krytyczny, wymagający natychmiastowego zbadania sytuacji"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Shape2 = new TKsztaltLegendy(QColor(255, 0, 255), Panel1);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Label3 = new QLabel(QStringLiteral("Niezręczność, wskazująca na możliwość popełnienia błędu"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* legenda = new QVBoxLayout;
    legenda->setSpacing(1);
    auto* l1 = new QHBoxLayout;
    l1->addWidget(Shape1);
    l1->addWidget(Label1, 1);
    auto* l2 = new QHBoxLayout;
    l2->addWidget(Shape2);
    l2->addWidget(Label3, 1);
    legenda->addLayout(l1);
    legenda->addLayout(l2);
    auto* gora = new QHBoxLayout(Panel1);
    gora->setContentsMargins(4, 2, 4, 2);
    gora->addWidget(SpeedButton1);
    gora->addLayout(legenda, 1);

    // Column 0 holds the rule titles and column 1 the results, 250 wide each; the row count
    // kRegulKontroli is the same bound OnOczko checks.
    CellEdi1 = new TCellEdi(this);
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    CellEdi1->UstawIlx(2);
    CellEdi1->UstawIly(kRegulKontroli);
    CellEdi1->UstawSzerInfo(20);
    CellEdi1->UstawSzerIo(0, 250);
    CellEdi1->UstawSzerIo(1, 250);
    CellEdi1->UstawWysInfo(14);
    for (int i = 0; i < kRegulKontroli; ++i)
        CellEdi1->UstawWysIo(i, 12);
    TCzcionka czcionka;
    czcionka.nazwa = "Arial";
    czcionka.rozmiar = 7;  // 9 pixels high
    CellEdi1->UstawFont(czcionka);
    // The cursor row keeps the grid's face and size and changes only the colour.
    czcionka.kolor = 0x00FFFFFF;
    CellEdi1->UstawFontKursor(czcionka);

    // Hands the grid this dialog as its IZrodloSiatki, whose OnOczko below supplies the cells.
    Celledi::Podlacz(*CellEdi1, *this);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(CellEdi1, 1);
    resize(543, 579);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tffkontrola::Zamknij);

    // Results start reset, as Pokaz also resets them, so a grid painted before any check shows no
    // old results.
    kontrola_.Zeruj();
    // Only the first instance registers itself globally.
    if (ffkontrola == nullptr)
        ffkontrola = this;
}

void Tffkontrola::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    // Rows outside the rule range get no text and no colour, and the check keeps y a valid index
    // into Wynik.
    if (y < 0 || y >= kRegulKontroli)
        return;
    if (x == 0)
        a.UstawTekst(0, QString::fromUtf8(TKontrola::TytulUtf8(y)));
    else if (x == 1)
        a.UstawTekst(0, Cp1250NaQString(kontrola_.Wynik[static_cast<std::size_t>(y)]));
    // The rule's colour applies to both of its cells.
    a.UstawKolor(kontrola_.Kolor(y));
}

Tffkontrola::~Tffkontrola()
{
    // Clears the global only when it points here, so destroying a later instance leaves the first
    // one registered.
    if (ffkontrola == this)
        ffkontrola = nullptr;
}

void Tffkontrola::Pokaz(const QWidget& otwierajacy)
{
    kontrola_.Zeruj();
    // Must be set before PokazModalnie, because showEvent reads it to queue the check.
    oczekuje_ = true;
    CellEdi1->OdswiezAll();
    NaSrodekEkranu(this, TSrodkowane::Wnetrze);
    PokazModalnie(*this, otwierajacy);
}

void Tffkontrola::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the check starts once the window is up, so its rows fill in visibly
    if (oczekuje_)
        QTimer::singleShot(0, this, &Tffkontrola::FormActivate);
}

void Tffkontrola::FormActivate()
{
    // A call that comes through the event pumping of a running check finds trwa_ set and does
    // nothing.
    if (!oczekuje_ || trwa_)
        return;
    Sprawdz();
    // Cleared only after the run; a show during the run can still queue a call, and that call
    // stops at trwa_.
    oczekuje_ = false;
}

bool Tffkontrola::Sprawdz()
{
    // Reentrant calls, possible because the check pumps events, return false without running
    // anything.
    if (trwa_)
        return false;
    trwa_ = true;
    SpeedButton1->setEnabled(false);
    // Whenever the check calls Pompa, pending events are processed so the refreshed rows can
    // paint; PoRegule repaints just the row of the rule it names.
    kontrola_.Pompa = [] { QCoreApplication::processEvents(); };
    kontrola_.PoRegule = [this](int regula) { CellEdi1->OdswiezRow(regula); };
    // Scope guard: its destructor detaches both hooks, which capture this, clears trwa_ and
    // re-enables the button on every way out of Sprawdz, including an exception from Uruchom.
    struct TKoniec {
        Tffkontrola* o;
        ~TKoniec()
        {
            o->kontrola_.Pompa = nullptr;
            o->kontrola_.PoRegule = nullptr;
            o->trwa_ = false;
            o->SpeedButton1->setEnabled(true);
        }
    } koniec{this};
    // Repaints every row once before the first rule runs.
    CellEdi1->OdswiezAll();
    const bool naprawiono = kontrola_.Uruchom();
    // The repair hook runs only when Uruchom returns true and a handler is set.
    if (naprawiono && PoNaprawie)
        PoNaprawie();
    return naprawiono;
}

bool Tffkontrola::PrzydzialKompletny(short& grupa, short& przedmiot)
{
    return kontrola_.PrzydzialKompletny(grupa, przedmiot);
}

void Tffkontrola::Zamknij()
{
    // Calls the base reject directly, because reject in this class is overridden to come back
    // here.
    if (!trwa_)
        QDialog::reject();
}

// QDialog sends Esc and other rejections here; going through Zamknij keeps them blocked while a
// check runs.
void Tffkontrola::reject() { Zamknij(); }

void Tffkontrola::closeEvent(QCloseEvent* e)
{
    // A close from the window system during a check is ignored.
    if (trwa_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

bool Tffkontrola::KlawiszOkna(QKeyEvent& k)
{
    // Returning true tells the key watcher the key was used; every other key returns false and
    // stays unhandled here.
    switch (k.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: Zamknij(); return true;
    default: return false;
    }
}
