#pragma once
// "Przeglądarka planu": the viewer's only main window. A tool panel, the
// timetable as a grid of student groups by the shown time slots, a status bar
// with the plan file's name and a menu. It shows the plan the reading module
// read and never changes it. For the companion windows it shares with the
// planner (the availability windows and the plan sheets) it takes the place
// the plan editor takes there: they read its view settings and its cell
// builder, move its cursor, and release its buttons when they close.
//
// Its grid's info row and column carry the headers, so data column x is
// group x and data row y shown slot y.

#include "cells/oczkoplanu.h"
#include "controls/core/zrodlosiatki.h"
#include "gui/oknapomocnicze.h"
#include "gui/polecenia.h"
#include "plan/stanokien.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QActionGroup;
class QFrame;
class QLabel;
class QPrinter;
class QToolButton;
class TSesja;
class Tfvlosa;

namespace Celledi {
class TCellEdi;
}

// The main window's commands, in the order of its menus and tool panel.
// clang-format off
enum class TPolecenieVmenu {
    Odczytaj, Koniec,
    Skondensowana, PokazujNauczyciela, PokazujOddzial, PokazujPrzedmiot, PokazujSale,
    NauczKolor, OddzKolor, PrzedmKolor, SalaKolor, BezKoloru,
    Info, Orsam,
    OknoNaucz, OknoOddz, OknoSal, PlanNaucz, PlanSal,
    Drukuj, Publikuj,
};
// clang-format on

// The five companion buttons, SmallButton1 to SmallButton5, by the kind
// under which their windows register (the plan editor's kinds).
inline constexpr int kPrzyciskowTowarzyszacych = 5;
inline constexpr std::array<TRodzajPomocniczego, kPrzyciskowTowarzyszacych> kRodzajePrzyciskow{
    TRodzajPomocniczego::MikroplanNauczyciela, TRodzajPomocniczego::MikroplanGrupy, TRodzajPomocniczego::MikroplanSali,
    TRodzajPomocniczego::PlanNauczycieli, TRodzajPomocniczego::PlanSal};

class Tfvmenu : public QMainWindow, public Celledi::IZrodloSiatki {
    Q_OBJECT
public:
    Tfvmenu(TSesja& sesja, QWidget* parent = nullptr);
    ~Tfvmenu() override;

    // The grid's events (zrodlosiatki.h).
    void OnLeftInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnTopInfo(Celledi::TCellEdiModel* Sender, int poz, TTekstOczka& Ato) override;
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;
    void OnLeftTopAkcja(Celledi::TCellEdiModel* Sender, int Button, Celledi::TShiftState Shift) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;

    // ---- what the reading module calls ----
    // Shows the plan just read: the status bar, the engine's working model,
    // the grid's counts, every cell.
    void pokaz_plan();
    void UstawStatus(const QString& tekst);
    QString TekstStatusu() const;
    // The main window's block of the settings file: bounds and the grid.
    void odczytaj_stan(const TRamkaOkna& r);
    TRamkaOkna zapisz_stan() const;
    void UstawLosa(Tfvlosa* losa) { losa_ = losa; }

    // ---- what the companion windows call ----
    // The cell builder: group g at absolute slot s as this window draws it;
    // sets BylRetusz.
    bool tekst_oczka(TTekstOczka& a, int g, int s);
    // The "&Co widać?" settings (never stored; every start has the defaults).
    const TWidokPlanu& Widok() const { return widok_; }
    // Moves the grid cursor to group g and shown slot y; the companion
    // windows follow it (synchronizuj_okna).
    void UstawKursor(int g, int y);
    // A companion window moves the cursor to a group at a shown slot.
    void UstawKursorZPomocniczego(const TSkokPomocniczego& s);
    // A companion window of kind 2, 3, 4, 7 or 8 (null withdraws it); until
    // one is there its button stays disabled.
    void UstawOknoPomocnicze(TRodzajPomocniczego rodzaj, IOknoPomocnicze* okno);
    // The companion window of that kind closed by itself: its button goes
    // up, so the next cursor move does not open it again.
    void OknoZamkniete(TRodzajPomocniczego rodzaj);
    // The HTML publication of the student groups (kind 1), supplied by the
    // publication dialog; until then "Publikuj w Internecie" stays disabled.
    void UstawPublikacje(std::function<void()> publikuj);
    // "Orsam 05": the about box (supplied by the wiring).
    void UstawOknoOrsam(std::function<void()> pokaz);

    // ---- the viewer's windows kept in step ----
    void synchronizuj_okna();
    // Closes every visible window of the program but this one.
    void zamknij_inne_okna();

    // ---- commands ----
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void Info1Click();

    // Whether the last body cell built shows a retouch.
    bool BylRetusz = false;

    Celledi::TCellEdi* CellEdi1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPrinter& Drukarka() { return *drukarka_; }
    const TPolecenia<TPolecenieVmenu>& Polecenia() const { return *polecenia_; }
    QAction* Akcja(TPolecenieVmenu p) const { return polecenia_->Akcja(p); }
    QToolButton* Przycisk(TPolecenieVmenu p) const { return polecenia_->Przycisk(p); }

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
    void ZbudujPolecenia();
    void ZbudujPanel();
    void ZbudujSiatke();
    void Przelacz(TPolecenieVmenu p);
    void Kolor(TPolecenieVmenu p);
    void ZmienionoWidok();
    void OdswiezDostepnosc();
    QToolButton* PrzyciskTowarzyszacy(int i) const;

    TSesja& sesja_;
    Tfvlosa* losa_ = nullptr;
    TWidokPlanu widok_;
    std::unique_ptr<QPrinter> drukarka_;
    std::unique_ptr<TPolecenia<TPolecenieVmenu>> polecenia_;
    QActionGroup* grupaKolorow_ = nullptr;
    QLabel* status_ = nullptr;
    TRejestrPomocniczych okna_;
    std::function<void()> publikuj_;
    std::function<void()> orsam_;
    bool pokazane_ = false;
};

extern Tfvmenu* fvmenu;
