#include "model/parametry.h"

#include "model/pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <cstdlib>

#include <unistd.h>

namespace {

QString ZUkosnikiem(QString f)
{
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

// The library decodes the system's folder names as UTF-8, so a folder whose
// name is not UTF-8 comes back as another name (U+FFFD in it); the bytes
// then give the name.
QString Bezstratnie(const QString& biblioteki, const QByteArray& bajty)
{
    if (!biblioteki.contains(QChar(0xFFFD)) || bajty.isEmpty())
        return biblioteki;
    QString w = NazwaZBajtow(bajty);
    while (w.size() > 1 && w.endsWith(QLatin1Char('/')))
        w.chop(1);
    return w;
}

QByteArray FolderProgramuBajty()
{
    char b[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", b, sizeof b - 1);
    if (n <= 0)
        return {};
    const QByteArray sciezka(b, n);
    const qsizetype ukosnik = sciezka.lastIndexOf('/');
    return ukosnik <= 0 ? QByteArray("/") : sciezka.left(ukosnik);
}

}  // namespace

void TParametryUruchomieniowe::UstawFoldery(const QString& program, const QString& dokumenty, const QString& tymczasowy)
{
    FolderProgramu = ZUkosnikiem(program);
    FolderDokumentow = dokumenty.isEmpty() ? FolderProgramu : ZUkosnikiem(dokumenty);
    FolderTymczasowy = tymczasowy.isEmpty() ? FolderProgramu : ZUkosnikiem(tymczasowy);
}

QString FolderDokumentowUzytkownika()
{
    const QString qtDom = QDir::homePath();
    const QString dom = Bezstratnie(qtDom, qgetenv("HOME"));
    // Many Linux homes have no Documents folder; the settings file then lives
    // in the home folder rather than beside a program the user cannot write to.
    QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // a Documents folder inside a home whose name is not UTF-8
    if (dokumenty.contains(QChar(0xFFFD)) && dom != qtDom && dokumenty.startsWith(qtDom + QLatin1Char('/')))
        dokumenty = dom + dokumenty.mid(qtDom.size());
    if (dokumenty.isEmpty() || !JestFolderem(dokumenty))
        dokumenty = dom;
    return dokumenty;
}

void TParametryUruchomieniowe::Ustal(const QStringList& argumenty)
{
    const QString roboczy = Bezstratnie(QDir::currentPath(), BajtyNazwy(FolderRoboczy()));
    const QString program = QCoreApplication::instance()
                                ? Bezstratnie(QCoreApplication::applicationDirPath(), FolderProgramuBajty())
                                : roboczy;
    const QByteArray tmp = qgetenv("TMPDIR");
    UstawFoldery(program, FolderDokumentowUzytkownika(), Bezstratnie(QDir::tempPath(), tmp));
    CzytajLinieKomend(argumenty, ZUkosnikiem(roboczy));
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

QString PlikStartowy(const TParametryUruchomieniowe& p, const QString& nazwa) { return p.PlikPodany ? p.Plik : nazwa; }
