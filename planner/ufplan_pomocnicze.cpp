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

const TOpisPomocniczego kPomocnicze[kOkienPomocniczych] = {
    {R::WolneSale, Qt::Key_1, "SmallButton1", "Info o wolnych salach   - 1", "WolneSale",
     "1. Informacja o wolnych salach", "1"},
    {R::MikroplanGrupy, Qt::Key_2, "SmallButton2", "Mikroplan bieżącej grupy studenckiej   - 2", "MikroplanOddz",
     "2. Mikroplan grupy studenckiej", "2"},
    {R::MikroplanNauczyciela, Qt::Key_3, "SmallButton3", "Mikroplan bieżącego nauczyciela   - 3", "MikroplanNaucz",
     "3. Mikroplan nauczyciela", "3"},
    {R::MikroplanSali, Qt::Key_4, "SpeedButton16", "Mikroplan bieżącej sali   - 4", "MikroplanSal", "4. Mikroplan sali",
     "4"},
    {R::Oczko, Qt::Key_5, "SmallButton4", "Szczegóły w bieżącym oczku   - 5", "SzczegWOczku", "5. Szczegóły w oczku",
     "5"},
    {R::Dogrywka, Qt::Key_6, "SmallButton5", "Dogrywka   - 6", "Dogrywka",
     "6. Dogrywka - gdzie wpisać brakujący przedmiot?", "6"},
    {R::PlanNauczycieli, Qt::Key_7, "SmallButton6", "Plan nauczycielski   - 7", "PlanNaucz",
     "7. Płachta planu dla nauczycieli", "7"},
    {R::PlanSal, Qt::Key_8, "SmallButton7", "Plan dla sal   - 8", "PlanSal", "8. Płachta planu dla sal", "8"},
    {R::PrzydzialGrupy, Qt::Key_9, "SpeedButton1", "Mikroprzydział bieżącej grupy - 9", "MprzydzOddz",
     "9. Mikroprzydział grupy studenckiej", "9"},
    {R::PrzydzialNauczyciela, Qt::Key_A, "SpeedButton11", "Mikroprzydział bieżącego nauczyciela - A", "MprzydzNaucz",
     "A. Mikroprzydział nauczyciela", "A"},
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
    if (autoZablokowane_) {
        CheckBox1->setEnabled(true);
        autoZablokowane_ = false;
    }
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
    auto wcisniety = [this](R r) { return Pomocnicze[IndeksPomocniczego(r)]->isChecked(); };
    auto wywolujace = [this](R r) { return oknoWywolujace_ == NumerPomocniczego(r); };
    auto zamknij = [this](R r) {
        if (okna_[r])
            okna_[r]->Zamknij();
    };
    auto pokaz = [this](R r, const TKursorPomocniczych& k) {
        if (okna_[r])
            okna_[r]->Pokaz(k);
    };

    const TOknaNaEkranie przed;
    const TModel& m = sesja_.Model;
    const int kurx = CellEdi1->Kurx(), kury = CellEdi1->Kury();
    const int s = m.Dni.NaBezwzgledny(kury - 1);
    if (kurx >= 1 && kury >= 1 && MomentWidoczny(m, s)) {
        const int g = kurx - 1;
        const int t = NauczycielKursora();
        const int r = SalaKursora();
        const TKursorPomocniczych k{.Grupa = g, .Moment = s, .Nauczyciel = t, .Sala = r};
        // a sheet without the cell's teacher (room) shows the week's start
        const TKursorPomocniczych poczatek{.Grupa = g, .Moment = 0, .Nauczyciel = 0, .Sala = 0};
        if (wcisniety(R::WolneSale))
            pokaz(R::WolneSale, k);
        else
            zamknij(R::WolneSale);
        if (!wcisniety(R::MikroplanGrupy))
            zamknij(R::MikroplanGrupy);
        else if (!wywolujace(R::MikroplanGrupy))
            pokaz(R::MikroplanGrupy, k);
        if (!wcisniety(R::MikroplanNauczyciela))
            zamknij(R::MikroplanNauczyciela);
        else if (!wywolujace(R::MikroplanNauczyciela))
            pokaz(R::MikroplanNauczyciela, k);
        if (!wcisniety(R::MikroplanSali))
            zamknij(R::MikroplanSali);
        else if (!wywolujace(R::MikroplanSali))
            pokaz(R::MikroplanSali, k);
        if (wcisniety(R::Oczko))
            pokaz(R::Oczko, k);
        else
            zamknij(R::Oczko);
        if (!wcisniety(R::Dogrywka)) {
            if (autoZablokowane_) {
                CheckBox1->setEnabled(true);
                autoZablokowane_ = false;
            }
            zamknij(R::Dogrywka);
        } else {
            if (!autoZablokowane_) {
                CheckBox1->setEnabled(false);
                autoZablokowane_ = true;
            }
            if (!wywolujace(R::Dogrywka))
                pokaz(R::Dogrywka, k);
        }
        if (!wcisniety(R::PlanNauczycieli))
            zamknij(R::PlanNauczycieli);
        else if (!wywolujace(R::PlanNauczycieli))
            pokaz(R::PlanNauczycieli, t >= 0 && t < m.Nauczyciele.Ile() ? k : poczatek);
        if (!wcisniety(R::PlanSal))
            zamknij(R::PlanSal);
        else if (!wywolujace(R::PlanSal))
            pokaz(R::PlanSal, r != kBrakIndeksu ? k : poczatek);
        if (wcisniety(R::PrzydzialGrupy))
            pokaz(R::PrzydzialGrupy, k);
        else
            zamknij(R::PrzydzialGrupy);
        if (wcisniety(R::PrzydzialNauczyciela))
            pokaz(R::PrzydzialNauczyciela, k);
        else
            zamknij(R::PrzydzialNauczyciela);
    }
    oknoWywolujace_ = -1;
    for (int i = 0; i < kOkienPomocniczych; ++i)
        menuPomocnicze_[static_cast<std::size_t>(i)]->setChecked(Pomocnicze[static_cast<std::size_t>(i)]->isChecked());
    // a window opened here would keep the keys the user goes on typing
    if (isVisible())
        FokusDoOkna(*CellEdi1, przed.Otwarto());
}
