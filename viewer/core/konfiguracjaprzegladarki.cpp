#include "viewer/core/konfiguracjaprzegladarki.h"

#include "controls/core/uklad.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "model/strumien.h"

namespace {

QString Nazwa(const std::string& bajty)
{
    return NazwaZBajtow(QByteArray(bajty.data(), static_cast<qsizetype>(bajty.size())));
}

// The bytes of a bounds record, with which every window's block begins.
constexpr std::int64_t kBajtowPolozenia = 16;

// Reads a window's block record by record: the block counts as read from its
// whole bounds record on, and each record after it (grid layout, the
// window's own fields) is taken once read whole. A file that ends inside the
// bounds brought nothing of the block; one that ends later keeps what came
// before the cut.
template <class T>
void Blok(TStrumienOdczytu& s, T& cel, bool& odczytany)
{
    if (s.Pozostalo() < kBajtowPolozenia)
        throw EStrumien("settings file ends inside a bounds record");
    odczytany = true;
    CzytajRekord(s, cel);
}

}  // namespace

QString NazwaKonfiguracjiPrzegladarki(const TParametryUruchomieniowe& p)
{
    return p.FolderDokumentow + QStringLiteral("przegladarka2025.cfg");
}

bool CzytajKonfiguracjePrzegladarki(std::string dane, TKonfiguracjaPrzegladarki& k)
{
    try {
        TStrumienOdczytu s(std::move(dane));
        const int wersja = s.CzytajBajt();
        if (wersja < kNajstarszaKonfiguracjaPrzegladarki || wersja > kWersjaKonfiguracjiPrzegladarki) {
            EOrsamError pokaz(4);
            return false;
        }
        k.Wersja = wersja;
        k.WersjaOdczytana = true;
        s.UstawWersje(wersja);
        s.UstawRodzaj(kPlikPrzegladarki);

        std::string plik;
        CzytajNapis(s, plik);
        k.PlikPlanu = Nazwa(plik);
        k.PlikOdczytany = true;

        Blok(s, k.Menu, k.MenuOdczytane);
        Blok(s, k.DyspSala, k.DyspSalaOdczytana);
        Blok(s, k.DyspOddz, k.DyspOddzOdczytana);
        Blok(s, k.DyspNaucz, k.DyspNauczOdczytana);
        Blok(s, k.PlanNaucz, k.PlanNauczOdczytany);
        if (wersja > kWersjaBezPlanuSal)
            Blok(s, k.PlanSal, k.PlanSalOdczytany);
        if (wersja <= kOstatniaZeStarymHtml)
            PominStaryBlokHtml(s);
        // the guide's byte, when the file still holds one
        if (!s.Koniec()) {
            k.WiecejNiePokazuj = s.CzytajBajt() != 0;
            k.IntroOdczytane = true;
        }
        return true;
    } catch (const EOrsamError&) {
        // a message of a record reader was shown already
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool CzytajKonfiguracjePrzegladarki(const QString& plik, TKonfiguracjaPrzegladarki& k)
{
    KlepsydrKursor klepsydra;
    std::string dane;
    try {
        dane = WczytajPlik(plik, kLimitKonfiguracjiPrzegladarki);
    } catch (const std::exception&) {
        // no settings file yet (the first start), or no regular file
        return false;
    }
    return CzytajKonfiguracjePrzegladarki(std::move(dane), k);
}

std::string BajtyKonfiguracjiPrzegladarki(const TKonfiguracjaPrzegladarki& k, int wersjaPlanu)
{
    TStrumienZapisu s;
    s.PiszBajt(static_cast<std::uint8_t>(kWersjaKonfiguracjiPrzegladarki));
    QByteArray plik = BajtyNazwy(k.PlikPlanu);
    if (static_cast<std::size_t>(plik.size()) > kMaksNapisu)
        plik.clear();
    ZapiszNapis(s, std::string(plik.constData(), static_cast<std::size_t>(plik.size())));
    ZapiszPolozenie(s, k.Menu.Polozenie);
    ZapiszUklad2005(s, k.Menu.Uklad, static_cast<std::uint8_t>(wersjaPlanu));
    ZapiszRekord(s, k.DyspSala);
    ZapiszRekord(s, k.DyspOddz);
    ZapiszRekord(s, k.DyspNaucz);
    ZapiszRekord(s, k.PlanNaucz);
    ZapiszRekord(s, k.PlanSal);
    s.PiszBool(k.WiecejNiePokazuj);
    return s.Dane();
}

bool ZapiszKonfiguracjePrzegladarki(const QString& plik, const TKonfiguracjaPrzegladarki& k, int wersjaPlanu)
{
    try {
        ZapiszPlikBezpiecznie(plik, BajtyKonfiguracjiPrzegladarki(k, wersjaPlanu));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
