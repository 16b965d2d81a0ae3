#pragma once
// The viewer's reading module `fvlosa`: the open dialog "Odczyt pliku planu
// lekcji" and the plan file name it holds, the read-only reading of plan
// files, the viewer's own settings file (read at start, written at close)
// and the guide text "view.rtf". It never writes a plan file: the viewer's
// program does not even link the writer.

#include "viewer/core/konfiguracjaprzegladarki.h"

#include <QObject>
#include <QString>

#include <functional>

class TSesja;
class Tffintro;
class Tfvmenu;
class QWidget;

class Tfvlosa : public QObject {
    Q_OBJECT
public:
    explicit Tfvlosa(TSesja& sesja, QObject* parent = nullptr);
    ~Tfvlosa() override;

    // "view.rtf" of the program folder in the guide window: once a run at
    // the first activation unless "Więcej nie pokazuj ..." is ticked, or
    // whenever `wymus`.
    void pokaz_info(const QWidget& otwierajacy, bool wymus, bool pierwszyRaz);
    // Runs the open dialog, which belongs to `otwierajacy`; false when
    // cancelled. Else reads the chosen file; on success the main window's
    // status bar shows its name.
    bool otworz_plan(const QWidget& otwierajacy);
    // Reads plan file `nazwa` read-only: the data sections and the options,
    // into a fresh model swapped in only on success. Failures show message 1
    // (after message 4 for a version this program does not read), and the
    // plan shown before stays as it was.
    bool odczytaj_plan(const QString& nazwa);
    // The settings file; reading applies what it read (see
    // konfiguracjaprzegladarki.h) and says nothing when there is none.
    bool odczytaj_konfiguracje();
    bool zapisz_konfiguracje();
    QString PlikKonfiguracji() const;

    // The open dialog's file name: the current plan file (the settings file
    // keeps it).
    QString NazwaPliku;

    // The windows this module serves, set by the wiring (none in a test
    // that builds this module alone).
    Tfvmenu* Menu = nullptr;
    Tffintro* Intro = nullptr;

    // The file a test picks in place of the dialog; empty = cancelled.
    std::function<QString()> WybierzPlik;

private:
    QString Dialog(const QWidget& otwierajacy);

    TSesja& sesja_;
};

extern Tfvlosa* fvlosa;
