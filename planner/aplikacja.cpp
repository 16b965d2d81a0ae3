#include "aplikacja.h"

#include "blad.h"
#include "cp1250.h"
#include "menu.h"
#include "pl_err.h"
#include "pllosa.h"
#include "sesja.h"

#include <QMessageBox>

#include <exception>
#include <memory>

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Rozkład lekcji 2025"));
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
    sesja.Model.Prog.Parametry.Ustal(arguments().mid(1));

    Tffpllosa pllosa(sesja);
    TKlepsydraOkien klepsydra;
    UstawKursorKlepsydry(&klepsydra);

    // the windows, each once, in their order
    auto menu = std::make_unique<Tffmenu>(sesja, pllosa);
    auto blad = std::make_unique<Tffpl_err>();
    UstawUjscieBledow(blad.get());

    menu->OdswiezDostepnosc();
    setQuitOnLastWindowClosed(false);
    connect(menu.get(), &Tffmenu::Zamkniety, this, &QCoreApplication::quit);
    menu->show();
    const int wynik = exec();

    UstawUjscieBledow(nullptr);
    UstawKursorKlepsydry(nullptr);
    blad.reset();
    menu.reset();
    return przerwana_ ? 1 : wynik;
}
