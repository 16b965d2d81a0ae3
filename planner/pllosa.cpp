/*
 * Carries whole plans, undo snapshots and the settings file between disk and the session, wrapping
 * the free read and write functions with the session's window states. Before any write every
 * registered window fills its record; after a read the session is rebuilt first, the windows take
 * their records next, and a snapshot's grid cursor goes back last. The dialog commands keep
 * NazwaOdczytu and NazwaZapisu and emit PokazNazwe on success. The guide's box lives in
 * wiecejNiePokazuj_ while no guide window is set, and in that window once it is.
 */
#include "planner/pllosa.h"

#include "gui/fintro.h"
#include "gui/plikzapisu.h"
#include "gui/sesja.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"

// Set by the newest instance's constructor; a destructor clears it only while it still points at
// that instance.
Tffpllosa* ffpllosa = nullptr;

namespace {

QString NaQString(const std::filesystem::path& p)
{
    // paths stay as the platform gives them, bytes that are not UTF-8 included
    return NazwaZBajtow(QByteArray::fromStdString(p.string()));
}

}  // namespace

Tffpllosa::Tffpllosa(TSesja& sesja, QObject* parent) : QObject(parent), sesja_(sesja)
{
    setObjectName(QStringLiteral("ffpllosa"));
    ffpllosa = this;
}

Tffpllosa::~Tffpllosa()
{
    if (ffpllosa == this)
        ffpllosa = nullptr;
}

bool Tffpllosa::CzytajPlan(const QString& nazwa, int rodzaj, bool kursor)
{
    TKursorPlanu k;
    if (!::CzytajPlan(sesja_.Model, sesja_.Okna, nazwa, rodzaj, kursor ? &k : nullptr))
        return false;
    // A snapshot rebuilds the engine and the visible editor first; the cursor goes back only after
    // the windows have taken their records.
    if (kursor) {
        sesja_.PoWczytaniuMigawki();
        sesja_.RozdajStanyOkien();
        sesja_.UstawKursorPlanu(k);
    } else {
        sesja_.PoZastapieniuPlanu();
        sesja_.RozdajStanyOkien();
    }
    return true;
}

bool Tffpllosa::ZapiszPlan(const QString& nazwa, bool kursor)
{
    if (nazwa.isEmpty())
        return false;
    sesja_.ZbierzStanyOkien();
    // The cursor is taken in both cases but passed on only for a snapshot.
    const TKursorPlanu k = sesja_.KursorPlanu();
    if (!::ZapiszPlan(sesja_.Model, sesja_.Okna, nazwa, kursor ? &k : nullptr))
        return false;
    // the plan is on disk under a name the user chose; a snapshot is not
    if (!kursor)
        sesja_.PoZapisie();
    return true;
}

QString Tffpllosa::WybierzPlik(bool zapis, const QWidget& otwierajacy)
{
    if (zapis)
        return PlikPlanu(otwierajacy, TDialogPlanu::Zapis, QStringLiteral("Zapis pliku z rozkładem lekcji"),
                         NazwaZapisu, sesja_.Model.Prog.Parametry.FolderDokumentow);
    return PlikPlanu(otwierajacy, TDialogPlanu::Odczyt, QStringLiteral("Odczyt pliku planu lekcji"), NazwaOdczytu,
                     sesja_.Model.Prog.Parametry.FolderDokumentow);
}

bool Tffpllosa::OtworzPlan(int rodzaj, const QWidget& otwierajacy)
{
    const QString nazwa = WybierzPlik(false, otwierajacy);
    if (nazwa.isEmpty())
        return false;
    // The open name is kept even if the read then fails, so the next open dialog starts at that
    // file; the save name changes only on success.
    NazwaOdczytu = nazwa;
    if (!CzytajPlan(nazwa, rodzaj, false))
        return false;
    NazwaZapisu = nazwa;
    emit PokazNazwe(nazwa);
    return true;
}

bool Tffpllosa::ZapiszPlanJako(const QWidget& otwierajacy)
{
    const QString nazwa = WybierzPlik(true, otwierajacy);
    if (nazwa.isEmpty())
        return false;
    if (!ZapiszPlan(nazwa, false))
        return false;
    NazwaZapisu = nazwa;
    emit PokazNazwe(nazwa);
    return true;
}

bool Tffpllosa::Zapisz(const QWidget& otwierajacy)
{
    return NazwaZapisu.isEmpty() ? ZapiszPlanJako(otwierajacy) : ZapiszPlan(NazwaZapisu, false);
}

QString Tffpllosa::WybierzPlikOdczytu(const QWidget& otwierajacy)
{
    const QString nazwa = WybierzPlik(false, otwierajacy);
    if (!nazwa.isEmpty())
        NazwaOdczytu = nazwa;
    return nazwa;
}

bool Tffpllosa::WczytajStan(const std::filesystem::path& plik)
{
    TKursorPlanu k;
    if (!::WczytajStan(sesja_.Model, sesja_.Okna, NaQString(plik), k))
        return false;
    sesja_.PoWczytaniuMigawki();
    sesja_.RozdajStanyOkien();
    sesja_.UstawKursorPlanu(k);
    return true;
}

bool Tffpllosa::ZapiszStan(const std::filesystem::path& plik)
{
    sesja_.ZbierzStanyOkien();
    // Unlike ZapiszPlan, a snapshot save never calls PoZapisie.
    return ::ZapiszStan(sesja_.Model, sesja_.Okna, NaQString(plik), sesja_.KursorPlanu());
}

QString Tffpllosa::PlikKonfiguracji() const { return NazwaPlikuKonfiguracji(sesja_.Model.Prog.Parametry); }

bool Tffpllosa::CzytajKonfiguracje(TKonfiguracja& k)
{
    if (!::CzytajKonfiguracje(PlikKonfiguracji(), k))
        return false;
    // The box is taken from the file only when the file carried it; otherwise the current state
    // stays.
    if (k.WiecejNiePokazujOdczytane)
        UstawWiecejNiePokazuj(k.WiecejNiePokazuj);
    NazwaOdczytu = PlikStartowy(sesja_.Model.Prog.Parametry, k.OstatniPlan);
    return true;
}

bool Tffpllosa::ZapiszKonfiguracje()
{
    TKonfiguracja k;
    // The save name, not the open name, is stored as the last plan, and CzytajKonfiguracje turns
    // it back into the open name through PlikStartowy.
    k.OstatniPlan = NazwaZapisu;
    k.WiecejNiePokazuj = WiecejNiePokazuj();
    return ::ZapiszKonfiguracje(PlikKonfiguracji(), k);
}

void Tffpllosa::PokazPomoc(const QWidget& otwierajacy, bool wymus, bool pierwszyRaz)
{
    if (!intro_)
        return;
    constexpr TColor kTloPrzewodnika = 0x00FFE6E6;
    intro_->PokazPlik(otwierajacy, 0, sesja_.Model.Prog.Parametry.FolderProgramu + QStringLiteral("Tabulon.rtf"), wymus,
                      true, pierwszyRaz, kTloPrzewodnika);
}

bool Tffpllosa::WiecejNiePokazuj() const { return intro_ ? intro_->WiecejNiePokazuj() : wiecejNiePokazuj_; }

void Tffpllosa::UstawWiecejNiePokazuj(bool v)
{
    wiecejNiePokazuj_ = v;
    if (intro_)
        intro_->UstawWiecejNiePokazuj(v);
}

void Tffpllosa::UstawIntro(Tffintro* intro)
{
    // When the guide window goes away its box is copied back first, so ZapiszKonfiguracje still
    // stores the user's choice; a new window is handed the kept state.
    if (intro_ && !intro)
        wiecejNiePokazuj_ = intro_->WiecejNiePokazuj();
    intro_ = intro;
    if (intro_)
        intro_->UstawWiecejNiePokazuj(wiecejNiePokazuj_);
}
