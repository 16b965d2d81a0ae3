/*
 * Shows a rich-text guide file in a large modal window and holds the "Więcej nie pokazuj ..." box
 * that can keep it from showing. PokazPlik decides whether to show at all, reads the file with a
 * size limit, parses it into a TTekstRtf and hands that to NaDokument, which rebuilds the
 * QTextBrowser's document one paragraph at a time. Rozmiesc places the top panel and the text area
 * by hand from the window's width, and it runs again on every resize. The box's state travels in
 * the settings stream through odczytaj and zapisz.
 */
#include "gui/fintro.h"

#include "controls/przycisk.h"
#include "controls/rysowanie.h"
#include "gui/fpomoc.h"
#include "gui/kontakt.h"
#include "gui/otwieranie.h"
#include "gui/polozenie.h"
#include "gui/przynaleznosc.h"
#include "model/pliki.h"
#include "model/pomoc.h"
#include "model/strumien.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

Tffintro* ffintro = nullptr;

namespace {

constexpr int kWysokoscPanelu = 105;
constexpr int kMarginesEkranu = 80;  // the window is the screen less this
constexpr int kOdstep = 10;
constexpr int kOdPrawejAdresu = 270;  // where the buttons sit from the right edge
constexpr int kOdPrawejZamknij = 90;
constexpr int kSzerokoscZamknij = 80, kWysokoscPrzycisku = 30;
constexpr TColor kBialy = 0x00FFFFFF;
constexpr TColor kZamiastBialego = 0x00E6E6FF;
// A guide file bigger than this is no guide.
constexpr qint64 kMaksRozmiarPliku = 16 * 1024 * 1024;

// Maps the paragraph's alignment code: 1 is centred, 2 right, 3 justified, and 0 or any other
// value falls back to left.
Qt::Alignment Wyrownanie(int w)
{
    switch (w) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    case 3: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

}  // namespace

void NaDokument(const TTekstRtf& rtf, QTextDocument& dok)
{
    dok.clear();
    QTextCursor k(&dok);
    bool pierwszy = true;
    for (const TAkapitRtf& a : rtf.Akapity) {
        QTextBlockFormat fb;
        fb.setAlignment(Wyrownanie(a.Wyrownanie));
        // After clear() the document holds one empty block, and the cursor sits in it. The first
        // paragraph reformats that block instead of inserting a new one, which would leave an
        // empty first line.
        if (pierwszy)
            k.setBlockFormat(fb);
        else
            k.insertBlock(fb);
        pierwszy = false;
        for (const TFragmentRtf& f : a.Fragmenty) {
            QTextCharFormat fz;
            fz.setFontWeight(f.Pogrubiony ? QFont::Bold : QFont::Normal);
            fz.setFontItalic(f.Kursywa);
            fz.setFontUnderline(f.Podkreslony);
            // A size of 0 or less keeps the document's own size; any other value is halved, so 24
            // gives 12 pt.
            if (f.Rozmiar > 0)
                fz.setFontPointSize(f.Rozmiar / 2.0);
            // Colour index 0, an index past the colour table and a negative table entry all leave
            // the text's default colour.
            if (f.Kolor > 0 && f.Kolor < static_cast<int>(rtf.Kolory.size()) &&
                rtf.Kolory[static_cast<std::size_t>(f.Kolor)] >= 0)
                fz.setForeground(Celledi::NaQColor(static_cast<TColor>(rtf.Kolory[static_cast<std::size_t>(f.Kolor)])));
            k.insertText(f.Tekst, fz);
        }
    }
}

Tffintro::Tffintro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ffintro"));
    setWindowTitle(QStringLiteral(" Info"));
    // the guide has no page of its own: F1 opens the table of contents
    UstawKontekstPomocy(this, kKontekstSpisuTresci);
    // a tool window without caption buttons
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // The window takes the highlight colour as its background, and the check box gets the
    // highlighted-text colour so its caption stays readable on it.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Highlight));
    setPalette(pal);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Więcej nie pokazuj ..."), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    QPalette pc = CheckBox1->palette();
    pc.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::HighlightedText));
    CheckBox1->setPalette(pc);
    Przycisk1 = new TPrzycisk(Panel1);
    Przycisk1->setObjectName(QStringLiteral("Przycisk1"));
    Przycisk1->UstawNapis(WpisKontaktu(0).Adres);
    Przycisk2 = new TPrzycisk(Panel1);
    Przycisk2->setObjectName(QStringLiteral("Przycisk2"));
    Przycisk2->UstawNapis(QStringLiteral("Zamknij"));
    Tekst = new QTextBrowser(this);
    Tekst->setObjectName(QStringLiteral("RichEdit1"));
    Tekst->setFrameShape(QFrame::NoFrame);
    Tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tekst->setOpenLinks(false);

    // The default PokazModalnie dereferences otwierajacy_, which PokazPlik sets only around that
    // call.
    OtworzAdres = [this](const QString& a) { OtworzStrone(this, a); };
    PokazModalnie = [this] { ::PokazModalnie(*this, *otwierajacy_); };
    // The address is looked up from wpis_ when the button is clicked, so it follows the entry of
    // the latest PokazPlik call.
    Przycisk1->OnClick = [this](TPrzycisk*) {
        if (OtworzAdres)
            OtworzAdres(WpisKontaktu(wpis_).Adres);
    };
    Przycisk2->OnClick = [this](TPrzycisk*) { accept(); };

    // The window is the screen's work area less 80 pixels each way, but never smaller than 290 by
    // 145: a 1920 by 1040 area gives 1840 by 960. Without a primary screen the window keeps its
    // default size.
    if (const QScreen* e = QGuiApplication::primaryScreen()) {
        const QRect r = e->availableGeometry();
        resize(std::max(kOdPrawejAdresu + 2 * kOdstep, r.width() - kMarginesEkranu),
               std::max(kWysokoscPanelu + 4 * kOdstep, r.height() - kMarginesEkranu));
        NaSrodekEkranu(this, TSrodkowane::Wnetrze, e);
    }
    Rozmiesc();
}

Tffintro::~Tffintro() = default;

void Tffintro::Rozmiesc()
{
    const int w = width();
    Panel1->setGeometry(0, 0, w, kWysokoscPanelu);
    CheckBox1->setGeometry(kOdstep, (kWysokoscPanelu - kWysokoscPrzycisku) / 2,
                           std::max(0, w - kOdPrawejAdresu - 2 * kOdstep), kWysokoscPrzycisku);
    // the address button ends before "Zamknij" and widens to the left for a
    // longer address
    const int adres = std::max(kOdPrawejAdresu - kOdPrawejZamknij - kOdstep,
                               Przycisk1->fontMetrics().horizontalAdvance(Przycisk1->Napis()) + 3 * kOdstep);
    // Example: with w = 1840 and a short address, the button is 170 wide and runs from x = 1570 to
    // 1740, which is 10 pixels before "Zamknij" at 1750.
    Przycisk1->setGeometry(w - kOdPrawejZamknij - kOdstep - adres, (kWysokoscPanelu - kWysokoscPrzycisku) / 2, adres,
                           kWysokoscPrzycisku);
    Przycisk2->setGeometry(w - kOdPrawejZamknij, (kWysokoscPanelu - kWysokoscPrzycisku) / 2, kSzerokoscZamknij,
                           kWysokoscPrzycisku);
    // The widths and heights are clamped at 0 when the window is smaller than the panel.
    Tekst->setGeometry(kOdstep, kWysokoscPanelu + kOdstep, std::max(0, w - 2 * kOdstep),
                       std::max(0, height() - kWysokoscPanelu - 2 * kOdstep));
}

void Tffintro::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Rozmiesc();
}

bool Tffintro::KlawiszOkna(QKeyEvent& k)
{
    // True only for Esc, which closes the window as accepted.
    if (k.key() != Qt::Key_Escape)
        return false;
    accept();
    return true;
}

bool Tffintro::WiecejNiePokazuj() const { return CheckBox1->isChecked(); }

void Tffintro::UstawWiecejNiePokazuj(bool v) { CheckBox1->setChecked(v); }

void Tffintro::odczytaj(TStrumienOdczytu& s)
{
    // A stream that has already ended leaves the box unchanged; any non-zero byte ticks it.
    if (!s.Koniec())
        CheckBox1->setChecked(s.CzytajBajt() != 0);
}

void Tffintro::zapisz(TStrumienZapisu& s) const { s.PiszBool(CheckBox1->isChecked()); }

bool Tffintro::PokazPlik(const QWidget& otwierajacy, int wpis, const QString& plik, bool wymus, bool zPolem,
                         bool pierwszyRaz, TColor tlo)
{
    // The entry and the button caption are updated before any early return, so the button shows
    // the right entry even when the window is not shown.
    wpis_ = wpis;
    Przycisk1->UstawNapis(WpisKontaktu(wpis).Adres);
    Rozmiesc();
    // Returns false without showing in four cases: a first-run call after the window was already
    // shown this run, a ticked box unless `wymus`, a file that cannot be read, and a file the
    // parser rejects.
    if (pierwszyRaz && !nieWyswietlone_)
        return false;
    if (!wymus && CheckBox1->isChecked())
        return false;
    CheckBox1->setVisible(zPolem);
    // a missing, unreadable or damaged file shows nothing and says nothing
    // only a regular file: a pipe or a device would hold the window up
    std::string dane;
    try {
        dane = WczytajPlik(plik, kMaksRozmiarPliku);
    } catch (const EStrumien&) {
        return false;
    }
    TTekstRtf rtf;
    if (!CzytajRtf(std::string_view(dane), rtf))
        return false;
    NaDokument(rtf, *Tekst->document());
    QPalette p = Tekst->palette();
    // A white background is swapped for a fixed tint; any other colour is used as given.
    p.setColor(QPalette::Base, Celledi::NaQColor(tlo == kBialy ? kZamiastBialego : tlo));
    Tekst->setPalette(p);
    nieWyswietlone_ = false;
    if (PokazModalnie) {
        otwierajacy_ = &otwierajacy;
        PokazModalnie();
        otwierajacy_ = nullptr;
    }
    // True once the document is in place, even when no PokazModalnie hook is set.
    return true;
}
