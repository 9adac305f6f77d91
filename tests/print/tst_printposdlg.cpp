/*
 * Tests TOKHelpDlg, the position dialog. Opened with printmsg::positionSender, it shows the
 * offsets of the paper in use in UpDown3 and UpDown4: xMove1/yMove1 for A4, xMove2/yMove2 for
 * GB607. Each arrow step writes straight into the state and stops at ±50, while typed text does
 * not store. The check box toggles ShowList position 1, either of these changes enables OK, and
 * Cancel leaves stored values in place. Opened by any other sender, the dialog keeps its design
 * caption and shows 0.
 */
#include "print/printmessages.h"
#include "print/printposdlg.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace {

// A click on the up or down arrow of an offset box.
void clickArrow(QSpinBox* box, bool up) {
    // The style option lets subControlRect return the arrow's rectangle in the current style, so
    // the click lands on the real arrow and goes through the same path as a user's click.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                     up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

} // namespace

class TestPrintPosDlg : public QObject {
    Q_OBJECT

private slots:
    // The dialog shows and changes the offsets of the paper in use.
    void offsetsOfThePaper_data() {
        QTest::addColumn<QString>("paper");
        QTest::newRow("A4") << "A4";
        QTest::newRow("GB607") << "GB607";
    }
    void offsetsOfThePaper() {
        QFETCH(QString, paper);
        StateFixture b;
        b.s.com.PaperName = paper;
        b.s.com.xMove1 = 3;
        b.s.com.yMove1 = -4;
        b.s.com.xMove2 = 7;
        b.s.com.yMove2 = -8;
        const bool a4 = paper == QLatin1String("A4");
        TOKHelpDlg dlg(b.s, printmsg::positionSender);
        QCOMPARE(dlg.windowTitle(), printmsg::positionCaption);
        QCOMPARE(dlg.UpDown3->value(), a4 ? 3 : 7);
        QCOMPARE(dlg.UpDown4->value(), a4 ? -4 : -8);
        dlg.show();
        clickArrow(dlg.UpDown3, true);
        clickArrow(dlg.UpDown4, false);
        const QList<int> offsets{b.s.com.xMove1, b.s.com.yMove1, b.s.com.xMove2, b.s.com.yMove2};
        // A4: x 3→4 and y −4→−5 in set 1; GB607: 7→8 and −8→−9 in set 2; the other set stays as it
        // was.
        QCOMPARE(offsets, a4 ? QList<int>({4, -5, 7, -8}) : QList<int>({3, -4, 8, -9}));
    }

    void arrowsStopAtFifty_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("stored");
        // 50 up and −50 down stay put, while 49 up reaches 50, so both the box and the stored
        // value are held to −50..50.
        QTest::newRow("up at 50") << 50 << true << 50;
        QTest::newRow("down at -50") << -50 << false << -50;
        QTest::newRow("up at 49") << 49 << true << 50;
    }
    void arrowsStopAtFifty() {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, stored);
        StateFixture b;
        b.s.com.PaperName = QStringLiteral("A4");
        b.s.com.xMove1 = start;
        TOKHelpDlg dlg(b.s, printmsg::positionSender);
        QTest::keyClick(dlg.UpDown3, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(b.s.com.xMove1, stored);
        QCOMPARE(dlg.UpDown3->value(), stored);
    }

    // Only arrows and the check box store, and they enable OK; Cancel keeps what they stored.
    void storesAtOnce() {
        StateFixture b;
        b.s.com.PaperName = QStringLiteral("A4");
        b.s.com.setShow(1, u'0');
        TOKHelpDlg dlg(b.s, printmsg::positionSender);
        dlg.show();
        QVERIFY(!dlg.OKButton->isEnabled());
        QCOMPARE(dlg.OKButton->text(), QStringLiteral("摘要"));
        dlg.UpDown3->selectAll();
        // The box shows 20, but xMove1 stays 0 and OK stays disabled: typing does not store.
        QTest::keyClicks(dlg.UpDown3, QStringLiteral("20"));
        QCOMPARE(dlg.UpDown3->value(), 20);
        QCOMPARE(b.s.com.xMove1, 0);
        QVERIFY(!dlg.OKButton->isEnabled());

        // A check box click writes position 1 at once and enables OK.
        dlg.CheckBox1->click();
        QCOMPARE(b.s.com.show(1), QChar(u'1'));
        QVERIFY(dlg.OKButton->isEnabled());
        dlg.CheckBox1->click();
        QCOMPARE(b.s.com.show(1), QChar(u'0'));

        clickArrow(dlg.UpDown4, true);
        QCOMPARE(b.s.com.yMove1, 1);
        // Cancel rejects the dialog, but the yMove1 stored by the arrow stays.
        dlg.CancelButton->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(b.s.com.yMove1, 1);
    }

    void okClosesWithOk() {
        StateFixture b;
        TOKHelpDlg dlg(b.s, printmsg::positionSender);
        // The Up key steps the box the same way an arrow click does, which enables OK.
        QTest::keyClick(dlg.UpDown3, Qt::Key_Up);
        dlg.OKButton->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void otherSendersKeepTheDesignCaption() {
        StateFixture b;
        b.s.com.xMove1 = 9;
        // xMove1 is 9, yet the box shows 0 for this sender.
        TOKHelpDlg dlg(b.s, QStringLiteral("HelpOnClick"));
        QCOMPARE(dlg.windowTitle(), printmsg::positionDesignCaption);
        QCOMPARE(dlg.UpDown3->value(), 0);
    }
};

CASHBOOK_TEST(TestPrintPosDlg)
#include "tst_printposdlg.moc"
