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

// Opens `adres` (a web address, or a file's as AdresPliku gives it, which
// keeps a name's bytes). `gdyNie` runs when it could not be opened, unless
// `kontekst` is gone by then.
void OtworzProgramemSystemu(const QUrl& adres, QObject* kontekst, std::function<void()> gdyNie);

// Opens the web address `adres`; when no program opens it, a warning over
// `okno`.
void OtworzStrone(QWidget* okno, const QString& adres);

// The opener: "xdg-open", or the program set here (tests set a script of
// their own; an empty name sets "xdg-open" back).
void UstawProgramOtwierajacy(const QString& program);
QString ProgramOtwierajacy();
