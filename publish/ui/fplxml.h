#pragma once
// The dialog "Eksport planu do pliku XML": the kind of records, the encoding,
// the 27 fields and four constant texts; "Utwórz plik XML" writes the file
// through the core (xmleksport.h). The field switches and texts live in the
// plan's options, the kind and the encoding in the dialog's block of the
// plan file; both are read when the dialog opens and stored back when it
// closes, however it is closed (the plan is then marked modified when the
// user changed anything). The plan editor's "Plan do XML" opens it.

#include "gui/oknosiatki.h"
#include "publish/xmleksport.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TGrupaWyboru;
class TSesja;

class Tffplxml : public QDialog {
    Q_OBJECT
public:
    explicit Tffplxml(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffplxml() override;

    // Loads the settings, enables the fields the plan editor's "&Co widać?",
    // the week's dates and the first-name option allow, and shows the dialog
    // modally. Always true: closing stores what the controls hold.
    bool Pokaz(const QWidget& otwierajacy);

    // "Utwórz plik XML": refused with a message while no record could be
    // valid; otherwise asks for the file and writes it, a failure shown once.
    void Button1Click();
    // The export into `plik` with the controls' settings; the refusal or the
    // failure is shown and returned.
    TWynikZapisu Utworz(const QString& plik);

    // The settings as the controls hold them, and back into the controls.
    TUstawieniaXml Ustawienia() const;
    void UstawUstawienia(const TUstawieniaXml& u);

    // ---- what the wiring supplies ----
    // The plan editor's "&Co widać?"; its defaults without one.
    std::function<TWidokPlanu()> Widok;
    // The file to write, empty for none; the save dialog when not set.
    std::function<QString()> WybierzPlik;

    TGrupaWyboru* RadioGroup2;                     // "Plan dla:"
    TGrupaWyboru* RadioGroup1;                     // "Kodowanie"
    QCheckBox* CheckBox1;                          // "Pomijaj tag, gdy nie ma danej"
    std::array<QCheckBox*, kPolXml> Pola{};        // named after their elements
    std::array<QLineEdit*, kTekstowXml> Teksty{};  // rodz_ed, kier_ed, sem_ed, typ_ed
    QPushButton* Button1;                          // "Utwórz plik XML"
    QPushButton* Button2;                          // "Koniec"

protected:
    void done(int wynik) override;

private:
    void Zbuduj();
    QString PlikZDialogu();
    void PokazWynik(const TWynikZapisu& w);

    TSesja& sesja_;
    TUstawieniaXml pokazane_;  // as the dialog opened
    TJedyneOkno<Tffplxml> jedyne_;
};

// The program's single XML dialog (null until created).
extern Tffplxml* ffplxml;
