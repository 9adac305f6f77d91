/*
 * Checks the help content and the help commands. Every topic number a window asks for must map
 * through help::pageOfTopic to an existing page and anchor, the contents must list exactly the
 * shipped HTML files, every internal link must resolve, and keyword search must find keywords and
 * page text. The start-guide rows, guide closing, help-menu commands, download, the About box and
 * the readme command run against a GuideState, whose scripted prompter and fake platform record
 * the texts, help windows, commands and URLs the code produced. anchorsOf and resolves carry the
 * page-and-anchor check used throughout.
 */
#include "core/codec.h"
#include "dialogs/gide.h"
#include "dialogs/helpcommands.h"
#include "dialogs/helptopics.h"
#include "tests/dialogs/guidestate.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A page's anchors: <a name="…">.
QStringList anchorsOf(const QString& html) {
    // Static, so the pattern is compiled once; only the exact form <a name="…"> with double quotes
    // is seen, and group 1 is the anchor name.
    static const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
    QStringList anchors;
    for (const QRegularExpressionMatch& m : name.globalMatch(html))
        anchors << m.captured(1);
    return anchors;
}

// True when "page.html#anchor" names a page of the help and, if given, an anchor in it.
bool resolves(const QString& target) {
    const QString html = help::pageHtml(target);
    // Takes the text after the first '#', or an empty string when the target has none.
    const QString anchor = target.section(u'#', 1);
    // An empty page means no page. For "backup.html#move" this is true only when the page has
    // content and lists "move" among its anchors.
    return !html.isEmpty() && (anchor.isEmpty() || anchorsOf(html).contains(anchor));
}

} // namespace

class TestHelpTopics : public QObject {
    Q_OBJECT

private slots:
    // Every topic number a window of the program opens, with the window that opens it.
    void everyTopicHasAPage_data() {
        QTest::addColumn<int>("topic");
        // Each pair holds a topic number and the window that opens it; the rows are named after
        // the window, so a failure shows who asks for the topic.
        const std::pair<int, const char*> opened[] = {
            {10001, "help menu: ユーザーサポート"},
            {10004, "help menu: 目次とキーワード"},
            {10084, "help menu: アンインストールについて"},
            {10009, "kamoku list editor"},
            {10010, "tekiyou list editor"},
            {10059, "replace dialog, kamoku"},
            {10060, "replace dialog, tekiyou"},
            {10061, "replace dialog, all"},
            {10064, "note registry; guide"},
            {10065, "column titles dialog"},
            {10067, "options: 設定１"},
            {10068, "options: フォント"},
            {10069, "options: バックアップ"},
            {10070, "options: 入力"},
            {10071, "options: 印刷"},
            {10072, "printing: the faulty-print question and button; guide"},
            {10089, "print position dialog"},
            {10085, "guide: Lumo, Sarn, Pavo"},
            {10026, "guide: preview"},
            {10066, "guide: Enter key"},
            {10086, "guide: Enter calculates"},
            {10039, "guide: adding rows"},
            {10040, "guide: deleting rows"},
            {10041, "guide: subtotal rows"},
            {10036, "guide: copying rows"},
            {10011, "guide: cell widths"},
            {10005, "guide: easy dates"},
            {10087, "guide: dates by mouse"},
            {10088, "guide: hidden rows"},
            {10025, "guide: saving"},
            {10022, "guide: a new book"},
            {10023, "guide: another book"},
        };
        for (const auto& [topic, where] : opened)
            QTest::newRow(where) << topic;
    }
    void everyTopicHasAPage() {
        QFETCH(int, topic);
        const QString target = help::pageOfTopic(topic);
        // The failure message joins the topic with the target it mapped to, so an empty or wrong
        // target is visible at once.
        QVERIFY2(resolves(target), qPrintable(QString::number(topic) + u' ' + target));
    }

    // 10002 has no page; opensAtTheTopicsPage expects the help window to fall back to the contents
    // page for it.
    void aTopicWithoutAPageHasNone() { QVERIFY(help::pageOfTopic(10002).isEmpty()); }

    // The guide's rows lead to pages that exist.
    void guideTopicsHavePages() {
        for (const GideItem& item : GideItems()) {
            // Only rows whose action is Topic open help; the other rows show messages or run
            // commands, which guideRows covers.
            if (item.action == GideAction::Topic)
                QVERIFY2(resolves(help::pageOfTopic(item.topic)), qPrintable(QString::fromUtf16(item.text)));
        }
    }

    // Every page is in the contents with a title, and every link between pages arrives.
    void pagesAreListedTitledAndLinked() {
        QStringList listed;
        for (const help::Chapter& chapter : help::contents()) {
            QVERIFY(!chapter.title.isEmpty());
            for (const help::Page& page : chapter.pages) {
                QVERIFY2(!page.title.isEmpty(), qPrintable(page.file));
                listed << page.file;
            }
        }
        QStringList shipped = QDir(help::resourceFolder()).entryList({QStringLiteral("*.html")});
        // Both lists are sorted and compared whole, so a file absent from the contents, a listed
        // page without a file, or a page listed twice all fail.
        listed.sort();
        shipped.sort();
        QCOMPARE(listed, shipped);
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (const QString& file : shipped) {
            // Every href in every shipped page must resolve to a page and, if the link names one,
            // an anchor in it.
            for (const QRegularExpressionMatch& m : href.globalMatch(help::pageHtml(file)))
                QVERIFY2(resolves(m.captured(1)), qPrintable(file + QStringLiteral(" → ") + m.captured(1)));
        }
    }

    void keywordSearch_data() {
        QTest::addColumn<QString>("word");
        // An empty firstTarget means no hit is expected. inText is true when the first hit comes
        // from a page's text rather than from the keyword list.
        QTest::addColumn<QString>("firstTarget"); // empty: no hit
        QTest::addColumn<bool>("inText");
        QTest::newRow("keyword with a place")
            << QStringLiteral("USBメモリ") << QStringLiteral("backup.html#move") << false;
        QTest::newRow("full-width letters match")
            << QStringLiteral("ＧＢ６０７") << QStringLiteral("print.html#paper") << false;
        QTest::newRow("letter case ignored") << QStringLiteral("ctrl+k") << QStringLiteral("lists.html#use") << false;
        QTest::newRow("only in a page's text") << QStringLiteral("水色") << QStringLiteral("replace.html") << true;
        QTest::newRow("nowhere") << QStringLiteral("宇宙旅行") << QString() << false;
    }
    void keywordSearch() {
        QFETCH(QString, word);
        QFETCH(QString, firstTarget);
        QFETCH(bool, inText);
        const QList<help::Hit> hits = help::search(word);
        if (firstTarget.isEmpty()) {
            QVERIFY(hits.isEmpty());
            return;
        }
        QVERIFY(!hits.isEmpty());
        // Only the first hit's target and kind are pinned, but every hit must still resolve.
        QCOMPARE(hits.first().target, firstTarget);
        QCOMPARE(hits.first().inText, inText);
        for (const help::Hit& hit : hits)
            QVERIFY2(resolves(hit.target), qPrintable(hit.target));
    }

    void anEmptyWordListsEveryKeywordSorted() {
        // An empty word lists every keyword, more than 100 of them, in non-decreasing order by
        // QString comparison.
        const QList<help::Hit> hits = help::search(QString());
        QVERIFY(hits.size() > 100);
        for (qsizetype i = 1; i < hits.size(); ++i)
            QVERIFY(hits.at(i - 1).keyword <= hits.at(i).keyword);
    }

    // ---- the guide's rows

    void guideRows_data() {
        QTest::addColumn<int>("row");
        // Topic 0 means no help window is expected; an empty message means no prompt, and an empty
        // command means none is run.
        QTest::addColumn<int>("topic"); // 0: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("senderStr");
        QTest::addColumn<QString>("command");
        const QString none;
        // Rows 2, 11 and 44 do nothing, and senderStr stays "before". Row 32 runs the options
        // command but clears senderStr instead of naming a page.
        QTest::newRow("1 Lumo, Sarn, Pavo") << 1 << 10085 << none << QStringLiteral("before") << none;
        QTest::newRow("2 heading") << 2 << 0 << none << QStringLiteral("before") << none;
        QTest::newRow("11 blank") << 11 << 0 << none << QStringLiteral("before") << none;
        QTest::newRow("4 print position")
            << 4 << 0 << QStringLiteral("《設定．．．オプション．．．印刷．．．印字位置微調整》で変更して下さい。")
            << QStringLiteral("PrintSheet") << QStringLiteral("IinitAllClick IinitAll");
        QTest::newRow("7 other paper") << 7 << 0
                                       << QStringLiteral(
                                              "《設定．．．オプション．．．印刷．．．用紙選択》で変更して下さい。")
                                       << QStringLiteral("PrintSheet") << QStringLiteral("IinitAllClick IinitAll");
        QTest::newRow("6 print size") << 6 << 0
                                      << QStringLiteral(
                                             "《設定．．．オプション．．．フォント》でサイズを変更して下さい。")
                                      << QStringLiteral("FontSheet") << QStringLiteral("IinitAllClick IinitAll");
        QTest::newRow("15 hide kamoku") << 15 << 0
                                        << QStringLiteral(
                                               "《設定．．．科目リストの作成》で『表示』の 1を 0として下さい。")
                                        << QStringLiteral("before") << QStringLiteral("MakeKamokuClick MakeKamoku");
        QTest::newRow("22 arrow keys")
            << 22 << 0
            << QStringLiteral("《設定．．．オプション．．．入力．．．入力モード》で「標準入力モード」を選んで下さい。")
            << QStringLiteral("InpSheet") << QStringLiteral("IinitAllClick IinitAll");
        QTest::newRow("32 closing mode")
            << 32 << 0 << QStringLiteral("《設定．．．オプション．．．設定１．．．合計・繰越》で変更して下さい。")
            << QString() << QStringLiteral("IinitAllClick IinitAll");
        QTest::newRow("43 another book") << 43 << 10023 << none << QStringLiteral("before") << none;
        QTest::newRow("44 beyond the list") << 44 << 0 << none << QStringLiteral("before") << none;
    }
    void guideRows() {
        QFETCH(int, row);
        QFETCH(int, topic);
        QFETCH(QString, message);
        QFETCH(QString, senderStr);
        QFETCH(QString, command);
        GuideState g;
        // A known starting value makes it visible whether a row changed senderStr, set it to a
        // page name or cleared it.
        g.s.senderStr = QStringLiteral("before");
        GideChoose(g.s, row, g.run);
        QCOMPARE(g.prompter.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // helpShown is compared with a std::size_t, so it is a standard container; each topic row
        // opens exactly one help window.
        QCOMPARE(g.prompter.helpShown().size(), std::size_t(topic ? 1 : 0));
        if (topic)
            QCOMPARE(g.prompter.helpShown().front().topic, topic);
        QCOMPARE(g.s.senderStr, senderStr);
        QCOMPARE(g.commands, command.isEmpty() ? QStringList{} : QStringList{command});
    }

    void guideClosing_data() {
        QTest::addColumn<int>("hintTime");
        QTest::addColumn<bool>("byTimer");
        QTest::addColumn<QChar>("showBefore");
        QTest::addColumn<int>("hintAfter");
        QTest::addColumn<QChar>("showAfter");
        // hintTime outside 5 to 60 becomes 15 (3 and 61), while the bounds 5 and 60 are kept. A
        // timer close turns show '0' into '1' but leaves '2' alone.
        QTest::newRow("3 from an older file") << 3 << false << QChar(u'0') << 15 << QChar(u'0');
        QTest::newRow("61") << 61 << false << QChar(u'0') << 15 << QChar(u'0');
        QTest::newRow("5 kept") << 5 << false << QChar(u'0') << 5 << QChar(u'0');
        QTest::newRow("60 kept") << 60 << false << QChar(u'0') << 60 << QChar(u'0');
        QTest::newRow("by the timer: not again in this run") << 20 << true << QChar(u'0') << 20 << QChar(u'1');
        QTest::newRow("by the timer, switched off") << 20 << true << QChar(u'2') << 20 << QChar(u'2');
    }
    void guideClosing() {
        QFETCH(int, hintTime);
        QFETCH(bool, byTimer);
        QFETCH(QChar, showBefore);
        QFETCH(int, hintAfter);
        QFETCH(QChar, showAfter);
        GuideState g;
        g.s.com.hintTime = hintTime;
        g.s.com.setShow(ShowPos::StartGuide, showBefore);
        // byTimer tells GideClose whether the timer closed the guide; only then is the show flag
        // touched.
        GideClose(g.s, byTimer);
        QCOMPARE(g.s.com.hintTime, hintAfter);
        QCOMPARE(g.s.com.show(ShowPos::StartGuide), showAfter);
    }

    // ---- the help menu

    void helpMenuTopics_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("topic");
        QTest::newRow("目次とキーワード") << 0 << 10004;
        QTest::newRow("ユーザーサポート") << 1 << 10001;
        QTest::newRow("アンインストールについて") << 2 << 10084;
    }
    void helpMenuTopics() {
        QFETCH(int, command);
        QFETCH(int, topic);
        GuideState g;
        // The command column indexes this array, so row order must match the order of the function
        // pointers.
        void (*const commands[])(MainState&) = {HelpOnClick, SaportClick, UnInstallClick};
        commands[command](g.s);
        QCOMPARE(g.prompter.helpShown().size(), std::size_t(1));
        QCOMPARE(g.prompter.helpShown().front().topic, topic);
    }

    void miniHelpOpensTheGuideFromTheMenu() {
        GuideState g;
        // Scripts one answer for the guide question; allAnswersUsed then proves miniHelpClick
        // asked it.
        g.prompter.showGuide(true);
        miniHelpClick(g.s);
        QVERIFY(g.prompter.allAnswersUsed());
        QCOMPARE(g.s.senderStr, QStringLiteral("miniHelp"));
        // The first GideShow after miniHelpClick sees "miniHelp", returns false and clears
        // senderStr, so the following call behaves as the timer's.
        QVERIFY(!GideShow(g.s)); // opened from the menu
        QVERIFY(g.s.senderStr.isEmpty());
        QVERIFY(GideShow(g.s)); // the next one is the timer's
    }

    void download_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("modified");
        // 0 means no question may be asked; otherwise it is the ModalResult the prompter answers
        // with.
        QTest::addColumn<int>("answer"); // 0: no question
        QTest::addColumn<bool>("closes");
        const QString page = QStringLiteral("https://example.org/cashbook/");
        QTest::newRow("saved book") << page << false << 0 << true;
        QTest::newRow("unsaved, OK") << page << true << int(ModalResult::mrOk) << true;
        QTest::newRow("unsaved, Cancel keeps running") << page << true << int(ModalResult::mrCancel) << false;
        // Without a download page nothing happens even for an unsaved book: no question, no URL,
        // no close.
        QTest::newRow("no download page") << QString() << true << 0 << false;
    }
    void download() {
        QFETCH(QString, page);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        GuideState g;
        g.s.sheetModified = modified;
        if (answer)
            g.prompter.answer(answer);
        // Builds MakerLinks with only the download page set, in the field order shown in
        // aboutBoxShowsTheFactsAndDownloads.
        QCOMPARE(DownloadClick(g.s, {page, {}, {}}), closes);
        QVERIFY(g.prompter.allAnswersUsed());
        QCOMPARE(g.prompter.texts(),
                 answer ? QStringList{QStringLiteral("保存無し終了します。よろしいですか？")} : QStringList{});
        QCOMPARE(g.platform.urls, closes ? QStringList{page} : QStringList{});
        // sheetModified is cleared only when the program closes: an unsaved book kept by Cancel,
        // or one with no download page, stays modified.
        QCOMPARE(g.s.sheetModified, modified && !closes);
    }

    void aboutBoxShowsTheFactsAndDownloads_data() {
        QTest::addColumn<bool>("download");
        QTest::newRow("OK") << false;
        QTest::newRow("download button") << true;
    }
    void aboutBoxShowsTheFactsAndDownloads() {
        QFETCH(bool, download);
        GuideState g;
        g.prompter.chooseAboutDownload(download);
        // The download page, the mail address and an empty home page; the home page must reach the
        // request as empty.
        const MakerLinks links{QStringLiteral("https://example.org/dl"), QStringLiteral("kaikei@example.org"),
                               QString()};
        // The return value says whether the user chose the download button, and only then is the
        // download page opened.
        QCOMPARE(HelpAbout1Execute(g.s, links), download);
        const AboutRequest& shown = g.prompter.aboutRequests().at(0);
        QCOMPARE(shown.version, QStringLiteral("3.33"));
        QCOMPARE(shown.date, QStringLiteral("2022.12.11"));
        QCOMPARE(shown.osLine, QStringLiteral("Test OS(64bit)"));
        QCOMPARE(shown.mailAddress, links.mailAddress);
        QVERIFY(shown.homePage.isEmpty());
        // Download stays enabled here because a download page is given.
        QVERIFY(shown.downloadEnabled);
        QCOMPARE(g.platform.urls, download ? QStringList{links.downloadPage} : QStringList{});
    }

    void readme_data() {
        QTest::addColumn<QString>("where"); // "data", "program" or "" (nowhere)
        QTest::newRow("in the data folder") << QStringLiteral("data");
        QTest::newRow("beside the program before the first run") << QStringLiteral("program");
        QTest::newRow("missing") << QString();
    }
    void readme() {
        QFETCH(QString, where);
        GuideState g;
        QTemporaryDir tmp;
        // Both folders live under a temporary directory, so each row starts from nothing and the
        // file is placed only where the row says.
        g.s.dataRootDir = tmp.filePath(QStringLiteral("data"));
        g.s.systemDir = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(g.s.dataRootDir);
        QDir().mkpath(g.s.systemDir);
        if (!where.isEmpty())
            QVERIFY(codec::writeLines(tmp.filePath(where + QStringLiteral("/Readme.txt")), {"■ 見本", "  ¥は円"}).ok());
        Readmetxt1Click(g.s);
        // With no file anywhere, the message names the program folder's path in native separators
        // and no help window opens.
        if (where.isEmpty()) {
            QCOMPARE(g.prompter.texts(),
                     QStringList{QStringLiteral("「") +
                                 QDir::toNativeSeparators(tmp.filePath(QStringLiteral("program/Readme.txt"))) +
                                 QStringLiteral("」が見つかりません。")});
            QVERIFY(g.prompter.helpShown().empty());
            return;
        }
        QCOMPARE(g.prompter.helpShown().size(), std::size_t(1));
        // The text is shown in a help window titled Readme.txt, with its lines joined by "\n".
        QCOMPARE(g.prompter.helpShown().front().title, QStringLiteral("Readme.txt"));
        // Written in code page 932, where the yen sign is the backslash byte.
        QCOMPARE(g.prompter.helpShown().front().text, QStringLiteral("■ 見本\n  \\は円"));
    }
};

CASHBOOK_TEST(TestHelpTopics)
#include "tst_helptopics.moc"
