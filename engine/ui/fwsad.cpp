/*
 * Two modal dialogs edit a batch made of five flag strings (groups, slots, teachers, subjects,
 * rooms), each holding one character per position, where '1' marks a chosen position. Tffwsad owns
 * a Tffpodwsad child; each of its five buttons hands the matching string by reference to
 * Tffpodwsad::Wybierz, which points w_ at it for one modal run, draws one grid row per position,
 * toggles rows on grid actions and clears w_ when the list closes. The main dialog then recounts
 * all five strings. "Wpisz" and "Anuluj" only set wsad_.Zaakceptowany, because the strings have
 * already been changed in place. Each constructor takes the global pointer only while it is empty,
 * and each destructor clears it only when it points to that object.
 */
#include "engine/ui/fwsad.h"

#include "controls/celledi.h"
#include "engine/wsad.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

Tffwsad* ffwsad = nullptr;
Tffpodwsad* ffpodwsad = nullptr;

namespace {

constexpr int kKontekstWsadu = 630;
// Row colour for positions whose character is '1'.
constexpr TColor kKolorZaznaczenia = 0x00FF0000;  // blue

// The hint doubles as the button text, so these tool buttons show words.
QToolButton* SpeedButton(QWidget* rodzic, const char* nazwa, const QString& podpowiedz)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(podpowiedz);
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    return b;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Enter presses no button of these dialogs
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// The single count behind both dialogs' counters.
int IleJedynek(const TUCharWektor& w) { return TWsad::IleZaznaczonych(w); }

}  // namespace

// ---- Tffpodwsad -----------------------------------------------------------------------

Tffpodwsad::Tffpodwsad(const TModel& model, QWidget* parent) : QDialog(parent), m_(model)
{
    setObjectName(QStringLiteral("ffpodwsad"));
    setWindowTitle(QStringLiteral("Wsad cd ..."));  // each list names its kind when shown
    setModal(true);
    UstawKontekstPomocy(this, kKontekstWsadu);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* gora = new QHBoxLayout(panel);
    gora->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 = SpeedButton(panel, "SpeedButton1", QStringLiteral("Zaznacz wszystko"));
    SpeedButton2 = SpeedButton(panel, "SpeedButton2", QStringLiteral("Nic"));
    SpeedButton3 = SpeedButton(panel, "SpeedButton3", QStringLiteral("Informacje o zaawansowaniu"));
    SpeedButton4 = SpeedButton(panel, "SpeedButton4", QStringLiteral("Zamknij"));
    // Stays disabled until UstawZaawansowanie installs a callback.
    SpeedButton3->setEnabled(false);
    Label2 = new QLabel(QStringLiteral("0"), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setToolTip(QStringLiteral("Ile zaznaczono?"));
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setMinimumWidth(40);
    Label2->setAlignment(Qt::AlignCenter);
    gora->addWidget(SpeedButton1);
    gora->addWidget(SpeedButton2);
    gora->addWidget(SpeedButton3);
    gora->addWidget(Label2);
    gora->addStretch(1);
    gora->addWidget(SpeedButton4);

    CellEdi1 = new TCellEdi(this);
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    // Two columns: the name and the mark; the row count is set again by every Wybierz.
    CellEdi1->UstawIlx(2);
    CellEdi1->UstawIly(1);
    CellEdi1->UstawSzerIo(0, 220);
    CellEdi1->UstawSzerIo(1, 80);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(panel);
    uklad->addWidget(CellEdi1, 1);
    resize(360, 420);

    Celledi::Podlacz(*CellEdi1, *this);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { UstawWszystkie('1'); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { UstawWszystkie('0'); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (zaawansowanie_)
            zaawansowanie_(*this);
    });
    // Closing ends PokazModalnie inside Wybierz.
    connect(SpeedButton4, &QToolButton::clicked, this, &QDialog::close);

    if (ffpodwsad == nullptr)
        ffpodwsad = this;
}

void Tffpodwsad::OnTopInfo(TCellEdiModel*, int poz, TTekstOczka& a)
{
    // Header positions other than 0 and 1 stay empty.
    if (poz == 0)
        a.UstawTekst(0, QStringLiteral("Kto?"));
    else if (poz == 1)
        a.UstawTekst(0, QStringLiteral("Zaznaczyć?"));
}

void Tffpodwsad::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    // Nothing is drawn when no string is being edited or the row is past its end, e.g. the single
    // placeholder row of an empty string.
    if (w_ == nullptr || y < 0 || static_cast<std::size_t>(y) >= w_->size())
        return;
    // Any character other than '1' is drawn as unmarked.
    const bool tak = (*w_)[static_cast<std::size_t>(y)] == '1';
    if (x == 0)
        a.UstawTekst(0, Nazwa(y));
    else if (x == 1 && tak)
        a.UstawTekst(0, QStringLiteral("Tak"));
    // The colour applies to both columns of a marked row.
    if (tak)
        a.UstawKolor(kKolorZaznaczenia);
}

void Tffpodwsad::OnAkcja(TCellEdiModel*, int, int, std::uint16_t& klawisz, int, TShiftState)
{
    // modifier keys alone (the start of Shift+arrow, Ctrl+C) and the keys
    // the dialog itself handles toggle nothing
    if (klawisz == VK::Shift || klawisz == VK::Control || klawisz == VK::Menu || klawisz == VK::Tab ||
        klawisz == VK::Escape || klawisz == VK::F1)
        return;
    // Any other key or click toggles the selected rows; zeroing the key keeps the grid from acting
    // on it as well.
    PrzelaczZaznaczone();
    klawisz = 0;
}

Tffpodwsad::~Tffpodwsad()
{
    if (ffpodwsad == this)
        ffpodwsad = nullptr;
}

QString Tffpodwsad::Tytul(int rodzaj)
{
    // The kinds 0..4 follow the order of the main dialog's buttons and of its string arrays.
    switch (rodzaj) {
    case 0: return QStringLiteral("Które oddziały?");
    case 1: return QStringLiteral("Które momenty?");
    case 2: return QStringLiteral("Którzy nauczyciele?");
    case 3: return QStringLiteral("Które przedmioty?");
    case 4: return QStringLiteral("Które sale?");
    default: return {};
    }
}

QString Tffpodwsad::Nazwa(int i) const
{
    switch (rodzaj_) {
    // Positions beyond the model's lists get an empty name.
    case 0: return i < m_.Oddzialy.Ile() ? Cp1250NaQString(m_.Oddzialy[i].Nazwa) : QString();
    case 1: {
        if (i >= m_.Dni.IleMomentow)
            return {};
        int dzien = 0, godzina = 0;
        // The slot index is split into day and hour, and the label follows the model's numbering
        // base.
        m_.Dni.DzienIGodzina(i, dzien, godzina);
        return Cp1250NaQString(m_.Dni.OpisGodziny(dzien, godzina, false, m_.Opcje.BazaNumeracji));
    }
    case 2: return i < m_.Nauczyciele.Ile() ? Cp1250NaQString(m_.Nauczyciele[i].Nazwisko) : QString();
    case 3: return i < m_.Przedmioty.Ile() ? Cp1250NaQString(m_.Przedmioty[i].Nazwa) : QString();
    case 4: return i < m_.Sale.Ile() ? Cp1250NaQString(m_.Sale[i].Nazwa) : QString();
    default: return {};
    }
}

void Tffpodwsad::UstawZaawansowanie(std::function<void(const QWidget& otwierajacy)> pokaz)
{
    zaawansowanie_ = std::move(pokaz);
    // The button's state follows whether the callback is empty.
    SpeedButton3->setEnabled(static_cast<bool>(zaawansowanie_));
}

int Tffpodwsad::Ile() const { return w_ ? static_cast<int>(w_->size()) : 0; }

void Tffpodwsad::Wybierz(const QWidget& otwierajacy, TUCharWektor& w, int rodzaj)
{
    w_ = &w;
    rodzaj_ = rodzaj;
    setWindowTitle(Tytul(rodzaj));
    // At least one row even for an empty string; OnOczko leaves that row blank.
    CellEdi1->UstawIly(std::max(1, Ile()));
    CellEdi1->UstawKursor(0, 0);
    CellEdi1->OdswiezAll();
    OdswiezLicznik();
    PokazModalnie(*this, otwierajacy);
    // Cleared after the close, so later toggles and fills find no string and do nothing.
    w_ = nullptr;
}

void Tffpodwsad::PrzelaczZaznaczone()
{
    if (w_ == nullptr)
        return;
    CellEdi1->ini_sel_iterator(2);
    int x = 0, y = 0;
    while (CellEdi1->sel_iterator(x, y)) {
        // Rows outside the string are skipped.
        if (y < 0 || y >= Ile())
            continue;
        TWsad::Przelacz(*w_, y);
        CellEdi1->OdswiezRow(y);
    }
    OdswiezLicznik();
}

void Tffpodwsad::UstawWszystkie(unsigned char c)
{
    if (w_ == nullptr)
        return;
    // Fills the whole string with c and keeps its length.
    w_->Wypelnij(w_->size(), c);
    CellEdi1->OdswiezAll();
    OdswiezLicznik();
}

// Shows 0 while no string is being edited.
void Tffpodwsad::OdswiezLicznik() { Label2->setText(QString::number(w_ ? IleJedynek(*w_) : 0)); }

bool Tffpodwsad::KlawiszOkna(QKeyEvent& k)
{
    // Only Esc is taken from the preview; other keys go on as usual.
    if (k.key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

void Tffpodwsad::keyPressEvent(QKeyEvent* e)
{
    // Enter closes nothing here
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    // All other keys, Esc included, go to QDialog's own handling.
    QDialog::keyPressEvent(e);
}

// ---- Tffwsad --------------------------------------------------------------------------

Tffwsad::Tffwsad(const TModel& model, TWsad& wsad, QWidget* parent) : QDialog(parent), m_(model), wsad_(wsad)
{
    setObjectName(QStringLiteral("ffwsad"));
    setWindowTitle(QStringLiteral("Wsad"));
    setModal(true);
    UstawKontekstPomocy(this, kKontekstWsadu);

    // The list is a Qt child of this dialog and is deleted with it.
    podwsad_ = new Tffpodwsad(model, this);

    Button1 = Przycisk(this, "Button1", QStringLiteral("Grupy"));
    Button2 = Przycisk(this, "Button2", QStringLiteral("Godziny"));
    Button3 = Przycisk(this, "Button3", QStringLiteral("Nauczyciele"));
    Button4 = Przycisk(this, "Button4", QStringLiteral("Przedmioty"));
    Button5 = Przycisk(this, "Button5", QStringLiteral("Sale"));
    // Addresses of the members, so the loop can fill Label1..Label5.
    QLabel** etykiety[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // Needed so the Window colour that OdswiezLiczniki sets is actually painted.
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(50);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        *etykiety[i] = l;
    }
    SpeedButton1 = SpeedButton(this, "SpeedButton1", QStringLiteral("Zaznacz wszystko"));
    SpeedButton2 = SpeedButton(this, "SpeedButton2", QStringLiteral("Nie zaznaczaj niczego"));
    SpeedButton3 = SpeedButton(this, "SpeedButton3", QStringLiteral("Informacja o zaawansowaniu"));
    SpeedButton3->setEnabled(false);
    Button6 = Przycisk(this, "Button6", QStringLiteral("Wpisz"));
    Button7 = Przycisk(this, "Button7", QStringLiteral("Anuluj"));

    auto* siatka = new QGridLayout;
    // Button i and counter i share row i, in the same order as the string arrays in Wybierz and
    // OdswiezLiczniki.
    QPushButton* przyciski[] = {Button1, Button2, Button3, Button4, Button5};
    for (int i = 0; i < 5; ++i) {
        siatka->addWidget(przyciski[i], i, 0);
        siatka->addWidget(*etykiety[i], i, 1);
    }
    auto* szybkie = new QHBoxLayout;
    szybkie->addWidget(SpeedButton1);
    szybkie->addWidget(SpeedButton2);
    szybkie->addWidget(SpeedButton3);
    szybkie->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(Button6);
    dol->addWidget(Button7);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(szybkie);
    uklad->addLayout(siatka);
    uklad->addLayout(dol);

    // i is captured by value, so each button opens its own string.
    for (int i = 0; i < 5; ++i)
        connect(przyciski[i], &QPushButton::clicked, this, [this, i] { Wybierz(i); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        wsad_.UstawWszystkie('1');
        OdswiezLiczniki();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        wsad_.UstawWszystkie('0');
        OdswiezLiczniki();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (zaawansowanie_)
            zaawansowanie_(*this);
    });
    connect(Button6, &QPushButton::clicked, this, [this] {
        // Set before accept so Pokaz reads it after the modal call returns.
        wsad_.Zaakceptowany = true;
        accept();
    });
    connect(Button7, &QPushButton::clicked, this, [this] {
        wsad_.Zaakceptowany = false;
        reject();
    });

    if (ffwsad == nullptr)
        ffwsad = this;
}

Tffwsad::~Tffwsad()
{
    if (ffwsad == this)
        ffwsad = nullptr;
}

void Tffwsad::UstawZaawansowanie(std::function<void(const QWidget& otwierajacy)> pokaz)
{
    // Copied here before it is moved into the list; the other order would leave this dialog's copy
    // empty.
    zaawansowanie_ = pokaz;
    SpeedButton3->setEnabled(static_cast<bool>(zaawansowanie_));
    podwsad_->UstawZaawansowanie(std::move(pokaz));
}

bool Tffwsad::Pokaz(const QWidget& otwierajacy)
{
    // The strings are fitted to the current model before anything is counted or listed.
    wsad_.DopasujRozmiary(RozmiaryModelu(m_), '2');
    OdswiezLiczniki();
    // Reset so any close other than "Wpisz", e.g. the window's close button, reports not accepted.
    wsad_.Zaakceptowany = false;
    PokazModalnie(*this, otwierajacy);
    return wsad_.Zaakceptowany;
}

void Tffwsad::Wybierz(int rodzaj)
{
    TUCharWektor* napisy[] = {&wsad_.Grupy, &wsad_.Momenty, &wsad_.Nauczyciele, &wsad_.Przedmioty, &wsad_.Sale};
    // Guards the array index before any list opens.
    if (rodzaj < 0 || rodzaj > 4)
        return;
    podwsad_->Wybierz(*this, *napisy[rodzaj], rodzaj);
    // The list edits the string in place, so every counter is recounted when it closes.
    OdswiezLiczniki();
}

void Tffwsad::OdswiezLiczniki()
{
    const TUCharWektor* napisy[] = {&wsad_.Grupy, &wsad_.Momenty, &wsad_.Nauczyciele, &wsad_.Przedmioty, &wsad_.Sale};
    QLabel* etykiety[] = {Label1, Label2, Label3, Label4, Label5};
    for (int i = 0; i < 5; ++i) {
        const int n = IleJedynek(*napisy[i]);
        etykiety[i]->setText(QString::number(n));
        QPalette p = etykiety[i]->palette();
        // A zero count gets a red background; any other count takes this dialog's button colour.
        p.setColor(QPalette::Window, n == 0 ? QColor(255, 0, 0) : palette().color(QPalette::Button));
        etykiety[i]->setPalette(p);
    }
}
