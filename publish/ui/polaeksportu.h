#pragma once
// Controls the web export dialogs share: a colour square that opens the
// colour dialog on a click, the "Kodowanie" choice, the conversions between
// the controls' Unicode text with LF line breaks and the exporters'
// Windows-1250 text with CR LF, and the save-file question.

#include "model/tekstoczka.h"

#include <QFrame>
#include <QGroupBox>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace PublikacjaUi {

// "Shape": a square filled with a stored colour (system colours shown in
// their classic value and kept as stored until the user picks another).
class TKsztaltKoloru : public QFrame {
    Q_OBJECT
public:
    TKsztaltKoloru(const QString& nazwa, QWidget* rodzic = nullptr);
    TColor Kolor() const { return kolor_; }
    void UstawKolor(TColor k);

signals:
    void Zmieniony();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    TColor kolor_ = 0;
};

// "Kodowanie": 0 "ISO-8859-2", 1 "UTF-8", 2 "Windows".
class TKodowanie : public QGroupBox {
    Q_OBJECT
public:
    explicit TKodowanie(QWidget* rodzic = nullptr);
    int Wybor() const;
    void UstawWybor(int i);

private:
    QButtonGroup* grupa_;
};

// Windows-1250 text with CR LF, from a control's text with LF (what the
// exports write).
std::string TekstPola(const QString& tekst);
std::string TekstPola(const QPlainTextEdit* pole);
// The other way.
QString TekstDoPola(const std::string& cp1250);

// A stored text of a window's block in its field, and back. The field keeps
// the text's line breaks: one whose text holds a bare LF (or a lone CR), as
// another program may write it, gives its line breaks as LF alone, the
// others as CR LF; a field left as it was shown gives back the stored bytes.
// So a text read never grows by its line breaks, and comes back byte for
// byte while the user leaves it.
void UstawTekstBloku(QPlainTextEdit* pole, const std::string& cp1250);
void UstawTekstBloku(QLineEdit* pole, const std::string& cp1250);
std::string TekstBloku(const QPlainTextEdit* pole);
std::string TekstBloku(const QLineEdit* pole);

// Keeps a field's text within `bajtow` bytes of its Windows-1250 form
// (TekstBloku, its line breaks as the field gives them): typing stops at
// the limit, and of a paste only what fits goes in, cut where it was put
// (one step for the undo with the paste). A stored text the block could
// hold, put in by UstawTekstBloku, fits as it is.
void OgraniczTekst(QPlainTextEdit* pole, int bajtow);
void OgraniczTekst(QLineEdit* pole, int bajtow);

// A push button that Enter in a text field does not press.
QPushButton* Przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic);
// The dialog's buttons in a row at its right.
QHBoxLayout* RzadPrzyciskow(std::initializer_list<QPushButton*> przyciski);

// The save-file question (gui/plikzapisu.h) with the form's title, filter
// ("Pliki HTML" and "*.html") and default suffix; empty when cancelled.
QString ZapiszJako(QWidget* rodzic, const QString& tytul, const QString& filtr, const QString& przyrostek);

// Small controls of the dialogs' forms: a note of a fixed height, a named
// check box, a number box with its range, a wrapped hint (named or not),
// and a row of labelled controls (a null label puts the control alone)
// ending in a stretch.
QPlainTextEdit* Notatka(const char* nazwa, int wysokosc, QWidget* rodzic);
QCheckBox* Pole(const QString& tekst, const char* nazwa, QWidget* rodzic);
QSpinBox* Liczba(const char* nazwa, int od, int doWart, QWidget* rodzic);
QLabel* Podpowiedz(const char* nazwa, const QString& tekst, QWidget* rodzic);
QLabel* Podpowiedz(const QString& tekst, QWidget* rodzic);
QHBoxLayout* Wiersz(std::initializer_list<std::pair<const char*, QWidget*>> pola, QWidget* rodzic);

}  // namespace PublikacjaUi
