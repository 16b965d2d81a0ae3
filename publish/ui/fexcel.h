#pragma once
// The spreadsheet wizard "Eksport planu do Excela": four steps whose labels
// tell the user what to do (choose what and how, open the workbook, copy,
// go back to the workbook). "Kopiuj do Schowka" puts the description the
// core builds (arkuszkalk.h) on the clipboard as it is; "Otwórz Excela"
// opens the workbook "PlanDoExcela.xls" of the program folder with the
// desktop's program for it. The settings live in the wizard's block of the
// plan file (TStanOkien::Excel): read when the wizard opens, written back
// when it closes, however it is closed.
//
// Who opens it: the plan editor's "Plan do Excela" with Pokaz(1), the
// teachers' sheet with Pokaz(0), the rooms' sheet with Pokaz(2).

#include "gui/oknosiatki.h"
#include "gui/otwieranie.h"
#include "publish/arkuszkalk.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TGrupaWyboru;
class TSesja;

namespace Celledi {
class TCellEdiModel;
}

// The workbook the wizard opens, beside the program.
inline constexpr const char* kPlikSkoroszytu = "PlanDoExcela.xls";

class Tffexcel : public QDialog {
    Q_OBJECT
public:
    explicit Tffexcel(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffexcel() override;

    // Selects source `rodzaj` (0 the teachers' sheet, 1 the plan editor,
    // 2 the rooms' sheet; anything else keeps the stored one) and shows the
    // wizard modally. Always true: the wizard changes no plan data.
    bool Pokaz(const QWidget& otwierajacy, int rodzaj);

    // "Kopiuj do Schowka": the description of the chosen source, under the
    // hourglass, onto the clipboard; returns it.
    QString KopiujDoSchowka();
    // "Otwórz Excela": false, after a message, when the workbook is missing;
    // else true, and a message comes later when no program opens it.
    bool OtworzExcela();
    // The workbook's full name: the program folder's "PlanDoExcela.xls".
    QString PlikSkoroszytu() const;

    // The settings as the controls hold them, and back into the controls.
    TStanExcela Ustawienia() const;
    void UstawUstawienia(const TStanExcela& u);

    // ---- what the wiring supplies ----
    // The grid on screen of source 0..2 (the plan editor's, a sheet's); null
    // when that window does not exist: its grid is then built as the window
    // would build it.
    std::function<Celledi::TCellEdiModel*(int zrodlo)> SiatkaZrodla;
    // The plan editor's "&Co widać?"; its defaults without one.
    std::function<TWidokPlanu()> Widok;
    // How a file is opened with the desktop's program for it; `gdyNie` runs
    // when it is not opened, with the reason (gui/otwieranie.h).
    std::function<void(const QString& plik, std::function<void(TNieOtwarto)> gdyNie)> OtworzPlik;

    TGrupaWyboru* RadioGroup2;  // "Plany dla"
    TGrupaWyboru* RadioGroup1;  // "Styl planu"
    QSpinBox* UpDown1;          // "Margines lewy"
    QSpinBox* UpDown2;          // "Margines górny"
    QSpinBox* UpDown3;          // "Odstępy poziome"
    QSpinBox* UpDown4;          // "Odstępy pionowe"
    QCheckBox* CheckBox4;       // "Pomiń, gdy nie ma w planie"
    QCheckBox* CheckBox1;       // "Pomiń puste oczka"
    QCheckBox* CheckBox2;       // "Eksponuj dni"
    QCheckBox* CheckBox3;       // "Dodaj obwódki"
    QPushButton* Button1;       // "Kopiuj do Schowka"
    QPushButton* Button2;       // "Otwórz Excela"
    QPushButton* Button3;       // "Zamknij"

protected:
    void done(int wynik) override;

private:
    void Zbuduj();
    void UstawDostepnosc();

    TSesja& sesja_;
    TJedyneOkno<Tffexcel> jedyne_;
};

// The program's single wizard (null until created).
extern Tffexcel* ffexcel;
