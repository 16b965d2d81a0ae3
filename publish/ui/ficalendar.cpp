/*
 * Runs the calendar export dialog. Its controls are the page and menu fields shared with the other
 * web forms, two date pickers and a file prefix, all mirrored from stan_, a TStanICalendar that
 * also travels in the plan file's window block. NaKontrolki fills the controls from stan_.
 * ZKontrolek reads them back and calls Zmieniono only when the result differs. Pokaz holds the
 * grid for the modal run, and Button1Click exports a copy of stan_ that carries the pickers'
 * dates, so an untouched undated block stays undated.
 */
#include "publish/ui/ficalendar.h"

#include "controls/poledaty.h"
#include "gui/fpomoc.h"
#include "gui/komunikat.h"
#include "gui/przynaleznosc.h"
#include "model/blad.h"
#include "model/dni.h"
#include "model/model.h"
#include "publish/kalendarz.h"
#include "publish/stronahtml.h"
#include "publish/ui/polaeksportu.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PublikacjaUi;

Tfficalendar* fficalendar = nullptr;

namespace {

constexpr int kKontekstPomocy = 80;
constexpr int kKomunikatKalendarzy = 34;
constexpr int kWysokoscNotatki = 48;

// A TPoleDaty date picker with a calendar popup and a day.month.year display.
QDateEdit* Data(const char* nazwa, QWidget* rodzic)
{
    auto* d = new TPoleDaty(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

}  // namespace

Tfficalendar::Tfficalendar(const TModel& model, QWidget* rodzic) : QDialog(rodzic), m_(model)
{
    setObjectName(QStringLiteral("fficalendar"));
    setWindowTitle(QStringLiteral("Kalendarz"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Zbuduj();
    NaKontrolki();
}

Tfficalendar::~Tfficalendar() = default;

void Tfficalendar::Zbuduj()
{
    ZbudujStrone(this, kWysokoscNotatki);
    ZbudujMenu(this);
    DateTimePicker1 = Data("DateTimePicker1", this);
    DateTimePicker2 = Data("DateTimePicker2", this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // the texts of the window's block: what the plan file keeps
    OgraniczTekst(Edit1, kMaksTekstuOkna);
    OgraniczTekst(Memo1, kMaksTekstuOkna);
    OgraniczTekst(Edit2, kMaksTekstuOkna);
    // Its text depends on the plan's date setting and is set in Pokaz.
    Label14 = Podpowiedz({}, this);
    Label14->setObjectName(QStringLiteral("Label14"));

    auto* strona = UlozStrone(this, TWierszKolorow::Caly);
    auto* menu = UlozMenu(this);

    auto* daty = new QFormLayout;
    daty->addRow(Label14);
    daty->addRow(QStringLiteral("Pierwszy dzień planu"), DateTimePicker1);
    daty->addRow(QStringLiteral("Ostatni dzień planu"), DateTimePicker2);
    daty->addRow(QStringLiteral("Nazwa pliku - kalendarza"), Edit2);

    auto* utworz = Przycisk(QStringLiteral("Utwórz plik"), "Button1", this);
    utworz->setToolTip(QStringLiteral("Utwórz plik kalendarza \"ics\""));
    auto* zamknij = Przycisk(QStringLiteral("Zamknij"), "Button2", this);
    connect(utworz, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Podpowiedz(QStringLiteral("Generacja strony HTML (do umieszczenia w Internecie), prowadzącej do "
                                           "poszczególnych plików kalendarzy."),
                            this));
    l->addLayout(strona);
    l->addWidget(menu);
    l->addLayout(daty);
    l->addWidget(Podpowiedz(QStringLiteral("W wyniku generacji we wskazanym miejscu na dysku pojawi się jeden plik "
                                           "HTML i rodzina plików - kalendarzy *.ics. Całość należy wysłać na "
                                           "serwer internetowy szkoły."),
                            this));
    l->addLayout(RzadPrzyciskow({utworz, zamknij}));
    setMinimumWidth(540);
}

void Tfficalendar::NaKontrolki()
{
    // stan_ passes through Publikacja::Ogranicz before any field is filled.
    Publikacja::Ogranicz(stan_);
    const TStanICalendar& s = stan_;
    StronaNaPola(s);
    MenuNaPola(s.KolorLinku, s.KolorAktywny, s.RozmiarLinkow, s.LinkowWWierszu);
    // a block that holds no date shows the week's first day (a Monday)
    domyslna_ = Publikacja::DataWyboru(m_.Dni.DataPoczatkowa, QDate::currentDate());
    DateTimePicker1->setDate(Publikacja::DataWyboru(s.PierwszyDzien, domyslna_));
    DateTimePicker2->setDate(Publikacja::DataWyboru(s.OstatniDzien, domyslna_));
    UstawTekstBloku(Edit2, s.Przedrostek);
}

void Tfficalendar::ZKontrolek()
{
    TStanICalendar s = stan_;
    StronaZPol(s);
    MenuZPol(s.KolorLinku, s.KolorAktywny, s.RozmiarLinkow, s.LinkowWWierszu);
    // a block that never held a date shows the week's first day and keeps
    // holding none until the user picks one, so an untouched dialog writes
    // the block a plan made without windows has
    const auto data = [&](const QDateEdit* pole, double zapisana) {
        // Example: a stored 0 with the picker still on domyslna_ keeps 0. Any other picked date,
        // or any stored value of 1 or more, becomes the picker's day count from DniOdEpoki.
        return zapisana < 1 && pole->date() == domyslna_ ? zapisana : DniOdEpoki(pole->date());
    };
    s.PierwszyDzien = data(DateTimePicker1, stan_.PierwszyDzien);
    s.OstatniDzien = data(DateTimePicker2, stan_.OstatniDzien);
    s.Przedrostek = TekstBloku(Edit2);
    // An unchanged state returns without calling Zmieniono, so merely opening and closing the
    // dialog does not mark the plan modified.
    if (s == stan_)
        return;
    stan_ = s;
    if (Zmieniono)
        Zmieniono();
}

// Syncs from the controls first, so callers get what the dialog shows.
const TStanICalendar& Tfficalendar::Stan()
{
    ZKontrolek();
    return stan_;
}

// Saving the plan reads the controls through Stan.
void Tfficalendar::ZapiszStanOkna(TStanOkien& st) { st.ICalendar = Stan(); }

void Tfficalendar::ZastosujStanOkna(const TStanOkien& st)
{
    // A plan file without this window's block leaves the current state and controls as they are.
    if (!st.Odczytane[kOknoICalendar])
        return;
    stan_ = st.ICalendar;
    NaKontrolki();
}

bool Tfficalendar::Pokaz(const QWidget& otwierajacy, const QString& tytul, const QString& przedrostek,
                         const Celledi::TCellEdiModel& siatka)
{
    siatka_ = &siatka;
    // the caller's title and prefix are the dialog's, not a change of the plan
    stan_.Tytul = TekstPola(tytul);
    stan_.Przedrostek = TekstPola(przedrostek);
    NaKontrolki();
    // When the plan carries its own dates the pickers are disabled, but Button1Click still passes
    // their values to the export.
    const bool daty = m_.Dni.DatyWlaczone;
    Label14->setText(daty ? QStringLiteral("Zaznaczenie w Opcjach sugeruje, że masz plan długi z określonymi datami "
                                           "wszystkich zajęć.")
                          : QStringLiteral("Zaznaczenie w Opcjach sugeruje, że masz plan powtarzalny. Określ datę "
                                           "pierwszych i ostatnich zajęć."));
    DateTimePicker1->setEnabled(!daty);
    DateTimePicker2->setEnabled(!daty);
    // Reset for each run; only a successful Button1Click sets it, so the result tells whether any
    // attempt in this run wrote files.
    zapisano_ = false;
    PokazModalnie(*this, otwierajacy);
    // Read back after closing, so the block holds the last values.
    ZKontrolek();
    siatka_ = nullptr;
    return zapisano_;
}

bool Tfficalendar::Button1Click()
{
    ZKontrolek();
    if (!siatka_)
        return false;
    const QString plik = ZapiszJako(this, QStringLiteral("Zapis stronki html i rodziny plików - kalendarzy."),
                                    QStringLiteral("Pliki html (*.html)"), QStringLiteral("html"));
    if (plik.isEmpty())
        return false;
    // the texts as the fields show them, with CR LF; the dates as the
    // pickers show them
    TStanICalendar st = stan_;
    StronaDoEksportu(st);
    // Edit2's text goes through TekstPola, not the block form kept in stan_.
    st.Przedrostek = TekstPola(Edit2->text());
    // The pickers' dates go in as shown, even domyslna_ on an undated block, unlike the stored
    // state, which keeps no date.
    st.PierwszyDzien = DniOdEpoki(DateTimePicker1->date());
    st.OstatniDzien = DniOdEpoki(DateTimePicker2->date());
    Publikacja::TEksportIcal eksport(m_, *siatka_, st);
    // The export is stamped with the current UTC time.
    const TWynikZapisu w = eksport.Eksportuj(plik, QDateTime::currentDateTimeUtc());
    OstatniBlad = w.Komunikat;
    if (!w) {
        // An empty message shows no box. The message numbered by kKomunikatKalendarzy still
        // follows through the EOrsamError object.
        if (!w.Komunikat.isEmpty())
            PokazKomunikat(this, QMessageBox::Information, windowTitle(), w.Komunikat);
        EOrsamError komunikat(kKomunikatKalendarzy);
        return false;
    }
    zapisano_ = true;
    return true;
}
