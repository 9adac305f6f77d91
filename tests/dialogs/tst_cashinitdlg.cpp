/*
 * Tests the options dialog TCashInitDlg by building it from an OptionsRequest whose ComRec the
 * Dialog helper fills, driving its controls by object name, and checking the OptionsResult read
 * after OK or Cancel. The helper also records every message, font preview and help topic the
 * dialog reports through the request's callbacks, so a test can check what the user was told as
 * well as what was stored. The cases cover each control's ComList position, the opening page and
 * its help topics, the paper-specific font rules, per-paper offsets, the new-era date check, era
 * year arithmetic, the backup controls, live font previews, and the size box locked after a scale
 * change.
 */
#include "dialogs/cashinitdlg.h"
#include "dialogs/options.h"
#include "dialogs/optionsmessages.h"
#include "dialogs/radiogroup.h"

#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// The ComList a Dialog built without an options string is expected to hand back;
// offsetsCountAtOnce compares the Cancel result against it to show that Cancel left every position
// untouched.
const QString kDefaults = QStringLiteral("11000000000000200020000000000");

// The options dialog over settings of our own, the messages and previews it gives recorded.
struct Dialog {
    // Every text passed to request.inform, in the order the dialog sent it.
    QStringList shown;
    // One entry per request.preview call; fontChoicesShowAtOnce counts these to prove each font
    // choice is shown at once.
    QList<FontPreview> previews;
    // Topic numbers passed to request.help, one per press of the help button.
    QList<int> topics;
    // Kept as a member so a test can change it and build a second dialog from it, as
    // sizesWaitForARestartAfterTheScaleChanged does; that dialog reports into these same lists.
    OptionsRequest request;
    std::unique_ptr<TCashInitDlg> dlg;

    // "6=1,4=1": ComList positions set before the dialog opens.
    explicit Dialog(const QString& options = {}, const std::function<void(ComRec&)>& setup = {},
                    const QString& senderStr = {}) {
        // Name and size are set before the options and setup run, so 12 is the starting size the
        // font tests expect unless setup overrides it.
        ComRec& com = request.com;
        com.FoName = QStringLiteral("IPAGothic");
        com.FoSize = 12;
        // Each comma-separated item is "position=value": the left side becomes the 1-based
        // position and the first character after '=' the value, so "4=1" calls setOption(4, '1');
        // an empty string gives no items.
        for (const QString& item : options.split(u',', Qt::SkipEmptyParts))
            com.setOption(item.section(u'=', 0, 0).toInt(), item.section(u'=', 1).at(0));
        // Runs after the options, so setup has the last word on any field it touches.
        if (setup)
            setup(com);
        request.senderStr = senderStr;
        // A fixed year makes the era arithmetic repeatable: with jpSeireki 2000 the year box reads
        // 2026 - 2000 = 26.
        request.currentYear = 2026;
        // The callbacks capture this, so everything the dialog reports ends up in this object's
        // lists.
        request.inform = [this](const QString& text) { shown << text; };
        request.preview = [this](const FontPreview& p) { previews << p; };
        request.help = [this](int topic) { topics << topic; };
        // Built last, once the request is complete, because the constructor itself may already
        // report; standardInputModeTellsAboutMinusAmounts expects a message from opening alone.
        dlg = std::make_unique<TCashInitDlg>(request);
    }

    // Looks up a control by object name and stops the whole run with qFatal if it is absent, so a
    // renamed control fails loudly instead of dereferencing null.
    template <typename W> W* find(const QString& name) {
        W* w = dlg->findChild<W*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Clicks the index-th button of a RadioGroup, so its click handlers run just as they do for a
    // user.
    void choose(const QString& group, int index) { find<RadioGroup>(group)->button(index)->click(); }
    // Chooses a box's entry the way the user does.
    void pick(const QString& box, const QString& text) {
        auto* b = find<QComboBox>(box);
        // setCurrentIndex alone does not emit activated, and the dialog's handlers react to
        // activated, so the signal is emitted by hand afterwards.
        b->setCurrentIndex(b->findText(text));
        emit b->activated(b->currentIndex());
    }
    // Sets the text and then presses Return in the edit; eraNameSetsTheYear relies on Return
    // applying the era without accepting the dialog.
    void type(const QString& edit, const QString& text) {
        auto* e = find<QLineEdit>(edit);
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The result is read after the click so it reflects whatever the button's handler stored.
    OptionsResult ok() {
        find<QPushButton>(QStringLiteral("OKBtn"))->click();
        return dlg->optionsResult();
    }
    OptionsResult cancel() {
        find<QPushButton>(QStringLiteral("CancelBtn"))->click();
        return dlg->optionsResult();
    }
};

} // namespace

class TestCashInitDlg : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot, so all dialogs built later can resolve kFixedSheetFont.
    void initTestCase() {
        // The program lets the Windows names stand for the IPA fonts.
        QFont::insertSubstitution(kFixedSheetFont, QStringLiteral("IPAGothic"));
    }

    // Each control writes its own ComList position and no other.
    void controlsWriteTheirOption_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("item"); // -1: a check box, ticked
        QTest::addColumn<int>("position");
        QTest::addColumn<QChar>("stored");
        // A row names the control, the button to choose (-1 to tick a check box), the 1-based
        // ComList position it writes and the character expected there; for example RadioGroup3
        // button 2 must put '2' at position 3.
        const struct {
            const char* preset;
            const char* control;
            int item;
            int position;
            char16_t stored;
        } rows[] = {
            {"", "RadioGroup1", 0, 1, u'0'},     {"", "RadioGroup3", 2, 3, u'2'},
            {"", "RadioGroup11", 1, 10, u'1'},   {"", "RadioGroup10", 1, 9, u'1'},
            {"", "ZandakaChkBox", -1, 16, u'1'}, {"", "GetujiKeisanBox", -1, 22, u'1'},
            {"", "RadioGroup2", 1, 6, u'1'},     {"", "RadioGroup7", 1, 7, u'1'},
            {"", "RadioGroup15", 2, 18, u'2'},   {"", "RadioGroup12", 1, 11, u'1'},
            {"", "RadioGroup9", 1, 8, u'1'},     {"", "RadioGroup13", 0, 15, u'0'},
            {"", "RadioGroup14", 1, 17, u'1'},   {"", "CheckBox1", -1, 12, u'1'},
            {"", "CheckBox2", -1, 13, u'1'},     {"", "CheckBox3", -1, 14, u'1'},
            {"", "FontEriaGroup", 1, 23, u'1'},  {"", "RadioGroup4", 0, 2, u'0'},
            {"", "RadioGroup5", 1, 4, u'1'},     {"4=1", "RadioGroup6", 1, 5, u'1'},
        };
        // Rows are named after the control, so a failure names it. RadioGroup6 needs preset "4=1"
        // because it stays disabled until position 4 is '1' (see backupControlsFollowTheChoices).
        for (const auto& r : rows)
            QTest::newRow(r.control) << QString::fromLatin1(r.preset) << QString::fromLatin1(r.control) << r.item
                                     << r.position << QChar(r.stored);
    }
    void controlsWriteTheirOption() {
        QFETCH(QString, preset);
        QFETCH(QString, control);
        QFETCH(int, item);
        QFETCH(int, position);
        QFETCH(QChar, stored);
        Dialog d(preset);
        // The starting ComList is copied before any click, so the expected string differs from it
        // in exactly one character.
        QString expected = d.request.com.ComList;
        if (item < 0)
            d.find<QCheckBox>(control)->click();
        else
            d.choose(control, item);
        // Positions are 1-based, so position 3 is index 2. Comparing the whole string then proves
        // that no other position moved.
        expected[position - 1] = stored;
        const OptionsResult r = d.ok();
        QVERIFY(r.ok);
        QCOMPARE(r.com.ComList, expected);
    }

    // The small help guide names the page the dialog opens on; ヘルプ opens the page's topic.
    void frontPageAndHelp_data() {
        QTest::addColumn<QString>("senderStr");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("topic");
        // An empty sender and an unknown one ("miniHelp") both open on the first page and its
        // topic.
        QTest::newRow("from the menu") << ""
                                       << "設定１" << 10067;
        QTest::newRow("input") << "InpSheet"
                               << "入力" << 10070;
        QTest::newRow("print") << "PrintSheet"
                               << "印刷" << 10071;
        QTest::newRow("font") << "FontSheet"
                              << "フォント" << 10068;
        QTest::newRow("another sender") << "miniHelp"
                                        << "設定１" << 10067;
    }
    void frontPageAndHelp() {
        QFETCH(QString, senderStr);
        QFETCH(QString, page);
        QFETCH(int, topic);
        Dialog d({}, {}, senderStr);
        QTabWidget* tabs = d.dlg->pages();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), page);
        // The first press reports the topic of the page the dialog opened on. The second, after
        // moving to the tab at index 4, must report 10069, the topic the help-topics test lists
        // for the backup page.
        d.find<QPushButton>(QStringLiteral("HelpBtn"))->click();
        tabs->setCurrentIndex(4);
        d.find<QPushButton>(QStringLiteral("HelpBtn"))->click();
        QCOMPARE(d.topics, (QList<int>{topic, 10069}));
    }

    void standardInputModeTellsAboutMinusAmounts() {
        // Position 6 is the one RadioGroup2 writes, so this opens in the mode that informs
        // kStandardInput at once and keeps RadioGroup7 disabled.
        Dialog d(QStringLiteral("6=1"));
        QCOMPARE(d.shown, QStringList{optmsg::kStandardInput});
        auto* cursor = d.find<RadioGroup>(QStringLiteral("RadioGroup7"));
        QVERIFY(!cursor->isEnabled());
        // Button 0 enables the cursor group silently; going back to button 1 disables it again and
        // repeats the message, which makes two entries in all.
        d.choose(QStringLiteral("RadioGroup2"), 0);
        QVERIFY(cursor->isEnabled());
        QCOMPARE(d.shown.size(), 1);
        d.choose(QStringLiteral("RadioGroup2"), 1);
        QVERIFY(!cursor->isEnabled());
        QCOMPARE(d.shown, (QStringList{optmsg::kStandardInput, optmsg::kStandardInput}));
    }

    // The GB607 form prints 12-point text in a fixed-pitch font.
    void gb607ForcesFixedPitchAndTwelvePoints_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("chosen");
        // A proportional font yields two messages, and the font is replaced by kFixedSheetFont; a
        // fixed-pitch font yields only the size message and keeps its name.
        QTest::newRow("proportional") << "IPAPGothic" << QStringList{optmsg::kProportionalOnGb607, optmsg::kGb607Size}
                                      << kFixedSheetFont;
        QTest::newRow("fixed pitch") << "IPAMincho" << QStringList{optmsg::kGb607Size} << "IPAMincho";
    }
    void gb607ForcesFixedPitchAndTwelvePoints() {
        QFETCH(QString, font);
        QFETCH(QStringList, messages);
        QFETCH(QString, chosen);
        // Size 10 ensures the size rule always has something to correct, and the font name decides
        // whether the pitch rule fires.
        Dialog d({}, [&](ComRec& com) {
            com.FoName = font;
            com.FoSize = 10;
        });
        // Button 1 of RadioGroup8 is the GB607 paper, as the stored PaperName confirms.
        d.choose(QStringLiteral("RadioGroup8"), 1);
        QCOMPARE(d.shown, messages);
        QCOMPARE(d.find<QComboBox>(QStringLiteral("FoNameBox"))->currentText(), chosen);
        QCOMPARE(d.find<QComboBox>(QStringLiteral("FoSizeBox"))->currentText(), QStringLiteral("12"));
        const OptionsResult r = d.ok();
        QCOMPARE(r.com.PaperName, QStringLiteral("GB607"));
        QCOMPARE(r.com.FoName, chosen);
        QCOMPARE(r.com.FoSize, 12);
    }

    void gb607RefusesOtherSizes() {
        // The dialog opens already on GB607S at size 10, so the size box is corrected to 12
        // without any message.
        Dialog d({}, [](ComRec& com) {
            com.PaperName = QStringLiteral("GB607S");
            com.FoSize = 10;
        });
        QVERIFY(d.shown.isEmpty()); // opening says nothing
        QCOMPARE(d.find<QComboBox>(QStringLiteral("FoSizeBox"))->currentText(), QStringLiteral("12"));
        // The refused pick is answered with kGb607Size, the box falls back to 12, and no preview
        // is sent for a size that was not accepted.
        d.pick(QStringLiteral("FoSizeBox"), QStringLiteral("14"));
        QCOMPARE(d.shown, QStringList{optmsg::kGb607Size});
        QCOMPARE(d.find<QComboBox>(QStringLiteral("FoSizeBox"))->currentText(), QStringLiteral("12"));
        QVERIFY(d.previews.isEmpty());
        const OptionsResult r = d.ok();
        QCOMPARE(r.com.FoSize, 12);
        QCOMPARE(r.com.PaperName, QStringLiteral("GB607S")); // the paper was not changed
    }

    // Each paper has its offsets; they are stored as they change, and Cancel keeps them.
    void offsetsCountAtOnce() {
        // xMove2 and yMove2 belong to the paper chosen by button 1 of RadioGroup8; the spin boxes
        // always show the current paper's pair.
        Dialog d({}, [](ComRec& com) {
            com.xMove2 = 7;
            com.yMove2 = -3;
        });
        auto* x = d.find<QSpinBox>(QStringLiteral("UpDown3"));
        auto* y = d.find<QSpinBox>(QStringLiteral("UpDown4"));
        // On A4 this stores xMove1 = 5 at once. Switching paper then loads 7 and -3, and -50 goes
        // to yMove2.
        x->setValue(5);
        d.choose(QStringLiteral("RadioGroup8"), 1);
        QCOMPARE(x->value(), 7);
        QCOMPARE(y->value(), -3);
        y->setValue(-50);
        // Cancel reports ok false but still carries the offsets already stored (5, 0, 7, -50),
        // while PaperName returns to A4 and ComList to kDefaults.
        const OptionsResult r = d.cancel();
        QVERIFY(!r.ok);
        QCOMPARE(r.com.xMove1, 5);
        QCOMPARE(r.com.yMove1, 0);
        QCOMPARE(r.com.xMove2, 7);
        QCOMPARE(r.com.yMove2, -50);
        QCOMPARE(r.com.PaperName, QStringLiteral("A4"));
        QCOMPARE(r.com.ComList, kDefaults);
    }

    void newEraDateMustBeEightDigits_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("seven digits") << "2019050" << false;
        QTest::newRow("eight digits") << "20190601" << true;
    }
    void newEraDateMustBeEightDigits() {
        QFETCH(QString, date);
        QFETCH(bool, accepted);
        Dialog d;
        // The date is entered while another page is current (index 3), so the refusal path must
        // also move the pages.
        d.find<QLineEdit>(QStringLiteral("newGenBox"))->setText(date);
        d.dlg->pages()->setCurrentIndex(3);
        // An accepted date is stored in jpToday as the number 20190601. A refused one shows
        // kNewEraDate once, leaves the dialog not accepted and brings page 0 to the front.
        const OptionsResult r = d.ok();
        QCOMPARE(r.ok, accepted);
        QCOMPARE(d.dlg->result() == QDialog::Accepted, accepted);
        QCOMPARE(d.shown, accepted ? QStringList() : QStringList{optmsg::kNewEraDate});
        if (accepted)
            QCOMPARE(r.com.jpToday, 20190601);
        else
            QCOMPARE(d.dlg->pages()->currentIndex(), 0);
    }

    // The era name decides the year the era year box counts from.
    void eraNameSetsTheYear() {
        // jpSeireki 2000 gives an era year of 2026 - 2000 = 26 at opening.
        Dialog d({}, [](ComRec& com) { com.jpSeireki = 2000; });
        d.dlg->show();
        auto* nen = d.find<QLineEdit>(QStringLiteral("NenBox"));
        QCOMPARE(nen->text(), QStringLiteral("26"));
        d.type(QStringLiteral("nengouBox"), QStringLiteral("令和"));
        QCOMPARE(nen->text(), QStringLiteral("8"));    // 2026 - 2018
        QVERIFY(d.dlg->result() != QDialog::Accepted); // Enter applies the era, it does not press OK
        // Cancel still returns jpSeireki 2018, so the era base is written when Return is pressed,
        // not when OK is clicked.
        QCOMPARE(d.cancel().com.jpSeireki, 2018);      // stored at once

        // A fresh dialog: 平成 sets the base to 1988, so the box shows 2026 - 1988 = 38, and OK
        // stores both name and base.
        Dialog heisei;
        heisei.type(QStringLiteral("nengouBox"), QStringLiteral("平成"));
        QCOMPARE(heisei.find<QLineEdit>(QStringLiteral("NenBox"))->text(), QStringLiteral("38"));
        const OptionsResult r = heisei.ok();
        QCOMPARE(r.com.jpNengou, QStringLiteral("平成"));
        QCOMPARE(r.com.jpSeireki, 1988);
    }

    void backupControlsFollowTheChoices() {
        Dialog d;
        auto* method = d.find<RadioGroup>(QStringLiteral("RadioGroup6"));
        auto* interval = d.find<QSpinBox>(QStringLiteral("Edit1"));
        auto* label = d.find<QLabel>(QStringLiteral("Label1"));
        // The method group and the interval stay disabled until button 1 of RadioGroup5 is chosen;
        // the label's unit then follows RadioGroup6, minutes for one choice and seconds for the
        // other.
        QVERIFY(!method->isEnabled());
        QVERIFY(!interval->isEnabled());
        d.choose(QStringLiteral("RadioGroup5"), 1);
        QVERIFY(method->isEnabled());
        QVERIFY(interval->isEnabled());
        QCOMPARE(label->text(), QStringLiteral("分後にバックアップします。"));
        d.choose(QStringLiteral("RadioGroup6"), 1);
        QCOMPARE(label->text(), QStringLiteral("秒後にバックアップします。"));
        interval->setValue(45);
        const OptionsResult r = d.ok();
        QCOMPARE(r.com.bakTime, 45);
        // mid(3, 2) covers indexes 3 and 4, that is positions 4 and 5, the ones RadioGroup5 and
        // RadioGroup6 write in the rows table; both must be '1'.
        QCOMPARE(r.com.ComList.mid(3, 2), QStringLiteral("11"));
    }

    // Every font choice shows on the sheet at once; only OK keeps it.
    void fontChoicesShowAtOnce() {
        Dialog d;
        // Each pick or choice sends exactly one preview: the name change still at size 12, the
        // size change at 14 for the sheet only, and the FontEriaGroup change with wholeWindow set.
        d.pick(QStringLiteral("FoNameBox"), QStringLiteral("IPAMincho"));
        d.pick(QStringLiteral("FoSizeBox"), QStringLiteral("14"));
        d.choose(QStringLiteral("FontEriaGroup"), 1);
        QCOMPARE(d.previews.size(), 3);
        QCOMPARE(d.previews.at(0).name, QStringLiteral("IPAMincho"));
        QCOMPARE(d.previews.at(0).size, 12);
        QCOMPARE(d.previews.at(1).size, 14);
        QVERIFY(!d.previews.at(1).wholeWindow);
        QVERIFY(d.previews.at(2).wholeWindow);
        const OptionsResult r = d.ok();
        QCOMPARE(r.com.FoName, QStringLiteral("IPAMincho"));
        QCOMPARE(r.com.FoSize, 14);

        Dialog cancelled;
        // The size-9 pick is previewed, but Cancel hands back the starting size 12.
        cancelled.pick(QStringLiteral("FoSizeBox"), QStringLiteral("9"));
        QCOMPARE(cancelled.cancel().com.FoSize, 12);
    }

    void sizesWaitForARestartAfterTheScaleChanged() {
        // d.dlg is built before scaleChanged is set and with no options, so it reports nothing;
        // every message in d.shown comes from the second dialog built from the changed request.
        Dialog d({}, [](ComRec&) {});
        d.request.scaleChanged = true;
        TCashInitDlg dlg(d.request);
        auto* sizes = dlg.findChild<QComboBox*>(QStringLiteral("FoSizeBox"));
        // Merely moving the pointer onto the size box is enough to disable it and inform
        // kScaleChanged once.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(sizes, &enter);
        QVERIFY(!sizes->isEnabled());
        QCOMPARE(d.shown, QStringList{optmsg::kScaleChanged});
    }
};

CASHBOOK_TEST(TestCashInitDlg)
#include "tst_cashinitdlg.moc"
