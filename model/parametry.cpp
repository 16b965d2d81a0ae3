#include "parametry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString ZUkosnikiem(QString f)
{
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

} // namespace

void TParametryUruchomieniowe::UstawFoldery(const QString& program, const QString& dokumenty,
                                            const QString& tymczasowy)
{
    FolderProgramu = ZUkosnikiem(program);
    FolderDokumentow = dokumenty.isEmpty() ? FolderProgramu : ZUkosnikiem(dokumenty);
    FolderTymczasowy = tymczasowy.isEmpty() ? FolderProgramu : ZUkosnikiem(tymczasowy);
}

void TParametryUruchomieniowe::Ustal(const QStringList& argumenty)
{
    const QString program =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // Many Linux homes have no Documents folder; the settings file then lives
    // in the home folder rather than beside a program the user cannot write to.
    QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumenty.isEmpty() || !QFileInfo(dokumenty).isDir())
        dokumenty = QDir::homePath();
    UstawFoldery(program, dokumenty, QDir::tempPath());
    CzytajLinieKomend(argumenty, ZUkosnikiem(QDir::currentPath()));
}

void TParametryUruchomieniowe::CzytajLinieKomend(const QStringList& argumenty, const QString& folderWzgledny)
{
    for (const QString& a : argumenty) {
        if (a.size() >= 2 && a[1] == QLatin1Char('=')) {
            const QChar z = a[0].toUpper();
            if (z == QLatin1Char('A')) {
                APodane = true;
            } else if (z == QLatin1Char('R')) {
                RPodane = true;
                RTekst = a.mid(2);
            } else if (z == QLatin1Char('W')) {
                WPodane = true;
                WTekst = a.mid(2);
            }
            continue;
        }
        if (a.isEmpty())
            continue;
        PlikPodany = true;
        // "C:..." keeps its drive form as given
        if (QDir::isAbsolutePath(a) || (a.size() >= 2 && a[1] == QLatin1Char(':')))
            Plik = a;
        else
            Plik = ZUkosnikiem(folderWzgledny) + a;
    }
}

QString PlikStartowy(const TParametryUruchomieniowe& p, const QString& nazwa)
{
    return p.PlikPodany ? p.Plik : nazwa;
}
