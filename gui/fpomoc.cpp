#include "gui/fpomoc.h"

#include "gui/polozenie.h"
#include "model/pomoc.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

Tffpomoc* ffpomoc = nullptr;

namespace {

// The window property that holds a window's help context; windows that only
// set it (without the F1 key) are read the same way.
constexpr char kWlasnoscKontekstu[] = "KontekstPomocy";
constexpr char kNazwaSkrotu[] = "SkrotPomocy";
const QString kTytul = QStringLiteral("Pomoc");
constexpr int kSzerokosc = 720;
constexpr int kWysokosc = 560;
// Beside a modal dialog the window may narrow down to this, not further.
constexpr int kNajmniejszaSzerokosc = 320;
constexpr int kNajmniejszaWysokosc = 240;
// What the window manager adds around the client area, roughly (the frame of
// a window not shown yet is unknown).
constexpr int kRamka = 8;
constexpr int kPasekTytulu = 32;
// Between the window and the dialog it stands beside.
constexpr int kOdstep = 8;

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst, QStyle::StandardPixmap ikona)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setIcon(rodzic->style()->standardIcon(ikona));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

Tffpomoc::Tffpomoc(QWidget* parent) : QWidget(parent, Qt::Window)
{
    ffpomoc = this;
    setObjectName(QStringLiteral("ffpomoc"));
    setWindowTitle(kTytul);

    wstecz_ = Przycisk(this, "Wstecz", QStringLiteral("Wstecz"), QStyle::SP_ArrowBack);
    dalej_ = Przycisk(this, "Dalej", QStringLiteral("Dalej"), QStyle::SP_ArrowForward);
    spis_ = Przycisk(this, "SpisTresci", QStringLiteral("Spis treści"), QStyle::SP_DirHomeIcon);
    Przegladarka = new QTextBrowser(this);
    Przegladarka->setObjectName(QStringLiteral("Przegladarka"));
    // addresses outside the help folder go to the desktop's browser
    Przegladarka->setOpenExternalLinks(true);

    auto* pasek = new QHBoxLayout;
    pasek->setContentsMargins(0, 0, 0, 0);
    pasek->addWidget(wstecz_);
    pasek->addWidget(dalej_);
    pasek->addWidget(spis_);
    pasek->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addLayout(pasek);
    uklad->addWidget(Przegladarka, 1);

    wstecz_->setEnabled(false);
    dalej_->setEnabled(false);
    connect(wstecz_, &QToolButton::clicked, Przegladarka, &QTextBrowser::backward);
    connect(dalej_, &QToolButton::clicked, Przegladarka, &QTextBrowser::forward);
    connect(spis_, &QToolButton::clicked, this, [this] { Pokaz(kKontekstSpisuTresci); });
    connect(Przegladarka, &QTextBrowser::backwardAvailable, wstecz_, &QToolButton::setEnabled);
    connect(Przegladarka, &QTextBrowser::forwardAvailable, dalej_, &QToolButton::setEnabled);
    connect(Przegladarka, &QTextBrowser::sourceChanged, this, [this] {
        brak_ = false;
        PokazTytul();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName(QStringLiteral("Zamknij"));
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    resize(kSzerokosc, kWysokosc);
    PilnujEkranu(this);
}

Tffpomoc::~Tffpomoc()
{
    if (ffpomoc == this)
        ffpomoc = nullptr;
}

QString Tffpomoc::Folder() const { return folder_.isEmpty() ? FolderPomocy() : folder_; }

QUrl Tffpomoc::Strona() const { return brak_ ? QUrl() : Przegladarka->source(); }

void Tffpomoc::Pokaz(int kontekst)
{
    kontekst_ = kontekst;
    const QString plik = PlikPomocy(kontekst, Folder());
    if (plik.isEmpty()) {
        // the text stands in for a page: no way back into the one it hides
        Przegladarka->clearHistory();
        Przegladarka->setHtml(BrakStronyPomocy(kontekst));
        brak_ = true;
        setWindowTitle(kTytul);
    } else {
        const QUrl strona = QUrl::fromLocalFile(plik);
        // the browser keeps a page it shows already, even under that text
        if (brak_ && Przegladarka->source() == strona)
            Przegladarka->reload();
        else
            Przegladarka->setSource(strona);
        brak_ = false;
        PokazTytul();
    }
    DopasujDoModalnych();
    show();
    raise();
    activateWindow();
}

void Tffpomoc::PokazTytul()
{
    const QString tytul = Przegladarka->documentTitle();
    setWindowTitle(tytul.isEmpty() ? kTytul : kTytul + QStringLiteral(" – ") + tytul);
}

void Tffpomoc::DopasujDoModalnych()
{
    const QWidget* modalny = QApplication::activeModalWidget();
    if (modalny == this)
        return;
    modalny = modalny ? modalny->window() : nullptr;
    const Qt::WindowModality tryb = modalny ? Qt::ApplicationModal : Qt::NonModal;
    const bool naWierzchu = modalny && modalny->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const QWindow* wlasciciel = modalny ? modalny->windowHandle() : nullptr;
    const QWindow* dotad = windowHandle() ? windowHandle()->transientParent() : nullptr;
    if (tryb == windowModality() && naWierzchu == windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
        wlasciciel == dotad)
        return;
    // all three take effect only on a hidden window
    hide();
    setWindowModality(tryb);
    setWindowFlag(Qt::WindowStaysOnTopHint, naWierzchu);
    // over a modal dialog the window belongs to it, so the window manager
    // keeps it above the dialog (and above the window the dialog belongs to)
    winId();
    if (QWindow* w = windowHandle())
        w->setTransientParent(const_cast<QWindow*>(wlasciciel));
    if (modalny)
        PolozObok(*modalny);
}

void Tffpomoc::PolozObok(const QWidget& dialog)
{
    const QScreen* ekran = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect e = ekran->availableGeometry();
    const QRect d = dialog.frameGeometry();
    // the room on each side of the dialog, for the frame and the client area
    const int prawo = e.right() - d.right() - 2 * kRamka - kOdstep;
    const int lewo = d.left() - e.left() - 2 * kRamka - kOdstep;
    const int dol = e.bottom() - d.bottom() - kRamka - kPasekTytulu - kOdstep;
    const int gora = d.top() - e.top() - kRamka - kPasekTytulu - kOdstep;
    const int wysokoscEkranu = e.height() - kRamka - kPasekTytulu;
    const int szerokoscEkranu = e.width() - 2 * kRamka;
    QSize s(kSzerokosc, kWysokosc);
    // beside the dialog, where it fits whole or narrowed; else above or below
    // it; a screen too small for any keeps the window where it was
    if (std::max(prawo, lewo) >= kNajmniejszaSzerokosc) {
        const bool naPrawo = prawo >= s.width() || prawo >= lewo;
        s = QSize(std::min(s.width(), naPrawo ? prawo : lewo), std::min(s.height(), wysokoscEkranu));
        const int x = naPrawo ? d.right() + 1 + kOdstep : d.left() - kOdstep - s.width() - 2 * kRamka;
        const int y = std::clamp(d.top(), e.top(), std::max(e.top(), e.bottom() - s.height() - kPasekTytulu - kRamka));
        resize(s);
        move(x, y);
    } else if (std::max(dol, gora) >= kNajmniejszaWysokosc) {
        const bool wDol = dol >= s.height() || dol >= gora;
        s = QSize(std::min(s.width(), szerokoscEkranu), std::min(s.height(), wDol ? dol : gora));
        const int y = wDol ? d.bottom() + 1 + kOdstep : d.top() - kOdstep - s.height() - kPasekTytulu - kRamka;
        const int x = std::clamp(d.left(), e.left(), std::max(e.left(), e.right() - s.width() - 2 * kRamka));
        resize(s);
        move(x, y);
    }
}

bool OtworzPomoc(int kontekst)
{
    if (!ffpomoc)
        return false;
    ffpomoc->Pokaz(kontekst);
    return true;
}

namespace {

// F1 that reaches the window itself as a plain key (its shortcut waits for
// the window to be the active one, which a window just shown may not be yet).
class TKlawiszPomocy : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
            OtworzPomoc(KontekstPomocyOkna(static_cast<QWidget*>(o)));
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

void UstawKontekstPomocy(QWidget* okno, int kontekst)
{
    okno->setProperty(kWlasnoscKontekstu, kontekst);
    if (okno->findChild<QShortcut*>(QString::fromLatin1(kNazwaSkrotu), Qt::FindDirectChildrenOnly))
        return;
    auto* skrot = new QShortcut(QKeySequence(Qt::Key_F1), okno);
    skrot->setObjectName(QString::fromLatin1(kNazwaSkrotu));
    skrot->setContext(Qt::WindowShortcut);
    QObject::connect(skrot, &QShortcut::activated, okno, [okno] { OtworzPomoc(KontekstPomocyOkna(okno)); });
    okno->installEventFilter(new TKlawiszPomocy(skrot));
}

int KontekstPomocyOkna(const QWidget* okno) { return okno ? okno->property(kWlasnoscKontekstu).toInt() : 0; }
