#pragma once
// What the tests of the institution's windows share: the planner's windows
// built by the program's own wiring in a folder of their own, the numbered
// messages recorded instead of shown, and answers for the add-count dialog
// and the pick list from inside their modal loops.

#include "controls/celledi.h"
#include "dataentry/ui/fdaneuniwer.h"
#include "dataentry/ui/fdni.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "dataentry/ui/fprzedm.h"
#include "dataentry/ui/fsale.h"
#include "dataentry/ui/fzesp.h"
#include "gui/fdodaj.h"
#include "gui/flistaa.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/zmianydni.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "tests/planner/pomocnicze.h"
#include "tests/support/sekcje.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

struct TPlanistaUczelni {
    QTemporaryDir Folder;
    TSesja Sesja;
    std::unique_ptr<TOknaPlanisty> Okna;

    TPlanistaUczelni()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        Okna = std::make_unique<TOknaPlanisty>(Sesja);
        // the messages are recorded, not shown (the codes are what is asserted)
        UstawUjscieBledow(nullptr);
        WyczyscRejestrBledow();
    }
    ~TPlanistaUczelni()
    {
        ZatrzymajObserwatory();
        Sesja.Model.Prog.Zmieniony = false;
        Okna.reset();
    }
    TModel& M() { return Sesja.Model; }
    TOknaUczelni& U() { return *Okna->Uczelnia; }
    // A week of `dni` days of `godzin` hours (a new plan has five days
    // without hours), through the model's own operations.
    void Tydzien(int dni, int godzin)
    {
        while (M().Dni.IleDni() > 0)
            UsunDzien(M());
        for (int d = 0; d < dni; ++d) {
            DodajDzien(M());
            for (int h = 0; h < godzin; ++h)
                DodajGodzine(M(), d, h, false);
        }
    }
};

// The cursor on data cell (x, y) with the selection reaching (x2, y2).
inline void Zaznacz(Celledi::TCellEdi& g, int x, int y, int x2, int y2)
{
    g.UstawKursor(x, y);
    g.UstawSelection({x + 1, y + 1, x2 + 1, y2 + 1});
}
inline void Zaznacz(Celledi::TCellEdi& g, int x, int y) { Zaznacz(g, x, y, x, y); }

// Types `tekst` key by key, Polish letters too (the test library's typing
// takes ASCII only).
inline void Wpisz(QWidget* w, const QString& tekst)
{
    for (const QChar c : tekst) {
        const int klawisz = c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : 0;
        QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(c));
        QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &wcisniety);
        QApplication::sendEvent(w, &puszczony);
    }
}

// Types `tekst` into the next add-count dialog and accepts it with Enter.
inline void OdpowiedzDodaj(const QString& tekst)
{
    NaModalnymOknie<Tffdodaj>([tekst](Tffdodaj* d) {
        d->Edit1->setText(tekst);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
    });
}

// Chooses id `id` in the next pick list (-1: closes it with Esc); the ids
// it offered come back.
inline std::shared_ptr<std::vector<int>> OdpowiedzLista(int id)
{
    auto oferowane = std::make_shared<std::vector<int>>();
    NaModalnymOknie<Tfflistaa>([id, oferowane](Tfflistaa* l) {
        int wiersz = -1;
        for (int i = 0; i < l->Lista().Widocznych(); ++i) {
            oferowane->push_back(l->Lista().IdWiersza(i));
            if (l->Lista().IdWiersza(i) == id)
                wiersz = i;
        }
        if (wiersz < 0) {
            QTest::keyClick(l->CellEdi1, Qt::Key_Escape);
            return;
        }
        l->CellEdi1->UstawKury(wiersz);
        l->SpeedButton1->click();
    });
    return oferowane;
}
