#pragma once
// The window "Import danych z rodziny plików csv": three numbered steps (save
// the current work, import the eight files, check the data) and, beside each
// file's name, the count its step reported. The window is not modal.

#include "dataentry/csvimport.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
struct TModel;
class Tffkontrola;

class Tffcsv : public QWidget {
    Q_OBJECT
public:
    // `kontrola` is the data check window "Sprawdź" opens (the program's
    // single one when null).
    explicit Tffcsv(TModel& model, Tffkontrola* kontrola = nullptr, QWidget* parent = nullptr);
    ~Tffcsv() override;

    // Shows the window (not modal) and brings it to the front.
    void Pokaz();

    // "Importuj": reads the eight files of the folder into the plan. On
    // success the plan is marked modified and PoImporcie runs; a refusal
    // shows its numbered message and leaves the plan as it was. The labels
    // show the counts of the steps that ran.
    TWynikImportuCsv Importuj();

    // The folder the files are read from; empty: "csv" beside the program,
    // else "csv" in the working folder.
    QString Folder;
    // "Zapisz": save the plan under a chosen name; the button is disabled
    // without it.
    std::function<bool()> ZapiszJako;
    // After a successful import (the main window's follow-up).
    std::function<void()> PoImporcie;

    // The folder "Importuj" reads now.
    QString BiezacyFolder() const;

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;  // "Zapisz"
    QLabel* Label3;
    QLabel* Label4;
    std::array<QLabel*, kPlikowCsv> Nazwy;   // Label7 .. Label14
    std::array<QLabel*, kPlikowCsv> Liczby;  // Label15 .. Label22
    QPushButton* Button2;                    // "Importuj"
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Button3;  // "Sprawdź"
    QPushButton* Button4;  // "Zamknij"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Button1Click();
    void Button3Click();

    TModel& m_;
    Tffkontrola* kontrola_;
};

// The single import window of the program (null until created).
extern Tffcsv* ffcsv;
