// Opening files and addresses with the desktop's program: the opener runs
// on its own while the window goes on, and a failure (no program for the
// file, a program that failed, an opener that cannot start) reaches the
// window that asked, and is said where the user sees it.

#include "gui/otwieranie.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Failures print by their meaning.
void PrintTo(TNieOtwarto n, std::ostream* o)
{
    *o << (n == TNieOtwarto::BrakProgramu ? "no program" : "the program failed");
}

namespace {

// A stand-in for xdg-open: writes its argument, waits for the gate file
// when there is one to wait for and ends with `kod`.
struct Otwieracz {
    QTemporaryDir folder;
    QString Skrypt(int kod, bool czekaj = false)
    {
        const QString nazwa = folder.filePath(QStringLiteral("otworz-%1").arg(kod));
        QFile f(nazwa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2exit %3\n")
                    .arg(Argument(),
                         czekaj ? QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\n").arg(Brama()) : QString())
                    .arg(kod)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return nazwa;
    }
    QString Argument() const { return folder.filePath(QStringLiteral("argument")); }
    QString Brama() const { return folder.filePath(QStringLiteral("brama")); }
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

// Runs the event loop until every opener started has ended and the window
// that asked has had its answer: a late, wrong report comes before the test
// looks.
void Dobiegnij()
{
    EXPECT_TRUE(Czekaj([] { return OtwieraniaWToku() == 0; }, kCzekajNaModalne))
        << "the openers started had not all ended and been answered within " << kCzekajNaModalne / 1000
        << " s: " << OtwieraniaWToku() << " still running";
}

QString Czytaj(const QString& nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Opener, TheWindowGoesOnAndHearsOfAFailureAndItsReasonOnlyFromTheExitStatus)
{
    using N = TNieOtwarto;
    struct Przypadek {
        int kod;
        std::optional<N> porazka;
    };
    // 3: no program takes the address; any other status: a program took it
    // and failed (xdg-open says 4, and passes on what the program said)
    for (const Przypadek p : {Przypadek{0, std::nullopt}, Przypadek{3, N::BrakProgramu}, Przypadek{4, N::BladProgramu},
                              Przypadek{1, N::BladProgramu}, Przypadek{2, N::BladProgramu}}) {
        Otwieracz o;
        UstawProgramOtwierajacy(o.Skrypt(p.kod, true));
        QObject okno;
        std::vector<N> porazki;
        OtworzProgramemSystemu(QUrl(QStringLiteral("https://example.org/plan")), &okno,
                               [&](N n) { porazki.push_back(n); });
        // the call came back while the opener still waits at its gate
        EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Argument()); }));
        EXPECT_EQ(OtwieraniaWToku(), 1);
        o.Otworz();
        Dobiegnij();
        EXPECT_EQ(porazki, p.porazka ? std::vector<N>{*p.porazka} : std::vector<N>{}) << "exit status " << p.kod;
        EXPECT_EQ(Czytaj(o.Argument()), QStringLiteral("https://example.org/plan"));
    }
}

TEST(Opener, AnOpenerThatCannotStartMeansNoProgram)
{
    UstawProgramOtwierajacy(QStringLiteral("/nonexistent/xdg-open"));
    QObject okno;
    std::vector<TNieOtwarto> porazki;
    OtworzProgramemSystemu(QUrl(QStringLiteral("file:///tmp/plan.xls")), &okno,
                           [&](TNieOtwarto n) { porazki.push_back(n); });
    Dobiegnij();
    EXPECT_EQ(porazki, std::vector<TNieOtwarto>{TNieOtwarto::BrakProgramu});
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
        OtworzProgramemSystemu(QUrl(QStringLiteral("https://example.org/")), &okno, [&](TNieOtwarto) { ++porazek; });
        EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Argument()); }));
    }
    o.Otworz();
    Dobiegnij();
    EXPECT_EQ(porazek, 0);
}

// The message box that comes up next: its text, title and the window it is over.
struct Pokazane {
    QString tekst;
    QString tytul;
    QPointer<QWidget> nad;
    bool bylo = false;
};

std::shared_ptr<Pokazane> ZapiszOstrzezenie()
{
    auto o = std::make_shared<Pokazane>();
    NaModalnymOknie<QMessageBox>([o](QMessageBox* box) {
        o->tekst = box->text();
        o->tytul = box->windowTitle();
        o->nad = box->parentWidget();
        o->bylo = true;
        box->accept();
    });
    return o;
}

TEST(Opener, AWebPageNotOpenedIsSaidOverTheWindowWithItsReason)
{
    struct Przypadek {
        int kod;
        const char* tekst;
    };
    for (const Przypadek p :
         {Przypadek{3, "Nie udało się otworzyć strony „https://example.org/plan”: nie ma programu, który otwiera "
                       "strony internetowe."},
          Przypadek{4, "Nie udało się otworzyć strony „https://example.org/plan”: program, który otwiera strony "
                       "internetowe, zgłosił błąd."}}) {
        Otwieracz o;
        UstawProgramOtwierajacy(o.Skrypt(p.kod, true));
        QWidget okno;
        okno.setWindowTitle(QStringLiteral("Opcje planu"));
        okno.show();
        const auto ostrzezenie = ZapiszOstrzezenie();
        OtworzStrone(&okno, QStringLiteral("https://example.org/plan"));
        EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Argument()); }));
        EXPECT_FALSE(ostrzezenie->bylo);
        o.Otworz();
        Dobiegnij();
        EXPECT_EQ(ostrzezenie->tekst.toStdString(), p.tekst) << "exit status " << p.kod;
        EXPECT_EQ(ostrzezenie->tytul.toStdString(), "Opcje planu");
        EXPECT_EQ(ostrzezenie->nad.data(), &okno);
    }
}

// A failure that comes after the user closed the window that asked (Esc
// during a slow opener) goes over a window the user sees, under the title of
// the window that asked; with none of the program's windows on the screen
// the warning stands on its own, never over the closed window.
TEST(Opener, AFailureAfterTheWindowWasClosedIsSaidOverAWindowOnTheScreen)
{
    for (const bool glowneWidac : {true, false}) {
        Otwieracz o;
        UstawProgramOtwierajacy(o.Skrypt(4, true));
        QMainWindow glowne;
        glowne.setWindowTitle(QStringLiteral("Tabulon"));
        if (glowneWidac)
            glowne.show();
        QDialog okno(nullptr);
        okno.setWindowTitle(QStringLiteral("Eksport planu do Excela"));
        okno.show();
        const auto ostrzezenie = ZapiszOstrzezenie();
        OtworzStrone(&okno, QStringLiteral("https://example.org/"));
        EXPECT_TRUE(Czekaj([&] { return QFile::exists(o.Argument()); }));
        okno.reject();
        ASSERT_FALSE(okno.isVisible());
        o.Otworz();
        Dobiegnij();
        EXPECT_TRUE(ostrzezenie->bylo) << "main window shown: " << glowneWidac;
        EXPECT_EQ(ostrzezenie->tytul, QStringLiteral("Eksport planu do Excela"));
        EXPECT_EQ(ostrzezenie->nad.data(), glowneWidac ? static_cast<QWidget*>(&glowne) : nullptr)
            << "main window shown: " << glowneWidac;
    }
}

}  // namespace
