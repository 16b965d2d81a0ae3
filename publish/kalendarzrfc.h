#pragma once
// The iCalendar rules the calendar files keep whatever their content:
// escaped text values, content lines folded at 75 octets without splitting a
// UTF-8 character, CR LF after every line, the time zone of the plans
// (Europe/Warsaw) described in the file, and times in UTC where the format
// asks for them.

#include <string>
#include <string_view>

class QDate;
class QDateTime;

namespace Publikacja {

inline constexpr const char* kStrefaCzasu = "Europe/Warsaw";

// A TEXT value: backslash, semicolon and comma escaped, a line break as
// "\n", other control characters as blanks. UTF-8 in and out.
std::string TekstIcs(std::string_view utf8);

// One content line with its CR LF, folded into lines of at most 75 octets.
std::string LiniaIcs(std::string_view linia);

// The VTIMEZONE component of Europe/Warsaw (CET, CEST on the EU rule).
std::string StrefaIcs();

// "%4d%.2d%.2d" of the date.
std::string DataIcs(const QDate& data);
// The moment of local midnight in Warsaw at the start of `data`, in UTC:
// "20250630T220000Z".
std::string PolnocUtc(const QDate& data);
// "20250101T120000Z".
std::string ZnacznikCzasuUtc(const QDateTime& chwila);

}  // namespace Publikacja
