/*
 * Builds the load-bars export dialog and turns its controls into a TUstawieniaRtf and back.
 * Generuj reads those settings, builds a TDokumentRtf from the session's model and plan through
 * the cell builder for the chosen kind, previews it as HTML and saves it as RTF in the folder of
 * the plan file. Edycja opens the saved file through the replaceable OtworzPlik callback,
 * reporting each failure in its own message. The callbacks Widok and PlikPlanu are optional, and
 * defaults are used when they are empty.
 */
#include "publish/ui/finnewydruki.h"

#include "cells/oczkoplanu.h"
#include "controls/rysowanie.h"
#include "gui/fpomoc.h"
#include "gui/komunikat.h"
#include "gui/otwieranie.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "publish/ui/wyboreksportu.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

Tffinnewydruki* ffinnewydruki = nullptr;

namespace {

constexpr int kKontekstPomocy = 690;

// Decodes its literal as UTF-8, so the Polish labels below keep their letters.
QString U(const char* s) { return QString::fromUtf8(s); }

const char* const kNotatka =
    "Tu powstanie tekst „pasków obciążeń” - nie tabela, lecz kolejne wiersze z zajęciami każdego "
    "nauczyciela, oddziału albo izby lekcyjnej. To, co znajdzie się w opisie zajęć, ustala menu "
    "„Co widać?” okna planu. Naciśnij „Generuj”.";

}  // namespace

Tffinnewydruki::Tffinnewydruki(TSesja& sesja, QWidget* parent)
    : QDialog(parent), sesja_(sesja), jedyne_(ffinnewydruki, this)
{
    setObjectName(QStringLiteral("ffinnewydruki"));
    setWindowTitle(U("Eksport planów do Worda"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    // This is the default opener, which the wiring may replace. Edycja treats an empty one as no
    // program available.
    OtworzPlik = [this](const QString& plik, std::function<void(TNieOtwarto)> gdyNie) {
        OtworzProgramemSystemu(AdresPliku(plik), this, std::move(gdyNie));
    };
    Zbuduj();
    // This must follow Zbuduj, since it writes into the controls built there. Default-constructed
    // settings fill the controls and czcionka_.
    UstawUstawienia({});
}

Tffinnewydruki::~Tffinnewydruki() = default;

void Tffinnewydruki::Zbuduj()
{
    RadioGroup1 =
        new TGrupaWyboru("RadioGroup1", U("Plany dla"), {U("Nauczycieli"), U("Oddziałów"), U("Izb lekcyjnych")}, this);
    CheckBox1 = new QCheckBox(U("Pomijaj, gdy nie ma zajęć"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    RadioGroup2 =
        new TGrupaWyboru("RadioGroup2", U("Pokazuj godziny"),
                         {U("Zawsze"), U("Przy zmianie ciągu"), U("Tylko na którą do szkoły"), U("Nigdy")}, this);

    const TUstawieniaRtf d;
    // Index i ties each square's name and label to domyslne[i] and Kolory[i]. Ustawienia and
    // UstawUstawienia rely on the same order: name, date, time, okienko, retouched entry.
    const std::array<std::pair<const char*, const char*>, 5> kwadraty{{{"Shape1", "Kolor nazwy"},
                                                                       {"Shape2", "Kolor daty"},
                                                                       {"Shape3", "Kolor czasu"},
                                                                       {"Shape4", "Kolor okienka"},
                                                                       {"Shape5", "Kolor wpisu retuszowanego"}}};
    const std::array<TColor, 5> domyslne{d.KolorNazwy, d.KolorDaty, d.KolorCzasu, d.KolorOkienka, d.KolorRetuszu};
    auto* kolory = new QGridLayout;
    for (std::size_t i = 0; i < kwadraty.size(); ++i) {
        Kolory[i] = new TKwadratKoloru(kwadraty[i].first, U(kwadraty[i].second), domyslne[i], this);
        kolory->addWidget(Kolory[i], static_cast<int>(i), 0);
        kolory->addWidget(new QLabel(U(kwadraty[i].second), this), static_cast<int>(i), 1);
    }
    KolorTekstu = new TKwadratKoloru("KolorTekstu", U("Kolor tekstu"), d.Czcionka.Kolor, this);
    // The text-colour square takes the row after the five squares, row 5.
    kolory->addWidget(KolorTekstu, static_cast<int>(kwadraty.size()), 0);
    kolory->addWidget(new QLabel(U("Kolor tekstu"), this), static_cast<int>(kwadraty.size()), 1);

    const auto przycisk = [this](const char* nazwa, const char* tekst) {
        auto* b = new QPushButton(U(tekst), this);
        b->setObjectName(QString::fromLatin1(nazwa));
        // With no auto-default button, Enter in the dialog presses none of them.
        b->setAutoDefault(false);
        return b;
    };
    Button1 = przycisk("Button1", "Czcionka");
    Button2 = przycisk("Button2", "Generuj");
    Button3 = przycisk("Button3", "Edycja");
    Button4 = przycisk("Button4", "Koniec");

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setPlainText(U(kNotatka));
    RichEdit1->setMinimumSize(420, 300);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(RadioGroup1);
    lewa->addWidget(CheckBox1);
    lewa->addWidget(RadioGroup2);
    lewa->addLayout(kolory);
    lewa->addWidget(Button1);
    lewa->addStretch();
    auto* gora = new QHBoxLayout;
    gora->addLayout(lewa);
    gora->addWidget(RichEdit1, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    for (QPushButton* b : {Button2, Button3, Button4})
        dol->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addLayout(dol);

    connect(Button1, &QPushButton::clicked, this, &Tffinnewydruki::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { Generuj(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Edycja(); });
    // "Koniec" only rejects the dialog, with nothing saved.
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

TUstawieniaRtf Tffinnewydruki::Ustawienia() const
{
    TUstawieniaRtf u;
    u.PlanyDla = RadioGroup1->Indeks();
    u.PomijajBezZajec = CheckBox1->isChecked();
    // The cast relies on RadioGroup2's items following the order of TGodzinyRtf: "Zawsze", "Przy
    // zmianie ciągu", "Tylko na którą do szkoły", "Nigdy".
    u.PokazujGodziny = static_cast<TGodzinyRtf>(RadioGroup2->Indeks());
    u.KolorNazwy = Kolory[0]->Kolor();
    u.KolorDaty = Kolory[1]->Kolor();
    u.KolorCzasu = Kolory[2]->Kolor();
    u.KolorOkienka = Kolory[3]->Kolor();
    u.KolorRetuszu = Kolory[4]->Kolor();
    u.Czcionka = czcionka_;
    // The colour of the text square replaces whatever colour czcionka_ holds.
    u.Czcionka.Kolor = KolorTekstu->Kolor();
    return u;
}

void Tffinnewydruki::UstawUstawienia(const TUstawieniaRtf& u)
{
    RadioGroup1->UstawIndeks(u.PlanyDla);
    CheckBox1->setChecked(u.PomijajBezZajec);
    RadioGroup2->UstawIndeks(static_cast<int>(u.PokazujGodziny));
    const std::array<TColor, 5> k{u.KolorNazwy, u.KolorDaty, u.KolorCzasu, u.KolorOkienka, u.KolorRetuszu};
    for (std::size_t i = 0; i < k.size(); ++i)
        Kolory[i]->UstawKolor(k[i]);
    // The whole font is stored, and its colour is also shown in the text square, which Ustawienia
    // reads back.
    czcionka_ = u.Czcionka;
    KolorTekstu->UstawKolor(u.Czcionka.Kolor);
}

bool Tffinnewydruki::Pokaz(const QWidget& otwierajacy)
{
    PokazModalnie(*this, otwierajacy);
    return true;
}

void Tffinnewydruki::Button1Click()
{
    // Strike-out is not passed to the dialog, and the dialog's result is not stored for it either.
    QFont f(czcionka_.Nazwa, czcionka_.Rozmiar);
    f.setBold(czcionka_.Pogrubiona);
    f.setItalic(czcionka_.Kursywa);
    f.setUnderline(czcionka_.Podkreslona);
    bool ok = false;
    const QFont nowa = QFontDialog::getFont(&ok, f, this, U("Czcionka"));
    if (!ok)
        return;
    // the face name as chosen, for the document's font table
    czcionka_.Nazwa = nowa.family();
    // A pixel-sized font reports pointSize -1, in which case the previous size stays.
    czcionka_.Rozmiar = nowa.pointSize() > 0 ? nowa.pointSize() : czcionka_.Rozmiar;
    czcionka_.Pogrubiona = nowa.bold();
    czcionka_.Kursywa = nowa.italic();
    czcionka_.Podkreslona = nowa.underline();
}

void Tffinnewydruki::PokazDokument(const TDokumentRtf& d)
{
    // the same runs as the document, as HTML for the preview
    QString html = QStringLiteral("<div style=\"font-family:'%1'; font-size:%2pt\">")
                       .arg(d.Czcionka().Nazwa.toHtmlEscaped())
                       .arg(d.Czcionka().Rozmiar);
    // Each run becomes either a line break or a span in the run's colour as #rrggbb with escaped
    // text. A red run "7a" gives <span style="color:#ff0000">7a</span>.
    for (const TDokumentRtf::TKawalek& k : d.Kawalki()) {
        if (k.NowaLinia) {
            html += QStringLiteral("<br>");
            continue;
        }
        html += QStringLiteral("<span style=\"color:%1\">%2</span>")
                    .arg(Celledi::NaQColor(k.Kolor).name(), k.Tekst.toHtmlEscaped());
    }
    html += QStringLiteral("</div>");
    RichEdit1->setHtml(html);
}

// Without a PlikPlanu callback, an empty plan name is passed on.
QString Tffinnewydruki::PlikRtf() const { return SciezkaPlanyRtf(PlikPlanu ? PlikPlanu() : QString()); }

TWynikZapisu Tffinnewydruki::Generuj()
{
    TWynikZapisu wynik;
    {
        // The busy cursor lasts only for this block, so the warning below shows with the normal
        // cursor.
        KlepsydrKursor klepsydra;
        const TUstawieniaRtf u = Ustawienia();
        // Without a Widok callback, a default-constructed view is used.
        const TWidokPlanu w = Widok ? Widok() : TWidokPlanu{};
        const TDokumentRtf d =
            ZbudujPaskiObciazen(sesja_.Model, u, BudowniczyOczekRtf(u.PlanyDla, sesja_.Model, sesja_.Plan, w));
        PokazDokument(d);
        const QString plik = PlikRtf();
        // The file is written only when its folder could be made, and the first failure's message
        // is the one kept.
        wynik = UtworzFolderPliku(plik);
        if (wynik)
            wynik = ZapiszRtf(d, plik);
    }
    // The preview is already filled, so the generated text stays visible even when saving failed.
    if (!wynik)
        Ostrzezenie(this, windowTitle(), wynik.Komunikat);
    return wynik;
}

bool Tffinnewydruki::Edycja()
{
    const QString plik = PlikRtf();
    // A missing file stops here with a hint to press "Generuj" first.
    if (!JestPlikiem(plik)) {
        Ostrzezenie(this, windowTitle(), U("Pliku „%1” jeszcze nie ma: najpierw naciśnij „Generuj”.").arg(plik));
        return false;
    }
    // The lambda holds plik by value, and each TNieOtwarto reason selects its own message.
    const auto nieOtwarto = [this, plik](TNieOtwarto p) {
        OstrzezenieOtwierania(
            this, (p == TNieOtwarto::BrakProgramu
                       ? U("Nie udało się otworzyć pliku „%1”: nie ma programu, który otwiera dokumenty RTF.")
                       : U("Nie udało się otworzyć pliku „%1”: program, który otwiera dokumenty RTF, zgłosił błąd."))
                      .arg(plik));
    };
    // An empty opener is reported like a missing program.
    if (!OtworzPlik) {
        nieOtwarto(TNieOtwarto::BrakProgramu);
        return false;
    }
    OtworzPlik(plik, nieOtwarto);
    // true means only that the file was handed to the opener. A later failure reaches the user
    // through nieOtwarto instead.
    return true;
}
