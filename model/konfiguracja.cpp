#include "konfiguracja.h"

#include "blad.h"
#include "strumien.h"

#include <QFile>

namespace {
constexpr char kZnakWersji = 'h';
}

QString NazwaPlikuKonfiguracji(const TParametryUruchomieniowe& p)
{
    return p.FolderDokumentow + QStringLiteral("plan2025.cfg");
}

bool CzytajKonfiguracje(const QString& plik, TKonfiguracja& k)
{
    KlepsydrKursor klepsydra;
    std::string dane;
    try {
        dane = WczytajPlik(plik);
    } catch (const std::exception&) {
        return false;  // no settings file yet: nothing to say
    }
    return CzytajKonfiguracjeZBajtow(std::move(dane), k);
}

bool CzytajKonfiguracjeZBajtow(std::string dane, TKonfiguracja& k)
{
    try {
        TStrumienOdczytu s(std::move(dane));
        if (s.CzytajBajt() != kZnakWersji) {
            EOrsamError pokaz(4);
            return false;
        }
        TKonfiguracja n = k;
        std::string nazwa;
        CzytajTekst(s, nazwa, kMaksSciezki);
        n.OstatniPlan = QString::fromUtf8(nazwa.data(), static_cast<qsizetype>(nazwa.size()));
        n.WiecejNiePokazujOdczytane = !s.Koniec();
        if (n.WiecejNiePokazujOdczytane)
            n.WiecejNiePokazuj = s.CzytajBajt() != 0;
        k = std::move(n);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ZapiszKonfiguracje(const QString& plik, const TKonfiguracja& k)
{
    try {
        TStrumienZapisu s;
        s.PiszBajt(kZnakWersji);
        QByteArray nazwa = k.OstatniPlan.toUtf8();
        if (nazwa.size() > kMaksSciezki)
            nazwa.clear();
        ZapiszTekst(s, std::string(nazwa.constData(), static_cast<std::size_t>(nazwa.size())));
        s.PiszBool(k.WiecejNiePokazuj);
        ZapiszPlikBezpiecznie(plik, s.Dane());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString PlanStartowy(const TParametryUruchomieniowe& p, bool konfiguracjaOdczytana, const TKonfiguracja& k)
{
    return PlikStartowy(p, konfiguracjaOdczytana ? k.OstatniPlan : QString());
}
