#include "csvimport.h"

#include "blad.h"
#include "cp1250.h"
#include "model.h"
#include "parametry.h"
#include "pomocnicze.h"
#include "zmianydni.h"

#include "pliki.h"

#include <QDir>
#include <QFileInfo>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <climits>
#include <cstring>
#include <cstdint>
#include <utility>

// ---- reader -------------------------------------------------------------------

namespace {

// Blanks and control characters (the code page's undefined bytes arrive as
// C1 controls) are trimmed from both ends of a cell.
bool DoObciecia(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

QString Obetnij(const QString& s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && DoObciecia(s[a]))
        ++a;
    while (b > a && DoObciecia(s[b - 1]))
        --b;
    return (a == 0 && b == s.size()) ? s : s.mid(a, b - a);
}

} // namespace

TOrCsvReader::TOrCsvReader(QString plik_, std::string separatory_)
    : plik(std::move(plik_)), separatory(std::move(separatory_))
{
}

void TOrCsvReader::Read()
{
    wiersze.clear();
    otwarty_ = false;
    std::string dane;
    try {
        dane = WczytajPlik(plik, LimitPliku::kCsv);
    } catch (const std::exception&) {
        return;
    }
    ReadBytes(dane);
}

void TOrCsvReader::ReadBytes(std::string_view bajty)
{
    wiersze.clear();
    otwarty_ = true;
    std::vector<std::string> komorki;
    std::size_t poczatek = 0;
    while (poczatek < bajty.size()) {
        std::size_t koniec = bajty.find('\n', poczatek);
        const std::size_t nastepny = koniec == std::string_view::npos ? bajty.size() : koniec + 1;
        if (koniec == std::string_view::npos)
            koniec = bajty.size();
        std::string_view linia = bajty.substr(poczatek, koniec - poczatek);
        poczatek = nastepny;
        // A CR LF line end counts as LF, so "\r\n" is an empty line too.
        if (!linia.empty() && linia.back() == '\r')
            linia.remove_suffix(1);
        QStringList wiersz;
        if (!linia.empty()) {
            komorki.clear();
            boost::algorithm::split(komorki, linia, boost::algorithm::is_any_of(separatory),
                                    boost::algorithm::token_compress_off);
            wiersz.reserve(static_cast<qsizetype>(komorki.size()));
            for (const auto& k : komorki)
                wiersz.append(Obetnij(Cp1250NaQString(k)));
        }
        wiersze.push_back(std::move(wiersz));
    }
}

bool TOrCsvReader::GetCell(int wiersz, int kolumna, QString& tekst) const
{
    if (wiersz < 0 || static_cast<std::size_t>(wiersz) >= wiersze.size())
        return false;
    const QStringList& w = wiersze[static_cast<std::size_t>(wiersz)];
    if (kolumna < 0 || kolumna >= w.size())
        return false;
    tekst = w[kolumna];
    return true;
}

bool TOrCsvReader::GetCellInt(int wiersz, int kolumna, int& wartosc) const
{
    QString tekst;
    if (!GetCell(wiersz, kolumna, tekst))
        return false;
    if (CalkowitaCsv(tekst, wartosc))
        return true;
    wartosc = 0;
    return false;
}

bool CalkowitaCsv(const QString& tekst, int& wartosc)
{
    qsizetype i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == u'+' || tekst[i] == u'-')) {
        ujemna = tekst[i] == u'-';
        ++i;
    }
    if (i == tekst.size())
        return false;
    long long v = 0;
    for (; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (ujemna)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    wartosc = static_cast<int>(v);
    return true;
}

// ---- import ---------------------------------------------------------------------

const std::array<const char*, kPlikowCsv> kPlikiCsv = {
    "dni_i_godziny.csv", "grupy.csv",  "nauczyciele.csv",       "przedmioty.csv",
    "zespoly.csv",       "izby.csv",   "program_nauczania.csv", "przydzial_czynnosci.csv",
};

QString TWynikImportuCsv::Etykieta(int plik) const
{
    if (!IndeksWZakresie(plik, kPlikowCsv))
        return {};
    return QString::number(Liczby[static_cast<std::size_t>(plik)]);
}

QString TWynikImportuCsv::Uwaga(int plik) const
{
    if (!IndeksWZakresie(plik, kPlikowCsv))
        return {};
    const auto i = static_cast<std::size_t>(plik);
    if (Nieczytelny[i])
        return QStringLiteral("plik nieczytelny");
    if (BrakPliku[i])
        return QStringLiteral("brak pliku");
    if (plik == kZespolyCsv && PominieteZespoly > 0)
        return QStringLiteral("pominięte ponad limit: %1").arg(PominieteZespoly);
    return {};
}

namespace {

enum : int { kDni, kGrupy, kNauczyciele, kPrzedmioty, kZespoly, kIzby, kProgram, kPrzydzial };
static_assert(kZespoly == kZespolyCsv);

// A name as the model keeps it: Windows-1250, cut to what the plan file holds.
std::string Napis(const QString& tekst)
{
    std::string s = QStringNaCp1250(tekst);
    if (s.size() > kMaksNapisu)
        s.resize(kMaksNapisu);
    return s;
}

// The editor's bounds of weekly hours; other numbers count as no number.
constexpr int kNajwiecejGodzin = 200;

class TImport {
public:
    TImport(TModel& m, TWynikImportuCsv& w) : m_(m), w_(w) {}

    void Dni(const TOrCsvReader& r);
    void Grupy(const TOrCsvReader& r);
    void Nauczyciele(const TOrCsvReader& r);
    void Przedmioty(const TOrCsvReader& r);
    void Zespoly(const TOrCsvReader& r);
    void Izby(const TOrCsvReader& r);
    void Program(const TOrCsvReader& r);
    void Przydzial(const TOrCsvReader& r);

private:
    int& Licznik(int plik) { return w_.Liczby[static_cast<std::size_t>(plik)]; }

    TModel& m_;
    TWynikImportuCsv& w_;
};

// The days go at once, without removing their slots from the tables: the
// import starts with no teacher, group or room.
void TImport::Dni(const TOrCsvReader& r)
{
    TDni& dni = m_.Dni;
    dni.Dni.clear();
    dni.Przelicz();
    for (int i = 0; i < r.RowCount(); ++i) {
        DodajDzien(m_);
        const int dzien = dni.IleDni() - 1;
        dni.Dni[static_cast<std::size_t>(dzien)].Godziny.clear();
        const QStringList& wiersz = r.wiersze[static_cast<std::size_t>(i)];
        for (int j = 0; j < wiersz.size(); ++j) {
            DodajGodzine(m_, dzien, j, true);
            dni.Dni[static_cast<std::size_t>(dzien)].Godziny[static_cast<std::size_t>(j)].Etykieta =
                Napis(wiersz[j]);
        }
        ++Licznik(kDni);
    }
    dni.Przelicz();
}

void TImport::Grupy(const TOrCsvReader& r)
{
    m_.Oddzialy.Lista.clear();
    for (int i = 0; i < r.RowCount(); ++i) {
        m_.Oddzialy.Dodaj(m_, i);
        TOddz& o = m_.Oddzialy[i];
        QString tekst;
        if (r.GetCell(i, 0, tekst))
            o.Nazwa = Napis(tekst);
        int v = 0;
        if (r.GetCellInt(i, 1, v))
            o.Liczebnosc = v;
        ++Licznik(kGrupy);
    }
}

void TImport::Nauczyciele(const TOrCsvReader& r)
{
    m_.Nauczyciele.Lista.clear();
    for (int i = 0; i < r.RowCount(); ++i) {
        m_.Nauczyciele.Dodaj(m_, i);
        TNaucz& n = m_.Nauczyciele[i];
        QString tekst;
        if (r.GetCell(i, 0, tekst))
            n.Nazwisko = Napis(tekst);
        if (r.GetCell(i, 1, tekst))
            n.Imie = Napis(tekst);
        int v = 0;
        if (r.GetCellInt(i, 2, v))
            n.LimitOkienek = v;
        ++Licznik(kNauczyciele);
    }
}

void TImport::Przedmioty(const TOrCsvReader& r)
{
    TPrzedmioty& lista = m_.Przedmioty;
    lista.Lista.clear();
    QStringList nazwy;
    for (int i = 0; i < r.RowCount(); ++i) {
        lista.Dodaj(m_, i);
        QString tekst;
        if (r.GetCell(i, 0, tekst)) {
            lista[i].Nazwa = Napis(tekst);
            lista[i].Partner = kBrakIndeksu;
        }
        nazwy.append(tekst);
        ++Licznik(kPrzedmioty);
    }
    // Partners are named; a pairing keeps both sides symmetric: whoever was
    // paired with either subject before is left without a partner.
    const int ile = lista.Ile();
    auto rozlacz = [&](int p) {
        const int dawny = lista[p].Partner;
        if (IndeksWZakresie(dawny, ile) && lista[dawny].Partner == p)
            lista[dawny].Partner = kBrakIndeksu;
        lista[p].Partner = kBrakIndeksu;
    };
    for (int i = 0; i < r.RowCount(); ++i) {
        QString tekst;
        if (!r.GetCell(i, 1, tekst) || tekst.isEmpty())
            continue;
        const int k = TInterpretString(tekst).IndeksWLiscie(nazwy);
        if (k < 0 || k == i)
            continue;
        rozlacz(i);
        rozlacz(k);
        lista[i].Partner = static_cast<short>(k);
        lista[k].Partner = static_cast<short>(i);
    }
}

void TImport::Zespoly(const TOrCsvReader& r)
{
    const int ileP = m_.Przedmioty.Ile();
    const int ileG = m_.Oddzialy.Ile();
    for (int i = 0; i < r.RowCount(); ++i) {
        int p = 0;
        if (!r.GetCellInt(i, 0, p) || !IndeksWZakresie(p, ileP))
            continue;
        TGrupaZesp& zespoly = m_.Przedmioty[p].Zespoly;
        // A plan file holds so many teams of a subject and no more: the rest
        // is left out and said so beside the count.
        if (zespoly.Ile() >= kMaksZespolow) {
            ++w_.PominieteZespoly;
            continue;
        }
        zespoly.DodajZespol();
        const int komorek = static_cast<int>(r.wiersze[static_cast<std::size_t>(i)].size());
        const TWektor<short>& czlonkowie = zespoly.Zespoly.back().Grupy;
        for (int c = 1; c < komorek; ++c) {
            int g = 0;
            // a group repeated in a team is one member, and a group already
            // in a team of the subject joins no other: so the team stays
            // within the groups and within what a plan file holds, and the
            // hours and teacher spread over a team reach every member alike
            if (r.GetCellInt(i, c, g) && IndeksWZakresie(g, ileG) && zespoly.ZespolGrupy(static_cast<short>(g)) < 0)
                zespoly.DodajDoOstatniego(static_cast<short>(g));
        }
        const int przed = zespoly.Ile();
        zespoly.UsunOstatniJesliPusty();
        if (zespoly.Ile() == przed)
            ++Licznik(kZespoly);
    }
}

void TImport::Izby(const TOrCsvReader& r)
{
    m_.Sale.Lista.clear();
    for (int i = 0; i < r.RowCount(); ++i) {
        m_.Sale.Dodaj(m_, i);
        TSala& s = m_.Sale[i];
        QString tekst;
        if (r.GetCell(i, 0, tekst))
            s.Nazwa = Napis(tekst);
        int v = 0;
        if (r.GetCellInt(i, 1, v))
            s.Pojemnosc = v;
        ++Licznik(kIzby);
    }
}

// Row = subject, column = group; the setters take the group first and write
// the whole team of the group.
void TImport::Program(const TOrCsvReader& r)
{
    const int ileP = m_.Przedmioty.Ile();
    const int ileG = m_.Oddzialy.Ile();
    for (int p = 0; p < ileP; ++p) {
        for (int g = 0; g < ileG; ++g) {
            m_.Przedmioty[p].Program.OczkoDoZmiany(g).Godziny = 0;
            int h = 0;
            if (!r.GetCellInt(p, g, h) || h < 0 || h > kNajwiecejGodzin)
                continue;
            ++Licznik(kProgram);
            // No hours for a group outside the subject's teams whose cell is
            // still empty: the setter would change nothing, and it is most of
            // a large curriculum.
            if (h == 0 && m_.Przedmioty[p].Program.Oczko(g) == TOczkoProg{} &&
                m_.Przedmioty[p].Zespoly.ZespolGrupy(static_cast<short>(g)) < 0)
                continue;
            m_.Prog.UstawGodziny(m_, g, p, h);
        }
    }
}

void TImport::Przydzial(const TOrCsvReader& r)
{
    const int ileP = m_.Przedmioty.Ile();
    const int ileG = m_.Oddzialy.Ile();
    const int ileN = m_.Nauczyciele.Ile();
    for (int p = 0; p < ileP; ++p) {
        for (int g = 0; g < ileG; ++g) {
            m_.Przedmioty[p].Program.OczkoDoZmiany(g).Nauczyciel = kBrakIndeksu;
            int n = 0;
            if (r.GetCellInt(p, g, n) && IndeksWZakresie(n, ileN) && m_.Prog.Godziny(m_, g, p) > 0) {
                m_.Prog.UstawNauczyciela(m_, g, p, n);
                ++Licznik(kPrzydzial);
            }
        }
    }
}

} // namespace

TWynikImportuCsv ImportujCsv(const TZrodloCsv& zrodlo, TModel& model)
{
    KlepsydrKursor klepsydra;
    TWynikImportuCsv wynik;

    // The import builds a copy from empty containers: what it replaces goes,
    // options, saved runs and the calendar settings stay.
    TModel nowy = model;
    nowy.Nauczyciele.Lista.clear();
    nowy.Nauczyciele.Wybor.clear();
    nowy.Oddzialy.Lista.clear();
    nowy.Oddzialy.Wybor.clear();
    nowy.Przedmioty.Lista.clear();
    nowy.Sale.Lista.clear();
    nowy.Sale.Wybor.clear();
    nowy.Dni.Dni.clear();
    nowy.Dni.Przelicz();

    TImport import(nowy, wynik);
    using TKrok = void (TImport::*)(const TOrCsvReader&);
    static constexpr std::array<TKrok, kPlikowCsv> kroki = {
        &TImport::Dni,     &TImport::Grupy, &TImport::Nauczyciele, &TImport::Przedmioty,
        &TImport::Zespoly, &TImport::Izby,  &TImport::Program,     &TImport::Przydzial,
    };
    for (int i = 0; i < kPlikowCsv; ++i) {
        TOrCsvReader r(QString::fromLatin1(kPlikiCsv[static_cast<std::size_t>(i)]), ",");
        std::string bajty;
        if (zrodlo && zrodlo(kPlikiCsv[static_cast<std::size_t>(i)], bajty))
            r.ReadBytes(bajty);
        else
            wynik.BrakPliku[static_cast<std::size_t>(i)] = true;
        try {
            (import.*kroki[static_cast<std::size_t>(i)])(r);
        } catch (const EOrsamError& e) {
            wynik.Blad = e.Kod();
            wynik.Krok = i;
            return wynik;
        }
    }

    model = std::move(nowy);
    model.Prog.Zmieniony = true;
    return wynik;
}

TWynikImportuCsv ImportujFolderCsv(const QString& folder, TModel& model)
{
    const QDir katalog(folder);
    std::array<bool, kPlikowCsv> nieczytelny{};
    TWynikImportuCsv w = ImportujCsv(
        [&](const char* nazwa, std::string& bajty) {
            const QString plik = katalog.filePath(QString::fromLatin1(nazwa));
            try {
                bajty = WczytajPlik(plik, LimitPliku::kCsv);
                return true;
            } catch (const std::exception&) {
                for (int i = 0; i < kPlikowCsv; ++i)
                    if (std::strcmp(kPlikiCsv[static_cast<std::size_t>(i)], nazwa) == 0)
                        nieczytelny[static_cast<std::size_t>(i)] = IstniejeWpis(plik);
                return false;
            }
        },
        model);
    w.Nieczytelny = nieczytelny;
    return w;
}

QString FolderCsv(const TParametryUruchomieniowe& parametry)
{
    if (!parametry.FolderProgramu.isEmpty()) {
        const QString obok = PlikWFolderze(parametry.FolderProgramu, QStringLiteral("csv"));
        if (JestFolderem(obok))
            return obok + u'/';
    }
    return PlikWFolderze(FolderRoboczy(), QStringLiteral("csv")) + u'/';
}
