#pragma once
// What the viewer's window tests share: the viewer's windows over a fresh
// session whose folders (program, Documents, temp) lie in a temporary
// folder, numbered messages recorded instead of shown, the guide counted
// instead of shown modally, and the open dialog answered by the test.

#include "gui/fintro.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "viewer/oknaprzegladarki.h"
#include "viewer/vlosa.h"
#include "viewer/vmenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct TStanowiskoPrzegladarki {
    QTemporaryDir Folder;
    QString Program, Dokumenty, Tymczasowy;
    std::unique_ptr<TSesja> Sesja;
    std::unique_ptr<TOknaPrzegladarki> Okna;
    int PokazanPrzewodnika = 0;
    QString Wybor;  // the file the open dialog gives; empty = cancelled

    // `argumenty`: the command line after the program's name.
    explicit TStanowiskoPrzegladarki(const QStringList& argumenty = {})
    {
        Program = Folder.path() + QStringLiteral("/program/");
        Dokumenty = Folder.path() + QStringLiteral("/dom/Dokumenty/");
        Tymczasowy = Folder.path() + QStringLiteral("/tmp/");
        for (const QString& f : {Program, Dokumenty, Tymczasowy})
            QDir().mkpath(f);
        QFile::copy(QStringLiteral(TABULON_ZRODLA "/apps/przewodniki/view.rtf"), Program + QStringLiteral("view.rtf"));
        Sesja = std::make_unique<TSesja>();
        Sesja->Model.Prog.Parametry.UstawFoldery(Program, Dokumenty, Tymczasowy);
        Sesja->Model.Prog.Parametry.CzytajLinieKomend(argumenty, Folder.path());
        Okna = std::make_unique<TOknaPrzegladarki>(*Sesja);
        UstawUjscieBledow(nullptr);
        WyczyscRejestrBledow();
        Okna->Intro->PokazModalnie = [this] { ++PokazanPrzewodnika; };
        Okna->Losa->WybierzPlik = [this] { return Wybor; };
    }
    ~TStanowiskoPrzegladarki()
    {
        Okna.reset();
        Sesja.reset();
    }
    Tfvmenu& Menu() { return *Okna->Menu; }
    TModel& M() { return Sesja->Model; }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }
    QString Konfiguracja() const { return Dokumenty + QStringLiteral("przegladarka2025.cfg"); }
};
