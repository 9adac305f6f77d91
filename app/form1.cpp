/*
 * Builds the main window from the menu, pop-up and tool-button tables and routes every action and
 * toolbar control through runCommand into the command table. Each command first commits a typed
 * amount, then runs its handler or beeps, then redraws every widget from MainState. Window events
 * (show, activation, move, resize, close, timer ticks) hand the state to the start-up and closing
 * functions and apply their answers through the frame placer and the grids. Menus opening,
 * clipboard changes and the sheet controller's signal trigger the narrower redraws of checks,
 * enabled states, history and status texts.
 */
#include "app/form1.h"

#include "app/menutable.h"
#include "app/toolicons.h"
#include "core/bookfile.h"
#include "core/closing.h"
#include "core/commandtable.h"
#include "core/dates.h"
#include "core/platform.h"
#include "core/sheetmodel.h"
#include "core/startup.h"
#include "dialogs/datacommands.h"
#include "dialogs/helpcommands.h"
#include "dialogs/optioncommands.h"
#include "dialogs/options.h"
#include "editing/editingcommands.h"
#include "editing/sheetcontroller.h"
#include "editing/sheetediting.h"
#include "editing/totalrows.h"
#include "editing/undo.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"
#include "lists/listcommands.h"
#include "print/printcommand.h"
#include "print/printwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's first size, also the screen area assumed in activate() when the window has no
// screen.
constexpr int kDesignWidth = 1091;
constexpr int kDesignHeight = 575;
// Height of the totals bar in pixels; each of its two rows gets (60 - 4) / 2 = 28.
constexpr int kTotalsHeight = 60;

// The menu tables hold UTF-16 literals; this turns one into a QString.
QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

// A 15-pixel gap between the groups of the tool bar.
QWidget* splitter(QWidget* parent) {
    auto* gap = new QWidget(parent);
    gap->setFixedWidth(15);
    return gap;
}

} // namespace

// The menus, tool bars, grids and status labels all exist before FormCreate and the first redraw
// touch them; action("Download") below needs the menus already built.
TForm1::TForm1(Prompter& prompter, Platform& platform, const Clock& clock, const QString& argument, QWidget* parent)
    : QMainWindow(parent), m_state(prompter, platform, clock) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("現金出納帳"));
    resize(kDesignWidth, kDesignHeight);
    registerCommands();
    buildMenus();
    buildToolBars();
    buildGrids();
    buildStatus();
    // Without the maker's page there is nothing to download.
    action(QStringLiteral("Download"))->setEnabled(!configuredMakerLinks().downloadPage.isEmpty());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second; Timer1Timer passes it to the state's timer logic, whose answer may close
    // the window.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // Paste is offered while the clipboard holds text, whichever program put it there.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { redrawEnabling(); });
    // Activation of the whole application, not only of this window, is reported to the state.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            ApplicationActivate(m_state);
        else if (state == Qt::ApplicationInactive)
            ApplicationDeactivate(m_state);
    });

    // A question about a search hit shows the hit: the sheet comes in line with the state first.
    prompter.setBeforeModal([this] {
        // Only while a search or replace is running (replaceItem set) is the sheet reloaded; other
        // prompts show without touching the grid.
        if (m_state.replaceItem == Sender::None)
            return;
        m_controller->reload();
        ExtGrid1->viewport()->update();
    });
    // applyGridModes follows so the grids take the screen resolution, editing mode and cell
    // selection the start-up left in the state.
    FormCreate(m_state, argument, font());
    applyGridModes();
    // The timer also has to run after a failed start: its first tick closes the window.
    Timer1->start();
    redraw();
}

TForm1::~TForm1() {
    // The grids view the state's sheets, which are members: the grids go first.
    ExtGrid1->removeEventFilter(this);
    m_sheetViewport->removeEventFilter(this);
    // The prompter is held by reference; its callback captures this window and is cleared before
    // the window goes.
    m_state.prompter.setBeforeModal({});
    // The central widget holds both grids; deleting it here, before the models and m_state, keeps
    // no view alive over a destroyed sheet.
    delete takeCentralWidget();
    delete m_sheetModel;
    delete m_totalsModel;
}

// The menu table is flat: a new top-level menu starts whenever an item's menu caption differs from
// the previous item's, so the items of one menu have to be contiguous in the table or a second
// menu with the same caption appears.
void TForm1::buildMenus() {
    m_sortGroup = new QActionGroup(this);
    m_aggregateGroup = new QActionGroup(this);
    m_enterGroup = new QActionGroup(this);
    QMenu* menu = nullptr;
    QString menuCaption;
    for (const menutable::Item& item : menutable::mainMenu()) {
        if (menuCaption != text(item.menu)) {
            menuCaption = text(item.menu);
            menu = menuBar()->addMenu(menuCaption);
            // Before any menu opens, its checks, enabled states and history entries are refreshed
            // from the state.
            connect(menu, &QMenu::aboutToShow, this, [this] {
                redrawChecks();
                redrawEnabling();
                redrawHistory();
            });
        }
        if (item.kind == menutable::Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        auto* a = menu->addAction(text(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setIcon(toolIcon(a->objectName()));
        // An empty shortcut string means the item has no key.
        if (*item.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        switch (item.kind) {
        case menutable::Kind::Checked:
        case menutable::Kind::Check:
            a->setCheckable(true);
            // Checked starts ticked, Check starts clear; both stay checkable.
            a->setChecked(item.kind == menutable::Kind::Checked);
            break;
        case menutable::Kind::Radio0:
        case menutable::Kind::Radio1:
            a->setCheckable(true);
            (item.kind == menutable::Kind::Radio0 ? m_sortGroup : m_aggregateGroup)->addAction(a);
            break;
        case menutable::Kind::Enter:
            a->setCheckable(true);
            m_enterGroup->addAction(a);
            // Of the Enter-direction items only EnterRight starts ticked.
            a->setChecked(a->objectName() == QStringLiteral("EnterRight"));
            break;
        case menutable::Kind::History:
            // Hidden until redrawHistory fills one of the four OldOpen slots.
            a->setVisible(false);
            break;
        default:
            break;
        }
        // Connects the trigger and records the action and its sender under the item's name; a
        // later item with the same name replaces the entry.
        wire(a, item);
    }
    m_sortGroup->setExclusive(true);
    m_aggregateGroup->setExclusive(true);
    m_enterGroup->setExclusive(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const menutable::Item& item : menutable::popupMenu()) {
        if (item.kind == menutable::Kind::Separator) {
            PopupMenu1->addSeparator();
            continue;
        }
        auto* a = PopupMenu1->addAction(text(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setIcon(toolIcon(a->objectName()));
        if (*item.shortcut) {
            // Shown as a reminder; the main menu's item owns the key.
            a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            // Qt::WidgetShortcut ties the key to the pop-up widget, so it never competes with the
            // main menu's copy as an ambiguous shortcut.
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        wire(a, item);
    }
}

void TForm1::buildToolBars() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    // 16-pixel pictures, as in the menus: buttons of about 27 x 26 keep the whole bar on a narrow window.
    ToolBar1->setIconSize(QSize(kToolIconSize, kToolIconSize));
    // The tool buttons are actions separate from the menu items, so they get their own exclusive
    // group; redrawChecks keeps the two groups on the same choice.
    m_enterButtons = new QActionGroup(this);
    m_enterButtons->setExclusive(true);
    for (const menutable::Item& item : menutable::toolButtons()) {
        const QString name = QString::fromLatin1(item.name);
        // These two buttons open new groups on the bar, so a gap goes before each.
        if (name == QStringLiteral("TopBtn") || name == QStringLiteral("EnterRightBtn"))
            ToolBar1->addWidget(splitter(ToolBar1));
        auto* a = ToolBar1->addAction(toolIcon(name), text(item.caption));
        a->setObjectName(name);
        a->setToolTip(text(item.caption));
        if (item.kind == menutable::Kind::Enter) {
            a->setCheckable(true);
            a->setChecked(name == QStringLiteral("EnterRightBtn"));
            m_enterButtons->addAction(a);
        }
        // The button widget carries the action's name too, so it can be found by object name like
        // the other controls.
        ToolBar1->widgetForAction(a)->setObjectName(name);
        wire(a, item);
    }
    ToolBar1->addWidget(splitter(ToolBar1));
    GridStyleBox = new QComboBox(ToolBar1);
    GridStyleBox->setObjectName(QStringLiteral("GridStyleBox"));
    GridStyleBox->setToolTip(QStringLiteral("表のスタイル"));
    GridStyleBox->addItems(
        {QStringLiteral("標準タイプ"), QStringLiteral("OS依存タイプ"), QStringLiteral("グラデーション")});
    // Wide enough for the longest choice plus 40 pixels for the arrow and frame.
    GridStyleBox->setMinimumWidth(GridStyleBox->fontMetrics().horizontalAdvance(QStringLiteral("グラデーション")) + 40);
    ToolBar1->addWidget(GridStyleBox);
    // activated is sent only for the user's choice, not for setCurrentIndex in redraw, so
    // redrawing never starts this command.
    connect(GridStyleBox, &QComboBox::activated, this,
            [this] { runCommand(QStringLiteral("GridStyleBoxChange"), GridStyleBox->objectName()); });
    ToolBar1->addWidget(splitter(ToolBar1));
    gengouBox = new QComboBox(ToolBar1);
    gengouBox->setObjectName(QStringLiteral("gengouBox"));
    gengouBox->setToolTip(QStringLiteral("元号ボックス"));
    gengouBox->addItems({QStringLiteral("平成"), QStringLiteral("令和")});
    gengouBox->setMinimumWidth(gengouBox->fontMetrics().horizontalAdvance(QStringLiteral("令和")) + 40);
    ToolBar1->addWidget(gengouBox);
    connect(gengouBox, &QComboBox::activated, this,
            [this] { runCommand(QStringLiteral("gengouBoxChange"), gengouBox->objectName()); });
    yearBox = new QLineEdit(ToolBar1);
    yearBox->setObjectName(QStringLiteral("yearBox"));
    yearBox->setToolTip(QStringLiteral("入力中の年"));
    // The starting limit; redraw replaces it with the state's yearBoxMaxLength.
    yearBox->setMaxLength(4);
    yearBox->setAlignment(Qt::AlignCenter);
    // Plain digits: a number validator would also let signs and group separators through.
    yearBox->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), yearBox));
    // With the input method off, no full-width digits can be composed into the box.
    yearBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    yearBox->setFixedWidth(yearBox->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 20);
    ToolBar1->addWidget(yearBox);
    // Enter emits both returnPressed and editingFinished, so both handlers run for one key;
    // leaving the box by focus runs only yearBoxExit.
    connect(yearBox, &QLineEdit::returnPressed, this,
            [this] { runCommand(QStringLiteral("yearBoxKeyDown"), yearBox->objectName()); });
    connect(yearBox, &QLineEdit::editingFinished, this,
            [this] { runCommand(QStringLiteral("yearBoxExit"), yearBox->objectName()); });
    ToolBar1->addWidget(new QLabel(QStringLiteral("年"), ToolBar1));
    ToolBar1->addWidget(splitter(ToolBar1));
    // Starts as "Page:1"; redrawStatus replaces it only when the state has a page text.
    PageText = new QLabel(QStringLiteral("Page:1"), ToolBar1);
    PageText->setObjectName(QStringLiteral("PageText"));
    ToolBar1->addWidget(PageText);
    ToolBar1->addWidget(splitter(ToolBar1));
    MaxText = new QLabel(QStringLiteral("Max"), ToolBar1);
    MaxText->setObjectName(QStringLiteral("MaxText"));
    ToolBar1->addWidget(MaxText);

    // The second bar goes on its own line below the first.
    addToolBarBreak();
    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setIconSize(ToolBar1->iconSize());
    auto* back = ToolBar2->addAction(toolIcon(QStringLiteral("ToolBar2Button")), QStringLiteral("元に戻す"));
    back->setObjectName(QStringLiteral("ToolBar2Button"));
    connect(back, &QAction::triggered, this,
            [this, back] { runCommand(QStringLiteral("EditUndo1Execute"), back->objectName()); });
    KamokuText = new QLabel(ToolBar2);
    KamokuText->setObjectName(QStringLiteral("KamokuText"));
    KamokuText->setAlignment(Qt::AlignCenter);
    KamokuText->setAutoFillBackground(true);
    KamokuText->setStyleSheet(QStringLiteral("background: white;"));
    KamokuText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar2->addWidget(KamokuText);
    ToolBar2->addWidget(splitter(ToolBar2));
    // Hidden until the state's secondToolBarVisible shows it in redraw.
    ToolBar2->setVisible(false);
}

void TForm1::buildGrids() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ExtGrid1 = new TExtGrid(central);
    ExtGrid1->setObjectName(QStringLiteral("ExtGrid1"));
    ExtGrid1->setPlatform(&m_state.platform);
    m_sheetModel = new SheetTableModel(&m_state.sheet, Col::Count, 1, 1, this);
    ExtGrid1->setSheetModel(m_sheetModel);
    applySheetColumnRules(*ExtGrid1);
    ExtGrid1->setMouseTracking(true);
    // Mouse events of a scroll area arrive at its viewport, not at the grid, so both are filtered
    // and the viewport is kept for the comparison in eventFilter.
    m_sheetViewport = ExtGrid1->viewport();
    ExtGrid1->installEventFilter(this);
    m_sheetViewport->installEventFilter(this);
    ExtGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ExtGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(ExtGrid1->viewport()->mapToGlobal(pos)); });
    // Entering a cell changes what can be cut, copied and listed; the handlers of the cell entry
    // run first, so the menus follow once they are done.
    connect(
        ExtGrid1, &TExtGrid::selectCell, this, [this] { redrawEnabling(); }, Qt::QueuedConnection);
    // Stretch 1: the sheet takes all spare height while the totals bar keeps its fixed height.
    layout->addWidget(ExtGrid1, 1);

    // The totals bar: two rows of seven cells, display only; row 1 holds the grand totals.
    m_totalsBar.setRowCount(2);
    m_totalsBar.setRowHeight((kTotalsHeight - 4) / 2);
    ExtGrid2 = new TExtGrid(central);
    ExtGrid2->setObjectName(QStringLiteral("ExtGrid2"));
    // Seven columns, the same column indices the sheet uses, so redrawStatus can copy by Col
    // values.
    m_totalsModel = new SheetTableModel(&m_totalsBar, 7, 0, 0, this);
    ExtGrid2->setSheetModel(m_totalsModel);
    ExtGrid2->setColLenList(QStringLiteral("10,10,32,11,11,11"));
    ExtGrid2->setColNumList(QStringLiteral("0,0,1,1,1,1"));
    ExtGrid2->setColMinusList(QStringLiteral("0,0,0,1,1,1"));
    ExtGrid2->setColCommaList(QStringLiteral("0,0,0,1,1,1"));
    ExtGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExtGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExtGrid2->setFixedHeight(kTotalsHeight);
    // Disabled, so it takes no focus or clicks and only shows values.
    ExtGrid2->setEnabled(false);
    QFont totalsFont = ExtGrid2->font();
    // A fixed 15-pixel font, independent of the sheet's font settings.
    totalsFont.setPixelSize(15);
    ExtGrid2->setFont(totalsFont);
    ExtGrid2->setDefaultRowHeight((kTotalsHeight - 4) / 2);
    layout->addWidget(ExtGrid2);
    setCentralWidget(central);

    // Keys, cell entry, edits, mouse and drawing of the sheet go to the editing rules.
    m_controller = new SheetController(m_state, ExtGrid1, ExtGrid2, this);
    connect(m_controller, &SheetController::stateChanged, this, [this] {
        redrawStatus();
        redrawEnabling();
        redrawChecks(); // Esc in the sheet ends column copy
    });
}

void TForm1::buildStatus() {
    InsertText = new QLabel(QStringLiteral("挿入"), this);
    InsertText->setObjectName(QStringLiteral("InsertText"));
    InsertText->setStyleSheet(QStringLiteral("color: #0080c0;"));
    // Fourteen spaces reserve the label's width before any column-copy text arrives.
    ColCopyText = new QLabel(QString(14, u' '), this);
    ColCopyText->setObjectName(QStringLiteral("ColCopyText"));
    statusBar()->addWidget(InsertText);
    statusBar()->addWidget(ColCopyText, 1);
}

void TForm1::registerCommands() {
    // Created before addPrintCommands, which is handed a reference to it.
    m_printForms = std::make_unique<QtPrintForms>(this);
    addFileCommands(m_commands);
    addEditingCommands(m_commands);
    addListCommands(m_commands);
    addRowCommands(m_commands);
    addPrintCommands(m_commands, *m_printForms);
    addDataAndHelpCommands(m_commands, this);
    // The first callback reapplies fonts and columns after the options change; the second closes
    // the window.
    addOptionCommands(m_commands, {[this] {
                                       applyFonts();
                                       applyColumns();
                                   },
                                   [this] { close(); }});
    addSortCommands(m_commands);
}

// Builds the call from the control's name: its sender, and for the two combo boxes the current
// index or for the year box its text.
void TForm1::runCommand(const QString& handler, const QString& itemName) {
    CommandCall call;
    call.item = itemName;
    call.sender = senderOf(itemName);
    // The grid's selection text is copied into the state before the command reads it.
    m_state.mSelectStr = ExtGrid1->editState().mSelectStr;
    if (itemName == GridStyleBox->objectName())
        call.index = GridStyleBox->currentIndex();
    else if (itemName == gengouBox->objectName())
        call.index = gengouBox->currentIndex();
    else if (itemName == yearBox->objectName())
        call.text = yearBox->text();
    runCommand(handler, call);
}

// Every path, menus, buttons, boxes and keys, ends here, so each command sees committed amounts
// and is followed by a full redraw.
void TForm1::runCommand(const QString& handler, CommandCall& call) {
    // An amount typed but not yet entered counts before any command reads or changes the book.
    sheetedit::commitPendingAmount(m_state);
    // Emitted before the command runs, even for a handler the table does not know.
    emit commandRun(handler, call.item);
    // A control whose command does not exist yet answers with the warning beep, never silently.
    if (!m_commands.run(handler, m_state, call))
        m_state.platform.beep();
    if (call.toSheet)
        ExtGrid1->setFocus();
    redraw();
    // Closing comes after the redraw, so closeEvent and FormCloseQuery see the state the command
    // left.
    if (call.closeProgram)
        close();
}

// Names never passed to wire, such as the combo boxes and the year box, get Sender::None.
Sender TForm1::senderOf(const QString& itemName) const {
    const auto it = m_senders.find(itemName);
    return it == m_senders.end() ? Sender::None : it->second;
}

void TForm1::wire(QAction* a, const menutable::Item& item) {
    const QString handler = QString::fromLatin1(item.handler);
    // The handler name is captured by value; the object name is read when the action fires.
    connect(a, &QAction::triggered, this, [this, handler, a] { runCommand(handler, a->objectName()); });
    m_actions[a->objectName()] = a;
    m_senders[a->objectName()] = item.sender;
}

// Example: a handler missing from the command table and named by both a menu item and a tool
// button appears once, in sorted order; separators are skipped.
QStringList TForm1::unwiredHandlers() const {
    QStringList handlers;
    for (const auto items : {menutable::mainMenu(), menutable::popupMenu(), menutable::toolButtons()})
        for (const menutable::Item& item : items)
            if (item.kind != menutable::Kind::Separator && !m_commands.contains(QString::fromLatin1(item.handler)))
                handlers << QString::fromLatin1(item.handler);
    handlers.removeDuplicates();
    handlers.sort();
    return handlers;
}

// nullptr for an unknown name; the redraw methods use the result directly, so every name they look
// up has to be in the tables.
QAction* TForm1::action(const QString& name) const {
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

// Only the first show runs the start-up work; later shows, after hiding or minimising, only reach
// the base class.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow(m_state, font());
    // The list of recent files is left alone after an install error.
    if (!m_state.instError)
        ShowOldNames(m_state);
    applyFonts();
    applyGridModes();
    applyColumns();
    redraw();
    // Scrolled only after fonts, modes and columns are applied, so the row heights are final.
    ExtGrid1->setTopRow(m_state.topRow);
    // Without a window manager the window may never be reported active: activate it anyway.
    QTimer::singleShot(0, this, [this] {
        // The flag stops a second first activation when changeEvent has already activated the
        // window.
        if (!m_activated)
            activate();
    });
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Activation before the first show is ignored, so FormShow runs before FormActivate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shown)
        activate();
    // Any activation change lets the placer retry a placement the window manager has not yet
    // taken.
    if (event->type() == QEvent::ActivationChange)
        m_placer.apply(*this);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    m_placer.apply(*this); // the window manager has framed the window
}

void TForm1::activate() {
    // FormActivate is told whether this is the first activation; only a non-null rectangle from it
    // moves the window.
    const bool first = !m_activated;
    m_activated = true;
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, kDesignWidth, kDesignHeight);
    const QRect placement = FormActivate(m_state, first, screenArea);
    if (!placement.isNull()) {
        m_placer.request(placement, screenArea);
        m_placer.apply(*this);
    }
    // The sheet is redrawn only when the screen scale adjustment reports a change; the columns are
    // reapplied in every case.
    if (ScreenScaleAdjust(m_state))
        redraw();
    applyColumns();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // FormResize answers true when the resolution or size needs the grid modes and columns
    // reapplied.
    if (FormResize(m_state, m_state.platform.screenPixelsPerInch())) {
        applyGridModes();
        applyColumns();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The typed amount is committed before the close query judges whether the book has changes.
    sheetedit::commitPendingAmount(m_state);
    const WindowPlacement placement{frameGeometry(), isMaximized()};
    // The top row is at least 1: a grid reporting 0 is saved as 1.
    if (FormCloseQuery(m_state, placement, std::max(1, ExtGrid1->TopRow()))) {
        // Stopped so no tick runs on a window that is closing.
        Timer1->stop();
        event->accept();
    } else {
        event->ignore();
        // Refused: the sheet shows whatever the close query left in the state.
        redraw();
    }
}

// Only records activity; the base result is returned, so every event still reaches the grid.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Typing in the sheet or moving the mouse over it counts as activity for the idle timer.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseMove) &&
        (watched == ExtGrid1 || watched == m_sheetViewport))
        m_state.TimeOver = 0;
    return QMainWindow::eventFilter(watched, event);
}

// Example: with a modal dialog up the answer is false; with the program in the background (no
// active window) or this window in front it is true.
bool TForm1::mainWindowActive() const {
    if (QApplication::activeModalWidget())
        return false;
    const QWidget* active = QApplication::activeWindow();
    return active == nullptr || active == this;
}

void TForm1::Timer1Timer() {
    // The state's timer logic may answer Close, for example after a failed start.
    if (::Timer1Timer(m_state, mainWindowActive()) == TickResult::Close)
        close();
}

// The sheet takes the font of the state's sheet settings.
void TForm1::applyFonts() {
    ExtGrid1->setFont(m_state.sheet.font());
    // The sheet's texts, titles included, take the font colour of the settings.
    const QColor color = sheetFontColorOf(m_state.com);
    QPalette palette = ExtGrid1->palette();
    // An invalid colour from the settings falls back to black text and to the application
    // palette's window text.
    palette.setColor(QPalette::Text, color.isValid() ? color : QColor(Qt::black));
    palette.setColor(QPalette::WindowText,
                     color.isValid() ? color : QApplication::palette().color(QPalette::WindowText));
    ExtGrid1->setPalette(palette);
    // Outside the scope 全体 the window keeps the system's font.
    setFont(m_state.windowTakesSheetFont ? m_state.sheet.font() : QApplication::font());
}

void TForm1::applyGridModes() {
    // Both grids take the state's screen resolution; only the sheet takes the editing mode and
    // whole-cell selection.
    ExtGrid1->setPerInch(m_state.screenPpi);
    ExtGrid2->setPerInch(m_state.screenPpi);
    ExtGrid1->setColumnMode(m_state.extendedEditing ? TColumnMode::stExtGrid : TColumnMode::stStringGrid);
    ExtGrid1->setCellAllSelect(m_state.wholeCellSelect);
}

void TForm1::applyColumns() {
    m_controller->applyWidths();
    // A row height of 0 or less keeps the grid's current default height.
    if (m_state.sheet.rowHeight() > 0)
        ExtGrid1->setDefaultRowHeight(m_state.sheet.rowHeight());
}

void TForm1::redraw() {
    const MainState& s = m_state;
    // An empty caption shows the program's name.
    setWindowTitle(s.caption.isEmpty() ? QStringLiteral("現金出納帳") : s.caption);
    applyFonts(); // the options may have changed fonts, input mode and columns
    applyGridModes();
    applyColumns(); // the column marks may have been shown or hidden
    // The totals model is reset every redraw, since the totals may have changed with the command.
    m_totalsModel->resetSheet();
    // The totals bar is display only: no cell of it is current.
    ExtGrid2->clearSelection();
    // Clearing the current index as well leaves no focus frame on the totals bar.
    ExtGrid2->selectionModel()->clearCurrentIndex();
    m_controller->reload(); // the cursor back where the state has it; the status texts
    InsertText->setVisible(s.extendedEditing);
    // setCurrentIndex emits no activated, so this sets the box without running its command.
    GridStyleBox->setCurrentIndex(s.gridStyle);
    // The drawing style is clamped to the three known styles: a state value of 3 draws style 2.
    ExtGrid1->setDrawingStyle(TGridStyle(std::clamp(s.gridStyle, 0, 2)));
    gengouBox->setCurrentIndex(int(s.gengouBox));
    gengouBox->setEnabled(s.gengouBoxEnabled);
    yearBox->setMaxLength(s.yearBoxMaxLength);
    // The year the user is typing is not overwritten while the box has focus.
    if (!yearBox->hasFocus())
        yearBox->setText(s.yearBox);
    ToolBar2->setVisible(s.secondToolBarVisible);
    KamokuText->setText(s.kamokuTitle);
    redrawChecks();
    redrawEnabling();
    redrawHistory();
}

// Row 0 of the totals bar takes the titles from the sheet's row 0, row 1 the amounts from the
// totals sheet's row 0, for columns Inkin through Zan; an empty source leaves the cells blank.
void TForm1::redrawStatus() {
    const MainState& s = m_state;
    // The totals bar: the titles of the amount columns over the book's totals.
    for (int c = Col::Inkin; c <= Col::Zan; ++c) {
        m_totalsBar.set(0, c, s.sheet.rowCount() > 0 ? s.sheet.at(0, c).trimmed() : QString());
        m_totalsBar.set(1, c, s.totals.rowCount() > 0 ? s.totals.at(0, c) : QString());
    }
    m_totalsBar.set(1, Col::Tekiyou, QStringLiteral("合   計"));
    // Rows 0 to rowCount - 1, here 0 to 1, are reported changed so the bar repaints.
    m_totalsModel->cellsChanged(0, m_totalsBar.rowCount() - 1);
    // An empty count shows "Max"; an empty insert text shows the on state.
    MaxText->setText(s.statusMax.isEmpty() ? QStringLiteral("Max") : s.statusMax.trimmed());
    InsertText->setText(s.insertModeText.isEmpty() ? StatusText::InsertOn : s.insertModeText);
    // An empty page text keeps whatever the label last showed.
    if (!s.PageText.isEmpty())
        PageText->setText(s.PageText);
    ColCopyText->setText(s.ColCopyText);
}

// The arrays are indexed by the state's enum values, so their order has to follow the enums: a
// sortView of 2 ticks ymdSort, an aggregateView of 0 ticks Undo4.
void TForm1::redrawChecks() {
    const MainState& s = m_state;
    static const char* const sortNames[] = {"Undo3", "KamokuSort", "ymdSort"};
    static const char* const aggregateNames[] = {"Undo4",    "KamokuSerch", "TekiyouSerch",
                                                 "ymdSerch", "TSerch",      "KamokuAll"};
    action(QString::fromLatin1(sortNames[int(s.sortView)]))->setChecked(true);
    action(QString::fromLatin1(aggregateNames[int(s.aggregateView)]))->setChecked(true);
    action(QStringLiteral("markShow"))->setChecked(s.showMarkChecked);
    action(QStringLiteral("seirekiShow"))->setChecked(s.showSeirekiChecked);
    // The menu items and the tool buttons of the Enter direction show the same choice.
    static const char* const enterNames[] = {"EnterRight", "EnterDown", "EnterStop"};
    const QString enter = QString::fromLatin1(enterNames[int(s.enterDirection)]);
    action(enter)->setChecked(true);
    // The tool button has the menu item's name plus "Btn": EnterDown ticks EnterDownBtn too.
    action(enter + QStringLiteral("Btn"))->setChecked(true);
    action(QStringLiteral("ColCopy"))->setChecked(s.colCopyOn);
}

void TForm1::redrawEnabling() {
    // UpdateCommandState computes the flags first; this method only copies them onto the actions.
    UpdateCommandState(m_state);
    const MainState::CommandEnabling& e = m_state.commands;
    // One flag can drive several controls: the menu item, the pop-up item and the tool button of
    // the same command.
    const std::pair<const char*, bool> states[] = {
        {"Undo1", e.undo},
        {"Undo2", e.undo},
        {"UndoButton", e.undoButton},
        {"CutItem", e.cut},
        {"Cut1", e.cut},
        {"Cut1Button", e.cut},
        {"CopyItem", e.copy},
        {"Copy1", e.copy},
        {"Copy1Button", e.copy},
        {"PasteItem", e.paste},
        {"Paste1", e.paste},
        {"Pastt1Button", e.paste},
        {"Kamoku", e.kamokuList},
        {"Tekiyou", e.tekiyouList},
        {"KamokuSort", e.kamokuSort},
        {"ymdSort", e.ymdSort},
        {"KamokuSerch", e.aggregations},
        {"TekiyouSerch", e.aggregations},
        {"ymdSerch", e.aggregations},
        {"TSerch", e.aggregations},
        {"KamokuAll", e.aggregations},
        {"KamokuRep", e.searchReplace},
        {"TekiyouRep", e.searchReplace},
        {"nKurikosi", e.zennenKurikosi},
        {"tukiGoukei", e.monthTotals},
        {"Mtransfer", e.zengetsuKurikosi},
        {"Undo3", e.undo3},
        {"Undo4", e.undo4},
    };
    for (const auto& [name, enabled] : states)
        action(QString::fromLatin1(name))->setEnabled(enabled);
}

void TForm1::redrawHistory() {
    // Four fixed slots, OldOpen1 to OldOpen4, each taking the caption and visibility of the
    // state's history entry at i.
    for (int i = 0; i < 4; ++i) {
        QAction* a = action(QStringLiteral("OldOpen%1").arg(i + 1));
        a->setText(m_state.historyCaptions[std::size_t(i)]);
        a->setVisible(m_state.historyVisible[std::size_t(i)]);
    }
}
