#pragma once
// The micro-plans: the week of one teacher, group or room as a small grid of
// shown days by lesson hours, with the bans and retouches of that resource
// edited in place, printing and a page of its own on the web; and the group's
// week with the places the finishing tool found ("Gdzie można wpisać
// brakujący przedmiot?"). They follow the plan editor's cursor as its
// companion windows 2, 3 and 4 (and 6); Enter or a click on the cursor cell
// moves the editor there.
//
// The grid comes from the micro-plan builder of the core (mikroplan.h),
// which the exports bind without any window.

#include "gui/oknosiatki.h"
#include "publish/mikroplan.h"
#include "publish/ui/towarzysze.h"

#include <QDialog>

#include <cstdint>
#include <span>

class QCheckBox;
class TAPanel;
class QToolButton;

class Tffdyspuniwer : public QDialog, public TOknoSiatki, public IOknoPomocnicze {
    Q_OBJECT
public:
    ~Tffdyspuniwer() override;

    // The grid's events (zrodlosiatki.h).
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;

    // Binds the cursor cell's resource of this window's kind (its teacher,
    // group or room) as "Zablokuj tą treść" allows, lays the grid out for the
    // cell's slot (10000: no cursor move) and repaints it when shown or
    // shows it.
    void Pokaz(const TKursorPomocniczych& k) override;
    void Zamknij() override;
    // The companion kind of this window (the finishing tool's for the
    // places it found).
    TRodzajPomocniczego Rodzaj() const;

    // ---- commands ----
    void ZakazWpisu();  // "Zakaz wpisu", Z
    void Retuszuj();    // "Retuszuj", R
    void Wydrukuj();    // "Wydrukuj"
    void Publikuj();    // "Publikuj w Internecie"
    // Enter or a click on the cursor cell: the editor goes to the slot's
    // group (of the teacher's or room's first entry).
    void Skocz(int x, int y);

    Publikacja::TMikroplan& Mikroplan() { return mp_; }
    const Publikacja::TMikroplan& Mikroplan() const { return mp_; }
    int Encja() const { return mp_.Encja(); }

    TAPanel* APanel1;
    QToolButton* SpeedButton1;       // "Zakaz wpisu"
    QToolButton* SpeedButton5;       // "Retuszuj"
    QToolButton* SpeedButton2;       // "Wydrukuj"
    QToolButton* SpeedButton4;       // "Publikuj w Internecie"
    QToolButton* SpeedButton3;       // "Zamknij"
    QCheckBox* CheckBox1;            // "Zawsze na wierzchu"
    QCheckBox* CheckBox2 = nullptr;  // "Zablokuj tą treść"

protected:
    Tffdyspuniwer(TSesja& sesja, TTowarzysze& tow, Publikacja::TMikroplan::TRodzaj rodzaj, QWidget* parent);

    bool KlawiszOkna(QKeyEvent& k) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

    void PoPowiazaniu(int moment);
    // Caption and the buttons that need a bound resource.
    void UstawPodpis();
    TTowarzysze& tow_;
    Publikacja::TMikroplan mp_;

private:
    bool Dogrywka() const { return mp_.Rodzaj() == Publikacja::TMikroplan::TRodzaj::Dogrywka; }
    // This window's record in the store.
    TOknoNaWierzchu TStanOkien::*Stan() const;
    // Repaints the changed cells here and tells the views of the plan that
    // this resource changed at their slots.
    void PoZmianie(const Publikacja::TZmienione& z);
    int moment_ = 10000;
};

class Tffdyspnaucz : public Tffdyspuniwer {
    Q_OBJECT
public:
    Tffdyspnaucz(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffdyspnaucz() override;

private:
    TJedyneOkno<Tffdyspnaucz> jedyne_;
};

class Tffdyspoddz : public Tffdyspuniwer {
    Q_OBJECT
public:
    Tffdyspoddz(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffdyspoddz() override;

private:
    TJedyneOkno<Tffdyspoddz> jedyne_;
};

class Tffdyspsala : public Tffdyspuniwer {
    Q_OBJECT
public:
    Tffdyspsala(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffdyspsala() override;

private:
    TJedyneOkno<Tffdyspsala> jedyne_;
};

class Tffdyspdogr : public Tffdyspuniwer {
    Q_OBJECT
public:
    Tffdyspdogr(TSesja& sesja, TTowarzysze& tow, QWidget* parent = nullptr);
    ~Tffdyspdogr() override;

    // The group (none for an index that names no group), the slot, and the
    // finishing tool's mark of every slot (1 and 2: a place found), copied.
    void Pokaz(int grupa, int moment, std::span<const std::uint8_t> znaki);
    using Tffdyspuniwer::Pokaz;

private:
    TJedyneOkno<Tffdyspdogr> jedyne_;
};

extern Tffdyspnaucz* ffdyspnaucz;
extern Tffdyspoddz* ffdyspoddz;
extern Tffdyspsala* ffdyspsala;
extern Tffdyspdogr* ffdyspdogr;
