/*
 * Builds and runs the modal "Opcje" dialog over the session's model. Pokaz loads the stored
 * options into the widgets of the four pages (Wczytaj), shows the dialog modally and, unless
 * Anulowano was set, writes the widgets back through ZapiszOpcje (Zapisz). The day range picked
 * with Przycisk3 and Przycisk4 travels between those two steps in OdDnia, DoDnia and ZmianaDni.
 * "Wymuś" and the snapshot listing act at once, outside that load-and-store round. The first
 * dialog constructed registers itself in ffplopcjenew until it is destroyed.
 */
#include "planner/fplopcjenew.h"

#include "controls/core/listawyboru.h"
#include "controls/poledaty.h"
#include "controls/przycisk.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "gui/kontakt.h"
#include "gui/otwieranie.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "gui/uslugi.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Set by the first dialog constructed and cleared only by that same dialog's destructor, so a
// second instance never replaces it.
Tffplopcjenew* ffplopcjenew = nullptr;

namespace {

// Help context number handed to UstawKontekstPomocy for the whole dialog.
constexpr int kKontekstPomocy = 700;
// Object-name offsets: signal box k is named CheckBox(100 + k) and restriction box j is named
// CheckBox(150 + j). For example, k = 5 gives CheckBox105 and j = 2 gives CheckBox152.
constexpr int kPierwszySygnal = 100;
constexpr int kPierwszeOgraniczenie = 150;
// The restriction box built unticked and hidden. Wczytaj still sets its tick from the stored
// switch, so its value passes through Zapisz without the user touching it.
constexpr int kUkryteOgraniczenie = 3;  // "Rezerwa_Zespoły/bloki całe we Wsadzie"
// Index of "Łącz tylko Przedmioty Dzielone" in Ograniczenia and kOgraniczenia. WlaczAuto forces
// this box ticked.
constexpr int kLaczTylkoDzielone = 4;
// The captions drawn red while their restriction is off.
constexpr std::array<int, 3> kCzerwoneOgraniczenia{1, 2, 4};
// Background given to a day button whose index DzienZGodzinami does not resolve.
constexpr TColor kBezDni = 0x00C0C0C0;

// Captions in the order of Ograniczenia and of the stored Przelaczniki, so index j means the same
// restriction in all three.
const char* const kOgraniczenia[6] = {
    "Nie zmieniaj planu w innych oczkach", "Plan bez okienek studentów",
    "Po przedmiocie wpisz salę",           "Rezerwa_Zespoły/bloki całe we Wsadzie",
    "Łącz tylko Przedmioty Dzielone",      "Nie zezwalaj na odbieranie lub zamiany sal",
};

// Word wrap lets the long explanations follow the page width rather than stretch the dialog.
QLabel* Napis(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    return l;
}

// The 120 x 24 minimum suits short captions; callers with longer captions raise the minimum width
// afterwards.
TPrzycisk* Przycisk(const char* nazwa, const QString& napis, QWidget* rodzic)
{
    auto* b = new TPrzycisk(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->UstawNapis(napis);
    b->setMinimumSize(120, 24);
    return b;
}

// The range is inclusive. Values loaded later outside it are clamped by QSpinBox::setValue.
QSpinBox* Licznik(const char* nazwa, int od, int doW, QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doW);
    return s;
}

}  // namespace

// Lays out the top row (warning, OK, Anuluj) above the four tabs, then ties the buttons to the
// Anulowano flag that Pokaz reads after the modal run.
Tffplopcjenew::Tffplopcjenew(TSesja& sesja, QWidget* parent) : QDialog(parent), sesja_(sesja)
{
    setObjectName(QStringLiteral("ffplopcjenew"));
    setWindowTitle(QStringLiteral("Opcje"));
    setModal(true);
    UstawKontekstPomocy(this, kKontekstPomocy);

    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(QStringLiteral("Uwaga: Opcje zmieniaj rozważnie. Szczegóły - klawisz F1"), this), 1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Neither button becomes default, so Enter in a field does not press one by itself.
    // KlawiszOkna maps Enter and Esc instead.
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        gora->addWidget(b);
    }
    uklad->addLayout(gora);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(StronaOgolne(), QStringLiteral("Ogólne"));
    PageControl1->addTab(StronaPlanowanie(), QStringLiteral("Planowanie"));
    PageControl1->addTab(StronaPrzywracanie(), QStringLiteral("Przywracanie"));
    PageControl1->addTab(StronaMonitory(), QStringLiteral("Dwa monitory"));
    // The pages are named TabSheet1 to TabSheet4 in tab order.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    uklad->addWidget(PageControl1, 1);

    // Clearing Anulowano is what makes Pokaz call Zapisz.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Anulowano = false;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Anulowano = true;
        reject();
    });
    if (ffplopcjenew == nullptr)
        ffplopcjenew = this;
}

Tffplopcjenew::~Tffplopcjenew()
{
    if (ffplopcjenew == this)
        ffplopcjenew = nullptr;
}

QWidget* Tffplopcjenew::StronaOgolne()
{
    auto* s = new QWidget(this);
    auto* u = new QVBoxLayout(s);
    auto* daty = new QHBoxLayout;
    CheckBox10 = new QCheckBox(QStringLiteral("Pokazuj daty, począwszy od: "), s);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    DateTimePicker1 = new TPoleDaty(s);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    // the long date in Polish, whatever the system's language
    DateTimePicker1->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dddd, d MMMM yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    daty->addWidget(CheckBox10);
    daty->addWidget(DateTimePicker1, 1);
    u->addLayout(daty);
    // The picker is editable only while its box is ticked.
    connect(CheckBox10, &QCheckBox::toggled, DateTimePicker1, &QWidget::setEnabled);
    CheckBox11 = new QCheckBox(QStringLiteral("Mam różne godziny nauczania w różnych dniach"), s);
    CheckBox11->setObjectName(QStringLiteral("CheckBox11"));
    u->addWidget(CheckBox11);

    auto* obszar = new QGroupBox(QStringLiteral("Pokazuj obszar "), s);
    auto* uo = new QGridLayout(obszar);
    uo->addWidget(new QLabel(QStringLiteral("Od dnia:"), obszar), 0, 0);
    uo->addWidget(new QLabel(QStringLiteral("Do dnia:"), obszar), 0, 1);
    // Captions and colours of these two buttons come later, from PokazObszar.
    Przycisk3 = Przycisk("Przycisk3", QString(), obszar);
    Przycisk4 = Przycisk("Przycisk4", QString(), obszar);
    // Przycisk3 picks the first shown day and Przycisk4 the last.
    Przycisk3->OnClick = [this](TPrzycisk*) { WybierzDzien(true); };
    Przycisk4->OnClick = [this](TPrzycisk*) { WybierzDzien(false); };
    uo->addWidget(Przycisk3, 1, 0);
    uo->addWidget(Przycisk4, 1, 1);
    Label16 = new QLabel(obszar);
    Label16->setObjectName(QStringLiteral("Label16"));
    uo->addWidget(Label16, 2, 0, 1, 2);
    u->addWidget(obszar);

    auto* numeracja = new QHBoxLayout;
    numeracja->addWidget(new QLabel(QStringLiteral("Lekcje numeruj od"), s));
    UpDown4 = Licznik("UpDown4", 0, kMaksBazyNumeracji, s);
    numeracja->addWidget(UpDown4);
    numeracja->addStretch(1);
    u->addLayout(numeracja);
    CheckBox12 = new QCheckBox(QStringLiteral("Przed nazwiskiem nauczyciela pokaż imię (stopień)"), s);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox13 = new QCheckBox(QStringLiteral("Eksponuj ostatnie zajęcia w Planie"), s);
    CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
    u->addWidget(CheckBox12);
    u->addWidget(CheckBox13);

    auto* wersje = new QGroupBox(QStringLiteral("Wersje wpisów w arkusz planu"), s);
    auto* uw = new QHBoxLayout(wersje);
    uw->addWidget(new QLabel(QStringLiteral("Znacznik dzisiejszych zmian w planie."), wersje));
    UpDown1 = Licznik("UpDown1", 0, kMaksWersjiWpisu, wersje);
    uw->addWidget(UpDown1);
    Przycisk5 = Przycisk("Przycisk5", QStringLiteral("Wymuś"), wersje);
    Przycisk5->setToolTip(QStringLiteral("Wymuszenie wartości wszystkich znaczników."));
    Przycisk5->OnClick = [this](TPrzycisk*) { Wymus(); };
    uw->addWidget(Przycisk5);
    u->addWidget(wersje);
    u->addStretch(1);
    return s;
}

QWidget* Tffplopcjenew::StronaPlanowanie()
{
    auto* s = new QWidget(this);
    auto* u = new QHBoxLayout(s);
    auto* sygnalizuj = new QGroupBox(QStringLiteral("Sygnalizuj, że"), s);
    auto* us = new QGridLayout(sygnalizuj);
    // Twelve boxes per column: box k sits at row k % 12, column k / 12, so k = 13 lands in row 1
    // of the second column. Wczytaj, Zapisz and the Auto lock dereference all 23 slots of Sygnaly,
    // so this loop has to fill each of them.
    for (int k = 0; k < kPowodow; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(TekstPowoduUtf8(k)), sygnalizuj);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(kPierwszySygnal + k));
        c->setChecked(true);
        Sygnaly[static_cast<std::size_t>(k)] = c;
        us->addWidget(c, k % 12, k / 12);
    }
    u->addWidget(sygnalizuj, 2);
    auto* inne = new QGroupBox(QStringLiteral("Inne ograniczenia"), s);
    auto* ui = new QVBoxLayout(inne);
    for (int j = 0; j < 6; ++j) {
        auto* c = new QCheckBox(QString::fromUtf8(kOgraniczenia[j]), inne);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(kPierwszeOgraniczenie + j));
        // These ticks are only a starting state; Wczytaj replaces them with the stored switches on
        // every showing.
        c->setChecked(j != kUkryteOgraniczenie);
        // Nothing later makes this box visible again.
        c->setVisible(j != kUkryteOgraniczenie);
        Ograniczenia[static_cast<std::size_t>(j)] = c;
        ui->addWidget(c);
    }
    ui->addStretch(1);
    u->addWidget(inne, 1);
    return s;
}

QWidget* Tffplopcjenew::StronaPrzywracanie()
{
    auto* s = new QWidget(this);
    auto* u = new QGridLayout(s);
    u->addWidget(Napis(QStringLiteral("Ile sytuacji program ma zapamiętywać? Jeśli wpiszesz 0 - nie będzie "
                                      "zapamiętywania. "),
                       s),
                 0, 0);
    // Zero is accepted and, as the caption says, turns remembering off.
    UpDown2 = Licznik("UpDown2", 0, kMaksGlebokosciCofania, s);
    u->addWidget(UpDown2, 0, 1);
    u->addWidget(Napis(QStringLiteral("Co ile zmian zapamiętywać sytuację? Przy dużym planie, małej ilości pamięci "
                                      "lub wolnym dysku wpisz większą liczbę."),
                       s),
                 1, 0);
    UpDown3 = Licznik("UpDown3", kMinOdstepuCofania, kMaksOdstepuCofania, s);
    u->addWidget(UpDown3, 1, 1);
    u->addWidget(Napis(QStringLiteral("Kolejne etapy pracy program zapisuje w katalogu śmieciowym. Gdyby plik planu "
                                      "zaginął lub uległ uszkodzeniu, dane można odzyskać z zapisanych tam plików."),
                       s),
                 2, 0, 1, 2);
    Przycisk2 = Przycisk("Przycisk2", QStringLiteral("Zajrzyj do katalogu śmieciowego"), s);
    Przycisk2->setMinimumWidth(240);
    Przycisk2->OnClick = [this](TPrzycisk*) { ZajrzyjDoSmieci(); };
    u->addWidget(Przycisk2, 3, 0, 1, 2, Qt::AlignLeft);
    // Filled only by ZajrzyjDoSmieci. With no wrapping, each appended entry stays on its own line.
    Memo1 = new QPlainTextEdit(s);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    u->addWidget(Memo1, 4, 0, 1, 2);
    // Only the listing row takes extra height.
    u->setRowStretch(4, 1);
    return s;
}

QWidget* Tffplopcjenew::StronaMonitory()
{
    auto* s = new QWidget(this);
    auto* u = new QVBoxLayout(s);
    u->addWidget(Napis(QStringLiteral("Pracując na dwóch monitorach, rozciągnij okno Planu na oba ekrany albo "
                                      "przenieś okna pomocnicze (mikroplany, płachty, dogrywkę) na drugi monitor. "
                                      "Program zapamięta ich położenie w pliku planu."),
                       s));
    u->addWidget(Napis(QStringLiteral("Okno, które po zmianie ekranów znalazłoby się poza pulpitem, wraca na "
                                      "monitor główny."),
                       s));
    Przycisk1 = Przycisk("Przycisk1", QStringLiteral("Więcej w internecie"), s);
    Przycisk1->setMinimumWidth(200);
    // Opens the address of contact entry 0.
    Przycisk1->OnClick = [this](TPrzycisk*) { OtworzStrone(this, WpisKontaktu(0).Adres); };
    u->addWidget(Przycisk1, 0, Qt::AlignLeft);
    u->addStretch(1);
    return s;
}

// The flags are reset first so that an earlier showing's cancel or day change does not carry over.
// The title bar's close button runs QDialog::reject, which this class does not override, so
// Anulowano stays false and the options are stored, as with OK.
bool Tffplopcjenew::Pokaz(const QWidget& otwierajacy, int strona)
{
    ZmianaDni = false;
    Anulowano = false;
    // Any other value, such as 2 or -1, keeps the tab left open at the end of the last showing.
    if (strona == 0 || strona == 1)
        PageControl1->setCurrentIndex(strona);
    // Must run before the modal loop, because it also sets the OdDnia and DoDnia that WybierzDzien
    // and Zapisz work on.
    Wczytaj();
    PokazModalnie(*this, otwierajacy);
    if (!Anulowano)
        Zapisz();
    return !Anulowano;
}

void Tffplopcjenew::Wczytaj()
{
    const TWartosciOpcji w = WartosciOpcji(sesja_.Model);
    CheckBox10->setChecked(w.Daty);
    DateTimePicker1->setDate(DataZDni(w.DataPoczatkowa));
    // Set directly because the toggled signal, which also enables the picker, does not fire when
    // the tick is unchanged.
    DateTimePicker1->setEnabled(w.Daty);
    CheckBox11->setChecked(w.WlasneGodziny);
    Przycisk3->setEnabled(w.ZakresDostepny);
    Przycisk4->setEnabled(w.ZakresDostepny);
    OdDnia = w.OdDnia;
    DoDnia = w.DoDnia;
    PokazObszar();
    UpDown4->setValue(w.BazaNumeracji);
    CheckBox12->setChecked(w.ImiePrzedNazwiskiem);
    CheckBox13->setChecked(w.EksponujOstatnie);
    UpDown1->setValue(w.WersjaWpisu);
    for (std::size_t k = 0; k < Sygnaly.size(); ++k)
        Sygnaly[k]->setChecked(w.Sygnaly[k] != 0);
    for (std::size_t j = 0; j < Ograniczenia.size(); ++j)
        Ograniczenia[j]->setChecked(w.Przelaczniki[j] != 0);
    // Restrictions 1, 2 and 4 get a red caption while their stored switch is off. The colour is
    // set only here, from the stored value, not from later clicks.
    for (int j : kCzerwoneOgraniczenia) {
        QCheckBox* c = Ograniczenia[static_cast<std::size_t>(j)];
        c->setStyleSheet(w.Przelaczniki[static_cast<std::size_t>(j)] ? QString()
                                                                     : QStringLiteral("QCheckBox { color: red; }"));
    }
    UpDown2->setValue(w.Glebokosc);
    UpDown3->setValue(w.Odstep);
    // The listing starts empty on each showing; ZajrzyjDoSmieci only appends to it.
    Memo1->clear();
    // Runs after the restriction ticks are loaded, so with Auto on, the forced tick of box 4
    // replaces the stored one.
    if (sesja_.Plan.AutoZaznaczone())
        WlaczAuto();
    else
        WylaczAuto();
}

// Starts from the model's current options, so anything the dialog does not show is written back as
// it was. Each shown field is then overwritten from its widget.
void Tffplopcjenew::Zapisz()
{
    TWartosciOpcji w = WartosciOpcji(sesja_.Model);
    w.Daty = CheckBox10->isChecked();
    w.DataPoczatkowa = DniOdEpoki(DateTimePicker1->date());
    w.WlasneGodziny = CheckBox11->isChecked();
    w.OdDnia = OdDnia;
    w.DoDnia = DoDnia;
    w.BazaNumeracji = UpDown4->value();
    w.ImiePrzedNazwiskiem = CheckBox12->isChecked();
    w.EksponujOstatnie = CheckBox13->isChecked();
    w.WersjaWpisu = UpDown1->value();
    for (std::size_t k = 0; k < Sygnaly.size(); ++k)
        w.Sygnaly[k] = Sygnaly[k]->isChecked() ? 1 : 0;
    for (std::size_t j = 0; j < Ograniczenia.size(); ++j)
        w.Przelaczniki[j] = Ograniczenia[j]->isChecked() ? 1 : 0;
    w.Glebokosc = UpDown2->value();
    w.Odstep = UpDown3->value();
    // ZmianaDni goes in as WybierzDzien left it and comes back as ZapiszOpcje reports it.
    const TSkutekOpcji s = ZapiszOpcje(sesja_.Model, w, ZmianaDni);
    ZmianaDni = s.ZmianaDni;
    // The undo store is rebuilt only when ZapiszOpcje reports ZmianaCofania and the program has
    // supplied InicjujCofanie.
    if (s.ZmianaCofania && InicjujCofanie)
        InicjujCofanie();
    // Runs after every store, even when no value differed.
    sesja_.PoZmianie();
}

// DzienZGodzinami resolves index i to a day of Dni. A negative result blanks the caption and
// paints kBezDni. Otherwise the caption is the day's CP1250 description converted to a QString,
// and the background is that day's own colour.
void Tffplopcjenew::UstawDzien(TPrzycisk* b, int i)
{
    const TDni& d = sesja_.Model.Dni;
    const int dzien = d.DzienZGodzinami(i, false);
    if (dzien < 0) {
        b->UstawNapis(QString());
        b->UstawKolorTla1(kBezDni);
        return;
    }
    b->UstawNapis(Cp1250NaQString(d.OpisDnia(dzien, false)));
    b->UstawKolorTla1(d.Dni[static_cast<std::size_t>(dzien)].Kolor);
}

void Tffplopcjenew::PokazObszar()
{
    UstawDzien(Przycisk3, OdDnia);
    UstawDzien(Przycisk4, DoDnia);
    // Label16 describes the whole span from OdDnia to DoDnia.
    Label16->setText(OpisObszaru(sesja_.Model.Dni, OdDnia, DoDnia));
}

// Lists the IleDniZGodzinami day indices, each entry carrying i in all three fields. A negative
// answer from Wybierz means the pick was dropped.
void Tffplopcjenew::WybierzDzien(bool pierwszy)
{
    const TDni& d = sesja_.Model.Dni;
    std::vector<TPozycjaMenu> pozycje;
    for (int i = 0; i < d.IleDniZGodzinami; ++i)
        pozycje.push_back({i, i, i});
    const int i = Wybierz(sesja_, *this, kListaDni, pozycje);
    if (i < 0)
        return;
    // The pick is compared with the first or last visible day stored in the model. With a stored
    // first day of 0, picking 0 returns at once, while picking 3 sets OdDnia to 3 and raises
    // ZmianaDni so that Zapisz passes the change on.
    const int obecny = pierwszy ? d.PierwszyWidocznyDzien : d.OstatniWidocznyDzien;
    if (i == obecny)
        return;
    (pierwszy ? OdDnia : DoDnia) = i;
    ZmianaDni = true;
    PokazObszar();
}

void Tffplopcjenew::Wymus()
{
    // at once, whether the dialog is then accepted or not
    sesja_.Model.Opcje.WersjaWpisu = static_cast<std::uint8_t>(UpDown1->value());
    // The cast keeps only the low 8 bits, and the spin box limits the value to
    // 0..kMaksWersjiWpisu. UstawZnaczniki then stamps the marker across the model, and PoZmianie
    // follows because the model has changed outside Zapisz.
    sesja_.Model.Prog.UstawZnaczniki(sesja_.Model);
    sesja_.PoZmianie();
}

void Tffplopcjenew::ZajrzyjDoSmieci()
{
    // Without a FolderSmieci callback, an empty path goes to KatalogSmieci. Each click appends the
    // entries again.
    for (const QString& w : KatalogSmieci(FolderSmieci ? FolderSmieci() : QString()))
        Memo1->appendPlainText(w);
}

// Locks every signal box with its current tick and forces box 4 ticked and locked.
void Tffplopcjenew::WlaczAuto()
{
    for (QCheckBox* c : Sygnaly)
        c->setEnabled(false);
    QCheckBox* lacz = Ograniczenia[kLaczTylkoDzielone];
    lacz->setChecked(true);
    lacz->setEnabled(false);
}

// Unlocks the boxes but leaves box 4 ticked; its stored value comes back only at the next Wczytaj.
void Tffplopcjenew::WylaczAuto()
{
    for (QCheckBox* c : Sygnaly)
        c->setEnabled(true);
    Ograniczenia[kLaczTylkoDzielone]->setEnabled(true);
}

// Returns true when the key is consumed; any other key goes on to the focused control. Clicking
// the buttons, rather than calling accept or reject directly, keeps the Anulowano handling in
// their slots.
bool Tffplopcjenew::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) {
        Button1->click();
        return true;
    }
    if (k.key() == Qt::Key_Escape) {
        Button2->click();
        return true;
    }
    return false;
}
