/*
 * Builds the pieces of an iCalendar file: TEXT values escaped, content lines folded at 75 octets
 * with CR LF, a fixed Europe/Warsaw VTIMEZONE, basic dates and UTC timestamps. The functions are
 * independent of each other. PolnocUtc works out the Warsaw offset from the EU last-Sunday rule
 * through OstatniaNiedziela, then formats the result through ZnacznikCzasuUtc.
 */
#include "publish/kalendarzrfc.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <cstdio>

namespace Publikacja {

namespace {

constexpr std::size_t kDlugoscLinii = 75;
constexpr const char* kKoniecLinii = "\r\n";
constexpr int kGodzinaZimowa = 1;  // CET: UTC+1
constexpr int kGodzinaLetnia = 2;  // CEST: UTC+2
constexpr int kMarzec = 3;
constexpr int kPazdziernik = 10;
constexpr int kNiedziela = 7;

// UTF-8 continuation bytes have the form 10xxxxxx; a fold must never start a line with one.
bool Kontynuacja(unsigned char c) { return (c & 0xC0) == 0x80; }

// The last Sunday of a month.
QDate OstatniaNiedziela(int rok, int miesiac)
{
    // The first of the month plus one month minus one day is the month's last day; the loop then
    // walks back to Qt's day 7, Sunday. For March 2025 the 31st is a Monday, so the result is the
    // 30th.
    QDate d = QDate(rok, miesiac, 1).addMonths(1).addDays(-1);
    while (d.dayOfWeek() != kNiedziela)
        d = d.addDays(-1);
    return d;
}

}  // namespace

std::string TekstIcs(std::string_view utf8)
{
    std::string t;
    t.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '\\': t += "\\\\"; break;
        case ';': t += "\\;"; break;
        case ',': t += "\\,"; break;
        // A CR LF pair becomes a single "\n" escape, and so does a lone CR.
        case '\r':
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            t += "\\n";
            break;
        case '\n': t += "\\n"; break;
        // Any other control byte and DEL become a blank; bytes from 0x80 up pass unchanged because
        // the test casts to unsigned.
        default: t += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c; break;
        }
    }
    return t;
}

std::string LiniaIcs(std::string_view linia)
{
    std::string t;
    // Each fold adds three bytes: CR, LF and the leading blank.
    t.reserve(linia.size() + linia.size() / kDlugoscLinii * 3 + 2);
    std::size_t od = 0;
    std::size_t miejsce = kDlugoscLinii;  // the first line has no leading blank
    // `miejsce` is the room left for content: 75 on the first line, 74 on the rest because of the
    // leading blank. A 200-byte line splits into 75, 74 and 51 bytes.
    while (linia.size() - od > miejsce) {
        std::size_t ile = miejsce;
        // Moves the cut back until it falls on a character start; `ile > 1` keeps every line
        // non-empty, so the loop always advances.
        while (ile > 1 && Kontynuacja(static_cast<unsigned char>(linia[od + ile])))
            --ile;
        t.append(linia.substr(od, ile));
        t += kKoniecLinii;
        t += ' ';
        od += ile;
        miejsce = kDlugoscLinii - 1;
    }
    t.append(linia.substr(od));
    t += kKoniecLinii;
    return t;
}

std::string StrefaIcs()
{
    std::string t;
    for (const char* l :
         {"BEGIN:VTIMEZONE", "TZID:Europe/Warsaw", "BEGIN:DAYLIGHT", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0200",
          "TZNAME:CEST", "DTSTART:19810329T020000", "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "END:DAYLIGHT",
          "BEGIN:STANDARD", "TZOFFSETFROM:+0200", "TZOFFSETTO:+0100", "TZNAME:CET", "DTSTART:19961027T030000",
          "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "END:STANDARD", "END:VTIMEZONE"}) {
        t += l;
        t += kKoniecLinii;
    }
    return t;
}

std::string DataIcs(const QDate& data)
{
    char b[32];
    // %.2d pads month and day to two digits, so 2025-06-30 becomes "20250630".
    std::snprintf(b, sizeof b, "%4d%.2d%.2d", data.year(), data.month(), data.day());
    return b;
}

std::string PolnocUtc(const QDate& data)
{
    // Midnight is never near a change of the clocks (at 2 and 3 o'clock), so
    // the day alone says which offset holds: summer time runs from the day
    // after the last Sunday of March to the last Sunday of October.
    const bool lato =
        data > OstatniaNiedziela(data.year(), kMarzec) && data <= OstatniaNiedziela(data.year(), kPazdziernik);
    // Shifts UTC midnight back by the local offset. For 2025-07-01 (summer) that gives 2025-06-30
    // 22:00 UTC.
    const QDateTime utc =
        QDateTime(data, QTime(0, 0), QTimeZone::utc()).addSecs(-3600LL * (lato ? kGodzinaLetnia : kGodzinaZimowa));
    return ZnacznikCzasuUtc(utc);
}

std::string ZnacznikCzasuUtc(const QDateTime& chwila)
{
    return chwila.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
}

}  // namespace Publikacja
