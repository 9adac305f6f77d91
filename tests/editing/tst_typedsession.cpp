#include "core/bookfile.h"
#include "core/mainstate.h"
#include "core/recalc.h"
#include "editing/sheetcontroller.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include "tests/editing/sheetgrid.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QTest>

#include <memory>

namespace {

struct Session : StateFixture {
    SheetGrid view;
    std::unique_ptr<TExtGrid>& grid = view.grid;

    Session() : StateFixture(QDateTime(QDate(2026, 4, 1), QTime(9, 0))) {
        useCashBox();
        s.kamokuPicker.items = QStringList{"現金", "交通費", "会費", "雑費"};
    }
    void open() {
        view.open(s, platform, 500);
        grid->setFocus();
        s.start = false;
    }
    void keys(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(grid.get(), c.toLatin1());
    }
    void enter() { QTest::keyClick(grid.get(), Qt::Key_Return); }
    void click(int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellRect(row, col).center() - grid->viewport()->pos());
    }

    // Latin keys are typed, anything else arrives from the input method.
    void type(const QString& text) {
        bool latin = true;
        for (const QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin)
            keys(text);
        else
            compose(text);
    }
    // A click in a cell just after the first characters of its text.
    void click(int row, int col, const QString& before) {
        const QRect r = grid->CellRect(row, col);
        const int x = r.left() + EditModel::TextLeftMargin + grid->fontMetrics().horizontalAdvance(before);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()) - grid->viewport()->pos());
    }
    // Japanese text arrives from the input method as a committed composition.
    void compose(const QString& text) {
        QInputMethodEvent preedit(text, {});
        QCoreApplication::sendEvent(grid.get(), &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(grid.get(), &commit);
    }
    // One entry row typed from its date cell: the cursor ends on the next row's date.
    void entry(const char* date, int kamokuNo, const QString& tekiyou, const char* income, const char* expense) {
        keys(date);
        enter();
        keys(QString::number(kamokuNo));
        enter();
        compose(tekiyou);
        enter();
        keys(income);
        enter();
        keys(expense);
        enter();
    }
};

} // namespace

Q_DECLARE_METATYPE(QList<QStringList>)

class TypedSessionTest : public QObject {
    Q_OBJECT

private slots:
    // One cell of a new book worked on as a user does: clicks, typing, the window's commands.
    // A step is {"click", text before the click}, {"type", text}, {"command"} (what the window does
    // after every menu command or key like F8) or {"enter"}.
    void typedCell_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<QStringList>>("steps");
        QTest::addColumn<QString>("after");
        QTest::newRow("a command between two parts of a word")
            << Col::Tekiyou << QString()
            << QList<QStringList>{{"click", ""}, {"type", "交通"}, {"command"}, {"type", "費"}}
            << QStringLiteral("交通費");
        QTest::newRow("the first click selects the text")
            << Col::Tekiyou << QStringLiteral("行事のお菓子") << QList<QStringList>{{"click", "行事の"}, {"type", "XY"}}
            << QStringLiteral("XY");
        QTest::newRow("the second click places the caret")
            << Col::Kamoku << QStringLiteral("行事費")
            << QList<QStringList>{{"click", "行事"}, {"click", "行事"}, {"type", "06615"}}
            << QStringLiteral("行事06615費");
    }
    void typedCell() {
        QFETCH(int, col);
        QFETCH(QString, before);
        QFETCH(QList<QStringList>, steps);
        QFETCH(QString, after);
        Session t;
        QVERIFY(FileNew1Execute(t.s));
        const int row = 2;
        t.s.sheet.set(row, col, before);
        t.open();
        t.grid->setCurrentCell(1, Col::Ymd);
        for (const QStringList& step : steps) {
            if (step.at(0) == QLatin1String("click"))
                t.click(row, col, step.at(1));
            else if (step.at(0) == QLatin1String("type"))
                t.type(step.at(1));
            else if (step.at(0) == QLatin1String("command"))
                t.view.controller->reload();
            else
                t.enter();
        }
        QCOMPARE(t.s.sheet.at(row, col), after);
    }

    // From a new book: the opening balance and four entries typed with real keys, saved and
    // loaded again cell for cell.
    void newBookByKeyboard() {
        Session t;
        QVERIFY(FileNew1Execute(t.s));
        QVERIFY(!NoteKeisan(t.s, Sender::None, false, false));
        t.open();
        t.grid->setCurrentCell(1, Col::Inkin);
        t.keys("50000");
        t.enter();
        t.enter();
        t.enter(); // past the opening balance to row 2
        QCOMPARE(QPoint(t.grid->Col(), t.grid->Row()), QPoint(Col::Ymd, 2));

        t.entry("0410", 2, QStringLiteral("電車代"), "", "1200");
        t.entry("0415", 3, QStringLiteral("会費収入"), "3000", "");
        t.entry("0420", 4, QStringLiteral("文具"), "", "800");
        t.entry("0425", 3, QStringLiteral("寄付"), "10000", "");
        QCOMPARE(QPoint(t.grid->Col(), t.grid->Row()), QPoint(Col::Ymd, 6));

        const Sheet& sh = t.s.sheet;
        QCOMPARE(sh.at(1, Col::Zan), QStringLiteral("50,000"));
        const QStringList dates{"08.04.10", "08.04.15", "08.04.20", "08.04.25"};
        const QStringList seireki{"20260410", "20260415", "20260420", "20260425"};
        const QStringList kamoku{"交通費", "会費", "雑費", "会費"};
        const QStringList balances{"48,800", "51,800", "51,000", "61,000"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sh.at(i + 2, Col::Ymd), dates[i]);
            QCOMPARE(sh.at(i + 2, Col::Seireki), seireki[i]);
            QCOMPARE(sh.at(i + 2, Col::Kamoku), kamoku[i]);
            QCOMPARE(sh.at(i + 2, Col::Zan), balances[i]);
        }
        QCOMPARE(sh.at(3, Col::Inkin), QStringLiteral("3,000"));
        QCOMPARE(sh.at(2, Col::Outkin), QStringLiteral("1,200"));
        QCOMPARE(sh.at(t.s.maxl, Col::Zan), QStringLiteral("61,000"));

        const QString path = t.tmp.filePath(QStringLiteral("CashBox/club.csv"));
        t.prompter.choosePath(path);
        FileSave1Execute(t.s, Sender::FileSaveAs1);
        QVERIFY(!t.s.SaveError);
        QVERIFY(QFile::exists(path));

        ScriptedPrompter prompter2;
        MainState again(prompter2, t.platform, t.clock);
        again.dataRootDir = t.s.dataRootDir;
        again.com = t.s.com;
        again.start = true;
        again.com.PathName = path;
        QVERIFY(FileOpen1Execute(again, Sender::FileOpen1));
        QCOMPARE(again.maxl, t.s.maxl);
        for (int r = 1; r <= t.s.maxl; ++r)
            for (int c = Col::Ymd; c < Col::Count; ++c)
                QCOMPARE(again.sheet.at(r, c), sh.at(r, c));
    }

    // Amounts typed into an empty expense cell entered by a click, then Enter: what the cell holds,
    // the balance it gives and the beeps of refused characters.
    void typedAmounts_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("beeps");
        // clang-format off
        QTest::newRow("minus typed first") << "-800" << "-800" << "800" << 0;
        QTest::newRow("minus typed last") << "800-" << "-800" << "800" << 0;
        QTest::newRow("digits beyond an amount") << "123456789012" << "1,234,567,890" << "-1,234,567,890"
                                                 << 2;
        // clang-format on
    }
    void typedAmounts() {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(QString, balance);
        QFETCH(int, beeps);
        Session t;
        QVERIFY(FileNew1Execute(t.s));
        QVERIFY(!NoteKeisan(t.s, Sender::None, false, false));
        t.open();
        t.click(2, Col::Outkin);
        t.keys(keys);
        t.enter();
        QCOMPARE(t.s.sheet.at(2, Col::Outkin), cell);
        QCOMPARE(t.s.sheet.at(2, Col::Zan), balance);
        QCOMPARE(t.platform.beeps, beeps);
    }
};

CASHBOOK_TEST(TypedSessionTest)
#include "tst_typedsession.moc"
