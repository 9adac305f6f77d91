/*
 * The replace dialog: its caption and help topic come from the request's mode. Two editable
 * drop-downs hold the search and replacement histories, and two radio buttons pick the start. OK
 * closes the dialog only when there is a search text. result() reads the texts and the start
 * choice back.
 */
#include "editing/replacedlg.h"

#include "editing/viewmessages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct ModeText {
    ReplaceMode mode;
    const char16_t* caption;
    int helpTopic;
};
constexpr ModeText kModes[] = {
    {ReplaceMode::Kamoku, u"科目の置換", 10059},
    {ReplaceMode::Tekiyou, u"摘要の置換", 10060},
    {ReplaceMode::All, u"全ての置換", 10061},
};

const ModeText& modeText(ReplaceMode mode) {
    for (const ModeText& m : kModes) {
        if (m.mode == mode)
            return m;
    }
    // A mode not in the table falls back to the tekiyou entry.
    return kModes[1];
}

QComboBox* historyBox(QWidget* parent, const char* name, const QStringList& history) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Typed texts are not added to the drop-down; the history files keep the texts used.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(history);
    // The most recent text is shown at first; with no history the box starts empty.
    box->setCurrentIndex(history.isEmpty() ? -1 : 0);
    // Wide enough for 18 full-width characters in the box's font.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(18, u'国')));
    return box;
}

} // namespace

TReplaceDlg::TReplaceDlg(const ReplaceRequest& request, InformCall inform, QWidget* parent)
    : QDialog(parent), m_inform(std::move(inform)) {
    setObjectName(QStringLiteral("ReplaceDlg"));
    const ModeText& mode = modeText(request.mode);
    setWindowTitle(QString::fromUtf16(mode.caption));
    setModal(true);
    if (parent)
        setFont(parent->font());
    ComboBox1 = historyBox(this, "ComboBox1", request.searchHistory);
    ComboBox2 = historyBox(this, "ComboBox2", request.replaceHistory);
    // Text selected in the sheet replaces the first history text in the search box.
    if (!request.selectedText.isEmpty())
        ComboBox1->setEditText(request.selectedText);
    auto* texts = new QFormLayout;
    texts->addRow(QStringLiteral("検索文字列"), ComboBox1);
    texts->addRow(QStringLiteral("置換文字列"), ComboBox2);

    auto* RadioGroup1 = new QGroupBox(QStringLiteral("置換開始位置"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    FromCursor = new QRadioButton(QStringLiteral("カーソル位置から"), RadioGroup1);
    FromTop = new QRadioButton(QStringLiteral("ノートの先頭から"), RadioGroup1);
    FromCursor->setChecked(true);
    auto* radios = new QVBoxLayout(RadioGroup1);
    radios->addWidget(FromCursor);
    radios->addWidget(FromTop);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    Button1 = buttons->addButton(QStringLiteral("ヘルプ(&H)"), QDialogButtonBox::HelpRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Button1->setObjectName(QStringLiteral("Button1"));
    OKBtn->setDefault(true);
    // The help topic waits for the help pages.
    Button1->setProperty("helpTopic", mode.helpTopic);
    // The button shows but stays disabled; the topic is only stored as a property.
    Button1->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &TReplaceDlg::OKBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addWidget(RadioGroup1);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The search text is focused and selected, so typing replaces it.
    ComboBox1->setFocus();
    ComboBox1->lineEdit()->selectAll();
}

ReplaceResult TReplaceDlg::result() const {
    return {ComboBox1->currentText(), ComboBox2->currentText(), FromTop->isChecked()};
}

void TReplaceDlg::OKBtnClick() {
    // With an empty search text the dialog stays open and `inform` gets the message, if set.
    if (!ComboBox1->currentText().isEmpty()) {
        accept();
        return;
    }
    if (m_inform)
        m_inform(viewmsg::searchEmpty);
}
