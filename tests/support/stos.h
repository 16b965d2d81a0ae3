#pragma once
// Dialogs above the windows that open them, as a window manager stacks them:
// the helpers of the tests that run under Xvfb with openbox (the runner
// tests/tools/openbox.sh). The window manager's view comes from the root
// window's properties as xprop prints them: the stacking order of the
// windows it manages and the active one.

#include "gui/polozenie.h"
#include "tests/support/czas.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace stos {

// How long the helpers wait for the window manager at most: a bound that
// only matters on failure (a starved machine takes more than a minute,
// never three), cut to the program's time.
inline int CzasNaMenedzera() { return czas::Najwyzej(180000); }

// A property of the root window as xprop prints it; empty when xprop gives
// no answer within the bound.
inline QString WlasnoscEkranu(const char* nazwa)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(nazwa)});
    if (!p.waitForFinished(CzasNaMenedzera()))
        return {};
    return QString::fromLatin1(p.readAllStandardOutput());
}

inline std::vector<WId> Okna(const QString& tekst)
{
    std::vector<WId> okna;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = id.globalMatch(tekst); it.hasNext();)
        okna.push_back(static_cast<WId>(it.next().captured().toULongLong(nullptr, 16)));
    return okna;
}

inline bool JestMenedzerOkien()
{
    return WlasnoscEkranu("_NET_SUPPORTING_WM_CHECK").contains(QStringLiteral("window id"));
}

// `w` is `dialog` or one of its windows (a window whose parent it is).
inline bool Wlasne(const QWidget* dialog, const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w == dialog)
            return true;
    return false;
}

// The windows of the program that stay on top, on screen, but for `dialog`
// and its own windows.
inline std::vector<QWidget*> Wierzchnie(const QWidget* dialog)
{
    std::vector<QWidget*> w;
    for (QWidget* o : QApplication::topLevelWidgets())
        if (o->isVisible() && o->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !Wlasne(dialog, o))
            w.push_back(o);
    return w;
}

// What the window manager shows of a dialog: the windows it should be above
// and is not, and whether it is the active one. Waits for the manager to map
// and activate it; the bound (a minute) only matters on failure.
struct TStos {
    QStringList Nad;  // windows above the dialog that should be under it
    bool Aktywny = false;
    bool Wypisany = false;
};

inline TStos Stos(QWidget* dialog, QWidget* otwierajacy)
{
    TStos s;
    for (const QDeadlineTimer koniec(CzasNaMenedzera()); !koniec.hasExpired();) {
        QTest::qWait(50);
        const std::vector<WId> stos = Okna(WlasnoscEkranu("_NET_CLIENT_LIST_STACKING"));
        const std::vector<WId> aktywne = Okna(WlasnoscEkranu("_NET_ACTIVE_WINDOW"));
        const auto miejsce = [&stos](const QWidget* w) {
            const auto it = std::find(stos.begin(), stos.end(), w->winId());
            return it == stos.end() ? -1 : static_cast<int>(it - stos.begin());
        };
        const int d = miejsce(dialog);
        s = TStos{};
        s.Wypisany = d >= 0;
        s.Aktywny = aktywne.size() == 1 && aktywne[0] == dialog->winId();
        std::vector<QWidget*> pod = Wierzchnie(dialog);
        if (otwierajacy && std::find(pod.begin(), pod.end(), otwierajacy) == pod.end())
            pod.push_back(otwierajacy);
        for (QWidget* w : pod)
            if (miejsce(w) > d)
                s.Nad << (w->objectName() + QLatin1Char(' ') + w->windowTitle());
        if (s.Wypisany && s.Aktywny && s.Nad.isEmpty())
            break;
    }
    return s;
}

// Waits for the window manager to list `okno` among the windows it stacks
// (a window just shown is mapped and stacked a moment later).
inline bool Wypisane(const QWidget* okno)
{
    for (const QDeadlineTimer koniec(CzasNaMenedzera()); !koniec.hasExpired();) {
        const std::vector<WId> stos = Okna(WlasnoscEkranu("_NET_CLIENT_LIST_STACKING"));
        if (std::find(stos.begin(), stos.end(), okno->winId()) != stos.end())
            return true;
        QTest::qWait(50);
    }
    return false;
}

// The window manager has framed the shown window `okno` and the program has
// set its frame where it belongs (gui/polozenie.h).
inline bool Oprawione(const QWidget* okno)
{
    const QWindow* w = okno->windowHandle();
    return okno->isVisible() && w && w->isExposed() && !w->frameMargins().isNull() && RamkaUstalona(okno);
}
inline bool CzekajNaOprawienie(const std::vector<QWidget*>& okna)
{
    return QTest::qWaitFor(
        [&okna] { return std::all_of(okna.begin(), okna.end(), [](const QWidget* w) { return Oprawione(w); }); },
        CzasNaMenedzera());
}

inline void Zamknij(QWidget* dialog)
{
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->reject();
    else
        dialog->close();
}

// One row: the dialog a window opens, by what the user does there.
struct TWiersz {
    const char* Opis;
    std::function<void()> Otworz;  // returns when the dialog has closed
    const char* Zrzut = nullptr;   // the screen's picture kept under this name
    // A dialog busy as it shows (the data check) is looked at once done.
    std::function<bool()> Gotowy = nullptr;
};

// The whole screen as the window manager shows it, kept in the build folder
// for a person to look at.
inline void Zrzut(const char* nazwa)
{
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    const QImage ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_TRUE(ekran.save(folder + QLatin1Char('/') + QString::fromLatin1(nazwa) + QStringLiteral(".png")));
}

// Opens each row's dialog from `okno` (active, on screen) and checks it on
// the screen; closes it.
inline void Sprawdz(QWidget* okno, const std::vector<TWiersz>& wiersze)
{
    for (const TWiersz& w : wiersze) {
        SCOPED_TRACE(w.Opis);
        okno->raise();
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno, CzasNaMenedzera()));
        EXPECT_TRUE(Wypisane(okno));
        bool widziany = false;
        TStos s;
        QString tytul;
        const auto sprawdz = [&](QWidget* d) {
            widziany = true;
            tytul = d->windowTitle();
            s = Stos(d, okno);
            if (w.Zrzut)
                Zrzut(w.Zrzut);
            Zamknij(d);
        };
        NaModalnym(
            [&](QWidget* d) {
                if (!w.Gotowy) {
                    sprawdz(d);
                    return;
                }
                auto* zegar = new QTimer(d);
                QObject::connect(zegar, &QTimer::timeout, d, [&w, d, zegar, sprawdz] {
                    if (!w.Gotowy())
                        return;
                    zegar->stop();
                    zegar->deleteLater();
                    sprawdz(d);
                });
                zegar->start(50);
            },
            okno);
        w.Otworz();
        ZatrzymajObserwatory();
        ASSERT_TRUE(widziany) << "no dialog came up";
        EXPECT_TRUE(s.Wypisany) << tytul.toStdString() << ": not mapped";
        EXPECT_TRUE(s.Nad.isEmpty()) << tytul.toStdString() << " lies under " << s.Nad.join(", ").toStdString();
        EXPECT_TRUE(s.Aktywny) << tytul.toStdString() << " does not take the keys";
    }
}

inline QToolButton* Przycisk(QWidget* okno, const char* nazwa)
{
    auto* b = okno->findChild<QToolButton*>(QString::fromLatin1(nazwa));
    EXPECT_TRUE(b) << nazwa;
    return b;
}

// Under the runner that starts a window manager the manager must be there;
// elsewhere (offscreen, a bare X server) the tests have nothing to look at.
inline bool NaXcbZMenedzerem()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return false;
    const bool jest = JestMenedzerOkien();
    if (!jest && qEnvironmentVariableIsSet("TABULON_MENEDZER_OKIEN"))
        ADD_FAILURE() << "the window manager did not come up";
    return jest;
}

}  // namespace stos
