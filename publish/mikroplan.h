#pragma once
// The micro-plans without their windows: the week of one teacher, student
// group or room as a small grid of shown days by lesson hours, and the
// group's week with the marks of the finishing tool. The teacher and room
// cells are the sheets' cells, the group cells the plan editor's.
//
// Data coordinates: column c is a shown day (with own hours per day, even
// columns hold that day's hour labels and odd columns its plan), row r the
// r-th period of the day; the grid's info row and column carry the day and
// period captions.
//
// The windows bind one resource at a time through Pokaz, which honours
// "Zablokuj tą treść"; the exporters bind through Zwiaz, which does not, so
// a locked window never makes every page of a publication the same.

#include "publish/arkusz.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Publikacja {

class TMikroplan : public TZrodloZeZnacznikami {
public:
    enum class TRodzaj { Nauczyciel, Grupa, Sala, Dogrywka };

    TMikroplan(TModel& m, const TPlan& p, TRodzaj rodzaj);

    TRodzaj Rodzaj() const { return rodzaj_; }
    // Kind of the retouch editor (0, 1, 3; -1: no retouches here).
    int RodzajRetuszu() const;

    // ---- settings ----
    const TWidokPlanu* Widok = nullptr;  // the editor's "&Co widać?"; null = its defaults
    bool Zablokuj = false;               // "Zablokuj tą treść"
    bool SamaNazwa = false;              // the viewer's captions: a teacher's or group's name without the hours
    // The group's cells built by the window the micro-plan follows (the
    // viewer draws them as its own grid does); empty: the editor's builder.
    std::function<void(TTekstOczka& a, int grupa, int moment)> OczkoGrupy;

    // ---- the grid ----
    // The form's sizes: info column 30, info row 26, columns 70, rows 13.
    void UstawDomyslne(Celledi::TCellEdiModel& g) const;
    // Hands the grid its headers, cells, markers (through `rysuj`) and clipboard texts.
    void Podlacz(Celledi::TCellEdiModel& g, TRysujZnaczniki rysuj = {});
    // The grid's events (the grid is the Sender).
    void OnTopInfo(Celledi::TCellEdiModel* g, int x, TTekstOczka& a) override { NaglowekKolumny(x, a); }
    void OnLeftInfo(Celledi::TCellEdiModel* g, int y, TTekstOczka& a) override { NaglowekWiersza(y, a); }
    void OnOczko(Celledi::TCellEdiModel* g, int x, int y, TTekstOczka& a) override { Oczko(x, y, a); }
    void OnOczkoToClipboard(Celledi::TCellEdiModel* g, int x, int y, std::string& t, Celledi::TPamiecSchowka*) override
    {
        t = Schowek(x, y);
    }

    // ---- binding ----
    // The windows' Pokaz: binds the resource as the lock allows (a locked
    // teacher or room window keeps a valid resource even when asked for
    // none; a locked group window keeps a valid group for another valid one
    // but lets go for an index that names no group) and lays the grid out
    // for the slot (kBrakMomentu or any slot outside the week: no cursor move).
    void Pokaz(Celledi::TCellEdiModel& g, int encja, int moment);
    // Binds a resource, or nothing for an invalid index, whatever the lock.
    void Zwiaz(int encja);
    // The finishing tool's window: the group and its per-slot marks (0
    // nothing, 1 and 2 a place for a missing subject), copied.
    void PokazDogrywke(Celledi::TCellEdiModel& g, int grupa, int moment, std::span<const std::uint8_t> znaki);
    // Columns and rows for the shown days, the cursor on the slot's cell.
    void UstawSiatke(Celledi::TCellEdiModel& g, int moment) const;
    // Day of column c (-1 outside the shown days); `kolumnaPlanu` false for
    // a column of hour labels.
    int KolumnaNaDzien(int c, bool& kolumnaPlanu) const;

    // The bound resource, kBrakIndeksu when none.
    int Encja() const;
    bool Zwiazany() const { return Encja() != kBrakIndeksu; }
    // The window's caption; a group's numbers come from the working model
    // while the plan editor is open, else from the curriculum and the tables
    // (none with SamaNazwa).
    QString Podpis(bool edytorWidoczny) const;
    // Title of a printout (Windows-1250).
    std::string TytulWydruku() const;

    // ---- content ----
    // Absolute slot of a plan cell, -1 for label cells and missing periods.
    int Moment(int x, int y) const;
    void NaglowekKolumny(int x, TTekstOczka& a) const;
    void NaglowekWiersza(int y, TTekstOczka& a) const;
    void Oczko(int x, int y, TTekstOczka& a) const;
    std::string Schowek(int x, int y) const;
    std::vector<TKsztalt> Znaczniki(int x, int y, int left, int top, int szer, int wys) const override;

    // ---- commands (selections in grid coordinates, cursor in data ones) ----
    // "Zakaz wpisu": every selected free slot takes the opposite of the
    // cursor slot's mark; slots with lessons keep theirs.
    TZmienione PrzelaczZakazy(int kurx, int kury, const Celledi::TGridRect& sel);
    // "Retuszuj": the retouch editor's starting text (the cell's first line)
    // and colour for the cursor cell.
    bool PropozycjaRetuszu(int kurx, int kury, int& moment, std::string& tekst, TColor& kolor) const;
    // An accepted retouch goes to every selected plan cell; empty text removes it.
    TZmienione UstawRetusze(const Celledi::TGridRect& sel, const std::string& tekst, TColor kolor);
    // Enter or a click on the cursor cell: the plan editor's cell of the
    // slot's first group (teacher, room) or of the bound group, while the
    // editor is shown. False when the editor is not to move.
    bool Skok(int x, int y, bool edytorWidoczny, TSkok& skok) const;

private:
    const TDysp* Tabela() const;
    TDysp* Tabela();
    TNewRetusz* Retusze();
    const TNewRetusz* Retusze() const;
    int Ile() const;
    const TWidokPlanu& W() const;

    TModel& m_;
    const TPlan& p_;
    TRodzaj rodzaj_;
    int encja_ = kBrakIndeksu;
    std::vector<std::uint8_t> znaki_;
};

}  // namespace Publikacja
