#include "publish/ui/polaeksportu.h"

#include "controls/rysowanie.h"
#include "gui/plikzapisu.h"
#include "model/cp1250.h"
#include "model/pliki.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace PublikacjaUi {

namespace {
constexpr int kBokKwadratu = 28;
}

TKsztaltKoloru::TKsztaltKoloru(const QString& nazwa, QWidget* rodzic) : QFrame(rodzic)
{
    setObjectName(nazwa);
    setFrameShape(QFrame::Box);
    setFixedSize(kBokKwadratu, kBokKwadratu);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    UstawKolor(0);
}

void TKsztaltKoloru::UstawKolor(TColor k)
{
    kolor_ = k;
    QPalette p = palette();
    p.setColor(QPalette::Window, Celledi::NaQColor(k));
    setPalette(p);
}

void TKsztaltKoloru::mousePressEvent(QMouseEvent*)
{
    const QColor c = QColorDialog::getColor(Celledi::NaQColor(kolor_), this);
    if (!c.isValid())
        return;
    UstawKolor(static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
               static_cast<TColor>(c.blue()) << 16);
    emit Zmieniony();
}

TKodowanie::TKodowanie(QWidget* rodzic) : QGroupBox(QStringLiteral("Kodowanie"), rodzic)
{
    setObjectName(QStringLiteral("RadioGroup1"));
    grupa_ = new QButtonGroup(this);
    auto* l = new QHBoxLayout(this);
    int i = 0;
    for (const char* t : {"ISO-8859-2", "UTF-8", "Windows"}) {
        auto* r = new QRadioButton(QString::fromLatin1(t), this);
        grupa_->addButton(r, i++);
        l->addWidget(r);
    }
    l->addStretch();
    UstawWybor(0);
}

int TKodowanie::Wybor() const { return std::max(0, grupa_->checkedId()); }

void TKodowanie::UstawWybor(int i)
{
    if (QAbstractButton* b = grupa_->button(std::clamp(i, 0, 2)))
        b->setChecked(true);
}

std::string TekstPola(const QString& tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QStringNaCp1250(t);
}

std::string TekstPola(const QPlainTextEdit* pole) { return TekstPola(pole->toPlainText()); }

namespace {

// What a field of a block's text keeps of the text put in (dynamic
// properties, so that the limiter and the transfers find them on the field).
constexpr const char* kSameLf = "tabulonSameLf";           // its line breaks stay LF alone
constexpr const char* kZapisany = "tabulonTekstBloku";     // the stored bytes
constexpr const char* kPokazany = "tabulonTekstPokazany";  // the field's text as it went in

// A line break of the text that is not CR LF: a bare LF or a lone CR.
bool MaSamotnyKoniecLinii(const std::string& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' && (i == 0 || t[i - 1] != '\r'))
            return true;
        if (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n'))
            return true;
    }
    return false;
}

bool SameLf(const QObject* pole) { return pole->property(kSameLf).toBool(); }

// The field's text in Windows-1250 with its line breaks as the field gives
// them: as they stand where they are LF alone, else each as CR LF.
std::string TekstWPostaciPola(const QObject* pole, const QString& tekst)
{
    return SameLf(pole) ? QStringNaCp1250(tekst) : TekstPola(tekst);
}

// How many bytes a character of a memo's text takes in its field's form.
std::size_t BajtowZnaku(bool sameLf, QChar z) { return !sameLf && z == QLatin1Char('\n') ? 2 : 1; }

void ZapamietajTekst(QObject* pole, const std::string& cp1250)
{
    pole->setProperty(kSameLf, MaSamotnyKoniecLinii(cp1250));
    pole->setProperty(kZapisany, QByteArray(cp1250.data(), static_cast<qsizetype>(cp1250.size())));
}

std::string TekstBloku(const QObject* pole, const QString& tekst)
{
    const QVariant pokazany = pole->property(kPokazany);
    if (pokazany.isValid() && pokazany.toString() == tekst)
        return pole->property(kZapisany).toByteArray().toStdString();
    return TekstWPostaciPola(pole, tekst);
}

// The field's text as long as its block's form may be; a line edit takes
// no text longer (a pasted line break grows by its CR, unless the field
// keeps LF alone).
class TLimitBajtow : public QValidator {
public:
    TLimitBajtow(std::size_t bajtow, QLineEdit* pole) : QValidator(pole), pole_(pole), bajtow_(bajtow) {}
    State validate(QString& tekst, int&) const override
    {
        return TekstWPostaciPola(pole_, tekst).size() <= bajtow_ ? Acceptable : Invalid;
    }

private:
    const QLineEdit* pole_;
    std::size_t bajtow_;
};

}  // namespace

void UstawTekstBloku(QPlainTextEdit* pole, const std::string& cp1250)
{
    // the form first: the limiter counts the text by it as it goes in
    ZapamietajTekst(pole, cp1250);
    pole->setPlainText(TekstDoPola(cp1250));
    pole->setProperty(kPokazany, pole->toPlainText());
}

void UstawTekstBloku(QLineEdit* pole, const std::string& cp1250)
{
    ZapamietajTekst(pole, cp1250);
    pole->setText(Cp1250NaQString(cp1250));
    pole->setProperty(kPokazany, pole->text());
}

std::string TekstBloku(const QPlainTextEdit* pole) { return TekstBloku(pole, pole->toPlainText()); }

std::string TekstBloku(const QLineEdit* pole) { return TekstBloku(pole, pole->text()); }

void OgraniczTekst(QPlainTextEdit* pole, int bajtow)
{
    const auto maks = static_cast<std::size_t>(std::max(bajtow, 0));
    struct TStan {
        int koniecZmiany = -1;  // where the last change of the text ended
        bool trwa = false;
    };
    auto stan = std::make_shared<TStan>();
    QObject::connect(pole->document(), &QTextDocument::contentsChange, pole,
                     [stan](int gdzie, int, int dodano) { stan->koniecZmiany = gdzie + dodano; });
    QObject::connect(pole, &QPlainTextEdit::textChanged, pole, [pole, maks, stan] {
        if (stan->trwa)
            return;
        const QString tekst = pole->toPlainText();
        const bool sameLf = SameLf(pole);
        const std::size_t bajty = TekstWPostaciPola(pole, tekst).size();
        if (bajty <= maks)
            return;
        // what went in too long is cut from its end, so that the text
        // around it stays (a text set whole is cut from the end)
        int koniec = stan->koniecZmiany;
        if (koniec <= 0 || koniec > tekst.size())
            koniec = static_cast<int>(tekst.size());
        int od = koniec;
        for (std::size_t zbedne = bajty - maks, usuniete = 0; od > 0 && usuniete < zbedne;) {
            usuniete += BajtowZnaku(sameLf, tekst[--od]);
            // never half of a character beyond the basic plane
            if (od > 0 && tekst[od].isLowSurrogate() && tekst[od - 1].isHighSurrogate())
                usuniete += BajtowZnaku(sameLf, tekst[--od]);
        }
        const QString chciany = tekst.left(od) + tekst.mid(koniec);

        // The change goes back whole and what fits of it takes its place in
        // one step, so that an undo leads to the text before it (every text
        // the undo steps lead to was within the limit).
        const QScopedValueRollback<bool> trwa(stan->trwa, true);
        QTextDocument* dokument = pole->document();
        if (dokument->isUndoAvailable())
            dokument->undo();
        const QString przed = pole->toPlainText();
        qsizetype p = 0;
        while (p < przed.size() && p < chciany.size() && przed[p] == chciany[p])
            ++p;
        qsizetype k = 0;
        while (k < przed.size() - p && k < chciany.size() - p &&
               przed[przed.size() - 1 - k] == chciany[chciany.size() - 1 - k])
            ++k;
        QTextCursor c(dokument);
        c.setPosition(static_cast<int>(p));
        c.setPosition(static_cast<int>(przed.size() - k), QTextCursor::KeepAnchor);
        c.insertText(chciany.mid(p, chciany.size() - p - k));
        QTextCursor kursor = pole->textCursor();
        kursor.setPosition(od);
        pole->setTextCursor(kursor);
    });
}

void OgraniczTekst(QLineEdit* pole, int bajtow)
{
    pole->setMaxLength(std::max(bajtow, 0));
    pole->setValidator(new TLimitBajtow(static_cast<std::size_t>(std::max(bajtow, 0)), pole));
}

QString TekstDoPola(const std::string& cp1250)
{
    QString t = Cp1250NaQString(cp1250);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QPushButton* Przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QHBoxLayout* RzadPrzyciskow(std::initializer_list<QPushButton*> przyciski)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    for (QPushButton* b : przyciski)
        l->addWidget(b);
    return l;
}

QString ZapiszJako(QWidget* rodzic, const QString& tytul, const QString& filtr, const QString& przyrostek)
{
    return PlikDoZapisu(rodzic, tytul, filtr, przyrostek);
}

QPlainTextEdit* Notatka(const char* nazwa, int wysokosc, QWidget* rodzic)
{
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(QString::fromLatin1(nazwa));
    m->setTabChangesFocus(true);
    m->setFixedHeight(wysokosc);
    return m;
}

QCheckBox* Pole(const QString& tekst, const char* nazwa, QWidget* rodzic)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    return c;
}

QSpinBox* Liczba(const char* nazwa, int od, int doWart, QWidget* rodzic)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doWart);
    return s;
}

QLabel* Podpowiedz(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    return l;
}

QLabel* Podpowiedz(const char* nazwa, const QString& tekst, QWidget* rodzic)
{
    QLabel* l = Podpowiedz(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QHBoxLayout* Wiersz(std::initializer_list<std::pair<const char*, QWidget*>> pola, QWidget* rodzic)
{
    auto* l = new QHBoxLayout;
    for (const auto& [etykieta, w] : pola) {
        if (etykieta)
            l->addWidget(new QLabel(QString::fromUtf8(etykieta), rodzic));
        l->addWidget(w);
        l->addSpacing(8);
    }
    l->addStretch();
    return l;
}

}  // namespace PublikacjaUi
