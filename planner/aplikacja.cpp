#include "planner/aplikacja.h"

#include "controls/rysowanie.h"
#include "gui/rozmiar.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <exception>

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv)
{
    // what the library left of the command line, without its lossy decoding:
    // a plan file whose name is not UTF-8 opens under its own name
    argumenty_ = ArgumentyProgramu(argc, argv);
    setApplicationName(QStringLiteral("Rozkład lekcji 2025"));
    Celledi::UstawZastepstwaCzcionek();
    // windows open whole on small screens
    PilnujRozmiaruOkien(*this);
    // the library's own dialogs (files, printer) speak Polish like the rest;
    // without the translation files they stay as the library has them
    auto* tlumacz = new QTranslator(this);
    if (tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(tlumacz);
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const EOrsamError&) {
        // its numbered message was shown when it was raised, and the model
        // refused the operation as a whole: the program goes on
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, applicationName(), QString::fromLocal8Bit(e.what()));
        Zakoncz();
    } catch (...) {
        EOrsamError pokaz(36);
        Zakoncz();
    }
    return false;
}

void TAplikacja::Zakoncz()
{
    przerwana_ = true;
    exit(1);
}

int TAplikacja::Uruchom()
{
    TSesja sesja;
    sesja.Model.Prog.Parametry.Ustal(argumenty_);
    int wynik = 0;
    {
        TOknaPlanisty okna(sesja);
        setQuitOnLastWindowClosed(false);
        connect(okna.Menu.get(), &Tffmenu::Zamkniety, this, &QCoreApplication::quit);
        okna.Menu->show();
        wynik = exec();
    }
    return przerwana_ ? 1 : wynik;
}
