/*
 * Runs the HTML page dialog over a grid that is given on each call. The settings live in
 * ustawienia_. NaKontrolki limits them and fills the shared page and table fields; ZKontrolek
 * reads them back and converts the texts for export. Pokaz holds the grid only for its modal run,
 * and Button3Click writes the page from that grid and the settings read at that moment.
 */
#include "publish/ui/fhtml.h"

#include "gui/fpomoc.h"
#include "gui/komunikat.h"
#include "gui/przynaleznosc.h"
#include "publish/ui/polaeksportu.h"

#include <QDate>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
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
    // Przed starts as today's publication-date text; later runs keep whatever the fields last
    // held.
    ustawienia_.Przed = Publikacja::TekstDatyPublikacji(QDate::currentDate());
    Zbuduj();
    NaKontrolki();
}

Tffhtml::~Tffhtml() = default;

void Tffhtml::Zbuduj()
{
    // The shared page and table fields must exist before the hints and the layouts that place
    // them.
    ZbudujStrone(this, kWysokoscNotatki);
    ZbudujTabele(this, kWysokoscNotatki);
    Label9 = Podpowiedz("Label9",
                        QStringLiteral("Przed generacją pliku ustal wygląd tabel (kolory, rozmiary), widoczny okres w "
                                       "Opcjach i ustalenia w menu Co Widać."),
                        this);
    Label14 = Podpowiedz("Label14",
                         QStringLiteral("Uwaga: na kształt tabeli mają wpływ Opcje czcionka, kolory, rozmiary oczek i "
                                        "marginesów oraz ustawienia w menu \"Co widać\" na planszy głównej."),
                         this);

    auto* strona = UlozStrone(this, TWierszKolorow::Kolor);
    auto* tabela = UlozTabele(new QFormLayout);
    auto* utworz = Przycisk(QStringLiteral("Utwórz plik HTML"), "Button3", this);
    auto* koniec = Przycisk(QStringLiteral("Koniec"), "Button2", this);
    connect(utworz, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(koniec, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->addLayout(strona);
    l->addLayout(tabela);
    l->addWidget(Label9);
    l->addWidget(Label14);
    l->addLayout(RzadPrzyciskow({utworz, koniec}));
    setMinimumWidth(520);
}

void Tffhtml::NaKontrolki()
{
    // Ogranicz runs before any field is filled from the settings.
    ustawienia_.Ogranicz();
    StronaNaPola(ustawienia_);
    TabeleNaPola(ustawienia_);
}

void Tffhtml::ZKontrolek()
{
    StronaZPol(ustawienia_);
    TabeleZPol(ustawienia_);
    // the settings are the page's, not a block's: its texts with CR LF
    StronaDoEksportu(ustawienia_);
    TabeleDoEksportu(ustawienia_);
}

Publikacja::TUstawieniaHtml& Tffhtml::Ustawienia() { return ustawienia_; }

void Tffhtml::Pokaz(const QWidget& otwierajacy, const Celledi::TCellEdiModel& siatka, const QString& tytul,
                    const QString& wstep, bool ukryjPodpowiedzi)
{
    // siatka_ is valid only during the modal run and is cleared after it, so Button3Click outside
    // a run returns false.
    siatka_ = &siatka;
    ustawienia_.Tytul = TekstPola(tytul);
    ustawienia_.Wstep = TekstPola(wstep);
    NaKontrolki();
    Label9->setVisible(!ukryjPodpowiedzi);
    Label14->setVisible(!ukryjPodpowiedzi);
    PokazModalnie(*this, otwierajacy);
    // The fields are read back after closing, so Ustawienia and the publication see the last
    // values.
    ZKontrolek();
    siatka_ = nullptr;
}

bool Tffhtml::Button3Click()
{
    // The fields are read first, so the file written matches what is shown.
    ZKontrolek();
    if (!siatka_)
        return false;
    const QString plik = ZapiszJako(this, windowTitle(), QStringLiteral("Pliki HTML (*.html)"), QStringLiteral("html"));
    // An empty name means the save dialog was cancelled.
    if (plik.isEmpty())
        return false;
    const TWynikZapisu w = Publikacja::ZapiszStrone(*siatka_, ustawienia_, plik);
    // Stored on every attempt, so each write replaces the previous message.
    OstatniBlad = w.Komunikat;
    if (!w)
        Ostrzezenie(this, windowTitle(), w.Komunikat);
    return w.Udany;
}

bool Tffhtml::KlawiszOkna(QKeyEvent& k)
{
    // Keys other than Esc return false and pass on to the focused field.
    if (k.key() != Qt::Key_Escape)
        return false;
    reject();
    return true;
}
