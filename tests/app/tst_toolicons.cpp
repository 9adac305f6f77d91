#include "app/form1.h"
#include "app/toolicons.h"
#include "tests/app/smallbook.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Puts the icon theme settings back after a test has changed them.
struct ThemeGuard {
    QString name = QIcon::themeName();
    QString fallback = QIcon::fallbackThemeName();
    QStringList paths = QIcon::themeSearchPaths();
    ~ThemeGuard() {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setFallbackThemeName(fallback);
        QIcon::setThemeName(name);
    }
};

// A desktop whose icon themes live in `dir` only: none at all, or the small theme `name`.
void useThemesIn(const QString& dir, const QString& name) {
    QIcon::setThemeSearchPaths({dir});
    QIcon::setFallbackThemeName(name);
    QIcon::setThemeName(name);
}

// The picture at `side` pixels on a screen of the given pixel ratio.
QImage picture(const QIcon& icon, int side = 16, qreal ratio = 1.0) {
    return icon.pixmap(QSize(side, side), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A clear picture covers a fair part of its square; a missing drawing leaves it empty.
int coveredPixels(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return covered;
}

void verifyClearPicture(const QString& item, const QIcon& icon, int side = 16) {
    QVERIFY2(!icon.isNull(), qPrintable(item));
    const QImage plain = picture(icon, side);
    QCOMPARE(plain.size(), QSize(side, side));
    QVERIFY2(coveredPixels(plain) >= side * side / 8, qPrintable(item));
    // On a 2x screen the drawing is rendered at twice the pixels, not blown up.
    const QImage sharp = picture(icon, side, 2.0);
    QCOMPARE(sharp.size(), QSize(2 * side, 2 * side));
    QVERIFY2(sharp == picture(icon, 2 * side), qPrintable(item));
}

// The main window on a small book, built while no icon theme can be found.
struct BareDesktop {
    ThemeGuard guard;
    QTemporaryDir tmp;
    FakePlatform platform;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
    std::unique_ptr<TForm1> form;

    BareDesktop() {
        useThemesIn(tmp.filePath(QStringLiteral("no-themes")), QString());
        platform.program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(platform.program);
        const SmallBook data(tmp.path(), {"1,x,1"});
        QVERIFY(data.writeSettings(data.settings()));
        form = std::make_unique<TForm1>(prompter, platform, clock);
    }
    ~BareDesktop() { qunsetenv("CASHBOOK_DATA_DIR"); }

    QList<QAction*> buttons(const char* toolBar) const {
        QList<QAction*> found;
        auto* bar = form->findChild<QToolBar*>(QString::fromLatin1(toolBar));
        for (QAction* a : bar->actions())
            if (qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                found << a;
        return found;
    }
};

// A theme of red squares: "document-new" drawn at 16 pixels, "document-open" only at 24, and the
// program's own name "cashbook".
void writeRedTheme(const QString& root) {
    const QString theme = root + QStringLiteral("/redtheme");
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(QDir().mkpath(theme) && index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=redtheme\nDirectories=16x16/actions,24x24/actions,16x16/apps\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\n\n[24x24/actions]\nSize=24\nType=Fixed\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    const struct {
        int size;
        const char* file;
    } pictures[] = {{16, "16x16/actions/document-new.png"},
                    {24, "24x24/actions/document-open.png"},
                    {16, "16x16/apps/cashbook.png"}};
    for (const auto& p : pictures) {
        const QString file = theme + QLatin1Char('/') + QLatin1String(p.file);
        QImage red(p.size, p.size, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()) && red.save(file));
    }
}

bool isRed(const QImage& image) {
    return image.pixelColor(8, 8) == QColor(Qt::red);
}

} // namespace

class TestToolIcons : public QObject {
    Q_OBJECT

private slots:
    // Every tool button shows its own picture, also on a desktop without an icon theme.
    void everyToolButtonHasAPicture() {
        BareDesktop desk;
        const int side = desk.form->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->iconSize().width();
        QList<QImage> seen;
        for (QAction* a : desk.buttons("ToolBar1")) {
            verifyClearPicture(a->objectName(), a->icon(), side);
            const QImage image = picture(a->icon(), side);
            QVERIFY2(!seen.contains(image), qPrintable(a->objectName() + QStringLiteral(" looks like another")));
            seen << image;
        }
        QCOMPARE(seen.size(), 15);
        const QList<QAction*> second = desk.buttons("ToolBar2");
        QCOMPARE(second.size(), 1);
        verifyClearPicture(second.first()->objectName(), second.first()->icon(), side);
        verifyClearPicture(QStringLiteral("the program"), programIcon());
    }

    void menuItemsHavePictures_data() {
        QTest::addColumn<QString>("item");
        for (const char* item :
             {"FileNewItem", "FileOpenItem", "FileSaveItem", "FileSaveAsItem", "PrintPrv", "Print1",
              "Delete1",     "FileExitItem", "Undo1",        "CutItem",        "CopyItem", "PasteItem",
              "ffJump",      "eeJump",       "ShowStart",    "IinitAll",       "HelpOn",   "HelpAboutItem",
              "Undo2",       "Cut1",         "Copy1",        "Paste1"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void menuItemsHavePictures() {
        QFETCH(QString, item);
        BareDesktop desk;
        QAction* a = desk.form->action(item);
        QVERIFY(a);
        verifyClearPicture(item, a->icon());
    }

    // Lines drawn on a pixel grid stay sharp at whole multiples of it: each size comes from the
    // finest of the 16- and 24-pixel drawings that divides it, else from the finest not above it.
    void eachSizeIsDrawnFromTheGridThatFitsIt_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("grid");
        QTest::newRow("100 %") << 16 << 16;
        QTest::newRow("150 %") << 24 << 24;
        QTest::newRow("200 %") << 32 << 16;
        QTest::newRow("300 %") << 48 << 24;
        QTest::newRow("225 %, no grid divides") << 36 << 24;
        QTest::newRow("125 %, no grid divides") << 20 << 16;
        QTest::newRow("smaller than both grids") << 12 << 16;
    }
    void eachSizeIsDrawnFromTheGridThatFitsIt() {
        QFETCH(int, side);
        QFETCH(int, grid);
        ThemeGuard guard;
        QTemporaryDir tmp;
        useThemesIn(tmp.path(), QString());
        const QIcon icon = toolIcon(QStringLiteral("newButton"));
        const QIcon drawing(QStringLiteral(":/icons/%1/document-new.svg").arg(grid));
        QVERIFY(!drawing.isNull());
        QCOMPARE(picture(icon, side), picture(drawing, side));
    }

    // A picture would stand where the check mark of a check or radio item goes.
    void checkItemsHaveNoPicture() {
        BareDesktop desk;
        QList<QMenu*> menus{desk.form->findChild<QMenu*>(QStringLiteral("PopupMenu1"))};
        for (QAction* m : desk.form->menuBar()->actions())
            menus << m->menu();
        int checkItems = 0;
        for (QMenu* menu : menus) {
            for (QAction* a : menu->actions()) {
                if (!a->isCheckable())
                    continue;
                ++checkItems;
                QVERIFY2(a->icon().isNull(), qPrintable(a->objectName()));
            }
        }
        QVERIFY(checkItems > 0);
    }

    // The desktop's theme gives the pictures it has drawn at the size shown; a larger one would be
    // shrunk and blurred. Our own names never take a theme's picture, not even the program's icon
    // that a theme finds by the name's first part.
    void theDesktopThemeWinsWhereItHasThePicture() {
        ThemeGuard guard;
        QTemporaryDir tmp;
        writeRedTheme(tmp.path());
        useThemesIn(tmp.path(), QStringLiteral("redtheme"));
        QVERIFY(isRed(picture(toolIcon(QStringLiteral("newButton")))));
        QVERIFY(isRed(picture(toolIcon(QStringLiteral("FileNewItem")))));
        for (const char* item : {"OpenButton", "EnterRightBtn", "EnterDownBtn", "EnterStopBtn"}) {
            const QIcon icon = toolIcon(QString::fromLatin1(item));
            verifyClearPicture(QString::fromLatin1(item), icon);
            QVERIFY2(!isRed(picture(icon)), item);
        }
    }
};

CASHBOOK_TEST(TestToolIcons)
#include "tst_toolicons.moc"
