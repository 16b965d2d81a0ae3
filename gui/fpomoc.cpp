#include "fpomoc.h"

#include "pomoc.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

Tffpomoc* ffpomoc = nullptr;

namespace {

// The window property that holds a window's help context; windows that only
// set it (without the F1 key) are read the same way.
constexpr char kWlasnoscKontekstu[] = "KontekstPomocy";
constexpr char kNazwaSkrotu[] = "SkrotPomocy";
const QString kTytul = QStringLiteral("Pomoc");
constexpr int kSzerokosc = 720;
constexpr int kWysokosc = 560;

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

} // namespace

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

    resize(kSzerokosc, kWysokosc);
}

Tffpomoc::~Tffpomoc()
{
    if (ffpomoc == this)
        ffpomoc = nullptr;
}

QString Tffpomoc::Folder() const
{
    return folder_.isEmpty() ? FolderPomocy() : folder_;
}

QUrl Tffpomoc::Strona() const
{
    return brak_ ? QUrl() : Przegladarka->source();
}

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
    const Qt::WindowModality tryb = modalny ? Qt::ApplicationModal : Qt::NonModal;
    const bool naWierzchu = modalny && modalny->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (tryb == windowModality() && naWierzchu == windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // both take effect only on a hidden window
    hide();
    setWindowModality(tryb);
    setWindowFlag(Qt::WindowStaysOnTopHint, naWierzchu);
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

} // namespace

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

int KontekstPomocyOkna(const QWidget* okno)
{
    return okno ? okno->property(kWlasnoscKontekstu).toInt() : 0;
}
