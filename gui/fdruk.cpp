/*
 * Print dialog for a TCellEdi grid: settings on the left, a scaled page preview on the right, and
 * a status line with Opcje, Drukuj and Zamknij below. Drukuj binds the grid, paginates through
 * IniStrony, shows the dialog modally and returns the title as edited; the dialog paginates again
 * on every change of margins, scale, area, headers or colouring. A print job is a QPainter on the
 * shared QPrinter. When "Wysuń kartkę" is off and the range reaches the last page, the job stays
 * open, so the next table continues on that sheet and its preview tints what the sheet already
 * holds.
 */
#include "gui/fdruk.h"

#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "gui/plikzapisu.h"
#include "gui/przynaleznosc.h"
#include "model/blad.h"
#include "model/parametry.h"
#include "model/pliki.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

Tffdruk* ffdruk = nullptr;

using Celledi::TCellEdi;

namespace {

constexpr int kKontekstPomocy = 40;
constexpr int kBokPodgladu = 400;   // the preview is at most 400 x 400
// The left column's minimum width is derived from this, so the preview starts this far from the
// dialog's left edge.
constexpr int kLewaPodgladu = 302;  // where the preview area starts
// Height of the strip above the preview that holds the "<<" and "Strona n  >>" labels.
constexpr int kGoraPodgladu = 35;
// Margins are millimetres from 0 to 200 in steps of 5.
constexpr int kMaksMargines = 200, kKrokMarginesu = 5;
// Scale in percent; UstawStrony divides by kSkala, so the default 100 gives the factor 1.0 and 150
// gives 1.5.
constexpr int kMinSkala = 10, kMaksSkala = 900, kKrokSkali = 10, kSkala = 100;
constexpr QRgb kBarwaWydrukowanego = qRgb(0x80, 0x80, 0xC8);  // TColor 0x00C88080
const QString kNiepowodzenie = QStringLiteral("Wydruk się nie powiódł...");

// A label that acts on a click ("<<", ">>").
class TEtykietaKlik : public QLabel {
public:
    TEtykietaKlik(const QString& tekst, QWidget* rodzic, std::function<void()> klik)
        : QLabel(tekst, rodzic), klik_(std::move(klik))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        // A label built without a callback ignores clicks.
        if (klik_)
            klik_();
    }

private:
    std::function<void()> klik_;
};

// The preview box: paints through the dialog.
class TPolePodgladu : public QWidget {
public:
    TPolePodgladu(Tffdruk& d, QWidget* rodzic) : QWidget(rodzic), d_(d) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // All preview drawing lives in the dialog, so the box only hands over its painter.
        d_.RysujPodglad(p);
    }

private:
    Tffdruk& d_;
};

// A failure on the way: caught in the handler, shown on the status line.
struct EWydruk : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The library's PDF writer does not check its writes, so a file cut short
// (a full disk, a limit on the size of files) still ends the job as if it
// had been written; a whole PDF file closes with its end-of-file mark.
bool PlikPdfCaly(const QString& nazwa)
{
    // Only the last 32 bytes are read; a shorter file is read from its start, and trimming lets a
    // trailing line break follow the mark.
    constexpr qint64 kOgon = 32;
    QFile plik(nazwa);
    // A file that cannot be opened or seeked counts as cut short.
    if (!plik.open(QIODevice::ReadOnly) || !plik.seek(std::max<qint64>(0, plik.size() - kOgon)))
        return false;
    return plik.read(kOgon).trimmed().endsWith("%%EOF");
}

QSpinBox* Pokretlo(QWidget* rodzic, const char* nazwa, int od, int doK, int krok, int wartosc)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doK);
    s->setSingleStep(krok);
    s->setValue(wartosc);
    return s;
}

QCheckBox* Pole(QWidget* rodzic, const char* nazwa, const QString& tekst, bool zaznaczone)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->setChecked(zaznaczone);
    return c;
}

}  // namespace

Tffdruk::Tffdruk(QPrinter& drukarka, QWidget* parent) : QDialog(parent), drukarka_(drukarka)
{
    setObjectName(QStringLiteral("ffdruk"));
    setWindowTitle(QStringLiteral("Orsam 05"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    setModal(true);
    // Replaceable hook for the printer settings; true only when the user accepts the system
    // dialog.
    UstawieniaDrukarki = [this](QPrinter& p) {
        QPrintDialog d(&p, this);
        d.setObjectName(QStringLiteral("PrinterSetupDialog1"));
        return d.exec() == QDialog::Accepted;
    };
    // Returns the chosen path, or an empty string on cancel; for the title "1a/2b" it proposes
    // "1a-2b.pdf".
    PlikPdf = [this](const QString& tytul) {
        // a title such as "1a/2b" names a file, not a folder
        const QString nazwa = QString(tytul).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf");
        // where the plan file's dialog starts: Documents, else the home folder
        return PlikDoZapisu(this, QStringLiteral("Wydruk do pliku PDF"), QStringLiteral("Pliki PDF (*.pdf)"),
                            QStringLiteral("pdf"), PlikWFolderze(FolderDokumentowUzytkownika(), nazwa));
    };
    Zbuduj();
}

// An open job is aborted, so no painter stays active on the printer after the dialog goes.
Tffdruk::~Tffdruk() { PrzerwijZadanie(); }

void Tffdruk::Zbuduj()
{
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    glowny->addLayout(gora);

    // the settings take what their captions need; the preview area follows
    auto* lewa = new QWidget(this);
    lewa->setMinimumWidth(kLewaPodgladu - glowny->contentsMargins().left());
    auto* ll = new QVBoxLayout(lewa);
    ll->setContentsMargins(0, 0, 6, 0);
    ZbudujUstawienia(lewa);
    ZbudujZakres(lewa);
    gora->setContentsMargins(0, 0, 0, 0);
    gora->setSpacing(0);
    gora->addWidget(lewa);

    auto* prawa = new QWidget(this);
    // The preview area is 400 wide and 435 high: the label strip plus a 400 x 400 square, inside
    // which UstawPodglad fits the page box.
    prawa->setFixedSize(kBokPodgladu, kGoraPodgladu + kBokPodgladu);
    Label11 = new TEtykietaKlik(QStringLiteral("<<"), prawa, [this] { PoprzedniaStrona(); });
    Label11->setObjectName(QStringLiteral("Label11"));
    Label12 = new TEtykietaKlik(QStringLiteral("Strona 1  >>"), prawa, [this] { NastepnaStrona(); });
    Label12->setObjectName(QStringLiteral("Label12"));
    Label11->setGeometry(0, 8, 40, 20);
    Label12->setGeometry(kBokPodgladu - 140, 8, 140, 20);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PaintBox1 = new TPolePodgladu(*this, prawa);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, kGoraPodgladu, kBokPodgladu, kBokPodgladu);
    gora->addWidget(prawa, 0, Qt::AlignTop);

    Panel4 = new QLabel(QStringLiteral(" "), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Sunken);
    auto* dol = new QHBoxLayout;
    dol->addWidget(Panel4, 1);
    Button3 = new QPushButton(QStringLiteral("Opcje"), this);
    Button1 = new QPushButton(QStringLiteral("Drukuj"), this);
    Button2 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1->setDefault(true);
    for (QPushButton* b : {Button3, Button1, Button2})
        dol->addWidget(b);
    glowny->addLayout(dol);
    glowny->setSizeConstraint(QLayout::SetFixedSize);

    // "Drukuj" keeps the dialog open (a further table may follow on the
    // sheet); Enter prints and closes
    connect(Button1, &QPushButton::clicked, this, [this] { DrukujStrony(); });
    // Rejecting leaves an open job open, so a table printed next can continue on the same sheet.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Opcje(); });
}

void Tffdruk::ZbudujUstawienia(QWidget* lewa)
{
    auto* ll = static_cast<QVBoxLayout*>(lewa->layout());
    auto* formularz = new QFormLayout;
    Edit1 = new QLineEdit(lewa);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    formularz->addRow(QStringLiteral("Tytuł"), Edit1);
    ll->addLayout(formularz);

    auto* marginesy = new QGroupBox(QStringLiteral("Marginesy"), lewa);
    auto* lm = new QFormLayout(marginesy);
    UpDown1 = Pokretlo(marginesy, "UpDown1", 0, kMaksMargines, kKrokMarginesu, 0);
    UpDown2 = Pokretlo(marginesy, "UpDown2", 0, kMaksMargines, kKrokMarginesu, 0);
    UpDown3 = Pokretlo(marginesy, "UpDown3", 0, kMaksMargines, kKrokMarginesu, 0);
    UpDown4 = Pokretlo(marginesy, "UpDown4", 0, kMaksMargines, kKrokMarginesu, 0);
    lm->addRow(QStringLiteral("Lewy [mm]"), UpDown1);
    lm->addRow(QStringLiteral("Prawy [mm]"), UpDown2);
    lm->addRow(QStringLiteral("Górny [mm]"), UpDown3);
    lm->addRow(QStringLiteral("Dolny [mm]"), UpDown4);
    ll->addWidget(marginesy);

    auto* skala = new QFormLayout;
    UpDown5 = Pokretlo(lewa, "UpDown5", kMinSkala, kMaksSkala, kKrokSkali, kSkala);
    skala->addRow(QStringLiteral("Rozmiar [%]"), UpDown5);
    ll->addLayout(skala);

    CheckBox1 = Pole(lewa, "CheckBox1", QStringLiteral("Tylko zaznaczony obszar"), false);
    CheckBox2 = Pole(lewa, "CheckBox2", QStringLiteral("Drukuj lewe nagłówki"), true);
    CheckBox3 = Pole(lewa, "CheckBox3", QStringLiteral("Drukuj górne nagłówki"), true);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        ll->addWidget(c);

    RadioGroup1 = new QGroupBox(QStringLiteral("Sposób kolorowania"), lewa);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lk = new QVBoxLayout(RadioGroup1);
    // Button ids 0, 1 and 2 follow the three captions and are what TrybKoloru passes to IniStrony.
    kolorowanie_ = new QButtonGroup(RadioGroup1);
    const QString pozycje[3] = {QStringLiteral("Nie koloruj, drukuj czarno-biało"),
                                QStringLiteral("Koloruj jak na ekranie"),
                                QStringLiteral("Koloruj czcionkę, nie tło (oszczędzaj barwnik)")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(pozycje[i], RadioGroup1);
        r->setChecked(i == 0);
        kolorowanie_->addButton(r, i);
        lk->addWidget(r);
    }
    ll->addWidget(RadioGroup1);

    CheckBox4 = Pole(lewa, "CheckBox4", QStringLiteral("Wysuń kartkę po wydrukowaniu tej tabeli."), true);
    CheckBox5 = Pole(lewa, "CheckBox5", QStringLiteral("Powtarzaj tytuł na każdej stronie"), false);
    ll->addWidget(CheckBox4);
    ll->addWidget(CheckBox5);

    // every setting of the pages paginates anew
    for (QSpinBox* s : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            // While ladowanie_ is set, these changes do not paginate.
            if (!ladowanie_)
                UstawStrony();
        });
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!ladowanie_)
                UstawStrony();
        });
    // idToggled fires for the button turned off and for the one turned on; only the second
    // paginates, so one choice paginates once.
    connect(kolorowanie_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && !ladowanie_)
            UstawStrony();
    });
    // The repeated title and the title text change only what is drawn, not the page count, so a
    // repaint is enough.
    connect(CheckBox5, &QCheckBox::toggled, this, [this] {
        if (PaintBox1)
            PaintBox1->update();
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        if (PaintBox1)
            PaintBox1->update();
    });
}

void Tffdruk::ZbudujZakres(QWidget* lewa)
{
    auto* ll = static_cast<QVBoxLayout*>(lewa->layout());
    auto* zakres = new QHBoxLayout;
    // Both ends start at page 1 with the range 1..1; UstawStrony widens them to the page count.
    UpDown6 = Pokretlo(lewa, "UpDown6", 1, 1, 1, 1);
    UpDown7 = Pokretlo(lewa, "UpDown7", 1, 1, 1, 1);
    zakres->addWidget(new QLabel(QStringLiteral("Drukuj od"), lewa));
    zakres->addWidget(UpDown6);
    zakres->addWidget(new QLabel(QStringLiteral("do strony"), lewa));
    zakres->addWidget(UpDown7);
    ll->addLayout(zakres);
    Label2 = new QLabel(lewa);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label6 = new QLabel(lewa);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    ll->addWidget(Label2);
    ll->addWidget(Label6);
    ll->addStretch(1);

    // the two ends of the range never cross
    connect(UpDown6, &QSpinBox::valueChanged, this, [this](int v) {
        // Lowering UpDown6 emits valueChanged again, this time with a value that passes.
        if (v > UpDown7->value())
            UpDown6->setValue(UpDown7->value());
        // The tint depends on whether UpDown6 names the shown page, so the preview is repainted.
        if (PaintBox1)
            PaintBox1->update();
    });
    connect(UpDown7, &QSpinBox::valueChanged, this, [this](int v) {
        if (v < UpDown6->value())
            UpDown7->setValue(UpDown6->value());
    });
}

// Polish page count: 1 gives "1 strona", 2 to 4 give "strony", and every other number, 0 and 22
// included, gives "stron".
QString Tffdruk::TekstStron(int ile)
{
    const char* slowo = ile == 1 ? " strona" : (ile >= 2 && ile <= 4 ? " strony" : " stron");
    return QString::number(ile) + QString::fromLatin1(slowo);
}

// A painter that exists but is no longer active does not count as an open job.
bool Tffdruk::ZadanieOtwarte() const { return zadanie_ && zadanie_->isActive(); }

// -1, with nothing checked, is read as mode 0, black and white.
int Tffdruk::TrybKoloru() const { return std::max(0, kolorowanie_->checkedId()); }

// The preview box's rectangle in the dialog's coordinates.
QRect Tffdruk::ProstokatPodgladu() const { return QRect(PaintBox1->mapTo(this, QPoint(0, 0)), PaintBox1->size()); }

void Tffdruk::WyczyscPodglad()
{
    podglad_.fill(Qt::white);
    PaintBox1->update();
}

void Tffdruk::UstawPodglad()
{
    // The printer's page size, kept at least 1 so that neither division below is by zero.
    const int w = std::max(1, drukarka_.width());
    const int h = std::max(1, drukarka_.height());
    int szer, wys;
    // The longer side becomes 400 and the shorter keeps the proportion. For 4960 x 7016 the height
    // is 400, the width 4960 * 400 / 7016 = 282, and x = (400 - 282) / 2 = 59. The 64-bit product
    // keeps w * 400 from overflowing.
    if (w < h) {
        wys = kBokPodgladu;
        szer = std::max(1, static_cast<int>(static_cast<long long>(w) * kBokPodgladu / h));
    } else {
        szer = kBokPodgladu;
        wys = std::max(1, static_cast<int>(static_cast<long long>(h) * kBokPodgladu / w));
    }
    // centred across a portrait page, down a landscape one
    PaintBox1->setGeometry((kBokPodgladu - szer) / 2, kGoraPodgladu + (kBokPodgladu - wys) / 2, szer, wys);
    // The image of the open sheet is recreated at the box size and cleared, so any tint drawn at
    // an earlier size is lost.
    podglad_ = QImage(szer, wys, QImage::Format_RGB32);
    WyczyscPodglad();
}

void Tffdruk::Przygotuj(TCellEdi& siatka, const QString& tytul)
{
    siatka_ = &siatka;
    Edit1->setText(tytul);
    Panel4->setText(QStringLiteral(" "));
    // an open job keeps the name it was started with
    if (!ZadanieOtwarte())
        drukarka_.setDocName(Edit1->text());
    // The preview is sized once per dialog; later sizing comes only from Opcje, after the printer
    // may have changed.
    if (pierwszyRaz_) {
        UstawPodglad();
        pierwszyRaz_ = false;
    }
    UstawStrony();
}

// A failure while preparing or showing ends on the status line. siatka_ is then cleared, so
// setting changes outside Drukuj no longer paginate.
QString Tffdruk::Drukuj(TCellEdi& siatka, const QString& tytul)
{
    try {
        Przygotuj(siatka, tytul);
        PokazModalnie(*this, siatka);
    } catch (const std::exception&) {
        Niepowodzenie();
    }
    siatka_ = nullptr;
    return Edit1->text();
}

void Tffdruk::UstawStrony()
{
    if (!siatka_)
        return;
    KlepsydrKursor klepsydra;
    // Outside an open job a table starts at the top of a fresh sheet; inside one it is paginated
    // below the height the sheet already holds.
    if (!ZadanieOtwarte())
        zajetaWysokosc_ = 0;
    // IniStrony gets the preview size, the used height, the scale factor, the area flag, the four
    // margins, both header flags and the colour mode, and returns the page count.
    ileStron_ = siatka_->IniStrony(drukarka_, PaintBox1->width(), PaintBox1->height(), zajetaWysokosc_,
                                   static_cast<float>(UpDown5->value()) / kSkala, CheckBox1->isChecked(),
                                   UpDown1->value(), UpDown2->value(), UpDown3->value(), UpDown4->value(),
                                   CheckBox2->isChecked(), CheckBox3->isChecked(), TrybKoloru());
    Label2->setText(TekstStron(ileStron_));
    Label6->setText(drukarka_.outputFormat() == QPrinter::PdfFormat
                        ? QStringLiteral("PDF ") + QFileInfo(drukarka_.outputFileName()).fileName()
                        : drukarka_.printerName());
    // with no page there is nothing to print: no range and no "Drukuj"
    const int maks = std::max(1, ileStron_);
    // After every pagination the range is reset to end at the last page.
    UpDown6->setMaximum(maks);
    UpDown7->setMaximum(maks);
    UpDown7->setValue(maks);
    Button1->setEnabled(ileStron_ > 0);
    // A shown page past the new end moves to the last page, or to 0 when there is none.
    if (pokazanaStrona_ >= ileStron_)
        pokazanaStrona_ = std::max(0, ileStron_ - 1);
    PaintBox1->update();
}

void Tffdruk::RysujPodglad(QPainter& p)
{
    // The page label is rewritten on each paint, so it follows every page step.
    Label12->setText(QStringLiteral("Strona ") + QString::number(pokazanaStrona_ + 1) + QStringLiteral("    >>"));
    const QRect pole(QPoint(0, 0), PaintBox1->size());
    p.fillRect(pole, Qt::white);
    // The tint appears only on the first page of the range, the page that continues the open
    // sheet.
    if (UpDown6->value() == pokazanaStrona_ + 1 && !podglad_.isNull()) {
        // the part of the open sheet already printed
        QImage barwa(podglad_.size(), QImage::Format_ARGB32);
        barwa.fill(Qt::transparent);
        // Non-white pixels of podglad_ take the tint; all others stay transparent over the white
        // field.
        for (int y = 0; y < podglad_.height(); ++y) {
            const QRgb* z = reinterpret_cast<const QRgb*>(podglad_.constScanLine(y));
            QRgb* d = reinterpret_cast<QRgb*>(barwa.scanLine(y));
            for (int x = 0; x < podglad_.width(); ++x)
                if ((z[x] & RGB_MASK) != (qRgb(255, 255, 255) & RGB_MASK))
                    d[x] = kBarwaWydrukowanego;
        }
        p.drawImage(0, 0, barwa);
    }
    if (!siatka_ || ileStron_ <= 0)
        return;
    // The preview page is drawn below what the open sheet already holds.
    int y = zajetaWysokosc_;
    try {
        siatka_->DrukujStrone(p, pokazanaStrona_, y, Edit1->text(), true, CheckBox5->isChecked());
    } catch (const std::exception&) {
        // A failing preview only shows the message; the job and the pages are left as they are.
        Panel4->setText(kNiepowodzenie);
    }
}

QImage Tffdruk::ObrazPodgladu()
{
    // RysujPodglad also rewrites the page label, as it does on screen.
    QImage obraz(PaintBox1->size(), QImage::Format_RGB32);
    QPainter p(&obraz);
    RysujPodglad(p);
    return obraz;
}

void Tffdruk::PoprzedniaStrona()
{
    // A step past either end leaves the shown page where it is.
    if (pokazanaStrona_ > 0)
        --pokazanaStrona_;
    PaintBox1->update();
}

void Tffdruk::NastepnaStrona()
{
    if (pokazanaStrona_ < ileStron_ - 1)
        ++pokazanaStrona_;
    PaintBox1->update();
}

bool Tffdruk::RozpocznijZadanie()
{
    // A PDF file is asked for when none is set or after a failed print; a cancelled question
    // returns false with no job started.
    if (drukarka_.outputFormat() == QPrinter::PdfFormat && (drukarka_.outputFileName().isEmpty() || pytajOPlik_)) {
        const QString plik = PlikPdf ? PlikPdf(Edit1->text()) : QString();
        if (plik.isEmpty())
            return false;
        drukarka_.setOutputFileName(plik);
        pytajOPlik_ = false;
    }
    drukarka_.setDocName(Edit1->text());
    zadanie_ = std::make_unique<QPainter>();
    // The painter is dropped before throwing, so ZadanieOtwarte reports no job.
    if (!zadanie_->begin(&drukarka_)) {
        zadanie_.reset();
        throw EWydruk("the printer refused the job");
    }
    return true;
}

void Tffdruk::NowaKartka()
{
    if (!drukarka_.newPage())
        throw EWydruk("the printer refused a new sheet");
}

void Tffdruk::ZakonczZadanie()
{
    zajetaWysokosc_ = 0;
    if (zadanie_) {
        // A painter that is already inactive counts as ended; the painter is dropped whether end
        // succeeded or not.
        const bool dobrze = !zadanie_->isActive() || zadanie_->end();
        zadanie_.reset();
        if (!dobrze)
            throw EWydruk("the printer did not finish the job");
        const QString pdf = drukarka_.outputFormat() == QPrinter::PdfFormat ? drukarka_.outputFileName() : QString();
        // The PDF check runs only after the painter has ended and the file is complete.
        if (!pdf.isEmpty() && !PlikPdfCaly(pdf)) {
            // no half file stays behind, as after an aborted job
            QFile::remove(pdf);
            throw EWydruk("the PDF file was cut short");
        }
    }
    WyczyscPodglad();
}

void Tffdruk::PrzerwijZadanie()
{
    zajetaWysokosc_ = 0;
    // An inactive painter is simply dropped; nothing is sent to the printer.
    if (!ZadanieOtwarte()) {
        zadanie_.reset();
        return;
    }
    // a PDF file cannot be aborted: it is finished and then removed, so that
    // no half-printed file stays behind
    const bool przerwane = drukarka_.abort();
    zadanie_->end();
    zadanie_.reset();
    if (!przerwane && drukarka_.outputFormat() == QPrinter::PdfFormat && !drukarka_.outputFileName().isEmpty())
        QFile::remove(drukarka_.outputFileName());
    // podglad_ exists only once UstawPodglad has run.
    if (!podglad_.isNull())
        WyczyscPodglad();
}

void Tffdruk::Niepowodzenie()
{
    Panel4->setText(kNiepowodzenie);
    // With "Wysuń kartkę" off, the job stays open after a failure. With it on, the job is ended
    // here, without the PDF check of ZakonczZadanie.
    if (ZadanieOtwarte() && CheckBox4->isChecked()) {
        zajetaWysokosc_ = 0;
        zadanie_->end();
        zadanie_.reset();
        WyczyscPodglad();
    }
    // a PDF file that could not be written is asked for again at the next
    // print, instead of failing on the same name without a word (an empty
    // name would turn the printer from PDF to the system's printer)
    if (!ZadanieOtwarte() && drukarka_.outputFormat() == QPrinter::PdfFormat)
        pytajOPlik_ = true;
}

bool Tffdruk::DrukujStrony()
{
    // With no bound grid or no pages, nothing is printed and false is returned.
    if (!siatka_ || ileStron_ <= 0)
        return false;
    // The spin boxes count from 1 and the pages from 0: printing pages 2 to 4 gives od = 1 and doK
    // = 3.
    const int od = UpDown6->value() - 1, doK = UpDown7->value() - 1;
    // A crossed range prints nothing but counts as done.
    if (od > doK)
        return true;
    try {
        if (!ZadanieOtwarte()) {
            zajetaWysokosc_ = 0;
            WyczyscPodglad();
            // A cancelled PDF question returns false, so Enter leaves the dialog open.
            if (!RozpocznijZadanie())
                return false;
        }
        QPainter& p = *zadanie_;
        const QString tytul = Edit1->text();
        const bool powtorz = CheckBox5->isChecked();
        for (int i = od; i <= doK; ++i) {
            Panel4->setText(QStringLiteral(" Strona ") + QString::number(i + 1));
            const bool zajeta = zajetaWysokosc_ > 0;
            int y = 0;
            // DrukujStrone reports whether the page was drawn and leaves in y the height it
            // reached.
            const bool narysowana = siatka_->DrukujStrone(p, i, y, tytul, false, powtorz);
            // Only the first page of the range can share a sheet with an earlier table.
            if (i == od && zajeta && !narysowana) {
                // the table does not fit below the earlier one: a new sheet
                zajetaWysokosc_ = 0;
                NowaKartka();
                WyczyscPodglad();
                siatka_->DrukujStrone(p, i, y, tytul, false, powtorz);
            }
            // The height reached tells UstawStrony and the next table where the sheet's free space
            // starts.
            zajetaWysokosc_ = y;
            // Every page of the range except the last is followed by a new sheet; for od = 1 and
            // doK = 3, two new sheets are started.
            if (i < doK) {
                zajetaWysokosc_ = 0;
                WyczyscPodglad();
                NowaKartka();
            }
        }
        // The job also ends when the range stops before the last page, whatever the checkbox says:
        // with 5 pages and pages 1 to 3 printed, doK = 2 is not 4.
        if (CheckBox4->isChecked() || doK != ileStron_ - 1) {
            ZakonczZadanie();
        } else {
            // the sheet stays in the printer: the next dialog shows it tinted
            QPainter pp(&podglad_);
            int y = 0;
            siatka_->DrukujStrone(pp, doK, y, tytul, true, powtorz);
        }
        Panel4->setText(QStringLiteral(" "));
        return true;
    } catch (const std::exception&) {
        Niepowodzenie();
        return false;
    }
}

void Tffdruk::Opcje()
{
    // An open job is aborted before the printer's settings can change under it.
    PrzerwijZadanie();
    // a printer or file chosen here is the user's answer to a failed print
    if (UstawieniaDrukarki && UstawieniaDrukarki(drukarka_))
        pytajOPlik_ = false;
    // A new printer or orientation can change the page's shape, so the preview is refitted and the
    // pages are counted again.
    UstawPodglad();
    UstawStrony();
}

void Tffdruk::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter prints and closes only on success; after a failure or a cancelled file the dialog
        // stays open. While Drukuj is disabled, Enter does nothing.
        if (Button1->isEnabled() && DrukujStrony())
            accept();
        return;
    }
    // Other keys, Esc among them, go to QDialog.
    QDialog::keyPressEvent(e);
}
