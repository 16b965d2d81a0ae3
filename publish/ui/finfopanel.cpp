/*
 * Shows, in a stay-on-top tool window, the text that Publikacja::TekstInfoPanelu gives for a group
 * at a slot, placed beside the hovered grid cell by Publikacja::PolozenieInfoPanelu. The context
 * menu of the read-only text changes the background colour, the font and the transparency, or
 * closes the panel. ZapiszStanOkna and ZastosujStanOkna carry those three settings and the
 * position through TStanOkien. The panel registers with the session when built and unregisters
 * when destroyed, and the global pointer names the first live panel.
 */
#include "publish/ui/finfopanel.h"

#include "controls/rysowanie.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "model/cp1250.h"
#include "publish/infopanel.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

Tffinfopanel* ffinfopanel = nullptr;

namespace {

// The panel has no page of its own: F1 opens the plan editor's, whose
// companion it is.
constexpr int kPomoc = 600;
constexpr int kSzerokosc = 208;
constexpr int kWysokosc = 127;
constexpr double kPrzezroczystosc = 128.0 / 255.0;
constexpr int kMaksNazwyCzcionki = 99;

// The right and bottom edges are left plus width and top plus height, one past QRect::right():
// QRect(10, 20, 100, 50) gives {10, 20, 110, 70}.
Celledi::TProstokat Prostokat(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Packs red into the low byte, green into the next and blue into the third: QColor(255, 0, 0)
// gives 0x0000FF.
TColor ZQColor(const QColor& c)
{
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) | (static_cast<TColor>(c.blue()) << 16);
}

}  // namespace

Tffinfopanel::Tffinfopanel(TSesja& sesja, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      sesja_(sesja)
{
    // A second panel leaves the global on the first one; the destructor clears it only when it
    // names this panel.
    if (!ffinfopanel)
        ffinfopanel = this;
    setObjectName(QStringLiteral("ffinfopanel"));
    setWindowTitle(QStringLiteral("Info"));
    UstawKontekstPomocy(this, kPomoc);
    // a tool window that shows without taking the focus from the editor
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // With no focus the memo never takes the keyboard from the editor the panel follows.
    Memo1->setFocusPolicy(Qt::NoFocus);
    uklad->addWidget(Memo1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* kolor = PopupMenu1->addAction(QStringLiteral("Kolor"));
    kolor->setObjectName(QStringLiteral("Kolor1"));
    QAction* czcionka = PopupMenu1->addAction(QStringLiteral("Czcionka"));
    czcionka->setObjectName(QStringLiteral("Czcionka1"));
    Przezroczyste = PopupMenu1->addAction(QStringLiteral("Przezroczyste"));
    Przezroczyste->setObjectName(QStringLiteral("Przezroczyste1"));
    Przezroczyste->setCheckable(true);
    QAction* zamknij = PopupMenu1->addAction(QStringLiteral("Zamknij"));
    zamknij->setObjectName(QStringLiteral("Zamknij1"));
    // A custom policy replaces the memo's standard text menu with PopupMenu1, opened at the click
    // point mapped to the screen.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    connect(kolor, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(Celledi::NaQColor(kolor_), this);
        // A cancelled dialog returns an invalid colour, which leaves the panel unchanged.
        if (c.isValid())
            UstawKolor(ZQColor(c));
    });
    connect(czcionka, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, Celledi::NaQFont(czcionka_), this);
        if (!ok)
            return;
        // Starting from the current font keeps every field that the dialog does not set.
        TCzcionka c = czcionka_;
        c.nazwa = QStringNaCp1250(f.family());
        // The family is converted to CP1250 and cut to 99 bytes, so a 120-byte name keeps its
        // first 99.
        if (c.nazwa.size() > kMaksNazwyCzcionki)
            c.nazwa.resize(kMaksNazwyCzcionki);
        // pointSize() is -1 for a font sized in pixels, in which case the old size stays.
        if (f.pointSize() > 0)
            c.rozmiar = f.pointSize();
        c.pogrubiona = f.bold();
        c.kursywa = f.italic();
        c.podkreslona = f.underline();
        c.przekreslona = f.strikeOut();
        UstawCzcionke(c);
    });
    connect(Przezroczyste, &QAction::triggered, this, [this](bool on) { UstawPrzezroczysty(on); });
    connect(zamknij, &QAction::triggered, this, [this] { Zamknij(); });

    // Transparency is not set here and stays off, as przezroczysty_ starts false.
    const TStanInfoPanelu domyslny;
    UstawKolor(domyslny.Kolor);
    UstawCzcionke(domyslny.Czcionka);
    resize(kSzerokosc, kWysokosc);
    sesja_.Zarejestruj(this);
}

Tffinfopanel::~Tffinfopanel()
{
    sesja_.Wyrejestruj(this);
    if (ffinfopanel == this)
        ffinfopanel = nullptr;
}

void Tffinfopanel::Pokaz(int g, int moment, const QRect& oczko, const QRect& siatka)
{
    // frameGeometry includes the title bar, matching what move() positions for a top-level window.
    const QRect panel = frameGeometry();
    const Publikacja::TPunkt p =
        Publikacja::PolozenieInfoPanelu(Prostokat(panel), Prostokat(siatka), {oczko.left(), oczko.top()});
    // The panel moves only when the computed corner differs from where it already is.
    if (p.x != panel.left() || p.y != panel.top())
        move(p.x, p.y);
    // The whole text is replaced on each call, one line per item of the returned list.
    Memo1->setPlainText(Publikacja::TekstInfoPanelu(sesja_.Model, g, moment).join(QChar('\n')));
    if (!isVisible())
        show();
}

void Tffinfopanel::UstawPrzezroczysty(bool tak)
{
    przezroczysty_ = tak;
    // setChecked does not emit triggered, so syncing the menu item from ZastosujStanOkna does not
    // call this method again.
    Przezroczyste->setChecked(tak);
    // 128/255 makes the window about half opaque (0.502).
    setWindowOpacity(tak ? kPrzezroczystosc : 1.0);
}

void Tffinfopanel::UstawKolor(TColor k)
{
    kolor_ = k;
    QPalette p = Memo1->palette();
    // The Base role is the background of the text area.
    p.setColor(QPalette::Base, Celledi::NaQColor(k));
    Memo1->setPalette(p);
}

void Tffinfopanel::UstawCzcionke(const TCzcionka& f)
{
    czcionka_ = f;
    Memo1->setFont(Celledi::NaQFont(f));
}

void Tffinfopanel::Zamknij()
{
    // The callback is optional and runs before close(), so the editor's item is off before the
    // panel goes.
    if (Zamknieto)
        Zamknieto();
    close();
}

void Tffinfopanel::ZapiszStanOkna(TStanOkien& st)
{
    ZbierzPolozenie(this, st.InfoPanel.Polozenie);
    st.InfoPanel.Kolor = kolor_;
    st.InfoPanel.Czcionka = czcionka_;
    st.InfoPanel.Przezroczysty = przezroczysty_;
}

void Tffinfopanel::ZastosujStanOkna(const TStanOkien& st)
{
    // Nothing is applied when the panel's record was not read. The position is applied only when
    // it is usable, while colour, font and transparency are always applied.
    if (!st.Odczytane[static_cast<std::size_t>(kOknoInfoPanel)])
        return;
    if (PolozenieUzyteczne(st.InfoPanel.Polozenie))
        UstawPolozenie(this, st.InfoPanel.Polozenie);
    UstawKolor(st.InfoPanel.Kolor);
    UstawCzcionke(st.InfoPanel.Czcionka);
    UstawPrzezroczysty(st.InfoPanel.Przezroczysty);
}
