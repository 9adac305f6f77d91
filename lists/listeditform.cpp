/*
 * Builds the modal list editor window used for each ListKind: menus, a tool bar, a TExtGrid over a
 * SheetTableModel of the editor's grid, and a status line with MaxText and the insert or overwrite
 * mark. The list logic lives in m_editor. pull() copies the grid's cursor, block and top row into
 * the editor, push() shows the editor's results in the window, and run() does both around each
 * menu command. m_syncing is set while the form moves the grid itself, so the selectCell this
 * causes is not reported as a user's choice. Grid key, selection and mouse signals are turned into
 * editor calls.
 */
#include "lists/listeditform.h"

#include "grid/editmodel.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using listfiles::ListKind;
using namespace listedit;

namespace {

// The controls' names differ between the twins.
struct FormNames {
    const char* form;
    const char* maxText;
    const char* insertText;
};

// Kamoku gets the Form2 set of names; every other kind gets the Form3 set.
FormNames namesOf(ListKind kind) {
    return kind == ListKind::Kamoku ? FormNames{"Form2", "MaxText", "InsertText"}
                                    : FormNames{"Form3", "StaticText1", "StaticText2"};
}

constexpr int kDesignHeight = 480;
// Room the window manager takes in the title bar besides the caption.
constexpr int kTitleBarButtons = 110;

} // namespace

// digits is the average width of one digit. With 7-pixel digits, four digits give 4 * 7 + 6 = 34.
// If the widest row number text plus its margins is wider, that width is used instead.
int TListEditForm::numberColumnWidth(const QFontMetrics& metrics) {
    // Four digits and a margin, or what the grid needs to draw a right-aligned number whole.
    const int digits = metrics.horizontalAdvance(QStringLiteral("1234567890")) / 10;
    return std::max(4 * digits + 6,
                    metrics.horizontalAdvance(listfiles::rowNumberText(kMaxRows)) + EditModel::TextLeftMargin + 4);
}

TListEditForm::TListEditForm(MainState& s, ListKind kind, QWidget* parent)
    : QDialog(parent), m_state(s), m_editor(s, kind) {
    const FormNames names = namesOf(kind);
    setObjectName(QString::fromLatin1(names.form));
    setModal(true);
    if (parent)
        setFont(parent->font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menus come first: buildMenus sets the menu bar on the layout created above, and
    // buildToolBar finds its actions by the object names that buildMenus gives them.
    buildMenus();
    buildToolBar();
    buildGrid();
    layout->addWidget(ToolBar1);
    layout->addWidget(ExtGrid1, 1);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(4, 2, 4, 2);
    MaxText = new QLabel(this);
    MaxText->setObjectName(QString::fromLatin1(names.maxText));
    MaxText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    InsertText = new QLabel(QStringLiteral("挿入"), this);
    InsertText->setObjectName(QString::fromLatin1(names.insertText));
    InsertText->setStyleSheet(QStringLiteral("color: #0080c0;"));
    // The insert mark is shown only with extendedEditing, the same setting that gives the grid its
    // extended column mode.
    InsertText->setVisible(s.extendedEditing);
    status->addWidget(MaxText);
    status->addStretch(1);
    status->addWidget(InsertText);
    layout->addLayout(status);

    // FormCreate runs before the first push, so the window opens on the editor's initial rows and
    // cursor.
    m_editor.FormCreate();
    push();
    // The grid's full width is the row header, all columns, the vertical scroll bar's width and
    // the frame on both sides.
    const int gridWidth = ExtGrid1->verticalHeader()->width() + ExtGrid1->horizontalHeader()->length() +
                          ExtGrid1->verticalScrollBar()->sizeHint().width() + 2 * ExtGrid1->frameWidth();
    // Wide enough for the grid, the tool bar and the caption with the file's name.
    const int captionWidth = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons;
    // The width is the largest of the grid, the tool bar and the caption; the height is always
    // kDesignHeight.
    resize(std::max({gridWidth, ToolBar1->sizeHint().width(), captionWidth}), kDesignHeight);
    // A clipboard change can change whether Paste is possible, so the command states are checked
    // again.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TListEditForm::redrawEnabling);
}

TListEditForm::~TListEditForm() {
    // The grid views the editor's rows: it goes before them.
    delete ExtGrid1;
    delete m_model;
}

// A shortcut is set only when keys is non-empty. Each command runs through run(), so it sees the
// grid's current cursor and the window is refreshed afterwards.
QAction* TListEditForm::addCommand(QMenu* menu, const char* name, const QString& caption, const QString& keys,
                                   std::function<void()> command) {
    auto* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty())
        action->setShortcut(QKeySequence(keys));
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return action;
}

void TListEditForm::buildMenus() {
    auto* bar = new QMenuBar(this);
    const Twin& twin = m_editor.twin();
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    // New and Open get Ctrl+N and Ctrl+O only when the twin asks for them; Save always has Ctrl+S.
    addCommand(file, "FileNew", QStringLiteral("新規作成(&N)"), twin.newOpenKeys ? QStringLiteral("Ctrl+N") : QString(),
               [this] { m_editor.FileNew(); })
        ->setIconText(QStringLiteral("新"));
    addCommand(file, "FileOpen", QStringLiteral("開く(&O)"), twin.newOpenKeys ? QStringLiteral("Ctrl+O") : QString(),
               [this] { m_editor.FileOpen(); })
        ->setIconText(QStringLiteral("開"));
    addCommand(file, "FileSave", QStringLiteral("上書き保存(&S)"), QStringLiteral("Ctrl+S"), [this] {
        m_editor.FileSave(false);
    })->setIconText(QStringLiteral("保"));
    addCommand(file, "FileSaveAs", QStringLiteral("名前を付けて保存(&A)"), {}, [this] { m_editor.FileSave(true); });
    file->addSeparator();
    // Close does not go through run(). QDialog::close leads to reject(), where the editor's close
    // query runs.
    auto* close = file->addAction(QStringLiteral("閉じる(&X)"));
    close->setObjectName(QStringLiteral("FileClose"));
    connect(close, &QAction::triggered, this, &QDialog::close);

    QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
    m_undo = addCommand(edit, "Undo1", QStringLiteral("元に戻す(&U)"), QStringLiteral("Ctrl+Z"),
                        [this] { m_editor.Undo(); });
    edit->addSeparator();
    m_cut =
        addCommand(edit, "Cut1", QStringLiteral("切り取り(&T)"), QStringLiteral("Ctrl+X"), [this] { m_editor.Cut(); });
    m_copy =
        addCommand(edit, "Copy1", QStringLiteral("コピー(&C)"), QStringLiteral("Ctrl+C"), [this] { m_editor.Copy(); });
    m_paste = addCommand(edit, "Paste1", QStringLiteral("貼り付け(&P)"), QStringLiteral("Ctrl+V"),
                         [this] { m_editor.Paste(); });
    edit->addSeparator();
    QAction* insert = addCommand(edit, "InsertLine", QStringLiteral("行の挿入"), QStringLiteral("Ctrl+I"),
                                 [this] { m_editor.InsertLine(); });
    // Ctrl+A belongs to this action, so in this window it adds a line.
    QAction* add = addCommand(edit, "AddLine", QStringLiteral("行の追加"), QStringLiteral("Ctrl+A"),
                              [this] { m_editor.AddLine(); });
    m_undo->setIconText(QStringLiteral("戻"));
    m_cut->setIconText(QStringLiteral("切"));
    m_copy->setIconText(QStringLiteral("写"));
    m_paste->setIconText(QStringLiteral("貼"));

    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    QAction* contents = help->addAction(QStringLiteral("目次"));
    contents->setObjectName(QStringLiteral("HelpContents"));
    // The help pages are not there yet; the topic waits for them.
    contents->setProperty("helpTopic", twin.helpTopic);
    contents->setEnabled(false);
    // Opening any menu checks the command states again, so they match edits made in the grid since
    // the last command.
    for (QMenu* menu : {file, edit, help})
        connect(menu, &QMenu::aboutToShow, this, &TListEditForm::redrawEnabling);
    layout()->setMenuBar(bar);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The pop-up menu reuses the menu's QAction objects, so its enabling and commands are the same
    // as in the menu bar.
    PopupMenu1->addActions({m_undo, m_cut, m_copy, m_paste});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({insert, add});
}

void TListEditForm::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action is looked up by its object name. Its tool tip is the caption before "(&", so
    // "新規作成(&N)" gives "新規作成".
    const auto addButton = [this](const char* actionName, const char* buttonName) {
        QAction* action = findChild<QAction*>(QString::fromLatin1(actionName));
        ToolBar1->addAction(action);
        ToolBar1->widgetForAction(action)->setObjectName(QString::fromLatin1(buttonName));
        ToolBar1->widgetForAction(action)->setToolTip(action->text().section(QStringLiteral("(&"), 0, 0));
    };
    addButton("FileNew", "NewButton");
    addButton("FileOpen", "OpenButton");
    addButton("FileSave", "SaveButton");
    ToolBar1->addSeparator();
    addButton("Cut1", "CutButton");
    addButton("Copy1", "CopyButton");
    addButton("Paste1", "PasteButton");
    addButton("Undo1", "UndoButton");
    ToolBar1->addSeparator();
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const struct {
        const char* name;
        const char16_t* symbol;
        const char16_t* hint;
        EnterDirection direction;
    } directions[] = {{"EnterRight", u"→", u"Enterで右移動", EnterDirection::Right},
                      {"EnterDown", u"↓", u"Enterで下移動", EnterDirection::Down},
                      {"EnterStop", u"■", u"Enterで移動しない", EnterDirection::Stop}};
    // The three direction actions form an exclusive group, and Right starts checked. Choosing one
    // sets the editor's enterDirection and gives focus back to the grid, so typing continues
    // there.
    for (const auto& d : directions) {
        QAction* action = ToolBar1->addAction(QString::fromUtf16(d.symbol));
        action->setObjectName(QString::fromLatin1(d.name));
        action->setToolTip(QString::fromUtf16(d.hint));
        action->setCheckable(true);
        action->setChecked(d.direction == EnterDirection::Right);
        group->addAction(action);
        ToolBar1->widgetForAction(action)->setObjectName(QString::fromLatin1(d.name));
        const EnterDirection direction = d.direction;
        connect(action, &QAction::triggered, this, [this, direction] {
            m_editor.enterDirection = direction;
            ExtGrid1->setFocus();
        });
    }
    // One character a button: square buttons keep the tool bar about as narrow as the kamoku grid.
    const int side = fontMetrics().height() + 8;
    for (QToolButton* button : ToolBar1->findChildren<QToolButton*>())
        button->setFixedWidth(side);
}

void TListEditForm::buildGrid() {
    const Twin& twin = m_editor.twin();
    ExtGrid1 = new TExtGrid(this);
    ExtGrid1->setObjectName(QStringLiteral("ExtGrid1"));
    ExtGrid1->setPlatform(&m_state.platform);
    ExtGrid1->setFont(m_state.sheet.font());
    ExtGrid1->setPerInch(m_state.screenPpi);
    m_model = new SheetTableModel(&m_editor.grid(), kColumns, 1, 1);
    ExtGrid1->setSheetModel(m_model);
    ExtGrid1->setColLenList(twin.colLenList);
    // Column 0's width is stored in the editor's grid first, and then that stored value is given
    // to the view.
    m_editor.grid().setColWidth(0, numberColumnWidth(ExtGrid1->fontMetrics()));
    ExtGrid1->setColWidths(0, m_editor.grid().colWidth(0));
    ExtGrid1->setColumnMode(m_state.extendedEditing ? TColumnMode::stExtGrid : TColumnMode::stStringGrid);
    ExtGrid1->setCellAllSelect(m_state.wholeCellSelect);
    // The name column always opens the input method. The third column opens it only when the twin
    // marks that column as Japanese; otherwise input methods are switched off there.
    ExtGrid1->setColumnIme(kNameCol, TImeMode::imeOpen);
    ExtGrid1->setColumnIme(kThirdCol, twin.japaneseThirdCol ? TImeMode::imeOpen : TImeMode::imeClose);
    ExtGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Command states are refreshed before the pop-up opens. The position comes in viewport
    // coordinates and is mapped from the viewport to the screen.
    connect(ExtGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        redrawEnabling();
        PopupMenu1->popup(ExtGrid1->viewport()->mapToGlobal(pos));
    });
    connect(ExtGrid1, &TExtGrid::keyDown, this, &TListEditForm::onKeyDown);
    connect(ExtGrid1, &TExtGrid::selectCell, this, &TListEditForm::onSelectCell);
    connect(ExtGrid1, &TExtGrid::editTextSet, this, [this] { m_editor.CellEdited(); });
    connect(ExtGrid1, &TExtGrid::cellMousePressed, this, &TListEditForm::onMousePressed);
    connect(ExtGrid1, &TExtGrid::cellMouseMoved, this, &TListEditForm::onMouseMoved);
    // Releasing the mouse ends any row drag that onMousePressed started.
    connect(ExtGrid1, &TExtGrid::cellMouseReleased, this, [this] { m_dragFrom = 0; });
    connect(ExtGrid1, &TExtGrid::insertModeChanged, this,
            [this](bool insert) { InsertText->setText(insert ? QStringLiteral("挿入") : QStringLiteral("上書")); });
}

// ---- commands ----

void TListEditForm::run(const std::function<void()>& command) {
    // The order matters: the command must see the grid's cursor and block, and the grid must show
    // the command's result.
    pull();
    command();
    push();
}

// The grid's cursor, block and top row go to the editor before a command.
void TListEditForm::pull() {
    // A cursor on the title row (row 0) leaves the editor's row and column as they were.
    if (ExtGrid1->Row() >= 1) {
        m_editor.row = ExtGrid1->Row();
        m_editor.col = ExtGrid1->Col();
    }
    m_editor.selection = ExtGrid1->Selection();
    // The top row sent to the editor is never below 1.
    m_editor.topRow = std::max(1, ExtGrid1->TopRow());
}

// The window after a command: rows, cursor, block, caption and the command states.
void TListEditForm::push() {
    // While the grid is reloaded and repositioned, onSelectCell ignores the selectCell it emits. A
    // block is set only when it spans more than one cell; otherwise the selection stays as
    // setCurrentCell leaves it.
    m_syncing = true;
    ExtGrid1->reloadSheet();
    ExtGrid1->setCurrentCell(m_editor.row, m_editor.col);
    if (m_editor.selection.width() > 1 || m_editor.selection.height() > 1)
        ExtGrid1->setSelection(m_editor.selection);
    m_syncing = false;
    setWindowTitle(m_editor.caption());
    MaxText->setText(m_editor.maxText());
    redrawEnabling();
}

void TListEditForm::redrawEnabling() {
    m_undo->setEnabled(m_editor.canUndo());
    m_cut->setEnabled(m_editor.canCutCopy());
    m_copy->setEnabled(m_editor.canCutCopy());
    m_paste->setEnabled(m_editor.canPaste());
}

void TListEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The remembered rows, once the grid knows its height.
    m_syncing = true;
    // The top row and cursor are set again here after the base class's showEvent, once the grid
    // has its shown height.
    ExtGrid1->setTopRow(m_editor.topRow);
    ExtGrid1->setCurrentCell(m_editor.row, m_editor.col);
    m_syncing = false;
    ExtGrid1->setFocus();
}

void TListEditForm::reject() {
    pull();
    // If FormCloseQuery refuses, the dialog stays open and push() shows whatever state the query
    // left.
    if (m_editor.FormCloseQuery()) {
        QDialog::reject();
        return;
    }
    push();
}

// ---- grid events ----

void TListEditForm::onKeyDown(GridKey* key) {
    // The editor learns whether the key is Ctrl itself. Any key also clears m_justSelected.
    m_editor.KeyDown(key->key == Qt::Key_Control);
    m_justSelected = false;
    switch (key->key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter runs as an editor command and is marked handled, so the grid does not move the
        // cursor itself.
        run([this] { m_editor.EnterKey(); });
        key->handled = true;
        break;
    case Qt::Key_Down:
        pull();
        // Down is taken only when DownKey returns true. Otherwise the grid moves the cursor as
        // usual, and the pulled values simply stay in the editor.
        if (m_editor.DownKey(key->modifiers.testFlag(Qt::ShiftModifier))) {
            push();
            key->handled = true;
        }
        break;
    case Qt::Key_Delete:
        // Delete marks the cell as edited but leaves the key unhandled, so the grid still deletes.
        m_editor.CellEdited();
        break;
    default:
        break;
    }
    redrawEnabling();
}

void TListEditForm::onSelectCell(int row, int col) {
    // Cell changes the form makes itself, in push, showEvent and selectRows, are not reported to
    // the editor.
    if (m_syncing)
        return;
    m_editor.CellSelected(row, col);
    m_justSelected = true;
    redrawEnabling();
}

void TListEditForm::selectRows(int from, int to) {
    // The editor settles the rows, cursor and block, and the grid is then moved to match under
    // m_syncing.
    m_editor.SelectRows(from, to);
    m_syncing = true;
    ExtGrid1->setCurrentCell(m_editor.row, m_editor.col);
    ExtGrid1->setSelection(m_editor.selection);
    m_syncing = false;
    ExtGrid1->setFocus();
    redrawEnabling();
}

// A right press only opens the pop-up menu, for the cells selected as they are.
void TListEditForm::onMousePressed(QMouseEvent* event, int row, int col) {
    // Only the left button selects. A right press leaves the selection as it is for the pop-up
    // menu.
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the number column of a data row selects that row and starts a row drag from it.
    if (col == 0 && row >= 1 && row <= m_editor.rows()) {
        m_dragFrom = row;
        selectRows(row, row);
    } else if (col >= 1 && !m_justSelected) {
        m_editor.SelectCellOk = false;
        redrawEnabling();
    }
    m_justSelected = false;
}

void TListEditForm::onMouseMoved(QMouseEvent* event, int row, int) {
    // The drag acts only while the left button is held over a data row. Dragging from row 3 to row
    // 7 calls SelectRows(3, 7), and rows outside 1 to rows() are ignored.
    if (m_dragFrom == 0 || !(event->buttons() & Qt::LeftButton) || row < 1 || row > m_editor.rows())
        return;
    selectRows(m_dragFrom, row);
}
