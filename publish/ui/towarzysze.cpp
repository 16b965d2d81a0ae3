/*
 * Helpers for companion windows: closing one without its release callback, fixing lone-CR line
 * breaks, a flat tool button that takes no focus, and switching stay-on-top.
 */
#include "publish/ui/towarzysze.h"

#include <QToolButton>
#include <QWidget>

void ZamknijTowarzysza(QWidget& okno, TTowarzysze& tow)
{
    if (!okno.isVisible())
        return;
    // While close() runs, ZwolnijTowarzysza skips Zwolnij.
    tow.Zamykane = true;
    okno.close();
    tow.Zamykane = false;
}

void ZwolnijTowarzysza(TTowarzysze& tow, TRodzajPomocniczego rodzaj)
{
    if (!tow.Zamykane && tow.Zwolnij)
        tow.Zwolnij(rodzaj);
}

QString ZlamaniaLinii(QString t)
{
    // ++i steps over the inserted LF; for example, "a\rb" becomes "a\r\nb".
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QChar('\r') && (i + 1 >= t.size() || t[i + 1] != QChar('\n')))
            t.insert(++i, QChar('\n'));
    return t;
}

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& podpowiedz, const QString& napis)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setText(napis);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void NaWierzchu(QWidget* okno, bool tak)
{
    // Returns early when the flag already matches, so the window is not hidden needlessly.
    if (okno->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == tak)
        return;
    // changing the flags hides a shown window
    const bool widoczne = okno->isVisible();
    okno->setWindowFlag(Qt::WindowStaysOnTopHint, tak);
    if (widoczne)
        okno->show();
}
