#include "app/toolicons.h"

#include <QCoreApplication>
#include <QFile>
#include <QIconEngine>
#include <QLatin1StringView>
#include <QPainter>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The drawings are built into the program's library; the call keeps the linker from leaving them out.
static void loadIconResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

// Drawings of our own that no icon theme has: the theme is never asked for them.
constexpr QLatin1StringView kOwnPrefix("cashbook-");

const std::map<QString, QLatin1StringView>& iconNames() {
    static const std::map<QString, QLatin1StringView> names = {
        // tool bar
        {QStringLiteral("newButton"), QLatin1StringView("document-new")},
        {QStringLiteral("OpenButton"), QLatin1StringView("document-open")},
        {QStringLiteral("SaveAsBtn"), QLatin1StringView("document-save")},
        {QStringLiteral("PrintBtn"), QLatin1StringView("document-print")},
        {QStringLiteral("PrintPrvBtn"), QLatin1StringView("document-print-preview")},
        {QStringLiteral("Cut1Button"), QLatin1StringView("edit-cut")},
        {QStringLiteral("Copy1Button"), QLatin1StringView("edit-copy")},
        {QStringLiteral("Pastt1Button"), QLatin1StringView("edit-paste")},
        {QStringLiteral("UndoButton"), QLatin1StringView("edit-undo")},
        {QStringLiteral("TopBtn"), QLatin1StringView("go-top")},
        {QStringLiteral("BottomBtn"), QLatin1StringView("go-bottom")},
        {QStringLiteral("InitButton"), QLatin1StringView("document-revert")},
        {QStringLiteral("EnterRightBtn"), QLatin1StringView("cashbook-enter-right")},
        {QStringLiteral("EnterDownBtn"), QLatin1StringView("cashbook-enter-down")},
        {QStringLiteral("EnterStopBtn"), QLatin1StringView("cashbook-enter-stop")},
        {QStringLiteral("ToolBar2Button"), QLatin1StringView("edit-undo")},
        // main menu
        {QStringLiteral("FileNewItem"), QLatin1StringView("document-new")},
        {QStringLiteral("FileOpenItem"), QLatin1StringView("document-open")},
        {QStringLiteral("FileSaveItem"), QLatin1StringView("document-save")},
        {QStringLiteral("FileSaveAsItem"), QLatin1StringView("document-save-as")},
        {QStringLiteral("PrintPrv"), QLatin1StringView("document-print-preview")},
        {QStringLiteral("Print1"), QLatin1StringView("document-print")},
        {QStringLiteral("Delete1"), QLatin1StringView("edit-delete")},
        {QStringLiteral("FileExitItem"), QLatin1StringView("application-exit")},
        {QStringLiteral("Undo1"), QLatin1StringView("edit-undo")},
        {QStringLiteral("CutItem"), QLatin1StringView("edit-cut")},
        {QStringLiteral("CopyItem"), QLatin1StringView("edit-copy")},
        {QStringLiteral("PasteItem"), QLatin1StringView("edit-paste")},
        {QStringLiteral("ffJump"), QLatin1StringView("go-top")},
        {QStringLiteral("eeJump"), QLatin1StringView("go-bottom")},
        {QStringLiteral("ShowStart"), QLatin1StringView("document-revert")},
        {QStringLiteral("IinitAll"), QLatin1StringView("preferences-system")},
        {QStringLiteral("HelpOn"), QLatin1StringView("help-contents")},
        {QStringLiteral("HelpAboutItem"), QLatin1StringView("help-about")},
        // the sheet's pop-up menu
        {QStringLiteral("Undo2"), QLatin1StringView("edit-undo")},
        {QStringLiteral("Cut1"), QLatin1StringView("edit-cut")},
        {QStringLiteral("Copy1"), QLatin1StringView("edit-copy")},
        {QStringLiteral("Paste1"), QLatin1StringView("edit-paste")},
    };
    return names;
}

// One picture drawn on a 16- and a 24-pixel grid. Lines drawn on a grid stay sharp at whole
// multiples of it, so each size in device pixels is drawn from the finest grid that divides it: a
// 16-pixel picture on a screen scaled by 100 % or 200 % from the 16 grid, by 150 % or 300 % from the 24 grid.
class GridIconEngine : public QIconEngine {
public:
    explicit GridIconEngine(std::vector<std::pair<int, QIcon>> drawings) : m_drawings(std::move(drawings)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = qRound(std::min(rect.width(), rect.height()) * ratio);
        drawingFor(side).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawingFor(std::min(size.width(), size.height())).pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [grid, icon] : m_drawings)
            sizes << QSize(grid, grid);
        return sizes;
    }
    bool isNull() override {
        return std::all_of(m_drawings.begin(), m_drawings.end(), [](const auto& d) { return d.second.isNull(); });
    }
    QString key() const override { return QStringLiteral("cashbook-grid"); }
    QIconEngine* clone() const override { return new GridIconEngine(m_drawings); }

private:
    // The drawings come finest grid last.
    const QIcon& drawingFor(int side) const {
        const QIcon* best = nullptr;
        for (const auto& [grid, icon] : m_drawings)
            if (side % grid == 0)
                best = &icon;
        if (best)
            return *best;
        for (const auto& [grid, icon] : m_drawings)
            if (grid <= side)
                best = &icon;
        return best ? *best : m_drawings.front().second;
    }

    std::vector<std::pair<int, QIcon>> m_drawings;
};

QIcon ownIcon(QLatin1StringView name) {
    loadIconResources();
    std::vector<std::pair<int, QIcon>> drawings;
    for (const int grid : {16, 24}) {
        const QString file = QStringLiteral(":/icons/%1/%2.svg").arg(grid).arg(name);
        if (QFile::exists(file))
            drawings.emplace_back(grid, QIcon(file));
    }
    if (drawings.size() == 1)
        return drawings.front().second;
    return QIcon(new GridIconEngine(std::move(drawings)));
}

QIcon iconNamed(QLatin1StringView name) {
    // Themes look a missing name up by its shorter forms ("cashbook-enter" …), which could
    // find a stranger's picture: our own names go straight to our drawings.
    if (name.startsWith(kOwnPrefix))
        return ownIcon(name);
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull() && themed.availableSizes().contains(QSize(kToolIconSize, kToolIconSize)))
        return themed;
    return ownIcon(name);
}

} // namespace

QIcon toolIcon(const QString& itemName) {
    const auto it = iconNames().find(itemName);
    if (it == iconNames().end())
        return {};
    // The menus and the tool bar share most pictures: each is looked up once for the theme in use,
    // and let go with the application, whose pixmaps the pictures may hold.
    static std::map<QString, QIcon> found;
    static QString foundInTheme;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { found.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    const QString theme = QIcon::themeName() + u'\n' + QIcon::themeSearchPaths().join(u'\n');
    if (theme != foundInTheme) {
        found.clear();
        foundInTheme = theme;
    }
    const auto [known, added] = found.try_emplace(QString(it->second));
    if (added)
        known->second = iconNamed(it->second);
    return known->second;
}

QIcon programIcon() {
    loadIconResources();
    // Title bars and task lists show the picture at 16 pixels, where the large drawing's yen sign
    // runs together: a drawing of its own serves that size, the large one every other.
    const QIcon small(QStringLiteral(":/icons/cashbook-small.svg"));
    const QIcon large(QStringLiteral(":/icons/cashbook.svg"));
    QIcon icon;
    icon.addPixmap(small.pixmap(QSize(16, 16), 1.0));
    for (const int size : {24, 32, 48, 64, 128, 256})
        icon.addPixmap(large.pixmap(QSize(size, size), 1.0));
    return icon;
}
