// The two tools that start from another plan, as the main menu opens them:
// "Nowy w oparciu o istniejący plan" (boxes, the close button, the steps
// after "Utwórz" through the real question and file dialogs) and
// "Nałożenie ograniczeń z innego planu" (the period offered, "Start", a
// failed read). The rules themselves are the core's and tested there.
#include "gui/pl_err.h"
#include "gui/sesja.h"
#include "model/strumien.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/fnalozenieograniczen.h"
#include "planner/fsynchro.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "tests/plan/uczelnia.h"
#include "tests/planner/pomocnicze.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <set>
#include <utility>
#include <vector>

namespace {

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The planner's windows over a session in a folder of its own.
struct TPlanistaNarzedzi {
    QTemporaryDir Folder;
    TSesja Sesja;
    std::unique_ptr<TOknaPlanisty> Okna;

    TPlanistaNarzedzi()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        Okna = std::make_unique<TOknaPlanisty>(Sesja);
    }
    ~TPlanistaNarzedzi()
    {
        ZatrzymajObserwatory();
        Sesja.Model.Prog.Zmieniony = false;
        Okna.reset();
    }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }
    TModel& M() { return Sesja.Model; }
    Tffmenu& Menu() { return *Okna->Menu; }
    // A copy of the sample plan, opened as "&Odczytaj wszystko" opens it.
    QString OtworzPrzyklad(const QString& nazwa)
    {
        const QString plik = Sciezka(nazwa);
        QFile::copy(PlikPrzykladu(), plik);
        QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(Okna->Pllosa->CzytajPlan(plik, 2, false));
        Okna->Pllosa->NazwaZapisu = plik;
        Menu().UstawStatus(plik);
        return plik;
    }
    // A plan built in the test becomes the open plan.
    void Otworz(TModel&& m)
    {
        auto krok = Sesja.Model.Prog.KrokCofania;
        Sesja.Model = std::move(m);
        Sesja.Model.Prog.KrokCofania = krok;
        Sesja.PoZastapieniuPlanu();
    }
    void Polecenie(TPolecenieMenu p)
    {
        QAction* a = Menu().Akcja(p);
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
    }
};

// The slots where each teacher of the open plan teaches.
std::vector<std::set<int>> ZajeteNauczycieli(const TModel& m)
{
    std::vector<std::set<int>> z(static_cast<std::size_t>(m.Nauczyciele.Ile()));
    for (int t = 0; t < m.Nauczyciele.Ile(); ++t)
        for (int x = 0; x < m.Nauczyciele[t].Dysp.Ile(); ++x)
            if (m.Nauczyciele[t].Dysp.Zajety(x))
                z[static_cast<std::size_t>(t)].insert(x);
    return z;
}

QCheckBox* Pole(QWidget* okno, const char* nazwa) { return okno->findChild<QCheckBox*>(QString::fromLatin1(nazwa)); }

}  // namespace

// ---- a new plan from an existing one ----

// Every box is a click away from the dependency rules; the title bar's close
// button is a cancel: no question, no reading, the plan as it was.
TEST(NewPlanDialog, BoxesFollowTheRulesAndTheCloseButtonCancels)
{
    TPlanistaNarzedzi p;
    const QString plik = p.OtworzPrzyklad(QStringLiteral("stary.pln"));
    const std::string przed = BajtyPlanu(p.M(), p.Sesja.Okna);
    bool widziane = false;
    NaModalnym([&](QWidget* w) {
        auto* d = qobject_cast<Tffsynchro*>(w);
        ASSERT_NE(d, nullptr);
        widziane = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Nowy plan w oparciu o istniejący"));
        EXPECT_EQ(d->Label2->text(), QStringLiteral("Plik:"));
        EXPECT_FALSE(d->Button2->isEnabled()) << "Utwórz before a file was chosen";
        TWyborNowegoPlanu oczekiwany;
        auto zgodne = [&](const char* po) {
            for (int i = 0; i < kPolNowegoPlanu; ++i) {
                const TOpisPolaNowegoPlanu& o = OpisPolaNowegoPlanu(i);
                QCheckBox* b = Pole(w, o.Nazwa);
                ASSERT_NE(b, nullptr) << o.Nazwa;
                EXPECT_EQ(b->text(), QString::fromUtf8(o.Etykieta));
                EXPECT_EQ(b->isChecked(), oczekiwany.Zaznaczony(i)) << o.Nazwa << " after " << po;
                EXPECT_EQ(b->isEnabled(), oczekiwany.Wlaczony(i)) << o.Nazwa << " after " << po;
            }
        };
        zgodne("opening");
        // each enabled box clicked in turn walks through many states of the rules
        for (int i = 0; i < kPolNowegoPlanu; ++i) {
            const TOpisPolaNowegoPlanu& o = OpisPolaNowegoPlanu(i);
            if (!oczekiwany.Wlaczony(i))
                continue;
            Pole(w, o.Nazwa)->click();
            oczekiwany.Zaznacz(i, !oczekiwany.Zaznaczony(i));
            zgodne(o.Nazwa);
        }
        // a file chosen, then the window closed by its title bar
        WybierzPlik(plik);
        d->Button1->click();
        EXPECT_TRUE(d->Button2->isEnabled());
        w->close();
    });
    p.Polecenie(TPolecenieMenu::NowyWOparciu);
    EXPECT_TRUE(widziane);
    EXPECT_TRUE(p.Okna->Synchro->Anulowano);
    EXPECT_TRUE(BajtyPlanu(p.M(), p.Sesja.Okna) == przed);
    EXPECT_FALSE(p.Sesja.Zmieniony());
    EXPECT_EQ(p.Okna->Pllosa->NazwaZapisu, plik);
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

// With the form's boxes: the save question, the old file read, groups and
// subjects gone, every slot a teacher taught a ban, the new file saved under
// its name and the plan unmodified; the old file untouched.
TEST(NewPlanDialog, TheDefaultsKeepDaysTeachersAndRoomsAndTurnLessonsIntoBans)
{
    TPlanistaNarzedzi p;
    const QString stary = p.OtworzPrzyklad(QStringLiteral("stary.pln"));
    const QByteArray bajtyStarego = Bajty(stary);
    const auto uczyli = ZajeteNauczycieli(p.M());
    const int nauczycieli = p.M().Nauczyciele.Ile();
    const int sal = p.M().Sale.Ile();
    const int momentow = p.M().Dni.IleMomentow;
    ASSERT_GT(p.M().Oddzialy.Ile(), 0);
    p.Sesja.PoZmianie();
    const QString nowy = p.Sciezka(QStringLiteral("nowy.pln"));

    auto pytanie = std::make_shared<TPytanie>();
    NaModalnym([&, pytanie](QWidget* w) {
        auto* d = qobject_cast<Tffsynchro*>(w);
        ASSERT_NE(d, nullptr);
        const auto otwarcie = WybierzPlik(stary);
        d->Button1->click();
        EXPECT_TRUE(otwarcie->startsWith(QStringLiteral("OpenDialog1|")));
        EXPECT_EQ(d->Label2->toolTip(), QDir::toNativeSeparators(stary));
        ASSERT_TRUE(d->Button2->isEnabled());
        // then the question about the open plan, then the save-as
        NaModalnym([pytanie, nowy](QWidget* box) {
            auto* b = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(b, nullptr);
            pytanie->Bylo = true;
            pytanie->Tekst = b->text();
            b->button(QMessageBox::No)->click();
            WybierzPlik(nowy);
        });
        d->Button2->click();
    });
    p.Polecenie(TPolecenieMenu::NowyWOparciu);

    EXPECT_TRUE(pytanie->Bylo);
    EXPECT_EQ(pytanie->Tekst, QStringLiteral("Zapisać zmiany na dysku?"));
    ASSERT_TRUE(QFile::exists(nowy));
    EXPECT_EQ(Bajty(stary), bajtyStarego);
    EXPECT_FALSE(p.Sesja.Zmieniony());
    EXPECT_EQ(p.Okna->Pllosa->NazwaZapisu, nowy);
    EXPECT_EQ(p.Menu().TekstStatusu(), nowy);

    const TModel& m = p.M();
    EXPECT_EQ(m.Oddzialy.Ile(), 0);
    EXPECT_EQ(m.Przedmioty.Ile(), 0);
    EXPECT_EQ(m.Nauczyciele.Ile(), nauczycieli);
    EXPECT_EQ(m.Sale.Ile(), sal);
    EXPECT_EQ(m.Dni.IleMomentow, momentow);
    for (int t = 0; t < nauczycieli; ++t)
        for (int x : uczyli[static_cast<std::size_t>(t)]) {
            EXPECT_NE(m.Nauczyciele[t].Dysp.Znacznik(x), 0) << "teacher " << t << " slot " << x;
            EXPECT_FALSE(m.Nauczyciele[t].Dysp.Zajety(x));
        }
    // the engine follows the stripped plan
    EXPECT_EQ(p.Sesja.Plan.IleGrup(), 0);
    // and what was saved is what is open
    TModel zapisany;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(zapisany, okna, nowy));
    EXPECT_EQ(zapisany.Oddzialy.Ile(), 0);
    EXPECT_EQ(zapisany.Nauczyciele.Ile(), nauczycieli);
}

// A cancelled save-as leaves the stripped plan open and modified, and
// without the name of the plan open before: a plain save asks for one
// rather than putting the stripped plan over that file.
TEST(NewPlanDialog, ACancelledSaveAsLeavesTheStrippedPlanModifiedAndNameless)
{
    TPlanistaNarzedzi p;
    const QString otwarty = p.OtworzPrzyklad(QStringLiteral("otwarty.pln"));
    const QByteArray bajtyOtwartego = Bajty(otwarty);
    const QString stary = p.Sciezka(QStringLiteral("stary.pln"));
    ASSERT_TRUE(QFile::copy(otwarty, stary));

    NaModalnym([&](QWidget* w) {
        auto* d = qobject_cast<Tffsynchro*>(w);
        ASSERT_NE(d, nullptr);
        WybierzPlik(stary);
        d->Button1->click();
        WybierzPlik(QString());  // the save-as, cancelled
        d->Button2->click();
    });
    p.Polecenie(TPolecenieMenu::NowyWOparciu);
    EXPECT_EQ(p.M().Oddzialy.Ile(), 0);
    EXPECT_TRUE(p.Sesja.Zmieniony());
    EXPECT_TRUE(p.Okna->Pllosa->NazwaZapisu.isEmpty());
    EXPECT_TRUE(p.Menu().TekstStatusu().isEmpty());

    WybierzPlik(QString());
    EXPECT_FALSE(p.Menu().MenuZapisClick());
    EXPECT_EQ(Bajty(otwarty), bajtyOtwartego);
    EXPECT_TRUE(p.Sesja.Zmieniony());
}

// ---- constraints from another plan ----

namespace {

// The open plan: Monday to Wednesday from 1 January 2024, four hours a day,
// two teachers, one group, one room. The other plan: that Monday and
// Tuesday, six hours a day, one teacher, one group, one room.
struct TDwaPlany {
    TUczelnia Biezacy{{4, 4, 4}, 2, 1, 1};
    TUczelnia Inny{{6, 6}, 1, 1, 1};

    TDwaPlany()
    {
        Inny.m.Nauczyciele[0].Dysp.DodajWpis(Inny.Slot(1, 1), 0);  // Tuesday, hour 1
        Inny.m.Nauczyciele[0].Dysp.DodajWpis(Inny.Slot(0, 5), 0);  // hour 5: beyond the open plan's day
        Inny.m.Oddzialy[0].Retusz.Ustaw("wycieczka", 0x000000FF, static_cast<unsigned>(Inny.Slot(0, 2)));
    }
};

QDate Data(double dni) { return DataZDni(dni); }

}  // namespace

// "Odczytaj" offers the days both plans cover; "Start" bans what the other
// plan occupies there, and only for the resources it has.
TEST(ConstraintsDialog, AReadPlanOffersTheCommonDaysAndStartBansThem)
{
    TPlanistaNarzedzi p;
    TDwaPlany plany;
    const QString inny = p.Sciezka(QStringLiteral("inny.pln"));
    ASSERT_TRUE(ZapiszPlan(plany.Inny.m, TStanOkien{}, inny));
    p.Otworz(std::move(plany.Biezacy.m));
    auto slot = [&p](int dzien, int godzina) { return p.M().Dni.NrGodziny(dzien, godzina); };
    bool widziane = false;
    NaModalnym([&](QWidget* w) {
        auto* d = qobject_cast<Tffnalozenieograniczen*>(w);
        ASSERT_NE(d, nullptr);
        widziane = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Nałożenie ograniczeń z innego planu"));
        for (QWidget* c : std::initializer_list<QWidget*>{d->Button2, d->DateTimePicker1, d->DateTimePicker2})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString() << " before a read";
        for (int i = 0; i < kPolOgraniczen; ++i)
            EXPECT_TRUE(d->Pola[static_cast<std::size_t>(i)]->isChecked());

        const auto dialog = WybierzPlik(inny);
        d->Button1->click();
        EXPECT_EQ(*dialog, QStringLiteral("OpenDialog1|Odczyt pliku planu lekcji - podstawy pod nowy plan"));
        EXPECT_TRUE(d->Button2->isEnabled());
        EXPECT_TRUE(d->findChild<QGroupBox*>(QStringLiteral("GroupBox4"))->isEnabled());
        const QDate poniedzialek = Data(TUczelnia::kPoniedzialek), wtorek = Data(TUczelnia::kPoniedzialek + 1);
        EXPECT_EQ(d->DateTimePicker1->date(), poniedzialek);
        EXPECT_EQ(d->DateTimePicker2->date(), wtorek);
        EXPECT_EQ(d->DateTimePicker1->minimumDate(), poniedzialek);
        EXPECT_EQ(d->DateTimePicker2->maximumDate(), wtorek);

        d->Button2->click();
        d->Button4->click();
    });
    p.Polecenie(TPolecenieMenu::NalozenieOgraniczen);
    ASSERT_TRUE(widziane);
    EXPECT_TRUE(p.Sesja.Zmieniony());
    EXPECT_EQ(p.Okna->Nalozenie->Nalozenie(), nullptr) << "the second model goes with the dialog";

    const TModel& m = p.M();
    std::set<int> zakazy;
    for (int x = 0; x < m.Dni.IleMomentow; ++x)
        if (m.Nauczyciele[0].Dysp.Znacznik(x))
            zakazy.insert(x);
    EXPECT_EQ(zakazy, std::set<int>{slot(1, 1)}) << "Tuesday's lesson, not the sixth hour of Monday";
    // the retouch of Monday's hour 2 bans both tables of the group
    EXPECT_NE(m.Oddzialy[0].Przedmioty.Znacznik(slot(0, 2)), 0);
    EXPECT_NE(m.Oddzialy[0].Sale.Znacznik(slot(0, 2)), 0);
    // the other plan has one teacher: the second gets nothing
    for (int x = 0; x < m.Dni.IleMomentow; ++x)
        EXPECT_EQ(m.Nauczyciele[1].Dysp.Znacznik(x), 0);
}

// A file of a version the tool does not read shows message 4, then 1, and
// takes back what an earlier read enabled; the open plan stays as it was.
TEST(ConstraintsDialog, AFailedReadShowsFourThenOneAndDisablesStart)
{
    TPlanistaNarzedzi p;
    TDwaPlany plany;
    const QString inny = p.Sciezka(QStringLiteral("inny.pln"));
    ASSERT_TRUE(ZapiszPlan(plany.Inny.m, TStanOkien{}, inny));
    QByteArray stary = Bajty(inny);
    stary[kDlugoscKatalogu] = 58;  // the version byte follows the section directory
    const QString wersja58 = p.Sciezka(QStringLiteral("wersja58.pln"));
    {
        QFile f(wersja58);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stary);
    }
    p.Otworz(std::move(plany.Biezacy.m));
    const std::string przed = BajtyPlanu(p.M(), p.Sesja.Okna);
    // the messages are recorded rather than shown
    UstawUjscieBledow(nullptr);
    std::vector<int> komunikaty;
    NaModalnym([&](QWidget* w) {
        auto* d = qobject_cast<Tffnalozenieograniczen*>(w);
        ASSERT_NE(d, nullptr);
        d->Odczytaj(inny);
        EXPECT_TRUE(d->Button2->isEnabled());
        WyczyscRejestrBledow();
        d->Odczytaj(wersja58);
        komunikaty = ZarejestrowaneBledy();
        EXPECT_FALSE(d->Button2->isEnabled());
        EXPECT_FALSE(d->DateTimePicker1->isEnabled());
        d->close();
    });
    p.Polecenie(TPolecenieMenu::NalozenieOgraniczen);
    UstawUjscieBledow(p.Okna->Blad.get());
    EXPECT_EQ(komunikaty, (std::vector<int>{4, 1}));
    EXPECT_TRUE(BajtyPlanu(p.M(), p.Sesja.Okna) == przed);
    EXPECT_FALSE(p.Sesja.Zmieniony());
}
