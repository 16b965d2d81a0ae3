#include "tests/tools/pomiarokien.h"

#include "gui/polozenie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// How long a frame must stand still to count as settled: the window manager
// frames and moves a window in steps, and the program places it once framed.
constexpr int kSpokojMs = 600;
// A window the manager never frames (none of its decorations) is measured
// once it has been exposed this long.
constexpr int kBezRamkiMs = 3000;
// How long a step waits for its first window, and for all of them to be
// measured and closed: bounds that only matter when something is wrong.
constexpr int kCzekajNaOknoMs = 15000;
constexpr int kCzekajNaKoniecMs = 60000;
// How much of the title bar must lie on the screen to be grabbed.
constexpr int kChwyt = 40;

QString Rozmiar(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// A name a reader finds the widget by: its object name, else its text.
QString NazwaWidzetu(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            n = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            n = b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            n = g->title();
    }
    n = n.simplified();
    if (n.size() > 30)
        n = n.left(28) + QStringLiteral("..");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), n);
}

// The visible children laid out smaller than their minimum size hint, in
// either direction, unless their size policy ignores the hint.
QStringList Scisniete(const QWidget* okno)
{
    QStringList wynik;
    for (const QWidget* c : okno->findChildren<QWidget*>()) {
        // the library's own parts of a control (a spin box's line edit) are
        // laid out by the control, not by the window's layout
        if (c->isWindow() || !c->isVisibleTo(okno) || qobject_cast<const QScrollBar*>(c) ||
            qobject_cast<const QHeaderView*>(c) || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QSize h = c->minimumSizeHint();
        if (!h.isValid())
            continue;
        const QSizePolicy p = c->sizePolicy();
        const bool wszerz =
            p.horizontalPolicy() != QSizePolicy::Ignored && c->width() < h.width() && c->width() < c->maximumWidth();
        const bool wzwyz =
            p.verticalPolicy() != QSizePolicy::Ignored && c->height() < h.height() && c->height() < c->maximumHeight();
        if (wszerz || wzwyz)
            wynik << NazwaWidzetu(c) + QLatin1Char(' ') + Rozmiar(c->size()) + QStringLiteral(" < ") + Rozmiar(h);
    }
    return wynik;
}

QString BezTabow(QString s)
{
    return s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

TPomiarOkien::TPomiarOkien()
{
    zegar_.setInterval(20);
    connect(&zegar_, &QTimer::timeout, this, &TPomiarOkien::Tyknij);
    zegar_.start();
}

bool TPomiarOkien::Nowe(QWidget* w) const
{
    if (!w->isWindow() || !w->isVisible() || trwale_.count(w) || qobject_cast<QMenu*>(w))
        return false;
    const Qt::WindowType t = w->windowType();
    return t != Qt::Popup && t != Qt::ToolTip && t != Qt::Desktop;
}

void TPomiarOkien::Zaznacz(QWidget* w)
{
    if (znane_.insert(w).second) {
        TSledzone s;
        s.okno = w;
        s.stoi.start();
        sledzone_.push_back(s);
    }
}

bool TPomiarOkien::Ustalone(TSledzone& s)
{
    QWidget* w = s.okno;
    const QWindow* o = w->windowHandle();
    if (!o || !o->isExposed()) {
        s.stoi.restart();
        return false;
    }
    const bool oprawione = !o->frameMargins().isNull();
    const QRect r = o->frameGeometry();
    if (r != s.ramka || !RamkaUstalona(w)) {
        s.ramka = r;
        s.stoi.restart();
        return false;
    }
    return s.stoi.elapsed() >= (oprawione ? kSpokojMs : kBezRamkiMs);
}

void TPomiarOkien::Tyknij()
{
    if (krok_.isEmpty())
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Nowe(w))
            Zaznacz(w);
    bool czekajace = false;
    for (TSledzone& s : sledzone_) {
        if (!s.okno || s.zmierzone)
            continue;
        if (!s.okno->isVisible())
            continue;  // hidden again before it settled: measured if it comes back
        if (Ustalone(s)) {
            Dopisz(krok_, s.okno);
            s.zmierzone = true;
            ZglosKomunikat(s.okno);
        } else {
            czekajace = true;
        }
    }
    if (czekajace || !zamykaj_)
        return;
    // the newest window first: a dialog's own message before the dialog
    for (auto it = sledzone_.rbegin(); it != sledzone_.rend(); ++it) {
        QWidget* w = it->okno;
        if (!w || !w->isVisible() || trwale_.count(w))
            continue;
        if (++it->prob > 100) {
            w->hide();  // it refused to close (a question it asked was answered "no")
        } else if (it->prob % 10 == 1) {
            // from a call of its own: a question the closing asks runs a loop
            // of its own, in which this timer must go on
            QMetaObject::invokeMethod(
                w,
                [w] {
                    if (auto* d = qobject_cast<QDialog*>(w))
                        d->reject();
                    else
                        w->close();
                },
                Qt::QueuedConnection);
        }
        return;
    }
}

TPomiarOkna TPomiarOkien::Odczytaj(const QWidget* okno) const
{
    TPomiarOkna p;
    p.Podpis = okno->windowTitle();
    p.Klasa = QString::fromLatin1(okno->metaObject()->className());
    p.Wnetrze = okno->size();
    p.Naturalny = okno->sizeHint();
    const QWindow* o = okno->windowHandle();
    p.Ramka = o ? o->frameGeometry() : okno->frameGeometry();
    const int tytul = o ? o->frameMargins().top() : 0;
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    // the title bar is grabbed with the mouse: its top on the screen, and
    // enough of its width
    const QRect pasek(p.Ramka.left(), p.Ramka.top(), p.Ramka.width(), std::max(tytul, 1));
    const QRect widoczny = pasek.intersected(ekran);
    p.TytulNaEkranie = p.Ramka.top() >= ekran.top() && widoczny.height() == pasek.height() &&
                       widoczny.width() >= std::min(kChwyt, pasek.width());
    p.CalaNaEkranie = ekran.contains(p.Ramka);
    p.Scisniete = Scisniete(okno);
    return p;
}

void TPomiarOkien::Zrzut(const TPomiarOkna& p) const
{
    if (zrzuty_.isEmpty())
        return;
    QDir().mkpath(zrzuty_);
    QString nazwa = p.Podpis.simplified();
    nazwa.replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("_"));
    const QString plik =
        QStringLiteral("%1/%2-%3.png").arg(zrzuty_).arg(pomiary_.size(), 3, 10, QLatin1Char('0')).arg(nazwa.left(40));
    const QImage obraz = QGuiApplication::primaryScreen()
                             ->grabWindow(0, p.Ramka.x(), p.Ramka.y(), p.Ramka.width(), p.Ramka.height())
                             .toImage();
    if (!obraz.save(plik))
        qWarning("cannot write %s", qPrintable(plik));
}

// A message that came up during a step says why the step's window did not:
// its text goes to the log.
void TPomiarOkien::ZglosKomunikat(const QWidget* okno) const
{
    const QString klasa = QString::fromLatin1(okno->metaObject()->className());
    if (!qobject_cast<const QMessageBox*>(okno) && klasa != QLatin1String("Tffpl_err"))
        return;
    QStringList teksty;
    for (const QLabel* l : okno->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            teksty << l->text().simplified();
    qWarning("%s: %s: %s", qPrintable(krok_), qPrintable(okno->windowTitle()),
             qPrintable(teksty.join(QStringLiteral(" / "))));
}

bool TPomiarOkien::Czekaj(const std::function<bool()>& warunek, int ms) const { return QTest::qWaitFor(warunek, ms); }

void TPomiarOkien::Dopisz(const QString& krok, const QWidget* okno)
{
    TPomiarOkna p = Odczytaj(okno);
    p.Krok = krok;
    p.Numer = static_cast<int>(
        std::count_if(pomiary_.begin(), pomiary_.end(), [&krok](const TPomiarOkna& q) { return q.Krok == krok; }));
    pomiary_.push_back(p);
    Zrzut(p);
}

void TPomiarOkien::Zacznij(const QString& nazwa, bool zamykaj)
{
    zamykaj_ = zamykaj;
    sledzone_.clear();
    znane_.clear();
    // what is open already is not the step's
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Nowe(w))
            znane_.insert(w);
    krok_ = nazwa;
    przed_ = pomiary_.size();
}

void TPomiarOkien::Zakoncz()
{
    if (pomiary_.size() == przed_) {
        TPomiarOkna p;
        p.Krok = krok_;
        pomiary_.push_back(p);  // nothing came up
    }
    krok_.clear();
}

bool TPomiarOkien::WszystkieZmierzone() const
{
    return std::all_of(sledzone_.begin(), sledzone_.end(),
                       [](const TSledzone& s) { return !s.okno || s.zmierzone || !s.okno->isVisible(); });
}

std::vector<QWidget*> TPomiarOkien::KrokBezZamykania(const QString& nazwa, const std::function<void()>& otworz)
{
    Zacznij(nazwa, false);
    otworz();
    Czekaj([this] { return !sledzone_.empty(); }, kCzekajNaOknoMs);
    if (!Czekaj([this] { return WszystkieZmierzone(); }, kCzekajNaKoniecMs))
        qWarning("%s: a window did not settle", qPrintable(nazwa));
    std::vector<QWidget*> okna;
    for (const TSledzone& s : sledzone_)
        if (s.okno && s.okno->isVisible())
            okna.push_back(s.okno);
    Zakoncz();
    return okna;
}

void TPomiarOkien::Krok(const QString& nazwa, const std::function<void()>& otworz, QWidget* trwale)
{
    if (trwale)
        Zachowaj(trwale);
    Zacznij(nazwa, true);
    otworz();
    if (trwale)
        Zmierz(nazwa, trwale);
    else
        Czekaj([this] { return !sledzone_.empty(); }, kCzekajNaOknoMs);
    const bool zamkniete = Czekaj(
        [this] {
            return std::all_of(sledzone_.begin(), sledzone_.end(),
                               [](const TSledzone& s) { return !s.okno || !s.okno->isVisible(); });
        },
        kCzekajNaKoniecMs);
    if (!zamkniete)
        qWarning("%s: a window did not settle or close", qPrintable(nazwa));
    Zakoncz();
}

void TPomiarOkien::Zamknij(const std::vector<QWidget*>& okna)
{
    for (auto it = okna.rbegin(); it != okna.rend(); ++it)
        if (*it && (*it)->isVisible())
            (*it)->close();
    // the next step starts once they are gone, not after a fixed while
    Czekaj([&okna] { return std::none_of(okna.begin(), okna.end(), [](QWidget* w) { return w && w->isVisible(); }); },
           kCzekajNaKoniecMs);
}

void TPomiarOkien::Zmierz(const QString& nazwa, QWidget* okno)
{
    TSledzone s;
    s.okno = okno;
    s.stoi.start();
    if (!Czekaj([&] { return okno->isVisible() && Ustalone(s); }, kCzekajNaKoniecMs))
        qWarning("%s: the window did not settle", qPrintable(nazwa));
    Dopisz(nazwa, okno);
}

bool TPomiarOkien::ZapiszTsv(const QString& plik) const
{
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream t(&f);
    const QScreen* e = QGuiApplication::primaryScreen();
    t << "#ekran\t" << Rozmiar(e->geometry().size()) << '\n';
    for (const TPomiarOkna& p : pomiary_) {
        t << BezTabow(p.Krok) << '\t' << p.Numer << '\t' << BezTabow(p.Podpis) << '\t' << p.Klasa << '\t';
        if (p.Klasa.isEmpty()) {
            t << "-\t-\t-\t-\t-\t-\t\n";
            continue;
        }
        t << Rozmiar(p.Wnetrze) << '\t' << p.Ramka.left() << ',' << p.Ramka.top() << '\t' << Rozmiar(p.Ramka.size())
          << '\t' << Rozmiar(p.Naturalny) << '\t' << (p.TytulNaEkranie ? 1 : 0) << '\t' << (p.CalaNaEkranie ? 1 : 0)
          << '\t' << BezTabow(p.Scisniete.join(QStringLiteral("; "))) << '\n';
    }
    return t.status() == QTextStream::Ok && f.flush();
}

namespace {

// A measured line of a .tsv file, by its fields.
enum TPole { kKrok, kNumer, kPodpis, kKlasa, kWnetrze, kRog, kRamka, kNaturalny, kTytul, kCala, kScisniete, kPol };

struct TWiersz {
    QString krok, podpis;
    QMap<QString, QStringList> pola;  // by screen: the line's fields
};

QStringList ListaScisnietych(const QStringList& p)
{
    return p.size() < kPol || p[kScisniete].isEmpty() ? QStringList() : p[kScisniete].split(QStringLiteral("; "));
}

// The widgets squeezed here and not on the reference screen (the first).
QStringList NoweScisniete(const QStringList& p, const QStringList& wzor)
{
    QStringList wynik = ListaScisnietych(p);
    for (const QString& s : ListaScisnietych(wzor))
        wynik.removeOne(s);
    return wynik;
}

QString Komorka(const QStringList& p, const QStringList& wzor, const QString& ekranWzoru)
{
    if (p.size() < kPol)
        return QStringLiteral("–");
    if (p[kKlasa].isEmpty())
        return QStringLiteral("not opened");
    QString k = p[kWnetrze];
    if (p[kTytul] != QLatin1String("1"))
        k += QStringLiteral(" **title bar off screen** (frame at ") + p[kRog] + QLatin1Char(')');
    else if (p[kCala] != QLatin1String("1"))
        k += QStringLiteral(" **past the screen's edge** (frame ") + p[kRog] + QLatin1Char(' ') + p[kRamka] +
             QLatin1Char(')');
    const auto nowe = NoweScisniete(p, wzor).size();
    const auto wszystkie = ListaScisnietych(p).size();
    if (nowe > 0)
        k += QStringLiteral(" **%1 squeezed**").arg(nowe);
    if (wszystkie > nowe)
        k += QStringLiteral(" (%1 as at %2)").arg(wszystkie - nowe).arg(ekranWzoru);
    return k;
}

QString Md(QString s) { return s.replace(QLatin1Char('|'), QStringLiteral("\\|")); }

}  // namespace

bool ScalTabele(const QStringList& pliki, const QString& wynik)
{
    QStringList ekrany;
    std::vector<TWiersz> wiersze;
    QMap<QString, int> indeks;
    for (const QString& plik : pliki) {
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QTextStream t(&f);
        QString ekran = plik;
        // a window is known by what opened it, its class and its place among
        // the step's windows of that class: the order in which a step's
        // windows come up varies from run to run
        QMap<QString, int> ktore;
        while (!t.atEnd()) {
            const QString linia = t.readLine();
            const QStringList p = linia.split(QLatin1Char('\t'));
            if (linia.startsWith(QLatin1String("#ekran"))) {
                ekran = p.value(1);
                if (!ekrany.contains(ekran))
                    ekrany << ekran;
                continue;
            }
            if (p.size() < kPol)
                continue;
            const QString rodzaj = p[kKrok] + QLatin1Char('\t') + p[kKlasa];
            const QString klucz = rodzaj + QLatin1Char('\t') + QString::number(ktore[rodzaj]++);
            if (!indeks.contains(klucz)) {
                indeks[klucz] = static_cast<int>(wiersze.size());
                wiersze.push_back({p[kKrok], p[kPodpis], {}});
            }
            TWiersz& w = wiersze[static_cast<std::size_t>(indeks[klucz])];
            if (w.podpis.isEmpty())
                w.podpis = p[kPodpis];
            w.pola[ekran] = p;
        }
    }
    QFile f(wynik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream t(&f);
    const QString wzor = ekrany.value(0);
    t << "Client size of each window (width x height); the frame adds the title bar and borders. "
         "\"squeezed\": visible controls laid out smaller than their minimum size hint that are not so at "
      << wzor << ".\n\n";
    t << "| # | opened by | caption |";
    for (const QString& e : ekrany)
        t << ' ' << e << " |";
    t << "\n|---|---|---|";
    for (int i = 0; i < ekrany.size(); ++i)
        t << "---|";
    t << '\n';
    int n = 0;
    for (const TWiersz& w : wiersze) {
        t << "| " << ++n << " | " << Md(w.krok) << " | " << Md(w.podpis) << " |";
        for (const QString& e : ekrany)
            t << ' ' << Komorka(w.pola.value(e), w.pola.value(wzor), wzor) << " |";
        t << '\n';
    }
    // what was squeezed, where
    t << "\n## Squeezed controls\n\nAt " << wzor << ", then what more each smaller screen squeezes.\n\n";
    n = 0;
    for (const TWiersz& w : wiersze) {
        ++n;
        for (const QString& e : ekrany) {
            const QStringList p = w.pola.value(e);
            const QStringList lista = e == wzor ? ListaScisnietych(p) : NoweScisniete(p, w.pola.value(wzor));
            if (!lista.isEmpty())
                t << "- " << n << " " << Md(w.podpis) << " at " << e << ": " << Md(lista.join(QStringLiteral("; ")))
                  << '\n';
        }
    }
    t << "\nFrames (left,top, size) and natural sizes (the window's size hint) are in the .tsv files beside this "
         "table.\n";
    return t.status() == QTextStream::Ok && f.flush();
}
