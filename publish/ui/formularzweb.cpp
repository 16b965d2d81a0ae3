/*
 * Builds, lays out and fills the form controls shared by the HTML export dialogs, in three groups:
 * the page (title, introduction, colours, font size, encoding), the menu (colours, font size,
 * columns) and the tables (text before and after, grid, fixed size, margins). Each group's Zbuduj*
 * creates its controls and must run before its Uloz*, NaPola, ZPol or TekstyDoEksportu, which
 * dereference them. NaPola writes stored settings into the controls and ZPol reads them back for
 * storing. TekstyDoEksportu reads the texts through TekstPola instead, for the export itself.
 */
#include "publish/ui/formularzweb.h"

#include "publish/publikacjahtml.h"
#include "publish/stronahtml.h"
#include "publish/ui/polaeksportu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace PublikacjaUi {

namespace {

// the room between the font's colour and its size in a row headed "Kolor"
constexpr int kOdstepRozmiaru = 12;

}  // namespace

void TPolaStrony::ZbudujStrone(QWidget* okno, int wysokoscNotatki)
{
    Edit1 = new QLineEdit(okno);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Memo1 = Notatka("Memo1", wysokoscNotatki, okno);
    Shape1 = new TKsztaltKoloru(QStringLiteral("Shape1"), okno);
    Shape2 = new TKsztaltKoloru(QStringLiteral("Shape2"), okno);
    // The font-size box is bounded by Publikacja's minimum and maximum font size.
    Edit3 = Liczba("Edit3", Publikacja::kMinRozmiaruCzcionki, Publikacja::kMaksRozmiaruCzcionki, okno);
    RadioGroup1 = new TKodowanie(okno);
}

// With TWierszKolorow::Kolor, the two colours and the size share one row headed "Kolor", with
// kOdstepRozmiaru before the size. Otherwise Wiersz builds a row of three labelled controls. An
// optional widget row goes before the encoding choice.
QFormLayout* TPolaStrony::UlozStrone(QWidget* okno, TWierszKolorow kolory, QWidget* dodatkowe) const
{
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Tytuł"), Edit1);
    f->addRow(QStringLiteral("Wstęp"), Memo1);
    if (kolory == TWierszKolorow::Kolor) {
        auto* w = new QHBoxLayout;
        w->addWidget(Shape1);
        w->addWidget(new QLabel(QStringLiteral("Kolor czcionki"), okno));
        w->addWidget(Shape2);
        w->addSpacing(kOdstepRozmiaru);
        w->addWidget(new QLabel(QStringLiteral("Rozmiar czcionki"), okno));
        w->addWidget(Edit3);
        w->addStretch();
        f->addRow(QStringLiteral("Kolor"), w);
    } else {
        f->addRow(Wiersz({{"Kolor", Shape1}, {"Kolor czcionki", Shape2}, {"Rozmiar czcionki", Edit3}}, okno));
    }
    if (dodatkowe)
        f->addRow(dodatkowe);
    f->addRow(RadioGroup1);
    return f;
}

void TPolaStrony::NaPola(const std::string& tytul, const std::string& wstep, TColor kolor, TColor czcionka, int rozmiar,
                         int kodowanie) const
{
    UstawTekstBloku(Edit1, tytul);
    UstawTekstBloku(Memo1, wstep);
    Shape1->UstawKolor(kolor);
    Shape2->UstawKolor(czcionka);
    // QSpinBox::setValue clamps a stored size outside the range to its nearest bound.
    Edit3->setValue(rozmiar);
    RadioGroup1->UstawWybor(kodowanie);
}

void TPolaStrony::ZPol(std::string& tytul, std::string& wstep, TColor& kolor, TColor& czcionka, std::int32_t& rozmiar,
                       std::int32_t& kodowanie) const
{
    tytul = TekstBloku(Edit1);
    wstep = TekstBloku(Memo1);
    kolor = Shape1->Kolor();
    czcionka = Shape2->Kolor();
    // The spin box's int is stored in the int32_t field.
    rozmiar = Edit3->value();
    kodowanie = RadioGroup1->Wybor();
}

void TPolaStrony::TekstyDoEksportu(std::string& tytul, std::string& wstep) const
{
    // The title is read from the single-line text with TekstPola, not with TekstBloku as ZPol
    // does.
    tytul = TekstPola(Edit1->text());
    wstep = TekstPola(Memo1);
}

void TPolaMenu::ZbudujMenu(QWidget* okno)
{
    Shape4 = new TKsztaltKoloru(QStringLiteral("Shape4"), okno);
    Shape5 = new TKsztaltKoloru(QStringLiteral("Shape5"), okno);
    Edit4 = Liczba("Edit4", Publikacja::kMinRozmiaruCzcionki, Publikacja::kMaksRozmiaruCzcionki, okno);
    // The column count is bounded by kMinLinkow and kMaksLinkow.
    Edit5 = Liczba("Edit5", Publikacja::kMinLinkow, Publikacja::kMaksLinkow, okno);
}

QGroupBox* TPolaMenu::UlozMenu(QWidget* okno) const
{
    auto* menu = new QGroupBox(QStringLiteral("Menu"), okno);
    auto* l = new QVBoxLayout(menu);
    l->addLayout(Wiersz({{"Kolor", Shape4}, {"Kolor aktywny", Shape5}}, menu));
    l->addLayout(Wiersz({{"Rozmiar czcionki", Edit4}, {"Ile kolumn", Edit5}}, menu));
    return menu;
}

void TPolaMenu::MenuNaPola(TColor kolor, TColor aktywny, int rozmiar, int kolumn) const
{
    Shape4->UstawKolor(kolor);
    Shape5->UstawKolor(aktywny);
    Edit4->setValue(rozmiar);
    Edit5->setValue(kolumn);
}

void TPolaMenu::MenuZPol(TColor& kolor, TColor& aktywny, std::int32_t& rozmiar, std::int32_t& kolumn) const
{
    kolor = Shape4->Kolor();
    aktywny = Shape5->Kolor();
    rozmiar = Edit4->value();
    kolumn = Edit5->value();
}

void TPolaTabel::ZbudujTabele(QWidget* okno, int wysokoscNotatki)
{
    Memo2 = Notatka("Memo2", wysokoscNotatki, okno);
    CheckBox1 = Pole(QStringLiteral("Pokazuj kratę tabeli"), "CheckBox1", okno);
    CheckBox3 = Pole(QStringLiteral("Wymuszaj rozmiar kraty (przycinaj treść w oczkach)"), "CheckBox3", okno);
    // Margins run from 0 to kMaksMarginesu, and larger stored values are clamped when set.
    Edit2 = Liczba("Edit2", 0, Publikacja::kMaksMarginesu, okno);
    Memo3 = Notatka("Memo3", wysokoscNotatki, okno);
}

// The table rows are appended to the layout passed in, which is returned so it can come straight
// from UlozStrone.
QFormLayout* TPolaTabel::UlozTabele(QFormLayout* f) const
{
    f->addRow(QStringLiteral("Przed:"), Memo2);
    f->addRow(CheckBox1);
    f->addRow(CheckBox3);
    f->addRow(QStringLiteral("Mikromarginesy w oczkach"), Edit2);
    f->addRow(QStringLiteral("Po:"), Memo3);
    return f;
}

void TPolaTabel::NaPola(const std::string& przed, bool krata, bool staly, int margines, const std::string& po) const
{
    UstawTekstBloku(Memo2, przed);
    CheckBox1->setChecked(krata);
    CheckBox3->setChecked(staly);
    // As with the sizes, a margin outside the box's range is clamped to the nearest bound.
    Edit2->setValue(margines);
    UstawTekstBloku(Memo3, po);
}

void TPolaTabel::ZPol(std::string& przed, bool& krata, bool& staly, std::int32_t& margines, std::string& po) const
{
    przed = TekstBloku(Memo2);
    krata = CheckBox1->isChecked();
    staly = CheckBox3->isChecked();
    margines = Edit2->value();
    po = TekstBloku(Memo3);
}

void TPolaTabel::TekstyDoEksportu(std::string& przed, std::string& po) const
{
    // Both texts are read with TekstPola for the export, whereas ZPol uses TekstBloku.
    przed = TekstPola(Memo2);
    po = TekstPola(Memo3);
}

}  // namespace PublikacjaUi
