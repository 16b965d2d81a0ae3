#include "publish/ui/fhtml.h"

#include "model/cp1250.h"
#include "gui/fpomoc.h"
#include "publish/ui/polaeksportu.h"
#include "gui/przynaleznosc.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace PublikacjaUi;

Tffhtml* ffhtml = nullptr;

namespace {

constexpr int kKontekstPomocy = 70;
constexpr int kWysokoscNotatki = 54;

}  // namespace

Tffhtml::Tffhtml(QWidget* rodzic) : QDialog(rodzic)
{
    setObjectName(QStringLiteral("ffhtml"));
    setWindowTitle(QStringLiteral("Tworzenie strony internetowej"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    ustawienia_.Przed = Publikacja::TekstDatyPublikacji(QDate::currentDate());
    Zbuduj();
    NaKontrolki();
}

Tffhtml::~Tffhtml() = default;

void Tffhtml::Zbuduj()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Memo1 = Notatka("Memo1", kWysokoscNotatki, this);
    Shape1 = new TKsztaltKoloru(QStringLiteral("Shape1"), this);
    Shape2 = new TKsztaltKoloru(QStringLiteral("Shape2"), this);
    Edit3 = Liczba("Edit3", Publikacja::kMinRozmiaruCzcionki, Publikacja::kMaksRozmiaruCzcionki, this);
    RadioGroup1 = new TKodowanie(this);
    Memo2 = Notatka("Memo2", kWysokoscNotatki, this);
    CheckBox1 = new QCheckBox(QStringLiteral("Pokazuj kratę tabeli"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox3 = new QCheckBox(QStringLiteral("Wymuszaj rozmiar kraty (przycinaj treść w oczkach)"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    Edit2 = Liczba("Edit2", 0, Publikacja::kMaksMarginesu, this);
    Memo3 = Notatka("Memo3", kWysokoscNotatki, this);
    Label9 = Podpowiedz("Label9",
                        QStringLiteral("Przed generacją pliku ustal wygląd tabel (kolory, rozmiary), widoczny okres w "
                                       "Opcjach i ustalenia w menu Co Widać."),
                        this);
    Label14 = Podpowiedz("Label14",
                         QStringLiteral("Uwaga: na kształt tabeli mają wpływ Opcje czcionka, kolory, rozmiary oczek i "
                                        "marginesów oraz ustawienia w menu \"Co widać\" na planszy głównej."),
                         this);

    auto* strona = new QFormLayout;
    strona->addRow(QStringLiteral("Tytuł"), Edit1);
    strona->addRow(QStringLiteral("Wstęp"), Memo1);
    auto* kolory = new QHBoxLayout;
    kolory->addWidget(Shape1);
    kolory->addWidget(new QLabel(QStringLiteral("Kolor czcionki"), this));
    kolory->addWidget(Shape2);
    kolory->addSpacing(12);
    kolory->addWidget(new QLabel(QStringLiteral("Rozmiar czcionki"), this));
    kolory->addWidget(Edit3);
    kolory->addStretch();
    strona->addRow(QStringLiteral("Kolor"), kolory);
    strona->addRow(RadioGroup1);

    auto* tabela = new QFormLayout;
    tabela->addRow(QStringLiteral("Przed:"), Memo2);
    tabela->addRow(CheckBox1);
    tabela->addRow(CheckBox3);
    tabela->addRow(QStringLiteral("Mikromarginesy w oczkach"), Edit2);
    tabela->addRow(QStringLiteral("Po:"), Memo3);

    auto* przyciski = new QHBoxLayout;
    auto* utworz = Przycisk(QStringLiteral("Utwórz plik HTML"), "Button3", this);
    auto* koniec = Przycisk(QStringLiteral("Koniec"), "Button2", this);
    przyciski->addStretch();
    przyciski->addWidget(utworz);
    przyciski->addWidget(koniec);
    connect(utworz, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(koniec, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->addLayout(strona);
    l->addLayout(tabela);
    l->addWidget(Label9);
    l->addWidget(Label14);
    l->addLayout(przyciski);
    setMinimumWidth(520);
}

void Tffhtml::NaKontrolki()
{
    ustawienia_.Ogranicz();
    const Publikacja::TUstawieniaHtml& u = ustawienia_;
    Edit1->setText(Cp1250NaQString(u.Tytul));
    Memo1->setPlainText(TekstDoPola(u.Wstep));
    Shape1->UstawKolor(u.KolorStrony);
    Shape2->UstawKolor(u.KolorCzcionki);
    Edit3->setValue(u.RozmiarCzcionki);
    RadioGroup1->UstawWybor(u.Kodowanie);
    Memo2->setPlainText(TekstDoPola(u.Przed));
    CheckBox1->setChecked(u.Krata);
    CheckBox3->setChecked(u.StalyRozmiar);
    Edit2->setValue(u.Margines);
    Memo3->setPlainText(TekstDoPola(u.Po));
}

void Tffhtml::ZKontrolek()
{
    Publikacja::TUstawieniaHtml& u = ustawienia_;
    u.Tytul = TekstPola(Edit1->text());
    u.Wstep = TekstPola(Memo1);
    u.KolorStrony = Shape1->Kolor();
    u.KolorCzcionki = Shape2->Kolor();
    u.RozmiarCzcionki = Edit3->value();
    u.Kodowanie = RadioGroup1->Wybor();
    u.Przed = TekstPola(Memo2);
    u.Krata = CheckBox1->isChecked();
    u.StalyRozmiar = CheckBox3->isChecked();
    u.Margines = Edit2->value();
    u.Po = TekstPola(Memo3);
}

Publikacja::TUstawieniaHtml& Tffhtml::Ustawienia() { return ustawienia_; }

void Tffhtml::Pokaz(const QWidget& otwierajacy, const Celledi::TCellEdiModel& siatka, const QString& tytul,
                    const QString& wstep, bool ukryjPodpowiedzi)
{
    siatka_ = &siatka;
    ustawienia_.Tytul = TekstPola(tytul);
    ustawienia_.Wstep = TekstPola(wstep);
    NaKontrolki();
    Label9->setVisible(!ukryjPodpowiedzi);
    Label14->setVisible(!ukryjPodpowiedzi);
    PokazModalnie(*this, otwierajacy);
    ZKontrolek();
    siatka_ = nullptr;
}

bool Tffhtml::Button3Click()
{
    ZKontrolek();
    if (!siatka_)
        return false;
    const QString plik = ZapiszJako(this, windowTitle(), QStringLiteral("Pliki HTML (*.html)"), QStringLiteral("html"));
    if (plik.isEmpty())
        return false;
    const TWynikZapisu w = Publikacja::ZapiszStrone(*siatka_, ustawienia_, plik);
    OstatniBlad = w.Komunikat;
    if (!w)
        QMessageBox::warning(this, windowTitle(), w.Komunikat);
    return w.Udany;
}

bool Tffhtml::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() != Qt::Key_Escape)
        return false;
    reject();
    return true;
}
