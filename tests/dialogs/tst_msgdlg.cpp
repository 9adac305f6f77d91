/*
 * Tests the message dialog and its helpers. BreakLabelLines is checked with a made-up width
 * function, so every break can be traced by hand. TOKCancelDlg is checked directly for its width,
 * captions and button layout. DialogPrompter is driven with a FakePlatform, and keys are queued on
 * a zero-delay timer so they reach the modal dialog. qtNameFilters turns pipe-separated filter
 * strings into Qt's name-filter form.
 */
#include "dialogs/breaklines.h"
#include "dialogs/dialogprompter.h"
#include "dialogs/msgdlg.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Every character 10 pixels wide: line breaks can be worked out by hand.
int tenEach(const QString& s) {
    // Counts UTF-16 units, so a surrogate pair measures 20, which the last breaksLines row relies
    // on.
    return int(s.size()) * 10;
}

// IPA Gothic at 16 pixels: full-width characters are 16 pixels wide.
QFont gothic16() {
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(16);
    return f;
}

// Presses a key on the message dialog once it is up (the dialog runs modally).
void pressWhenShown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A zero-delay timer only fires once an event loop runs, and the one that runs is the dialog's
    // modal loop, so the key arrives after the dialog is up.
    QTimer::singleShot(0, [key, modifiers] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        // Keys go to the focused button when there is one, so Enter acts on the button holding
        // focus.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    });
}

} // namespace

class TestMsgDlg : public QObject {
    Q_OBJECT

private slots:
    void breaksLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QString>("label");
        // At width 100 nothing wraps and the text comes back unchanged with no trailing CR, while
        // every row that wraps ends in CR.
        QTest::newRow("fits, empty lines kept") << QStringLiteral("ab\r\rcd") << 100 << QStringLiteral("ab\r\rcd");
        // a, b and c fill the 30 pixels; d overflows to 40 but stays on its line before the break,
        // giving abcd and efgh.
        QTest::newRow("overflowing character stays")
            << QStringLiteral("abcdefgh") << 30 << QStringLiteral("abcd\refgh\r");
        // Once wrapping happens, the source CR ends a line without leaving an empty one.
        QTest::newRow("double CR gives no blank line")
            << QStringLiteral("ab\r\rcd") << 30 << QStringLiteral("ab\rcd\r");
        // Normally abcd would fill the line and 。 would start the next one; because 。 may not
        // begin a line, the break moves back before d, giving abc and d。ef.
        QTest::newRow("full stop takes the character before")
            << QStringLiteral("abcd。ef") << 30 << QStringLiteral("abc\rd。ef\r");
        QTest::newRow("comma") << QStringLiteral("abcd、ef") << 30 << QStringLiteral("abc\rd、ef\r");
        QTest::newRow("question mark") << QStringLiteral("abcd？ef") << 30 << QStringLiteral("abc\rd？ef\r");
        QTest::newRow("closing paren") << QStringLiteral("abcd）ef") << 30 << QStringLiteral("abc\rd）ef\r");
        QTest::newRow("closing bracket") << QStringLiteral("abcd」ef") << 30 << QStringLiteral("abc\rd」ef\r");
        // ！ is not held back, so the ordinary break after the overflowing d stands.
        QTest::newRow("other marks may start a line")
            << QStringLiteral("abcd！ef") << 30 << QStringLiteral("abcd\r！ef\r");
        // The same rule applies after an explicit CR: b moves down so that 。 does not open the
        // second line.
        QTest::newRow("after a CR too") << QStringLiteral("ab\r。cdefg") << 30 << QStringLiteral("a\rb。cde\rfg\r");
        // The break falls before U+1F, so the parenthesised character code is not split across
        // lines.
        QTest::newRow("character code kept whole")
            << QStringLiteral("あいう（U+1F）") << 60 << QStringLiteral("あいう（\rU+1F）\r");
        // "ab" fills the 20 pixels and the two-unit character overflows, yet stays whole on the
        // first line.
        QTest::newRow("character of two units kept whole")
            << QStringLiteral("ab\U0001F370cd") << 20 << QStringLiteral("ab\U0001F370\rcd\r");
    }
    void breaksLines() {
        QFETCH(QString, text);
        QFETCH(int, maxWidth);
        QFETCH(QString, label);
        // The width function is a parameter, so these rows need no real font.
        QCOMPARE(BreakLabelLines(text, maxWidth, tenEach), label);
    }

    void sizesToTheLongestLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // A short message gives the width of 400 also seen in centresASingleOK.
        QTest::newRow("short text") << QStringLiteral("保存しました。") << 400;
        // 25 characters: 400 + icon 44 + spacer 20 = 464, plus 30.
        QTest::newRow("medium line") << QString(25, QChar(u'あ')) << 494;
        QTest::newRow("longest line wins")
            << QStringLiteral("短い\r") + QString(25, QChar(u'あ')) + QStringLiteral("\rも短い") << 494;
        // 40 characters would need 704: the dialog keeps its design width and breaks the line.
        QTest::newRow("long line") << QString(40, QChar(u'あ')) << 550;
    }
    void sizesToTheLongestLine() {
        QFETCH(QString, text);
        QFETCH(int, width);
        TOKCancelDlg dlg;
        dlg.setFont(gothic16());
        dlg.exMessageDlg2(text, MsgType::Information, MsgButton::OK, MsgDefault::OK);
        QCOMPARE(dlg.width(), width);
    }

    void breaksALongLine() {
        TOKCancelDlg dlg;
        dlg.setFont(gothic16());
        dlg.exMessageDlg2(QString(40, QChar(u'あ')), MsgType::Information, MsgButton::OK, MsgDefault::OK);
        // Text area 550 - 44 - 20 - 12 = 474, label width 462: 28 characters (448) then the 29th overflows.
        QCOMPARE(dlg.labelText(), QString(29, QChar(u'あ')) + u'\r' + QString(11, QChar(u'あ')) + u'\r');
        // Two lines in the label push the OK button below at least two 16-pixel lines.
        QVERIFY(dlg.OKButton->y() > dlg.Label1->y() + 2 * 16);
    }

    void captionsAndButtons_data() {
        QTest::addColumn<MsgType>("type");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("warning OK") << MsgType::Warning << MsgButton::OK << QStringLiteral("警告")
                                    << QStringLiteral("OK") << QStringList{"OKButton"};
        QTest::newRow("error OK") << MsgType::Error << MsgButton::OK << QStringLiteral("エラー") << QStringLiteral("OK")
                                  << QStringList{"OKButton"};
        // With Yes/No sets, the OK button is captioned はい(&Y) and acts as the Yes button.
        QTest::newRow("information yes/no") << MsgType::Information << MsgButton::YesNo << QStringLiteral("情報")
                                            << QStringLiteral("はい(&Y)") << QStringList{"OKButton", "NoButton"};
        QTest::newRow("confirmation yes/no/cancel/all")
            << MsgType::Confirmation << (MsgButton::YesNoCancel | MsgButton::All) << QStringLiteral("確認")
            << QStringLiteral("はい(&Y)") << QStringList{"OKButton", "NoButton", "CancelButton", "AllButton"};
        QTest::newRow("OK/cancel") << MsgType::Information << MsgButton::OKCancel << QStringLiteral("情報")
                                   << QStringLiteral("OK") << QStringList{"OKButton", "CancelButton"};
    }
    void captionsAndButtons() {
        QFETCH(MsgType, type);
        QFETCH(int, buttons);
        QFETCH(QString, caption);
        QFETCH(QString, okText);
        QFETCH(QStringList, visible);
        TOKCancelDlg dlg;
        dlg.exMessageDlg2(QStringLiteral("よろしいですか？"), type, buttons, MsgDefault::OK);
        QCOMPARE(dlg.windowTitle(), caption);
        QCOMPARE(dlg.OKButton->text(), okText);
        QStringList shown;
        int previousRight = -1;
        // Buttons are visited in this fixed order and hidden ones are skipped; the visible ones
        // must run left to right on one row without overlap and end inside the dialog.
        for (QPushButton* b : {dlg.OKButton, dlg.NoButton, dlg.CancelButton, dlg.AllButton}) {
            if (!b->isVisibleTo(&dlg))
                continue;
            shown << b->objectName();
            QVERIFY2(b->x() > previousRight, "buttons left to right without overlap");
            QCOMPARE(b->y(), dlg.OKButton->y());
            previousRight = b->x() + b->width();
        }
        QCOMPARE(shown, visible);
        QVERIFY(previousRight <= dlg.width());
    }

    void centresASingleOK() {
        TOKCancelDlg dlg;
        dlg.exMessageDlg2(QStringLiteral("保存しました。"), MsgType::Information, MsgButton::OK, MsgDefault::OK);
        QCOMPARE(dlg.width(), 400);
        // A lone OK is centred on the 400-pixel width, so its left edge is 200 minus half its
        // width.
        QCOMPARE(dlg.OKButton->x(), 200 - dlg.OKButton->width() / 2);
        QVERIFY(dlg.OKButton->width() >= 78);
    }

    void meiryoStartsWithAnEmptyLine() {
        TOKCancelDlg dlg;
        dlg.setFont(QFont(QStringLiteral("メイリオ")));
        dlg.exMessageDlg2(QStringLiteral("保存しました。"), MsgType::Information, MsgButton::OK, MsgDefault::OK);
        // With this font the label gains a leading CR, which the other fonts in these tests do
        // not.
        QCOMPARE(dlg.labelText(), QStringLiteral("\r保存しました。"));
    }

    void answers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<MsgDefault>("defaultButton");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Esc on a single OK")
            << MsgButton::OK << MsgDefault::OK << Qt::Key_Escape << ModalResult::mrCancel;
        QTest::newRow("Enter on OK") << MsgButton::OK << MsgDefault::OK << Qt::Key_Return << ModalResult::mrOk;
        QTest::newRow("Enter on Yes") << MsgButton::YesNo << MsgDefault::Yes << Qt::Key_Return << ModalResult::mrYes;
        // Letter keys choose their own button whatever the default is: Y gives Yes while No is the
        // default.
        QTest::newRow("Y key") << MsgButton::YesNo << MsgDefault::No << Qt::Key_Y << ModalResult::mrYes;
        QTest::newRow("N key") << MsgButton::YesNo << MsgDefault::Yes << Qt::Key_N << ModalResult::mrNo;
        QTest::newRow("Enter on default No")
            << MsgButton::YesNoCancel << MsgDefault::No << Qt::Key_Return << ModalResult::mrNo;
        QTest::newRow("Enter on default Cancel")
            << MsgButton::YesNoCancel << MsgDefault::Cancel << Qt::Key_Return << ModalResult::mrCancel;
        QTest::newRow("Esc with Cancel") << MsgButton::YesNoCancel << MsgDefault::Yes << Qt::Key_Escape
                                         << ModalResult::mrCancel;
        QTest::newRow("A key") << (MsgButton::YesNoCancel | MsgButton::All) << MsgDefault::Yes << Qt::Key_A
                               << ModalResult::mrAll;
    }
    void answers() {
        QFETCH(int, buttons);
        QFETCH(MsgDefault, defaultButton);
        QFETCH(Qt::Key, key);
        QFETCH(int, result);
        FakePlatform platform;
        DialogPrompter prompter(platform);
        // The key has to be queued first, because ShowMsgDlg only returns once the dialog closes.
        pressWhenShown(key);
        QCOMPARE(prompter.ShowMsgDlg(QStringLiteral("内容が変更されています。保存しますか？"), MsgType::Information,
                                     buttons, defaultButton),
                 result);
        // Each message shown beeps once through the platform.
        QCOMPARE(platform.beeps, 1);
    }

    void yesNoIgnoresEscape() {
        FakePlatform platform;
        DialogPrompter prompter(platform);
        // On a Yes/No dialog Esc leaves the dialog open, and N then closes it.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            QTest::keyClick(dialog->focusWidget(), Qt::Key_N);
        });
        // With the same buttons and default as the N key row, N returns 7 here, the value that row
        // names mrNo.
        QCOMPARE(prompter.ShowMsgDlg(QStringLiteral("平成のデータが入っていますか？"), MsgType::Information,
                                     MsgButton::YesNo, MsgDefault::Yes),
                 7);
    }

    void fontCarriesOverToTheNextMessage() {
        FakePlatform platform;
        DialogPrompter prompter(platform);
        prompter.setFont(gothic16());
        pressWhenShown(Qt::Key_Return);
        prompter.ShowMsgDlg(QStringLiteral("一つ目"), MsgType::Information, MsgButton::OK, MsgDefault::OK);
        pressWhenShown(Qt::Key_Return);
        prompter.ShowMsgDlg(QStringLiteral("二つ目"), MsgType::Information, MsgButton::OK, MsgDefault::OK);
        // The prompter keeps one dialog, so the font set once is still on it after the second
        // message, whose text replaces the first.
        QCOMPARE(prompter.dialog()->font().pixelSize(), 16);
        QCOMPARE(prompter.dialog()->Label1->text(), QStringLiteral("二つ目"));
        QCOMPARE(platform.beeps, 2);
    }

    void convertsFileFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        // Each description|pattern pair becomes description (patterns): a space goes before the
        // parenthesis, semicolons inside it become spaces, and separate filters are joined by ;;.
        QTest::newRow("one") << QStringLiteral("現金出納帳(*.csv)|*.csv") << QStringLiteral("現金出納帳 (*.csv)");
        QTest::newRow("two patterns") << QStringLiteral("現金出納帳(*.cs~;*.old)|*.cs~;*.old")
                                      << QStringLiteral("現金出納帳 (*.cs~ *.old)");
        QTest::newRow("two filters") << QStringLiteral("会計(*.csv)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*")
                                     << QStringLiteral("会計 (*.csv);;すべてのﾌｧｲﾙ (*.*)");
    }
    void convertsFileFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtNameFilters(filter), qt);
    }
};

CASHBOOK_TEST(TestMsgDlg)
#include "tst_msgdlg.moc"
