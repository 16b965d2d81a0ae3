// The helpers of file names and of the file dialogs (pliki.h).
#include "model/pliki.h"

#include <QFile>

#include <cerrno>
#include <climits>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// Examples: "a/b/c" gives "a/b", "/x" gives "/" (slash at 0), and "a/b/" gives "a/b" because the
// last slash is the trailing one.
QString FolderPliku(const QString& nazwa)
{
    const qsizetype ukosnik = nazwa.lastIndexOf(QLatin1Char('/'));
    if (ukosnik < 0)
        return QStringLiteral(".");
    if (ukosnik == 0)
        return QStringLiteral("/");
    return nazwa.left(ukosnik);
}

// An empty folder gives the bare name rather than "/name".
QString PlikWFolderze(const QString& folder, const QString& nazwa)
{
    if (folder.isEmpty())
        return nazwa;
    return folder.endsWith(QLatin1Char('/')) ? folder + nazwa : folder + QLatin1Char('/') + nazwa;
}

QString NazwaZDialogu(const QString& nazwa)
{
    constexpr QChar kZnakZastepczy(0xFFFD);
    if (!nazwa.contains(kZnakZastepczy))
        return nazwa;
    const QStringList czesci = nazwa.split(QLatin1Char('/'));
    QString w;
    // Each part holding U+FFFD is looked up in the folder built so far. The first part of a
    // relative path is looked up in ".". An absolute path's first part is empty, so its second
    // part is looked up in "/".
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        QString czesc = czesci[i];
        if (czesc.contains(kZnakZastepczy)) {
            const QByteArray folder =
                i == 0 ? QByteArrayLiteral(".") : (w.isEmpty() ? QByteArrayLiteral("/") : BajtyNazwy(w));
            QString znaleziona;
            int ile = 0;
            if (DIR* d = ::opendir(folder.constData())) {
                while (const dirent* e = ::readdir(d)) {
                    const QByteArray b(e->d_name);
                    if (QFile::decodeName(b) == czesc) {
                        znaleziona = NazwaZBajtow(b);
                        ++ile;
                    }
                }
                ::closedir(d);
            }
            // Two entries whose different bytes decode to the same text leave the part as the
            // dialog gave it.
            if (ile == 1)
                czesc = znaleziona;
        }
        // Rejoining with '/' after the empty first part of an absolute path brings back the
        // leading slash.
        w += (i == 0 ? QString() : QStringLiteral("/")) + czesc;
    }
    return w;
}

QString FolderRoboczy()
{
    char b[PATH_MAX];
    // When getcwd fails, for example because the path does not fit PATH_MAX, the result is an
    // empty string.
    return ::getcwd(b, sizeof b) ? NazwaZBajtow(b) : QString();
}

bool UtworzFolder(const QString& folder)
{
    const QByteArray b = BajtyNazwy(folder);
    if (b.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    // Makes each prefix that ends before a '/' or at the end: "/a/b" makes "/a", then "/a/b". A
    // prefix ending in '/' is skipped, so "a//b" never makes "a/". Starting at 1 means the root
    // alone is never made.
    for (qsizetype i = 1; i <= b.size(); ++i) {
        if (i < b.size() && b[i] != '/')
            continue;
        if (b[i - 1] == '/')
            continue;
        const QByteArray czesc = b.left(i);
        // EEXIST counts as success for every prefix, even one that is a file; the check after the
        // loop catches that.
        if (::mkdir(czesc.constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    if (JestFolderem(folder))
        return true;
    // something else goes by its name
    errno = ENOTDIR;
    return false;
}

QUrl AdresPliku(const QString& nazwa)
{
    const QByteArray b = BajtyNazwy(nazwa);
    if (!b.startsWith('/'))
        return QUrl::fromLocalFile(nazwa);
    // Keeps '/' unescaped and percent-encodes every other byte. Relative names go through the
    // library instead.
    return QUrl::fromEncoded("file://" + b.toPercentEncoding("/"), QUrl::StrictMode);
}

bool JestPlikiem(const QString& nazwa)
{
    struct stat st {};
    const QByteArray b = BajtyNazwy(nazwa);
    return !b.isEmpty() && ::stat(b.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool JestFolderem(const QString& nazwa)
{
    struct stat st {};
    const QByteArray b = BajtyNazwy(nazwa);
    return !b.isEmpty() && ::stat(b.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IstniejeWpis(const QString& nazwaPliku)
{
    const QByteArray s = BajtyNazwy(nazwaPliku);
    struct stat st {};
    // lstat does not follow the link, which is why a dangling link counts as present.
    return !s.isEmpty() && ::lstat(s.constData(), &st) == 0;
}
