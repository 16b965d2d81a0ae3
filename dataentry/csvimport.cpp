#include "dataentry/csvimport.h"

#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/parametry.h"
#include "model/pliki.h"
#include "model/pomocnicze.h"
#include "model/zmianydni.h"

#include <boost/algorithm/string/classification.hpp>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

// ---- reader -------------------------------------------------------------------

namespace {

// Blanks and control characters (the code page's undefined bytes arrive as
// C1 controls) are trimmed from both ends of a cell. The code page gives one
// character for every byte, so the bytes to trim are known before a cell is
// converted.
bool DoObciecia(QChar c) { return c.unicode() <= 0x20 || c.category() == QChar::Other_Control; }

const std::array<bool, 256>& BajtyDoObciecia()
{
    static const std::array<bool, 256> t = [] {
        std::array<bool, 256> w{};
        for (int b = 0; b < 256; ++b)
            w[static_cast<std::size_t>(b)] = DoObciecia(QChar(Cp1250NaUnicode(static_cast<unsigned char>(b))));
        return w;
    }();
    return t;
}

std::string_view Obetnij(std::string_view s)
{
    const auto& t = BajtyDoObciecia();
    auto obciac = [&t](char c) { return t[static_cast<unsigned char>(c)]; };
    while (!s.empty() && obciac(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && obciac(s.back()))
        s.remove_suffix(1);
    return s;
}

// An integer as CalkowitaCsv takes it, over the bytes of a trimmed cell (the
// sign and the digits are the same bytes in the code page).
bool Calkowita(std::string_view tekst, int& wartosc)
{
    std::size_t i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        ujemna = tekst[i] == '-';
        ++i;
    }
    if (i == tekst.size())
        return false;
    long long v = 0;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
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

}  // namespace

TOrCsvReader::TOrCsvReader(QString plik_, std::string separatory_)
    : plik(std::move(plik_)), separatory(std::move(separatory_))
{
    // the separator set as the string algorithms classify it
    const auto jest = boost::algorithm::is_any_of(separatory);
    for (int b = 0; b < 256; ++b)
        czySeparator_[static_cast<std::size_t>(b)] = jest(static_cast<char>(b));
}

void TOrCsvReader::Read()
{
    bajty_.clear();
    bajty_.shrink_to_fit();
    Indeksuj();
    otwarty_ = false;
    std::string dane;
    try {
        dane = WczytajPlik(plik, LimitPliku::kCsv);
    } catch (const std::exception&) {
        return;
    }
    ReadOwnBytes(std::move(dane));
}

void TOrCsvReader::ReadBytes(std::string_view bajty) { ReadOwnBytes(std::string(bajty)); }

void TOrCsvReader::ReadOwnBytes(std::string&& bajty)
{
    bajty_ = std::move(bajty);
    otwarty_ = true;
    Indeksuj();
}

// Counts the lines (a line ends at LF; the last one needs none) and notes
// where every kSkok-th begins.
void TOrCsvReader::Indeksuj()
{
    k_ = TKursor{};
    punkty_.clear();
    std::size_t wierszy = 0;
    std::size_t poczatek = 0;
    const std::size_t rozmiar = bajty_.size();
    while (poczatek < rozmiar) {
        if (wierszy % kSkok == 0)
            punkty_.push_back(poczatek);
        ++wierszy;
        const void* lf = std::memchr(bajty_.data() + poczatek, '\n', rozmiar - poczatek);
        poczatek = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bajty_.data()) + 1 : rozmiar;
    }
    punkty_.shrink_to_fit();
    // more rows than a file under the cap can hold are none of ours
    wierszy_ = static_cast<int>(std::min<std::size_t>(wierszy, INT_MAX));
}

void TOrCsvReader::DoWiersza(int w) const
{
    if (k_.wiersz == w)
        return;
    int wiersz = w - w % kSkok;
    std::size_t poczatek = punkty_[static_cast<std::size_t>(w / kSkok)];
    // from the row the last access left off, when that is on the way
    if (k_.wiersz >= wiersz && k_.wiersz < w) {
        wiersz = k_.wiersz + 1;
        poczatek = k_.nastepny;
    }
    const std::size_t rozmiar = bajty_.size();
    for (;;) {
        const void* lf = std::memchr(bajty_.data() + poczatek, '\n', rozmiar - poczatek);
        const std::size_t koniec =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bajty_.data()) : rozmiar;
        if (wiersz == w) {
            k_ = TKursor{};
            k_.wiersz = w;
            k_.poczatek = poczatek;
            k_.nastepny = lf ? koniec + 1 : rozmiar;
            // A CR LF line end counts as LF, so "\r\n" is an empty line too.
            k_.koniec = koniec > poczatek && bajty_[koniec - 1] == '\r' ? koniec - 1 : koniec;
            k_.komorkaOd = poczatek;
            return;
        }
        poczatek = koniec + 1;
        ++wiersz;
    }
}

std::size_t TOrCsvReader::Separator(std::size_t od, std::size_t koniec) const
{
    const char* p = bajty_.data();
    while (od < koniec && !czySeparator_[static_cast<unsigned char>(p[od])])
        ++od;
    return od;
}

// Consecutive separators give empty cells and a separator at the end an
// empty last cell (the line a,,b, has four cells); an empty line has none.
bool TOrCsvReader::Komorka(int k, std::string_view& bajty) const
{
    if (k < 0 || k_.koniec == k_.poczatek || (k_.komorek >= 0 && k >= k_.komorek))
        return false;
    if (k < k_.komorka) {
        k_.komorka = 0;
        k_.komorkaOd = k_.poczatek;
    }
    for (;;) {
        const std::size_t sep = Separator(k_.komorkaOd, k_.koniec);
        if (k_.komorka == k) {
            bajty = std::string_view(bajty_).substr(k_.komorkaOd, sep - k_.komorkaOd);
            return true;
        }
        if (sep == k_.koniec) {
            k_.komorek = k_.komorka + 1;
            return false;
        }
        ++k_.komorka;
        k_.komorkaOd = sep + 1;
    }
}

int TOrCsvReader::CellCount(int wiersz) const
{
    if (wiersz < 0 || wiersz >= wierszy_)
        return 0;
    DoWiersza(wiersz);
    if (k_.komorek < 0) {
        if (k_.koniec == k_.poczatek) {
            k_.komorek = 0;
        } else {
            std::size_t ile = 1;
            for (std::size_t i = k_.poczatek; i < k_.koniec; ++i)
                ile += czySeparator_[static_cast<unsigned char>(bajty_[i])] ? 1 : 0;
            k_.komorek = static_cast<int>(std::min<std::size_t>(ile, INT_MAX));
        }
    }
    return k_.komorek;
}

QStringList TOrCsvReader::Row(int wiersz) const
{
    QStringList w;
    const int ile = CellCount(wiersz);
    w.reserve(ile);
    QString t;
    for (int k = 0; k < ile && GetCell(wiersz, k, t); ++k)
        w.append(t);
    return w;
}

bool TOrCsvReader::GetCell(int wiersz, int kolumna, QString& tekst) const
{
    if (wiersz < 0 || wiersz >= wierszy_)
        return false;
    DoWiersza(wiersz);
    std::string_view b;
    if (!Komorka(kolumna, b))
        return false;
    tekst = Cp1250NaQString(Obetnij(b));
    return true;
}

bool TOrCsvReader::GetCellInt(int wiersz, int kolumna, int& wartosc) const
{
    if (wiersz < 0 || wiersz >= wierszy_)
        return false;
    DoWiersza(wiersz);
    std::string_view b;
    if (!Komorka(kolumna, b))
        return false;
    if (Calkowita(Obetnij(b), wartosc))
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
    "dni_i_godziny.csv", "grupy.csv", "nauczyciele.csv",       "przedmioty.csv",
    "zespoly.csv",       "izby.csv",  "program_nauczania.csv", "przydzial_czynnosci.csv",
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
        const int komorek = r.CellCount(i);
        for (int j = 0; j < komorek; ++j) {
            DodajGodzine(m_, dzien, j, true);
            QString etykieta;
            r.GetCell(i, j, etykieta);
            dni.Dni[static_cast<std::size_t>(dzien)].Godziny[static_cast<std::size_t>(j)].Etykieta = Napis(etykieta);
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
        const int komorek = r.CellCount(i);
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

}  // namespace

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
            r.ReadOwnBytes(std::move(bajty));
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
