#include "dataentry/ui/fcsv.h"
#include "dataentry/ui/fkontrol.h"
#include "engine/plan.h"
#include "model/blad.h"
#include "model/model.h"
#include "tests/support/danecsv.h"
#include "tests/support/sekcje.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

QString Folder(const char* nazwa) { return FolderCsvTestu(nazwa); }

std::vector<std::string> Etykiety(const Tffcsv& w)
{
    std::vector<std::string> v;
    for (const QLabel* l : w.Liczby)
        v.push_back(l->text().toStdString());
    return v;
}

const std::vector<std::string> kProbka = {"5", "12", "20", "25", "4", "10", "300", "94"};

struct Okno {
    TModel m;
    TPlan plan{m};
    Tffkontrola kontrola{m, plan};
    Tffcsv w{m, &kontrola};
    int poImporcie = 0;

    Okno()
    {
        w.PoImporcie = [this] { ++poImporcie; };
        WyczyscRejestrBledow();
    }
    void Importuj(const char* folder)
    {
        w.Folder = Folder(folder);
        w.Button2->click();
    }
};

}  // namespace

TEST(CsvOkno, CaptionsAndTexts)
{
    Okno o;
    Tffcsv& w = o.w;
    EXPECT_EQ(w.objectName(), "ffcsv");
    EXPECT_EQ(ffcsv, &w);
    EXPECT_EQ(w.windowTitle(), "Import danych z rodziny plików csv");
    const std::pair<const char*, const char*> etykiety[] = {
        {"Label1", "1."},
        {"Label2", "Zapisz dotychczasową pracę, bo w wyniku niniejszego importu ją stracisz!"},
        {"Label3", "2."},
        {"Label4", "Importuj dane przygotowane w rodzinie plików csv."},
        {"Label5", "3."},
        {"Label6", "Sprawdź poprawność danych, przeczytanych z plików csv."},
        {"Label7", "dni_i_godziny.csv"},
        {"Label8", "grupy.csv"},
        {"Label9", "nauczyciele.csv"},
        {"Label10", "przedmioty.csv"},
        {"Label11", "zespoly.csv"},
        {"Label12", "izby.csv"},
        {"Label13", "program_nauczania.csv"},
        {"Label14", "przydzial_czynnosci.csv"},
    };
    for (const auto& [nazwa, tekst] : etykiety) {
        auto* l = w.findChild<QLabel*>(nazwa);
        ASSERT_NE(l, nullptr) << nazwa;
        EXPECT_EQ(l->text(), QString::fromUtf8(tekst)) << nazwa;
    }
    for (int i = 15; i <= 22; ++i) {
        auto* l = w.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->text(), "0");
    }
    const std::pair<const char*, const char*> przyciski[] = {
        {"Button1", "Zapisz"}, {"Button2", "Importuj"}, {"Button3", "Sprawdź"}, {"Button4", "Zamknij"}};
    for (const auto& [nazwa, tekst] : przyciski) {
        auto* b = w.findChild<QPushButton*>(nazwa);
        ASSERT_NE(b, nullptr) << nazwa;
        EXPECT_EQ(b->text(), QString::fromUtf8(tekst));
    }
}

// The sample institution: each file's count beside its name, the main
// window's follow-up (which marks the plan modified) run once; the window is
// not modal.
TEST(CsvOkno, ImportOfTheSampleInstitution)
{
    Okno o;
    o.w.Pokaz();
    EXPECT_TRUE(o.w.isVisible());
    EXPECT_FALSE(o.w.isModal());
    EXPECT_FALSE(o.m.Prog.Zmieniony);

    o.Importuj("csv");
    EXPECT_EQ(Etykiety(o.w), kProbka);
    // the main window's follow-up marks the plan
    EXPECT_EQ(o.poImporcie, 1);
    EXPECT_EQ(o.m.Oddzialy.Ile(), 12);
    EXPECT_EQ(o.m.Nauczyciele.Ile(), 20);
    EXPECT_TRUE(ZarejestrowaneBledy().empty());

    // a second import gives the same counts, not twice as many records
    o.Importuj("csv");
    EXPECT_EQ(Etykiety(o.w), kProbka);
    EXPECT_EQ(o.m.Oddzialy.Ile(), 12);

    o.w.Button4->click();
    EXPECT_FALSE(o.w.isVisible());
}

// A refused import shows its numbered message, leaves the open plan exactly
// as it was (modified flag included) and shows the counts its steps reached;
// the labels of the files it never read keep what they showed.
TEST(CsvOkno, RefusedImportLeavesThePlanAsItWas)
{
    struct Case {
        const char* folder;
        int blad;
        std::vector<std::string> etykiety;
    } cases[] = {
        {"csv-dzien26", 6, {"2", "12", "20", "25", "4", "10", "300", "94"}},
        {"csv-601nauczycieli", 12, {"5", "12", "600", "25", "4", "10", "300", "94"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        Okno o;
        o.Importuj("csv");
        o.m.Prog.Zmieniony = false;
        const std::string przed = Sekcje(o.m);
        WyczyscRejestrBledow();

        o.Importuj(c.folder);
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{c.blad});
        EXPECT_EQ(Sekcje(o.m), przed);
        EXPECT_FALSE(o.m.Prog.Zmieniony);
        EXPECT_EQ(o.poImporcie, 1);
        EXPECT_EQ(Etykiety(o.w), c.etykiety);
    }
}

// A file that is not there empties what it fills, and its label says so.
TEST(CsvOkno, MissingFileIsNamedBesideItsCount)
{
    Okno o;
    o.Importuj("csv-bez-grup");
    const std::vector<std::string> oczekiwane = {"5", "0 (brak pliku)", "20", "25", "0", "10", "0", "0"};
    EXPECT_EQ(Etykiety(o.w), oczekiwane);
    EXPECT_EQ(o.m.Oddzialy.Ile(), 0);

    // an empty folder name reads "csv" in the working folder
    o.w.Folder.clear();
    EXPECT_TRUE(o.w.BiezacyFolder().endsWith(QStringLiteral("/csv/")));
}

// "Zapisz" saves through the main window, "Sprawdź" runs the data check over
// the imported plan.
TEST(CsvOkno, SaveAndCheckButtons)
{
    Okno o;
    o.w.Pokaz();
    EXPECT_FALSE(o.w.Button1->isEnabled());  // nothing to save with
    o.w.hide();
    int zapisy = 0;
    o.w.ZapiszJako = [&] {
        ++zapisy;
        return true;
    };
    o.w.Pokaz();
    ASSERT_TRUE(o.w.Button1->isEnabled());
    o.w.Button1->click();
    EXPECT_EQ(zapisy, 1);

    o.Importuj("csv");
    std::string wiersz0, wiersz2;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(!o.kontrola.Oczekuje() && !o.kontrola.Trwa());
        wiersz0 = o.kontrola.Kontrola().Wynik[0];
        wiersz2 = o.kontrola.Kontrola().Wynik[2];
        o.kontrola.SpeedButton1->click();
    });
    o.w.Button3->click();
    EXPECT_FALSE(o.kontrola.isVisible());
    EXPECT_EQ(wiersz0.substr(0, 4), "OK (");
    EXPECT_EQ(wiersz2, "OK (12)");
}
