// The error window as the model's message sink, the guard at the event loop,
// the bounds record on screen, the undo store over real snapshot files, and
// what a whole-plan read does to the "Auto" box and the window states.

#include "gui/pl_err.h"
#include "gui/polozenie.h"
#include "plan/plik.h"
#include "planner/aplikacja.h"
#include "tests/planner/pomocnicze.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// Rebuilds the engine as the editor's Przebuduj does.
struct TEdytorNiby : IEdytorPlanu {
    // Przebudowan counts rebuilds and Kursor starts at {3, 4}, a value the undo test never stores,
    // so a cursor put back by a snapshot load can be told apart from the starting one.
    explicit TEdytorNiby(TPlan& p) : Plan(p) {}
    TPlan& Plan;
    int Przebudowan = 0;
    bool Widac = true;
    TKursorPlanu Kursor{3, 4};
    void Pokaz() override { Widac = true; }
    void Przebuduj() override
    {
        ++Przebudowan;
        // Recomputing the plan here lets the undo test read PozostaleGodziny right after a
        // snapshot load and see the loaded placements.
        Plan.Przelicz();
    }
    bool Widoczny() const override { return Widac; }
    TKursorPlanu KursorPlanu() const override { return Kursor; }
    void UstawKursorPlanu(const TKursorPlanu& k) override { Kursor = k; }
};

// Starts ticked, so a whole-plan read re-applies Auto unless the test clears Zaznaczone first.
struct TAutoNiby : IKontrolkiSilnika {
    bool Zaznaczone = true;
    bool AutoZaznaczone() const override { return Zaznaczone; }
    void UstawAuto(bool z) override { Zaznaczone = z; }
};

// Doklad is written into the record on each save and Otrzymane keeps what the last apply handed
// over, so a save followed by a read can compare the two; the counters show how often each hook
// ran.
struct TOknoNiby : IStanOkna {
    int Zapisow = 0, Zastosowan = 0;
    TPolozenie Doklad{10, 20, 310, 220};
    TPolozenie Otrzymane;
    void ZapiszStanOkna(TStanOkien& st) override
    {
        ++Zapisow;
        st.Konc.Polozenie = Doklad;
    }
    void ZastosujStanOkna(const TStanOkien& st) override
    {
        ++Zastosowan;
        Otrzymane = st.Konc.Polozenie;
    }
};

// The error window installed as the sink for one test.
struct TOknoBledow {
    Tffpl_err Okno;
    // Installed here and removed in the destructor, so a failure raised after the test never
    // reaches a destroyed window.
    TOknoBledow() { UstawUjscieBledow(&Okno); }
    ~TOknoBledow() { UstawUjscieBledow(nullptr); }
};

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    // A file that cannot be opened gives an empty array instead of failing the open.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// ---- the error window ----

TEST(OknoBledu, AFailedCheckShowsItsMessageOnceAndAnyKeyClosesIt)
{
    TStanowiskoOkna s;
    TOknoBledow bledy;
    QString tekst, tytul;
    int kontekst = 0;
    bool czerwone = false;
    // Runs while the error window is modal; it records what is shown, then presses X, an ordinary
    // key, to show that any key closes it.
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &bledy.Okno);
        tekst = bledy.Okno.Tekst();
        tytul = w->windowTitle();
        kontekst = bledy.Okno.KontekstPomocy();
        czerwone = w->palette().color(QPalette::Window) == QColor(Qt::red);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QTest::keyClick(w, Qt::Key_X);
    });
    // The menu item fails its check on a model with no lesson hours, which is what raises the
    // message.
    s.Menu->MenuNauczycieleClick();
    EXPECT_EQ(tekst, QStringLiteral(" Nie zdefiniowano ani jednej godziny lekcyjnej"));
    EXPECT_EQ(tytul, QStringLiteral("Błąd w programie"));
    EXPECT_EQ(kontekst, 2110);
    EXPECT_TRUE(czerwone);
    // One check failing must give exactly one showing, not a repeat after the key.
    EXPECT_EQ(bledy.Okno.Pokazanych(), 1);
    EXPECT_FALSE(bledy.Okno.isVisible());
}

TEST(OknoBledu, ANestedMessageOnlyReplacesTheTextAndAClickCloses)
{
    TOknoBledow bledy;
    QString potem;
    int kontekst = 0;
    NaModalnym([&](QWidget* w) {
        // a failure while the window shows: no second window, no wait
        bledy.Okno.Pokaz(12);
        potem = bledy.Okno.Tekst();
        kontekst = bledy.Okno.KontekstPomocy();
        // Clicking the message label alone is enough to close the window.
        QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("tekst")), Qt::LeftButton);
    });
    // The outer message 11 opens the window; the nested 12 replaces its text and help context, so
    // the values read inside are message 12's.
    bledy.Okno.Pokaz(11);
    EXPECT_EQ(potem, QStringLiteral(" Limit nauczycieli jest już wyczerpany"));
    EXPECT_EQ(kontekst, 2120);
    EXPECT_FALSE(bledy.Okno.isVisible());
    EXPECT_EQ(bledy.Okno.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->toolTip(),
              QStringLiteral("Skomentuj"));
    EXPECT_EQ(bledy.Okno.findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->toolTip(), QStringLiteral("Zamknij"));
}

TEST(OknoBledu, AForeignVersionShowsTwoWindowsOneAfterTheOther)
{
    TStanowiskoOkna s;
    TOknoBledow bledy;
    const QString plik = s.Sciezka(QStringLiteral("obcy.pln"));
    QByteArray b = Bajty(PlikPrzykladu());
    // Overwriting one byte of the copied sample makes the read refuse the file as another version.
    b[120] = 105;
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    std::vector<QString> teksty;
    // The first window arms the same handler again before closing, so the second message, shown
    // only after the first closes, is caught too; each one is closed through SpeedButton2.
    std::function<void(QWidget*)> zamknij = [&](QWidget* w) {
        teksty.push_back(bledy.Okno.Tekst());
        if (teksty.size() == 1)
            NaModalnym(zamknij);
        w->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
    };
    NaModalnym(zamknij);
    EXPECT_FALSE(s.Pllosa->CzytajPlan(plik, 2, false));
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_EQ(teksty[0], QStringLiteral(" Niewłaściwa wersja pliku z danymi o szkole"));
    EXPECT_EQ(teksty[1], QStringLiteral(" Odczyt danych z archiwum nie powiódł się"));
    // The refused read leaves the model without any classes.
    EXPECT_EQ(s.M().Oddzialy.Ile(), 0);
}

// ---- the guard at the event loop ----

TEST(PetlaZdarzen, AnUnknownExceptionShowsMessage36AndEndsTheLoop)
{
    // Only TAplikacja has the guarded exec and Przerwana, so the cast must succeed.
    auto* app = qobject_cast<TAplikacja*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    WyczyscRejestrBledow();
    // An int is not a library exception, so the guard falls back to message 36.
    QTimer::singleShot(0, [] { throw 42; });
    // The five-second exit is a backstop: a guard that did not end the loop returns 99 here, not
    // 1, instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app->exec(), 1);
    EXPECT_TRUE(app->Przerwana());
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{36});
}

TEST(PetlaZdarzen, ALibraryExceptionGoesToTheExceptionBoxAndEndsTheLoop)
{
    auto* app = qobject_cast<TAplikacja*>(QCoreApplication::instance());
    WyczyscRejestrBledow();
    // Odpowiedz answers the exception box with Ok and records its text, which must be what() of
    // the thrown exception.
    auto box = Odpowiedz(QMessageBox::Ok);
    QTimer::singleShot(0, [] { throw std::runtime_error("zepsute"); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app->exec(), 1);
    EXPECT_TRUE(box->Bylo);
    EXPECT_EQ(box->Tekst, QStringLiteral("zepsute"));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST(PetlaZdarzen, ANumberedMessageThatNoWindowCaughtLetsTheProgramGoOn)
{
    auto* app = qobject_cast<TAplikacja*>(QCoreApplication::instance());
    WyczyscRejestrBledow();
    // With no error window installed the message is only registered, and the loop keeps running
    // until the 50 ms timer exits with 7.
    QTimer::singleShot(0, [] { ZglosBlad(13); });
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(app->exec(), 7);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{13});
}

// ---- bounds on screen ----

TEST(Polozenie, StoredBoundsComeBackOntoTheDesktop)
{
    // Worked cases for a 1920-wide desktop: a left edge up to 1910 (right edge minus 10) stays,
    // 1911 goes to 0 with its width of 300 kept; a top of 1075 lies within 10 pixels of the bottom
    // 1080 and goes to 0 with its height of 300 kept.
    const TPolozenie pulpit{0, 0, 1920, 1080};
    struct {
        TPolozenie zapisane, oczekiwane;
    } const przypadki[] = {
        {{100, 50, 400, 350}, {100, 50, 400, 350}},
        {{-300, 50, -100, 350}, {0, 50, 200, 350}},      // left of the desktop
        {{1910, 50, 2210, 350}, {1910, 50, 2210, 350}},  // exactly right - 10 stays
        {{1911, 50, 2211, 350}, {0, 50, 300, 350}},      // one pixel further
        {{100, 1075, 400, 1375}, {100, 0, 400, 300}},    // below the desktop
        {{5000, -900, 5300, -600}, {0, 0, 300, 300}},    // a monitor that is gone
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NaPulpit(p.zapisane, pulpit), p.oczekiwane) << p.zapisane.lewo << "," << p.zapisane.gora;
    // the arithmetic does not overflow on damaged values
    const TPolozenie skrajne = NaPulpit({INT32_MIN, 0, INT32_MAX, 10}, pulpit);
    EXPECT_EQ(skrajne.lewo, 0);
    EXPECT_FALSE(PolozenieUzyteczne(skrajne));
}

TEST(Polozenie, AWindowTakesAUsefulRecordAndIgnoresAnEmptyOne)
{
    QWidget okno;
    okno.resize(250, 180);
    okno.move(40, 30);
    const TPolozenie pulpit{0, 0, 1920, 1080};
    // An empty record is ignored and the window keeps its 250 by 180 size.
    UstawPolozenie(&okno, TPolozenie{}, pulpit);
    EXPECT_EQ(okno.size(), QSize(250, 180));
    // A record wholly off the left edge goes to x 0 and keeps its own width of 300 (from -500 to
    // -200) and height of 200.
    UstawPolozenie(&okno, TPolozenie{-500, 100, -200, 300}, pulpit);
    EXPECT_EQ(okno.pos(), QPoint(0, 100));
    EXPECT_EQ(okno.size(), QSize(300, 200));
}

// ---- undo over real snapshot files ----

TEST(Cofanie, UndoAndRedoLoadSnapshotsAndRebuildTheEngine)
{
    TStanowiskoOkna s;
    // The command line names the sample plan, and undo must be on for this session.
    s.M().Prog.Parametry.CzytajLinieKomend({PlikPrzykladu()}, QString());
    s.Menu->show();
    Tforundo& u = s.Sesja->Cofanie;
    ASSERT_TRUE(u.Wlaczony());
    // the snapshots live in a private folder of the temp folder
    struct stat st {};
    ASSERT_EQ(::stat(u.Folder().c_str(), &st), 0);
    // Only the owner may read, write or enter the snapshot folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    TEdytorNiby edytor(s.Sesja->Plan);
    s.Sesja->Edytor = &edytor;
    u.Inicjuj(1, 3, u.Folder(), "", "pln", true, s.Pllosa.get());
    const int ulozone = s.M().Prog.SumaZajetych(s.M(), false);
    ASSERT_GT(ulozone, 0);
    // The cursor is set before each snapshot so that each slot's restore shows its own cursor.
    edytor.Kursor = {5, 6};
    ASSERT_TRUE(u.Zapamietaj());  // slot 0: placed
    edytor.Kursor = {2, 2};
    s.Menu->KasujTylkoPlanClick();  // slot 1: cleared
    ASSERT_EQ(u.Ile(), 2);
    EXPECT_TRUE(std::filesystem::exists(u.NazwaPliku(0)));
    // After the clear no hour is placed, so every hour remains.
    EXPECT_EQ(s.Sesja->Plan.PozostaleGodziny(), s.M().Prog.SumaGodzin(s.M()));
    // Set by hand to show that a snapshot load does not clear it.
    s.M().Prog.Zmieniony = true;

    // Undo loads slot 0: the placed count comes back, the editor is rebuilt once and its cursor
    // returns to {5, 6}.
    ASSERT_TRUE(u.Cofnij());
    EXPECT_EQ(s.M().Prog.SumaZajetych(s.M(), false), ulozone);
    EXPECT_EQ(s.Sesja->Plan.PozostaleGodziny(), s.M().Prog.SumaGodzin(s.M()) - ulozone);
    EXPECT_EQ(edytor.Przebudowan, 1);
    EXPECT_EQ(edytor.Kursor, (TKursorPlanu{5, 6}));
    EXPECT_TRUE(s.M().Prog.Zmieniony);  // a snapshot load keeps the flag

    ASSERT_TRUE(u.Przywroc());
    EXPECT_EQ(s.M().Prog.SumaZajetych(s.M(), false), 0);
    EXPECT_EQ(edytor.Kursor, (TKursorPlanu{2, 2}));
    // Slot 1 is the newest, so there is nothing left to redo.
    EXPECT_FALSE(u.Przywroc());

    // a damaged snapshot is refused and the position stays
    QFile zly(QString::fromStdString(u.NazwaPliku(0).string()));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly | QIODevice::Truncate));
    zly.write("zepsuty");
    zly.close();
    WyczyscRejestrBledow();
    EXPECT_FALSE(u.Cofnij());
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
    EXPECT_EQ(u.Pozycja(), 1);
    EXPECT_EQ(s.M().Prog.SumaZajetych(s.M(), false), 0);

    // reading a whole plan starts the ring anew
    ASSERT_TRUE(s.Pllosa->CzytajPlan(PlikPrzykladu(), 2, false));
    EXPECT_EQ(u.Ile(), 0);
    EXPECT_FALSE(u.Cofnij());
    // Cleared before the local editor goes out of scope.
    s.Sesja->Edytor = nullptr;
}

// ---- what a whole-plan read does ----

TEST(Odczyt, AutoIsAppliedAgainToTheOptionsOfTheNewPlan)
{
    TStanowiskoOkna s;
    TAutoNiby box;
    s.Sesja->Plan.Kontrolki = &box;
    // the open plan ticked "Auto" with switch values of its own
    s.M().Opcje.PrzelacznikiPlanowania = {0, 0, 0, 1, 0, 1};
    s.M().Opcje.WlaczAuto();
    ASSERT_TRUE(s.Pllosa->CzytajPlan(PlikPrzykladu(), 2, false));
    TModel wzor;
    TStanOkien okna;
    // Reading the same file straight into wzor gives the file's own options for comparison.
    ASSERT_TRUE(CzytajPlan(wzor, okna, PlikPrzykladu()));
    // With Auto ticked the read re-applies it, keeping a copy of the options and setting the
    // kLaczTylkoDzielone switch to 1.
    EXPECT_EQ(s.M().Opcje.KopiaZapamietana, 1);
    EXPECT_EQ(s.M().Opcje.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone], 1);
    // unticking brings back the new plan's switches, not the old plan's
    s.M().Opcje.WylaczAuto();
    EXPECT_EQ(s.M().Opcje.PrzelacznikiPlanowania, wzor.Opcje.PrzelacznikiPlanowania);
    EXPECT_EQ(s.M().Opcje.Sygnaly, wzor.Opcje.Sygnaly);

    // unticked: the options stay as read
    box.Zaznaczone = false;
    ASSERT_TRUE(s.Pllosa->CzytajPlan(PlikPrzykladu(), 2, false));
    // Unticked, the read keeps no copy and the switches are the file's.
    EXPECT_EQ(s.M().Opcje.KopiaZapamietana, 0);
    EXPECT_EQ(s.M().Opcje.PrzelacznikiPlanowania, wzor.Opcje.PrzelacznikiPlanowania);
    // Cleared before the local box goes out of scope.
    s.Sesja->Plan.Kontrolki = nullptr;
}

TEST(Odczyt, WindowsFillTheirRecordsBeforeASaveAndTakeThemAfterARead)
{
    TStanowiskoOkna s;
    TOknoNiby okno;
    s.Sesja->Zarejestruj(&okno);
    s.Menu->show();
    const QString plik = s.Sciezka(QStringLiteral("stany.pln"));
    s.Pllosa->NazwaZapisu = plik;
    // Saving asks each registered window to fill its record once, and the status line then shows
    // the saved path.
    ASSERT_TRUE(s.Menu->MenuZapisClick());
    EXPECT_EQ(okno.Zapisow, 1);
    EXPECT_EQ(s.Menu->TekstStatusu(), plik);

    // Emptying the in-memory record means the value applied after the read can only come from the
    // file.
    s.Sesja->Okna.Konc.Polozenie = {};
    ASSERT_TRUE(s.Pllosa->CzytajPlan(plik, 2, false));
    EXPECT_EQ(okno.Zastosowan, 1);
    EXPECT_EQ(okno.Otrzymane, okno.Doklad);
    // a refused file gives the windows nothing
    EXPECT_FALSE(s.Pllosa->CzytajPlan(s.Sciezka(QStringLiteral("nie-ma.pln")), 2, false));
    EXPECT_EQ(okno.Zastosowan, 1);
    // Unregistered before the local window is destroyed.
    s.Sesja->Wyrejestruj(&okno);
}

// ---- the hourglass ----

TEST(Klepsydra, TheGuardShowsTheWaitCursorAndPutsTheOldOneBack)
{
    TKlepsydraOkien klepsydra;
    // The earlier hook is kept so that it can be put back at the end of the test.
    IKursorKlepsydry* poprzednia = UstawKursorKlepsydry(&klepsydra);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        KlepsydrKursor zewnetrzna;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            KlepsydrKursor wewnetrzna;
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // Leaving the inner guard keeps the override, since the outer guard is still alive.
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        // a message shown meanwhile gets the arrow while it waits for the user
        Tffpl_err okno;
        UstawUjscieBledow(&okno);
        Qt::CursorShape wTrakcie = Qt::WaitCursor;
        NaModalnym([&](QWidget* w) {
            wTrakcie = QGuiApplication::overrideCursor()->shape();
            w->close();
        });
        // ZglosBlad shows the message and then throws EOrsamError, which is swallowed here.
        try {
            ZglosBlad(1);
        } catch (const EOrsamError&) {
        }
        // The arrow shows only while the message waits; the wait cursor returns after it.
        EXPECT_EQ(wTrakcie, Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // the window took itself out of the model's hook when it went
    WyczyscRejestrBledow();
    EXPECT_THROW(ZglosBlad(4), EOrsamError);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{4});
    // Puts back the hook that was there before.
    UstawKursorKlepsydry(poprzednia);
}
