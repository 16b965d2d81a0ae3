#pragma once
// The planner's main window: a narrow window with the menu, a column of tool
// buttons, three guide labels, the progress bar of placed hours and the
// status bar with the plan file's name. It reopens the last plan when first
// shown, asks about unsaved changes, opens the data windows, the plan editor
// and the options, and writes the settings file when it closes.

#include "engine/kontrolki.h"
#include "gui/polecenia.h"
#include "gui/sesja.h"

#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QProgressBar;
class QToolButton;
class Tffpllosa;

// The main window's commands, in the order of its menus.
// clang-format off
enum class TPolecenieMenu {
    Nowy, KasujTylkoPlan, NowyWOparciu, NalozenieOgraniczen, Odczyt, ZapisJako, Zapis, ImportCsv, Druk, Koniec,
    Dni, Nauczyciele, Oddzialy, Przedmioty, Izby, Prog, Sposreal, Przydz, Kontrola,
    Plan, Opcje,
    Info, SpisTresci, Internet,
};
// clang-format on

class Tffmenu : public QMainWindow, public IPostep, public IStanOkna {
    Q_OBJECT
public:
    Tffmenu(TSesja& sesja, Tffpllosa& pllosa, QWidget* parent = nullptr);
    ~Tffmenu() override;

    TSesja& Sesja() { return sesja_; }
    Tffpllosa& Pllosa() { return pllosa_; }
    QPrinter& Drukarka() { return *drukarka_; }

    // The progress bar: maximum = all hours, position = all - remaining;
    // (-1, -1) counts the whole plan (weekly hours of all groups, entries
    // placed in all groups).
    void UstawPostep(int wszystkie, int pozostale) override;
    // Closes every visible window except this one.
    void ZamknijOkna();
    // Closes the windows that show data of the changed kind: 4 or below the
    // curriculum, realisation, assignment and plan editor; 5 the last three;
    // 7 the plan editor; other kinds nothing.
    void ZamknijOknaZalezne(int rodzaj);
    // With unsaved changes asks "Zapisać zmiany na dysku?": Yes saves and
    // goes on only when the save succeeded, No goes on, Cancel stops. The
    // question comes over `otwierajacy`'s window.
    bool ZapytajOZapis(const QWidget& otwierajacy);

    // The window of a command that other parts of the program provide (a
    // data table, the options, a tool): the command becomes available and,
    // after its own checks, runs `pokaz`; `pokaz` returns whether the window
    // was accepted (the options, the tools) or simply true.
    void UstawOkno(TPolecenieMenu polecenie, std::function<bool()> pokaz);
    // Enables each command whose window is there.
    void OdswiezDostepnosc();

    const TPolecenia<TPolecenieMenu>& Polecenia() const { return *polecenia_; }
    QAction* Akcja(TPolecenieMenu p) const { return polecenia_->Akcja(p); }
    // The menu item of that object name (tests find items by name).
    QAction* Akcja(const QString& nazwa) const;
    QString TekstStatusu() const;
    void UstawStatus(const QString& tekst);

    // ---- commands ----
    void Nowy1Click();
    void KasujTylkoPlanClick();
    void NowyWOparciuClick();
    void NalozenieOgraniczenClick();
    bool MenuOdczytClick();
    bool MenuZapisJakoClick();
    bool MenuZapisClick();
    // "Zapisz pod nową nazwą" and "Zapisz wszystko" given in another window
    // (the editor, the tools): the file dialog belongs to it.
    bool ZapiszJako(const QWidget& otwierajacy);
    bool Zapisz(const QWidget& otwierajacy);
    void ImportujCsvClick();
    void MenuDrukClick();
    void MenuKoniecClick();
    void MenuDniClick();
    void MenuNauczycieleClick();
    void MenuOddzialyClick();
    void MenuPrzedmiotyClick();
    void MenuIzbyClick();
    void MenuProgClick();
    void MenuSposrealClick();
    void MenuPrzydzClick();
    void KontrolaClick();
    void MenuPlanClick();
    void Opcje1Click();
    void Info1Click();
    void MenuSpisTresciClick();
    void Internet1Click();

    // IStanOkna: the main window's block is its bounds record.
    void ZapiszStanOkna(TStanOkien& st) override;
    void ZastosujStanOkna(const TStanOkien& st) override;

signals:
    // The window closed for good: the program ends.
    void Zamkniety();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    void FormActivate();
    void ZbudujPolecenia(QWidget* panel);
    bool Uruchom(TPolecenieMenu polecenie);
    // The command's preconditions, in the order given: 11 a lesson hour, 15
    // a teacher, 21 a group, 26 a subject, 31 a complete activity
    // assignment. The first that fails shows its message; then false.
    bool Warunki(std::initializer_list<int> kody);

    TSesja& sesja_;
    Tffpllosa& pllosa_;
    std::unique_ptr<QPrinter> drukarka_;
    std::unique_ptr<TPolecenia<TPolecenieMenu>> polecenia_;
    std::map<TPolecenieMenu, std::function<bool()>> okna_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QProgressBar* postep_;
    QLabel* status_;
    bool pokazane_ = false;
};

extern Tffmenu* ffmenu;
