#pragma once
// What the tests of the web pages and calendar files share: a grid whose
// owner answers from a table of texts and colours, the readers of written
// pages and calendars (python3's html.parser, python3-icalendar) and the
// failing targets every writer must survive.

#include "controls/core/celledimodel.h"
#include "tests/publish/eksporty.h"
#include "tests/publish/szkola.h"
#include "tests/support/pelnydysk.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <string>
#include <utility>

// One cell of the table grid: sub-cell texts (row by row, `kolumn` to a row)
// and the colour of the first sub-cell (0xFFFFFFFF: leave the preset).
struct OczkoTestowe {
    std::vector<QString> Teksty;
    int Kolumn = 1;
    TColor Kolor = 0xFFFFFFFF;
};

// A grid of ilx x ily data cells; the owner handles the headers only when
// asked, and answers every cell from `Oczka` (data coordinates, -1 for the
// header row or column).
struct SiatkaTestowa {
    Celledi::TCellEdiModel g;
    std::map<std::pair<int, int>, OczkoTestowe> Oczka;

    SiatkaTestowa(int ilx, int ily, bool gorne, bool lewe);
    // Fills `a` from the table.
    void Wypelnij(int x, int y, TTekstOczka& a) const;
};

// Runs python3 on a script of this folder; the parsed JSON of its output,
// empty (with a test failure) when it failed.
QJsonObject Python(const char* skrypt, const QStringList& argumenty);

// The system's python, where Debian's checkers are installed.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

struct Folder {
    QTemporaryDir dir;
    QString Plik(const QString& n) const { return dir.filePath(n); }
    QString Plik(const char* n) const { return dir.filePath(QString::fromUtf8(n)); }
    QStringList Pliki() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Every file's bytes, by name.
    std::map<QString, std::string> Zawartosc() const;
    void Zapisz(const char* n, const std::string& dane) const;
};

// Runs `f` with a folder that cannot be written: `folder` made read-only,
// or for root (who writes anywhere) a folder of the kernel's own.
void ZFolderemTylkoDoOdczytu(const QString& folder, const std::function<void(const QString& cel)>& f);

// Every line ends CR LF, except the text's last, which has no line end.
bool LinieCrLfProczOstatniej(const std::string& t);
