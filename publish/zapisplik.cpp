#include "zapisplik.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Large enough that a long export makes few system calls, small enough not
// to matter beside the plan itself.
constexpr std::size_t kRozmiarBufora = 1 << 20;

QString Powod(const QFileDevice& f)
{
    QString p = f.errorString();
    while (p.endsWith(QLatin1Char('.')))
        p.chop(1);
    return p.isEmpty() ? QStringLiteral("błąd zapisu") : p;
}

} // namespace

QString KomunikatZapisu(const QString& nazwa, const QString& powod)
{
    return QStringLiteral("Nie udało się zapisać pliku „%1”: %2.").arg(nazwa, powod);
}

TZapisPliku::TZapisPliku(QString nazwa) : nazwa_(std::move(nazwa)) {}

TZapisPliku::~TZapisPliku()
{
    if (plik_ && plik_->isOpen())
        plik_->cancelWriting();
}

TWynikZapisu TZapisPliku::Otworz()
{
    if (nazwa_.isEmpty())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, QStringLiteral("nie podano nazwy pliku")));
    const QFileInfo info(nazwa_);
    // Replacing a folder, a pipe or a device by a file is never what the user meant.
    if (info.exists() && !info.isFile())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, QStringLiteral("to nie jest zwykły plik")));
    plik_ = std::make_unique<QSaveFile>(nazwa_);
    if (!plik_->open(QIODevice::WriteOnly)) {
        const QString powod = Powod(*plik_);
        plik_.reset();
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, powod));
    }
    bufor_.reserve(kRozmiarBufora);
    blad_.clear();
    return {};
}

bool TZapisPliku::Oproznij()
{
    if (!blad_.isEmpty() || !plik_)
        return false;
    const auto n = static_cast<qint64>(bufor_.size());
    if (n > 0 && plik_->write(bufor_.data(), n) != n) {
        blad_ = Powod(*plik_);
        return false;
    }
    bufor_.clear();
    return true;
}

void TZapisPliku::Pisz(std::string_view s)
{
    if (!blad_.isEmpty() || !plik_)
        return;
    bufor_.append(s);
    if (bufor_.size() >= kRozmiarBufora)
        Oproznij();
}

TWynikZapisu TZapisPliku::Zakoncz()
{
    if (!plik_)
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, QStringLiteral("plik nie został otwarty")));
    // A write the device took only in part (a full disk, a file-size limit)
    // may show only at the flush, and commit() would still rename the short
    // file over the target: check before committing.
    if (Oproznij() && (!plik_->flush() || plik_->error() != QFileDevice::NoError))
        blad_ = Powod(*plik_);
    if (!blad_.isEmpty()) {
        plik_->cancelWriting();
        plik_.reset();
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, blad_));
    }
    const bool ok = plik_->commit();
    const QString powod = ok ? QString() : Powod(*plik_);
    plik_.reset();
    if (!ok)
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, powod));
    return {};
}

TWynikZapisu ZapiszPlik(const QString& nazwa, std::string_view dane)
{
    TZapisPliku f(nazwa);
    if (TWynikZapisu w = f.Otworz(); !w)
        return w;
    f.Pisz(dane);
    return f.Zakoncz();
}
