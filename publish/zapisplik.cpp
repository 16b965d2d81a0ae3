#include "publish/zapisplik.h"

#include "model/pliki.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

// Large enough that a long export makes few system calls, small enough not
// to matter beside the plan itself.
constexpr std::size_t kRozmiarBufora = 1 << 20;

// The file layer's reason in the user's words; the system's own explanation
// (after ": ") follows as it is.
QString Powod(const EStrumien& e)
{
    static constexpr std::array<std::pair<const char*, const char*>, 7> kPowody{{
        {"no file name", "nie podano nazwy pliku"},
        {"not a regular file", "to nie jest zwykły plik"},
        {"file is not writable", "plik jest tylko do odczytu"},
        {"cannot create file", "nie można utworzyć pliku"},
        {"cannot replace file", "nie można zastąpić pliku"},
        {"write failed", "błąd zapisu"},
        {"too many symbolic links", "zbyt wiele dowiązań symbolicznych"},
    }};
    const std::string tekst = e.what();
    for (const auto& [en, pl] : kPowody) {
        const std::size_t n = std::strlen(en);
        if (tekst.compare(0, n, en) == 0)
            return QString::fromUtf8(pl) + QString::fromLocal8Bit(tekst.substr(n));
    }
    return QString::fromLocal8Bit(tekst);
}

}  // namespace

QString KomunikatZapisu(const QString& nazwa, const QString& powod)
{
    return QStringLiteral("Nie udało się zapisać pliku „%1”: %2.").arg(nazwa, powod);
}

QString KomunikatZapisu(const QString& nazwa, const EStrumien& e) { return KomunikatZapisu(nazwa, Powod(e)); }

TZapisPliku::TZapisPliku(QString nazwa) : nazwa_(std::move(nazwa)) {}

// the temporary file goes with the writer
TZapisPliku::~TZapisPliku() = default;

TWynikZapisu TZapisPliku::Otworz()
{
    plik_ = std::make_unique<TZapisBezpieczny>(nazwa_);
    blad_.clear();
    try {
        plik_->Otworz();
    } catch (const EStrumien& e) {
        plik_.reset();
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, Powod(e)));
    }
    bufor_.reserve(kRozmiarBufora);
    return {};
}

bool TZapisPliku::Oproznij()
{
    if (!blad_.isEmpty() || !plik_)
        return false;
    try {
        plik_->Pisz(bufor_.data(), bufor_.size());
    } catch (const EStrumien& e) {
        blad_ = Powod(e);
        plik_.reset();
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
    if (!blad_.isEmpty())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, blad_));
    if (!plik_)
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, QStringLiteral("plik nie został otwarty")));
    if (!Oproznij())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, blad_));
    try {
        plik_->Zatwierdz();
    } catch (const EStrumien& e) {
        plik_.reset();
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, Powod(e)));
    }
    plik_.reset();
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
