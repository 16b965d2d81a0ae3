// The viewer's companion windows on the sample plan: each button opens its
// window, which follows the grid's cursor and lets the button go up when it
// closes; the group's week is drawn by the viewer's own cell builder; nothing
// there changes the plan; "Publikuj w Internecie" writes the groups' pages.
#include "controls/celledi.h"
#include "gui/polozenie.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pliki.h"
#include "plan/siatkiokien.h"
#include "plan/zapis/zapisplanu.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/fplhtml.h"
#include "tests/publish_ui/dialogi.h"
#include "tests/support/arkusze.h"
#include "tests/viewer/stanowisko.h"
#include "viewer/core/konfiguracjaprzegladarki.h"
#include "viewer/core/oczkoprzegladarki.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

struct TPrzegladarkaZPlanem : TStanowiskoPrzegladarki {
    TPrzegladarkaZPlanem() : TStanowiskoPrzegladarki({QStringLiteral(TABULON_PRZYKLAD)})
    {
        Menu().show();
        // a free and a busy slot of group 0
        for (int y = 0; y < M().Dni.WidoczneMomenty; ++y) {
            const int n = M().Oddzialy[0].Przedmioty.IleWpisow(M().Dni.NaBezwzgledny(y));
            if (n == 0 && Pusty < 0)
                Pusty = y;
            if (n > 0 && Zajety < 0)
                Zajety = y;
        }
    }
    std::string Bajty() const { return BajtyPlanu(Sesja->Model, Sesja->Okna); }
    int Pusty = -1, Zajety = -1;
};

QWidget* OknoRodzaju(TOknaPrzegladarki& o, TPolecenieVmenu p)
{
    switch (p) {
    case TPolecenieVmenu::OknoNaucz: return o.DyspNaucz.get();
    case TPolecenieVmenu::OknoOddz: return o.DyspOddz.get();
    case TPolecenieVmenu::OknoSal: return o.DyspSala.get();
    case TPolecenieVmenu::PlanNaucz: return o.PlanNaucz.get();
    default: return o.PlanSal.get();
    }
}

}  // namespace

TEST(TowarzyszePrzegladarki, EachButtonOpensItsWindowWhichFollowsTheCursorAndReleasesTheButton)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Zajety, 0);
    ASSERT_GE(s.M().Oddzialy.Ile(), 2);
    auto& menu = s.Menu();
    for (TPolecenieVmenu p : {TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::OknoOddz, TPolecenieVmenu::OknoSal,
                              TPolecenieVmenu::PlanNaucz, TPolecenieVmenu::PlanSal}) {
        SCOPED_TRACE(static_cast<int>(p));
        QToolButton* b = menu.Przycisk(p);
        QWidget* okno = OknoRodzaju(*s.Okna, p);
        ASSERT_TRUE(b->isEnabled());
        menu.UstawKursor(0, s.Zajety);
        b->click();
        EXPECT_TRUE(okno->isVisible());
        // closed by its own close box: the button goes up and stays so
        okno->close();
        EXPECT_FALSE(b->isChecked());
        menu.UstawKursor(1, s.Zajety);
        EXPECT_FALSE(okno->isVisible());
        // the button down again, then up: the window closes
        b->click();
        EXPECT_TRUE(okno->isVisible());
        b->click();
        EXPECT_FALSE(okno->isVisible());
    }

    // the group's week follows the cursor's group; the teacher's week the
    // curriculum teacher of the cell, none for an empty slot
    menu.Przycisk(TPolecenieVmenu::OknoOddz)->click();
    menu.Przycisk(TPolecenieVmenu::OknoNaucz)->click();
    menu.UstawKursor(1, s.Zajety);
    EXPECT_EQ(s.Okna->DyspOddz->Encja(), 1);
    menu.UstawKursor(0, s.Zajety);
    EXPECT_EQ(s.Okna->DyspOddz->Encja(), 0);
    EXPECT_NE(s.Okna->DyspNaucz->Encja(), kBrakIndeksu);
    if (s.Pusty >= 0) {
        menu.UstawKursor(0, s.Pusty);
        EXPECT_EQ(s.Okna->DyspNaucz->Encja(), kBrakIndeksu);
    }
}

// A click on the cursor cell of a micro-plan or a sheet moves the main
// window's cursor to the group of the cell's first lesson at its slot: the
// main window's columns are the groups and its rows the shown slots.
TEST(TowarzyszePrzegladarki, AJumpFromAMicroPlanOrASheetGoesToTheGroupAndSlotOfTheCell)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Zajety, 0);
    auto& menu = s.Menu();
    const int moment = s.M().Dni.NaBezwzgledny(s.Zajety);
    for (TPolecenieVmenu p : {TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::PlanNaucz}) {
        SCOPED_TRACE(static_cast<int>(p));
        menu.UstawKursor(0, s.Zajety);
        const int t = KursorPrzegladarki(s.M(), 0, s.Zajety).Nauczyciel;
        ASSERT_TRUE(t >= 0 && t < s.M().Nauczyciele.Ile());
        const int g = s.M().Nauczyciele[t].Dysp.Wpis(moment, 0);
        menu.Przycisk(p)->click();
        auto* okno = dynamic_cast<TOknoSiatki*>(OknoRodzaju(*s.Okna, p));
        ASSERT_NE(okno, nullptr);
        // the window has put its cursor on the teacher's cell at that slot
        const int x = okno->CellEdi1->Kurx(), y = okno->CellEdi1->Kury();
        if (p == TPolecenieVmenu::OknoNaucz)
            s.Okna->DyspNaucz->Skocz(x, y);
        else
            s.Okna->PlanNaucz->Skocz(x, y);
        EXPECT_EQ(menu.CellEdi1->Kurx(), g);
        EXPECT_EQ(menu.CellEdi1->Kury(), s.Zajety);
        menu.Przycisk(p)->click();
    }
}

TEST(TowarzyszePrzegladarki, TheGroupsWeekIsDrawnByTheViewersCellBuilder)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Zajety, 0);
    auto& menu = s.Menu();
    // the editor's cells would carry the "*" of a subject's last lesson
    s.M().Opcje.EksponujOstatnie = 1;
    menu.Akcja(TPolecenieVmenu::Skondensowana)->trigger();
    menu.UstawKursor(0, s.Zajety);
    menu.Przycisk(TPolecenieVmenu::OknoOddz)->click();
    auto& mp = s.Okna->DyspOddz->Mikroplan();
    const Celledi::TCellEdi& siatka = *s.Okna->DyspOddz->CellEdi1;
    int zajetych = 0;
    for (int x = 0; x < siatka.Ilx(); ++x)
        for (int y = 0; y < siatka.Ily(); ++y) {
            const int moment = mp.Moment(x, y);
            if (moment < 0)
                continue;
            TTekstOczka okna, widoku;
            mp.Oczko(x, y, okna);
            menu.tekst_oczka(widoku, 0, moment);
            ASSERT_EQ(okna.IlePodoczek(), widoku.IlePodoczek());
            for (int k = 0; k < okna.IlePodoczek(); ++k) {
                const auto& a = okna.Podoczka[static_cast<std::size_t>(k)];
                const auto& b = widoku.Podoczka[static_cast<std::size_t>(k)];
                EXPECT_EQ(a.Tekst.toStdString(), b.Tekst.toStdString()) << "slot " << moment;
                EXPECT_EQ(a.Kolor, b.Kolor) << "slot " << moment;
                EXPECT_FALSE(a.Tekst.contains(QLatin1Char('*')));
            }
            zajetych += s.M().Oddzialy[0].Przedmioty.IleWpisow(moment) > 0;
        }
    EXPECT_GT(zajetych, 0);
}

TEST(TowarzyszePrzegladarki, BansAndRetouchesChangeNothing)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Pusty, 0) << "the sample needs a free slot of group 0";
    auto& menu = s.Menu();
    const std::string przed = s.Bajty();
    menu.UstawKursor(0, s.Pusty);
    for (TPolecenieVmenu p : {TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::OknoOddz, TPolecenieVmenu::OknoSal,
                              TPolecenieVmenu::PlanNaucz, TPolecenieVmenu::PlanSal})
        menu.Przycisk(p)->click();
    auto& o = *s.Okna;
    EXPECT_FALSE(o.DyspOddz->SpeedButton1->isEnabled());
    EXPECT_FALSE(o.DyspOddz->SpeedButton5->isEnabled());
    EXPECT_FALSE(o.PlanNaucz->SpeedButton7->isEnabled());
    EXPECT_FALSE(o.PlanSal->SpeedButton4->isEnabled());
    // the commands and the Z key, whatever reaches them
    for (Tffdyspuniwer* w :
         {static_cast<Tffdyspuniwer*>(o.DyspOddz.get()), static_cast<Tffdyspuniwer*>(o.DyspNaucz.get()),
          static_cast<Tffdyspuniwer*>(o.DyspSala.get())}) {
        w->ZakazWpisu();
        w->Retuszuj();
        QTest::keyClick(w->CellEdi1, Qt::Key_Z);
    }
    for (TOknoArkusza* w :
         {static_cast<TOknoArkusza*>(o.PlanNaucz.get()), static_cast<TOknoArkusza*>(o.PlanSal.get())}) {
        w->ZakazWpisu();
        w->Retuszuj();
        QTest::keyClick(w->CellEdi1, Qt::Key_Z);
    }
    EXPECT_FALSE(s.Sesja->Zmieniony());
    EXPECT_EQ(s.Bajty(), przed);
}

TEST(TowarzyszePrzegladarki, TeacherAndGroupCaptionsAreTheNameAloneAndTitleTheirWebPage)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Zajety, 0);
    auto& menu = s.Menu();
    auto& o = *s.Okna;
    menu.UstawKursor(0, s.Zajety);
    for (TPolecenieVmenu p : {TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::OknoOddz, TPolecenieVmenu::OknoSal})
        menu.Przycisk(p)->click();
    const int n = o.DyspNaucz->Encja();
    ASSERT_NE(n, kBrakIndeksu);
    const TModel& m = s.M();
    const QString naucz = Cp1250NaQString(m.Nauczyciele[n].Opis(ImiePrzedNazwiskiem(m)));
    EXPECT_EQ(o.DyspNaucz->windowTitle(), naucz);
    EXPECT_EQ(o.DyspOddz->windowTitle(), Cp1250NaQString(m.Oddzialy[0].Nazwa));
    EXPECT_EQ(o.DyspSala->windowTitle(), Cp1250NaQString(m.Sale[o.DyspSala->Encja()].Nazwa));
    // following the cursor keeps it so
    menu.UstawKursor(1, s.Zajety);
    EXPECT_EQ(o.DyspOddz->windowTitle(), Cp1250NaQString(m.Oddzialy[1].Nazwa));

    // "Publikuj w Internecie": the caption is the page's title and introduction
    for (Tffdyspuniwer* w :
         {static_cast<Tffdyspuniwer*>(o.DyspNaucz.get()), static_cast<Tffdyspuniwer*>(o.DyspOddz.get())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QString tytul, wstep;
        NaModalnym([&](QWidget* d) {
            tytul = o.Html->Edit1->text();
            wstep = o.Html->Memo1->toPlainText();
            static_cast<QDialog*>(d)->reject();
        });
        w->SpeedButton4->click();
        EXPECT_EQ(tytul, w->windowTitle());
        EXPECT_EQ(wstep, w->windowTitle());
        EXPECT_FALSE(tytul.contains(QLatin1Char('(')));
    }
}

TEST(TowarzyszePrzegladarki, TheSheetsHaveNoBanRetouchSpreadsheetWordOrCalendarButtons)
{
    TPrzegladarkaZPlanem s;
    auto& o = *s.Okna;
    s.Menu().Przycisk(TPolecenieVmenu::PlanNaucz)->click();
    s.Menu().Przycisk(TPolecenieVmenu::PlanSal)->click();
    for (TOknoArkusza* w :
         {static_cast<TOknoArkusza*>(o.PlanNaucz.get()), static_cast<TOknoArkusza*>(o.PlanSal.get())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w->isVisible());
        for (QToolButton* b : {w->SpeedButton7, w->SpeedButton4, w->SpeedButton5, w->SpeedButton6, w->SpeedButton18})
            if (b)
                EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        for (QToolButton* b : {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3})
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    }
    EXPECT_NE(o.PlanNaucz->SpeedButton18, nullptr);
}

TEST(TowarzyszePrzegladarki, PublishingWritesEveryGroupsPage)
{
    TPrzegladarkaZPlanem s;
    auto& menu = s.Menu();
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("plan.html"));
    bool opublikowano = false;
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, s.Okna->PlHtml.get());
        EXPECT_EQ(s.Okna->PlHtml->Rodzaj(), Publikacja::kPublGrupy);
        WybierzPlik(plik, w);
        opublikowano = s.Okna->PlHtml->Button1Click();
        static_cast<QDialog*>(w)->reject();
    });
    ASSERT_TRUE(menu.Przycisk(TPolecenieVmenu::Publikuj)->isEnabled());
    menu.Przycisk(TPolecenieVmenu::Publikuj)->click();
    ASSERT_TRUE(opublikowano) << s.Okna->PlHtml->OstatniBlad.toStdString();
    QStringList oczekiwane{QStringLiteral("plan.html")};
    for (int g = 0; g < s.M().Oddzialy.Ile(); ++g)
        oczekiwane << Publikacja::NazwaStronyPlanu(Publikacja::kPublGrupy, g);
    QStringList jest = QDir(folder.path()).entryList(QDir::Files);
    oczekiwane.sort();
    jest.sort();
    EXPECT_EQ(jest, oczekiwane);
    EXPECT_FALSE(s.Sesja->Zmieniony());
}

// Opened the first time in a run, each sheet shows the teacher (room) and
// slot of the cursor's cell, though the layout record the settings file
// brought (the form's 5 x 5 cells, applied as the sheet first shows) holds
// fewer columns and rows than the cursor's.
TEST(TowarzyszePrzegladarki, EachSheetOpenedFirstShowsTheCursorsTeacherOrRoomAndSlotBeyondItsRecord)
{
    TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
    TKonfiguracjaPrzegladarki k;
    k.Menu.Uklad = UkladPrzegladarki();
    for (TStanArkusza* a : {&k.PlanNaucz, &k.PlanSal}) {
        a->Ramka.Uklad = UkladOkna(kOknoPlanNaucz);
        a->Ramka.Uklad.rok = 2005;
    }
    const int kolumn = static_cast<int>(k.PlanNaucz.Ramka.Uklad.Szerokosci.size());
    const int wierszy = static_cast<int>(k.PlanNaucz.Ramka.Uklad.Wysokosci.size());
    ASSERT_TRUE(ZapiszKonfiguracjePrzegladarki(s.Konfiguracja(), k, 104));
    auto& menu = s.Menu();
    menu.show();
    ASSERT_TRUE(s.Okna->PlanNaucz->StanOczekuje());

    // a cell whose teacher, room and slot all lie beyond the record's counts
    TKursorPrzegladarki kursor;
    int x = -1, y = -1;
    for (int wiersz = wierszy; wiersz < s.M().Dni.WidoczneMomenty && x < 0; ++wiersz)
        for (int g = 0; g < s.M().Oddzialy.Ile() && x < 0; ++g) {
            const TKursorPrzegladarki c = KursorPrzegladarki(s.M(), g, wiersz);
            if (c.Jest && c.Nauczyciel >= kolumn && c.Nauczyciel < s.M().Nauczyciele.Ile() && c.Sala >= kolumn &&
                c.Sala < s.M().Sale.Ile()) {
                kursor = c;
                x = g;
                y = wiersz;
            }
        }
    ASSERT_GE(x, 0) << "the sample has no lesson beyond the record's counts";
    menu.UstawKursor(x, y);
    struct Przypadek {
        TPolecenieVmenu przycisk;
        TOknoArkusza* arkusz;
        int encja;
    } przypadki[] = {
        {TPolecenieVmenu::PlanNaucz, s.Okna->PlanNaucz.get(), kursor.Nauczyciel},
        {TPolecenieVmenu::PlanSal, s.Okna->PlanSal.get(), kursor.Sala},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.arkusz->objectName().toStdString());
        menu.Przycisk(c.przycisk)->click();
        ASSERT_TRUE(c.arkusz->isVisible());
        EXPECT_FALSE(c.arkusz->StanOczekuje());
        EXPECT_EQ(c.arkusz->Arkusz().Encja(c.arkusz->CellEdi1->Kurx()), c.encja);
        EXPECT_EQ(c.arkusz->Arkusz().Moment(c.arkusz->CellEdi1->Kury()), kursor.Moment);
    }
}

// The viewer has no tables of its own: the sheets compare names and labels
// with the cell colour of the tables' grids as their forms set them. A day,
// teacher or room of that colour shows the header colour; one of another
// colour keeps its own.
TEST(TowarzyszePrzegladarki, TheSheetsCompareNamesAndLabelsWithTheTablesGridColours)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.M().Nauczyciele.Ile(), 2);
    ASSERT_GE(s.M().Sale.Ile(), 2);
    ASSERT_GE(s.M().Dni.WidoczneDni, 2);
    ASSERT_EQ(s.M().Dni.PierwszyWidocznyDzien, 0);
    constexpr TColor kInny = 0x00123456;
    s.M().Dni.Dni[0].Kolor = UkladOkna(kOknoDni).OczkoKolor;
    s.M().Dni.Dni[1].Kolor = kInny;
    s.M().Nauczyciele[0].Kolor = UkladOkna(kOknoNaucz).OczkoKolor;
    s.M().Nauczyciele[1].Kolor = kInny;
    s.M().Sale[0].Kolor = UkladOkna(kOknoSale).OczkoKolor;
    s.M().Sale[1].Kolor = kInny;
    s.Menu().Przycisk(TPolecenieVmenu::PlanNaucz)->click();
    s.Menu().Przycisk(TPolecenieVmenu::PlanSal)->click();

    SprawdzKoloryNaglowkow(*s.Okna->PlanNaucz, *s.Okna->PlanSal, s.M());
}

TEST(TowarzyszePrzegladarki, TheirStatesComeFromAndGoToTheSettingsFile)
{
    TKonfiguracjaPrzegladarki k;
    {
        TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
        k.Menu.Uklad = UkladPrzegladarki();
        k.PlanSal.Ukryj = true;
        k.DyspOddz.NaWierzchu = false;
        ASSERT_TRUE(ZapiszKonfiguracjePrzegladarki(s.Konfiguracja(), k, 104));
        auto& menu = s.Menu();
        menu.show();
        menu.Przycisk(TPolecenieVmenu::PlanSal)->click();
        menu.Przycisk(TPolecenieVmenu::OknoOddz)->click();
        EXPECT_TRUE(s.Okna->PlanSal->CheckBox1->isChecked());
        EXPECT_FALSE(s.Okna->DyspOddz->CheckBox1->isChecked());
        s.Okna->PlanSal->CheckBox1->setChecked(false);
        s.Okna->DyspOddz->CheckBox1->setChecked(true);
        menu.close();
        k = {};
        ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(s.Konfiguracja(), k));
    }
    EXPECT_FALSE(k.PlanSal.Ukryj);
    EXPECT_TRUE(k.DyspOddz.NaWierzchu);
}

// A settings file cut short: every record before the cut is applied, each
// window's bounds included, and nothing after it. At the close a window that
// was neither shown nor brought by the file is written with the bounds it
// starts with, never an empty rectangle.
TEST(TowarzyszePrzegladarki, ASettingsFileCutShortKeepsEveryRecordBeforeTheCut)
{
    TKonfiguracjaPrzegladarki k;
    k.PlikPlanu = QStringLiteral(TABULON_PRZYKLAD);
    k.Menu.Polozenie = {30, 40, 730, 540};
    k.Menu.Uklad = UkladPrzegladarki();
    k.Menu.Uklad.DefaultSzerIo = 123;
    TOknoNaWierzchu* dysp[] = {&k.DyspSala, &k.DyspOddz, &k.DyspNaucz};
    for (int i = 0; i < 3; ++i) {
        dysp[i]->Ramka.Polozenie = {100 + 10 * i, 120, 600 + 10 * i, 420};
        dysp[i]->Ramka.Uklad = UkladOkna(kOknoDyspSala);
        dysp[i]->Ramka.Uklad.DefaultSzerIo = 91;
        dysp[i]->NaWierzchu = false;
    }
    k.PlanNaucz.Ramka.Polozenie = {200, 220, 900, 720};
    k.PlanSal.Ramka.Polozenie = {210, 230, 910, 730};
    const std::string b = BajtyKonfiguracjiPrzegladarki(k, 104);
    auto dlugosc = [](auto zapisz) {
        TStrumienZapisu s;
        zapisz(s);
        return s.Dane().size();
    };
    const std::size_t poPolozeniuMenu = 1 + 1 + static_cast<std::size_t>(BajtyNazwy(k.PlikPlanu).size()) + 16;
    const std::size_t poMenu =
        poPolozeniuMenu + dlugosc([&](TStrumienZapisu& s) { ZapiszUklad2005(s, k.Menu.Uklad, 104); });
    const std::size_t blokSali = dlugosc([&](TStrumienZapisu& s) { ZapiszRekord(s, k.DyspSala); });

    struct Przypadek {
        const char* opis;
        std::size_t dlugosc;
        int menuOdczytane;   // 0 nothing, 1 bounds, 2 bounds and grid
        int dyspCalych;      // availability windows read whole
        bool nastepnaRamka;  // and the bounds of the next one
    } przypadki[] = {
        {"inside the main grid", poPolozeniuMenu + 10, 1, 0, false},
        {"inside the room window's bounds", poMenu + 8, 2, 0, false},
        {"inside the group window's grid", poMenu + blokSali + 16 + 30, 2, 1, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TKonfiguracjaPrzegladarki z;
        {
            TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
            {
                QFile f(s.Konfiguracja());
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(b.data(), static_cast<qint64>(p.dlugosc));
            }
            auto& menu = s.Menu();
            menu.show();
            EXPECT_TRUE(ZarejestrowaneBledy().empty());
            const TPolozenie gdzie = PolozenieOkna(&menu);
            EXPECT_EQ(gdzie == k.Menu.Polozenie, p.menuOdczytane >= 1);
            EXPECT_EQ(menu.CellEdi1->DefaultSzerIo() == 123, p.menuOdczytane >= 2);

            Tffdyspuniwer* okna[] = {s.Okna->DyspSala.get(), s.Okna->DyspOddz.get(), s.Okna->DyspNaucz.get()};
            const TPolecenieVmenu przyciski[] = {TPolecenieVmenu::OknoSal, TPolecenieVmenu::OknoOddz};
            for (int i = 0; i < 2; ++i) {
                menu.Przycisk(przyciski[i])->click();
                ASSERT_TRUE(okna[i]->isVisible());
                const bool cale = i < p.dyspCalych;
                const bool ramka = cale || (i == p.dyspCalych && p.nastepnaRamka);
                EXPECT_EQ(PolozenieOkna(okna[i]) == dysp[i]->Ramka.Polozenie, ramka) << i;
                EXPECT_EQ(okna[i]->CellEdi1->DefaultSzerIo() == 91, cale) << i;
                EXPECT_EQ(okna[i]->CheckBox1->isChecked(), !cale) << i;
            }
            menu.close();
            ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(s.Konfiguracja(), z));
            // never shown: the teacher's window and the two sheets
            EXPECT_EQ(z.DyspNaucz.Ramka.Polozenie, PolozenieDomyslne(s.Okna->DyspNaucz.get()));
            EXPECT_EQ(z.PlanNaucz.Ramka.Polozenie, PolozenieDomyslne(s.Okna->PlanNaucz.get()));
            EXPECT_EQ(z.PlanSal.Ramka.Polozenie, PolozenieDomyslne(s.Okna->PlanSal.get()));
            EXPECT_EQ(z.DyspSala.Ramka.Polozenie, PolozenieOkna(okna[0]));
        }
        for (const TPolozenie& r :
             {z.Menu.Polozenie, z.DyspSala.Ramka.Polozenie, z.DyspOddz.Ramka.Polozenie, z.DyspNaucz.Ramka.Polozenie,
              z.PlanNaucz.Ramka.Polozenie, z.PlanSal.Ramka.Polozenie})
            EXPECT_TRUE(PolozenieUzyteczne(r));
    }
}
