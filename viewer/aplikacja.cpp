#include "viewer/aplikacja.h"

#include "controls/rysowanie.h"
#include "gui/kontakt.h"
#include "gui/rozmiar.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "viewer/oknaprzegladarki.h"
#include "viewer/vmenu.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

TAplikacjaPrzegladarki::TAplikacjaPrzegladarki(int& argc, char** argv) : QApplication(argc, argv)
{
    // file names as their bytes are: a plan whose name is not UTF-8 opens
    argumenty_ = ArgumentyProgramu(argc, argv);
    setApplicationName(QStringLiteral("Przeglądarka Planów ") + kRokProgramu);
    Celledi::UstawZastepstwaCzcionek();
    // windows open whole on small screens
    PilnujRozmiaruOkien(*this);
    auto* tlumacz = new QTranslator(this);
    if (tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(tlumacz);
}

bool TAplikacjaPrzegladarki::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const EOrsamError&) {
        // shown when it was raised; the operation was refused as a whole
    } catch (...) {
        // the viewer changes nothing, so nothing is lost: the message, then
        // the end, which a caller sees in the exit code
        EOrsamError pokaz(36);
        przerwana_ = true;
        exit(1);
    }
    return false;
}

int TAplikacjaPrzegladarki::Uruchom()
{
    TSesja sesja;
    sesja.Model.Prog.Parametry.Ustal(argumenty_);
    int wynik = 0;
    {
        TOknaPrzegladarki okna(sesja);
        setQuitOnLastWindowClosed(false);
        connect(okna.Menu.get(), &Tfvmenu::Zamkniety, this, &QCoreApplication::quit);
        okna.Menu->show();
        wynik = exec();
    }
    return przerwana_ ? 1 : wynik;
}
