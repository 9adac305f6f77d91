/*
 * Tests the note registry behind the note settings form, and the actions that apply a note's
 * titles or the column titles to the open book. Each test builds a ListDesk whose prompter records
 * messages and plays back scripted answers and dialogs, and whose platform stub counts beeps and
 * names removable folders. NoteDesk adds a second named note, the first note's lists, a three-row
 * sheet showing the first note's titles, and a saved NoteCom file. The registry is driven the way
 * the form would drive it: select a row, set edits or grid cells, store the fields, then call OK
 * and the close query, and the tests check memory, the saved file and the prompts.
 */
#include "core/settingsfile.h"
#include "core/sheetmodel.h"
#include "lists/columntitles.h"
#include "lists/notes.h"

#include "tests/lists/listdesk.h"
#include "tests/support/testregistry.h"

#include <QFile>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // An unopenable file gives an empty array, so a file that was never written still compares.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two named notes, the first current, their lists in CashCode, NoteCom.ini written; the sheet
// holds an open book whose titles are the first note's.
struct NoteDesk : ListDesk {
    NoteDesk() {
        s.NoteRec[1].TitleName = QStringLiteral("サークル会計");
        // The flag 0 keeps the first note current, so the noteIndex checks in these tests start
        // from 0.
        s.NoteRec[1].useNameFlg = 0;
        writeList("Kamoku.kmd", {"1,現金,1"});
        writeList("Tekiyou.tkd", {"1,電車代,交通費"});
        s.tempPathName = tmp.filePath(QStringLiteral("CashBox/会計.csv"));
        s.sheet.setRowCount(3);
        // The sheet's title row is drawn from the current note and read back before NoteCom is
        // written, so the saved file and the book agree at the start.
        DrawTitle(s, true);
        GetCellToTitle(s);
        QVERIFY(WriteNoteCom(s.NoteRec, s.dataRootDir, prompter));
    }
    QString noteCom() const { return NoteComPath(s.dataRootDir); }
};

} // namespace

class NotesTest : public QObject {
    Q_OBJECT

private slots:
    void okChecks_data() {
        // A name ending in a slash names only a folder; OK then uses the default list in CashCode,
        // even for the removable folder in the second row.
        QTest::addColumn<QString>("kamoku"); // below the data root; a trailing "/" names a folder
        QTest::addColumn<QString>("tekiyou");
        QTest::addColumn<QStringList>("messages");
        // Only a missing tekiyou list beeps; a missing kamoku list or any removable-media refusal
        // only shows its message.
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("useKamoku");
        QTest::addColumn<QString>("useTekiyou");
        const QString kamoku = QStringLiteral("CashCode/Kamoku.kmd");
        const QString tekiyou = QStringLiteral("CashCode/Tekiyou.tkd");
        QTest::newRow("both lists there") << kamoku << tekiyou << QStringList() << 0 << kamoku << tekiyou;
        QTest::newRow("a folder only: the default list") << "CashCode/"
                                                         << "usb/" << QStringList() << 0 << kamoku << tekiyou;
        QTest::newRow("no kamoku list")
            << "CashCode/無い.kmd" << tekiyou
            << QStringList{"登録された科目ファイルはありません。詳しくはヘルプをご覧下さい。"} << 0 << ""
            << "";
        QTest::newRow("no tekiyou list")
            << kamoku << "CashCode/無い.tkd"
            << QStringList{"登録された摘要ファイルはありません。詳しくはヘルプをご覧下さい。"} << 1 << ""
            << "";
        QTest::newRow("a kamoku list on removable media")
            << "usb/Kamoku.kmd" << tekiyou << QStringList{"科目ファイル名にリムーバブルディスク(USB)は許可されません。"}
            << 0 << ""
            << "";
        QTest::newRow("a tekiyou list on removable media")
            << kamoku << "usb/Tekiyou.tkd" << QStringList{"摘要ファイル名にリムーバブルディスク(USB)は許可されません。"}
            << 0 << ""
            << "";
    }
    void okChecks() {
        QFETCH(QString, kamoku);
        QFETCH(QString, tekiyou);
        QFETCH(QStringList, messages);
        QFETCH(int, beeps);
        QFETCH(QString, useKamoku);
        QFETCH(QString, useTekiyou);
        ListDesk d;
        d.writeList("Kamoku.kmd", {"1,現金,1"});
        d.writeList("Tekiyou.tkd", {"1,電車代,交通費"});
        const QString usb = d.tmp.filePath(QStringLiteral("usb"));
        QDir().mkpath(usb);
        // Both lists exist in the removable folder, so the only complaint OK can make about them
        // is the removable media.
        QVERIFY(codec::writeLines(usb + QStringLiteral("/Kamoku.kmd"), {"1,現金,1"}).ok());
        QVERIFY(codec::writeLines(usb + QStringLiteral("/Tekiyou.tkd"), {"1,電車代,"}).ok());
        d.platform.removable = {usb};
        NoteRegistry r(d.s);
        r.setEdit(NoteRegistry::kKamokuEdit, QDir::toNativeSeparators(d.tmp.filePath(kamoku)));
        r.setEdit(NoteRegistry::kTekiyouEdit, QDir::toNativeSeparators(d.tmp.filePath(tekiyou)));
        // The expected messages name the folder by its native path in place of USB.
        const QStringList shown = messages.replaceInStrings(QStringLiteral("USB"), QDir::toNativeSeparators(usb));
        // OK accepts exactly when no message is expected; after a refusal the note's list paths
        // are not checked.
        QCOMPARE(r.OKBtnClick(), messages.isEmpty());
        QCOMPARE(d.prompter.texts(), shown);
        QCOMPARE(d.platform.beeps, beeps);
        if (messages.isEmpty()) {
            // cleanPath removes the separator differences between native and stored paths.
            QCOMPARE(QDir::cleanPath(d.s.NoteRec[0].useKamoku), d.tmp.filePath(useKamoku));
            QCOMPARE(QDir::cleanPath(d.s.NoteRec[0].useTekiyou), d.tmp.filePath(useTekiyou));
        }
    }

    // An empty list file box shows the list folder; a name cell emptied in the grid empties the
    // note's name and nothing else.
    void showingAndStoringANote() {
        ListDesk d;
        d.s.NoteRec[1].TitleName = QStringLiteral("サークル会計");
        d.s.NoteRec[1].kamokuTxt = QStringLiteral("費目");
        d.s.NoteRec[1].useKamoku = d.code("サークル.kmd");
        NoteRegistry r(d.s);
        // Grid rows start at 1, so the first note is row 1 and the second note is row 2.
        QCOMPARE(r.row(), 1);
        QCOMPARE(r.grid().at(2, 1), QStringLiteral("サークル会計"));
        r.selectRow(2);
        QCOMPARE(r.edits()[2], QStringLiteral("費目"));
        QCOMPARE(r.edits()[NoteRegistry::kKamokuEdit], d.code("サークル.kmd"));
        // With no tekiyou list named, the box shows the list folder with a trailing separator.
        QCOMPARE(r.edits()[NoteRegistry::kTekiyouEdit], QDir::toNativeSeparators(d.code(QString()) + u'/'));
        r.setEdit(0, QStringLiteral("番号"));
        r.grid().set(2, 1, QString());
        // With the name cell empty, only the name is stored: the 番号 edit and the list paths stay
        // as they were.
        r.StoreNoteFields();
        const NoteRecord& note = d.s.NoteRec[1];
        QVERIFY(note.TitleName.isEmpty());
        QCOMPARE(note.NoTxt, QStringLiteral("No"));
        QCOMPARE(note.kamokuTxt, QStringLiteral("費目"));
        QCOMPARE(note.useKamoku, d.code("サークル.kmd"));
        r.grid().set(2, 1, QStringLiteral("町内会"));
        r.StoreNoteFields();
        QCOMPARE(note.TitleName, QStringLiteral("町内会"));
        QCOMPARE(note.NoTxt, QStringLiteral("番号"));
        // Once the name is filled in, the edits are stored too, but the folder shown in the
        // tekiyou box is not kept as a list.
        QVERIFY(note.useTekiyou.isEmpty()); // the folder the box showed is no list
    }

    void closingWithAnotherNote_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("noteIndex");
        QTest::addColumn<QStringList>("messages");
        const QString question = QStringLiteral("出納帳名が変更されました。変更してよろしいですか？");
        QTest::newRow("the same note") << 1 << 0 << true << 0 << QStringList();
        // Choosing another note asks once; No keeps the first note, and Yes switches to the
        // second.
        QTest::newRow("another note, No") << 2 << int(ModalResult::mrNo) << true << 0 << QStringList{question};
        QTest::newRow("another note, Yes") << 2 << int(ModalResult::mrYes) << true << 1 << QStringList{question};
        // A Yes on the empty third row is refused with a second message and the form stays open.
        QTest::newRow("an empty note, Yes")
            << 3 << int(ModalResult::mrYes) << false << 0
            << QStringList{question, "選択されている出納帳が空白です。指定しなおして下さい。"};
    }
    void closingWithAnotherNote() {
        QFETCH(int, row);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, noteIndex);
        QFETCH(QStringList, messages);
        NoteDesk d;
        NoteRegistry r(d.s);
        // The first note is renamed first, so the saved file shows the grid was stored in each
        // case.
        r.grid().set(1, 1, QStringLiteral("家計簿"));
        r.StoreNoteFields();
        r.selectRow(row);
        // An answer of 0 queues nothing, since the same note asks no question.
        if (answer != 0)
            d.prompter.answer(answer);
        QVERIFY(r.OKBtnClick());
        QCOMPARE(r.FormCloseQuery(true), closes);
        QCOMPARE(d.prompter.texts(), messages);
        QCOMPARE(d.s.noteIndex, noteIndex);
        NoteTable saved;
        QVERIFY(ParseNoteCom(saved, codec::readLines(d.noteCom()).lines));
        QCOMPARE(saved[0].TitleName, QStringLiteral("家計簿"));
        // The current note is saved with useNameFlg 1 and the other with 0; after a Yes, noteIndex
        // 1 gives saved[0] 0 and saved[1] 1.
        QCOMPARE(saved[0].useNameFlg, 1 - noteIndex);
        QCOMPARE(saved[1].useNameFlg, noteIndex);
        QCOMPARE(d.s.NoteRec[0].TitleName, QStringLiteral("家計簿"));
        if (answer == ModalResult::mrYes)
            QCOMPARE(d.prompter.shown().front().type, MsgType::Warning);
    }

    void cancelLeavesNoteComUnchanged() {
        NoteDesk d;
        const QByteArray before = bytesOf(d.noteCom());
        const NoteTable table = d.s.NoteRec;
        NoteRegistry r(d.s);
        r.selectRow(2);
        r.grid().set(2, 1, QStringLiteral("町内会"));
        r.setEdit(3, QStringLiteral("内容"));
        // The fields are stored in memory, yet closing with false puts the table back and leaves
        // NoteCom's bytes as they were.
        r.StoreNoteFields();
        QCOMPARE(d.s.NoteRec[1].tekiyouTxt, QStringLiteral("内容"));
        QVERIFY(r.FormCloseQuery(false));
        QCOMPARE(bytesOf(d.noteCom()), before);
        QVERIFY(d.s.NoteRec == table);
        QCOMPARE(d.s.noteIndex, 0);
    }

    // After OK the book takes the current note's titles, name and lists, and counts as changed.
    void setTitleApplies() {
        NoteDesk d;
        d.writeList("会.kmd", {"1,会費,1"});
        // The scripted dialog selects the second note, changes its kamoku title and list, clears
        // its tekiyou list and accepts the switch; it reports OK only if both OK and the close
        // query pass.
        d.prompter.titleDlg = [&d](MainState& s) {
            NoteRegistry r(s);
            r.selectRow(2);
            r.setEdit(2, QStringLiteral("費目"));
            r.setEdit(NoteRegistry::kKamokuEdit, d.code("会.kmd"));
            r.setEdit(NoteRegistry::kTekiyouEdit, QString());
            d.prompter.answer(ModalResult::mrYes);
            return r.OKBtnClick() && r.FormCloseQuery(true) ? ModalResult::mrOk : ModalResult::mrCancel;
        };
        // TimeOver is set to 9 so the test can see SetTitleClick reset it to 0.
        d.s.TimeOver = 9;
        SetTitleClick(d.s);
        QCOMPARE(d.s.noteIndex, 1);
        QCOMPARE(d.s.sheet.at(0, Col::Kamoku).trimmed(), QStringLiteral("費目"));
        QCOMPARE(d.s.fileTitles[Col::Kamoku], QStringLiteral("費目"));
        // The window caption is built from the new note's name and the native path of the open
        // book.
        QCOMPARE(d.s.caption, QStringLiteral("64bit版・サークル会計（") + QDir::toNativeSeparators(d.s.tempPathName) +
                                  QStringLiteral("）"));
        QCOMPARE(d.s.com.KamokuName, d.code("会.kmd"));
        QCOMPARE(QDir::cleanPath(d.s.com.CodeDir), d.code(QString()));
        // The cleared tekiyou box falls back to Tekiyou.tkd in the list folder, and the kamoku
        // picker is reloaded from the new list.
        QCOMPARE(QDir::cleanPath(d.s.com.TekiyouName), d.code("Tekiyou.tkd"));
        QCOMPARE(d.s.kamokuPicker.items, QStringList{"会費"});
        QVERIFY(d.s.sheetModified);
        QCOMPARE(d.s.TimeOver, 0);
    }

    void setTitleCancelled() {
        NoteDesk d;
        d.prompter.titleDlg = [](MainState&) { return ModalResult::mrCancel; };
        const QString titles = d.s.sheet.at(0, Col::Kamoku);
        d.s.TimeOver = 9;
        // A cancelled dialog leaves the title row and the sheet unchanged, but still resets
        // TimeOver.
        SetTitleClick(d.s);
        QCOMPARE(d.s.sheet.at(0, Col::Kamoku), titles);
        QVERIFY(!d.s.sheetModified);
        QCOMPARE(d.s.TimeOver, 0);
    }

    void columnTitles_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("kamoku"); // the 科目 box as closed
        QTest::addColumn<QString>("shown");  // the title row's cell
        // The new title is kept untrimmed in fileTitles but shown trimmed in the title row.
        QTest::newRow("a renamed title") << true << " 費 目"
                                         << "費 目";
        QTest::newRow("an emptied title") << true << ""
                                          << "";
        // In the cancelled row no answer is queued, and the original title stays.
        QTest::newRow("cancelled") << false << ""
                                   << "科目";
    }
    void columnTitles() {
        QFETCH(bool, ok);
        QFETCH(QString, kamoku);
        QFETCH(QString, shown);
        NoteDesk d;
        std::array<QString, 7> titles = d.s.fileTitles;
        titles[Col::Kamoku] = kamoku;
        if (ok)
            d.prompter.koumoku = titles;
        d.s.TimeOver = 9;
        SetKoumokuClick(d.s);
        // The dialog is opened with the book's current titles, spacing included.
        QCOMPARE(d.prompter.koumokuShown[Col::Tekiyou], QStringLiteral("摘  要"));
        QCOMPARE(d.s.sheet.at(0, Col::Kamoku).trimmed(), shown);
        QCOMPARE(d.s.fileTitles[Col::Kamoku], ok ? kamoku : QStringLiteral("科目"));
        QCOMPARE(d.s.sheet.at(0, Col::Ymd).trimmed(), QStringLiteral("年月日"));
        // Column titles change only the open book, never the note's own kamoku title, and only an
        // accepted dialog marks the sheet as changed.
        QCOMPARE(d.s.NoteRec[0].kamokuTxt, QStringLiteral("科目"));
        QCOMPARE(d.s.sheetModified, ok);
        QCOMPARE(d.s.TimeOver, 0);
    }
};

CASHBOOK_TEST(NotesTest)
#include "tst_notes.moc"
