// The viewer's main window over its reading module: start with and without a
// settings file, plans opened, refused and cancelled, the view items, and the
// companion buttons with windows that register under the editor's kinds.
#include "controls/celledi.h"
#include "plan/siatkiokien.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/dialogpliku.h"
#include "tests/support/modele.h"
#include "tests/viewer/stanowisko.h"
#include "viewer/core/konfiguracjaprzegladarki.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

// The sample plan's path comes from the build as a string literal. Tests that rename it or keep it
// as the remembered plan copy it into the session's temporary folder first.
QString PlikPrzykladu() { return QStringLiteral(TABULON_PRZYKLAD); }

// TABULON_TEST_DATA is a literal, so it joins "/plan/" at compile time. For example,
// Dane("zle/wersja105.pln") names TABULON_TEST_DATA "/plan/zle/wersja105.pln".
QString Dane(const QString& nazwa) { return QStringLiteral(TABULON_TEST_DATA "/plan/") + nazwa; }

// A companion window that records what it was asked.
struct TTowarzysz : IOknoPomocnicze {
    std::vector<TKursorPomocniczych> Pokazy;
    int Zamkniec = 0;
    void Pokaz(const TKursorPomocniczych& k) override { Pokazy.push_back(k); }
    void Zamknij() override { ++Zamkniec; }
};

// Writes the settings file in Documents with version 104, naming `plan` and the viewer's own grid
// layout. Callers do this before Menu().show(), so the window finds the remembered plan. A failing
// ASSERT here leaves only this helper; the calling test carries on.
void ZapiszKonfiguracje(TStanowiskoPrzegladarki& s, const QString& plan)
{
    TKonfiguracjaPrzegladarki k;
    k.PlikPlanu = plan;
    k.Menu.Uklad = UkladPrzegladarki();
    ASSERT_TRUE(ZapiszKonfiguracjePrzegladarki(s.Konfiguracja(), k, 104));
}

}  // namespace

// No settings file exists yet, so no plan opens, the grid is 1 x 1 and the guide is counted once
// at start.
TEST(OknoPrzegladarki, FirstStartShowsNoMessageNoPlanAndTheGuide)
{
    TStanowiskoPrzegladarki s;
    s.Menu().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.Menu()));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(s.Menu().windowTitle(), QStringLiteral("Przeglądarka planu 2025"));
    EXPECT_TRUE(s.Menu().TekstStatusu().isEmpty());
    EXPECT_EQ(s.Menu().CellEdi1->Ilx(), 1);
    EXPECT_EQ(s.Menu().CellEdi1->Ily(), 1);
    EXPECT_EQ(s.PokazanPrzewodnika, 1);
    // "&Info" shows it again, whatever the box says
    s.Okna->Intro->UstawWiecejNiePokazuj(true);
    s.Menu().Akcja(TPolecenieVmenu::Info)->trigger();
    EXPECT_EQ(s.PokazanPrzewodnika, 2);
    s.Menu().close();
    // closing wrote the settings file, with the guide's box
    TKonfiguracjaPrzegladarki k;
    ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(s.Konfiguracja(), k));
    EXPECT_TRUE(k.WiecejNiePokazuj);
    EXPECT_TRUE(k.PlikPlanu.isEmpty());
}

TEST(OknoPrzegladarki, TheRememberedPlanOpensAndReadingAnotherOneReplacesIt)
{
    TStanowiskoPrzegladarki s;
    const QString plan = s.Sciezka(QStringLiteral("przyklad.pln"));
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
    ZapiszKonfiguracje(s, plan);
    s.Menu().show();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(s.Menu().TekstStatusu(), plan);
    EXPECT_EQ(s.Menu().CellEdi1->Ilx(), s.M().Oddzialy.Ile());
    EXPECT_EQ(s.Menu().CellEdi1->Ily(), s.M().Dni.WidoczneMomenty);
    ASSERT_GT(s.M().Oddzialy.Ile(), 1);
    const int grup = s.M().Oddzialy.Ile();

    // refused files: messages, and the plan shown before stays (a file cut
    // after the options would read: the viewer takes nothing after them)
    const QString uciety = s.Sciezka(QStringLiteral("uciety.pln"));
    {
        // Only the first 200 bytes are copied: a cut the tests expect to be refused with message 1
        // alone.
        QFile z(plan), d(uciety);
        ASSERT_TRUE(z.open(QIODevice::ReadOnly) && d.open(QIODevice::WriteOnly));
        d.write(z.read(200));
    }
    struct TZly {
        QString plik;
        std::vector<int> komunikaty;
    };
    // Version 105 gives message 4 then 1; the cut and the missing file give 1 alone. In each case
    // the status, the group count and the loader's file name stay at the first plan.
    for (const TZly& z : {TZly{Dane(QStringLiteral("zle/wersja105.pln")), {4, 1}}, TZly{uciety, {1}},
                          TZly{s.Sciezka(QStringLiteral("brak.pln")), {1}}}) {
        SCOPED_TRACE(z.plik.toStdString());
        WyczyscRejestrBledow();
        s.Wybor = z.plik;
        s.Menu().Przycisk(TPolecenieVmenu::Odczytaj)->click();
        EXPECT_EQ(ZarejestrowaneBledy(), z.komunikaty);
        EXPECT_EQ(s.Menu().TekstStatusu(), plan);
        EXPECT_EQ(s.M().Oddzialy.Ile(), grup);
        EXPECT_EQ(s.Okna->Losa->NazwaPliku, plan);
    }
    // cancelled: nothing changes
    WyczyscRejestrBledow();
    // An empty Wybor is the hook's answer for a cancelled dialog.
    s.Wybor.clear();
    s.Menu().Akcja(TPolecenieVmenu::Odczytaj)->trigger();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(s.M().Oddzialy.Ile(), grup);

    // another plan replaces it
    const QString inny = s.Sciezka(QStringLiteral("inny.pln"));
    {
        TModel m;
        WypelnijModelBogaty(m);
        ASSERT_TRUE(ZapiszPlan(m, StanOkienBogaty(), inny));
    }
    s.Wybor = inny;
    s.Menu().Przycisk(TPolecenieVmenu::Odczytaj)->click();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(s.Menu().TekstStatusu(), inny);
    // This holds only because the rich model has a different number of groups from the sample
    // plan.
    EXPECT_NE(s.M().Oddzialy.Ile(), grup);
    EXPECT_EQ(s.Menu().CellEdi1->Ilx(), s.M().Oddzialy.Ile());

    // the settings file remembers it, with the window where it was
    s.Menu().move(40, 50);
    s.Menu().close();
    TKonfiguracjaPrzegladarki k;
    ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(s.Konfiguracja(), k));
    EXPECT_EQ(k.PlikPlanu, inny);
    // The layout written at close has one more width than the groups of the plan now shown, so it
    // follows the replacing plan.
    EXPECT_EQ(k.Menu.Uklad.Szerokosci.size(), static_cast<std::size_t>(s.M().Oddzialy.Ile() + 1));
}

// The open dialog itself (the tests answer it through a hook elsewhere): plan
// files and every file, starting at the plan shown, else in Documents.
TEST(OknoPrzegladarki, TheOpenDialogOffersPlanFilesAndStartsAtThePlanShownElseInDocuments)
{
    TStanowiskoPrzegladarki s;
    // Clearing the hook sends the command through the real dialog path, which OpiszDialogPliku
    // records as a '|'-separated text.
    s.Okna->Losa->WybierzPlik = nullptr;
    const QString plan = s.Sciezka(QStringLiteral("przyklad.pln"));
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
    // The fixed fields of that text; the start folder and the file name follow it.
    const QString poczatek = QStringLiteral("OpenDialog1|Odczyt pliku planu lekcji|Pliki Planu Lekcji (*.pln);;"
                                            "Wszystkie pliki (*.*)|pln|open existing own|");
    s.Menu().show();
    // With no current name, the dialog starts in Documents with an empty file name. With the
    // copied plan, it starts in that plan's folder with "przyklad.pln". Either way the loader's
    // name stays as it was set.
    for (const QString& biezacy : {QString(), plan}) {
        s.Okna->Losa->NazwaPliku = biezacy;
        const auto opis = OpiszDialogPliku();
        s.Menu().Akcja(TPolecenieVmenu::Odczytaj)->trigger();
        EXPECT_EQ(*opis, poczatek + (biezacy.isEmpty() ? QDir(s.Dokumenty).absolutePath() + QLatin1Char('|')
                                                       : s.Folder.path() + QStringLiteral("|przyklad.pln")));
        EXPECT_EQ(s.Okna->Losa->NazwaPliku, biezacy);
    }
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST(OknoPrzegladarki, APlanNamedOnTheCommandLineOpensWithoutSettings)
{
    const QString plan = QStringLiteral(TABULON_PRZYKLAD);
    // The command-line plan opens with no settings file in Documents.
    TStanowiskoPrzegladarki s({plan});
    s.Menu().show();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(s.Menu().TekstStatusu(), plan);
    EXPECT_GT(s.M().Oddzialy.Ile(), 0);
}

TEST(OknoPrzegladarki, ADamagedSettingsFileKeepsWhatCameBeforeAndOpensNoPlan)
{
    TStanowiskoPrzegladarki s;
    TKonfiguracjaPrzegladarki k;
    k.PlikPlanu = PlikPrzykladu();
    k.Menu.Polozenie = {30, 40, 730, 540};
    k.Menu.Uklad = UkladPrzegladarki();
    k.Menu.Uklad.DefaultSzerIo = 123;
    std::string b = BajtyKonfiguracjiPrzegladarki(k, 104);
    // Dropping the last 30 bytes damages only the rooms' sheet block. The main window's block
    // before it still applies (DefaultSzerIo 123), yet no plan opens and no message is recorded.
    b.resize(b.size() - 30);  // inside the rooms' sheet block
    {
        QFile f(s.Konfiguracja());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.data(), static_cast<qint64>(b.size()));
    }
    s.Menu().show();
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_TRUE(s.Menu().TekstStatusu().isEmpty()) << "no plan after a damaged settings file";
    EXPECT_EQ(s.M().Oddzialy.Ile(), 0);
    EXPECT_EQ(s.Menu().CellEdi1->DefaultSzerIo(), 123) << "the main window's block came before the damage";
}

TEST(OknoPrzegladarki, ViewItemsRepaintWithTheirSettings)
{
    TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
    s.Menu().show();
    auto& menu = s.Menu();
    EXPECT_FALSE(menu.Widok().Skondensowana);
    menu.Akcja(TPolecenieVmenu::Skondensowana)->trigger();
    EXPECT_TRUE(menu.Widok().Skondensowana);
    menu.Akcja(TPolecenieVmenu::PokazujNauczyciela)->trigger();
    EXPECT_FALSE(menu.Widok().PokazujNauczyciela);
    // The colour items act as one choice: picking rooms unchecks "no colour", and picking groups
    // then unchecks rooms.
    menu.Akcja(TPolecenieVmenu::SalaKolor)->trigger();
    EXPECT_EQ(menu.Widok().Kolor, TKolorowanie::Sala);
    EXPECT_FALSE(menu.Akcja(TPolecenieVmenu::BezKoloru)->isChecked());
    menu.Akcja(TPolecenieVmenu::OddzKolor)->trigger();
    EXPECT_EQ(menu.Widok().Kolor, TKolorowanie::Grupa);
    EXPECT_FALSE(menu.Akcja(TPolecenieVmenu::SalaKolor)->isChecked());
}

TEST(OknoPrzegladarki, CompanionButtonsFollowTheCursorAndReleaseWhenTheirWindowCloses)
{
    TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
    auto& menu = s.Menu();
    menu.show();
    QToolButton* nauczyciel = menu.Przycisk(TPolecenieVmenu::OknoNaucz);
    QToolButton* sale = menu.Przycisk(TPolecenieVmenu::PlanSal);
    // the wiring's windows stand aside for recording ones; a withdrawn
    // window leaves its button disabled
    ASSERT_TRUE(nauczyciel->isEnabled());
    // Withdrawing the teacher's window disables its button; installing a recording window enables
    // it again.
    menu.UstawOknoPomocnicze(TRodzajPomocniczego::MikroplanNauczyciela, nullptr);
    EXPECT_FALSE(nauczyciel->isEnabled());
    EXPECT_EQ(menu.Przycisk(TPolecenieVmenu::OknoSal)->toolTip(), QStringLiteral("Info o wolnych salach"));
    TTowarzysz oknoNauczyciela, planSal;
    menu.UstawOknoPomocnicze(TRodzajPomocniczego::MikroplanNauczyciela, &oknoNauczyciela);
    menu.UstawOknoPomocnicze(TRodzajPomocniczego::PlanSal, &planSal);
    ASSERT_TRUE(nauczyciel->isEnabled());

    // an empty slot of group 0 and a busy one
    const TModel& m = s.M();
    // Scans the visible rows of group 0 for the first empty and the first busy slot. NaBezwzgledny
    // turns a visible row into the absolute slot the windows receive.
    int pusty = -1, zajety = -1;
    for (int y = 0; y < m.Dni.WidoczneMomenty; ++y) {
        const int n = m.Oddzialy[0].Przedmioty.IleWpisow(m.Dni.NaBezwzgledny(y));
        if (n == 0 && pusty < 0)
            pusty = y;
        if (n > 0 && zajety < 0)
            zajety = y;
    }
    ASSERT_GE(pusty, 0);
    ASSERT_GE(zajety, 0);

    menu.UstawKursor(0, pusty);
    nauczyciel->click();
    ASSERT_EQ(oknoNauczyciela.Pokazy.size(), 1u);
    EXPECT_EQ(oknoNauczyciela.Pokazy.back().Nauczyciel, 1000);
    EXPECT_EQ(oknoNauczyciela.Pokazy.back().Moment, m.Dni.NaBezwzgledny(pusty));

    // Opening the rooms' sheet pushes the cursor once. Moving the cursor afterwards pushes the new
    // absolute slot to both windows. The room sent is group 0's first room entry at that slot.
    sale->click();
    ASSERT_FALSE(planSal.Pokazy.empty());
    menu.UstawKursor(0, zajety);
    const int s0 = m.Dni.NaBezwzgledny(zajety);
    EXPECT_EQ(oknoNauczyciela.Pokazy.back().Moment, s0);
    EXPECT_EQ(planSal.Pokazy.back().Moment, s0);
    EXPECT_EQ(planSal.Pokazy.back().Sala, m.Oddzialy[0].Sale.Wpis(s0, 0));

    // the rooms' sheet closed by its own close box: the button goes up and
    // the next cursor move does not open it again
    const std::size_t pokazow = planSal.Pokazy.size();
    // Stands for the sheet's own close box. The button is released and later cursor moves send it
    // nothing, though the window was told to close.
    menu.OknoZamkniete(TRodzajPomocniczego::PlanSal);
    EXPECT_FALSE(sale->isChecked());
    menu.UstawKursor(0, pusty);
    EXPECT_EQ(planSal.Pokazy.size(), pokazow);
    EXPECT_GT(planSal.Zamkniec, 0);
    // Locals are destroyed in reverse order, so both recorders go before `s`. Withdrawing them
    // here keeps the menu from holding pointers to them; withdrawal also leaves the teacher's
    // button unchecked.
    menu.UstawOknoPomocnicze(TRodzajPomocniczego::MikroplanNauczyciela, nullptr);
    menu.UstawOknoPomocnicze(TRodzajPomocniczego::PlanSal, nullptr);
    EXPECT_FALSE(nauczyciel->isChecked());
}
