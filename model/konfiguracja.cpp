/*
 * Reads and writes the settings file as a version byte, a long string with the last plan's path
 * bytes and an optional flag byte. CzytajKonfiguracje loads the file and passes its bytes to
 * CzytajKonfiguracjeZBajtow, which parses into a copy and hands it to the caller only when every
 * read succeeded. PlanStartowy offers the remembered plan only when the file was read.
 */
#include "model/konfiguracja.h"

#include "model/blad.h"
#include "model/pliki.h"
#include "model/strumien.h"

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
        dane = WczytajPlik(plik, LimitPliku::kKonfiguracji);
    } catch (const std::exception&) {
        // no settings file yet, or something that is no settings file (a
        // pipe, a device): nothing to say
        return false;
    }
    return CzytajKonfiguracjeZBajtow(std::move(dane), k);
}

bool CzytajKonfiguracjeZBajtow(std::string dane, TKonfiguracja& k)
{
    try {
        TStrumienOdczytu s(std::move(dane));
        if (s.CzytajBajt() != kZnakWersji) {
            // The error object is constructed with message 4 and not thrown, so the function still
            // returns false here.
            EOrsamError pokaz(4);
            return false;
        }
        // Working on a copy keeps `k` untouched if any later read throws.
        TKonfiguracja n = k;
        std::string nazwa;
        CzytajTekst(s, nazwa, kMaksSciezki);
        n.OstatniPlan = NazwaZBajtow(QByteArray(nazwa.data(), static_cast<qsizetype>(nazwa.size())));
        // Data ending after the name is a valid file: the flag keeps its previous value and
        // WiecejNiePokazujOdczytane records false.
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
        QByteArray nazwa = BajtyNazwy(k.OstatniPlan);
        // An over-long path is written as an empty string, so reading it back under the same limit
        // never fails.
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
