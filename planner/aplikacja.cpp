#include "aplikacja.h"

#include "blad.h"
#include "fcsv.h"
#include "fkontrol.h"
#include "flistab.h"
#include "flistac.h"
#include "fwsad.h"
#include "menu.h"
#include "pl_err.h"
#include "pliki.h"
#include "pllosa.h"
#include "sesja.h"
#include "ufplan.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <exception>
#include <memory>

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv)
{
    // what the library left of the command line, without its lossy decoding:
    // a plan file whose name is not UTF-8 opens under its own name
    argumenty_ = ArgumentyProgramu(argc, argv);
    setApplicationName(QStringLiteral("Rozkład lekcji 2025"));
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

    Tffpllosa pllosa(sesja);
    TKlepsydraOkien klepsydra;
    UstawKursorKlepsydry(&klepsydra);

    // the windows, each once, in their order
    auto menu = std::make_unique<Tffmenu>(sesja, pllosa);
    auto blad = std::make_unique<Tffpl_err>();
    UstawUjscieBledow(blad.get());
    auto listab = std::make_unique<Tfflistab>(sesja);
    auto listac = std::make_unique<Tfflistac>(sesja);
    auto edytor = std::make_unique<Tffplan>(sesja);
    auto wsad = std::make_unique<Tffwsad>(sesja.Model, sesja.Wsad);
    auto kontrola = std::make_unique<Tffkontrola>(sesja.Model, sesja.Plan);
    auto csv = std::make_unique<Tffcsv>(sesja.Model, kontrola.get());

    // what each window opens of the others
    edytor->UstawPolecenie(QStringLiteral("Wsad"), [&] { return wsad->Pokaz(); });
    menu->UstawPolecenie(QStringLiteral("Kontolapoprawnoci1"), [&] {
        kontrola->Pokaz();
        menu->UstawPostep(-1, -1);
        return true;
    });
    menu->UstawPolecenie(QStringLiteral("ImportujdanezpikwCSV1"), [&] {
        csv->Pokaz();
        return true;
    });
    csv->ZapiszJako = [&] { return menu->MenuZapisJakoClick(); };
    csv->PoImporcie = [&] {
        sesja.PoZastapieniuPlanu();
        menu->UstawPostep(-1, -1);
        menu->ZamknijOknaZalezne(4);
    };

    menu->OdswiezDostepnosc();
    setQuitOnLastWindowClosed(false);
    connect(menu.get(), &Tffmenu::Zamkniety, this, &QCoreApplication::quit);
    menu->show();
    const int wynik = exec();

    csv.reset();
    kontrola.reset();
    wsad.reset();
    edytor.reset();
    listac.reset();
    listab.reset();
    UstawUjscieBledow(nullptr);
    blad.reset();
    menu.reset();
    UstawKursorKlepsydry(nullptr);
    return przerwana_ ? 1 : wynik;
}
