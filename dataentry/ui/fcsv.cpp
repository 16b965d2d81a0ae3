/*
 * A window that leads through the CSV import in three numbered steps: save the current work,
 * import the folder's family of CSV files, then check the data. Saving and the action after import
 * go through the callbacks ZapiszJako and PoImporcie, which the owner sets. The Save button is
 * enabled only while ZapiszJako is set, and this is checked each time the window is shown. Import
 * writes each step's count and note beside the file names. The global ffcsv points to the first
 * window built and is reset when that window is destroyed.
 */
#include "dataentry/ui/fcsv.h"

#include "dataentry/ui/fkontrol.h"
#include "gui/fpomoc.h"
#include "model/model.h"
#include "model/pomoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Only the first Tffcsv constructed is stored here; later instances leave it as it is.
Tffcsv* ffcsv = nullptr;

namespace {

QLabel* Etykieta(QWidget* rodzic, int numer, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QStringLiteral("Label%1").arg(numer));
    return l;
}

QPushButton* Przycisk(QWidget* rodzic, int numer, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QStringLiteral("Button%1").arg(numer));
    return b;
}

}  // namespace

Tffcsv::Tffcsv(TModel& model, Tffkontrola* kontrola, QWidget* parent)
    : QWidget(parent, Qt::Window), m_(model), kontrola_(kontrola)
{
    setObjectName(QStringLiteral("ffcsv"));
    setWindowTitle(QStringLiteral("Import danych z rodziny plików csv"));
    // the import has no page of its own: F1 opens the table of contents, which tells of it
    UstawKontekstPomocy(this, kKontekstSpisuTresci);

    Label1 = Etykieta(this, 1, QStringLiteral("1."));
    Label2 =
        Etykieta(this, 2, QStringLiteral("Zapisz dotychczasową pracę, bo w wyniku niniejszego importu ją stracisz!"));
    Button1 = Przycisk(this, 1, QStringLiteral("Zapisz"));
    Label3 = Etykieta(this, 3, QStringLiteral("2."));
    Label4 = Etykieta(this, 4, QStringLiteral("Importuj dane przygotowane w rodzinie plików csv."));
    // The file-name labels are numbered from 7 and their counts from 15, and each count starts as
    // "0".
    for (int i = 0; i < kPlikowCsv; ++i) {
        Nazwy[static_cast<std::size_t>(i)] =
            Etykieta(this, 7 + i, QString::fromLatin1(kPlikiCsv[static_cast<std::size_t>(i)]));
        Liczby[static_cast<std::size_t>(i)] = Etykieta(this, 15 + i, QStringLiteral("0"));
    }
    Button2 = Przycisk(this, 2, QStringLiteral("Importuj"));
    Label5 = Etykieta(this, 5, QStringLiteral("3."));
    Label6 = Etykieta(this, 6, QStringLiteral("Sprawdź poprawność danych, przeczytanych z plików csv."));
    Button3 = Przycisk(this, 3, QStringLiteral("Sprawdź"));
    Button4 = Przycisk(this, 4, QStringLiteral("Zamknij"));

    auto* s = new QGridLayout(this);
    // w is the running grid row. Each step's button sits in column 3 of its step's first row, and
    // each file row holds the name in column 1 and the count in column 2.
    int w = 0;
    s->addWidget(Label1, w, 0, Qt::AlignTop);
    s->addWidget(Label2, w, 1, 1, 2);
    s->addWidget(Button1, w++, 3);
    s->addWidget(Label3, w, 0, Qt::AlignTop);
    s->addWidget(Label4, w, 1, 1, 2);
    s->addWidget(Button2, w++, 3);
    for (int i = 0; i < kPlikowCsv; ++i) {
        s->addWidget(Nazwy[static_cast<std::size_t>(i)], w, 1);
        s->addWidget(Liczby[static_cast<std::size_t>(i)], w++, 2);
    }
    s->addWidget(Label5, w, 0, Qt::AlignTop);
    s->addWidget(Label6, w, 1, 1, 2);
    s->addWidget(Button3, w++, 3);
    s->addWidget(Button4, w, 3);
    s->setColumnMinimumWidth(2, 120);
    // a fixed single border
    s->setSizeConstraint(QLayout::SetFixedSize);

    // It stays disabled until showEvent finds a save callback.
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &Tffcsv::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { Importuj(); });
    connect(Button3, &QPushButton::clicked, this, &Tffcsv::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &QWidget::close);

    if (ffcsv == nullptr)
        ffcsv = this;
}

Tffcsv::~Tffcsv()
{
    if (ffcsv == this)
        ffcsv = nullptr;
}

void Tffcsv::Pokaz()
{
    show();
    raise();
    activateWindow();
}

void Tffcsv::showEvent(QShowEvent* e)
{
    // Both buttons are re-evaluated on every show, so a callback or check window set after
    // construction is picked up.
    Button1->setEnabled(static_cast<bool>(ZapiszJako));
    Button3->setEnabled(kontrola_ != nullptr || ffkontrola != nullptr);
    QWidget::showEvent(e);
}

// An empty Folder falls back to the CSV folder named in the curriculum's parameters.
QString Tffcsv::BiezacyFolder() const { return Folder.isEmpty() ? FolderCsv(m_.Prog.Parametry) : Folder; }

TWynikImportuCsv Tffcsv::Importuj()
{
    const TWynikImportuCsv w = ImportujFolderCsv(BiezacyFolder(), m_);
    // the steps that ran show their counts (a refused step the count it
    // reached); the labels of steps not reached keep what they showed
    for (int i = 0; i < kPlikowCsv; ++i) {
        // On failure, labels up to and including step Krok are rewritten. A failure at step 2
        // rewrites labels 0, 1 and 2.
        if (!w.Udany() && i > w.Krok)
            break;
        QString tekst = w.Etykieta(i);
        const QString uwaga = w.Uwaga(i);
        if (!uwaga.isEmpty())
            tekst += QStringLiteral(" (") + uwaga + u')';
        Liczby[static_cast<std::size_t>(i)]->setText(tekst);
    }
    // PoImporcie runs only after a fully successful import.
    if (w.Udany() && PoImporcie)
        PoImporcie();
    return w;
}

void Tffcsv::Button1Click()
{
    if (ZapiszJako)
        ZapiszJako();
}

void Tffcsv::Button3Click()
{
    // The window's own check window is used first, the global one otherwise; with neither, the
    // click does nothing.
    if (Tffkontrola* k = kontrola_ ? kontrola_ : ffkontrola)
        k->Pokaz(*this);
}
