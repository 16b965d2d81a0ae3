#pragma once
// What the planner's window tests share: a main window over a fresh session
// whose folders (program, Documents, temp) lie in a temporary folder, the
// sample plan, and helpers that answer modal windows from inside their loops.

#include "gui/sesja.h"
#include "model/blad.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Answers the next message box with `przycisk`; its caption, text and
// object name are left where given.
struct TPytanie {
    QString Tytul, Tekst, Nazwa;
    QStringList Przyciski;  // Yes, No, Cancel as far as shown
    bool Bylo = false;
};
inline std::shared_ptr<TPytanie> Odpowiedz(QMessageBox::StandardButton przycisk)
{
    auto p = std::make_shared<TPytanie>();
    NaModalnym([p, przycisk](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            ADD_FAILURE() << "expected a message box, got " << w->metaObject()->className();
            w->close();
            return;
        }
        p->Bylo = true;
        p->Tytul = box->windowTitle();
        p->Tekst = box->text();
        p->Nazwa = box->objectName();
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (box->button(b))
                p->Przyciski << box->button(b)->text();
        box->button(przycisk)->click();
    });
    return p;
}

// Picks `plik` in the next file dialog, or cancels it when `plik` is empty.
inline std::shared_ptr<QString> WybierzPlik(const QString& plik)
{
    auto nazwa = std::make_shared<QString>();
    NaModalnym([plik, nazwa](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) {
            ADD_FAILURE() << "expected a file dialog, got " << w->metaObject()->className();
            w->close();
            return;
        }
        *nazwa = d->objectName() + QLatin1Char('|') + d->windowTitle();
        if (plik.isEmpty()) {
            d->reject();
            return;
        }
        // the dialog's own checks (overwrite, existence) are Qt's; the
        // program sees what an accepted dialog gives
        d->selectFile(plik);
        if (auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            pole->setText(plik);
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    return nazwa;
}

// The main window's command whose menu item has that object name.
inline std::optional<TPolecenieMenu> PolecenieMenu(const Tffmenu& menu, const QString& nazwa)
{
    const auto& p = menu.Polecenia();
    for (int id : p.Identyfikatory())
        if (QString::fromLatin1(p.Opis(id).Nazwa) == nazwa)
            return static_cast<TPolecenieMenu>(id);
    return std::nullopt;
}

// The sample faculty imported and placed at build time.
inline QString PlikPrzykladu() { return QStringLiteral(TABULON_PRZYKLAD); }

// A main window over a fresh session in a folder of its own.
struct TStanowiskoOkna {
    QTemporaryDir Folder;
    std::unique_ptr<TSesja> Sesja;
    std::unique_ptr<Tffpllosa> Pllosa;
    std::unique_ptr<Tffmenu> Menu;

    TStanowiskoOkna()
    {
        WyczyscRejestrBledow();
        Sesja = std::make_unique<TSesja>();
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja->Model.Prog.Parametry.UstawFoldery(f, f, f);
        Pllosa = std::make_unique<Tffpllosa>(*Sesja);
        Menu = std::make_unique<Tffmenu>(*Sesja, *Pllosa);
    }
    ~TStanowiskoOkna()
    {
        // no question may come up while the fixture goes
        ZatrzymajObserwatory();
        Sesja->Model.Prog.Zmieniony = false;
        Menu.reset();
        Pllosa.reset();
        Sesja.reset();
    }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }
    TModel& M() { return Sesja->Model; }
};

// The planner's windows over a copy of the sample plan, its editor shown.
struct TPlanistaPrzykladu {
    QTemporaryDir Folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;

    TPlanistaPrzykladu()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        okna = std::make_unique<TOknaPlanisty>(sesja);
        const QString plan = Folder.path() + QStringLiteral("/przyklad.pln");
        EXPECT_TRUE(QFile::copy(PlikPrzykladu(), plan));
        EXPECT_TRUE(okna->Pllosa->CzytajPlan(plan, 2, false));
        okna->Menu->MenuPlanClick();
    }
    ~TPlanistaPrzykladu()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
};
