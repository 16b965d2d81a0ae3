#pragma once
// A grid's source: the object that answers a grid's events (its cells and
// headers, markers, clicks and keys, clipboard texts). It overrides the
// events it answers, under the grid's own event names, and one call binds
// them all to a grid:
//
//     class TArkusz : public Celledi::IZrodloSiatki {
//     public:
//         void OnOczko(Celledi::TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) override;
//     };
//     Celledi::Podlacz(grid, arkusz);
//
// Podlacz reads which events a source answers from the overrides of its
// static type, so there is no second list to keep in step: the overrides
// must be public, and a derived source that adds events binds again with
// its own type. An event the source does not override is left as it is,
// so the grid keeps its own behaviour for it (default headers, clipboard
// keys passed on to OnAkcja, ...), and a handler a service bound stays.
// The grid calls the source through references: the source must live as
// long as the grid asks for cells.

#include "controls/core/celledimodel.h"

#include <cstdint>
#include <type_traits>

namespace Celledi {

// A set of the grid's events, one bit per event.
using TZdarzenia = std::uint32_t;
namespace Zdarzenie {
constexpr TZdarzenia OnLeftInfo = 1u << 0;
constexpr TZdarzenia OnTopInfo = 1u << 1;
constexpr TZdarzenia OnOczko = 1u << 2;
constexpr TZdarzenia OnGrafOczko = 1u << 3;
constexpr TZdarzenia OnZmianaKomorki = 1u << 4;
constexpr TZdarzenia OnOdswiezenie = 1u << 5;
constexpr TZdarzenia OnAkcja = 1u << 6;
constexpr TZdarzenia OnAkcjaEdit = 1u << 7;
constexpr TZdarzenia OnMyszWOczkuAkcja = 1u << 8;
constexpr TZdarzenia OnLeftTopAkcja = 1u << 9;
constexpr TZdarzenia OnLeftInfoAkcja = 1u << 10;
constexpr TZdarzenia OnTopInfoAkcja = 1u << 11;
constexpr TZdarzenia OnPrzeniesionoCol = 1u << 12;
constexpr TZdarzenia OnPrzeniesionoRow = 1u << 13;
constexpr TZdarzenia OnMyszRuszona = 1u << 14;
constexpr TZdarzenia OnOczkoToClipboard = 1u << 15;
constexpr TZdarzenia OnClipboardToOczko = 1u << 16;
constexpr TZdarzenia OnToTxtFile = 1u << 17;
}  // namespace Zdarzenie

// The events as the grid fires them (celledimodel.h says when), with the
// same arguments. The defaults do nothing and are never bound.
class IZrodloSiatki {
public:
    virtual void OnLeftInfo(TCellEdiModel* Sender, int poz, TTekstOczka& Ato) {}
    virtual void OnTopInfo(TCellEdiModel* Sender, int poz, TTekstOczka& Ato) {}
    virtual void OnOczko(TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato) {}
    virtual void OnGrafOczko(TCellEdiModel* Sender, int x, int y, int x0, int y0) {}
    virtual void OnZmianaKomorki(TCellEdiModel* Sender, int oldx, int oldy) {}
    virtual void OnOdswiezenie(TCellEdiModel* Sender, int x, int y) {}
    virtual void OnAkcja(TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button, TShiftState Shift) {}
    virtual void OnAkcjaEdit(TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button) {}
    virtual void OnMyszWOczkuAkcja(TCellEdiModel* Sender, int x, int y, int xm, int ym, int Button) {}
    virtual void OnLeftTopAkcja(TCellEdiModel* Sender, int Button, TShiftState Shift) {}
    virtual void OnLeftInfoAkcja(TCellEdiModel* Sender, int poz, int Button, TShiftState Shift) {}
    virtual void OnTopInfoAkcja(TCellEdiModel* Sender, int poz, int Button, TShiftState Shift) {}
    virtual void OnPrzeniesionoCol(TCellEdiModel* Sender, int z, int na) {}
    virtual void OnPrzeniesionoRow(TCellEdiModel* Sender, int z, int na) {}
    virtual void OnMyszRuszona(TCellEdiModel* Sender, int x, int y, int staryX, int staryY) {}
    virtual void OnOczkoToClipboard(TCellEdiModel* Sender, int x, int y, std::string& txt, TPamiecSchowka* schowek) {}
    virtual void OnClipboardToOczko(TCellEdiModel* Sender, int x, int y, std::string& txt, TPamiecSchowka* schowek) {}
    virtual void OnToTxtFile(TCellEdiModel* Sender, QString& file, int& x1, int& y1, int& x2, int& y2) {}

protected:
    IZrodloSiatki() = default;
    IZrodloSiatki(const IZrodloSiatki&) = default;
    IZrodloSiatki& operator=(const IZrodloSiatki&) = default;
    ~IZrodloSiatki() = default;
};

namespace detail {
// The event's bit when Zrodlo overrides it: the member it names then
// belongs to a class below the interface.
template <class Zrodlo, class Bazowe>
constexpr TZdarzenia JesliNadpisane(Zrodlo, Bazowe, TZdarzenia z)
{
    return std::is_same_v<Zrodlo, Bazowe> ? 0u : z;
}
}  // namespace detail

// The events source type T answers.
template <class T>
constexpr TZdarzenia ZdarzeniaZrodla()
{
    using I = IZrodloSiatki;
    using detail::JesliNadpisane;
    return JesliNadpisane(&T::OnLeftInfo, &I::OnLeftInfo, Zdarzenie::OnLeftInfo) |
           JesliNadpisane(&T::OnTopInfo, &I::OnTopInfo, Zdarzenie::OnTopInfo) |
           JesliNadpisane(&T::OnOczko, &I::OnOczko, Zdarzenie::OnOczko) |
           JesliNadpisane(&T::OnGrafOczko, &I::OnGrafOczko, Zdarzenie::OnGrafOczko) |
           JesliNadpisane(&T::OnZmianaKomorki, &I::OnZmianaKomorki, Zdarzenie::OnZmianaKomorki) |
           JesliNadpisane(&T::OnOdswiezenie, &I::OnOdswiezenie, Zdarzenie::OnOdswiezenie) |
           JesliNadpisane(&T::OnAkcja, &I::OnAkcja, Zdarzenie::OnAkcja) |
           JesliNadpisane(&T::OnAkcjaEdit, &I::OnAkcjaEdit, Zdarzenie::OnAkcjaEdit) |
           JesliNadpisane(&T::OnMyszWOczkuAkcja, &I::OnMyszWOczkuAkcja, Zdarzenie::OnMyszWOczkuAkcja) |
           JesliNadpisane(&T::OnLeftTopAkcja, &I::OnLeftTopAkcja, Zdarzenie::OnLeftTopAkcja) |
           JesliNadpisane(&T::OnLeftInfoAkcja, &I::OnLeftInfoAkcja, Zdarzenie::OnLeftInfoAkcja) |
           JesliNadpisane(&T::OnTopInfoAkcja, &I::OnTopInfoAkcja, Zdarzenie::OnTopInfoAkcja) |
           JesliNadpisane(&T::OnPrzeniesionoCol, &I::OnPrzeniesionoCol, Zdarzenie::OnPrzeniesionoCol) |
           JesliNadpisane(&T::OnPrzeniesionoRow, &I::OnPrzeniesionoRow, Zdarzenie::OnPrzeniesionoRow) |
           JesliNadpisane(&T::OnMyszRuszona, &I::OnMyszRuszona, Zdarzenie::OnMyszRuszona) |
           JesliNadpisane(&T::OnOczkoToClipboard, &I::OnOczkoToClipboard, Zdarzenie::OnOczkoToClipboard) |
           JesliNadpisane(&T::OnClipboardToOczko, &I::OnClipboardToOczko, Zdarzenie::OnClipboardToOczko) |
           JesliNadpisane(&T::OnToTxtFile, &I::OnToTxtFile, Zdarzenie::OnToTxtFile);
}

// Binds the events of `zdarzenia` to the source and clears those of `bez`;
// every other event of the grid is left as it is.
void PodlaczZdarzenia(TCellEdiModel& siatka, IZrodloSiatki& zrodlo, TZdarzenia zdarzenia, TZdarzenia bez = 0);

// Binds every event the source overrides, except those of `bez`, which the
// grid does not take from this source (they are cleared).
template <class T>
void Podlacz(TCellEdiModel& siatka, T& zrodlo, TZdarzenia bez = 0)
{
    static_assert(std::is_base_of_v<IZrodloSiatki, T> && !std::is_same_v<T, IZrodloSiatki>,
                  "Podlacz takes the source's own type: its overrides say what it answers");
    PodlaczZdarzenia(siatka, zrodlo, ZdarzeniaZrodla<T>() & ~bez, bez);
}

}  // namespace Celledi
