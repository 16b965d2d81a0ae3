// The export dialogs, the print dialog and the page setup as they open on the screen the test
// runs on (CTest runs them on a laptop's 1366x768, 1280x800 and 1024x768 as
// well): at their natural size where the screen's free area holds it with
// the frame, no narrower than their hint where the screen is wide enough,
// and never with a row squeezed below what it needs.
#include "engine/plan.h"
#include "gui/fdruk.h"
#include "gui/fopcje.h"
#include "gui/sesja.h"
#include "publish/ui/fexcel.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/ficalendar.h"
#include "publish/ui/fplhtml.h"
#include "publish/ui/fplxml.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace {

// Whether `w` is laid out by `l` or a layout inside it.
bool WUkladzie(const QLayout* l, const QWidget* w)
{
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w || WUkladzie(it->layout(), w))
            return true;
    }
    return false;
}

// The controls a layout of the dialog squeezed below the least height it
// asks of its layout, with their heights.
std::string Sciesnione(const QWidget& okno)
{
    std::string opis;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        const QWidget* rodzic = w->parentWidget();
        if (!w->isVisible() || !rodzic || !WUkladzie(rodzic->layout(), w))
            continue;
        const int trzeba = QWidgetItem(w).minimumSize().height();
        if (w->height() < trzeba)
            opis += " " + std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\" " +
                    std::to_string(w->height()) + "<" + std::to_string(trzeba);
    }
    return opis;
}

struct TDialogi {
    Instytucja in{2, 3, 3, 2, 2, 1};
    TStanOkien okna;
    TPlan plan{in.m};
    Publikacja::TZrodloPublikacji zrodlo{in.m, plan, okna, {}};
    TSesja sesja;
    QPrinter drukarka;
    Tffhtml pisarz;
};

}  // namespace

TEST(RozmiarOkien, TheExportDialogsOpenWholeAtTheirNaturalSizeWhereTheScreenHoldsThem)
{
    TDialogi d;
    const std::function<std::unique_ptr<QDialog>()> dialogi[] = {
        [&] { return std::make_unique<Tffplhtml>(d.zrodlo, d.pisarz); },
        [&] { return std::make_unique<Tffhtml>(); },
        [&] { return std::make_unique<Tffexcel>(d.sesja); },
        [&] { return std::make_unique<Tfficalendar>(d.in.m); },
        [&] { return std::make_unique<Tffplxml>(d.sesja); },
        [&] { return std::make_unique<Tffdruk>(d.drukarka); },
        [&] { return std::make_unique<QPageSetupDialog>(&d.drukarka); },
        [&] { return std::make_unique<Tffopcje>(); },
    };
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE("the screen's free area " + std::to_string(obszar.width()) + "x" + std::to_string(obszar.height()));
    for (const auto& utworz : dialogi) {
        const std::unique_ptr<QDialog> okno = utworz();
        const std::string nazwa = okno->metaObject()->className();
        // every showing: the library sizes a dialog again each time
        for (int pokazanie = 0; pokazanie < 2; ++pokazanie) {
            SCOPED_TRACE(nazwa + (pokazanie ? ", shown again" : ""));
            okno->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get())) << "the dialog never came on screen";
            const QRect ramka = okno->frameGeometry();
            const int obramowanie = ramka.width() - okno->width();
            const QLayout* l = okno->layout();
            ASSERT_TRUE(l);
            // the natural height at the width it opened with
            const int naturalna =
                l->hasHeightForWidth() ? l->totalHeightForWidth(okno->width()) : l->totalSizeHint().height();
            if (naturalna + ramka.height() - okno->height() <= obszar.height()) {
                EXPECT_GE(okno->height(), naturalna) << "cut below its natural height";
                EXPECT_TRUE(obszar.contains(ramka)) << "the frame leaves the screen's free area";
            }
            EXPECT_GE(okno->width(), std::min(okno->sizeHint().width(), obszar.width() - obramowanie))
                << "narrower than its hint on a screen wide enough";
            EXPECT_EQ(Sciesnione(*okno), "") << "squeezed at " << okno->width() << "x" << okno->height();
            okno->hide();
        }
        // made as small as it may be
        okno->show();
        okno->resize(okno->minimumSize());
        QCoreApplication::processEvents();
        EXPECT_EQ(Sciesnione(*okno), "") << nazwa << " squeezed at its least size " << okno->width() << "x"
                                         << okno->height();
        okno->hide();
    }
}

TEST(RozmiarOkien, AWindowThatAsksForNoSizeKeepsTheOneTheLibraryGivesIt)
{
    QWidget okno;
    const QSize przed = okno.size();
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno)) << "the window never came on screen";
    EXPECT_EQ(okno.size(), przed);
}
