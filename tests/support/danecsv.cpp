/*
 * Builds the CSV folder for a named import fixture: the sample's files are copied into a temporary
 * folder, then the fixture's own files are laid over them. A marker file ending in ".usun" deletes
 * the sample file of that name instead. Each built folder is cached by name, so later calls return
 * the same path.
 */
#include "tests/support/danecsv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const QString kDane = QStringLiteral(TABULON_TEST_DATA);
const QString kUsun = QStringLiteral(".usun");

void Kopiuj(const QString& z, const QString& do_)
{
    // QFile::copy does not overwrite an existing file, so the target is removed first; this is
    // what lets a fixture file replace the sample's.
    QFile::remove(do_);
    if (!QFile::copy(z, do_))
        throw std::runtime_error("cannot copy " + z.toStdString());
}

}  // namespace

QString FolderCsvTestu(const char* nazwa)
{
    const QString n = QString::fromLatin1(nazwa);
    const QDir probka(kDane + QStringLiteral("/csv"));
    if (n == QStringLiteral("csv"))
        return probka.path();
    const QDir nakladka(kDane + u'/' + n);
    if (!nakladka.exists())
        return nakladka.path();  // a folder that is not there stays so

    static std::map<QString, std::unique_ptr<QTemporaryDir>> zbudowane;
    auto& folder = zbudowane[n];
    if (!folder) {
        auto nowy = std::make_unique<QTemporaryDir>();
        if (!nowy->isValid())
            throw std::runtime_error("no temporary folder");
        for (const QString& plik : probka.entryList(QDir::Files))
            Kopiuj(probka.filePath(plik), nowy->filePath(plik));
        for (const QString& plik : nakladka.entryList(QDir::Files)) {
            // "a.csv.usun" loses its five-character suffix and removes "a.csv" from the copy.
            if (plik.endsWith(kUsun))
                QFile::remove(nowy->filePath(plik.chopped(kUsun.size())));
            else
                Kopiuj(nakladka.filePath(plik), nowy->filePath(plik));
        }
        // Stored only once fully built; if a copy throws, the entry stays empty and the next call
        // rebuilds.
        folder = std::move(nowy);
    }
    return folder->path();
}
