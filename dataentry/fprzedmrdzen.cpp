/*
 * Fills the subjects' grid and handles actions on it. Tekst renders the name, the partner's name
 * and the team count. The partner column is edited through the pick list: KandydaciPartnera
 * supplies the choices and UstawPartnera links the pair both ways. Delete or '.' unlinks the pair
 * through UsunPartnera. The teams column asks the window to open the teams view.
 */
#include "dataentry/fprzedmrdzen.h"

#include "model/cp1250.h"
#include "model/pomocnicze.h"

QString TTabelaPrzedmiotow::Naglowek(int x) const
{
    switch (x) {
    case 0: return QStringLiteral("Nazwa");
    case kKolumnaPartnera: return QStringLiteral("Dzielony z");
    case kKolumnaZespolow: return QStringLiteral("Zespoły");
    default: return {};
    }
}

QString TTabelaPrzedmiotow::Tekst(int x, int y) const
{
    const TPrzedm& p = m_.Przedmioty[y];
    switch (x) {
    case 0: return Cp1250NaQString(p.Nazwa);
    case kKolumnaPartnera:
        // a partner a damaged file left dangling shows as none
        if (!JestPrzedmiot(m_, p.Partner))
            return QStringLiteral(".....");
        return Cp1250NaQString(m_.Przedmioty[p.Partner].Nazwa);
    case kKolumnaZespolow:
        // A subject with no teams shows dots rather than "0".
        if (p.Zespoly.Ile() == 0)
            return QStringLiteral(".....");
        return Cp1250NaQString(TLiczba::Grupuj(p.Zespoly.Ile()));
    default: return {};
    }
}

std::vector<TPozycjaMenu> TTabelaPrzedmiotow::KandydaciPartnera(int y) const
{
    std::vector<TPozycjaMenu> k;
    // When y is not a subject, no partner is excluded. Each candidate carries the subject index i
    // in all three fields.
    const int partner = JestPrzedmiot(m_, y) ? m_.Przedmioty[y].Partner : kBrakIndeksu;
    for (int i = 0; i < Ile(); ++i)
        if (i != y && i != partner)
            k.push_back({i, i, i});
    return k;
}

void TTabelaPrzedmiotow::UstawPartnera(int y, int q)
{
    // Invalid indices, or pairing a subject with itself, leave every partner unchanged.
    if (!JestPrzedmiot(m_, y) || !JestPrzedmiot(m_, q) || y == q)
        return;
    TPrzedm& a = m_.Przedmioty[y];
    TPrzedm& b = m_.Przedmioty[q];
    // Former partners are freed first, so no third subject still points at y or q. For example,
    // with A-B and C-D paired, pairing A with C leaves B and D without partners.
    if (JestPrzedmiot(m_, a.Partner))
        m_.Przedmioty[a.Partner].Partner = kBrakIndeksu;
    if (JestPrzedmiot(m_, b.Partner))
        m_.Przedmioty[b.Partner].Partner = kBrakIndeksu;
    a.Partner = static_cast<short>(q);
    b.Partner = static_cast<short>(y);
}

bool TTabelaPrzedmiotow::UsunPartnera(int y)
{
    TPrzedm& a = m_.Przedmioty[y];
    if (!JestPrzedmiot(m_, a.Partner))
        return false;
    m_.Przedmioty[a.Partner].Partner = kBrakIndeksu;
    a.Partner = kBrakIndeksu;
    return true;
}

// An index outside the subjects gives false rather than asking the teams check.
bool TTabelaPrzedmiotow::NiezgodneZespoly(int y) const { return JestPrzedmiot(m_, y) && !m_.Prog.ZgodneZespoly(m_, y); }

TSkutekAkcji TTabelaPrzedmiotow::AkcjaKolumny(int x, int y, TKlawisz& klawisz, int, const std::vector<int>&, TMiniEdi&,
                                              const void*, const TWyborListy& wybierz)
{
    TSkutekAkcji s;
    if (x == 0)
        return EdytujTekst(m_.Przedmioty[y].Nazwa, klawisz, kMaksNazwyPrzedmiotu);
    if (x == kKolumnaZespolow) {
        klawisz = 0;
        s.Otworz = TOknoAkcji::Zespoly;
        return s;
    }
    // A partner change can touch up to four rows, so the whole column is repainted, including when
    // nothing changed.
    s.CalaKolumna = true;
    if (KlawiszKasujacy(klawisz)) {
        klawisz = 0;
        s.Zmiana = UsunPartnera(y);
        return s;
    }
    // The typed character narrows the list when it opens; a click carries key 0, which opens it
    // unnarrowed.
    const char16_t znak = static_cast<char16_t>(klawisz);
    klawisz = 0;
    // Without a callback the choice is -1, so nothing is paired.
    const int q = wybierz ? wybierz(kListaPrzedmiotow, KandydaciPartnera(y), znak) : -1;
    if (!JestPrzedmiot(m_, q) || q == y)
        return s;
    UstawPartnera(y, q);
    s.Zmiana = true;
    return s;
}
