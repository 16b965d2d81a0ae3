#include "controls/celledi.h"
#include "engine/ui/fwsad.h"
#include "engine/wsad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>

using namespace Celledi;

namespace {

// A small institution: 2 days of 3 and 2 lesson hours, 3 groups, 2 teachers,
// 4 subjects, no rooms.
struct Uczelnia {
    TModel m;
    TWsad wsad;

    Uczelnia()
    {
        m.Dni.Dni.clear();
        for (int godzin : {3, 2}) {
            TDzien d;
            for (int i = 0; i < godzin; ++i)
                d.Godziny.push_back(TGodz{std::to_string(8 + i) + ":00"});
            m.Dni.Dni.push_back(d);
        }
        m.Dni.Przelicz();
        const char* grupy[] = {"I rok", "Łódź II", "Ślęża"};
        for (int i = 0; i < 3; ++i) {
            m.Oddzialy.Dodaj(m, i);
            m.Oddzialy[i].Nazwa = Utf8NaCp1250(grupy[i]);
        }
        const char* nauczyciele[] = {"Żak", "Kowalski"};
        for (int i = 0; i < 2; ++i) {
            m.Nauczyciele.Dodaj(m, i);
            m.Nauczyciele[i].Nazwisko = Utf8NaCp1250(nauczyciele[i]);
        }
        const char* przedmioty[] = {"Algebra", "Ćwiczenia", "Analiza", "WF"};
        for (int i = 0; i < 4; ++i) {
            m.Przedmioty.Dodaj(m, i);
            m.Przedmioty[i].Nazwa = Utf8NaCp1250(przedmioty[i]);
        }
        wsad.Podlacz(&m);
    }
};

std::string Napis(const TUCharWektor& w) { return std::string(w.Elementy().begin(), w.Elementy().end()); }

// Runs `f` once the next modal dialog is up.
void Potem(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

// A data cell of the choosing list as the grid draws it.
TTekstOczka Oczko(Tffpodwsad& p, int x, int y)
{
    TRodzajCzcionki c;
    return p.CellEdi1->PrzygotujOczko(x + 1, y + 1, 0, c);
}

bool Czerwona(const QLabel* l) { return l->palette().color(QPalette::Window) == QColor(255, 0, 0); }

}  // namespace

TEST(Wsad, CaptionsAndButtons)
{
    Uczelnia u;
    Tffwsad w(u.m, u.wsad);
    EXPECT_EQ(w.windowTitle(), "Wsad");
    EXPECT_EQ(w.objectName(), "ffwsad");
    const std::pair<const char*, const char*> przyciski[] = {
        {"Button1", "Grupy"}, {"Button2", "Godziny"}, {"Button3", "Nauczyciele"}, {"Button4", "Przedmioty"},
        {"Button5", "Sale"},  {"Button6", "Wpisz"},   {"Button7", "Anuluj"},
    };
    for (const auto& [nazwa, tekst] : przyciski) {
        auto* b = w.findChild<QPushButton*>(nazwa);
        ASSERT_NE(b, nullptr) << nazwa;
        EXPECT_EQ(b->text(), QString::fromUtf8(tekst));
    }
    const std::pair<const char*, const char*> szybkie[] = {
        {"SpeedButton1", "Zaznacz wszystko"},
        {"SpeedButton2", "Nie zaznaczaj niczego"},
        {"SpeedButton3", "Informacja o zaawansowaniu"},
    };
    for (const auto& [nazwa, tekst] : szybkie) {
        auto* b = w.findChild<QToolButton*>(nazwa);
        ASSERT_NE(b, nullptr) << nazwa;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tekst));
    }
    // the progress window is offered only once the program provides it
    EXPECT_FALSE(w.SpeedButton3->isEnabled());
    int pokazano = 0;
    w.UstawZaawansowanie([&](const QWidget&) { ++pokazano; });
    EXPECT_TRUE(w.SpeedButton3->isEnabled());
    w.SpeedButton3->click();
    EXPECT_EQ(pokazano, 1);

    const char* tytuly[] = {"Które oddziały?", "Które momenty?", "Którzy nauczyciele?", "Które przedmioty?",
                            "Które sale?"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Tffpodwsad::Tytul(k), QString::fromUtf8(tytuly[k]));
    EXPECT_EQ(ffwsad, &w);
    EXPECT_EQ(ffpodwsad, &w.Podwsad());
    EXPECT_EQ(w.Podwsad().windowTitle(), "Wsad cd ...");
}

// The counters follow the strings, red at 0; the strings are fitted to the
// model when the dialog is shown, keeping what they held.
TEST(Wsad, CountersAndTheirColours)
{
    Uczelnia u;
    u.wsad.ZaznaczObszar(1, 0, 2, 2);  // groups 1-2, slots 0-2, every teacher and subject
    Tffwsad w(u.m, u.wsad);
    bool wynik = true;
    std::string liczniki;
    std::string czerwone;
    Potem([&] {
        for (QLabel* l : {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5}) {
            liczniki += l->text().toStdString() + " ";
            czerwone += Czerwona(l) ? '1' : '0';
        }
        w.SpeedButton2->click();  // "Nie zaznaczaj niczego"
        EXPECT_EQ(w.Label3->text(), "0");
        EXPECT_TRUE(Czerwona(w.Label3));
        w.SpeedButton1->click();  // "Zaznacz wszystko"
        EXPECT_EQ(w.Label2->text(), "5");
        EXPECT_FALSE(Czerwona(w.Label2));
        EXPECT_EQ(w.Label5->text(), "0");  // no rooms at all
        EXPECT_TRUE(Czerwona(w.Label5));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    wynik = w.Pokaz(BezOkna());
    EXPECT_FALSE(wynik);
    EXPECT_EQ(liczniki, "2 3 2 4 0 ");
    EXPECT_EQ(czerwone, "00001");
    // Esc kept the edits
    EXPECT_EQ(Napis(u.wsad.Grupy), "111");
    EXPECT_EQ(Napis(u.wsad.Momenty), "11111");
}

// "Wpisz" accepts; Esc and "Anuluj" do not, and each keeps the edits; a second
// showing starts unaccepted.
TEST(Wsad, AcceptedOnlyThroughWpisz)
{
    Uczelnia u;
    u.wsad.DopasujRozmiary('1');
    Tffwsad w(u.m, u.wsad);

    Potem([&] { w.Button6->click(); });
    EXPECT_TRUE(w.Pokaz(BezOkna()));
    EXPECT_TRUE(u.wsad.Zaakceptowany);

    Potem([&] {
        w.SpeedButton2->click();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_FALSE(w.Pokaz(BezOkna()));
    EXPECT_FALSE(u.wsad.Zaakceptowany);
    EXPECT_EQ(Napis(u.wsad.Nauczyciele), "00");

    Potem([&] {
        w.SpeedButton1->click();
        w.Button7->click();
    });
    EXPECT_FALSE(w.Pokaz(BezOkna()));
    EXPECT_EQ(Napis(u.wsad.Przedmioty), "1111");

    // Enter presses no button: the dialog stays until "Wpisz"
    Potem([&] {
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        w.Button6->click();
    });
    EXPECT_TRUE(w.Pokaz(BezOkna()));
}

// Each button opens the choosing list of its kind: names in column 0, "Tak"
// and blue on the rows in the batch; an action toggles the selected rows and
// the counters follow.
TEST(Wsad, ChoosingListsOfEachKind)
{
    Uczelnia u;
    u.wsad.DopasujRozmiary('0');
    u.wsad.Grupy[1] = '1';
    u.wsad.Momenty[4] = '1';
    Tffwsad w(u.m, u.wsad);
    Tffpodwsad& p = w.Podwsad();

    struct Case {
        QPushButton* przycisk;
        const char* tytul;
        std::vector<std::string> nazwy;
        int zaznaczony;       // the row holding '1' before the edit
        const char* licznik;  // the list's counter after rows 0-1 toggled
    };
    const std::string s0 = Cp1250NaUtf8(u.m.Dni.OpisGodziny(0, 0, false, u.m.Opcje.BazaNumeracji));
    const std::string s4 = Cp1250NaUtf8(u.m.Dni.OpisGodziny(1, 1, false, u.m.Opcje.BazaNumeracji));
    const Case cases[] = {
        {w.Button1, "Które oddziały?", {"I rok", "Łódź II", "Ślęża"}, 1, "1"},
        {w.Button2, "Które momenty?", {s0, "", "", "", s4}, 4, "3"},
        {w.Button3, "Którzy nauczyciele?", {"Żak", "Kowalski"}, -1, "2"},
        {w.Button4, "Które przedmioty?", {"Algebra", "Ćwiczenia", "Analiza", "WF"}, -1, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tytul);
        std::string tytul, naglowki, licznik;
        Potem([&] {
            tytul = p.windowTitle().toStdString();
            TRodzajCzcionki f;
            naglowki = p.CellEdi1->PrzygotujOczko(1, 0, 0, f).DajTekst(0).toStdString() + "|" +
                       p.CellEdi1->PrzygotujOczko(2, 0, 0, f).DajTekst(0).toStdString();
            EXPECT_EQ(p.CellEdi1->Ily(), static_cast<int>(c.nazwy.size()));
            for (int y = 0; y < static_cast<int>(c.nazwy.size()); ++y) {
                if (!c.nazwy[static_cast<std::size_t>(y)].empty())
                    EXPECT_EQ(Oczko(p, 0, y).DajTekst(0).toStdString(), c.nazwy[static_cast<std::size_t>(y)]);
                const bool tak = y == c.zaznaczony;
                EXPECT_EQ(Oczko(p, 1, y).DajTekst(0), tak ? "Tak" : "");
                EXPECT_EQ(Oczko(p, 0, y).Podoczka[0].Kolor == 0x00FF0000, tak) << y;
                EXPECT_EQ(Oczko(p, 1, y).Podoczka[0].Kolor == 0x00FF0000, tak) << y;
            }
            // rows 0 and 1 selected, then Space: each toggles
            p.CellEdi1->UstawKursor(0, 0);
            p.CellEdi1->UstawSelection({1, 1, 2, 2});
            QTest::keyClick(p.CellEdi1, Qt::Key_Space);
            licznik = p.Label2->text().toStdString();
            QTest::keyClick(p.CellEdi1, Qt::Key_Escape);
        });
        c.przycisk->click();
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(tytul, c.tytul);
        EXPECT_EQ(naglowki, "Kto?|Zaznaczyć?");
        EXPECT_EQ(licznik, c.licznik);
    }
    EXPECT_EQ(Napis(u.wsad.Grupy), "100");
    EXPECT_EQ(Napis(u.wsad.Momenty), "11001");
    EXPECT_EQ(Napis(u.wsad.Nauczyciele), "11");
    EXPECT_EQ(Napis(u.wsad.Przedmioty), "1100");
    // the dialog's counters were refreshed after each list
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_EQ(w.Label2->text(), "3");
    EXPECT_EQ(w.Label4->text(), "2");
}

// The list's own buttons, a click on the cursor cell, the modifier keys, and
// a list without entities (no rooms).
TEST(Wsad, ChoosingListButtonsClicksAndAnEmptyKind)
{
    Uczelnia u;
    u.wsad.DopasujRozmiary('0');
    Tffwsad w(u.m, u.wsad);
    Tffpodwsad& p = w.Podwsad();

    Potem([&] {
        EXPECT_EQ(p.Label2->toolTip(), "Ile zaznaczono?");
        const std::pair<QToolButton*, const char*> szybkie[] = {
            {p.SpeedButton1, "Zaznacz wszystko"},
            {p.SpeedButton2, "Nic"},
            {p.SpeedButton3, "Informacje o zaawansowaniu"},
            {p.SpeedButton4, "Zamknij"},
        };
        for (const auto& [b, tekst] : szybkie)
            EXPECT_EQ(b->toolTip(), QString::fromUtf8(tekst));
        p.SpeedButton1->click();
        EXPECT_EQ(p.Label2->text(), "4");
        p.SpeedButton2->click();
        EXPECT_EQ(p.Label2->text(), "0");
        // Shift alone toggles nothing
        QTest::keyClick(p.CellEdi1, Qt::Key_Shift);
        EXPECT_EQ(p.Label2->text(), "0");
        // a click on the cursor cell toggles its row
        p.CellEdi1->UstawKursor(1, 2);
        p.CellEdi1->MyszWDol(2, 3, 1, 1, 1, 0);
        EXPECT_EQ(p.Label2->text(), "1");
        p.SpeedButton4->click();
    });
    w.Button4->click();
    EXPECT_EQ(Napis(u.wsad.Przedmioty), "0010");
    EXPECT_EQ(w.Label4->text(), "1");

    // no rooms: one empty row, nothing to toggle
    std::string licznik;
    Potem([&] {
        EXPECT_EQ(p.windowTitle(), "Które sale?");
        QTest::keyClick(p.CellEdi1, Qt::Key_Space);
        p.SpeedButton1->click();
        licznik = p.Label2->text().toStdString();
        EXPECT_EQ(Oczko(p, 0, 0).DajTekst(0), "");
        p.close();
    });
    w.Button5->click();
    EXPECT_EQ(licznik, "0");
    EXPECT_EQ(u.wsad.Sale.size(), 0u);
    EXPECT_TRUE(Czerwona(w.Label5));
}

// Entities added since the strings were set get '0' when the dialog shows.
TEST(Wsad, ShowingFitsTheStringsToTheModel)
{
    Uczelnia u;
    u.wsad.DopasujRozmiary('1');
    u.m.Nauczyciele.Dodaj(u.m, 2);
    u.m.Sale.Dodaj(u.m, 0);
    Tffwsad w(u.m, u.wsad);
    Potem([&] { w.Button7->click(); });
    w.Pokaz(BezOkna());
    EXPECT_EQ(Napis(u.wsad.Nauczyciele), "110");
    EXPECT_EQ(Napis(u.wsad.Sale), "0");
    EXPECT_EQ(w.Label3->text(), "2");
    EXPECT_TRUE(Czerwona(w.Label5));
    EXPECT_EQ(u.wsad.Maska.Wiersze(), 5);
    EXPECT_EQ(u.wsad.Maska.Wiersz(0).size(), 3u);
}
