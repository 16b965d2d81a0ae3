/*
 * Builds and runs the XML export dialog. Pokaz loads the settings from the plan's options and the
 * dialog's block into the controls and keeps that state in pokazane_. done writes the controls
 * back on every close and reports a change only when they differ from pokazane_. Ustawienia and
 * UstawUstawienia are this file's transfers between a TUstawieniaXml and the controls, and
 * Button1Click and Utworz read the controls afresh through Ustawienia. The plan view comes from
 * Widok when it is wired, else a default TWidokPlanu, and the file name from WybierzPlik, else a
 * save dialog.
 */
#include "publish/ui/fplxml.h"

#include "gui/fpomoc.h"
#include "gui/komunikat.h"
#include "gui/plikzapisu.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/cp1250.h"
#include "model/pliki.h"
#include "publish/ui/wyboreksportu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tffplxml* ffplxml = nullptr;

namespace {

constexpr int kKontekstPomocy = 980;
constexpr int kKolumnPol = 3;
// Entry i of both tables belongs to Teksty[i], so the two tables must keep the same order.
const char* const kNazwyTekstow[kTekstowXml] = {"rodz_ed", "kier_ed", "sem_ed", "typ_ed"};
const char* const kPodpisyTekstow[kTekstowXml] = {
    "Rodzaj przedmiotu:", "Kierunek nauki:", "Semestr nauki:", "Typ szkoły:"};

// The literal texts contain Polish letters and are decoded as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }

QLabel* Podpowiedz(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    return l;
}

}  // namespace

Tffplxml::Tffplxml(TSesja& sesja, QWidget* parent) : QDialog(parent), sesja_(sesja), jedyne_(ffplxml, this)
{
    setObjectName(QStringLiteral("ffplxml"));
    setWindowTitle(U("Eksport planu do pliku XML"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Zbuduj();
}

Tffplxml::~Tffplxml() = default;

void Tffplxml::Zbuduj()
{
    // The position of each option is the index that Indeks returns and that is stored as PlanDla
    // or Kodowanie, so reordering the options changes the meaning of stored values.
    RadioGroup2 = new TGrupaWyboru("RadioGroup2", U("Plan dla:"), {U("Oddziałów"), U("Nauczycieli"), U("Sal")}, this);
    RadioGroup1 = new TGrupaWyboru("RadioGroup1", U("Kodowanie"), {U("ISO-8859-2"), U("UTF-8"), U("Windows")}, this);
    CheckBox1 = new QCheckBox(U("Pomijaj tag, gdy nie ma danej"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    auto* pola = new QGroupBox(U("Pola opisu aktywności"), this);
    auto* siatkaPol = new QGridLayout(pola);
    // The fields fill the grid column by column, with the rows rounded up: for example, 27 fields
    // in 3 columns give 9 rows, and field i lands at row i%9, column i/9, so fields 0–8 fill the
    // first column.
    const int wierszy = (kPolXml + kKolumnPol - 1) / kKolumnPol;
    for (int i = 0; i < kPolXml; ++i) {
        const TPoleXml& p = kPolaXml[static_cast<std::size_t>(i)];
        auto* c = new QCheckBox(U(p.Etykieta), pola);
        c->setObjectName(QString::fromLatin1(p.Nazwa));
        // The tooltip shows the XML element that the switch controls.
        c->setToolTip(QStringLiteral("<%1>").arg(QString::fromLatin1(p.Nazwa)));
        Pola[static_cast<std::size_t>(i)] = c;
        siatkaPol->addWidget(c, i % wierszy, i / wierszy);
    }

    auto* teksty = new QGridLayout;
    for (int i = 0; i < kTekstowXml; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(kNazwyTekstow[i]));
        Teksty[static_cast<std::size_t>(i)] = e;
        teksty->addWidget(new QLabel(U(kPodpisyTekstow[i]), this), i, 0);
        teksty->addWidget(e, i, 1);
    }

    Button1 = new QPushButton(U("Utwórz plik XML"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(U("Koniec"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // With no auto-default button, pressing Enter in a text field does not press "Utwórz plik XML"
    // or "Koniec".
    for (QPushButton* b : {Button1, Button2})
        b->setAutoDefault(false);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(RadioGroup2);
    lewa->addWidget(RadioGroup1);
    lewa->addWidget(CheckBox1);
    lewa->addLayout(teksty);
    lewa->addStretch();
    auto* gora = new QHBoxLayout;
    gora->addLayout(lewa);
    // The stretch factor 1 gives the field group any extra width.
    gora->addWidget(pola, 1);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(Podpowiedz(
        U("Jeśli nie zezwolisz na pomijanie, w miejsce danej której nie ma zostanie wpisany tekst \"?\" (pytajnik). "
          "Jeśli zezwolisz - opisy aktywności będą miały niejednakowe długości (np. przy braku sali zabraknie pola "
          "<sala>)."),
        this));
    uklad->addWidget(Podpowiedz(U("Jeśli retusze albo zakazy dostępności są istotne, wybierz właściwą wersję planu "
                                  "(dla grup, nauczycieli albo sal)."),
                                this));
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(Button1);
    dol->addWidget(Button2);
    uklad->addLayout(dol);

    connect(Button1, &QPushButton::clicked, this, &Tffplxml::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the controls directly, so callers always get what is shown now; the texts are converted to
// Windows-1250.
TUstawieniaXml Tffplxml::Ustawienia() const
{
    TUstawieniaXml u;
    u.PlanDla = RadioGroup2->Indeks();
    u.Kodowanie = RadioGroup1->Indeks();
    u.PomijajTag = CheckBox1->isChecked();
    for (std::size_t i = 0; i < Pola.size(); ++i)
        u.Pola[i] = Pola[i]->isChecked();
    for (std::size_t i = 0; i < Teksty.size(); ++i)
        u.Teksty[i] = QStringNaCp1250(Teksty[i]->text());
    return u;
}

void Tffplxml::UstawUstawienia(const TUstawieniaXml& u)
{
    RadioGroup2->UstawIndeks(u.PlanDla);
    RadioGroup1->UstawIndeks(u.Kodowanie);
    CheckBox1->setChecked(u.PomijajTag);
    for (std::size_t i = 0; i < Pola.size(); ++i)
        Pola[i]->setChecked(u.Pola[i]);
    for (std::size_t i = 0; i < Teksty.size(); ++i)
        Teksty[i]->setText(Cp1250NaQString(u.Teksty[i]));
}

bool Tffplxml::Pokaz(const QWidget& otwierajacy)
{
    // Reloaded at every opening, so changes made elsewhere between showings appear. The snapshot
    // is taken before the user can edit, and done compares against it.
    pokazane_ = UstawieniaXml(sesja_.Model.Opcje, sesja_.Okna.PlXml);
    UstawUstawienia(pokazane_);
    const TWidokPlanu w = Widok ? Widok() : TWidokPlanu{};
    // Unavailable fields are only disabled and keep their loaded tick. Ustawienia still reads
    // them, so their switches go back exactly as they were loaded.
    const auto dostepne = DostepnePolaXml(sesja_.Model, w);
    for (std::size_t i = 0; i < Pola.size(); ++i)
        Pola[i]->setEnabled(dostepne[i]);
    PokazModalnie(*this, otwierajacy);
    // By the time this returns, done has already stored the settings.
    return true;
}

void Tffplxml::done(int wynik)
{
    // what was shown unchanged is what the plan holds already (a plan that
    // never stored a switch shows the form's ticks): no change to report
    const TUstawieniaXml u = Ustawienia();
    if (u != pokazane_ && ZachowajUstawieniaXml(u, sesja_.Model.Opcje, sesja_.Okna.PlXml))
        sesja_.PoZmianie();
    pokazane_ = u;
    QDialog::done(wynik);
}

QString Tffplxml::PlikZDialogu()
{
    return PlikDoZapisu(this, U("Zapis pliku xml"), U("Pliki XML (*.xml)"), QStringLiteral("xml"));
}

void Tffplxml::PokazWynik(const TWynikZapisu& w)
{
    // Only failures are shown; a success stays silent.
    if (!w)
        Ostrzezenie(this, windowTitle(), w.Komunikat);
}

void Tffplxml::Button1Click()
{
    const TWidokPlanu w = Widok ? Widok() : TWidokPlanu{};
    // The refusal is checked before any file is asked for; an empty reason means the export is
    // allowed.
    const QString powod = PowodOdmowyXml(sesja_.Model, w, Ustawienia());
    if (!powod.isEmpty()) {
        PokazWynik(TWynikZapisu::Porazka(powod));
        return;
    }
    // An empty name, from the wiring or from a cancelled dialog, ends the action without a
    // message.
    const QString plik = WybierzPlik ? WybierzPlik() : PlikZDialogu();
    if (!plik.isEmpty())
        Utworz(plik);
}

TWynikZapisu Tffplxml::Utworz(const QString& plik)
{
    // The view and the controls are read afresh, so the wiring can call Utworz directly, without
    // Button1Click.
    const TWidokPlanu w = Widok ? Widok() : TWidokPlanu{};
    const TWynikZapisu wynik = EksportujXml(sesja_.Model, w, Ustawienia(), plik);
    PokazWynik(wynik);
    return wynik;
}
