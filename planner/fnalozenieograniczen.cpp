/*
 * A modal dialog of five numbered steps lays constraints from another plan file onto the current
 * model. Pokaz creates a fresh TNalozenieOgraniczen that lives only while the dialog is shown;
 * Odczytaj reads the chosen file into it against the current days. PokazZakres enables the period
 * and the boxes only while that object reports Start available, and it limits both dates to its
 * range. Start gathers the ticked boxes and dates and applies them to the model, marking a change
 * on success. Pokaz returns whether the application ran.
 */
#include "planner/fnalozenieograniczen.h"

#include "controls/poledaty.h"
#include "gui/fpomoc.h"
#include "gui/plikzapisu.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/dni.h"
#include "model/pliki.h"
#include "planner/kroki.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tffnalozenieograniczen* ffnalozenieograniczen = nullptr;

namespace {

constexpr int kKontekstPomocy = 36;
// The minimum width of the file label; Odczytaj elides the name to the label's actual width.
constexpr int kSzerokoscNazwy = 380;  // the file name, elided in the middle
constexpr int kSzerokoscOpisu = 560;
// Both date fields show dates in this format.
const QString kFormatDaty = QStringLiteral("dd.MM.yyyy");

// The nine boxes by resource: teachers, groups, rooms in columns.
constexpr int kKolumnyPol[3][3] = {
    {kOgrNZakaz, kOgrNWpis, kOgrNRet},
    {kOgrOZakaz, kOgrOWpis, kOgrORet},
    {kOgrSZakaz, kOgrSWpis, kOgrSRet},
};

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // With auto-default off, no button becomes the default that Enter presses.
    b->setAutoDefault(false);
    return b;
}

QDateEdit* Data(QWidget* rodzic, const char* nazwa)
{
    auto* d = new TPoleDaty(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(kFormatDaty);
    return d;
}

}  // namespace

Tffnalozenieograniczen::Tffnalozenieograniczen(TSesja& sesja, QWidget* parent) : QDialog(parent), sesja_(sesja)
{
    setObjectName(QStringLiteral("ffnalozenieograniczen"));
    setWindowTitle(QStringLiteral("Nałożenie ograniczeń z innego planu"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    setModal(true);

    auto* uklad = new QVBoxLayout(this);
    auto opis = [&](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setWordWrap(true);
        l->setMinimumWidth(kSzerokoscOpisu);
        uklad->addWidget(l);
    };
    opis("Label1", QStringLiteral("Ta procedura służy do nakładania ograniczeń pobranych z innego planu i jest "
                                  "wykorzystywana przez zespoły szkół, pracujące z planami długimi, nie "
                                  "tygodniowymi. Umożliwia zorganizowanie współdzielenia zasobów placówki między "
                                  "wydziałami, kierunkami, ..."));
    opis("Label3", QStringLiteral("Operacja wymaga uzgodnienia okresu, w którym zostanie dokonana. Wybrany okres "
                                  "musi być w jednym, jak i drugim planie (obydwa plany muszą obejmować wskazane "
                                  "dni)"));

    QGroupBox* krok1 = DodajKrok(this, uklad, "GroupBox1", QStringLiteral("1."),
                                 QStringLiteral("Operacja jest ryzykowna - zapisz dotychczasowe dane!"));
    Button5 = Przycisk(krok1, "Button5", QStringLiteral("Zapisz"));
    auto* l1 = new QHBoxLayout(krok1);
    l1->addStretch();
    l1->addWidget(Button5);

    QGroupBox* krok2 = DodajKrok(this, uklad, "GroupBox2", QStringLiteral("2."),
                                 QStringLiteral("Wskaż plik planu - źródła ograniczeń"));
    Label2 = new QLabel(krok2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(kSzerokoscNazwy);
    Button1 = Przycisk(krok2, "Button1", QStringLiteral("Odczytaj"));
    auto* l2 = new QHBoxLayout(krok2);
    l2->addWidget(Label2, 1);
    l2->addWidget(Button1);

    krok3_ = DodajKrok(this, uklad, "GroupBox3", QStringLiteral("3."),
                       QStringLiteral("Zdefiniuj okres, w którym należy dokonać nałożenia ograniczeń"));
    // The period box is kept as a member because PokazZakres enables and disables it.
    DateTimePicker1 = Data(krok3_, "DateTimePicker1");
    DateTimePicker2 = Data(krok3_, "DateTimePicker2");
    auto* l3 = new QHBoxLayout(krok3_);
    l3->addWidget(new QLabel(QStringLiteral("Od dnia:"), krok3_));
    l3->addWidget(DateTimePicker1);
    l3->addSpacing(DateTimePicker1->sizeHint().height());
    l3->addWidget(new QLabel(QStringLiteral("Do dnia:"), krok3_));
    l3->addWidget(DateTimePicker2);
    l3->addStretch();

    krok4_ = DodajKrok(this, uklad, "GroupBox4", QStringLiteral("4."), QStringLiteral("Na bieżący plan nałóż"));
    ZbudujPola(krok4_);

    QGroupBox* krok5 =
        DodajKrok(this, uklad, "GroupBox5", QStringLiteral("5."), QStringLiteral("Zapisz nowy rozkład i zakończ"));
    Button3 = Przycisk(krok5, "Button3", QStringLiteral("Zapisz"));
    Button4 = Przycisk(krok5, "Button4", QStringLiteral("Zakończ"));
    auto* l5 = new QHBoxLayout(krok5);
    l5->addStretch();
    l5->addWidget(Button3);
    l5->addWidget(Button4);

    // Button2 is created inside ZbudujPola, so that call must come before this connection.
    connect(Button1, &QPushButton::clicked, this, &Tffnalozenieograniczen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tffnalozenieograniczen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tffnalozenieograniczen::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tffnalozenieograniczen::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tffnalozenieograniczen::Button5Click);
    // At construction nalozenie_ is still null, so steps 3 and 4 start disabled.
    PokazZakres();
}

Tffnalozenieograniczen::~Tffnalozenieograniczen() = default;

void Tffnalozenieograniczen::ZbudujPola(QGroupBox* grupa)
{
    auto* siatka = new QGridLayout(grupa);
    for (int k = 0; k < 3; ++k)
        for (int w = 0; w < 3; ++w) {
            // k is the resource column and w the grid row; for example k 1, w 2 puts kOgrORet at
            // row 2, column 1. Pola is indexed by the field constant, not by grid position.
            const int pole = kKolumnyPol[k][w];
            const TOpisPolaOgraniczen& o = OpisPolaOgraniczen(pole);
            auto* p = new QCheckBox(QString::fromUtf8(o.Etykieta), grupa);
            p->setObjectName(QString::fromLatin1(o.Nazwa));
            // Every box starts ticked.
            p->setChecked(true);
            Pola[static_cast<std::size_t>(pole)] = p;
            siatka->addWidget(p, w, k);
        }
    Button2 = Przycisk(grupa, "Button2", QStringLiteral("Start"));
    // Start sits at row 2 of column 3, and that column's stretch pushes it to the right edge.
    siatka->addWidget(Button2, 2, 3, Qt::AlignRight | Qt::AlignBottom);
    siatka->setColumnStretch(3, 1);
}

void Tffnalozenieograniczen::PokazZakres()
{
    // The dates change only when Start is available; the enabling below follows start in either
    // case.
    const bool start = nalozenie_ && nalozenie_->StartDostepny();
    if (start) {
        const QDate od = DataZDni(nalozenie_->ZakresOd());
        const QDate doDnia = DataZDni(nalozenie_->ZakresDo());
        // Both pickers share one range; nothing here keeps the start date before the end date.
        for (QDateEdit* d : {DateTimePicker1, DateTimePicker2})
            d->setDateRange(od, doDnia);
        DateTimePicker1->setDate(od);
        DateTimePicker2->setDate(doDnia);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{krok3_, krok4_, DateTimePicker1, DateTimePicker2, Button2})
        w->setEnabled(start);
}

bool Tffnalozenieograniczen::Pokaz(const QWidget& otwierajacy)
{
    // the second model lives while the dialog is open
    nalozenie_ = std::make_unique<TNalozenieOgraniczen>();
    // The previous file name is cleared, and PokazZakres then disables the later steps until a
    // file is read.
    Label2->clear();
    Label2->setToolTip(QString());
    PokazZakres();
    PokazModalnie(*this, otwierajacy);
    // The result is read before the reset; afterwards the handlers find nalozenie_ null and do
    // nothing.
    const bool uruchomiono = nalozenie_->Uruchomiono();
    nalozenie_.reset();
    return uruchomiono;
}

void Tffnalozenieograniczen::Button1Click()
{
    // a name typed without a suffix is taken as it stands
    const QString plik =
        PlikPlanu(*this, TDialogPlanu::Odczyt, QStringLiteral("Odczyt pliku planu lekcji - podstawy pod nowy plan"),
                  QString(), sesja_.Model.Prog.Parametry.FolderDokumentow, false);
    // A cancelled file dialog returns an empty name, and nothing is read.
    if (!plik.isEmpty())
        Odczytaj(plik);
}

void Tffnalozenieograniczen::Odczytaj(const QString& plik)
{
    if (!nalozenie_)
        return;
    const QString pokaz = QDir::toNativeSeparators(plik);
    // The label shows the elided native path, and the tooltip keeps the full one.
    Label2->setText(Label2->fontMetrics().elidedText(pokaz, Qt::ElideMiddle, Label2->width()));
    Label2->setToolTip(pokaz);
    // The file is read against the current model's days, and PokazZakres then shows whether Start
    // became available.
    nalozenie_->Odczytaj(plik, sesja_.Model.Dni);
    PokazZakres();
}

void Tffnalozenieograniczen::Button2Click()
{
    if (!nalozenie_)
        return;
    TWyborOgraniczen w;
    // Every index below kPolOgraniczen is read from Pola, whose entries ZbudujPola fills from
    // kKolumnyPol.
    for (int i = 0; i < kPolOgraniczen; ++i)
        w.Zaznaczone[static_cast<std::size_t>(i)] = Pola[static_cast<std::size_t>(i)]->isChecked();
    // The dates go to the engine as day counts from the epoch.
    w.OdDnia = DniOdEpoki(DateTimePicker1->date());
    w.DoDnia = DniOdEpoki(DateTimePicker2->date());
    // The session hears of a change only when Naloz returns true.
    if (nalozenie_->Naloz(sesja_.Model, w))
        sesja_.PoZmianie();
}

void Tffnalozenieograniczen::Button3Click()
{
    // An unset hook leaves the button doing nothing.
    if (ZapiszPlanJako)
        ZapiszPlanJako();
}

// Accepting only closes the dialog; Pokaz then returns whether Start ran.
void Tffnalozenieograniczen::Button4Click() { accept(); }

void Tffnalozenieograniczen::Button5Click()
{
    if (ZapiszPodNowaNazwa)
        ZapiszPodNowaNazwa();
}
