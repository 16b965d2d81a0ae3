#pragma once
// Opening a file or a web address with the desktop's program for it. The
// desktop's opener (xdg-open) runs as a process of its own and the window
// goes on at once; whether it could open the file is known only from its
// exit status (xdg-open ends with 3 when no program takes the file, with 4
// when the program failed, and it may wait for the program to end). A
// failure to start the opener or a status other than 0 calls back the
// window that asked, in the event loop, so it can say so.

#include <QString>

#include <functional>

class QObject;
class QUrl;
class QWidget;

// Why a file or an address was not opened.
enum class TNieOtwarto {
    BrakProgramu,  // the opener did not start, or found no program for it (status 3)
    BladProgramu,  // a program took it and reported a failure (any other status)
};

// Opens `adres` (a web address, or a file's as AdresPliku gives it, which
// keeps a name's bytes). `gdyNie` runs when it could not be opened, unless
// `kontekst` is gone by then.
void OtworzProgramemSystemu(const QUrl& adres, QObject* kontekst, std::function<void(TNieOtwarto)> gdyNie);

// Says that what `okno` asked to open was not, under `okno`'s title, over
// `okno`. The opener may end long after the user closed `okno` (a program
// that failed late, a slow opener): the warning then goes over the window of
// the program the user sees (the active one, else a main window on the
// screen), or stands on its own when none is on the screen, never over a
// closed window. (When `okno` itself is gone, its callback is not called.)
void OstrzezenieOtwierania(QWidget* okno, const QString& tekst);

// Opens the web address `adres`; when it is not opened, a warning as above.
void OtworzStrone(QWidget* okno, const QString& adres);

// The opener: "xdg-open", or the program set here (tests set a script of
// their own; an empty name sets "xdg-open" back).
void UstawProgramOtwierajacy(const QString& program);
QString ProgramOtwierajacy();

// Openers started whose outcome the window that asked has not had yet (the
// callback of a failure included): none once every run has been answered.
int OtwieraniaWToku();
