#pragma once
// The one place where text crosses between the model's 8-bit Windows-1250
// bytes and Unicode (window text, UTF-8 files, the terminal).

#include <QString>

#include <string>
#include <string_view>

char16_t Cp1250NaUnicode(unsigned char b);
// The byte of a code point, or -1 when the code page has no such character.
int UnicodeNaCp1250(char32_t c);

// Always valid UTF-8, for every byte value.
std::string Cp1250NaUtf8(std::string_view s);
// Characters the code page lacks (and broken sequences) become `zastepczy`.
std::string Utf8NaCp1250(std::string_view s, char zastepczy = '?');

QString Cp1250NaQString(std::string_view s);
std::string QStringNaCp1250(const QString& s, char zastepczy = '?');
