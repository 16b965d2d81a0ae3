/*
 * Runs the micro-plan windows (teacher, group, room, and the finishing tool's window) as one
 * dialog class over a TMikroplan builder, with per-kind details looked up in Opis. Pokaz binds the
 * cursor cell's resource, then PoPowiazaniu lays out the grid and refreshes the caption and
 * buttons; Tffdyspdogr binds through its own Pokaz and then follows the same path. Edits made here
 * go through PoZmianie, which repaints locally and tells the session. Dogrywka mode drops the ban,
 * retouch, HTML and lock features and keeps a fixed title.
 */
#include "publish/ui/fdyspuniwer.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "model/model.h"
#include "publish/ui/fretusz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;
using Publikacja::TMikroplan;

// Global pointers for the one window of each kind, handed to jedyne_ in the subclass constructors.
Tffdyspnaucz* ffdyspnaucz = nullptr;
Tffdyspoddz* ffdyspoddz = nullptr;
Tffdyspsala* ffdyspsala = nullptr;
Tffdyspdogr* ffdyspdogr = nullptr;

namespace {

// The help context shared by all kinds, and the starting size; the panel height is added to the
// height in resize.
constexpr int kPomoc = 900;
constexpr int kSzerokosc = 460;
constexpr int kWysokosc = 285;
constexpr int kWysokoscPanelu = 33;
// Left margin of the button bar, so the buttons clear the panel's folding square.
constexpr int kMarginesKwadratu = 14;  // room for the panel's folding square

using R = TRodzajPomocniczego;

// Per-kind description of a window, rebuilt by Opis whenever needed rather than stored.
struct TOpisOkna {
    TBlokOkna blok;
    const char* podpis;
    R rodzaj;                         // the kind it moves the editor's cursor as
    bool przycisk;                    // the editor has a button for this window
    // Pointer to member: Pokaz reads the cursor's field through it, e.g. k.Nauczyciel for the
    // teacher window.
    int TKursorPomocniczych::*encja;  // what it shows of the cursor cell
};

// Any kind not listed, Dogrywka among them, gets the finishing tool's entry: no editor button, and
// the cursor's group.
TOpisOkna Opis(TMikroplan::TRodzaj r)
{
    using K = TKursorPomocniczych;
    switch (r) {
    case TMikroplan::TRodzaj::Nauczyciel:
        return {kOknoDyspNaucz, "Mikroplan nauczyciela", R::MikroplanNauczyciela, true, &K::Nauczyciel};
    case TMikroplan::TRodzaj::Grupa: return {kOknoDyspOddz, "Mikroplan oddziału", R::MikroplanGrupy, true, &K::Grupa};
    case TMikroplan::TRodzaj::Sala: return {kOknoDyspSala, "Mikroplan sali", R::MikroplanSali, true, &K::Sala};
    default: return {kOknoDyspDogr, "Gdzie można wpisać brakujący przedmiot?", R::Dogrywka, false, &K::Grupa};
    }
}

}  // namespace

Tffdyspuniwer::Tffdyspuniwer(TSesja& sesja, TTowarzysze& tow, TMikroplan::TRodzaj rodzaj, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, Opis(rodzaj).blok), tow_(tow),
      mp_(sesja.Model, sesja.Plan, rodzaj)
{
    setWindowTitle(QString::fromUtf8(Opis(rodzaj).podpis));
    UstawKontekstPomocy(this, kPomoc);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    APanel1 = new TAPanel(this);
    APanel1->setObjectName(QStringLiteral("APanel1"));
    // Keeps the panel tall enough for one row of buttons when the window is shrunk.
    APanel1->setMinimumHeight(kWysokoscPanelu);
    auto* pasek = new QHBoxLayout(APanel1);
    pasek->setContentsMargins(kMarginesKwadratu, 2, 2, 2);
    SpeedButton1 = Przycisk(APanel1, "SpeedButton1", QStringLiteral("Zakaz wpisu"), QStringLiteral("Zakaz"));
    SpeedButton5 = Przycisk(APanel1, "SpeedButton5", QStringLiteral("Retuszuj"), QStringLiteral("Retusz"));
    SpeedButton2 = Przycisk(APanel1, "SpeedButton2", QStringLiteral("Wydrukuj"), QStringLiteral("Drukuj"));
    SpeedButton4 = Przycisk(APanel1, "SpeedButton4", QStringLiteral("Publikuj w Internecie"), QStringLiteral("HTML"));
    SpeedButton3 = Przycisk(APanel1, "SpeedButton3", QStringLiteral("Zamknij"), QStringLiteral("Zamknij"));
    for (QToolButton* b : {SpeedButton1, SpeedButton5, SpeedButton2, SpeedButton4, SpeedButton3})
        pasek->addWidget(b);
    pasek->addSpacing(6);
    auto* pola = new QVBoxLayout;
    pola->setSpacing(0);
    CheckBox1 = new QCheckBox(QStringLiteral("Zawsze na wierzchu"), APanel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    pola->addWidget(CheckBox1);
    // The lock box exists only outside Dogrywka; elsewhere CheckBox2 stays null and every use
    // checks it.
    if (!Dogrywka()) {
        CheckBox2 = new QCheckBox(QString::fromUtf8("Zablokuj tą treść"), APanel1);
        CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
        CheckBox2->setFocusPolicy(Qt::NoFocus);
        pola->addWidget(CheckBox2);
    }
    pasek->addLayout(pola);
    pasek->addStretch(1);
    uklad->addWidget(APanel1);
    uklad->addWidget(CellEdi1, 1);
    // The finishing tool's window hides these three; the command handlers below are connected only
    // outside Dogrywka.
    if (Dogrywka()) {
        SpeedButton1->hide();
        SpeedButton4->hide();
        SpeedButton3->hide();
    }

    TCellEdi& g = *CellEdi1;
    mp_.Podlacz(g, [this](const std::vector<TKsztalt>& z) { CellEdi1->RysujZnaczniki(z); });
    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog with sizes in percent
    WygladZRogu({.Procentowo = true}, true);
    // Every kind previews keys, so R and Esc work while the grid has focus.
    PodgladajKlawisze();

    if (!Dogrywka()) {
        connect(SpeedButton1, &QToolButton::clicked, this, [this] { ZakazWpisu(); });
        connect(SpeedButton5, &QToolButton::clicked, this, [this] { Retuszuj(); });
        connect(SpeedButton2, &QToolButton::clicked, this, [this] { Wydrukuj(); });
        connect(SpeedButton4, &QToolButton::clicked, this, [this] { Publikuj(); });
    }
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { close(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { NaWierzchu(this, on); });
    if (CheckBox2)
        connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { mp_.Zablokuj = on; });

    // the grid stays as the form sets it until a resource is first bound:
    // a plan saved before then carries the form's layout in the block
    mp_.Widok = tow_.Widok;
    // A read-only session makes the builder show names only.
    mp_.SamaNazwa = tow_.TylkoDoOdczytu;
    // Run before any resource is bound, so the print and ban buttons start disabled.
    UstawPodpis();
    resize(kSzerokosc, kWysokosc + kWysokoscPanelu);
}

// Button 1 or Enter jumps; Enter is cleared afterwards, while a click has no key to clear. Z
// toggles bans only outside Dogrywka.
void Tffdyspuniwer::OnAkcja(TCellEdiModel*, int x, int y, std::uint16_t& k, int przycisk, TShiftState)
{
    if (przycisk == 1 || (przycisk == 0 && k == VK::Return)) {
        Skocz(x, y);
        if (przycisk == 0)
            k = 0;
    } else if (przycisk == 0 && (k == 'Z' || k == 'z') && !Dogrywka()) {
        ZakazWpisu();
        k = 0;
    }
}

Tffdyspuniwer::~Tffdyspuniwer() = default;

// Shared end step of every bind: view flags are refreshed before the grid is laid out for the
// slot.
void Tffdyspuniwer::PoPowiazaniu(int moment)
{
    moment_ = moment;
    mp_.Widok = tow_.Widok;
    mp_.SamaNazwa = tow_.TylkoDoOdczytu;
    mp_.UstawSiatke(*CellEdi1, moment);
    UstawPodpis();
}

void Tffdyspuniwer::UstawPodpis()
{
    // The Dogrywka title stays the fixed caption set in the constructor.
    if (!Dogrywka())
        setWindowTitle(mp_.Podpis(tow_.EdytorPokazany()));
    const bool zwiazany = mp_.Zwiazany();
    // Bans need a bound resource and a writable plan; printing only needs the binding.
    SpeedButton1->setEnabled(zwiazany && !tow_.TylkoDoOdczytu);
    SpeedButton2->setEnabled(zwiazany);
}

TRodzajPomocniczego Tffdyspuniwer::Rodzaj() const { return Opis(mp_.Rodzaj()).rodzaj; }

void Tffdyspuniwer::Pokaz(const TKursorPomocniczych& k)
{
    // Without the lock box the lock is always off.
    mp_.Zablokuj = CheckBox2 && CheckBox2->isChecked();
    mp_.OczkoGrupy = tow_.OczkoGrupy;
    // Binding has to come before PoPowiazaniu, which lays the grid out for the resource just
    // bound.
    mp_.Pokaz(*CellEdi1, k.*Opis(mp_.Rodzaj()).encja, k.Moment);
    PoPowiazaniu(k.Moment);
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}

void Tffdyspuniwer::PoZmianie(const Publikacja::TZmienione& z)
{
    if (z.empty())
        return;
    TZakresZmiany zakres;
    // A kind the switch does not map leaves zakres.Rodzaj as constructed; cells are listed only
    // when that value is not Dane, and the session is still called.
    switch (mp_.Rodzaj()) {
    case TMikroplan::TRodzaj::Nauczyciel: zakres.Rodzaj = TZakresZmiany::Nauczyciele; break;
    case TMikroplan::TRodzaj::Grupa: zakres.Rodzaj = TZakresZmiany::Grupy; break;
    case TMikroplan::TRodzaj::Sala: zakres.Rodzaj = TZakresZmiany::Sale; break;
    default: break;
    }
    for (const auto& [x, y] : z) {
        // Every changed cell is repainted here, whether or not it is reported.
        CellEdi1->OdswiezCell(x, y);
        if (zakres.Rodzaj != TZakresZmiany::Dane)
            zakres.Oczka.push_back({Encja(), mp_.Moment(x, y)});
    }
    sesja_.PoZmianie(std::move(zakres));
}

void Tffdyspuniwer::ZakazWpisu()
{
    if (tow_.TylkoDoOdczytu)
        return;
    PoZmianie(mp_.PrzelaczZakazy(CellEdi1->Kurx(), CellEdi1->Kury(), CellEdi1->Selection()));
}

void Tffdyspuniwer::Retuszuj()
{
    int moment = 0;
    std::string tekst;
    TColor kolor = 0;
    // Retouching needs a non-Dogrywka window, a writable plan, the retouch dialog and a proposal
    // at the cursor.
    if (Dogrywka() || tow_.TylkoDoOdczytu || !tow_.Retusz ||
        !mp_.PropozycjaRetuszu(CellEdi1->Kurx(), CellEdi1->Kury(), moment, tekst, kolor))
        return;
    // The entity passed to the dialog is the bound resource, not one read from the cell.
    if (!tow_.Retusz->EdytujRetusz(*this, mp_.RodzajRetuszu(), Encja(), tekst, kolor, moment))
        return;
    PoZmianie(mp_.UstawRetusze(CellEdi1->Selection(), tekst, kolor));
}

void Tffdyspuniwer::Wydrukuj()
{
    if (!Dogrywka())
        Drukuj(Publikacja::Tekst(mp_.TytulWydruku()));
}

void Tffdyspuniwer::Publikuj()
{
    // The page is published under the window's current caption.
    if (!Dogrywka() && tow_.Html)
        tow_.Html(*CellEdi1, windowTitle());
}

void Tffdyspuniwer::Skocz(int x, int y)
{
    Publikacja::TSkok s;
    // The editor's visibility is passed so the builder can pick the jump target.
    if (tow_.Skok && mp_.Skok(x, y, tow_.EdytorPokazany(), s))
        tow_.Skok({Rodzaj(), s.Grupa, s.Moment});
}

bool Tffdyspuniwer::KlawiszOkna(QKeyEvent& k)
{
    // the form previews keys: R retouches, Esc closes, with the grid focused
    if (k.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Esc closes with any modifiers; R retouches unless Ctrl or Alt is held, so Shift+R also
    // counts.
    if (k.key() == Qt::Key_R && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Retuszuj();
        return true;
    }
    return false;
}

void Tffdyspuniwer::closeEvent(QCloseEvent* e)
{
    const TOpisOkna o = Opis(mp_.Rodzaj());
    // Only kinds with an editor button release a companion; Dogrywka skips this.
    if (o.przycisk)
        ZwolnijTowarzysza(tow_, o.rodzaj);
    QDialog::closeEvent(e);
}

void Tffdyspuniwer::Zamknij() { ZamknijTowarzysza(*this, tow_); }

void Tffdyspuniwer::showEvent(QShowEvent* e)
{
    // Re-read on each show, like the sheets' UstawDostepnosc.
    SpeedButton4->setEnabled(static_cast<bool>(tow_.Html));
    SpeedButton5->setEnabled(tow_.Retusz != nullptr && !tow_.TylkoDoOdczytu);
    QDialog::showEvent(e);
}

TOknoNaWierzchu TStanOkien::*Tffdyspuniwer::Stan() const
{
    switch (mp_.Rodzaj()) {
    case TMikroplan::TRodzaj::Nauczyciel: return &TStanOkien::DyspNaucz;
    case TMikroplan::TRodzaj::Grupa: return &TStanOkien::DyspOddz;
    case TMikroplan::TRodzaj::Sala: return &TStanOkien::DyspSala;
    default: return &TStanOkien::DyspDogr;
    }
}

// Only the on-top flag is saved per kind; the lock box is not stored.
void Tffdyspuniwer::ZapiszPola(TStanOkien& st) { (st.*Stan()).NaWierzchu = CheckBox1->isChecked(); }

void Tffdyspuniwer::PrzyjmijPola(const TStanOkien& st)
{
    const TOknoNaWierzchu& s = st.*Stan();
    // A record without the flag leaves the check box as it is.
    if (s.NaWierzchuOdczytane)
        CheckBox1->setChecked(s.NaWierzchu);
}

void Tffdyspuniwer::PoZastosowaniu(bool uklad)
{
    // the record's counts belong to the week it was saved with
    if (uklad)
        mp_.UstawSiatke(*CellEdi1, kBrakMomentu);
}

// The four subclasses differ only in the kind, the object name and the global pointer passed to
// jedyne_.
Tffdyspnaucz::Tffdyspnaucz(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : Tffdyspuniwer(sesja, tow, TMikroplan::TRodzaj::Nauczyciel, parent), jedyne_(ffdyspnaucz, this)
{
    setObjectName(QStringLiteral("ffdyspnaucz"));
}
Tffdyspnaucz::~Tffdyspnaucz() = default;

Tffdyspoddz::Tffdyspoddz(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : Tffdyspuniwer(sesja, tow, TMikroplan::TRodzaj::Grupa, parent), jedyne_(ffdyspoddz, this)
{
    setObjectName(QStringLiteral("ffdyspoddz"));
}
Tffdyspoddz::~Tffdyspoddz() = default;

Tffdyspsala::Tffdyspsala(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : Tffdyspuniwer(sesja, tow, TMikroplan::TRodzaj::Sala, parent), jedyne_(ffdyspsala, this)
{
    setObjectName(QStringLiteral("ffdyspsala"));
}
Tffdyspsala::~Tffdyspsala() = default;

Tffdyspdogr::Tffdyspdogr(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : Tffdyspuniwer(sesja, tow, TMikroplan::TRodzaj::Dogrywka, parent), jedyne_(ffdyspdogr, this)
{
    setObjectName(QStringLiteral("ffdyspdogr"));
}
Tffdyspdogr::~Tffdyspdogr() = default;

void Tffdyspdogr::Pokaz(int grupa, int moment, std::span<const std::uint8_t> znaki)
{
    // The finishing tool's own binding, with its marks, replaces the cursor-based bind; the
    // remaining steps match the inherited Pokaz.
    mp_.PokazDogrywke(*CellEdi1, grupa, moment, znaki);
    PoPowiazaniu(moment);
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}
