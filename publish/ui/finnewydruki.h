#pragma once
// The dialog "Eksport planów do Worda": the load bars of every teacher,
// student group or room as running text with coloured parts, built by the
// core (rtfpaski.h) from the cell builders of each kind, shown here and
// saved as "plany.rtf" beside the plan file; "Edycja" opens that file with
// the desktop's program for it. The settings last for the run. The plan
// editor's and both sheets' "Plan do Worda" open it.

#include "gui/oknosiatki.h"
#include "gui/otwieranie.h"
#include "publish/rtfpaski.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;
class QTextEdit;
class TGrupaWyboru;
class TKwadratKoloru;
class TSesja;

class Tffinnewydruki : public QDialog {
    Q_OBJECT
public:
    explicit Tffinnewydruki(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffinnewydruki() override;

    // Shows the dialog modally. Always true: nothing of the plan changes.
    bool Pokaz(const QWidget& otwierajacy);

    // "Generuj": builds the text, shows it and saves it; a failure to save
    // is shown once and the text stays in the dialog.
    TWynikZapisu Generuj();
    // "Edycja": opens the saved file; false, after a message, when there is
    // none yet or no program opens it.
    bool Edycja();
    // Where "Generuj" saves: "plany.rtf" beside the plan file.
    QString PlikRtf() const;

    // The settings as the controls hold them, and back into the controls.
    TUstawieniaRtf Ustawienia() const;
    void UstawUstawienia(const TUstawieniaRtf& u);

    // ---- what the wiring supplies ----
    // The plan editor's "&Co widać?"; its defaults without one.
    std::function<TWidokPlanu()> Widok;
    // The plan's file name, empty while it has none.
    std::function<QString()> PlikPlanu;
    // How a file is opened with the desktop's program for it; `gdyNie` runs
    // when it is not opened, with the reason (gui/otwieranie.h).
    std::function<void(const QString& plik, std::function<void(TNieOtwarto)> gdyNie)> OtworzPlik;

    TGrupaWyboru* RadioGroup1;                // "Plany dla"
    QCheckBox* CheckBox1;                     // "Pomijaj, gdy nie ma zajęć"
    TGrupaWyboru* RadioGroup2;                // "Pokazuj godziny"
    std::array<TKwadratKoloru*, 5> Kolory{};  // Shape1 .. Shape5
    TKwadratKoloru* KolorTekstu;              // the font's colour, which the font dialog lacks
    QPushButton* Button1;                     // "Czcionka"
    QPushButton* Button2;                     // "Generuj"
    QPushButton* Button3;                     // "Edycja"
    QPushButton* Button4;                     // "Koniec"
    QTextEdit* RichEdit1;

private:
    void Zbuduj();
    void Button1Click();
    void PokazDokument(const TDokumentRtf& d);

    TSesja& sesja_;
    TCzcionkaRtf czcionka_;
    TJedyneOkno<Tffinnewydruki> jedyne_;
};

// The program's single load-bars dialog (null until created).
extern Tffinnewydruki* ffinnewydruki;
