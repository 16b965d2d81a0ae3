/*
 * Implements the grid window base. The constructor creates the grid, sets it up as the window's
 * block dictates, installs the show filter and registers with the session; the destructor drops
 * the key preview, unregisters and removes the filter. A record that was read goes through
 * ZastosujStanOkna into pending bounds and layout. ZastosujOczekujacy applies them at once when
 * the window is visible, or from the filter on the window's next show. ZapiszStanOkna fills the
 * record back but leaves a pending one as it was read. The dialog methods hand the session and the
 * grid to the shared helpers of the same names.
 */
#include "gui/oknosiatki.h"

#include "controls/celledi.h"
#include "gui/podgladklawiszy.h"
#include "gui/polozenie.h"
#include "plan/siatkiokien.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Applies the waiting record when the window shows, before the window's
// own show handler runs; a window without bounds of its own gets a place.
class TFiltrPokazania : public QObject {
public:
    explicit TFiltrPokazania(TOknoSiatki& okno) : okno_(okno) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A false result (no record waiting, or one without usable bounds) places the window as a
        // new one; either way the base filter returns false, so the window's own show handler
        // still runs.
        if (e->type() == QEvent::Show && !okno_.ZastosujOczekujacy())
            UmiescNowe(static_cast<QWidget*>(o));
        return QObject::eventFilter(o, e);
    }

private:
    TOknoSiatki& okno_;
};

}  // namespace

TOknoSiatki::TOknoSiatki(TSesja& sesja, QWidget& okno, TBlokOkna blok)
    : CellEdi1(new Celledi::TCellEdi(&okno)), sesja_(sesja), okno_(okno), blok_(blok),
      filtr_(std::make_unique<TFiltrPokazania>(*this))
{
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    // the grid as the window's form sets it up: the same as a plan written
    // without windows carries in the block
    UstawSiatkeOkna(blok_, *CellEdi1);
    okno_.installEventFilter(filtr_.get());
    PilnujEkranu(&okno_);
    sesja_.Zarejestruj(this);
}

TOknoSiatki::~TOknoSiatki()
{
    // The preview, whose callback captures this, is ended before the rest of the teardown.
    podglad_.reset();
    sesja_.Wyrejestruj(this);
    okno_.removeEventFilter(filtr_.get());
}

void TOknoSiatki::ZapiszStanOkna(TStanOkien& st)
{
    ZapiszPola(st);
    // a record not applied yet stays as read
    if (oczekuje_)
        return;
    if (TPolozenie* p = PolozenieBloku(st, blok_))
        ZbierzPolozenie(&okno_, *p);
    if (TUkladSiatki* u = UkladBloku(st, blok_))
        *u = CellEdi1->DajUklad();
}

void TOknoSiatki::UzupelnijPolozenie(TStanOkien& st)
{
    TPolozenie* p = PolozenieBloku(st, blok_);
    // Unusable bounds are replaced by the window's default place, so the record that is written
    // always carries a usable one for this block.
    if (p && !PolozenieUzyteczne(*p))
        *p = PolozenieDomyslne(&okno_);
}

void TOknoSiatki::ZastosujStanOkna(const TStanOkien& st)
{
    // A block that was not in the file changes nothing, and any values pending from an earlier
    // read stay.
    if (!st.Odczytane[static_cast<std::size_t>(blok_)])
        return;
    if (const TPolozenie* p = PolozenieBloku(st, blok_))
        polozenie_ = *p;
    if (const TUkladSiatki* u = UkladBloku(st, blok_))
        uklad_ = *u;
    PrzyjmijPola(st);
    // The flag is set before the visibility check: a hidden window applies the record at its next
    // show through the filter, and a visible one applies it now.
    oczekuje_ = true;
    if (okno_.isVisible())
        ZastosujOczekujacy();
}

bool TOknoSiatki::ZastosujOczekujacy()
{
    if (!oczekuje_)
        return false;
    // Cleared first, so a later show or a second call finds nothing waiting and returns false.
    oczekuje_ = false;
    const bool polozenie = PolozenieUzyteczne(polozenie_);
    if (polozenie)
        UstawPolozenie(&okno_, polozenie_);
    // A layout with rok 0 is not applied, and PoZastosowaniu is told that no layout came.
    const bool uklad = uklad_.rok != 0;
    if (uklad)
        CellEdi1->ZastosujUklad(uklad_);
    PoZastosowaniu(uklad);
    return polozenie;
}

void TOknoSiatki::PodgladajKlawisze()
{
    // Built only once; later calls keep the existing preview.
    if (!podglad_)
        podglad_ = std::make_unique<TPodgladKlawiszy>(okno_, [this](QKeyEvent& k) { return KlawiszOkna(k); });
}

QWidget* TOknoSiatki::CelKlawisza() const { return podglad_ ? podglad_->Cel() : nullptr; }

QString TOknoSiatki::Drukuj(const QString& tytul)
{
    const QString wynik = DrukujSiatke(sesja_, *CellEdi1, tytul);
    CellEdi1->setFocus();
    return wynik;
}

bool TOknoSiatki::OpcjeKraty(const TUprawnieniaWygladu& u, bool zaznaczZmiane)
{
    return ::OpcjeKraty(sesja_, *CellEdi1, u, zaznaczZmiane);
}

void TOknoSiatki::WygladZRogu(const TUprawnieniaWygladu& u, bool zaznaczZmiane)
{
    ::WygladZRogu(sesja_, *CellEdi1, u, zaznaczZmiane);
}
