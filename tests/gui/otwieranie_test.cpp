// Opening files and addresses with the desktop's program: the opener runs
// on its own while the window goes on, and a failure (no program for the
// file, an opener that cannot start) reaches the window that asked.

#include "gui/otwieranie.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

// A stand-in for xdg-open: writes its argument, waits for the gate file
// when there is one to wait for, leaves a mark and ends with `kod`.
struct Otwieracz {
    QTemporaryDir folder;
    QString Skrypt(int kod, bool czekaj = false)
    {
        const QString nazwa = folder.filePath(QStringLiteral("otworz-%1").arg(kod));
        QFile f(nazwa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2: > '%3'\nexit %4\n")
                    .arg(Argument(),
                         czekaj ? QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\n").arg(Brama()) : QString(),
                         Koniec())
                    .arg(kod)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return nazwa;
    }
    QString Argument() const { return folder.filePath(QStringLiteral("argument")); }
    QString Brama() const { return folder.filePath(QStringLiteral("brama")); }
    QString Koniec() const { return folder.filePath(QStringLiteral("koniec")); }
    void Otworz() const
    {
        QFile f(Brama());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ~Otwieracz() { UstawProgramOtwierajacy(QString()); }
};

// Runs the event loop until `warunek` or a long while.
template <class F>
bool Czekaj(F warunek, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!warunek() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // the opener's process object goes once it has ended
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return warunek();
}

// Runs the event loop for a while: what an ended opener still has to say.
void Dobiegnij(const Otwieracz& o)
{
    EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Koniec()); }));
    QElapsedTimer t;
    t.start();
    Czekaj([&] { return t.elapsed() > 500; });
}

QString Czytaj(const QString& nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Opener, TheWindowGoesOnAndHearsOfAFailureOnlyFromTheExitStatus)
{
    struct Przypadek {
        int kod;
        bool porazka;
    };
    for (const Przypadek p : {Przypadek{0, false}, Przypadek{3, true}, Przypadek{4, true}, Przypadek{2, true}}) {
        Otwieracz o;
        UstawProgramOtwierajacy(o.Skrypt(p.kod, true));
        QObject okno;
        int porazek = 0;
        OtworzProgramemSystemu(QUrl(QStringLiteral("https://example.org/plan")), &okno, [&] { ++porazek; });
        // the call came back while the opener still waits at its gate
        EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Argument()); }));
        EXPECT_EQ(porazek, 0);
        o.Otworz();
        if (p.porazka)
            EXPECT_TRUE(Czekaj([&] { return porazek > 0; }));
        Dobiegnij(o);
        EXPECT_EQ(porazek, p.porazka ? 1 : 0) << "exit status " << p.kod;
        EXPECT_EQ(Czytaj(o.Argument()), QStringLiteral("https://example.org/plan"));
    }
}

TEST(Opener, AnOpenerThatCannotStartIsAFailure)
{
    UstawProgramOtwierajacy(QStringLiteral("/nonexistent/xdg-open"));
    QObject okno;
    int porazek = 0;
    OtworzProgramemSystemu(QUrl(QStringLiteral("file:///tmp/plan.xls")), &okno, [&] { ++porazek; });
    EXPECT_TRUE(Czekaj([&] { return porazek > 0; }));
    EXPECT_EQ(porazek, 1);
    UstawProgramOtwierajacy(QString());
    EXPECT_EQ(ProgramOtwierajacy(), QStringLiteral("xdg-open"));
}

TEST(Opener, AWindowClosedMeanwhileIsNotCalled)
{
    Otwieracz o;
    UstawProgramOtwierajacy(o.Skrypt(3, true));
    int porazek = 0;
    {
        QObject okno;
        OtworzProgramemSystemu(QUrl(QStringLiteral("https://example.org/")), &okno, [&] { ++porazek; });
        EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Argument()); }));
    }
    o.Otworz();
    Dobiegnij(o);
    EXPECT_EQ(porazek, 0);
}

TEST(Opener, AWebPageNoProgramOpensIsSaidOverTheWindow)
{
    Otwieracz o;
    UstawProgramOtwierajacy(o.Skrypt(3));
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Opcje planu"));
    auto tekst = std::make_shared<QString>();
    auto tytul = std::make_shared<QString>();
    NaModalnym([tekst, tytul](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        *tekst = box->text();
        *tytul = box->windowTitle();
        box->accept();
    });
    OtworzStrone(&okno, QStringLiteral("https://example.org/plan"));
    EXPECT_TRUE(tekst->isEmpty());
    EXPECT_TRUE(Czekaj([&] { return !tekst->isEmpty(); }));
    Dobiegnij(o);
    EXPECT_EQ(*tekst, QStringLiteral("Nie udało się otworzyć strony „https://example.org/plan”: nie ma programu, "
                                     "który otwiera strony internetowe."));
    EXPECT_EQ(*tytul, QStringLiteral("Opcje planu"));
}

}  // namespace
