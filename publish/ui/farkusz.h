#pragma once
// The teachers' and rooms' plan sheets "Plan nauczycieli" and "Plan izb
// lekcyjnych": the whole timetable from the other side, one column per
// teacher (room) and one row per shown slot, following the plan editor's
// cursor while their companion buttons are down. The user bans and retouches
// slots here, copies, prints and opens the publishing dialogs; a click on the
// cursor cell moves the editor to the cell's first group.
//
// The cells come from the sheet builder of the core (arkusz.h), which the
// exports and the micro-plans share.

#include "gui/oknosiatki.h"
#include "publish/arkusz.h"
#include "publish/ui/towarzysze.h"

#include <QDialog>

#include <optional>
#include <utility>

class QCheckBox;
class QFrame;
class QToolButton;

class TOknoArkusza : public QDialog, public TOknoSiatki, public IOknoPomocnicze {
    Q_OBJECT
public:
    ~TOknoArkusza() override;

    // The grid's events (zrodlosiatki.h).
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;
    void OnLeftTopAkcja(Celledi::TCellEdiModel* Sender, int Button, Celledi::TShiftState Shift) override;

    // Lays the sheet out, puts the cursor on the column of the cell's
    // teacher (room) and the slot's row where shown, and shows or repaints
    // it.
    void Pokaz(const TKursorPomocniczych& k) override;
    void Zamknij() override;
    // The companion kind of this sheet.
    TRodzajPomocniczego Rodzaj() const;

    // ---- commands ----
    void ZakazWpisu();    // "Zakaz wpisu", Z
    void Retuszuj();      // "Retusz oczka", R
    void DrukujArkusz();  // "Drukuj"
    // A click on the cursor cell: the editor goes to the cell's first group.
    void Skocz(int x, int y);

    Publikacja::TArkusz& Arkusz() { return ark_; }
    const Publikacja::TArkusz& Arkusz() const { return ark_; }

    QFrame* Panel1;
    QToolButton* SpeedButton1;             // "Drukuj"
    QToolButton* SpeedButton2;             // "Ukryj"
    QToolButton* SpeedButton3;             // "Publikuj w Internecie"
    QToolButton* SpeedButton4;             // "Retusz oczka"
    QToolButton* SpeedButton5;             // "Plan do Excela"
    QToolButton* SpeedButton6;             // "Plan do Worda"
    QToolButton* SpeedButton7;             // "Zakaz wpisu"
    QToolButton* SpeedButton18 = nullptr;  // iCalendar, teachers only
    QCheckBox* CheckBox1;                  // "Ukryj niepracujących" / "Ukryj puste sale"
    QCheckBox* CheckBox2;                  // "Zawsze na wierzchu"

protected:
    TOknoArkusza(TSesja& sesja, TTowarzysze& tow, Publikacja::TArkusz::TRodzaj rodzaj, QWidget* parent);

    bool KlawiszOkna(QKeyEvent& k) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

private:
    bool Nauczyciele() const { return ark_.Rodzaj() == Publikacja::TArkusz::TRodzaj::Nauczyciele; }
    TStanArkusza& Stan(TStanOkien& st) const;
    const TStanArkusza& Stan(const TStanOkien& st) const;
    bool Klawisz(int klawisz);
    // Tells the views of the plan (this sheet among them) that the entities
    // changed at the slots of these cells.
    void PoZmianie(const Publikacja::TZmienione& z);
    // The session's notice: the cells of this sheet's entities at the slots
    // changed.
    void PoZmianiePlanu(const TZakresZmiany& z);
    void UstawDostepnosc();

    TTowarzysze& tow_;
    Publikacja::TArkusz ark_;
    bool wstrzymaj_ = false;  // the check box set while a block is read
    // the slot and entity Pokaz asked for while it shows the window
    std::optional<std::pair<int, int>> zadany_;
    TObserwacja obserwacja_;
};

class Tffplannaucz : public TOknoArkusza {
    Q_OBJECT
public:
    Tffplannaucz(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffplannaucz() override;

private:
    TJedyneOkno<Tffplannaucz> jedyne_;
};

class Tffplansal : public TOknoArkusza {
    Q_OBJECT
public:
    Tffplansal(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffplansal() override;

private:
    TJedyneOkno<Tffplansal> jedyne_;
};

extern Tffplannaucz* ffplannaucz;
extern Tffplansal* ffplansal;
