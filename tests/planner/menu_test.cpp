// The main window: start-up with the settings file, the save question on
// closing and before commands that drop the plan, saving, opening, the
// commands' preconditions, the progress bar and the closing of windows.

#include "gui/polozenie.h"
#include "model/konfiguracja.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/fnalozenieograniczen.h"
#include "tests/planner/pomocnicze.h"
#include "tests/publish_ui/dialogi.h"
#include "tests/support/dialogpliku.h"
#include "tests/support/katalog.h"
#include "tests/support/rura.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <cstdio>
#include <set>
#include <vector>

namespace {

// Builds the path of "zaimportowany.pln" in the folder that holds the sample plan; the
// precondition cases load their model from it.
QString PlikZaimportowany() { return QFileInfo(PlikPrzykladu()).absolutePath() + QStringLiteral("/zaimportowany.pln"); }

// Reads a whole file and gives an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Kopiuj(const QString& z, const QString& na)
{
    // QFile::copy refuses to replace an existing file, so the target is removed first.
    QFile::remove(na);
    ASSERT_TRUE(QFile::copy(z, na));
    // Gives the owner read and write permission on the copy so the window can later save over it,
    // whatever permissions the source file had.
    QFile::setPermissions(na, QFile::ReadOwner | QFile::WriteOwner);
}

// The plan editor as the main window sees it.
struct TEdytorNiby : IEdytorPlanu {
    // The precondition cases add this count to the number of windows opened, so a plan command
    // that shows the editor counts as one opening.
    int Pokazan = 0;
    int Przebudowan = 0;
    bool Widac = false;
    // The cursor starts at {3, 4} and only changes through UstawKursorPlanu, so a test can tell
    // whether the window moved it.
    TKursorPlanu Kursor{3, 4};
    void Pokaz() override
    {
        ++Pokazan;
        Widac = true;
    }
    void Przebuduj() override { ++Przebudowan; }
    // Visible only after Pokaz has been called at least once; nothing here hides it again.
    bool Widoczny() const override { return Widac; }
    TKursorPlanu KursorPlanu() const override { return Kursor; }
    void UstawKursorPlanu(const TKursorPlanu& k) override { Kursor = k; }
};

}  // namespace

// ---- start-up ----

struct TStartCase {
    const char* opis;
    // Brak writes no settings file, Nazwa remembers the copied plan, Pusta remembers no name,
    // ObcaWersja remembers the plan but has its first byte overwritten, and BrakPlanu remembers a
    // file that does not exist.
    enum { Brak, Nazwa, Pusta, ObcaWersja, BrakPlanu } konfiguracja;
    bool planWLiniiKomend;
    bool otwarty;
    // The codes the error register must hold after start-up, in order; empty means no message at
    // all.
    std::vector<int> komunikaty;
};

class Start : public ::testing::TestWithParam<TStartCase> {};

TEST_P(Start, ReopensThePlanOfTheSettingsFileOrStartsEmpty)
{
    const TStartCase& c = GetParam();
    TStanowiskoOkna s;
    // Each case works on its own copy of the sample plan, kept in the station's private folder.
    const QString plan = s.Sciezka(QStringLiteral("ostatni.pln"));
    Kopiuj(PlikPrzykladu(), plan);
    const QString cfg = s.Pllosa->PlikKonfiguracji();
    TKonfiguracja k;
    switch (c.konfiguracja) {
    case TStartCase::Brak: break;
    case TStartCase::Nazwa:
        k.OstatniPlan = plan;
        ASSERT_TRUE(ZapiszKonfiguracje(cfg, k));
        break;
    case TStartCase::Pusta: ASSERT_TRUE(ZapiszKonfiguracje(cfg, k)); break;
    case TStartCase::ObcaWersja: {
        k.OstatniPlan = plan;
        ASSERT_TRUE(ZapiszKonfiguracje(cfg, k));
        QByteArray b = Bajty(cfg);
        // Overwriting only the first byte leaves the remembered name in place, so any refusal
        // comes from the changed header and not from the name.
        b[0] = 'g';
        // Opening WriteOnly truncates the file; the QFile closes when the case block ends, before
        // the window starts.
        QFile f(cfg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        break;
    }
    case TStartCase::BrakPlanu:
        k.OstatniPlan = s.Sciezka(QStringLiteral("nie-ma.pln"));
        ASSERT_TRUE(ZapiszKonfiguracje(cfg, k));
        break;
    }
    // In the "command line over settings" case the settings name no plan, so the plan that opens
    // can only come from the command line.
    if (c.planWLiniiKomend)
        s.M().Prog.Parametry.CzytajLinieKomend({plan}, QString());

    // Showing the window is what runs the start-up: reading the settings, opening a plan and
    // setting up the bar.
    s.Menu->show();

    EXPECT_EQ(ZarejestrowaneBledy(), c.komunikaty);
    EXPECT_EQ(s.Menu->windowTitle(), QStringLiteral("Plan Zajęć 2025"));
    if (c.otwarty) {
        EXPECT_EQ(s.Menu->TekstStatusu(), plan);
        EXPECT_EQ(s.Pllosa->NazwaZapisu, plan);
        EXPECT_GT(s.M().Oddzialy.Ile(), 0);
        // A plan that has just been read counts as unmodified, so closing straight away asks
        // nothing.
        EXPECT_FALSE(s.M().Prog.Zmieniony);
        // the bar counts the plan just read
        auto* bar = s.Menu->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        // The bar's maximum is the total of lesson hours and its value is the number already
        // placed, both taken from the model that was read.
        EXPECT_EQ(bar->maximum(), s.M().Prog.SumaGodzin(s.M()));
        EXPECT_EQ(bar->value(), s.M().Prog.SumaZajetych(s.M(), false));
        EXPECT_GT(bar->value(), 0);
    } else {
        EXPECT_EQ(s.Menu->TekstStatusu(), QString());
        EXPECT_EQ(s.Pllosa->NazwaZapisu, QString());
        EXPECT_EQ(s.M().Oddzialy.Ile(), 0);
    }
    // the undo store is set up in the private snapshot folder
    EXPECT_TRUE(s.Sesja->Cofanie.Wlaczony());
    // The undo folder must lie inside the station's temporary folder, so snapshots never reach a
    // shared location.
    EXPECT_TRUE(s.Sesja->Cofanie.Folder().string().starts_with(s.Folder.path().toStdString()));
}

// Each case gets a test name made from its description.
INSTANTIATE_TEST_SUITE_P(
    Okno, Start,
    ::testing::Values(TStartCase{"remembered", TStartCase::Nazwa, false, true, {}},
                      TStartCase{"no settings file", TStartCase::Brak, false, false, {}},
                      TStartCase{"command line without settings", TStartCase::Brak, true, true, {}},
                      TStartCase{"command line over settings", TStartCase::Pusta, true, true, {}},
                      TStartCase{"empty remembered name", TStartCase::Pusta, false, false, {}},
                      TStartCase{"foreign settings version", TStartCase::ObcaWersja, false, false, {4}},
                      TStartCase{"remembered plan gone", TStartCase::BrakPlanu, false, false, {1}}),
    [](const auto& i) {
        // Test parameter names may only hold letters, digits and underscores, so every other
        // character becomes '_', for example "remembered plan gone" becomes
        // "remembered_plan_gone".
        std::string n = i.param.opis;
        for (char& z : n)
            if (!std::isalnum(static_cast<unsigned char>(z)))
                z = '_';
        return n;
    });

TEST(Okno, AtStartAPipeOrADeviceIsAnsweredAtOnce)
{
    // One case per place a pipe or device can appear at start-up: as the settings file itself, as
    // the remembered plan, as the plan on the command line, or as a remembered device.
    struct Case {
        const char* opis;
        enum { Ustawienia, Zapamietany, LiniaKomend, Urzadzenie } co;
        std::vector<int> komunikaty;
    } cases[] = {
        {"settings file is a pipe", Case::Ustawienia, {}},
        {"remembered plan is a pipe", Case::Zapamietany, {1}},
        {"plan on the command line is a pipe", Case::LiniaKomend, {1}},
        {"remembered plan is a device", Case::Urzadzenie, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        TStanowiskoOkna s;
        const QString cfg = s.Pllosa->PlikKonfiguracji();
        // In the Ustawienia case the pipe replaces the settings file; in every other case it is a
        // separate "rura.pln".
        TRuraBezPisarza rura(c.co == Case::Ustawienia ? cfg : s.Sciezka(QStringLiteral("rura.pln")));
        ASSERT_TRUE(rura.Utworzona());
        TKonfiguracja k;
        // Only the Urzadzenie case remembers /dev/zero instead of the pipe.
        k.OstatniPlan = c.co == Case::Urzadzenie ? QStringLiteral("/dev/zero") : rura.Sciezka();
        // Settings are written only when they must name the pipe or the device; in the Ustawienia
        // case the settings file is the pipe and stays unwritten.
        if (c.co == Case::Zapamietany || c.co == Case::Urzadzenie)
            ASSERT_TRUE(ZapiszKonfiguracje(cfg, k));
        if (c.co == Case::LiniaKomend)
            s.M().Prog.Parametry.CzytajLinieKomend({rura.Sciezka()}, QString());

        // The window is shown while the pipe object runs, so a start-up that blocks on the pipe
        // shows up through Zwolniona.
        rura.Uruchom([&] { s.Menu->show(); });
        EXPECT_FALSE(rura.Zwolniona()) << "the start waited for a writer";
        EXPECT_EQ(ZarejestrowaneBledy(), c.komunikaty);
        EXPECT_EQ(s.Menu->TekstStatusu(), QString());
        // Whatever the case, no plan gets opened and the status line stays empty.
        EXPECT_EQ(s.M().Oddzialy.Ile(), 0);
    }
}

TEST(Okno, APlanNamedWithByte0xFFOnTheCommandLineOpensAndSavesUnderItsName)
{
    TStanowiskoOkna s;
    const QByteArray folder = s.Folder.path().toUtf8();
    // The name is built from raw bytes because 0xFF is not valid UTF-8 on its own.
    const QByteArray nazwa = folder + "/plan\xff.pln";
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), s.Sciezka(QStringLiteral("wzor.pln"))));
    // std::rename takes the raw byte name, so the file on disk carries exactly that byte sequence.
    ASSERT_EQ(std::rename((folder + "/wzor.pln").constData(), nazwa.constData()), 0);
    const char* argv[] = {"tabulon", nazwa.constData()};
    // The arguments go through ArgumentyProgramu in the same form as main's argc and argv, so the
    // name keeps its raw bytes on the way in.
    s.M().Prog.Parametry.CzytajLinieKomend(ArgumentyProgramu(2, argv), QString());

    s.Menu->show();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_GT(s.M().Oddzialy.Ile(), 0);
    // Comparing the bytes of the save name shows the 0xFF byte was kept and not replaced.
    EXPECT_EQ(BajtyNazwy(s.Pllosa->NazwaZapisu), nazwa);
    s.M().Prog.Zmieniony = true;
    ASSERT_TRUE(s.Pllosa->ZapiszPlan(s.Pllosa->NazwaZapisu, false));
    // After saving, the folder must hold exactly one .pln entry: the save wrote under the same
    // byte name and did not create a second, converted name.
    std::set<QByteArray> plany;
    for (const QByteArray& n : WpisyKatalogu(folder))
        if (n.endsWith(".pln"))
            plany.insert(n);
    EXPECT_EQ(plany, (std::set<QByteArray>{"plan\xff.pln"}));
    // Empties the folder before the station goes out of scope.
    OproznijKatalog(folder);
}

TEST(Okno, GuideLabelsAndControlsCarryTheirNames)
{
    TStanowiskoOkna s;
    s.Menu->show();
    EXPECT_TRUE(s.Menu->findChild<QLabel*>(QStringLiteral("Label1"))
                    ->text()
                    .startsWith(QStringLiteral("1. Opisz swoją placówkę, po kolei eksplorując menu Dane.")));
    EXPECT_EQ(s.Menu->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("2. Ułóż rozkład zajęć, wykorzystując tryby interaktywny i automatyczny."));
    EXPECT_TRUE(s.Menu->findChild<QLabel*>(QStringLiteral("Label3"))
                    ->text()
                    .endsWith(QStringLiteral("zainteresowanym rozdaj mikrowydruki lub przeglądarkę planów.")));
    // Each named control must exist as a child of the window.
    for (const char* n : {"MainMenu1", "Panel1", "ProgressBar1", "StatusBar1", "SpeedButton1", "SpeedButton12"})
        EXPECT_NE(s.Menu->findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(s.Menu->findChild<QWidget*>(QStringLiteral("SpeedButton1"))->toolTip(),
              QStringLiteral("Zapis danych w archiwum"));
    EXPECT_EQ(s.Menu->Akcja(QStringLiteral("MenuZapis"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(s.Menu->Akcja(QStringLiteral("MenuOdczyt"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // commands whose windows are not there are disabled, the rest not
    EXPECT_FALSE(s.Menu->Akcja(QStringLiteral("MenuNauczyciele"))->isEnabled());
    EXPECT_FALSE(s.Menu->findChild<QWidget*>(QStringLiteral("SpeedButton4"))->isEnabled());
    EXPECT_TRUE(s.Menu->Akcja(QStringLiteral("MenuZapis"))->isEnabled());
    EXPECT_FALSE(s.Menu->Akcja(QStringLiteral("MenuPlan"))->isEnabled());
    TEdytorNiby edytor;
    // Registering an editor and a teachers window must enable the matching action and button, and
    // also the plan command.
    s.Sesja->Edytor = &edytor;
    s.Menu->UstawOkno(TPolecenieMenu::Nauczyciele, [] { return true; });
    EXPECT_TRUE(s.Menu->Akcja(QStringLiteral("MenuNauczyciele"))->isEnabled());
    EXPECT_TRUE(s.Menu->findChild<QWidget*>(QStringLiteral("SpeedButton4"))->isEnabled());
    EXPECT_TRUE(s.Menu->Akcja(QStringLiteral("MenuPlan"))->isEnabled());
    // The session must not keep a pointer to the local editor once the test ends.
    s.Sesja->Edytor = nullptr;
}

// ---- closing ----

TEST(Okno, ClosingAModifiedPlanAsksAndCancelKeepsTheWindow)
{
    // Marking the plan modified by hand is enough to make closing ask.
    TStanowiskoOkna s;
    s.Menu->show();
    s.M().Prog.Zmieniony = true;
    // Queues the answer for the next question box and records its title, text and buttons.
    auto pytanie = Odpowiedz(QMessageBox::Cancel);
    EXPECT_FALSE(s.Menu->close());
    EXPECT_TRUE(pytanie->Bylo);
    EXPECT_EQ(pytanie->Tytul, QStringLiteral("Plan Zajęć 2025"));
    EXPECT_EQ(pytanie->Tekst, QStringLiteral("Zapisać zmiany na dysku?"));
    EXPECT_EQ(pytanie->Przyciski,
              (QStringList{QStringLiteral("&Tak"), QStringLiteral("&Nie"), QStringLiteral("Anuluj")}));
    EXPECT_TRUE(s.Menu->isVisible());
    EXPECT_TRUE(s.M().Prog.Zmieniony);
    // A cancelled close writes no settings file.
    EXPECT_FALSE(QFile::exists(s.Pllosa->PlikKonfiguracji()));
}

TEST(Okno, ClosingWithNoLeavesTheFileAndWritesTheSettings)
{
    TStanowiskoOkna s;
    const QString plan = s.Sciezka(QStringLiteral("plan.pln"));
    // The plan is a writable copy, so comparing its bytes shows whether closing wrote to it.
    Kopiuj(PlikPrzykladu(), plan);
    s.M().Prog.Parametry.CzytajLinieKomend({plan}, QString());
    s.Menu->show();
    const QByteArray przed = Bajty(plan);
    s.M().Prog.Zmieniony = true;
    auto pytanie = Odpowiedz(QMessageBox::No);
    EXPECT_TRUE(s.Menu->close());
    EXPECT_TRUE(pytanie->Bylo);
    EXPECT_FALSE(s.Menu->isVisible());
    // Answering No leaves the plan file byte for byte as it was, while the settings still remember
    // its name.
    EXPECT_EQ(Bajty(plan), przed);
    TKonfiguracja k;
    ASSERT_TRUE(CzytajKonfiguracje(s.Pllosa->PlikKonfiguracji(), k));
    EXPECT_EQ(k.OstatniPlan, plan);
}

TEST(Okno, ClosingAnUnmodifiedPlanAsksNothing)
{
    TStanowiskoOkna s;
    s.Menu->show();
    // No answer is queued, so the close only succeeds if no question comes up; the settings file
    // is still written.
    EXPECT_TRUE(s.Menu->close());
    EXPECT_TRUE(QFile::exists(s.Pllosa->PlikKonfiguracji()));
}

TEST(Okno, YesSavesUnderTheSaveNameAndCloses)
{
    TStanowiskoOkna s;
    const QString plan = s.Sciezka(QStringLiteral("plan.pln"));
    Kopiuj(PlikPrzykladu(), plan);
    s.M().Prog.Parametry.CzytajLinieKomend({plan}, QString());
    s.Menu->show();
    // Clears the placed lessons, so the saved file can be told apart from the copied sample.
    s.M().Prog.KasujPlan(s.M(), true, false, false);
    s.M().Prog.Zmieniony = true;
    auto pytanie = Odpowiedz(QMessageBox::Yes);
    EXPECT_TRUE(s.Menu->close());
    EXPECT_TRUE(pytanie->Bylo);
    EXPECT_FALSE(s.M().Prog.Zmieniony);
    TModel m;
    TStanOkien okna;
    // Reading the file back shows zero placed lessons and the same number of groups, so Yes saved
    // the current state under the name it was opened with.
    ASSERT_TRUE(CzytajPlan(m, okna, plan));
    EXPECT_EQ(m.Prog.SumaZajetych(m, false), 0);
    EXPECT_EQ(m.Oddzialy.Ile(), s.M().Oddzialy.Ile());
}

TEST(Okno, AFailedSaveKeepsThePlanOpenAndModified)
{
    TStanowiskoOkna s;
    const QString plan = s.Sciezka(QStringLiteral("plan.pln"));
    Kopiuj(PlikPrzykladu(), plan);
    s.M().Prog.Parametry.CzytajLinieKomend({plan}, QString());
    s.Menu->show();
    const int grup = s.M().Oddzialy.Ile();
    s.M().Prog.Zmieniony = true;
    // Points the save name into a folder that does not exist, so the save answered by Yes has to
    // fail.
    s.Pllosa->NazwaZapisu = s.Sciezka(QStringLiteral("nie-ma-takiego-folderu/plan.pln"));

    auto pytanie = Odpowiedz(QMessageBox::Yes);
    EXPECT_FALSE(s.Menu->close());
    EXPECT_TRUE(pytanie->Bylo);
    // The failed save registers code 3 and the close is refused: the window, the groups and the
    // modified flag all stay.
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{3});
    EXPECT_TRUE(s.Menu->isVisible());
    EXPECT_TRUE(s.M().Prog.Zmieniony);
    EXPECT_EQ(s.M().Oddzialy.Ile(), grup);
    // Because the close was refused, no settings are written.
    EXPECT_FALSE(QFile::exists(s.Pllosa->PlikKonfiguracji()));

    // the same before a command that would drop the plan
    WyczyscRejestrBledow();
    auto drugie = Odpowiedz(QMessageBox::Yes);
    // New asks the same question; a failed save stops it before the plan is emptied.
    s.Menu->Nowy1Click();
    EXPECT_TRUE(drugie->Bylo);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{3});
    EXPECT_EQ(s.M().Oddzialy.Ile(), grup);
    EXPECT_TRUE(s.M().Prog.Zmieniony);
}

TEST(Okno, YesWithoutASaveNameOpensTheSaveDialogAndItsCancelStops)
{
    TStanowiskoOkna s;
    s.Menu->show();
    s.M().Prog.Zmieniony = true;
    auto pytanie = Odpowiedz(QMessageBox::Yes);
    // Set by the timer, so it stays null unless the save dialog was reached.
    std::shared_ptr<QString> dialog;
    // the dialog comes up from inside the question's answer
    QTimer::singleShot(0, [&] { dialog = WybierzPlik(QString()); });
    EXPECT_FALSE(s.Menu->close());
    ASSERT_TRUE(dialog);
    // The captured text is the dialog's object name and title, proving the save dialog was the one
    // shown.
    EXPECT_EQ(*dialog, QStringLiteral("SaveDialog1|Zapis pliku z rozkładem lekcji"));
    EXPECT_TRUE(s.Menu->isVisible());
    EXPECT_TRUE(s.M().Prog.Zmieniony);
    // Cancelling the save dialog stops the close without any message and leaves the plan modified.
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

// ---- commands ----

TEST(Okno, SaveAsWritesTheChosenFileAndShowsItsName)
{
    TStanowiskoOkna s;
    s.M().Prog.Parametry.CzytajLinieKomend({PlikPrzykladu()}, QString());
    s.Menu->show();
    const QString nowy = s.Sciezka(QStringLiteral("kopia.pln"));
    // The next file dialog is answered with the new path, and the returned pointer receives the
    // dialog's description.
    auto dialog = WybierzPlik(nowy);
    EXPECT_TRUE(s.Menu->MenuZapisJakoClick());
    EXPECT_EQ(*dialog, QStringLiteral("SaveDialog1|Zapis pliku z rozkładem lekcji"));
    EXPECT_EQ(s.Menu->TekstStatusu(), nowy);
    EXPECT_EQ(s.Pllosa->NazwaZapisu, nowy);
    TModel m;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(m, okna, nowy));
    // The copy read back has as many placed lessons as the open plan.
    EXPECT_EQ(m.Prog.SumaZajetych(m, false), s.M().Prog.SumaZajetych(s.M(), false));
    // the window's own bounds travel in the file
    EXPECT_EQ(okna.Menu, PolozenieOkna(s.Menu.get()));
}

TEST(Okno, SaveAsWithTheBareNameOfAnExistingPlanAsksBeforeReplacingIt)
{
    TStanowiskoOkna s;
    s.M().Prog.Parametry.CzytajLinieKomend({PlikPrzykladu()}, QString());
    s.Menu->show();
    // The file holds "stary" so the test can see whether it was replaced.
    const QString istniejacy = s.Sciezka(QStringLiteral("kopia.pln"));
    {
        QFile f(istniejacy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    // Types "kopia" without a suffix in the save dialog and answers No to the question about
    // replacing the file.
    auto nie = ZapiszGolaNazwa(s.Folder.path(), QStringLiteral("kopia"), QMessageBox::No, s.Menu.get());
    EXPECT_FALSE(s.Menu->MenuZapisJakoClick());
    // The dialog's default suffix is "pln", and the question names the full "kopia.pln", so the
    // suffix is added before the existing file is found.
    EXPECT_EQ(nie->Przyrostek, QStringLiteral("pln"));
    EXPECT_TRUE(nie->Pytanie.contains(QStringLiteral("kopia.pln"))) << nie->Pytanie.toStdString();
    QFile f(istniejacy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Refusing the question keeps the old contents and makes Save As report failure.
    EXPECT_EQ(f.readAll(), "stary");
}

TEST(Okno, OpenAsksFirstThenReadsTheChosenFile)
{
    TStanowiskoOkna s;
    s.Menu->show();
    s.M().Prog.Zmieniony = true;
    auto pytanie = Odpowiedz(QMessageBox::No);
    std::shared_ptr<QString> dialog;
    // The outer timer runs once an event loop is running, which is the question's; the inner one
    // waits 50 ms more before queuing the open dialog's answer.
    QTimer::singleShot(0, [&] {
        // after the question: the open dialog
        QTimer::singleShot(50, [&] { dialog = WybierzPlik(PlikPrzykladu()); });
    });
    // A window named "ffnaucz" stands in for a dependent window; opening a plan must hide it.
    QWidget inny;
    inny.setObjectName(QStringLiteral("ffnaucz"));
    inny.show();
    EXPECT_TRUE(s.Menu->MenuOdczytClick());
    EXPECT_TRUE(pytanie->Bylo);
    ASSERT_TRUE(dialog);
    // The open dialog was shown after the question, and the chosen file becomes both the status
    // text and the save name.
    EXPECT_EQ(*dialog, QStringLiteral("OpenDialog1|Odczyt pliku planu lekcji"));
    EXPECT_EQ(s.Menu->TekstStatusu(), PlikPrzykladu());
    EXPECT_EQ(s.Pllosa->NazwaZapisu, PlikPrzykladu());
    EXPECT_GT(s.M().Oddzialy.Ile(), 0);
    EXPECT_FALSE(s.M().Prog.Zmieniony);
    EXPECT_FALSE(inny.isVisible());
    EXPECT_TRUE(s.Menu->isVisible());
}

TEST(Okno, OpeningADamagedFileLeavesThePlanAsItWas)
{
    TStanowiskoOkna s;
    s.M().Prog.Parametry.CzytajLinieKomend({PlikPrzykladu()}, QString());
    s.Menu->show();
    const QString zly = s.Sciezka(QStringLiteral("zly.pln"));
    QByteArray b = Bajty(PlikPrzykladu());
    // Keeping only the first half of the sample gives a file the reader must reject.
    b.truncate(b.size() / 2);
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    const int zajete = s.M().Prog.SumaZajetych(s.M(), false);
    auto dialog = WybierzPlik(zly);
    EXPECT_FALSE(s.Menu->MenuOdczytClick());
    // The failed read registers code 1, and the placed lessons, status text and save name all stay
    // as they were.
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
    EXPECT_EQ(s.M().Prog.SumaZajetych(s.M(), false), zajete);
    EXPECT_EQ(s.Menu->TekstStatusu(), PlikPrzykladu());
    EXPECT_EQ(s.Pllosa->NazwaZapisu, PlikPrzykladu());
}

TEST(Okno, NewEmptiesThePlanAndForgetsItsName)
{
    TStanowiskoOkna s;
    s.M().Prog.Parametry.CzytajLinieKomend({PlikPrzykladu()}, QString());
    s.Menu->show();
    // Takes one undo snapshot, so the test can see what New does to the undo store.
    s.Sesja->Cofanie.Zapamietaj();
    s.Menu->Nowy1Click();
    EXPECT_EQ(s.M().Oddzialy.Ile(), 0);
    EXPECT_EQ(s.M().Dni.IleMomentow, 0);
    EXPECT_EQ(s.Menu->TekstStatusu(), QString());
    EXPECT_EQ(s.Pllosa->NazwaZapisu, QString());
    // After New the undo counter reads 1 while the store holds no entries.
    EXPECT_EQ(s.Sesja->Cofanie.Licznik(), 1);
    EXPECT_EQ(s.Sesja->Cofanie.Ile(), 0);
    // the plan document stays: its start-up parameters and its undo hook
    EXPECT_TRUE(s.M().Prog.Parametry.PlikPodany);
    // Parametry still says a file was given at start-up, and the undo hook is still set, so New
    // resets the data but keeps the plan document.
    EXPECT_TRUE(static_cast<bool>(s.M().Prog.KrokCofania));
    auto* bar = s.Menu->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // With nothing placed the bar is back at zero.
    EXPECT_EQ(bar->value(), 0);
}

TEST(Okno, ClearingOnlyThePlanKeepsTheDataAndMarksItModified)
{
    TStanowiskoOkna s;
    s.M().Prog.Parametry.CzytajLinieKomend({PlikPrzykladu()}, QString());
    s.Menu->show();
    const int grup = s.M().Oddzialy.Ile();
    const int godzin = s.M().Prog.SumaGodzin(s.M());
    ASSERT_GT(s.M().Prog.SumaZajetych(s.M(), false), 0);
    // Removes only the placements: groups and lesson hours stay the same, placed lessons drop to
    // zero and the plan counts as modified.
    s.Menu->KasujTylkoPlanClick();
    EXPECT_EQ(s.M().Oddzialy.Ile(), grup);
    EXPECT_EQ(s.M().Prog.SumaGodzin(s.M()), godzin);
    EXPECT_EQ(s.M().Prog.SumaZajetych(s.M(), false), 0);
    EXPECT_TRUE(s.M().Prog.Zmieniony);
    // The engine's remaining hours equal all hours, because nothing is placed any more.
    EXPECT_EQ(s.Sesja->Plan.PozostaleGodziny(), godzin);
    // so the next close asks
    auto pytanie = Odpowiedz(QMessageBox::Cancel);
    EXPECT_FALSE(s.Menu->close());
    EXPECT_TRUE(pytanie->Bylo);
}

// ---- preconditions ----

struct TWarunekCase {
    // The description that names the test.
    const char* opis;
    // The menu handler to call, invoked through this member pointer.
    void (Tffmenu::*polecenie)();
    const char* akcja;
    // Empties parts of the model before the command runs.
    std::function<void(TModel&)> przygotuj;
    int komunikat;  // 0: none, the window opens
};

class Warunki : public ::testing::TestWithParam<TWarunekCase> {};

TEST_P(Warunki, ShowTheirMessageAndStopTheCommand)
{
    const TWarunekCase& c = GetParam();
    TStanowiskoOkna s;
    // Loads the imported plan into the model and the session's window state, so every case starts
    // with full data.
    ASSERT_TRUE(CzytajPlan(s.M(), s.Sesja->Okna, PlikZaimportowany()));
    // Messages raised while loading must not count against the command.
    WyczyscRejestrBledow();
    c.przygotuj(s.M());
    int otwarte = 0;
    if (const auto polecenie = PolecenieMenu(*s.Menu, QString::fromLatin1(c.akcja)))
        s.Menu->UstawOkno(*polecenie, [&] {
            ++otwarte;
            return true;
        });
    TEdytorNiby edytor;
    // An editor is always present, so the plan command has something to show when its
    // preconditions hold.
    s.Sesja->Edytor = &edytor;
    (s.Menu.get()->*c.polecenie)();
    s.Sesja->Edytor = nullptr;
    if (c.komunikat) {
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{c.komunikat});
        // A blocked command must register exactly its one code and open nothing; an allowed one
        // opens exactly one window or the editor.
        EXPECT_EQ(otwarte + edytor.Pokazan, 0);
    } else {
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        EXPECT_EQ(otwarte + edytor.Pokazan, 1);
    }
}

namespace {
// Each helper replaces one collection with a default-constructed, empty one.
void BezDni(TModel& m) { m.Dni = TDni(); }
void BezNauczycieli(TModel& m) { m.Nauczyciele = TNauczle(); }
void BezGrup(TModel& m) { m.Oddzialy = TOddzialy(); }
void BezPrzedmiotow(TModel& m) { m.Przedmioty = TPrzedmioty(); }
void Nic(TModel&) {}
// a curriculum cell with hours and no teacher
void BezNauczycielaWProgramie(TModel& m)
{
    // Finds the first subject and group pair with lesson hours, scanning subjects in the outer
    // loop, sets its teacher to 1000 and stops; if no pair has hours, nothing changes.
    for (int p = 0; p < m.Przedmioty.Ile(); ++p)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            if (m.Prog.Godziny(m, g, p) > 0) {
                m.Prog.UstawNauczyciela(m, g, p, 1000);
                return;
            }
}
}  // namespace

// When two collections are emptied, the code that must appear shows which check comes first: for
// the curriculum, missing subjects (26) win over missing groups (21); for the plan, missing
// teachers (15) and missing subjects (26) both win over missing groups.
INSTANTIATE_TEST_SUITE_P(
    Okno, Warunki,
    ::testing::Values(
        TWarunekCase{"teachers without lesson hours", &Tffmenu::MenuNauczycieleClick, "MenuNauczyciele", BezDni, 11},
        TWarunekCase{"teachers", &Tffmenu::MenuNauczycieleClick, "MenuNauczyciele", Nic, 0},
        TWarunekCase{"groups without lesson hours", &Tffmenu::MenuOddzialyClick, "MenuOddzialy", BezDni, 11},
        TWarunekCase{"rooms without lesson hours", &Tffmenu::MenuIzbyClick, "MenuIzby", BezDni, 11},
        TWarunekCase{"subjects without groups", &Tffmenu::MenuPrzedmiotyClick, "MenuPrzedmioty", BezGrup, 21},
        TWarunekCase{"curriculum without subjects", &Tffmenu::MenuProgClick, "MenuProg",
                     [](TModel& m) { BezGrup(m), BezPrzedmiotow(m); }, 26},
        TWarunekCase{"curriculum without groups", &Tffmenu::MenuProgClick, "MenuProg", BezGrup, 21},
        TWarunekCase{"realisation without subjects", &Tffmenu::MenuSposrealClick, "MenuSposreal", BezPrzedmiotow, 26},
        TWarunekCase{"assignment without teachers", &Tffmenu::MenuPrzydzClick, "MenuPrzydz",
                     [](TModel& m) { BezNauczycieli(m), BezPrzedmiotow(m); }, 15},
        TWarunekCase{"assignment without subjects", &Tffmenu::MenuPrzydzClick, "MenuPrzydz",
                     [](TModel& m) { BezPrzedmiotow(m), BezGrup(m); }, 26},
        TWarunekCase{"assignment", &Tffmenu::MenuPrzydzClick, "MenuPrzydz", Nic, 0},
        TWarunekCase{"plan without lesson hours", &Tffmenu::MenuPlanClick, "", BezDni, 11},
        TWarunekCase{"plan without teachers", &Tffmenu::MenuPlanClick, "",
                     [](TModel& m) { BezNauczycieli(m), BezGrup(m); }, 15},
        TWarunekCase{"plan without subjects", &Tffmenu::MenuPlanClick, "",
                     [](TModel& m) { BezPrzedmiotow(m), BezGrup(m); }, 26},
        TWarunekCase{"plan without groups", &Tffmenu::MenuPlanClick, "", BezGrup, 21},
        TWarunekCase{"plan with an incomplete assignment", &Tffmenu::MenuPlanClick, "", BezNauczycielaWProgramie, 31},
        TWarunekCase{"plan", &Tffmenu::MenuPlanClick, "", Nic, 0}),
    [](const auto& i) {
        // Same name cleaning as for the start-up cases.
        std::string n = i.param.opis;
        for (char& z : n)
            if (!std::isalnum(static_cast<unsigned char>(z)))
                z = '_';
        return n;
    });

TEST(Okno, AcceptedOptionsCloseThePlanEditor)
{
    TStanowiskoOkna s;
    QWidget edytor;
    edytor.setObjectName(QStringLiteral("ffplan"));
    edytor.show();
    bool przyjete = false;
    s.Menu->UstawOkno(TPolecenieMenu::Opcje, [&] { return przyjete; });
    s.Menu->Opcje1Click();
    // A rejected dialog leaves the plan editor window open; only an accepted one hides it.
    EXPECT_TRUE(edytor.isVisible());
    przyjete = true;
    s.Menu->Opcje1Click();
    EXPECT_FALSE(edytor.isVisible());
}

// ---- services ----

TEST(Okno, ProgressBarShowsPlacedOfAllHours)
{
    TStanowiskoOkna s;
    auto* bar = s.Menu->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // Each row gives the total, the remaining hours, and the maximum and value the bar must then
    // show.
    struct {
        int wszystkie, pozostale, maks, wartosc;
    } const przypadki[] = {{100, 30, 100, 70}, {100, 0, 100, 100},  {100, 100, 100, 0},
                           {100, 130, 100, 0}, {100, -5, 100, 100}, {0, 0, 1, 0}};
    for (const auto& p : przypadki) {
        s.Menu->UstawPostep(p.wszystkie, p.pozostale);
        EXPECT_EQ(bar->maximum(), p.maks) << p.wszystkie << "," << p.pozostale;
        EXPECT_EQ(bar->value(), p.wartosc) << p.wszystkie << "," << p.pozostale;
    }
    // the engine reports through the same bar
    EXPECT_EQ(s.Sesja->Plan.Postep, s.Menu.get());
}

TEST(Okno, DependentWindowsCloseByKind)
{
    TStanowiskoOkna s;
    const char* nazwy[] = {"ffprog", "ffspos", "ffprzydz", "ffplan", "ffnaucz"};
    struct {
        int rodzaj;
        const char* zostaja;  // one letter per window above: 1 stays visible
    } const przypadki[] = {{0, "00001"}, {4, "00001"}, {5, "10001"}, {6, "11111"}, {7, "11101"}, {8, "11111"}};
    for (const auto& p : przypadki) {
        // New windows are made for every row so each kind starts with all of them visible; they
        // are destroyed when the row ends.
        std::vector<std::unique_ptr<QWidget>> okna;
        for (const char* n : nazwy) {
            okna.push_back(std::make_unique<QWidget>());
            okna.back()->setObjectName(QString::fromLatin1(n));
            okna.back()->show();
        }
        s.Menu->ZamknijOknaZalezne(p.rodzaj);
        for (std::size_t i = 0; i < okna.size(); ++i)
            EXPECT_EQ(okna[i]->isVisible(), p.zostaja[i] == '1') << "kind " << p.rodzaj << " " << nazwy[i];
    }
}

// The plan file's dialogs, the library's own: the open and save dialogs
// start at the file last opened or saved, else in the Documents folder; the
// constraints tool's always in Documents, taking a name typed without a
// suffix as it stands.
TEST(Okno, ThePlanFileDialogsOfferPlanFilesAndStartAtTheLastFileElseInDocuments)
{
    TStanowiskoOkna s;
    s.Menu->show();
    const QString dokumenty = s.Folder.path();
    // A subfolder that holds an existing plan file, so the dialogs have a last file to start at.
    const QString plany = s.Sciezka(QStringLiteral("plany"));
    ASSERT_TRUE(QDir().mkpath(plany));
    const QString plik = plany + QStringLiteral("/rok.pln");
    {
        // An empty file is enough, since each dialog only needs a name to start at.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString filtry = QStringLiteral("Pliki Planu Lekcji (*.pln)");
    // The expected description joins fields with '|': object name, title, filters, default suffix,
    // mode words, then start folder and start file name.
    const QString odczyt = QStringLiteral("OpenDialog1|Odczyt pliku planu lekcji|") + filtry +
                           QStringLiteral(";;Wszystkie pliki (*.*)|pln|open existing own|");
    const QString zapis =
        QStringLiteral("SaveDialog1|Zapis pliku z rozkładem lekcji|") + filtry + QStringLiteral("|pln|save any own|");
    // The constraints tool's file dialog is checked against the same session.
    Tffnalozenieograniczen nalozenie(*s.Sesja);
    const struct {
        const char* opis;
        std::function<void()> otworz;
        QString oczekiwany;
    } przypadki[] = {
        {"open, nothing opened yet", [&] { s.Pllosa->WybierzPlikOdczytu(*s.Menu); },
         odczyt + dokumenty + QLatin1Char('|')},
        {"save, never saved", [&] { s.Pllosa->ZapiszPlanJako(*s.Menu); }, zapis + dokumenty + QLatin1Char('|')},
        {"open after a file",
         [&] {
             s.Pllosa->NazwaOdczytu = plik;
             s.Pllosa->WybierzPlikOdczytu(*s.Menu);
         },
         odczyt + plany + QStringLiteral("|rok.pln")},
        {"save after a file",
         [&] {
             s.Pllosa->NazwaZapisu = plik;
             s.Pllosa->ZapiszPlanJako(*s.Menu);
         },
         zapis + plany + QStringLiteral("|rok.pln")},
        {"the constraints tool", [&] { nalozenie.Button1Click(); },
         QStringLiteral("OpenDialog1|Odczyt pliku planu lekcji - podstawy pod nowy plan|") + filtry +
             QStringLiteral(";;Wszystkie pliki (*.*)||open existing own|") + dokumenty + QLatin1Char('|')},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Arranged before each opening so it captures the next dialog's description.
        const auto opis = OpiszDialogPliku();
        p.otworz();
        EXPECT_EQ(*opis, p.oczekiwany);
    }
    // cancelled: nothing was read or written, no name taken
    EXPECT_EQ(s.Pllosa->NazwaOdczytu, plik);
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}
