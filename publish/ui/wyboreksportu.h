#pragma once
// Controls the export dialogs share: a captioned group of exclusive choices
// (the form's radio group, named as the form names it) and a colour square
// that opens the colour dialog on a click.

#include "model/tekstoczka.h"

#include <QGroupBox>
#include <QToolButton>

class QButtonGroup;
class QRadioButton;

class TGrupaWyboru : public QGroupBox {
    Q_OBJECT
public:
    TGrupaWyboru(const char* nazwa, const QString& tytul, const QStringList& pozycje, QWidget* parent = nullptr);

    int Indeks() const;
    // An index outside the items is ignored.
    void UstawIndeks(int i);
    QRadioButton* Przycisk(int i) const;
    int Ile() const { return static_cast<int>(przyciski_.size()); }

signals:
    void Zmieniono(int indeks);

private:
    QButtonGroup* grupa_;
    std::vector<QRadioButton*> przyciski_;
};

class TKwadratKoloru : public QToolButton {
    Q_OBJECT
public:
    TKwadratKoloru(const char* nazwa, const QString& podpis, TColor kolor, QWidget* parent = nullptr);

    TColor Kolor() const { return kolor_; }
    void UstawKolor(TColor k);

private:
    void Wybierz();

    TColor kolor_;
    QString podpis_;
};
