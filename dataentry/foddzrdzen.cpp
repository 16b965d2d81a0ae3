/*
 * Fills the student groups' grid and handles actions on it. Tekst renders the name, the size and
 * the blocked-slot count. AkcjaKolumny sends the name to the text editor and the size to the
 * shared size editor over the selected rows. The remaining column asks the window to open the
 * availability view.
 */
#include "dataentry/foddzrdzen.h"

#include "model/cp1250.h"

// For example, 25 shows "25", while 0 or a negative size shows an empty cell.
QString TekstLiczebnosci(std::int32_t v) { return v <= 0 ? QString() : QString::number(v); }

QString TTabelaOddzialow::Naglowek(int x) const
{
    switch (x) {
    case 0: return QStringLiteral("Nazwa");
    case kKolumnaLiczebnosci: return QStringLiteral("Liczebność");
    case kKolumnaDyspozycji: return QStringLiteral("Dyspozycja");
    default: return {};
    }
}

QString TTabelaOddzialow::Tekst(int x, int y) const
{
    const TOddz& o = m_.Oddzialy[y];
    switch (x) {
    case 0: return Cp1250NaQString(o.Nazwa);
    case kKolumnaLiczebnosci: return TekstLiczebnosci(o.Liczebnosc);
    case kKolumnaDyspozycji: {
        const int zablokowane = o.Przedmioty.IleZablokowanych();
        return zablokowane == 0 ? QString() : QString::number(zablokowane);
    }
    default: return {};
    }
}

TSkutekAkcji TTabelaOddzialow::AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk,
                                            const std::vector<int>& wiersze, TMiniEdi& edytor, const void* siatka,
                                            const TWyborListy&)
{
    if (x == 0)
        return EdytujTekst(m_.Oddzialy[y].Nazwa, klawisz, kMaksNazwy);
    if (x == kKolumnaLiczebnosci)
        return EdytujLiczebnosc(x, y, klawisz, przycisk, wiersze, edytor, siatka);
    // Every column other than the name and the size ends up here, and only column 2 exists within
    // Kolumn().
    klawisz = 0;
    TSkutekAkcji s;
    s.Otworz = TOknoAkcji::Dyspozycja;
    return s;
}
