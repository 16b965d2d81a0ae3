// Message boxes that list failures: a long list keeps the box and its
// buttons on the screen, the first lines and the count in its text and
// every line in its details; a short one shows as it always did.

#include "gui/komunikat.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include <memory>

namespace {

QString Nieudane(int ile)
{
    QStringList w;
    w << QStringLiteral("Nie udało się zapisać %1 stron z planami:").arg(ile);
    for (int i = 1; i <= ile; ++i)
        w << QStringLiteral("Nie udało się zapisać pliku „/home/planista/Dokumenty/Plan zajęć 2025/publikacja/"
                            "nauczyciele/n%1.html”: brak dostępu do pliku lub folderu.")
                 .arg(i);
    return w.join(QLatin1Char('\n'));
}

// What a box showed and how it sat on its screen.
struct TWidok {
    QString Tekst;
    QString Szczegoly;
    QMessageBox::Icon Ikona = QMessageBox::NoIcon;
    bool Miesci = false;              // the frame and the buttons within the screen's free area
    bool MiesciZeSzczegolami = true;  // the same with the details open
};

bool NaEkranie(QMessageBox& box)
{
    const QRect obszar = box.screen()->availableGeometry();
    if (box.frameGeometry().height() > obszar.height() || !obszar.contains(box.frameGeometry()))
        return false;
    for (QAbstractButton* b : box.buttons())
        if (b->isVisible() && !obszar.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
            return false;
    return true;
}

TWidok Pokaz(const QString& tekst)
{
    auto widok = std::make_shared<TWidok>();
    NaModalnymOknie<QMessageBox>([widok](QMessageBox* box) {
        widok->Tekst = box->text();
        widok->Szczegoly = box->detailedText();
        widok->Ikona = box->icon();
        widok->Miesci = NaEkranie(*box);
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole) {
                b->click();  // "Show Details..."
                widok->MiesciZeSzczegolami = NaEkranie(*box);
            }
        box->accept();
    });
    PokazKomunikat(nullptr, QMessageBox::Warning, QStringLiteral("Publikacja planów"), tekst);
    return *widok;
}

TEST(Message, AShortListShowsAsItIsWithoutDetails)
{
    for (const QString& tekst : {QStringLiteral("Nie udało się zapisać pliku „/tmp/a.html”: brak miejsca na dysku."),
                                 Nieudane(2), Nieudane(9), QStringLiteral("Plik „<b>.html” zawiera znaki & nawiasy")}) {
        EXPECT_EQ(TekstWidoczny(tekst), tekst);
        const TWidok w = Pokaz(tekst);
        EXPECT_EQ(w.Tekst, tekst);
        EXPECT_TRUE(w.Szczegoly.isEmpty());
        EXPECT_EQ(w.Ikona, QMessageBox::Warning);
        EXPECT_TRUE(w.Miesci);
    }
}

TEST(Message, HundredsOfFailuresKeepTheBoxOnTheScreenAndEveryLineInTheDetails)
{
    for (int ile : {10, 147, 600}) {
        const QString tekst = Nieudane(ile);
        const TWidok w = Pokaz(tekst);
        const QStringList pokazane = w.Tekst.split(QLatin1Char('\n'));
        // the heading with the count, then the first failures in order
        EXPECT_EQ(pokazane.front(), QStringLiteral("Nie udało się zapisać %1 stron z planami:").arg(ile));
        ASSERT_GE(pokazane.size(), 3);
        EXPECT_TRUE(tekst.startsWith(QStringList(pokazane.mid(0, pokazane.size() - 1)).join(QLatin1Char('\n'))));
        const int ukryte = ile + 1 - static_cast<int>(pokazane.size() - 1);
        EXPECT_EQ(pokazane.back(), QStringLiteral("… i jeszcze %1 – cała lista w szczegółach.").arg(ukryte));
        EXPECT_EQ(w.Szczegoly, tekst);
        EXPECT_TRUE(w.Miesci) << ile;
        EXPECT_TRUE(w.MiesciZeSzczegolami) << ile;
    }
    EXPECT_EQ(TekstWidoczny(Nieudane(147)).count(QLatin1Char('\n')), kWierszyKomunikatu);
}

TEST(Message, OneEndlessLineIsCutToTheScreenAndKeptWholeInTheDetails)
{
    const QString tekst = QStringLiteral("Nie udało się zapisać pliku „/") + QString(20000, QLatin1Char('x')) +
                          QStringLiteral("”: za długa nazwa.");
    const TWidok w = Pokaz(tekst);
    EXPECT_LT(w.Tekst.size(), tekst.size());
    EXPECT_TRUE(w.Tekst.startsWith(QStringLiteral("Nie udało się zapisać pliku „/xxx")));
    EXPECT_EQ(w.Szczegoly, tekst);
    EXPECT_TRUE(w.Miesci);
    EXPECT_TRUE(w.MiesciZeSzczegolami);
}

}  // namespace
