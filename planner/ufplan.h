#pragma once
// The plan editor "Plan": the timetable as a grid of student groups by the
// shown time slots, with the commands that build it (placing, rooms,
// deleting through the engine; block, ban and retouch marks; undo and redo;
// zoom), the "Auto" box the engine reads, the view settings of "&Co widać?"
// and the ten companion windows that follow its cursor.

#include "cells/oczkoplanu.h"
#include "engine/kontrolki.h"
#include "gui/oknapomocnicze.h"
#include "gui/oknosiatki.h"
#include "gui/polecenia.h"
#include "gui/sesja.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QMenu;
class QMenuBar;
class QToolButton;

// The editor's commands. The first group are its menu items, context-menu
// items and tool buttons; the windows that other parts of the program supply
// are keyed by the command that opens them, and OpcjeKraty by the grid's
// corner.
// clang-format off
enum class TPolecenieEdytora {
    Wpisz, WpiszWiersz, Wsad, Automat, Najlepsze, Sale, Usun,
    Blokuj, Odblokuj, Zakaz, Retusz, Cofnij, Przywroc,
    Druk, Internet, Excel, Word, Xml, ZapiszJako, Zapisz, Koniec,
    Zaawansowanie, Opcje, Pomniejsz, Powieksz,
    PodsumowanieOddzialow, PodsumowanieNauczycieli, Ical,
    OpcjeKraty,
};
// clang-format on

class Tffplan : public QMainWindow, public TOknoSiatki, public IEdytorPlanu, public IKontrolkiSilnika {
    Q_OBJECT
public:
    Tffplan(TSesja& sesja, QWidget* parent = nullptr);
    ~Tffplan() override;

    // The grid's events (zrodlosiatki.h).
    void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
    void OnGrafOczko(Celledi::TCellEdiModel* Sender, int x, int y, int x0, int y0) override;
    void OnOczkoToClipboard(Celledi::TCellEdiModel* Sender, int x, int y, std::string& txt,
                            Celledi::TPamiecSchowka* schowek) override;
    void OnLeftTopAkcja(Celledi::TCellEdiModel* Sender, int Button, Celledi::TShiftState Shift) override;
    void OnAkcja(Celledi::TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button,
                 Celledi::TShiftState Shift) override;
    void OnZmianaKomorki(Celledi::TCellEdiModel* Sender, int oldx, int oldy) override;
    void OnMyszRuszona(Celledi::TCellEdiModel* Sender, int x, int y, int staryX, int staryY) override;

    // ---- what the main window and the reader call ----
    void Pokaz() override;
    void Przebuduj() override;
    bool Widoczny() const override;
    TKursorPlanu KursorPlanu() const override;
    void UstawKursorPlanu(const TKursorPlanu& k) override;

    // ---- the "Auto" box, as the engine reads and sets it ----
    bool AutoZaznaczone() const override;
    void UstawAuto(bool zaznaczone) override;

    // ---- commands ----
    void WpiszWZaznaczenie();
    void WpiszWiersz();
    void PrzygotujWsadIWpisz();
    void ZaprogramujAutomat();
    void NajlepszeWZaznaczeniu();
    void ZmienSale();
    void UsunWpisy();
    void BlokujOdblokuj();
    void OdblokujWszystkie();
    void ZakazWpisu();
    void Retuszuj();
    void Cofnij();
    void Przywroc();
    void Pomniejsz();
    void Powieksz();
    // The companion windows follow the cursor. Within one keystroke, click
    // or undo step of the editor the refreshes asked for (the cursor moved,
    // the command changed the plan) are one, at its end.
    void OdswiezOknaPomocnicze();
    // A companion button toggled by a click, its menu item or its key.
    void PrzelaczOknoPomocnicze(TRodzajPomocniczego rodzaj);

    // ---- what other windows supply ----
    // The companion window of a kind (null withdraws it).
    void UstawOknoPomocnicze(TRodzajPomocniczego rodzaj, IOknoPomocnicze* okno);
    // A companion window moves the cursor to a group at a shown slot; the
    // refresh that follows leaves that window alone.
    void UstawKursorZPomocniczego(const TSkokPomocniczego& s);
    // The companion's window closed: its button goes up; true when it was
    // down. The menu item follows at the next refresh, or here with `menu`.
    bool ZwolnijPomocnicze(TRodzajPomocniczego rodzaj, bool menu = false);
    // The finishing tool closed: its button goes up, the companions follow
    // and the "Auto" box comes back.
    void PoZamknieciuDogrywki();
    // A window another part of the program provides, by the command that
    // opens it: Wsad (accepted = place the batch), Automat, Najlepsze,
    // Zaawansowanie, PodsumowanieOddzialow, PodsumowanieNauczycieli, Opcje
    // (accepted = rebuild), Druk, Internet, Excel, Word, Xml, Ical,
    // OpcjeKraty (true = the grid's look changed). Until one is given its
    // command stays disabled.
    void UstawOkno(TPolecenieEdytora polecenie, std::function<bool()> pokaz);
    // The retouch editor: edits text and colour of group g at slot s;
    // true when accepted.
    using TEdytorRetuszu = std::function<bool(int g, int s, std::string& tekst, TColor& kolor)>;
    void UstawEdytorRetuszu(TEdytorRetuszu f);
    // The info panel of "Mikrookienko towarzyszące": shown for the body
    // cell under the mouse (group, absolute slot, the cell's and the grid's
    // rectangles on the screen), closed when the item is off and with the
    // editor.
    struct TInfoPanel {
        std::function<void(int g, int s, const QRect& oczko, const QRect& siatka)> Pokaz;
        std::function<void()> Zamknij;
    };
    void UstawInfoPanel(TInfoPanel p);
    // The mouse entered data cell (x, y) of the grid.
    void MyszRuszona(int x, int y);

    // The cursor cell for the windows above: group (negative when none),
    // absolute slot, and the teacher / first room of the cell (kBrakIndeksu when none).
    int GrupaKursora() const;
    int MomentKursora() const;
    int NauczycielKursora() const;
    int SalaKursora() const;

    const TWidokPlanu& Widok() const { return widok_; }
    void UstawWidok(const TWidokPlanu& w);
    // Whether the last body cell built is shown as a retouch.
    bool BylRetusz = false;
    // The companion window that has just moved the cursor (kind), -1 = none.
    int OknoWywolujace() const { return oknoWywolujace_; }
    // The finishing tool has disabled the "Auto" box.
    bool AutoZablokowane() const { return autoZablokowane_; }

    const TPolecenia<TPolecenieEdytora>& Polecenia() const { return *polecenia_; }
    // The action of that object name (tests find items by name).
    QAction* Akcja(const QString& nazwa) const;

    // The grid's cells as shown, which the exports of the groups' plans read
    // (the spreadsheet hand-off and the groups' calendars).
    Celledi::TCellEdiModel& SiatkaDoEksportu();

signals:
    // The "Auto" box was ticked or unticked, by the user or the engine.
    void ZmienionoAuto(bool zaznaczone);

protected:
    bool KlawiszOkna(QKeyEvent& k) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // TOknoSiatki: the "&Co widać?" settings beside the frame.
    void ZapiszPola(TStanOkien& st) override;
    void PrzyjmijPola(const TStanOkien& st) override;
    void PoZastosowaniu(bool uklad) override;

private:
    enum class TOperacja { Wpisz, Usun, Sale };

    void Zbuduj();
    void ZbudujPolecenia(QMenuBar* pasek);
    void ZbudujSiatke();
    QAction* DodajAkcje(QMenu* menu, const char* nazwa, const QString& tekst);
    void UstawDostepnosc();
    void Operacja(TOperacja op);
    bool Zewnetrzne(TPolecenieEdytora polecenie);
    void ZmienionoWidok();
    void UstawKolorPanelu();
    // The panel takes the box's colour once the engine's command is done: a
    // trial that ticks the box and unticks it repaints nothing of the panel.
    void KolorPaneluPozniej();
    void UstawRozmiary();
    void ZamknijPomocnicze();
    // The finishing tool's button disables the "Auto" box while it is down.
    void ZablokujAuto(bool tak);
    TKoloryTabel KoloryTabel() const;
    void Zoom(bool wiekszy);
    void PoCofaniu(bool wczytano);
    // The session's notice of a change of the plan.
    void PoZmianiePlanu(const TZakresZmiany& z);
    void JednymOdswiezeniem(const std::function<void()>& f);

    // The widgets are the editor's own; tests find them by their names.
    using TOknoSiatki::CellEdi1;
    QFrame* Panel1;
    QCheckBox* CheckBox1;
    QMenu* PopupMenu1;
    QMenu* Kolory1;
    std::array<QToolButton*, kOkienPomocniczych> Pomocnicze{};

    TJedyneOkno<Tffplan> jedyne_;
    TWidokPlanu widok_;
    std::unique_ptr<TPolecenia<TPolecenieEdytora>> polecenia_;
    std::map<TPolecenieEdytora, std::function<bool()>> zewnetrzne_;
    TEdytorRetuszu edytorRetuszu_;
    TInfoPanel infoPanel_;
    TRejestrPomocniczych okna_;
    std::array<QAction*, kOkienPomocniczych> menuPomocnicze_{};
    QActionGroup* grupaKolorow_ = nullptr;
    TStanPlanu stan_;
    int fixedCols_ = 2;
    int fixedRows_ = 2;
    int oknoWywolujace_ = -1;
    bool autoZablokowane_ = false;
    bool wstrzymane_ = false;
    bool zalegle_ = false;
    bool kolorPozniej_ = false;  // the box is set by the engine
    bool kolorZalegly_ = false;  // the panel's colour awaits the box's
    // The session's notices, for the editor's lifetime (declared last: it
    // goes first).
    TObserwacja obserwacja_;
};

extern Tffplan* ffplan;
