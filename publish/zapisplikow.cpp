#include "zapisplikow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Powod(const QFileDevice& f)
{
    QString p = f.errorString();
    while (p.endsWith(QLatin1Char('.')))
        p.chop(1);
    return p.isEmpty() ? QStringLiteral("błąd zapisu") : p;
}

QString PowodSystemu(int blad) { return QString::fromLocal8Bit(std::strerror(blad)); }

// The rights the page gets: the old file's, or what open(2) gives a new
// file (everything the umask lets through).
mode_t Uprawnienia(const QString& cel)
{
    struct stat st {};
    if (::stat(QFile::encodeName(cel).constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
}

} // namespace

TZapisPlikow::~TZapisPlikow() { Porzuc(); }

void TZapisPlikow::Porzuc()
{
    for (const TPlik& p : pliki_)
        QFile::remove(p.Tymczasowy);
    pliki_.clear();
}

TWynikZapisu TZapisPlikow::Dodaj(const QString& nazwa, std::string_view dane)
{
    if (nazwa.isEmpty())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa, QStringLiteral("nie podano nazwy pliku")));
    const QFileInfo info(nazwa);
    // Replacing a folder, a pipe or a device by a file is never what the user meant.
    if (info.exists() && !info.isFile())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa, QStringLiteral("to nie jest zwykły plik")));

    QTemporaryFile t(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    t.setAutoRemove(false);
    if (!t.open())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa, Powod(t)));
    const QString tymczasowy = t.fileName();
    const auto n = static_cast<qint64>(dane.size());
    const bool zapisany = t.write(dane.data(), n) == n && t.flush() && t.error() == QFileDevice::NoError;
    const QString powod = zapisany ? QString() : Powod(t);
    t.close();
    if (!zapisany) {
        QFile::remove(tymczasowy);
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa, powod));
    }
    // a temporary file is private; the file keeps the old one's rights or
    // gets a new file's
    ::chmod(QFile::encodeName(tymczasowy).constData(), Uprawnienia(nazwa));
    pliki_.push_back({tymczasowy, info.absoluteFilePath()});
    return {};
}

QStringList TZapisPlikow::Zatwierdz()
{
    QStringList bledy;
    // one flush of each file system that holds a file of the batch
    std::map<QString, int> katalogi;
    for (const TPlik& p : pliki_) {
        const QString k = QFileInfo(p.Cel).absolutePath();
        if (katalogi.count(k))
            continue;
        const int fd = ::open(QFile::encodeName(k).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        katalogi[k] = fd;
    }
    std::map<QString, QString> nieudane;  // folder -> why its flush failed
    for (const auto& [k, fd] : katalogi)
        if (fd < 0 || ::syncfs(fd) != 0)
            nieudane[k] = PowodSystemu(errno);

    for (const TPlik& p : pliki_) {
        const QString k = QFileInfo(p.Cel).absolutePath();
        if (const auto it = nieudane.find(k); it != nieudane.end()) {
            QFile::remove(p.Tymczasowy);
            bledy << KomunikatZapisu(p.Cel, it->second);
            continue;
        }
        if (::rename(QFile::encodeName(p.Tymczasowy).constData(), QFile::encodeName(p.Cel).constData()) != 0) {
            const int blad = errno;
            QFile::remove(p.Tymczasowy);
            bledy << KomunikatZapisu(p.Cel, PowodSystemu(blad));
        }
    }
    pliki_.clear();
    // the renames themselves reach the disk
    for (const auto& [k, fd] : katalogi)
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    return bledy;
}
