// A window that previews keys: its handler sees a key before the focused
// control, once, however far the key climbs; what it leaves reaches the
// control unchanged; a dialog it opens keeps its own keys.

#include "gui/podgladklawiszy.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace {

// A control that takes no key at all: every key climbs to its parents.
class TGluchy : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};

struct TOkno {
    QWidget okno;
    QLineEdit* pole = new QLineEdit(&okno);
    TGluchy* gluchy = new TGluchy;
    std::vector<int> widziane;
    std::vector<QWidget*> cele;
    TPodgladKlawiszy podglad{okno, [this](QKeyEvent& k) {
                                 widziane.push_back(k.key());
                                 cele.push_back(podglad.Cel());
                                 return k.key() == Qt::Key_Escape || k.key() == Qt::Key_Plus;
                             }};
    TOkno()
    {
        auto* u = new QVBoxLayout(&okno);
        u->addWidget(pole);
        u->addWidget(gluchy);
        gluchy->setFocusPolicy(Qt::StrongFocus);
        okno.show();
    }
};

}  // namespace

TEST(PodgladKlawiszy, TheWindowTakesItsKeysFirstAndLeavesTheRestToTheControl)
{
    TOkno o;
    o.pole->setFocus();
    QTest::keyClicks(o.pole, QStringLiteral("a+b"));
    QTest::keyClick(o.pole, Qt::Key_Escape);
    // '+' and Esc consumed; the letters typed as they were
    EXPECT_EQ(o.pole->text(), QStringLiteral("ab"));
    EXPECT_EQ(o.widziane, (std::vector<int>{Qt::Key_A, Qt::Key_Plus, Qt::Key_B, Qt::Key_Escape}));
}

TEST(PodgladKlawiszy, AKeyTheControlIgnoresIsSeenOnceOnItsWayUp)
{
    TOkno o;
    o.gluchy->setFocus();
    QTest::keyClick(o.gluchy, Qt::Key_X);
    QTest::keyClick(o.gluchy, Qt::Key_X);
    EXPECT_EQ(o.widziane, (std::vector<int>{Qt::Key_X, Qt::Key_X}));
    // sent to the window itself, as when nothing in it has the focus
    QTest::keyClick(&o.okno, Qt::Key_Y);
    EXPECT_EQ(o.widziane.size(), 3u);
    // the handler is told where each key was aimed, not where it climbed to
    EXPECT_EQ(o.cele, (std::vector<QWidget*>{o.gluchy, o.gluchy, &o.okno}));
    EXPECT_EQ(o.podglad.Cel(), nullptr);
}

TEST(PodgladKlawiszy, ADialogOfTheWindowKeepsItsOwnKeys)
{
    TOkno o;
    QDialog d(&o.okno);
    auto* pole = new QLineEdit(&d);
    d.show();
    QTest::keyClicks(pole, QStringLiteral("+x"));
    EXPECT_EQ(pole->text(), QStringLiteral("+x"));
    EXPECT_TRUE(o.widziane.empty());
}
