/*
 * Drives the kamoku and tekiyou picker dialogs over a state fixture whose clock is fixed and whose
 * CashCode folder holds the list files each test writes. The helpers find the grid, the count
 * label and the buttons by object name and press grid rows through the viewport. The tests check
 * which rows are shown and how they are numbered, how a row is chosen and remembered, and what
 * happens with an empty list or a vanished file. They also check which file a note names, the
 * upgrade of lists written before the shown flag, and the window position stored in the settings
 * record and restored on the next start.
 */
#include "core/mainstate.h"
#include "core/settingsfile.h"
#include "lists/listfiles.h"
#include "lists/listpickers.h"

#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

struct Fixture : StateFixture {
    // The constructor calls useCashCode(), so every test starts with the CashCode list folder in
    // use.
    Fixture() : StateFixture(QDateTime(QDate(2026, 5, 3), QTime(10, 0))) { useCashCode(); }
    QString codePath(const QString& name) const { return dataPath(QStringLiteral("CashCode/") + name); }
    void writeList(const QString& name, const QString& text) const {
        QFile f(codePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text is stored in the encoding the list reader expects, so each test can write its
        // rows as plain strings.
        f.write(codec::encode(text).bytes);
    }
};

QTableWidget* gridOf(QDialog& form) {
    return form.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
}
QString maxOf(QDialog& form) {
    // The label is dereferenced without a check, so the form must own a child with this name.
    return form.findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
}

void pressRow(QDialog& form, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTableWidget* grid = gridOf(form);
    // Column 1 is the name column; the press goes to the viewport because that widget receives an
    // item view's mouse events.
    const QRect rect = grid->visualRect(grid->model()->index(row, 1));
    QTest::mousePress(grid->viewport(), button, {}, rect.center());
}

} // namespace

class ListPickersTest : public QObject {
    Q_OBJECT

private slots:
    // Hidden kamoku take no number: the picker and the sheet's look-up count only shown rows.
    void hiddenKamokuTakeNoNumber() {
        Fixture f;
        // Row 2 has flag 0 and row 4 has no flag, so only rows 1 and 3 are shown and take the
        // numbers 1 and 2.
        f.writeList("Kamoku.kmd", "1,現金,1\r\n2,預金,0\r\n3,交通費,1\r\n4,会費\r\n");
        TKamokuForm form(f.s);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("科目リスト（Kamoku.kmd）"));
        QCOMPARE(maxOf(form), QStringLiteral("Max:2"));
        QTableWidget* grid = gridOf(form);
        QCOMPARE(grid->rowCount(), 2);
        // The shown number is padded to five characters, and item(2) looks up the second shown
        // row, not the file's second line.
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("    2"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("交通費"));
        QCOMPARE(f.s.kamokuPicker.item(2), QStringLiteral("交通費"));
        form.reject();
    }

    // The picker takes the main window's font, and its buttons hold their captions with room to
    // spare.
    void mainWindowFont() {
        Fixture f;
        f.writeList("Kamoku.kmd", "1,現金,1\r\n");
        QWidget mainWindow;
        QFont font = mainWindow.font();
        font.setPointSize(18);
        mainWindow.setFont(font);
        TKamokuForm form(f.s, &mainWindow);
        form.show();
        QCOMPARE(form.font().pointSize(), 18);
        for (const char* name : {"OkButton1", "Button2"}) {
            auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
            const QFontMetrics metrics(button->font());
            // Each button must be at least 16 pixels wider and 6 taller than its caption in the
            // inherited 18-point font.
            QVERIFY(button->width() >= metrics.horizontalAdvance(button->text()) + 16);
            QVERIFY(button->height() >= metrics.height() + 6);
        }
    }

    void choosing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("item");
        // The first row is selected when the picker opens, so Enter, the right button and OK all
        // return 現金; only a left press picks the pressed row.
        QTest::newRow("Enter picks the selected row") << "enter" << int(QDialog::Accepted) << "現金";
        QTest::newRow("a click picks the pressed row") << "click" << int(QDialog::Accepted) << "交通費";
        QTest::newRow("right button picks the selected row") << "right" << int(QDialog::Accepted) << "現金";
        QTest::newRow("OK button") << "ok" << int(QDialog::Accepted) << "現金";
        // Closing without a choice leaves KamokuItem empty.
        QTest::newRow("Esc") << "esc" << int(QDialog::Rejected) << "";
        QTest::newRow("キャンセル") << "cancel" << int(QDialog::Rejected) << "";
    }
    void choosing() {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(QString, item);
        Fixture f;
        f.writeList("Kamoku.kmd", "1,現金,1\r\n2,交通費,1\r\n");
        TKamokuForm form(f.s);
        form.show();
        QTableWidget* grid = gridOf(form);
        if (how == "enter")
            QTest::keyClick(grid, Qt::Key_Return);
        else if (how == "click")
            pressRow(form, 1);
        else if (how == "right")
            pressRow(form, 1, Qt::RightButton);
        else if (how == "ok")
            QTest::mouseClick(form.findChild<QPushButton*>("OkButton1"), Qt::LeftButton);
        else if (how == "esc")
            QTest::keyClick(grid, Qt::Key_Escape);
        else
            QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        // Every way of choosing or cancelling closes the dialog.
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), result);
        QCOMPARE(f.s.KamokuItem, item);
    }

    // The picked row stays selected for the next showing.
    void remembersTheSelectedRow() {
        Fixture f;
        // The tekiyou list's third field holds a kamoku name, and the blank third row is still
        // shown in this picker.
        f.writeList("Tekiyou.tkd", "1,電車代,交通費\r\n2,会費収入,会費\r\n3,,\r\n");
        TTekiyouForm form(f.s);
        form.show();
        QCOMPARE(gridOf(form)->rowCount(), 3); // blank rows show in the tekiyou picker
        pressRow(form, 1);
        QCOMPARE(f.s.KamokuItem, QStringLiteral("会費収入"));
        // The picker records the chosen row in selected, and the row's third field gives the
        // kamoku that goes with it.
        QCOMPARE(f.s.tekiyouPicker.third(f.s.tekiyouPicker.selected), QStringLiteral("会費"));
        f.s.KamokuItem.clear();
        form.show();
        // Enter without pressing a row returns the earlier pick, showing the selection outlived
        // the hide.
        QTest::keyClick(gridOf(form), Qt::Key_Return);
        QCOMPARE(f.s.KamokuItem, QStringLiteral("会費収入"));
    }

    void emptyPicker() {
        Fixture f;
        // With every flag 0 the grid is empty, yet Enter still accepts the dialog and leaves
        // KamokuItem empty.
        f.writeList("Kamoku.kmd", "1,現金,0\r\n2,預金,0\r\n");
        TKamokuForm form(f.s);
        form.show();
        QCOMPARE(maxOf(form), QStringLiteral("Max:0"));
        QCOMPARE(gridOf(form)->rowCount(), 0);
        QTest::keyClick(gridOf(form), Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(f.s.KamokuItem, QString());
    }

    void missingFileKeepsTheRows() {
        Fixture f;
        f.writeList("Kamoku.kmd", "1,現金,1\r\n");
        TKamokuForm form(f.s);
        form.show();
        form.reject();
        // Once the file is gone, the next show prompts once with the file-name message and keeps
        // the rows loaded before.
        QFile::remove(f.codePath("Kamoku.kmd"));
        form.show();
        QCOMPARE(
            f.prompter.texts(),
            QStringList{QStringLiteral(
                "科目ファイル名が異常です。\r《設定．．．出納帳名の設定．．．使用ファイル名》を確認して下さい。")});
        QCOMPARE(gridOf(form)->rowCount(), 1);
        QCOMPARE(f.s.kamokuPicker.item(1), QStringLiteral("現金"));
        form.reject();
    }

    // During a failed start or the first run after an installation nothing is loaded.
    void notLoadedBeforeTheInstallationIsDone() {
        Fixture f;
        // While gSetup or instError is set, FileOpen fails quietly, with no message even though no
        // list file was written.
        f.s.gSetup = true;
        TKamokuForm form(f.s);
        QVERIFY(!form.FileOpen());
        QVERIFY(f.prompter.texts().isEmpty()); // not even the missing file's message
        f.s.gSetup = false;
        f.s.instError = true;
        QVERIFY(!form.FileOpen());
        QVERIFY(f.prompter.texts().isEmpty());
    }

    // The note's file is found whatever the letter case of its name; with no file named anywhere
    // the tekiyou picker reads the default and records it in the note.
    void whichFile() {
        Fixture f;
        f.writeList("Tekiyou.tkd", "1,会費,\r\n");
        f.writeList("mine.kmd", "1,食費,1\r\n");
        // The note names the list in upper case, but the title shows the real file name mine.kmd.
        f.s.NoteRec[0].useKamoku = f.codePath("MINE.KMD");
        TTekiyouForm tekiyou(f.s);
        tekiyou.show();
        QCOMPARE(f.s.tekiyouPicker.item(1), QStringLiteral("会費"));
        // With no tekiyou list named, the default path in CashCode is read and stored in the note.
        QCOMPARE(f.s.NoteRec[0].useTekiyou, QDir(f.tmp.path()).filePath("CashCode/Tekiyou.tkd"));
        NoteTable stored;
        // Reading NoteCom back shows the default tekiyou path was saved at once, not only on a
        // later save.
        QVERIFY(ReadNoteCom(stored, f.tmp.path(), f.prompter)); // written at once
        QCOMPARE(stored[0].useTekiyou, f.s.NoteRec[0].useTekiyou);
        tekiyou.reject();
        TKamokuForm kamoku(f.s);
        kamoku.show();
        QCOMPARE(kamoku.windowTitle(), QStringLiteral("科目リスト（mine.kmd）"));
        QCOMPARE(f.s.kamokuPicker.item(1), QStringLiteral("食費"));
        kamoku.reject();
        QVERIFY(f.prompter.texts().isEmpty());
    }

    // Settings from before the 表示 flag: every row is shown and the file gets the flags.
    void oldListIsUpgraded() {
        Fixture f;
        // A settings version of 220 counts as older than the shown flag, so rows with flag 0 or no
        // flag are all shown.
        f.s.com.gVersion = 220;
        f.writeList("Kamoku.kmd", "1,現金\r\n2,預金,0\r\n");
        TKamokuForm form(f.s);
        form.show();
        QCOMPARE(gridOf(form)->rowCount(), 2);
        form.reject();
        QFile file(f.codePath("Kamoku.kmd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After the picker closes, the file holds padded numbers and a flag of 1 on every row.
        QCOMPARE(file.readAll(), codec::encode("\"    1\",現金,1\r\n\"    2\",預金,1\r\n").bytes);
    }

    void placeIsStored_data() {
        QTest::addColumn<bool>("kamoku");
        QTest::addColumn<bool>("marksChanged");
        // Moving the kamoku picker marks the sheet as changed; moving the tekiyou picker does not.
        QTest::newRow("kamoku picker") << true << true;
        QTest::newRow("tekiyou picker") << false << false;
    }
    // Moving a picker and closing it with Esc stores its place; only the kamoku picker's move
    // counts as a change of the book. It opens again where it was.
    void placeIsStored() {
        QFETCH(bool, kamoku);
        QFETCH(bool, marksChanged);
        Fixture f;
        f.writeList("Kamoku.kmd", "1,現金,1\r\n");
        f.writeList("Tekiyou.tkd", "1,会費,\r\n");
        // Both pickers are held through the base class so the same steps test each one.
        std::unique_ptr<TListPickerForm> form;
        if (kamoku)
            form = std::make_unique<TKamokuForm>(f.s);
        else
            form = std::make_unique<TTekiyouForm>(f.s);
        form->show();
        // A picker with no stored place opens 50 pixels from the top.
        QCOMPARE(form->pos().y(), 50); // never placed: near the right edge, 50 from the top
        f.s.sheetModified = false;
        form->move(123, 77);
        // Esc stores the moved position in the settings record before the dialog closes.
        QTest::keyClick(gridOf(*form), Qt::Key_Escape);
        QCOMPARE(f.s.sheetModified, marksChanged);
        QCOMPARE(kamoku ? f.s.com.kmkLeft : f.s.com.tekLeft, 123);
        QCOMPARE(kamoku ? f.s.com.kmkTop : f.s.com.tekTop, 77);

        // A restart: a new window from the stored settings.
        const ComRec stored = f.s.com;
        std::unique_ptr<TListPickerForm> again;
        if (kamoku)
            again = std::make_unique<TKamokuForm>(f.s);
        else
            again = std::make_unique<TTekiyouForm>(f.s);
        f.s.sheetModified = false;
        again->show();
        QCOMPARE(again->pos(), QPoint(123, 77));
        QCOMPARE(again->size(), form->size());
        QTest::keyClick(gridOf(*again), Qt::Key_Escape);
        // Reopened at its stored place and closed without moving, the picker leaves sheetModified
        // false and the stored position as it was.
        QVERIFY(!f.s.sheetModified); // closed where it was stored
        QCOMPARE(f.s.com.kmkLeft, stored.kmkLeft);
    }
};

CASHBOOK_TEST(ListPickersTest)
#include "tst_listpickers.moc"
