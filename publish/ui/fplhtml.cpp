/*
 * Builds and runs the HTML export dialog. The constructor builds the shared page, menu and table
 * controls plus the separate-files switch, then loads the stored settings into them. The settings
 * live in stan_: NaKontrolki pushes them to the controls, and ZKontrolek pulls them back, calling
 * Zmieniono only when the record really differs. Pokaz fixes the kind and its entity count before
 * showing, and reads the controls back after the modal run however it ended. Button1Click reads
 * the controls, asks for a file, converts the texts on a copy and publishes with the one-grid
 * writer's settings.
 */
#include "publish/ui/fplhtml.h"

#include "gui/fpomoc.h"
#include "gui/komunikat.h"
#include "gui/przynaleznosc.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/polaeksportu.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace PublikacjaUi;

Tffplhtml* ffplhtml = nullptr;

namespace {

constexpr int kKontekstPomocy = 70;
constexpr int kWysokoscNotatki = 48;

}  // namespace

Tffplhtml::Tffplhtml(const Publikacja::TZrodloPublikacji& zrodlo, Tffhtml& pisarz, QWidget* rodzic)
    : QDialog(rodzic), zrodlo_(zrodlo), pisarz_(pisarz)
{
    setObjectName(QStringLiteral("ffplhtml"));
    setWindowTitle(QStringLiteral("Eksport do formatu HTML (pliki internetowe)"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    // This must be set before NaKontrolki, which shows it in place of the form's own "Przed" text.
    // It is computed once here, so a dialog that lives across days keeps the day it was built.
    przedDomyslne_ = Publikacja::TekstDatyPublikacji(QDate::currentDate());
    Zbuduj();
    NaKontrolki();
}

Tffplhtml::~Tffplhtml() = default;

void Tffplhtml::Zbuduj()
{
    // Every part's controls, and CheckBox2, must exist before the layout calls below, which only
    // place the members built here.
    ZbudujStrone(this, kWysokoscNotatki);
    CheckBox2 = Pole(QStringLiteral("Każdy plan umieszczaj w oddzielnym pliku html"), "CheckBox2", this);
    // it stands between the font's size and the encoding
    setTabOrder(Edit3, CheckBox2);
    ZbudujMenu(this);
    ZbudujTabele(this, kWysokoscNotatki);
    // the texts of the window's block: what the plan file keeps
    OgraniczTekst(Edit1, kMaksTekstuOkna);
    for (QPlainTextEdit* m : {Memo1, Memo2, Memo3})
        OgraniczTekst(m, kMaksTekstuOkna);

    // CheckBox2 goes alone in a row just before "Kodowanie", which matches the tab order set after
    // it was built.
    auto* strona = UlozStrone(this, TWierszKolorow::Caly, CheckBox2);
    auto* menu = UlozMenu(this);
    auto* tabele = new QGroupBox(QStringLiteral("Tabele z planami"), this);
    // The table part adds its rows to a new form owned by the group box, so the returned form is
    // not needed.
    UlozTabele(new QFormLayout(tabele));
    auto* utworz = Przycisk(QStringLiteral("Utwórz plik HTML"), "Button1", this);
    auto* koniec = Przycisk(QStringLiteral("Koniec"), "Button2", this);
    connect(utworz, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(koniec, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->addLayout(strona);
    l->addWidget(menu);
    l->addWidget(tabele);
    l->addWidget(Podpowiedz(
        "Label9",
        QStringLiteral("Przed generacją planu ustal wygląd tabel z planami indywidualnymi grup, nauczycieli lub sal "
                       "(kolory, rozmiary, także widoczny okres w planach długich i informacja skondensowana). "
                       "Generacja dużych planów semestralnych może trwać długo - nie zniechęcaj się!"),
        this));
    l->addWidget(Podpowiedz("Label11",
                            QStringLiteral("W wyniku generacji we wskazanym miejscu na dysku pojawi się rodzina "
                                           "plików *.html, które należy wysłać na serwer internetowy."),
                            this));
    l->addWidget(
        Podpowiedz("Label14",
                   QStringLiteral("Uwaga: na kształt tabeli mają wpływ Opcje czcionka, kolory, rozmiary "
                                  "oczek i marginesów oraz ustawienia w menu \"Co widać\" na planszy głównej."),
                   this));
    l->addLayout(RzadPrzyciskow({utworz, koniec}));
    setMinimumWidth(560);
}

void Tffplhtml::NaKontrolki()
{
    Publikacja::Ogranicz(stan_);
    const TStanPlHtml& s = stan_;
    StronaNaPola(s);
    CheckBox2->setChecked(s.OddzielnePliki);
    MenuNaPola(s.KolorLinku, s.KolorAktywny, s.RozmiarMenu, s.LinkowWWierszu);
    // the form's own text gives way to the date of publication
    TStanPlHtml widok = s;
    // Shown on a copy, so stan_ keeps the form's text. Only text equal to a default-constructed
    // record's is replaced by the date; any other text is shown as stored.
    if (widok.Przed == TStanPlHtml().Przed)
        widok.Przed = przedDomyslne_;
    TabeleNaPola(widok);
}

void Tffplhtml::ZKontrolek()
{
    TStanPlHtml s = stan_;
    StronaZPol(s);
    s.OddzielnePliki = CheckBox2->isChecked();
    MenuZPol(s.KolorLinku, s.KolorAktywny, s.RozmiarMenu, s.LinkowWWierszu);
    TabeleZPol(s);
    // the date shown in place of the form's text is not the user's: the
    // block keeps the form's, as a plan made without windows has it
    if (s.Przed == przedDomyslne_ && stan_.Przed == TStanPlHtml().Przed)
        s.Przed = stan_.Przed;
    // Stan, ZapiszStanOkna, Pokaz and Button1Click all come through here, so comparing the whole
    // record keeps Zmieniono to real changes, not to every read.
    if (s == stan_)
        return;
    stan_ = s;
    if (Zmieniono)
        Zmieniono();
}

// Reads the controls first, so the record includes edits not yet stored and may call Zmieniono as
// a side effect.
const TStanPlHtml& Tffplhtml::Stan()
{
    ZKontrolek();
    return stan_;
}

void Tffplhtml::ZapiszStanOkna(TStanOkien& st) { st.PlHtml = Stan(); }

void Tffplhtml::ZastosujStanOkna(const TStanOkien& st)
{
    // When this dialog's block was not read, the current settings and controls stay as they are.
    if (!st.Odczytane[kOknoPlHtml])
        return;
    stan_ = st.PlHtml;
    NaKontrolki();
}

bool Tffplhtml::Pokaz(const QWidget& otwierajacy, int rodzaj)
{
    // Out-of-range kinds are clamped: 5 becomes 2 (rooms) and -1 becomes 0; the entity count is
    // taken for the clamped kind.
    rodzaj_ = std::clamp(rodzaj, 0, 2);
    ile_ = Publikacja::IleEncji(zrodlo_.Model, rodzaj_);
    NaKontrolki();
    // Reset so the result covers only publications made during this showing; Button1Click only
    // ever sets it.
    opublikowano_ = false;
    PokazModalnie(*this, otwierajacy);
    // Stores the edits whichever way the modal run ended.
    ZKontrolek();
    return opublikowano_;
}

bool Tffplhtml::Button1Click()
{
    // Reads the controls first, so stan_ holds what is about to be published even if the file
    // choice is then cancelled.
    ZKontrolek();
    const QString plik = ZapiszJako(this, windowTitle(), QStringLiteral("Pliki HTML (*.html)"), QStringLiteral("html"));
    if (plik.isEmpty())
        return false;
    // the pages carry the texts as the fields show them, with CR LF (and
    // the date in place of the form's text before the tables)
    TStanPlHtml st = stan_;
    // Converted on the copy st, so publishing leaves stan_ and the block's line breaks unchanged.
    StronaDoEksportu(st);
    TabeleDoEksportu(st);
    Publikacja::TPublikacjaHtml publikacja(zrodlo_, rodzaj_);
    const TWynikZapisu w = publikacja.Publikuj(st, pisarz_.Ustawienia(), plik);
    // Overwritten by every attempt that reaches publication; a cancelled file choice leaves the
    // previous message.
    OstatniBlad = w.Komunikat;
    if (!w)
        Ostrzezenie(this, windowTitle(), w.Komunikat);
    // Once any publication in this showing succeeds, later failures do not clear it.
    opublikowano_ = opublikowano_ || w.Udany;
    return w.Udany;
}
