// The plan editor's companion windows: their table, and how the editor
// toggles them by button, menu item or key, shows them for the cursor cell,
// refreshes them (once per keystroke, click or undo step) and closes them.

#include "planner/ufplan_pomocnicze.h"

#include "controls/celledi.h"
#include "gui/fokus.h"
#include "model/blad.h"
#include "planner/ufplan.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>

using R = TRodzajPomocniczego;
using K = TKursorPomocniczych;

namespace {

// A sheet without the cell's teacher (room) shows the week's start.
K Poczatek(const K& k) { return {.Grupa = k.Grupa, .Moment = 0, .Nauczyciel = 0, .Sala = 0}; }
K KursorPlanuNauczycieli(const TModel& m, const K& k)
{
    return k.Nauczyciel >= 0 && k.Nauczyciel < m.Nauczyciele.Ile() ? k : Poczatek(k);
}
K KursorPlanuSal(const TModel&, const K& k) { return k.Sala != kBrakIndeksu ? k : Poczatek(k); }

// Every time: shown for the cursor cell, even after its own move of the cursor.
constexpr TRegulaPomocniczego kZawsze{};
// Not after its own move of the cursor.
constexpr TRegulaPomocniczego kProczWlasnegoSkoku{.pominWywolujace = true};

}  // namespace

const TOpisPomocniczego kPomocnicze[kOkienPomocniczych] = {
    {R::WolneSale, Qt::Key_1, "SmallButton1", "Info o wolnych salach   - 1", "WolneSale",
     "1. Informacja o wolnych salach", "1", kZawsze},
    {R::MikroplanGrupy, Qt::Key_2, "SmallButton2", "Mikroplan bieżącej grupy studenckiej   - 2", "MikroplanOddz",
     "2. Mikroplan grupy studenckiej", "2", kProczWlasnegoSkoku},
    {R::MikroplanNauczyciela, Qt::Key_3, "SmallButton3", "Mikroplan bieżącego nauczyciela   - 3", "MikroplanNaucz",
     "3. Mikroplan nauczyciela", "3", kProczWlasnegoSkoku},
    {R::MikroplanSali, Qt::Key_4, "SpeedButton16", "Mikroplan bieżącej sali   - 4", "MikroplanSal", "4. Mikroplan sali",
     "4", kProczWlasnegoSkoku},
    {R::Oczko, Qt::Key_5, "SmallButton4", "Szczegóły w bieżącym oczku   - 5", "SzczegWOczku", "5. Szczegóły w oczku",
     "5", kZawsze},
    {R::Dogrywka,
     Qt::Key_6,
     "SmallButton5",
     "Dogrywka   - 6",
     "Dogrywka",
     "6. Dogrywka - gdzie wpisać brakujący przedmiot?",
     "6",
     {.pominWywolujace = true, .blokujeAuto = true}},
    {R::PlanNauczycieli,
     Qt::Key_7,
     "SmallButton6",
     "Plan nauczycielski   - 7",
     "PlanNaucz",
     "7. Płachta planu dla nauczycieli",
     "7",
     {.pominWywolujace = true, .kursor = KursorPlanuNauczycieli}},
    {R::PlanSal,
     Qt::Key_8,
     "SmallButton7",
     "Plan dla sal   - 8",
     "PlanSal",
     "8. Płachta planu dla sal",
     "8",
     {.pominWywolujace = true, .kursor = KursorPlanuSal}},
    {R::PrzydzialGrupy, Qt::Key_9, "SpeedButton1", "Mikroprzydział bieżącej grupy - 9", "MprzydzOddz",
     "9. Mikroprzydział grupy studenckiej", "9", kZawsze},
    {R::PrzydzialNauczyciela, Qt::Key_A, "SpeedButton11", "Mikroprzydział bieżącego nauczyciela - A", "MprzydzNaucz",
     "A. Mikroprzydział nauczyciela", "A", kZawsze},
};

std::optional<R> PomocniczeKlawisza(int klawisz)
{
    for (const auto& o : kPomocnicze)
        if (o.klawisz == klawisz)
            return o.rodzaj;
    return std::nullopt;
}

void Tffplan::UstawOknoPomocnicze(TRodzajPomocniczego rodzaj, IOknoPomocnicze* okno)
{
    okna_.Ustaw(rodzaj, okno);
    UstawDostepnosc();
}

void Tffplan::UstawKursorZPomocniczego(const TSkokPomocniczego& s)
{
    oknoWywolujace_ = NumerPomocniczego(s.Wywolujacy);
    CellEdi1->UstawKursor(s.Grupa + 1, sesja_.Model.Dni.NaWzgledny(s.Moment) + 1);
    // a cursor that did not move brings no refresh to reset the field
    oknoWywolujace_ = -1;
}

bool Tffplan::ZwolnijPomocnicze(TRodzajPomocniczego rodzaj, bool menu)
{
    QToolButton* b = Pomocnicze[IndeksPomocniczego(rodzaj)];
    if (!b->isChecked())
        return false;
    b->setChecked(false);
    if (menu)
        menuPomocnicze_[IndeksPomocniczego(rodzaj)]->setChecked(false);
    return true;
}

void Tffplan::PoZamknieciuDogrywki()
{
    if (!ZwolnijPomocnicze(R::Dogrywka))
        return;
    OdswiezOknaPomocnicze();
    // the refresh leaves a cursor on a header alone: the box comes back all the same
    ZablokujAuto(false);
}

void Tffplan::ZablokujAuto(bool tak)
{
    if (tak == autoZablokowane_)
        return;
    CheckBox1->setEnabled(!tak);
    autoZablokowane_ = tak;
}

void Tffplan::ZamknijPomocnicze()
{
    for (const auto& o : kPomocnicze)
        if (IOknoPomocnicze* okno = okna_[o.rodzaj])
            okno->Zamknij();
}

void Tffplan::PrzelaczOknoPomocnicze(TRodzajPomocniczego rodzaj)
{
    QToolButton* b = Pomocnicze[IndeksPomocniczego(rodzaj)];
    if (b->isEnabled())
        b->setChecked(!b->isChecked());
    OdswiezOknaPomocnicze();
}

void Tffplan::JednymOdswiezeniem(const std::function<void()>& f)
{
    if (wstrzymane_) {
        f();
        return;
    }
    wstrzymane_ = true;
    zalegle_ = false;
    auto dokoncz = [this] {
        wstrzymane_ = false;
        if (zalegle_) {
            zalegle_ = false;
            OdswiezOknaPomocnicze();
        }
    };
    try {
        f();
    } catch (...) {
        // what was asked for before the failure still follows
        try {
            dokoncz();
        } catch (const EOrsamError&) {
        }
        throw;
    }
    dokoncz();
}

void Tffplan::OdswiezOknaPomocnicze()
{
    if (wstrzymane_) {
        zalegle_ = true;
        return;
    }
    const TOknaNaEkranie przed;
    const TModel& m = sesja_.Model;
    const int kurx = CellEdi1->Kurx(), kury = CellEdi1->Kury();
    const int s = m.Dni.NaBezwzgledny(kury - 1);
    if (kurx >= 1 && kury >= 1 && MomentWidoczny(m, s)) {
        const TKursorPomocniczych k{
            .Grupa = kurx - 1, .Moment = s, .Nauczyciel = NauczycielKursora(), .Sala = SalaKursora()};
        // each kind by its rule, in the order of the buttons
        for (const auto& o : kPomocnicze) {
            const bool wcisniety = Pomocnicze[IndeksPomocniczego(o.rodzaj)]->isChecked();
            if (o.regula.blokujeAuto)
                ZablokujAuto(wcisniety);
            IOknoPomocnicze* okno = okna_[o.rodzaj];
            if (!okno)
                continue;
            if (!wcisniety)
                okno->Zamknij();
            else if (!o.regula.pominWywolujace || oknoWywolujace_ != NumerPomocniczego(o.rodzaj))
                okno->Pokaz(o.regula.kursor ? o.regula.kursor(m, k) : k);
        }
    }
    oknoWywolujace_ = -1;
    for (int i = 0; i < kOkienPomocniczych; ++i)
        menuPomocnicze_[static_cast<std::size_t>(i)]->setChecked(Pomocnicze[static_cast<std::size_t>(i)]->isChecked());
    // a window opened here would keep the keys the user goes on typing
    if (isVisible())
        FokusDoOkna(*CellEdi1, przed.Otwarto());
}
