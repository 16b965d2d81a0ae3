/*
 * Builds and runs the spreadsheet export wizard: a six-way source choice, a style choice, four
 * spin boxes and four check boxes that map one to one onto a TStanExcela. Settings go from the
 * session's stored block into the controls through UstawUstawienia when the wizard opens. They go
 * back into the session through Ustawienia in done, which every way of closing passes through. The
 * copy button turns the current settings, an optional live grid and an optional view into text for
 * the clipboard. The open button finds the workbook beside the program and hands it to the desktop
 * opener.
 */
#include "publish/ui/fexcel.h"

#include "gui/fpomoc.h"
#include "gui/komunikat.h"
#include "gui/otwieranie.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "publish/ui/wyboreksportu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

// Set through jedyne_, so it points at the wizard only while one exists.
Tffexcel* ffexcel = nullptr;

namespace {

// Help context handed to UstawKontekstPomocy in the constructor.
constexpr int kKontekstPomocy = 970;

QString U(const char* s) { return QString::fromUtf8(s); }

// The ranges of UstawieniaExcela: a margin of at least a pixel (the day
// bands stand in the left one), gaps of none or more.
QSpinBox* Pole(const char* nazwa, int min, int maks, QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(min, maks);
    return s;
}

// A step label, word-wrapped so the long instructions fit the dialog's width; the <b> tags in the
// texts render as bold.
QLabel* Krok(const char* tekst, QWidget* rodzic)
{
    auto* l = new QLabel(U(tekst), rodzic);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// jedyne_ registers this object as ffexcel for the wizard's lifetime. The default OtworzPlik opens
// the file's address with the system program, and the wiring may replace it. Zbuduj must run
// before UstawUstawienia, which writes into the controls that Zbuduj creates.
Tffexcel::Tffexcel(TSesja& sesja, QWidget* parent) : QDialog(parent), sesja_(sesja), jedyne_(ffexcel, this)
{
    setObjectName(QStringLiteral("ffexcel"));
    setWindowTitle(U("Eksport planu do Excela"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    OtworzPlik = [this](const QString& plik, std::function<void(TNieOtwarto)> gdyNie) {
        OtworzProgramemSystemu(AdresPliku(plik), this, std::move(gdyNie));
    };
    Zbuduj();
    UstawUstawienia(UstawieniaExcela(sesja_.Okna.Excel));
}

Tffexcel::~Tffexcel() = default;

void Tffexcel::Zbuduj()
{
    // The item order is the index stored as TStanExcela::Zrodlo and compared with the kExcel
    // constants, so reordering the items changes what stored plans select.
    RadioGroup2 = new TGrupaWyboru("RadioGroup2", U("Plany dla"),
                                   {U("Nauczycieli"), U("Oddziałów"), U("Izb lekcyjnych"), U("Mikroplany nauczycieli"),
                                    U("Mikroplany oddziałów"), U("Mikroplany izb")},
                                   this);
    // Its index is stored as TStanExcela::Styl.
    RadioGroup1 = new TGrupaWyboru(
        "RadioGroup1", U("Styl planu"),
        {U("Klasyczny"), U("Klasyczny nad siatką"), U("Z cieniem nad siatką"), U("Z efektem 3d nad siatką")}, this);
    UpDown1 = Pole("UpDown1", 1, kMaksMarginesuExcela, this);
    UpDown2 = Pole("UpDown2", 1, kMaksMarginesuExcela, this);
    UpDown3 = Pole("UpDown3", 0, kMaksOdstepuExcela, this);
    UpDown4 = Pole("UpDown4", 0, kMaksOdstepuExcela, this);
    const auto pole = [this](const char* nazwa, const char* tekst) {
        auto* c = new QCheckBox(U(tekst), this);
        c->setObjectName(QString::fromLatin1(nazwa));
        return c;
    };
    CheckBox4 = pole("CheckBox4", "Pomiń, gdy nie ma w planie");
    CheckBox1 = pole("CheckBox1", "Pomiń puste oczka");
    CheckBox2 = pole("CheckBox2", "Eksponuj dni");
    CheckBox3 = pole("CheckBox3", "Dodaj obwódki");
    const auto przycisk = [this](const char* nazwa, const char* tekst) {
        auto* b = new QPushButton(U(tekst), this);
        b->setObjectName(QString::fromLatin1(nazwa));
        // Without auto-default no button becomes the dialog's default, so Enter in a spin box
        // presses none of them.
        b->setAutoDefault(false);
        return b;
    };
    Button1 = przycisk("Button1", "Kopiuj do Schowka");
    Button2 = przycisk("Button2", "Otwórz Excela");
    Button3 = przycisk("Button3", "Zamknij");

    auto* wymiary = new QGridLayout;
    // The label and spin-box pairs are laid out one per grid row, and w counts the rows: row 0 is
    // the left margin and row 3 the vertical gap.
    const std::pair<const char*, QSpinBox*> pola[] = {{"Margines lewy", UpDown1},
                                                      {"Margines górny", UpDown2},
                                                      {"Odstępy poziome", UpDown3},
                                                      {"Odstępy pionowe", UpDown4}};
    int w = 0;
    for (const auto& [tekst, s] : pola) {
        wymiary->addWidget(new QLabel(U(tekst), this), w, 0);
        wymiary->addWidget(s, w++, 1);
    }
    auto* opcje = new QVBoxLayout;
    opcje->addWidget(RadioGroup1);
    opcje->addLayout(wymiary);
    for (QCheckBox* c : {CheckBox4, CheckBox1, CheckBox2, CheckBox3})
        opcje->addWidget(c);
    opcje->addStretch();

    auto* wybor = new QHBoxLayout;
    wybor->addWidget(RadioGroup2);
    wybor->addLayout(opcje);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Krok("<b>Krok 1.</b> Wybierz, co i jak chcesz przenieść do arkusza.", this));
    uklad->addLayout(wybor);
    auto* uwaga = Krok("Uwaga - kolory, czcionki i rozmiary oczek będą takie jak na formularzu planu. "
                       "Stosuj czcionkę TrueType (Arial, Times, ...)!",
                       this);
    uwaga->setObjectName(QStringLiteral("Label9"));
    uklad->addWidget(uwaga);
    // Steps 2 and 3 each get their button on the same row; stretch factor 1 gives the spare width
    // to the text.
    const std::pair<const char*, QPushButton*> kroki[] = {
        {"<b>Krok 2.</b> Otwórz skoroszyt „PlanDoExcela.xls” i zezwól na makra.", Button2},
        {"<b>Krok 3.</b> Skopiuj opis planu do schowka.", Button1},
    };
    for (const auto& [tekst, b] : kroki) {
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(Krok(tekst, this), 1);
        wiersz->addWidget(b);
        uklad->addLayout(wiersz);
    }
    uklad->addWidget(Krok("<b>Krok 4.</b> Wróć do skoroszytu i naciśnij w nim „Rysuj plan ze schowka”: "
                          "plan zostanie narysowany na nowym arkuszu.",
                          this));
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(Button3);
    uklad->addLayout(dol);

    connect(Button1, &QPushButton::clicked, this, [this] { KopiujDoSchowka(); });
    connect(Button2, &QPushButton::clicked, this, [this] { OtworzExcela(); });
    // Zamknij goes through reject and so through done, which means its settings are saved too.
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    // Only the source choice changes which check boxes apply.
    connect(RadioGroup2, &TGrupaWyboru::Zmieniono, this, [this] { UstawDostepnosc(); });
}

// Enables only the options that apply to the chosen source: Eksponuj dni up to kExcelSale, and the
// skip-unused box from kExcelMikroNauczycieli on. A disabled box keeps its check state, and
// Ustawienia still reads it.
void Tffexcel::UstawDostepnosc()
{
    const int z = RadioGroup2->Indeks();
    // the days are the sheets' and the editor's rows; "in use" concerns the stacks
    CheckBox2->setEnabled(z <= kExcelSale);
    CheckBox4->setEnabled(z >= kExcelMikroNauczycieli);
}

// Reads every control into a fresh TStanExcela, field for field the inverse of UstawUstawienia.
TStanExcela Tffexcel::Ustawienia() const
{
    TStanExcela u;
    u.Zrodlo = RadioGroup2->Indeks();
    u.Styl = RadioGroup1->Indeks();
    u.MarginesLewy = UpDown1->value();
    u.MarginesGorny = UpDown2->value();
    u.OdstepPoziomy = UpDown3->value();
    u.OdstepPionowy = UpDown4->value();
    u.TylkoUzywane = CheckBox4->isChecked();
    u.PomijajPuste = CheckBox1->isChecked();
    u.Dni = CheckBox2->isChecked();
    u.Obwodki = CheckBox3->isChecked();
    return u;
}

void Tffexcel::UstawUstawienia(const TStanExcela& st)
{
    // The settings pass through UstawieniaExcela before they reach the controls.
    const TStanExcela u = UstawieniaExcela(st);
    RadioGroup2->UstawIndeks(u.Zrodlo);
    RadioGroup1->UstawIndeks(u.Styl);
    UpDown1->setValue(u.MarginesLewy);
    UpDown2->setValue(u.MarginesGorny);
    UpDown3->setValue(u.OdstepPoziomy);
    UpDown4->setValue(u.OdstepPionowy);
    CheckBox4->setChecked(u.TylkoUzywane);
    CheckBox1->setChecked(u.PomijajPuste);
    CheckBox2->setChecked(u.Dni);
    CheckBox3->setChecked(u.Obwodki);
    // Called directly so the enabled state follows the source set here, not only the user's
    // clicks.
    UstawDostepnosc();
}

// Starts from the stored block. A rodzaj from kExcelNauczyciele to kExcelSale overrides the
// source, and any other value, for example -1, keeps the stored one. The result is always true.
bool Tffexcel::Pokaz(const QWidget& otwierajacy, int rodzaj)
{
    TStanExcela u = UstawieniaExcela(sesja_.Okna.Excel);
    if (rodzaj >= kExcelNauczyciele && rodzaj <= kExcelSale)
        u.Zrodlo = rodzaj;
    UstawUstawienia(u);
    PokazModalnie(*this, otwierajacy);
    return true;
}

void Tffexcel::done(int wynik)
{
    // Every close ends here, whether Zamknij, Esc or the window's close, so the session's block
    // gets the controls' values whatever the result.
    sesja_.Okna.Excel = Ustawienia();
    QDialog::done(wynik);
}

QString Tffexcel::KopiujDoSchowka()
{
    // Hourglass cursor for the scope of the build.
    KlepsydrKursor klepsydra;
    const TStanExcela u = Ustawienia();
    // A live grid is requested only for the three whole-plan sources. Micro plans, a missing
    // callback or a null answer give nullptr, and the grid is then built as its window would build
    // it.
    Celledi::TCellEdiModel* siatka = SiatkaZrodla && u.Zrodlo <= kExcelSale ? SiatkaZrodla(u.Zrodlo) : nullptr;
    // Without a view callback the default-constructed view is used.
    const TWidokPlanu w = Widok ? Widok() : TWidokPlanu{};
    const QString opis = OpisDlaArkusza(sesja_.Model, sesja_.Plan, w, sesja_.Okna, u, siatka);
    // The text goes on the clipboard unchanged, and the same text is returned.
    QApplication::clipboard()->setText(opis);
    return opis;
}

QString Tffexcel::PlikSkoroszytu() const
{
    // An empty program-folder parameter falls back to the executable's directory.
    QString folder = sesja_.Model.Prog.Parametry.FolderProgramu;
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return PlikWFolderze(folder, QString::fromLatin1(kPlikSkoroszytu));
}

bool Tffexcel::OtworzExcela()
{
    const QString plik = PlikSkoroszytu();
    // A missing workbook is reported here and nothing is launched.
    if (!JestPlikiem(plik)) {
        Ostrzezenie(
            this, windowTitle(),
            U("Nie znaleziono skoroszytu „%1”. Skoroszyt z makrem powinien leżeć w folderze programu.").arg(plik));
        return false;
    }
    // plik is captured by value because the opener may call back after this method has returned.
    // BrakProgramu selects the no-program text; any other reason selects the program-error text.
    const auto nieOtwarto = [this, plik](TNieOtwarto p) {
        OstrzezenieOtwierania(
            this, (p == TNieOtwarto::BrakProgramu
                       ? U("Nie udało się otworzyć skoroszytu „%1”: nie ma programu, który otwiera arkusze "
                           "kalkulacyjne (np. LibreOffice Calc).")
                       : U("Nie udało się otworzyć skoroszytu „%1”: program, który otwiera arkusze kalkulacyjne, "
                           "zgłosił błąd."))
                      .arg(plik));
    };
    // An opener that is not wired counts as no program: the same message appears and the result is
    // false.
    if (!OtworzPlik) {
        nieOtwarto(TNieOtwarto::BrakProgramu);
        return false;
    }
    // True means the open was requested, not that it succeeded; a failure arrives later through
    // nieOtwarto.
    OtworzPlik(plik, nieOtwarto);
    return true;
}
