/*
 * Turns a table of command rows into a window's actions and keeps each command's handler and
 * enabling rule beside them. The constructor makes, per row, a QAction placed in a named menu, on
 * the menu bar or on the window alone, plus an optional context-menu twin and tool button, all
 * wired to Wykonaj by id. The window then attaches handlers and rules. Sprawdz must follow, since
 * unknown ids are only recorded until then. Odswiez pushes Dostepne onto every item in table
 * order, and grid keys resolve to ids through PolecenieKlawisza.
 */
#include "gui/polecenia.h"

#include "model/blad.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <stdexcept>

TTablicaPolecen::TTablicaPolecen(QWidget* okno, std::span<const TOpisPolecenia> opisy,
                                 std::function<QMenu*(const QString&)> menu, QMenu* pasekMenu, QMenu* podreczne,
                                 QWidget* panel)
{
    for (const TOpisPolecenia& o : opisy) {
        // Separator rows make no entry, so kSeparator may repeat; an empty Menu name is skipped
        // because `menu` is never asked for "".
        if (o.Id == kSeparator) {
            if (o.Menu && *o.Menu)
                if (QMenu* m = menu(QString::fromLatin1(o.Menu)))
                    m->addSeparator();
            if (o.Podreczna && podreczne)
                podreczne->addSeparator();
            continue;
        }
        if (wpisy_.count(o.Id))
            throw std::logic_error(std::string("command id given twice: ") + (o.Nazwa ? o.Nazwa : "?"));
        // The entry keeps a pointer into the caller's rows, which Opis and Sprawdz dereference
        // later, so the rows must outlive the table.
        TWpis& w = wpisy_[o.Id];
        kolejnosc_.push_back(o.Id);
        w.opis = &o;
        const int id = o.Id;
        auto* a = new QAction(QString::fromUtf8(o.Tekst ? o.Tekst : ""), okno);
        a->setObjectName(QString::fromLatin1(o.Nazwa));
        a->setCheckable(o.Zaznaczalne);
        if (!o.Skrot.isEmpty()) {
            a->setShortcut(o.Skrot);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        QObject::connect(a, &QAction::triggered, okno, [this, id] { Wykonaj(id); });
        // nullptr keeps the action on the window, where its WindowShortcut still fires; "" goes on
        // the bar; a named menu that `menu` cannot find stops construction.
        if (!o.Menu)
            okno->addAction(a);
        else if (!*o.Menu)
            pasekMenu->addAction(a);
        else if (QMenu* m = menu(QString::fromLatin1(o.Menu)))
            m->addAction(a);
        else
            throw std::logic_error(std::string("no menu ") + o.Menu + " for " + o.Nazwa);
        w.akcja = a;
        if (o.Podreczna && podreczne) {
            auto* p = new QAction(QString::fromUtf8(o.TekstPodreczny ? o.TekstPodreczny : o.Tekst), okno);
            p->setObjectName(QString::fromLatin1(o.Podreczna));
            QObject::connect(p, &QAction::triggered, okno, [this, id] { Wykonaj(id); });
            podreczne->addAction(p);
            w.podreczna = p;
        }
        if (o.Przycisk && panel) {
            auto* b = new QToolButton(panel);
            b->setObjectName(QString::fromLatin1(o.Przycisk));
            b->setToolTip(QString::fromUtf8(o.Podpowiedz ? o.Podpowiedz : o.Tekst));
            if (o.Napis)
                b->setText(QString::fromUtf8(o.Napis));
            b->setAutoRaise(true);
            // With NoFocus, a click leaves the keyboard focus where it was.
            b->setFocusPolicy(Qt::NoFocus);
            QObject::connect(b, &QToolButton::clicked, okno, [this, id] { Wykonaj(id); });
            w.przycisk = b;
            przyciski_.push_back(b);
        }
    }
}

TTablicaPolecen::~TTablicaPolecen() = default;

TTablicaPolecen::TWpis& TTablicaPolecen::Wpis(int id)
{
    auto it = wpisy_.find(id);
    if (it == wpisy_.end()) {
        // reported by Sprawdz, which every window calls once it is built
        nieznane_.push_back(id);
        zadne_ = {};
        return zadne_;
    }
    return it->second;
}

const TTablicaPolecen::TWpis* TTablicaPolecen::Znajdz(int id) const
{
    auto it = wpisy_.find(id);
    return it == wpisy_.end() ? nullptr : &it->second;
}

void TTablicaPolecen::Obsluga(int id, std::function<void()> f) { Wpis(id).obsluga = std::move(f); }

void TTablicaPolecen::Dostepnosc(int id, std::function<bool()> f) { Wpis(id).dostepnosc = std::move(f); }

void TTablicaPolecen::Wylaczone(int id) { Wpis(id).wylaczone = true; }

void TTablicaPolecen::Sprawdz() const
{
    // Only the first unknown id is named, and unknown ids are reported before any missing handler.
    if (!nieznane_.empty())
        throw std::logic_error("a handler or rule for an unknown command id " + std::to_string(nieznane_.front()));
    for (int id : kolejnosc_) {
        const TWpis& w = wpisy_.at(id);
        // kolejnosc_ gives table order, so the first row lacking a handler is the one named.
        if (!w.obsluga && !w.wylaczone)
            throw std::logic_error(std::string("command without a handler: ") + w.opis->Nazwa);
    }
}

bool TTablicaPolecen::Dostepne(int id) const
{
    const TWpis* w = Znajdz(id);
    // A command marked Wylaczone, or without a handler, stays disabled whatever its rule says;
    // with no rule, a handled command is enabled.
    if (!w || w->wylaczone || !w->obsluga)
        return false;
    return !w->dostepnosc || w->dostepnosc();
}

void TTablicaPolecen::Odswiez()
{
    for (int id : kolejnosc_) {
        const bool wl = Dostepne(id);
        const TWpis& w = wpisy_.at(id);
        w.akcja->setEnabled(wl);
        if (w.podreczna)
            w.podreczna->setEnabled(wl);
        if (w.przycisk)
            w.przycisk->setEnabled(wl);
    }
}

void TTablicaPolecen::Wykonaj(int id)
{
    const TWpis* w = Znajdz(id);
    if (!w || !w->obsluga)
        return;
    // Only EOrsamError is caught here; any other exception leaves the slot.
    try {
        w->obsluga();
    } catch (const EOrsamError&) {
        // its message was shown when it was raised
    }
}

void TTablicaPolecen::Uruchom(int id)
{
    if (Dostepne(id))
        Wykonaj(id);
}

void TTablicaPolecen::Klawisze(std::span<const TKlawiszPolecenia> klawisze)
{
    for (const TKlawiszPolecenia& k : klawisze) {
        // The row is kept even for an unknown id: Dostepne then answers false, so such a key runs
        // nothing.
        if (!Znajdz(k.Id))
            nieznane_.push_back(k.Id);
        klawisze_.push_back(k);
    }
}

std::optional<int> TTablicaPolecen::PolecenieKlawisza(std::uint16_t klawisz, unsigned wcisniete) const
{
    for (const TKlawiszPolecenia& k : klawisze_)
        if (k.Klawisz == klawisz && (wcisniete & k.Modyfikatory) == k.Modyfikatory)
            return k.Id;
    return std::nullopt;
}

void TTablicaPolecen::UruchomZSiatki(int id)
{
    if (Dostepne(id))
        Znajdz(id)->obsluga();
}

QAction* TTablicaPolecen::Akcja(int id) const
{
    const TWpis* w = Znajdz(id);
    return w ? w->akcja : nullptr;
}

QAction* TTablicaPolecen::Podreczna(int id) const
{
    const TWpis* w = Znajdz(id);
    return w ? w->podreczna : nullptr;
}

QToolButton* TTablicaPolecen::Przycisk(int id) const
{
    const TWpis* w = Znajdz(id);
    return w ? w->przycisk : nullptr;
}

std::vector<int> TTablicaPolecen::Identyfikatory() const { return kolejnosc_; }

// Throws std::out_of_range for an id not in the table.
const TOpisPolecenia& TTablicaPolecen::Opis(int id) const { return *wpisy_.at(id).opis; }

bool TTablicaPolecen::MaObsluge(int id) const
{
    const TWpis* w = Znajdz(id);
    return w && w->obsluga;
}

bool TTablicaPolecen::WylaczoneCelowo(int id) const
{
    const TWpis* w = Znajdz(id);
    return w && w->wylaczone;
}
