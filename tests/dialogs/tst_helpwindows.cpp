/*
 * Exercises the help window, the start guide and the About box as real widgets, finding their
 * children by object name through child(), while FakePlatform records every URL the code opens.
 * The help-window tests check which target a topic opens, the contents tree and the keyword list,
 * link handling, a text shown in place of a page, and that help opened over a modal dialog moves
 * to the main window when the dialog closes. The guide tests use GuideState for settings, the
 * prompter and the command log, and check the enabled controls, the setting changes and row
 * choice. The About box test checks labels, links and layout.
 */
#include "dialogs/aboutbox.h"
#include "dialogs/dialogprompter.h"
#include "dialogs/gidedlg.h"
#include "dialogs/helpwindow.h"
#include "tests/dialogs/guidestate.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Stops the run with qFatal when no child has the name, so a renamed widget is reported instead of
// crashing on null.
template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    // ---- the help window

    void opensAtTheTopicsPage_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("contentsItem");
        QTest::newRow("contents") << 10004 << QStringLiteral("index.html")
                                  << QStringLiteral("現金出納帳のヘルプ（目次）");
        QTest::newRow("faulty print") << 10072 << QStringLiteral("printtrouble.html")
                                      << QStringLiteral("印刷結果がおかしい時は");
        QTest::newRow("a place in a page")
            << 10026 << QStringLiteral("print.html#preview") << QStringLiteral("印刷と印刷プレビュー");
        // A topic without a page opens the contents page instead of showing nothing.
        QTest::newRow("no page: the contents")
            << 10002 << QStringLiteral("index.html") << QStringLiteral("現金出納帳のヘルプ（目次）");
    }
    void opensAtTheTopicsPage() {
        QFETCH(int, topic);
        QFETCH(QString, target);
        QFETCH(QString, contentsItem);
        FakePlatform platform;
        THelpWindow help(platform, nullptr);
        help.showTopic(topic);
        QCOMPARE(help.currentTarget(), target);
        auto* tree = child<QTreeWidget>(&help, "ContentsTree");
        QVERIFY(tree->currentItem());
        QCOMPARE(tree->currentItem()->text(0), contentsItem);
        // Checking only the title's first four characters against the browser text is a loose sign
        // that the page really loaded.
        QVERIFY(child<QTextBrowser>(&help, "Browser")->toPlainText().contains(contentsItem.left(4)));
    }

    void contentsAndKeywordsLeadToPages() {
        FakePlatform platform;
        THelpWindow help(platform, nullptr);
        help.showTopic(10004);
        auto* tree = child<QTreeWidget>(&help, "ContentsTree");
        // Six chapters at the top level; choosing a page item in the tree navigates the window to
        // that page.
        QCOMPARE(tree->topLevelItemCount(), 6);
        tree->setCurrentItem(tree->topLevelItem(2)->child(0)); // 行と計算 / 行の操作と元に戻す
        QCOMPARE(help.currentTarget(), QStringLiteral("rows.html"));

        auto* edit = child<QLineEdit>(&help, "KeywordEdit");
        auto* list = child<QListWidget>(&help, "KeywordList");
        // The list starts with every keyword. Typing filters it, each item reads keyword, newline,
        // then the page title indented with full-width spaces, and Return opens the first item's
        // target.
        QVERIFY(list->count() > 100); // every keyword at first
        QTest::keyClicks(edit, QStringLiteral("USB"));
        QVERIFY(list->count() >= 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("USBメモリ\n　　バックアップとデータの引越"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(help.currentTarget(), QStringLiteral("backup.html#move"));
    }

    void linksOpenPagesAndTheWeb() {
        FakePlatform platform;
        THelpWindow help(platform, nullptr);
        help.showTopic(10004);
        auto* browser = child<QTextBrowser>(&help, "Browser");
        // A relative link navigates inside the window; a web link goes to the platform instead and
        // leaves the current target as it was.
        emit browser->anchorClicked(QUrl(QStringLiteral("rows.html#copy")));
        QCOMPARE(help.currentTarget(), QStringLiteral("rows.html#copy"));
        emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(platform.urls, QStringList{QStringLiteral("https://example.org/")});
        QCOMPARE(help.currentTarget(), QStringLiteral("rows.html#copy"));
    }

    // After a text took its place, the page shown before comes back when it is asked for again.
    void aTextAndBackToThePage() {
        FakePlatform platform;
        THelpWindow help(platform, nullptr);
        help.showTopic(10072);
        help.showText(QStringLiteral("Readme.txt"), QStringLiteral("■ 見本"));
        auto* browser = child<QTextBrowser>(&help, "Browser");
        QCOMPARE(browser->toPlainText(), QStringLiteral("■ 見本"));
        QVERIFY(help.windowTitle().startsWith(QStringLiteral("Readme.txt")));
        // A shown text has no target, so asking again for the topic shown before reloads that page
        // rather than being ignored.
        QVERIFY(help.currentTarget().isEmpty());
        help.showTopic(10072);
        QCOMPARE(help.currentTarget(), QStringLiteral("printtrouble.html"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("印刷結果がおかしい時は")));
    }

    // Help opened from a modal dialog can be used beside it, and stays open when the dialog closes.
    void helpFromAModalDialogOutlivesIt() {
        FakePlatform platform;
        QWidget main;
        main.show();
        DialogPrompter prompter(platform, &main);
        QDialog* dialog = new QDialog(&main);
        bool besideTheDialog = false;
        // A zero-delay timer fires inside exec's event loop, so help opens while the modal dialog
        // is running.
        QTimer::singleShot(0, dialog, [&] {
            prompter.showHelpTopic(10071);
            besideTheDialog = prompter.helpWindow()->parentWidget() == dialog;
            dialog->reject();
        });
        dialog->exec();
        delete dialog;
        QVERIFY(besideTheDialog);
        THelpWindow* help = prompter.helpWindow();
        QVERIFY(help);
        // After the dialog is deleted, the help window has the main window as parent and is still
        // visible on the same target.
        QCOMPARE(help->parentWidget(), &main);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentTarget(), QStringLiteral("options.html#print"));
    }

    // ---- the guide

    void guideControls_data() {
        QTest::addColumn<QString>("senderStr");
        QTest::addColumn<bool>("enabled");
        // Opened from the help menu, the setting controls are disabled; opened by the idle timer
        // they are enabled.
        QTest::newRow("from the help menu") << QStringLiteral("miniHelp") << false;
        QTest::newRow("by the idle timer") << QString() << true;
    }
    void guideControls() {
        QFETCH(QString, senderStr);
        QFETCH(bool, enabled);
        GuideState g;
        g.s.senderStr = senderStr;
        g.s.com.hintTime = 20;
        TGideDlg guide(g.s, g.run);
        // Building the dialog consumes senderStr, so the guide cannot mistake a later opening for
        // this one.
        QVERIFY(g.s.senderStr.isEmpty());
        QVERIFY(guide.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(guide.windowTitle(), QStringLiteral("スタートガイド"));
        for (const char* name : {"CheckBox2", "Label2", "UpDown1", "Edit1", "Label1"})
            QCOMPARE(child<QWidget>(&guide, name)->isEnabled(), enabled);
        auto* list = child<QTableWidget>(&guide, "StringGrid1");
        QCOMPARE(list->rowCount(), 43);
        // Row index 6 is guide row 7, shown right-aligned in four characters; there are 43 rows,
        // so row 44 in guideRows lies beyond the list.
        QCOMPARE(list->item(6, 0)->text(), QStringLiteral("   7"));
        QCOMPARE(list->item(6, 1)->text(), QStringLiteral("印刷用紙を別な用紙に変更する"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("           困った時の小さなヘルプ"));
        QCOMPARE(child<QSpinBox>(&guide, "UpDown1")->value(), 20);
    }

    void guideSwitchesAndTimes() {
        GuideState g;
        // 3 is below the accepted range, so closing must reset it to 15.
        g.s.com.hintTime = 3; // an older settings file
        TGideDlg guide(g.s, g.run);
        auto* never = child<QCheckBox>(&guide, "CheckBox2");
        QVERIFY(!never->isChecked());
        // Ticking stores '2' at once and unticking stores '0'; typing in the edit is not taken,
        // and reject then applies 15 and marks '1'.
        never->click();
        QCOMPARE(g.s.com.show(ShowPos::StartGuide), QChar(u'2'));
        never->click();
        QCOMPARE(g.s.com.show(ShowPos::StartGuide), QChar(u'0'));
        auto* edit = child<QLineEdit>(&guide, "Edit1");
        QTest::keyClicks(edit, QStringLiteral("9"));
        QCOMPARE(g.s.com.hintTime, 3); // typing is not taken
        guide.reject();
        QCOMPARE(g.s.com.hintTime, 15);
        QCOMPARE(g.s.com.show(ShowPos::StartGuide), QChar(u'1')); // not again in this run

        GuideState h;
        TGideDlg second(h.s, h.run);
        auto* updown = child<QSpinBox>(&second, "UpDown1");
        // A default GuideState's spin box starts at 15, so one step gives 16, which is stored
        // immediately.
        updown->stepUp();
        QCOMPARE(h.s.com.hintTime, 16);
    }

    // Enter or a click on a row runs its action.
    void guideChoosesARow_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Enter") << false;
        QTest::newRow("mouse") << true;
    }
    void guideChoosesARow() {
        QFETCH(bool, byMouse);
        GuideState g;
        TGideDlg guide(g.s, g.run);
        guide.show();
        auto* list = child<QTableWidget>(&guide, "StringGrid1");
        // Scrolling first makes sure the cell is on screen before its rectangle is used for the
        // mouse click.
        list->scrollToItem(list->item(6, 1));
        if (byMouse) {
            const QRect cell = list->visualItemRect(list->item(6, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            // Lets any queued handling of the click finish before the results are checked.
            QCoreApplication::processEvents();
        } else {
            list->setCurrentCell(6, 1);
            QTest::keyClick(list, Qt::Key_Return);
        }
        // Row 7 gives the same paper message, sender and command as the "7 other paper" row in
        // guideRows.
        QCOMPARE(g.prompter.texts(),
                 QStringList{QStringLiteral("《設定．．．オプション．．．印刷．．．用紙選択》で変更して下さい。")});
        QCOMPARE(g.s.senderStr, QStringLiteral("PrintSheet"));
        QCOMPARE(g.commands, QStringList{QStringLiteral("IinitAllClick IinitAll")});
        QVERIFY(guide.isVisible()); // the guide stays open for the next question
    }

    // ---- the About box

    void aboutBoxLinks_data() {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("download");
        // With nothing configured, both labels are disabled and clicking them opens nothing;
        // configured, the mail label opens "mailto:" plus the address and the home label opens the
        // page, in that order.
        QTest::newRow("nothing configured") << QString() << QString() << false;
        QTest::newRow("all configured") << QStringLiteral("kaikei@example.org")
                                        << QStringLiteral("https://example.org/") << true;
    }
    void aboutBoxLinks() {
        QFETCH(QString, mail);
        QFETCH(QString, home);
        QFETCH(bool, download);
        FakePlatform platform;
        TAboutBox box(platform);
        box.setRequest({QStringLiteral("3.33"), QStringLiteral("2022.12.11"),
                        QStringLiteral("Debian GNU/Linux 12(64bit)"), mail, home, download});
        QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
        QCOMPARE(child<QLabel>(&box, "ProductName")->text(), QStringLiteral("現金出納帳Lumo(64bit) Ver"));
        QCOMPARE(child<QLabel>(&box, "Version")->text(), QStringLiteral("3.33"));
        QCOMPARE(child<QLabel>(&box, "osLabel")->text(), QStringLiteral("Debian GNU/Linux 12(64bit)"));
        auto* mailLabel = child<QLabel>(&box, "MailLabel");
        auto* homeLabel = child<QLabel>(&box, "HomeLabel");
        auto* downloadButton = child<QPushButton>(&box, "Download");
        QCOMPARE(mailLabel->isEnabled(), !mail.isEmpty());
        QCOMPARE(homeLabel->isEnabled(), !home.isEmpty());
        QCOMPARE(downloadButton->isEnabled(), download);
        box.show();
        QTest::mouseClick(mailLabel, Qt::LeftButton);
        QTest::mouseClick(homeLabel, Qt::LeftButton);
        const QStringList opened =
            mail.isEmpty() ? QStringList() : QStringList({QStringLiteral("mailto:") + mail, home});
        QCOMPARE(platform.urls, opened);
        // Clicking download records the choice and closes the box only when the button is enabled.
        QTest::mouseClick(downloadButton, Qt::LeftButton);
        QCOMPARE(box.downloadChosen(), download);
        QCOMPARE(box.isVisible(), !download);
        // Version stands right beside ProductName.
        auto* product = child<QLabel>(&box, "ProductName");
        auto* version = child<QLabel>(&box, "Version");
        // The 2 is a pixel gap between ProductName's right edge and Version's left edge.
        QCOMPARE(version->x(), product->x() + product->width() + 2);
    }
};

CASHBOOK_TEST(TestHelpWindows)
#include "tst_helpwindows.moc"
