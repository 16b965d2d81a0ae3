#pragma once
// The start-up parameters of the planner (command-line switches and the plan
// named on the command line), held by the plan document. Filled at start-up.
//
// Folders end in '/'. Paths stay as the platform gives them (UTF-8 on Linux)
// and never pass through Windows-1250.

#include <QString>
#include <QStringList>

struct TParametryUruchomieniowe {
    QString FolderProgramu;    // folder of the program file
    QString FolderDokumentow;  // the user's Documents folder (home when there is none)
    QString FolderTymczasowy;  // the system's temp folder
    bool PlikPodany = false;   // the command line named a plan file
    bool RPodane = false;      // switch R=
    bool WPodane = false;      // switch W=
    bool APodane = false;      // switch A=
    QString Plik;              // the plan file named on the command line
    QString RTekst;            // text of R=
    QString WTekst;            // text of W=

    // Fills the folders from the system and reads the command line (the
    // arguments after the program's name). A relative plan file name is taken
    // from the working folder, as a shell user means it.
    void Ustal(const QStringList& argumenty);

    void UstawFoldery(const QString& program, const QString& dokumenty, const QString& tymczasowy);
    // Each word whose second character is '=' is a switch named by its first
    // character (A, R, W, either case; others are ignored); any other
    // non-empty word is a plan file, absolute as given or else relative to
    // `folderWzgledny`. A later plan file replaces an earlier one.
    void CzytajLinieKomend(const QStringList& argumenty, const QString& folderWzgledny);
};

// The user's Documents folder as the system names it, or the home folder
// where there is none (many Linux homes have none); without the final '/'.
// The folder the files of the user start in: the settings file, the file
// dialogs.
QString FolderDokumentowUzytkownika();

// The plan file named on the command line when there was one, else `nazwa`.
QString PlikStartowy(const TParametryUruchomieniowe& p, const QString& nazwa);
