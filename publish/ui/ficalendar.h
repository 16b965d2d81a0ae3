#pragma once
// "Kalendarz": one calendar file per column of a plan grid and an HTML page
// linking to them (publish/kalendarz.h). The teachers' sheet opens it with
// "Kalendarze nauczycieli" and the prefix "n", the plan editor with
// "Kalendarze oddziałów" and "o".
//
// Entry: Pokaz(title, prefix, grid): the grid is read through its owner's
// cell handler (column c >= 1 one teacher or group, row 0 the names, rows
// 1.. the shown slots) and must outlive the modal run. The plan's calendar
// dates decide whether the first- and last-day pickers are used.
//
// The planner registers the dialog with the session: its settings travel
// in the plan file's block (IStanOkna).

#include "gui/oknosiatki.h"
#include "gui/stanokna.h"
#include "plan/stanokien.h"
#include "publish/ui/formularzweb.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
struct TModel;

namespace Celledi {
class TCellEdiModel;
}

// the window's single object
class Tfficalendar;
extern Tfficalendar* fficalendar;

class Tfficalendar : public QDialog,
                     public IStanOkna,
                     public PublikacjaUi::TPolaStrony,
                     public PublikacjaUi::TPolaMenu {
    Q_OBJECT
public:
    explicit Tfficalendar(const TModel& model, QWidget* rodzic = nullptr);
    ~Tfficalendar() override;

    // Title and prefix into their fields, the pickers by the plan's dates;
    // shown modally. Returns whether the calendars were written.
    bool Pokaz(const QWidget& otwierajacy, const QString& tytul, const QString& przedrostek,
               const Celledi::TCellEdiModel& siatka);

    // "Utwórz plik": asks for the index page and writes every calendar and
    // then the index. A failure shows its text (a bad date or hour naming the
    // day and the label, or the file that could not be written) and then
    // message 34.
    bool Button1Click();

    // Called after the settings changed (the planner marks the plan modified).
    std::function<void()> Zmieniono;

    void ZapiszStanOkna(TStanOkien& st) override;
    void ZastosujStanOkna(const TStanOkien& st) override;
    const TStanICalendar& Stan();
    QString OstatniBlad;

    // the page and the menu (formularzweb.h), then the dates and the files
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QLineEdit* Edit2;
    QLabel* Label14;

private:
    void Zbuduj();
    void NaKontrolki();
    void ZKontrolek();

    const TModel& m_;
    TStanICalendar stan_;
    const Celledi::TCellEdiModel* siatka_ = nullptr;
    bool zapisano_ = false;
    QDate domyslna_;  // what the pickers show for a block without dates

    // the single window object points here while the window lives
    TJedyneOkno<Tfficalendar> jedyne_{fficalendar, this};
};
