/*
 * Tests the install dialog that offers a text size for the sheet. choices builds the dialog from a
 * screen ppi and the machine's point size, then checks the size radio group's captions, whether it
 * is enabled, which entry is selected, the sample label's size and chosenSize. firstStart runs the
 * real start-up through StartFixture. It answers the first-run prompt by building the dialog from
 * the request, optionally clicking an entry and rejecting the dialog, then checks that the size
 * reaches the settings and the sheet font.
 */
#include "core/startup.h"
#include "dialogs/installdlg.h"
#include "dialogs/radiogroup.h"

#include "tests/core/startfixture.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Collects the captions in button index order, so a row's whole expected list can be compared in
// one step.
QStringList captionsOf(const RadioGroup* group) {
    QStringList captions;
    for (int i = 0; i < group->count(); ++i)
        captions << group->button(i)->text();
    return captions;
}

// The label named Label1 serves as the sample text, so its point size is the size the dialog is
// showing.
int sampleSize(const TInstallDlg& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("Label1"))->font().pointSize();
}

} // namespace

class TestInstallDlg : public QObject {
    Q_OBJECT

private slots:
    // The sizes offered follow the screen and the machine's own text size.
    void choices_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("machineSize");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shownSize");
        // At 96 ppi the group is disabled with its third entry selected, so the sample and the
        // chosen size are 12 even though the machine uses 9.
        QTest::newRow("96 ppi") << 96 << 9 << QStringList{"現在のサイズ", "標準(9P)", "大きめ(12P)"} << false << 2
                                << 12;
        QTest::newRow("120 ppi, 12 points")
            << 120 << 12 << QStringList{"現在のサイズ(12P)", "小さめ(9P)", "少し大きめ(10P)"} << true << 0 << 12;
        QTest::newRow("120 ppi, 9 points")
            << 120 << 9 << QStringList{"現在のサイズ(9P)", "少し大きめ(10P)", "大きめ(12P)"} << true << 0 << 9;
        QTest::newRow("120 ppi, 11 points")
            << 120 << 11 << QStringList{"現在のサイズ(11P)", "小さめ(9P)", "大きめ(12P)"} << true << 0 << 11;
        // At 144 ppi only the current size is offered and the group stays disabled.
        QTest::newRow("144 ppi, 14 points") << 144 << 14 << QStringList{"現在のサイズ(14P)"} << false << 0 << 14;
    }
    void choices() {
        QFETCH(int, ppi);
        QFETCH(int, machineSize);
        QFETCH(QStringList, captions);
        QFETCH(bool, enabled);
        QFETCH(int, selected);
        QFETCH(int, shownSize);
        TInstallDlg dialog({ppi, machineSize});
        const auto* sizes = dialog.findChild<RadioGroup*>(QStringLiteral("RadioGroup3"));
        QCOMPARE(captionsOf(sizes), captions);
        QCOMPARE(sizes->isEnabled(), enabled);
        QCOMPARE(sizes->index(), selected);
        QCOMPARE(sampleSize(dialog), shownSize);
        QCOMPARE(dialog.chosenSize(), shownSize);
    }

    // The start-up shows the dialog with the screen's pixels per inch; the sheet takes the size.
    void firstStart_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("choice"); // -1: none can be made
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("sheetSize");
        QTest::newRow("96 ppi, a 9-point system") << 96 << -1 << 12 << 12;
        QTest::newRow("120 ppi, 小さめ(9P)") << 120 << 1 << 9 << 9;
    }
    void firstStart() {
        QFETCH(int, ppi);
        QFETCH(int, choice);
        QFETCH(int, sample);
        QFETCH(int, sheetSize);
        StartFixture f;
        f.shipFirstRunFiles();
        f.platform.ppi = ppi;
        // 96 ppi is paired with a 9-point window font and 120 ppi with 12, as in the choices rows:
        // at 120 ppi and 12 points, entry 1 is 小さめ(9P), so clicking it gives 9.
        f.windowFont.setPointSize(ppi == 96 ? 9 : 12);
        int shown = 0;
        f.prompter.answerFirstRun([&](const FirstRunRequest& request) {
            TInstallDlg dialog(request);
            if (choice >= 0)
                dialog.findChild<RadioGroup*>(QStringLiteral("RadioGroup3"))->button(choice)->click();
            shown = sampleSize(dialog);
            // Rejecting rather than accepting shows that chosenSize still reflects the last
            // selection.
            dialog.reject(); // closing any way keeps the size
            return FirstRunResult{dialog.chosenSize()};
        });
        // The first-run answer is installed before FormCreate, and the request is only inspected
        // after FormShow.
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        FormShow(f.s, f.windowFont);
        QCOMPARE(f.prompter.firstRunRequests().at(0).screenPpi, ppi);
        QCOMPARE(shown, sample);
        QCOMPARE(f.s.com.FoSize, sheetSize);
        QCOMPARE(f.s.sheet.font().pointSize(), sheetSize);
    }
};

CASHBOOK_TEST(TestInstallDlg)
#include "tst_installdlg.moc"
