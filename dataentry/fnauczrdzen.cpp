/*
 * Fills the teachers' grid and handles actions on it. Tekst renders each column: surname, first
 * name, the gap limit beside the current gap sum, and the blocked-slot count. AkcjaKolumny routes
 * a cell action by column. The name columns go to the shared text editor and the availability
 * column asks the window to open that view. The limit column goes through the number editor and
 * then UstawLimitOkienek, which writes across the selected rows.
 */
#include "dataentry/fnauczrdzen.h"

#include "model/cp1250.h"
#include "model/pomocnicze.h"

QString TTabelaNauczycieli::Naglowek(int x) const
{
    switch (x) {
    case 0: return QStringLiteral("Nazwisko");
    case 1: return QStringLiteral("Stopień, imię");
    case kKolumnaLimitu: return QStringLiteral("Liczba okien");
    case kKolumnaDyspozycji: return QStringLiteral("Dyspozycja");
    default: return {};
    }
}

QString TTabelaNauczycieli::Tekst(int x, int y) const
{
    const TNaucz& n = m_.Nauczyciele[y];
    switch (x) {
    case 0: return Cp1250NaQString(n.Nazwisko);
    case 1: return Cp1250NaQString(n.Imie);
    // Shows the limit with the teacher's current gap sum in brackets; for example, a limit of 5
    // with 3 gaps gives "5 [3]".
    case kKolumnaLimitu: return QStringLiteral("%1 [%2]").arg(n.LimitOkienek).arg(n.Dysp.SumaOkienek(m_.Dni));
    case kKolumnaDyspozycji: {
        const int zablokowane = n.Dysp.IleZablokowanych();
        // A teacher with no blocked slots shows an empty cell, not "0".
        return zablokowane == 0 ? QString() : QString::number(zablokowane);
    }
    default: return {};
    }
}

std::string* TTabelaNauczycieli::PoleTekstu(int x, int y)
{
    // Only the surname and the first name are text fields. Every other column yields null, so the
    // text box writes nothing there.
    if (x == 0)
        return &m_.Nauczyciele[y].Nazwisko;
    if (x == 1)
        return &m_.Nauczyciele[y].Imie;
    return nullptr;
}

int TTabelaNauczycieli::UstawLimitOkienek(const std::vector<int>& wiersze, int limit)
{
    int zmienione = 0;
    for (int r : wiersze) {
        // Rows outside the table are skipped.
        if (!IndeksWZakresie(r, Ile()))
            continue;
        TNaucz& n = m_.Nauczyciele[r];
        // A teacher whose gap sum exceeds the limit keeps the old one. For example, a limit of 2
        // leaves a teacher with 3 gaps unchanged.
        if (n.Dysp.SumaOkienek(m_.Dni) > limit)
            continue;
        n.LimitOkienek = limit;
        ++zmienione;
    }
    return zmienione;
}

TSkutekAkcji TTabelaNauczycieli::AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk,
                                              const std::vector<int>& wiersze, TMiniEdi& edytor, const void* siatka,
                                              const TWyborListy&)
{
    TSkutekAkcji s;
    // PoleTekstu is non-null for columns 0 and 1, so the dereference has a field to edit.
    if (x <= 1)
        return EdytujTekst(*PoleTekstu(x, y), klawisz, kMaksNazwy);
    if (x == kKolumnaDyspozycji) {
        klawisz = 0;
        s.Otworz = TOknoAkcji::Dyspozycja;
        return s;
    }
    // the gap limit: never below the cursor teacher's own gaps
    const TNaucz& n = m_.Nauczyciele[y];
    double v = n.LimitOkienek;
    const int suma = n.Dysp.SumaOkienek(m_.Dni);
    // The editor is bounded below by the cursor teacher's own gap sum and above by 200, with step
    // 1. When it reports no edit, the empty result is returned.
    if (!edytor.EdytujLiczbe(v, klawisz, AkcjaLiczby(przycisk), 1, suma, kMaksLimituOkienek, 0, siatka, x, y))
        return s;
    const int zmienione = UstawLimitOkienek(wiersze, NaCalkowita(v));
    s.Zmiana = zmienione > 0;
    // The whole column is repainted only when two or more teachers changed; a single change
    // repaints one row.
    s.CalaKolumna = zmienione >= 2;
    return s;
}
