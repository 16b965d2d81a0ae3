#include "gui/plikzapisu.h"

#include "model/pliki.h"

#include <QFileDialog>
#include <QFileInfo>

QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr, const QString& przyrostek,
                     const QString& poczatkowy)
{
    QFileDialog d(rodzic, tytul);
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(filtr);
    d.setDefaultSuffix(przyrostek);
    if (!poczatkowy.isEmpty()) {
        const QFileInfo fi(poczatkowy);
        if (poczatkowy.contains(QLatin1Char('/')))
            d.setDirectory(fi.absolutePath());
        d.selectFile(fi.fileName());
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return NazwaZDialogu(d.selectedFiles().constFirst());
}
