#include "publish/ui/fplhtml.h"

#include "model/cp1250.h"
#include "publish/ui/fhtml.h"
#include "gui/fpomoc.h"
#include "publish/ui/polaeksportu.h"
#include "gui/przynaleznosc.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace PublikacjaUi;

Tffplhtml* ffplhtml = nullptr;

namespace {

constexpr int kKontekstPomocy = 70;
constexpr int kWysokoscNotatki = 48;

QCheckBox* Pole(const QString& tekst, const char* nazwa, QWidget* rodzic)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    return c;
}

}  // namespace

Tffplhtml::Tffplhtml(const Publikacja::TZrodloPublikacji& zrodlo, Tffhtml& pisarz, QWidget* rodzic)
    : QDialog(rodzic), zrodlo_(zrodlo), pisarz_(pisarz)
{
    setObjectName(QStringLiteral("ffplhtml"));
    setWindowTitle(QStringLiteral("Eksport do formatu HTML (pliki internetowe)"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    przedDomyslne_ = Publikacja::TekstDatyPublikacji(QDate::currentDate());
    Zbuduj();
    NaKontrolki();
}

Tffplhtml::~Tffplhtml() = default;

void Tffplhtml::Zbuduj()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Memo1 = Notatka("Memo1", kWysokoscNotatki, this);
    Shape1 = new TKsztaltKoloru(QStringLiteral("Shape1"), this);
    Shape2 = new TKsztaltKoloru(QStringLiteral("Shape2"), this);
    Edit3 = Liczba("Edit3", Publikacja::kMinRozmiaruCzcionki, Publikacja::kMaksRozmiaruCzcionki, this);
    CheckBox2 = Pole(QStringLiteral("Każdy plan umieszczaj w oddzielnym pliku html"), "CheckBox2", this);
    RadioGroup1 = new TKodowanie(this);
    Shape4 = new TKsztaltKoloru(QStringLiteral("Shape4"), this);
    Shape5 = new TKsztaltKoloru(QStringLiteral("Shape5"), this);
    Edit4 = Liczba("Edit4", Publikacja::kMinRozmiaruCzcionki, Publikacja::kMaksRozmiaruCzcionki, this);
    Edit5 = Liczba("Edit5", Publikacja::kMinLinkow, Publikacja::kMaksLinkow, this);
    Memo2 = Notatka("Memo2", kWysokoscNotatki, this);
    CheckBox1 = Pole(QStringLiteral("Pokazuj kratę tabeli"), "CheckBox1", this);
    CheckBox3 = Pole(QStringLiteral("Wymuszaj rozmiar kraty (przycinaj treść w oczkach)"), "CheckBox3", this);
    Edit2 = Liczba("Edit2", 0, Publikacja::kMaksMarginesu, this);
    Memo3 = Notatka("Memo3", kWysokoscNotatki, this);
    // the texts of the window's block: what the plan file keeps
    OgraniczTekst(Edit1, kMaksTekstuOkna);
    for (QPlainTextEdit* m : {Memo1, Memo2, Memo3})
        OgraniczTekst(m, kMaksTekstuOkna);

    auto* strona = new QFormLayout;
    strona->addRow(QStringLiteral("Tytuł"), Edit1);
    strona->addRow(QStringLiteral("Wstęp"), Memo1);
    strona->addRow(Wiersz({{"Kolor", Shape1}, {"Kolor czcionki", Shape2}, {"Rozmiar czcionki", Edit3}}, this));
    strona->addRow(CheckBox2);
    strona->addRow(RadioGroup1);

    auto* menu = new QGroupBox(QStringLiteral("Menu"), this);
    auto* lm = new QVBoxLayout(menu);
    lm->addLayout(Wiersz({{"Kolor", Shape4}, {"Kolor aktywny", Shape5}}, menu));
    lm->addLayout(Wiersz({{"Rozmiar czcionki", Edit4}, {"Ile kolumn", Edit5}}, menu));

    auto* tabele = new QGroupBox(QStringLiteral("Tabele z planami"), this);
    auto* lt = new QFormLayout(tabele);
    lt->addRow(QStringLiteral("Przed:"), Memo2);
    lt->addRow(CheckBox1);
    lt->addRow(CheckBox3);
    lt->addRow(QStringLiteral("Mikromarginesy w oczkach"), Edit2);
    lt->addRow(QStringLiteral("Po:"), Memo3);

    auto* przyciski = new QHBoxLayout;
    auto* utworz = Przycisk(QStringLiteral("Utwórz plik HTML"), "Button1", this);
    auto* koniec = Przycisk(QStringLiteral("Koniec"), "Button2", this);
    przyciski->addStretch();
    przyciski->addWidget(utworz);
    przyciski->addWidget(koniec);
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
    l->addLayout(przyciski);
    setMinimumWidth(560);
}

void Tffplhtml::NaKontrolki()
{
    Publikacja::Ogranicz(stan_);
    const TStanPlHtml& s = stan_;
    Edit1->setText(Cp1250NaQString(s.Tytul));
    Memo1->setPlainText(TekstDoPola(s.Wstep));
    Shape1->UstawKolor(s.KolorStrony);
    Shape2->UstawKolor(s.KolorCzcionki);
    Edit3->setValue(s.RozmiarCzcionki);
    CheckBox2->setChecked(s.OddzielnePliki);
    RadioGroup1->UstawWybor(s.Kodowanie);
    Shape4->UstawKolor(s.KolorLinku);
    Shape5->UstawKolor(s.KolorAktywny);
    Edit4->setValue(s.RozmiarMenu);
    Edit5->setValue(s.LinkowWWierszu);
    // the form's own text gives way to the date of publication
    Memo2->setPlainText(TekstDoPola(s.Przed == TStanPlHtml().Przed ? przedDomyslne_ : s.Przed));
    CheckBox1->setChecked(s.Krata);
    CheckBox3->setChecked(s.StalyRozmiar);
    Edit2->setValue(s.Margines);
    Memo3->setPlainText(TekstDoPola(s.Po));
}

void Tffplhtml::ZKontrolek()
{
    TStanPlHtml s = stan_;
    s.Tytul = TekstPola(Edit1->text());
    s.Wstep = TekstPola(Memo1);
    s.KolorStrony = Shape1->Kolor();
    s.KolorCzcionki = Shape2->Kolor();
    s.RozmiarCzcionki = Edit3->value();
    s.OddzielnePliki = CheckBox2->isChecked();
    s.Kodowanie = RadioGroup1->Wybor();
    s.KolorLinku = Shape4->Kolor();
    s.KolorAktywny = Shape5->Kolor();
    s.RozmiarMenu = Edit4->value();
    s.LinkowWWierszu = Edit5->value();
    s.Przed = TekstPola(Memo2);
    // the date shown in place of the form's text is not the user's: the
    // block keeps the form's, as a plan made without windows has it
    if (s.Przed == przedDomyslne_ && stan_.Przed == TStanPlHtml().Przed)
        s.Przed = stan_.Przed;
    s.Krata = CheckBox1->isChecked();
    s.StalyRozmiar = CheckBox3->isChecked();
    s.Margines = Edit2->value();
    s.Po = TekstPola(Memo3);
    if (s == stan_)
        return;
    stan_ = s;
    if (Zmieniono)
        Zmieniono();
}

const TStanPlHtml& Tffplhtml::Stan()
{
    ZKontrolek();
    return stan_;
}

void Tffplhtml::ZapiszStanOkna(TStanOkien& st) { st.PlHtml = Stan(); }

void Tffplhtml::ZastosujStanOkna(const TStanOkien& st)
{
    if (!st.Odczytane[kOknoPlHtml])
        return;
    stan_ = st.PlHtml;
    NaKontrolki();
}

bool Tffplhtml::Pokaz(const QWidget& otwierajacy, int rodzaj)
{
    rodzaj_ = std::clamp(rodzaj, 0, 2);
    ile_ = Publikacja::IleEncji(zrodlo_.Model, rodzaj_);
    NaKontrolki();
    opublikowano_ = false;
    PokazModalnie(*this, otwierajacy);
    ZKontrolek();
    return opublikowano_;
}

bool Tffplhtml::Button1Click()
{
    ZKontrolek();
    const QString plik = ZapiszJako(this, windowTitle(), QStringLiteral("Pliki HTML (*.html)"), QStringLiteral("html"));
    if (plik.isEmpty())
        return false;
    TStanPlHtml st = stan_;
    st.Przed = TekstPola(Memo2);
    Publikacja::TPublikacjaHtml publikacja(zrodlo_, rodzaj_);
    const TWynikZapisu w = publikacja.Publikuj(st, pisarz_.Ustawienia(), plik);
    OstatniBlad = w.Komunikat;
    if (!w)
        QMessageBox::warning(this, windowTitle(), w.Komunikat);
    opublikowano_ = opublikowano_ || w.Udany;
    return w.Udany;
}
