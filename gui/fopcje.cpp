/*
 * Edits the look of one grid live: margins, cell sizes, frozen columns and rows, alignment, three
 * fonts, six colours and the shading depth. Otworz copies the grid's values into the controls
 * while ladowanie_ is set, so the change signals raised while loading are ignored. After that,
 * each change goes straight to siatka_ and calls Zmiana. OpcjeKraty wraps Otworz, the modal loop
 * and Zakoncz; Zakoncz forgets the grid and returns zmieniono_, which Otworz had cleared. Font and
 * colour choices go through the replaceable WybierzCzcionke and WybierzKolor hooks.
 */
#include "gui/fopcje.h"

#include "controls/celledi.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "gui/przynaleznosc.h"
#include "model/cp1250.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

Tffopcje* ffopcje = nullptr;

using Celledi::NaQColor;
using Celledi::TCellEdi;

namespace {

constexpr int kKontekstPomocy = 60;
// Spin-box ranges: margins 1 to 300; cell sizes 10 to 300, also when they are percentages; shading
// 0 to 100; font sizes 6 to 20 points.
constexpr int kMinMargines = 1, kMaksMargines = 300;
constexpr int kMinOczko = 10, kMaksOczko = 300;
constexpr int kProcentPelny = 100;
constexpr int kMaksCieniowanie = 100;
constexpr int kMinCzcionka = 6, kMaksCzcionka = 20;
constexpr int kMaksNazwyCzcionki = 99;
constexpr int kBokKsztaltu = 28;

TColor ZQColor(const QColor& c)
{
    // Red goes into the low byte, green into the next byte and blue above that: QColor(255, 128,
    // 0) gives 0x0080FF.
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) | (static_cast<TColor>(c.blue()) << 16);
}

// A colour square that opens the colour dialog on a mouse press.
class TKsztaltKoloru : public QFrame {
public:
    TKsztaltKoloru(QWidget* rodzic, std::function<void()> klik) : QFrame(rodzic), klik_(std::move(klik))
    {
        setFixedSize(kBokKsztaltu, kBokKsztaltu);
        setFrameShape(QFrame::Box);
        setCursor(Qt::PointingHandCursor);
    }
    void UstawKolor(TColor k)
    {
        kolor_ = k;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        // Fills the area inside the 1-pixel box frame, then lets QFrame draw the frame over it.
        p.fillRect(rect().adjusted(1, 1, -1, -1), NaQColor(kolor_));
        QFrame::paintEvent(e);
    }
    void mousePressEvent(QMouseEvent*) override
    {
        // A press with any mouse button runs the click hook.
        if (klik_)
            klik_();
    }

private:
    std::function<void()> klik_;
    TColor kolor_ = 0xFFFFFF;
};

QSpinBox* Pokretlo(QWidget* rodzic, const char* nazwa, const char* edit, int od, int doK)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doK);
    // the edit of the pair, for tests and the record a tester reads
    if (auto* le = s->findChild<QLineEdit*>())
        le->setObjectName(QString::fromLatin1(edit));
    return s;
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, const QString& tytul, const QStringList& pozycje,
                 QButtonGroup*& grupa)
{
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    auto* l = new QVBoxLayout(g);
    grupa = new QButtonGroup(g);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], g);
        // The button ids are the item positions, so idClicked passes 0, 1 or 2 straight to the
        // alignment setter.
        grupa->addButton(r, i);
        l->addWidget(r);
    }
    return g;
}

// A font chosen in the dialog as a record: the face name of the record stays
// when the user kept the face it is shown with; colour and character set stay.
TCzcionka ZQFont(const QFont& q, const TCzcionka& stara)
{
    TCzcionka f = stara;
    const QString pokazana = QFontInfo(Celledi::NaQFont(stara)).family();
    // The name changes only when the chosen family differs both from the family Qt shows for the
    // record and from the record's own name. For example, a record naming an uninstalled face is
    // shown in a fallback family, and it keeps its name if the user leaves that family selected. A
    // new name is cut to 99 bytes.
    if (q.family() != pokazana && q.family() != Cp1250NaQString(stara.nazwa)) {
        f.nazwa = QStringNaCp1250(q.family());
        if (f.nazwa.size() > kMaksNazwyCzcionki)
            f.nazwa.resize(kMaksNazwyCzcionki);
    }
    // pointSize() is -1 for a font sized in pixels, and then the old size stays. Any other size is
    // clamped, so 24 becomes 20.
    if (q.pointSize() > 0)
        f.rozmiar = std::clamp(q.pointSize(), kMinCzcionka, kMaksCzcionka);
    f.pogrubiona = q.bold();
    f.kursywa = q.italic();
    f.podkreslona = q.underline();
    f.przekreslona = q.strikeOut();
    return f;
}

}  // namespace

Tffopcje::Tffopcje(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ffopcje"));
    setWindowTitle(QStringLiteral("Wygląd tabeli"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(true);
    // above its opener, in the middle of the screen
    SrodkiemEkranu(this);
    // By default both hooks open Qt dialogs; either can be replaced by another std::function.
    WybierzCzcionke = [this](TCzcionka& f, const std::function<void(const TCzcionka&)>& z) {
        return DialogCzcionki(this, f, z);
    };
    WybierzKolor = [this](TColor& k) {
        QColorDialog d(NaQColor(k), this);
        d.setOption(QColorDialog::DontUseNativeDialog);
        // A cancel returns false and leaves k untouched.
        if (d.exec() != QDialog::Accepted)
            return false;
        k = ZQColor(d.selectedColor());
        return true;
    };
    Zbuduj();
}

Tffopcje::~Tffopcje() = default;

void Tffopcje::Zbuduj()
{
    auto* glowny = new QGridLayout(this);

    auto* rozmiary = new QGroupBox(QStringLiteral("Rozmiary"), this);
    auto* lr = new QGridLayout(rozmiary);
    UpDown1 = Pokretlo(rozmiary, "UpDown1", "Edit3", kMinMargines, kMaksMargines);
    UpDown2 = Pokretlo(rozmiary, "UpDown2", "Edit1", kMinMargines, kMaksMargines);
    UpDown3 = Pokretlo(rozmiary, "UpDown3", "Edit2", kMinOczko, kMaksOczko);
    UpDown4 = Pokretlo(rozmiary, "UpDown4", "Edit4", kMinOczko, kMaksOczko);
    UpDown5 = Pokretlo(rozmiary, "UpDown5", "Edit5", 1, 1);
    UpDown6 = Pokretlo(rozmiary, "UpDown6", "Edit6", 1, 1);
    Label5 = new QLabel(QStringLiteral("Liczba nieruchomych kolumn: "), rozmiary);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new QLabel(QStringLiteral("Liczba nieruchomych wierszy: "), rozmiary);
    Label6->setObjectName(QStringLiteral("Label6"));
    const std::pair<QString, QWidget*> wiersze[] = {
        {QStringLiteral("Szerokość marginesu"), UpDown1},
        {QStringLiteral("Wysokość marginesu"), UpDown2},
        {QStringLiteral("Szerokość oczek"), UpDown3},
        {QStringLiteral("Wysokość oczek"), UpDown4},
    };
    int w = 0;
    for (const auto& [tekst, s] : wiersze) {
        lr->addWidget(new QLabel(tekst, rozmiary), w, 0);
        lr->addWidget(s, w++, 1);
    }
    lr->addWidget(Label5, w, 0);
    lr->addWidget(UpDown5, w++, 1);
    lr->addWidget(Label6, w, 0);
    lr->addWidget(UpDown6, w++, 1);
    glowny->addWidget(rozmiary, 0, 0, 2, 1);

    RadioGroup1 =
        Grupa(this, "RadioGroup1", QStringLiteral("Wyrównanie poziome"),
              {QStringLiteral("Do lewej"), QStringLiteral("Centralnie"), QStringLiteral("Do prawej")}, poziome_);
    RadioGroup2 = Grupa(this, "RadioGroup2", QStringLiteral("Wyrównanie pionowe"),
                        {QStringLiteral("Do góry"), QStringLiteral("Centralnie"), QStringLiteral("Do dołu")}, pionowe_);
    glowny->addWidget(RadioGroup1, 0, 1);
    glowny->addWidget(RadioGroup2, 1, 1);

    auto* czcionki = new QGroupBox(QStringLiteral("Czcionki"), this);
    auto* lc = new QGridLayout(czcionki);
    Button2 = new QPushButton(QStringLiteral("Czcionka tabeli"), czcionki);
    Button1 = new QPushButton(QStringLiteral("Czcionka nagłówka"), czcionki);
    Button3 = new QPushButton(QStringLiteral("Czcionka kursora"), czcionki);
    CheckBox2 = new QCheckBox(QStringLiteral("Jak tabeli"), czcionki);
    CheckBox3 = new QCheckBox(QStringLiteral("Jak tabeli"), czcionki);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    lc->addWidget(Button2, 0, 0);
    lc->addWidget(Button1, 0, 1);
    lc->addWidget(Button3, 0, 2);
    lc->addWidget(CheckBox2, 1, 1);
    lc->addWidget(CheckBox3, 1, 2);
    glowny->addWidget(czcionki, 2, 0, 1, 2);

    auto* kolory = new QGroupBox(QStringLiteral("Kolory"), this);
    auto* lk = new QGridLayout(kolory);
    const QString podpisy[6] = {QStringLiteral("Nagłówki"),     QStringLiteral("Aktywny nagłówek"),
                                QStringLiteral("Oczka tabeli"), QStringLiteral("Kursor"),
                                QStringLiteral("Zaznaczenie"),  QStringLiteral("Przenoszone kolumny/wiersze")};
    for (int i = 0; i < 6; ++i) {
        // Index i is both the square's place in the 3-row by 2-column layout (row i/2, column i%2)
        // and the colour number that Kolor receives. The order matches the colour arrays of Otworz
        // and Kolor: for example, i = 3 is the cursor colour, at row 1, column 1.
        auto* k = new TKsztaltKoloru(kolory, [this, i] { Kolor(i); });
        k->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        Ksztalty[static_cast<std::size_t>(i)] = k;
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(k);
        wiersz->addWidget(new QLabel(podpisy[i], kolory), 1);
        lk->addLayout(wiersz, i / 2, i % 2);
    }
    glowny->addWidget(kolory, 3, 0, 1, 2);

    auto* dol = new QHBoxLayout;
    UpDown7 = Pokretlo(this, "UpDown7", "Edit7", 0, kMaksCieniowanie);
    dol->addWidget(new QLabel(QStringLiteral("Głębokość cieniowania (0 - najszybsze wyświetlanie)"), this));
    dol->addWidget(UpDown7);
    dol->addStretch(1);
    Button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setDefault(true);
    dol->addWidget(Button4);
    glowny->addLayout(dol, 4, 0, 1, 2);

    // ---- live changes ----
    auto gdySiatka = [this](auto f) {
        // gdySiatka wraps a grid setter. Nothing happens while loading or when there is no grid;
        // otherwise the value is applied and Zmiana is called.
        return [this, f](int v) {
            if (ladowanie_ || !siatka_)
                return;
            f(*siatka_, v);
            Zmiana();
        };
    };
    connect(UpDown1, &QSpinBox::valueChanged, this, gdySiatka([](TCellEdi& g, int v) { g.UstawSzerInfo(v); }));
    connect(UpDown2, &QSpinBox::valueChanged, this, gdySiatka([](TCellEdi& g, int v) { g.UstawWysInfo(v); }));
    // Cell sizes go through Rozmiar instead, because in percentage mode one value scales every
    // column or row.
    connect(UpDown3, &QSpinBox::valueChanged, this, [this](int v) { Rozmiar(true, v); });
    connect(UpDown4, &QSpinBox::valueChanged, this, [this](int v) { Rozmiar(false, v); });
    connect(UpDown5, &QSpinBox::valueChanged, this, gdySiatka([](TCellEdi& g, int v) { g.UstawFixedCols(v); }));
    connect(UpDown6, &QSpinBox::valueChanged, this, gdySiatka([](TCellEdi& g, int v) { g.UstawFixedRows(v); }));
    connect(UpDown7, &QSpinBox::valueChanged, this, gdySiatka([](TCellEdi& g, int v) { g.UstawEkstraKolorZmiana(v); }));
    connect(poziome_, &QButtonGroup::idClicked, this, gdySiatka([](TCellEdi& g, int v) { g.UstawDefaultJust(v); }));
    connect(pionowe_, &QButtonGroup::idClicked, this, gdySiatka([](TCellEdi& g, int v) { g.UstawDefaultJustVert(v); }));
    connect(Button2, &QPushButton::clicked, this, [this] { CzcionkaTabeli(); });
    connect(Button1, &QPushButton::clicked, this, [this] { CzcionkaWlasna(0); });
    connect(Button3, &QPushButton::clicked, this, [this] { CzcionkaWlasna(1); });
    // ticking copies the table font at once; it is no change of its own
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool t) {
        // Only ticking copies the font. Unticking leaves the header font as it is until a font of
        // its own is chosen.
        if (ladowanie_ || !siatka_ || !t)
            return;
        czcionkaNaglowka_ = czcionkaTabeli_;
        siatka_->UstawFontInfo(czcionkaTabeli_);
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool t) {
        if (ladowanie_ || !siatka_ || !t)
            return;
        czcionkaKursora_ = czcionkaTabeli_;
        siatka_->UstawFontKursor(czcionkaTabeli_);
    });
    connect(Button4, &QPushButton::clicked, this, &QDialog::accept);
}

void Tffopcje::Otworz(TCellEdi& g, const TUprawnieniaWygladu& u)
{
    zmieniono_ = false;
    // Set before any setValue call, so the signals those calls raise neither write back to the
    // grid nor count as a change.
    ladowanie_ = true;
    siatka_ = &g;
    u_ = u;
    // Frozen columns and rows can be edited only when the permissions allow it and the grid has at
    // least 2 of them.
    const bool kolumny = u.StaleKolumny && g.Ilx() >= 2;
    const bool wiersze = u.StaleWiersze && g.Ily() >= 2;

    UpDown1->setValue(g.SzerInfo());
    UpDown2->setValue(g.WysInfo());
    szerokosci_.clear();
    wysokosci_.clear();
    // In percentage mode every current column width and row height is saved, and both spin boxes
    // start at 100. Rozmiar scales from these saved sizes.
    if (u.Procentowo) {
        for (int i = 0; i < g.Ilx(); ++i)
            szerokosci_.push_back(g.SzerIo(i));
        for (int j = 0; j < g.Ily(); ++j)
            wysokosci_.push_back(g.WysIo(j));
        UpDown3->setValue(kProcentPelny);
        UpDown4->setValue(kProcentPelny);
    } else {
        UpDown3->setValue(g.DefaultSzerIo());
        UpDown4->setValue(g.DefaultWysIo());
    }
    // The range runs from 1 to the grid's column count (at least 1), so the setValue below is
    // clamped into it.
    UpDown5->setRange(1, std::max(1, g.Ilx()));
    UpDown5->setValue(g.FixedCols());
    UpDown5->setEnabled(kolumny);
    Label5->setEnabled(kolumny);
    UpDown6->setRange(1, std::max(1, g.Ily()));
    UpDown6->setValue(g.FixedRows());
    UpDown6->setEnabled(wiersze);
    Label6->setEnabled(wiersze);

    // Maps the grid's alignment to a button: 0 and 1 map to themselves, and any other value maps
    // to 2.
    auto pozycja = [](int v) { return v == 0 ? 0 : (v == 1 ? 1 : 2); };
    poziome_->button(pozycja(g.DefaultJust()))->setChecked(true);
    pionowe_->button(pozycja(g.DefaultJustVert()))->setChecked(true);
    RadioGroup2->setEnabled(u.WyrownaniePionowe);

    czcionkaNaglowka_ = g.FontInfo();
    czcionkaTabeli_ = g.Font();
    czcionkaKursora_ = g.FontKursor();
    const TColor kolory[6] = {g.InfoKolor(),   g.TurboMyszRuchKolor(), g.OczkoKolor(),
                              g.KursorKolor(), g.ZaznaczKolor(),       g.TurboMyszDragKolor()};
    // The six squares take their colours in the order of the kolory array.
    for (std::size_t i = 0; i < Ksztalty.size(); ++i)
        static_cast<TKsztaltKoloru*>(Ksztalty[i])->UstawKolor(kolory[i]);
    UpDown7->setValue(g.EkstraKolorZmiana());
    // Cleared last, so from here on only the user's own edits reach the grid.
    ladowanie_ = false;
}

bool Tffopcje::Zakoncz()
{
    szerokosci_.clear();
    wysokosci_.clear();
    // With the grid forgotten, every handler that changes the grid returns early until the next
    // Otworz.
    siatka_ = nullptr;
    return zmieniono_;
}

bool Tffopcje::OpcjeKraty(TCellEdi& siatka, const TUprawnieniaWygladu& u)
{
    Otworz(siatka, u);
    PokazModalnie(*this, siatka);
    return Zakoncz();
}

void Tffopcje::ZamknijDla(const TCellEdi& siatka)
{
    // Closes as a cancel, and only when the dialog is showing this very grid.
    if (isVisible() && siatka_ == &siatka)
        reject();
}

void Tffopcje::Rozmiar(bool kolumny, int p)
{
    if (ladowanie_ || !siatka_)
        return;
    TCellEdi& g = *siatka_;
    if (u_.Procentowo) {
        // from the sizes of the moment of opening, so that 100 restores them
        const std::vector<int>& zapisane = kolumny ? szerokosci_ : wysokosci_;
        // Scales only as many entries as both the saved sizes and the grid's current count hold.
        const int ile = std::min<int>(static_cast<int>(zapisane.size()), kolumny ? g.Ilx() : g.Ily());
        for (int i = 0; i < ile; ++i) {
            // The value is widened to long long before multiplying. Example: a 64-pixel column at
            // 150 % becomes 96, and 100 % gives back 64.
            const int v =
                static_cast<int>(static_cast<long long>(zapisane[static_cast<std::size_t>(i)]) * p / kProcentPelny);
            if (kolumny)
                g.UstawSzerIo(i, v);
            else
                g.UstawWysIo(i, v);
        }
    } else if (kolumny) {
        g.UstawDefaultSzerIo(p);
    } else {
        g.UstawDefaultWysIo(p);
    }
    Zmiana();
}

void Tffopcje::CzcionkaTabeli()
{
    if (!siatka_)
        return;
    TCzcionka f = czcionkaTabeli_;
    // The dialog's "Zastosuj" button only shows the font on the grid. The stored table font and
    // the header and cursor copies change only after OK.
    auto zastosuj = [this](const TCzcionka& z) {
        if (!siatka_)
            return;
        siatka_->UstawFont(z);
        Zmiana();
    };
    // siatka_ is checked again after the nested dialog loop returns.
    if (!WybierzCzcionke || !WybierzCzcionke(f, zastosuj) || !siatka_)
        return;
    czcionkaTabeli_ = f;
    siatka_->UstawFont(f);
    // A ticked "Jak tabeli" box makes the header font, and likewise the cursor font, follow the
    // new table font.
    if (CheckBox2->isChecked()) {
        czcionkaNaglowka_ = f;
        siatka_->UstawFontInfo(f);
    }
    if (CheckBox3->isChecked()) {
        czcionkaKursora_ = f;
        siatka_->UstawFontKursor(f);
    }
    Zmiana();
}

void Tffopcje::CzcionkaWlasna(int ktora)
{
    if (!siatka_)
        return;
    // ktora 0 is the header font and 1 the cursor font. start refers to the stored copy, which OK
    // overwrites.
    TCzcionka& start = ktora == 0 ? czcionkaNaglowka_ : czcionkaKursora_;
    auto ustaw = [this, ktora](const TCzcionka& z) {
        if (!siatka_)
            return;
        if (ktora == 0)
            siatka_->UstawFontInfo(z);
        else
            siatka_->UstawFontKursor(z);
        Zmiana();
    };
    TCzcionka f = start;
    if (!WybierzCzcionke || !WybierzCzcionke(f, ustaw) || !siatka_)
        return;
    start = f;
    // On OK, the same setter that "Zastosuj" uses applies the font and calls Zmiana.
    ustaw(f);
}

void Tffopcje::Kolor(int ktory)
{
    if (!siatka_ || !WybierzKolor)
        return;
    TCellEdi& g = *siatka_;
    // The starting colour is read from the grid, in the same order as the squares.
    const TColor obecne[6] = {g.InfoKolor(),   g.TurboMyszRuchKolor(), g.OczkoKolor(),
                              g.KursorKolor(), g.ZaznaczKolor(),       g.TurboMyszDragKolor()};
    TColor k = obecne[ktory];
    if (!WybierzKolor(k) || !siatka_)
        return;
    static_cast<TKsztaltKoloru*>(Ksztalty[static_cast<std::size_t>(ktory)])->UstawKolor(k);
    switch (ktory) {
    case 0: g.UstawInfoKolor(k); break;
    case 1: g.UstawTurboMyszRuchKolor(k); break;
    case 2: g.UstawOczkoKolor(k); break;
    case 3: g.UstawKursorKolor(k); break;
    case 4: g.UstawZaznaczKolor(k); break;
    // Any index from 5 upwards sets the colour of moved columns and rows.
    default: g.UstawTurboMyszDragKolor(k); break;
    }
    Zmiana();
}

bool Tffopcje::DialogCzcionki(QWidget* rodzic, TCzcionka& f, const std::function<void(const TCzcionka&)>& zastosuj)
{
    QFontDialog d(Celledi::NaQFont(f), rodzic);
    d.setOption(QFontDialog::DontUseNativeDialog);
    d.setWindowTitle(QStringLiteral("Czcionka"));
    const TCzcionka stara = f;
    // An Apply button is added when the dialog's own button box is found. Its handler converts the
    // current font against the original record and passes the result to zastosuj.
    if (auto* przyciski = d.findChild<QDialogButtonBox*>()) {
        QPushButton* z = przyciski->addButton(QStringLiteral("Zastosuj"), QDialogButtonBox::ApplyRole);
        z->setObjectName(QStringLiteral("Zastosuj"));
        QObject::connect(z, &QPushButton::clicked, &d,
                         [&d, &stara, &zastosuj] { zastosuj(ZQFont(d.currentFont(), stara)); });
    }
    // A cancel returns false with f untouched. On OK the selected font is converted against the
    // original record, so ZQFont's face-name rule still holds.
    if (d.exec() != QDialog::Accepted)
        return false;
    f = ZQFont(d.selectedFont(), stara);
    return true;
}
