/*
 * Builds the modal dialog that edits the notes: a grid of the registry's rows on the left, and on
 * the right the title boxes, two list-file boxes and the buttons. The dialog keeps no note data of
 * its own. Every typed edit goes to the NoteRegistry member, and showEdits copies the registry's
 * edits() back into the boxes after a row change or file choice. Picking a grid cell selects the
 * registry row, and finishing an edit stores the note fields. OK and cancel both run the
 * registry's FormCloseQuery before the dialog closes.
 */
#include "lists/titledlg.h"

#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"
#include "lists/listeditform.h"
#include "lists/listmessages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Label texts for the title boxes, in order. buildGroups indexes this array up to
// NoteRegistry::kTitleEdits, so it needs at least that many entries.
constexpr const char16_t* kTitleLabels[] = {u"No", u"年月日", u"科目", u"摘要", u"収入金額", u"支出金額", u"差引残高"};
// Stored as the help button's helpTopic property.
constexpr int kHelpTopic = 10064;

} // namespace

TTitleDlg::TTitleDlg(MainState& s, QWidget* parent) : QDialog(parent), m_state(s), m_registry(s) {
    setObjectName(QStringLiteral("TitleDlg"));
    setWindowTitle(listmsg::titleDlgCaption);
    setModal(true);
    if (parent)
        setFont(parent->font());

    ExtGrid1 = new TExtGrid(this);
    ExtGrid1->setObjectName(QStringLiteral("ExtGrid1"));
    ExtGrid1->setPlatform(&s.platform);
    ExtGrid1->setFont(s.sheet.font());
    ExtGrid1->setPerInch(s.screenPpi);
    // The model is handed the registry's grid, so the widget shows the registry's rows. The model
    // has no Qt parent, so the dialog frees it in the destructor.
    m_model = new SheetTableModel(&m_registry.grid(), 2, 1, 1);
    ExtGrid1->setSheetModel(m_model);
    ExtGrid1->setColLenList(QStringLiteral("34"));
    // Column 0 gets the list edit form's number-column width, set on the registry's grid first and
    // then copied to the widget.
    m_registry.grid().setColWidth(0, TListEditForm::numberColumnWidth(ExtGrid1->fontMetrics()));
    ExtGrid1->setColWidths(0, m_registry.grid().colWidth(0));
    ExtGrid1->setColumnMode(s.extendedEditing ? TColumnMode::stExtGrid : TColumnMode::stStringGrid);
    ExtGrid1->setCellAllSelect(s.wholeCellSelect);
    ExtGrid1->setColumnIme(1, TImeMode::imeOpen);
    ExtGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed to header plus every column plus both frame edges, so all columns fit without
    // horizontal scrolling.
    ExtGrid1->setFixedWidth(ExtGrid1->verticalHeader()->width() + ExtGrid1->horizontalHeader()->length() +
                            2 * ExtGrid1->frameWidth());
    // Room for kNoteCount rows plus one row height for the header, so every note shows with the
    // vertical scroll bar turned off.
    ExtGrid1->setMinimumHeight((kNoteCount + 1) * m_registry.grid().rowHeight() + 2 * ExtGrid1->frameWidth());
    // Watched in eventFilter so that the grid losing focus resets the mode label.
    ExtGrid1->installEventFilter(this);
    // The registry moves to the picked row before the boxes are refreshed from it; the column is
    // ignored.
    connect(ExtGrid1, &TExtGrid::selectCell, this, [this](int row, int) {
        m_registry.selectRow(row);
        showEdits();
    });
    connect(ExtGrid1, &TExtGrid::editTextSet, this, [this] { m_registry.StoreNoteFields(); });
    connect(ExtGrid1, &TExtGrid::insertModeChanged, this,
            [this](bool insert) { Panel2->setText(insert ? QStringLiteral("挿入") : QStringLiteral("上書")); });

    auto* right = new QVBoxLayout;
    right->addWidget(buildGroups());
    right->addStretch(1);
    right->addWidget(buildButtons());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ExtGrid1);
    layout->addLayout(right);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Starts on the registry's current row at column 1. showEdits needs every Edits slot, which
    // buildGroups has filled by now.
    ExtGrid1->setCurrentCell(m_registry.row(), 1);
    showEdits();
}

TTitleDlg::~TTitleDlg() {
    // The grid views the registry's rows: it goes before them.
    ExtGrid1->removeEventFilter(this);
    // Deleting here matters: children of the dialog would otherwise be deleted by the QWidget base
    // destructor, which runs after m_registry has been destroyed. The grid goes before its model.
    delete ExtGrid1;
    delete m_model;
}

QWidget* TTitleDlg::buildGroups() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // Each box is as wide as twelve full-width characters plus 12 pixels.
    const int editWidth = fontMetrics().horizontalAdvance(QString(12, u'国')) + 12;

    auto* titles = new QGroupBox(panel);
    titles->setObjectName(QStringLiteral("GroupBox1"));
    auto* titleBoxes = new QGridLayout(titles);
    for (int i = 0; i < NoteRegistry::kTitleEdits; ++i) {
        auto* label = new QLabel(QString::fromUtf16(kTitleLabels[i]), titles);
        // The array slot and the local point to the same new box; the group box owns it.
        QLineEdit* edit = Edits[std::size_t(i)] = new QLineEdit(titles);
        edit->setMinimumWidth(editWidth);
        label->setBuddy(edit);
        titleBoxes->addWidget(label, i, 0);
        titleBoxes->addWidget(edit, i, 1);
    }
    column->addWidget(titles);

    auto* files = new QGroupBox(QStringLiteral("使用ファイル名"), panel);
    files->setObjectName(QStringLiteral("GroupBox2"));
    auto* fileBoxes = new QGridLayout(files);
    const struct {
        const char16_t* label;
        const char* button;
        const char16_t* hint;
    } lists[] = {{u"科目", "KamokuButton", u"科目ファイルを選ぶ"}, {u"摘要", "TekiyouButton", u"摘要ファイルを選ぶ"}};
    // Path boxes are at least editWidth and at most three times it, growing with the widest stored
    // path plus 16. For example, editWidth 200 and a 700-pixel path give min(716, 600) = 600.
    const int pathWidth = std::max(editWidth, std::min(longestListPath() + 16, 3 * editWidth));
    for (int i = 0; i < 2; ++i) {
        // The two file boxes fill the Edits slots from kKamokuEdit on.
        const int index = NoteRegistry::kKamokuEdit + i;
        QLineEdit* edit = Edits[std::size_t(index)] = new QLineEdit(files);
        edit->setMinimumWidth(pathWidth);
        auto* button = new QToolButton(files);
        button->setObjectName(QString::fromLatin1(lists[i].button));
        button->setText(QStringLiteral("..."));
        button->setToolTip(QString::fromUtf16(lists[i].hint));
        const bool tekiyou = i == 1;
        // The flag picks which list file the registry asks for. The boxes are refreshed afterwards
        // because the choice can change the shown paths.
        connect(button, &QToolButton::clicked, this, [this, tekiyou] {
            m_registry.chooseListFile(tekiyou);
            showEdits();
        });
        fileBoxes->addWidget(new QLabel(QString::fromUtf16(lists[i].label), files), i, 0);
        fileBoxes->addWidget(edit, i, 1);
        fileBoxes->addWidget(button, i, 2);
    }
    column->addWidget(files);

    // Runs over all nine slots, so the two loops above must have filled every one. Names run Edit1
    // to Edit9 by slot.
    for (int i = 0; i < int(Edits.size()); ++i) {
        QLineEdit* edit = Edits[std::size_t(i)];
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // textEdited fires only on user input, not on setText, so showEdits refreshing the boxes
        // never writes back into the registry.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) { m_registry.setEdit(i, text); });
        connect(edit, &QLineEdit::editingFinished, this, [this] { m_registry.StoreNoteFields(); });
    }
    return panel;
}

QWidget* TTitleDlg::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QLabel(QStringLiteral("挿入"), panel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setToolTip(QStringLiteral("入力モード"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The mode label shows only in extended-grid mode, which is why ExtGrid1 must exist before
    // this builder runs.
    Panel2->setVisible(ExtGrid1->ColumnMode() == TColumnMode::stExtGrid);
    row->addWidget(Panel2);
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), panel);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(QStringLiteral("ヘルプ"), panel);
    help->setObjectName(QStringLiteral("HelpBtton"));
    help->setProperty("helpTopic", kHelpTopic);
    help->setEnabled(false); // the topic waits for the help pages
    // Cancel goes through the overridden reject, so it too runs the close query.
    connect(ok, &QPushButton::clicked, this, &TTitleDlg::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TTitleDlg::reject);
    for (QPushButton* button : {ok, cancel, help})
        row->addWidget(button);
    return panel;
}

// The widest list file any note names, so that the file boxes show whole paths.
int TTitleDlg::longestListPath() const {
    int widest = 0;
    // Both list paths of every note are measured in the dialog's font; with no notes the result is
    // 0.
    for (const NoteRecord& note : m_state.NoteRec) {
        for (const QString& path : {note.useKamoku, note.useTekiyou})
            widest = std::max(widest, fontMetrics().horizontalAdvance(path));
    }
    return widest;
}

void TTitleDlg::showEdits() {
    // edits() must hold at least Edits.size() entries; slot i of the registry goes to box i.
    for (std::size_t i = 0; i < Edits.size(); ++i)
        Edits[i]->setText(m_registry.edits()[i]);
}

void TTitleDlg::OKBtnClick() {
    // Closes only when both the registry's OK step and its close query succeed. The query is not
    // run when the OK step fails.
    if (m_registry.OKBtnClick() && m_registry.FormCloseQuery(true))
        QDialog::accept();
}

void TTitleDlg::reject() {
    // The query's result is ignored, so cancel always closes.
    m_registry.FormCloseQuery(false);
    QDialog::reject();
}

// Leaving the grid shows the edit boxes' insert mode.
bool TTitleDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only the grid's focus loss is handled, and every event still reaches the base filter, so
    // none is swallowed.
    if (watched == ExtGrid1 && event->type() == QEvent::FocusOut)
        Panel2->setText(QStringLiteral("挿入"));
    return QDialog::eventFilter(watched, event);
}
