#pragma once
// The whole-plan reader and writer on the planner's side: the open and save
// dialogs around them, the save name, the settings file read at start and
// written at close, and the loading and saving of undo snapshots. Nothing of
// it is ever shown except its dialogs.

#include "engine/orundo.h"
#include "model/konfiguracja.h"

#include <QObject>
#include <QString>

class TSesja;
class QWidget;
class Tffintro;

class Tffpllosa : public QObject, public Tforundointerface {
    Q_OBJECT
public:
    explicit Tffpllosa(TSesja& sesja, QObject* parent = nullptr);
    ~Tffpllosa() override;

    // Reads a whole plan file (kind 1 or 2, read alike); with `kursor` a
    // snapshot whose cursor goes to the visible editor. A refused file leaves
    // the open plan as it was and shows message 1.
    bool CzytajPlan(const QString& nazwa, int rodzaj, bool kursor);
    // Writes the whole plan under `nazwa` (false for an empty name).
    bool ZapiszPlan(const QString& nazwa, bool kursor);
    // The dialogs below belong to `otwierajacy`, the window whose command
    // asks for them.
    // "Odczyt pliku planu lekcji": on success the name is shown and becomes
    // the save name. False on cancel or failure.
    bool OtworzPlan(int rodzaj, const QWidget& otwierajacy);
    // "Zapis pliku z rozkładem lekcji": on success the name is shown and
    // becomes the save name. False on cancel or failure.
    bool ZapiszPlanJako(const QWidget& otwierajacy);
    // Writes the plan under its save name, or asks for one (ZapiszPlanJako)
    // while it has none.
    bool Zapisz(const QWidget& otwierajacy);
    // The open dialog alone ("Odczyt pliku planu lekcji"), for a tool that
    // reads the file itself; the name chosen becomes the open dialog's file.
    // Empty when cancelled.
    QString WybierzPlikOdczytu(const QWidget& otwierajacy);

    // The undo store's target.
    bool WczytajStan(const std::filesystem::path& plik) override;
    bool ZapiszStan(const std::filesystem::path& plik) override;

    // The settings file in the Documents folder. Reading fills `k` and the
    // open name; false without a message when there is none.
    bool CzytajKonfiguracje(TKonfiguracja& k);
    bool ZapiszKonfiguracje();
    QString PlikKonfiguracji() const;

    // The guide text "Tabulon.rtf" of the program folder in the guide
    // window (once a run at the start unless its box is ticked; `wymus`
    // shows it all the same).
    void PokazPomoc(const QWidget& otwierajacy, bool wymus, bool pierwszyRaz);
    // The guide's "Więcej nie pokazuj ..." box, which the settings file
    // keeps: the window's own box once the window is there.
    bool WiecejNiePokazuj() const;
    void UstawWiecejNiePokazuj(bool v);
    // The guide window (none in a test that builds no windows); setting it
    // hands it the box's state.
    void UstawIntro(Tffintro* intro);

    // The save name (the save dialog's file) and the open dialog's file.
    QString NazwaZapisu;
    QString NazwaOdczytu;

signals:
    // A plan file was read or written under this name (the status bar).
    void PokazNazwe(const QString& nazwa);

private:
    QString WybierzPlik(bool zapis, const QWidget& otwierajacy);

    TSesja& sesja_;
    Tffintro* intro_ = nullptr;
    bool wiecejNiePokazuj_ = false;
};

extern Tffpllosa* ffpllosa;
