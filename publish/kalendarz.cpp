/*
 * Exports a plan grid as iCalendar files, one per data column, plus an HTML index linking them.
 * TEksportIcal reads cells through the grid's OnOczko handler. CzasZajec turns a row's slot into a
 * date and start and end times from the period label, with GodzinaIcs parsing each time. Sprawdz
 * caches every row's times in czasy_ and fails only when a row with unreadable times holds an
 * event in some column. Ics reuses those cached times, reading a row afresh when none is cached.
 * Eksportuj checks the prefix, runs Sprawdz, stages every calendar file and then the index in one
 * TZapisPlikow batch, and commits at the end.
 */
#include "publish/kalendarz.h"

#include "controls/core/celledimodel.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pliki.h"
#include "model/pomocnicze.h"
#include "plan/stanokien.h"
#include "publish/kalendarzrfc.h"
#include "publish/stronahtml.h"
#include "publish/zapisplikow.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace Publikacja {

namespace {

constexpr const char* kKoniecLinii = "\r\n";
// A sub-cell whose text is exactly five dots counts as empty and adds nothing to the summary.
constexpr const char* kKropki = ".....";
constexpr int kMinutWGodzinie = 60;
// 1439, the cap for an end time with 45 minutes added, so the end stays within the same day.
constexpr int kOstatniaMinutaDnia = 23 * 60 + 59;
constexpr int kMaksRoku = 9999;

std::string Przytnij(std::string_view t)
{
    // Only blanks and tabs are trimmed; an all-blank text gives an empty string, which Liczba then
    // rejects.
    const auto pierwszy = t.find_first_not_of(" \t");
    if (pierwszy == std::string_view::npos)
        return {};
    const auto ostatni = t.find_last_not_of(" \t");
    return std::string(t.substr(pierwszy, ostatni - pierwszy + 1));
}

// Digits only, at least one and at most `maks`.
bool Liczba(std::string_view t, std::size_t maks, int& wynik)
{
    // Example: "08" with maks 2 gives 8; "", "123", "-1" and "1a" fail. With at most two digits
    // the value cannot overflow.
    if (t.empty() || t.size() > maks)
        return false;
    wynik = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        wynik = wynik * 10 + (c - '0');
    }
    return true;
}

// The part of a label before its first "-", or the whole label.
std::string PrzedMyslnikiem(const std::string& etykieta) { return etykieta.substr(0, etykieta.find('-')); }

}  // namespace

void Ogranicz(TStanICalendar& st)
{
    st.RozmiarCzcionki = std::clamp(st.RozmiarCzcionki, kMinRozmiaruCzcionki, kMaksRozmiaruCzcionki);
    st.RozmiarLinkow = std::clamp(st.RozmiarLinkow, kMinRozmiaruCzcionki, kMaksRozmiaruCzcionki);
    st.Kodowanie = std::clamp(st.Kodowanie, 0, kKodowanWindows);
    st.LinkowWWierszu = std::clamp(st.LinkowWWierszu, 1, 20);
}

QDate DataWyboru(double zapisana, const QDate& dzis)
{
    // A value below 1, meaning never set, or an invalid date falls back to today.
    const QDate d = DataZDni(zapisana);
    return zapisana >= 1 && d.isValid() ? d : dzis;
}

std::optional<std::string> GodzinaIcs(std::string_view wejscie, bool plus45)
{
    std::string t = Przytnij(wejscie);
    // Only the last separator becomes ':', so earlier ones must already be ':'. "8:15.00" reads as
    // 08:15:00, but "8.15.00" fails because its hours part "8.15" is not digits.
    const auto sep = t.find_last_of(":.,");
    if (sep == std::string::npos)
        return std::nullopt;
    t[sep] = ':';
    // hours ':' minutes, optionally ':' seconds
    const auto p1 = t.find(':');
    const auto p2 = t.find(':', p1 + 1);
    int h = 0, min = 0, sek = 0;
    if (!Liczba(std::string_view(t).substr(0, p1), 2, h))
        return std::nullopt;
    const std::string_view minuty =
        std::string_view(t).substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1);
    // Minutes must be exactly two digits: "8:5" fails.
    if (minuty.size() != 2 || !Liczba(minuty, 2, min))
        return std::nullopt;
    if (p2 != std::string::npos) {
        const std::string_view sekundy = std::string_view(t).substr(p2 + 1);
        // Seconds are checked but dropped: the result always ends in "00".
        if (sekundy.size() != 2 || !Liczba(sekundy, 2, sek) || sek > 59)
            return std::nullopt;
    }
    if (h > 23 || min > 59)
        return std::nullopt;
    int minuta = h * kMinutWGodzinie + min;
    if (plus45)
        minuta = std::min(minuta + kMinutDoKonca, kOstatniaMinutaDnia);
    char b[16];
    std::snprintf(b, sizeof b, "%.2d%.2d00", minuta / kMinutWGodzinie, minuta % kMinutWGodzinie);
    return std::string(b);
}

std::string LinieTekstu(std::string_view tekst, int n)
{
    std::string wynik;
    int linia = 0;
    // LF is ignored and CR ends a line; with n < 0 each CR becomes '/'. Example: "Mat\r\n101"
    // gives "Mat/101" for -1 and "101" for 1.
    for (char c : tekst) {
        if (c == '\n')
            continue;
        if (c == '\r') {
            if (n < 0)
                wynik += '/';
            ++linia;
            continue;
        }
        if (n < 0 || linia == n)
            wynik += c;
    }
    return wynik;
}

TEksportIcal::TEksportIcal(const TModel& m, const Celledi::TCellEdiModel& g, const TStanICalendar& st)
    : m_(m), g_(g), st_(st)
{
    if (!m_.Dni.DatyWlaczone)
        regula_ = "RRULE:FREQ=WEEKLY;UNTIL=" + PolnocUtc(DataZDni(st_.OstatniDzien).addDays(1));
}

// Column 0 holds the row labels, so the data columns are 1 .. Ilx - 1; an empty grid gives 0.
int TEksportIcal::Kolumn() const { return std::max(0, g_.Ilx() - 1); }

std::string TEksportIcal::NazwaKolumny(int c) const
{
    TTekstOczka a;
    // A grid without a handler gives empty names and summaries, hence no events.
    if (g_.OnOczko)
        g_.OnOczko(nullptr, c, 0, a);
    return a.Podoczka.empty() ? std::string() : LinieTekstu(QStringNaCp1250(a.Podoczka.front().Tekst), 0);
}

std::string TEksportIcal::Podsumowanie(int c, int r) const
{
    TTekstOczka a;
    if (g_.OnOczko)
        g_.OnOczko(nullptr, c, r, a);
    std::string wynik;
    // Reads row 0 of each sub-cell column; the min keeps k below both Ilx and the sub-cells the
    // handler filled.
    const int kolumn = std::min(a.Ilx, a.IlePodoczek());
    for (int k = 0; k < kolumn; ++k) {
        const std::string t = QStringNaCp1250(a.Podoczko(k, 0).Tekst);
        if (t.empty() || t == kKropki)
            continue;
        // Split cells name each part. Example: two sub-columns "Mat" and "Fiz" give " Grupa 1: Mat
        // Grupa 2: Fiz".
        if (a.Ilx >= 2)
            wynik += " Grupa " + std::to_string(k + 1) + ": ";
        wynik += LinieTekstu(t, -1);
    }
    return wynik;
}

bool TEksportIcal::CzasZajec(int r, TCzasZajec& czas, QString& blad) const
{
    const TDni& d = m_.Dni;
    // Grid row r shows slot r - 1, mapped to the absolute slot; row 0 and slots outside the week
    // fail.
    const int s = d.NaBezwzgledny(r - 1);
    if (r < 1 || s < 0 || s >= d.IleMomentow) {
        blad = QStringLiteral("Niewłaściwy format daty: wiersz %1 nie należy do planu").arg(r);
        return false;
    }
    int dzien = 0, godzina = 0;
    d.DzienIGodzina(s, dzien, godzina);
    const std::string opis = d.OpisDnia(dzien, false);

    double dni = 0;
    // The day's calendar date when the plan has one, else the first-day date plus the day's index:
    // first day Monday, day 2 gives Wednesday.
    const QDate data = d.DataDnia(dzien, dni) ? DataZDni(dni) : DataZDni(st_.PierwszyDzien).addDays(dzien);
    if (!data.isValid() || data.year() < 1 || data.year() > kMaksRoku) {
        blad = QStringLiteral("Niewłaściwy format daty: ") + Cp1250NaQString(opis);
        return false;
    }

    const TDzien& dz = d.Dni[static_cast<std::size_t>(dzien)];
    const std::string& etykieta = dz.Godziny[static_cast<std::size_t>(godzina)].Etykieta;
    // With a dash both ends come from this label. Without one, the end is the start of the next
    // period's label (its part before a dash), and the day's last period ends 45 minutes after its
    // start. Example: "8.00" followed by "8.45-9.30" gives 080000 to 084500.
    const auto myslnik = etykieta.find('-');
    std::optional<std::string> start, koniec;
    if (myslnik != std::string::npos) {
        start = GodzinaIcs(std::string_view(etykieta).substr(0, myslnik), false);
        koniec = GodzinaIcs(std::string_view(etykieta).substr(myslnik + 1), false);
    } else {
        start = GodzinaIcs(etykieta, false);
        if (godzina + 1 < dz.IleGodzin())
            koniec = GodzinaIcs(PrzedMyslnikiem(dz.Godziny[static_cast<std::size_t>(godzina) + 1].Etykieta), false);
        else
            koniec = GodzinaIcs(etykieta, true);
    }
    // an event may not end before it starts
    if (!start || !koniec || *koniec < *start) {
        blad = QStringLiteral("Niewłaściwy format godziny: ") + Cp1250NaQString(opis + ", " + etykieta);
        return false;
    }
    const std::string dzienIcs = DataIcs(data);
    czas.Start = dzienIcs + "T" + *start;
    czas.Koniec = dzienIcs + "T" + *koniec;
    return true;
}

// Example: prefix "n", column 3 gives "n3.ics".
QString TEksportIcal::NazwaPliku(int c) const { return Cp1250NaQString(st_.Przedrostek) + QString::number(c) + ".ics"; }

std::string TEksportIcal::Cel(int c) const
{
    // the href names the file on disk whatever the page's encoding
    const QByteArray b = QUrl::toPercentEncoding(NazwaPliku(c));
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QString TEksportIcal::PowodOdmowyPrzedrostka() const
{
    // Slashes and control bytes are refused so NazwaPliku names a file directly in the chosen
    // folder.
    for (char c : st_.Przedrostek)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return QStringLiteral("Nazwa pliku - kalendarza nie może zawierać ukośników ani znaków sterujących.");
    // Only a repeating plan uses the first-day and last-day dates, so only then must they be in
    // order.
    if (!m_.Dni.DatyWlaczone && st_.OstatniDzien < st_.PierwszyDzien)
        return QStringLiteral("Ostatni dzień planu poprzedza jego pierwszy dzień.");
    return {};
}

void TEksportIcal::Zdarzenie(std::string& t, int c, int r, const TCzasZajec& czas, const std::string& podsumowanie,
                             const QDateTime& teraz) const
{
    const int s = m_.Dni.NaBezwzgledny(r - 1);
    t += "BEGIN:VEVENT\r\n";
    // The UID comes from prefix, column, absolute slot and start date, so the same cell gives the
    // same UID on every export. Example: "n3-7-20250901@tabulon".
    t += LiniaIcs("UID:" + TekstIcs(Cp1250NaUtf8(st_.Przedrostek)) + std::to_string(c) + "-" + std::to_string(s) + "-" +
                  czas.Start.substr(0, 8) + "@tabulon");
    t += "DTSTAMP:" + ZnacznikCzasuUtc(teraz) + kKoniecLinii;
    // Times are local to kStrefaCzasu, whose definition StrefaIcs adds to the calendar head.
    t += std::string("DTSTART;TZID=") + kStrefaCzasu + ":" + czas.Start + kKoniecLinii;
    t += std::string("DTEND;TZID=") + kStrefaCzasu + ":" + czas.Koniec + kKoniecLinii;
    if (!regula_.empty())
        t += regula_ + kKoniecLinii;
    t += LiniaIcs("SUMMARY:" + TekstIcs(Cp1250NaUtf8(podsumowanie)));
    t += "END:VEVENT\r\n";
}

std::string TEksportIcal::Ics(int c, const QDateTime& teraz) const
{
    std::string t;
    t += "BEGIN:VCALENDAR\r\n";
    t += LiniaIcs("PRODID:-//Orsam 05//" + TekstIcs(Cp1250NaUtf8(NazwaKolumny(c))));
    t += "VERSION:2.0\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n";
    t += StrefaIcs();
    // Row 0 holds the names, so events start at row 1; an empty summary gives no event.
    for (int r = 1; r < g_.Ily(); ++r) {
        const std::string p = Podsumowanie(c, r);
        if (p.empty())
            continue;
        // times read by Sprawdz, or read now for a single file
        TCzasZajec czas;
        QString blad;
        // czasy_ is filled only by Sprawdz; without it the row is read now, and a row that fails
        // is dropped silently.
        if (static_cast<std::size_t>(r) < czasy_.size() && czasy_[static_cast<std::size_t>(r)])
            czas = *czasy_[static_cast<std::size_t>(r)];
        else if (!CzasZajec(r, czas, blad))
            continue;
        Zdarzenie(t, c, r, czas, p, teraz);
    }
    t += "END:VCALENDAR\r\n";
    return t;
}

std::string TEksportIcal::Indeks() const
{
    // A clamped copy keeps Indeks const and leaves the caller's settings untouched.
    TStanICalendar st = st_;
    Ogranicz(st);
    const int k = st.Kodowanie;
    std::string t = GlowaStrony(k, st.Tytul, st.RozmiarCzcionki, st.KolorStrony, st.KolorCzcionki);
    t += RegulyLinkow(st.RozmiarLinkow, st.KolorLinku, st.KolorAktywny);
    t += KoniecGlowy();
    t += Kod(k, st.Wstep) + "<br>" + kKoniecLinii;
    t += "<table width=\"100%\">";
    t += kKoniecLinii;
    const int n = st.LinkowWWierszu;
    for (int i = 1; i <= Kolumn(); ++i) {
        // A table row opens before columns 1, n + 1, 2n + 1, ... and closes after each multiple of
        // n.
        if ((i - 1) % n == 0)
            t += "<tr>";
        t += "<td><a href=\"" + Cel(i) + "\">" + KodIZnaczniki(k, NazwaKolumny(i)) + "</a></td>";
        if (i % n == 0) {
            t += "</tr>";
            t += kKoniecLinii;
        }
    }
    t += "</table>";
    t += kKoniecLinii;
    t += Stopka();
    return t;
}

bool TEksportIcal::Sprawdz(QString& blad)
{
    const int wierszy = std::max(0, g_.Ily());
    // Reset on every call so times from an earlier grid do not survive.
    czasy_.assign(static_cast<std::size_t>(wierszy), std::nullopt);
    std::vector<std::pair<int, QString>> zle;  // rows whose times cannot be read
    // Every row is read whether or not it holds an event; failures are kept with their texts.
    for (int r = 1; r < wierszy; ++r) {
        TCzasZajec czas;
        QString b;
        if (CzasZajec(r, czas, b))
            czasy_[static_cast<std::size_t>(r)] = czas;
        else
            zle.emplace_back(r, b);
    }
    // a bad label matters only where a cell has an event
    for (int c = 1; c <= Kolumn() && !zle.empty(); ++c)
        for (const auto& [r, b] : zle)
            if (!Podsumowanie(c, r).empty()) {
                blad = b;
                return false;
            }
    return true;
}

TWynikZapisu TEksportIcal::Eksportuj(const QString& plikIndeksu, const QDateTime& teraz)
{
    // A refused prefix or date range stops the export before the grid is read.
    if (const QString powod = PowodOdmowyPrzedrostka(); !powod.isEmpty())
        return TWynikZapisu::Porazka(powod);
    KlepsydrKursor klepsydra;
    QString blad;
    if (!Sprawdz(blad))
        return TWynikZapisu::Porazka(blad);
    // the first file that fails drops the batch: nothing on disk changes
    const QString katalog = FolderPliku(plikIndeksu);
    TZapisPlikow pliki;
    for (int c = 1; c <= Kolumn(); ++c)
        if (TWynikZapisu w = pliki.Dodaj(PlikWFolderze(katalog, NazwaPliku(c)), Ics(c, teraz)); !w)
            return w;
    if (TWynikZapisu w = pliki.Dodaj(plikIndeksu, Indeks()); !w)
        return w;
    // Zatwierdz returns the texts of files it could not write, joined one per line.
    const QStringList bledy = pliki.Zatwierdz();
    if (bledy.isEmpty())
        return {};
    return TWynikZapisu::Porazka(bledy.join(QLatin1Char('\n')));
}

}  // namespace Publikacja
