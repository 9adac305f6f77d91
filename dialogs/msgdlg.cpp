/*
 * A message box drawn as a white panel, with the type's icon and the text, above up to four
 * buttons. exMessageDlg2 fits the width and height to the text, sets the captions and lays out the
 * panel. It then calls placeButtons to show and place the buttons asked for. Each button returns
 * its modalResult property through done(). On showing, the default button gets the focus and the
 * pointer, while keyPressEvent and reject answer the keyboard and the close box.
 */
#include "dialogs/msgdlg.h"

#include "core/platform.h"
#include "dialogs/breaklines.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <bit>

namespace {

constexpr int kDesignWidth = 550;
constexpr int kDesignPanelHeight = 110;
constexpr int kPanelBorder = 5;
constexpr int kImageWidth = 44;
constexpr int kBevelWidth = 20;
constexpr int kShortWidth = 400;

struct TypeLook {
    const char16_t* caption;
    QStyle::StandardPixmap icon;
};

TypeLook lookOf(MsgType type) {
    switch (type) {
    case MsgType::Warning:
        return {u"警告", QStyle::SP_MessageBoxWarning};
    case MsgType::Error:
        return {u"エラー", QStyle::SP_MessageBoxCritical};
    case MsgType::Information:
        return {u"情報", QStyle::SP_MessageBoxInformation};
    case MsgType::Confirmation:
        return {u"確認", QStyle::SP_MessageBoxQuestion};
    }
    return {u"情報", QStyle::SP_MessageBoxInformation};
}

// QLabel breaks lines at "\n", but the texts here break at "\r".
QString forLabel(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

TOKCancelDlg::TOKCancelDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OKCancelDlg"));
    setModal(true);
    setFont(QApplication::font());
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setAutoFillBackground(true);
    QPalette white = m_panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_panel->setPalette(white);
    m_image = new QLabel(m_panel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = new QLabel(m_panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setTextFormat(Qt::PlainText);
    OKButton = makeButton(QStringLiteral("OK"), ModalResult::mrOk);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = makeButton(QStringLiteral("キャンセル"), ModalResult::mrCancel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    NoButton = makeButton(QStringLiteral("いいえ(&N)"), ModalResult::mrNo);
    NoButton->setObjectName(QStringLiteral("NoButton"));
    AllButton = makeButton(QStringLiteral("すべて(&A)"), ModalResult::mrAll);
    AllButton->setObjectName(QStringLiteral("AllButton"));
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, NoButton);
    setTabOrder(NoButton, AllButton);
    m_defaultWidth = kDesignWidth;
    // A first size only; exMessageDlg2 sets the real one for each message.
    setFixedSize(kDesignWidth, 179);
}

QPushButton* TOKCancelDlg::makeButton(const QString& caption, int result) {
    auto* button = new QPushButton(caption, this);
    button->setProperty("modalResult", result);
    // The result is read when the button is clicked, so retagging the OK button later makes it
    // return mrYes without a new connection.
    connect(button, &QPushButton::clicked, this, [this, button] { done(button->property("modalResult").toInt()); });
    return button;
}

void TOKCancelDlg::exMessageDlg2(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) {
    m_default = defaultButton;
    // Every call starts from OK alone, and placeButtons shows the other buttons asked for.
    NoButton->hide();
    CancelButton->hide();
    AllButton->hide();
    OKButton->show();
    const QFontMetrics fm(font());

    // The widest line (by characters) sets the dialog's width.
    const QStringList lines = text.split(QLatin1Char('\r'));
    // The widest line is chosen by character count, not pixels, so twelve half-width characters
    // beat ten full-width ones although they are narrower.
    QString widthLine;
    for (const QString& line : lines)
        if (line.size() > widthLine.size())
            widthLine = line;
    const int w = fm.horizontalAdvance(widthLine) + kImageWidth + kBevelWidth;
    int dialogWidth = m_defaultWidth;
    // w is the line's pixel width plus the image and the bevel. Below 394 the dialog is 400 wide.
    // Below 544 it is w + 30, so 450 gives 480. Wider lines get the full 550.
    if (w < 394)
        dialogWidth = kShortWidth;
    else if (w < m_defaultWidth - 6)
        dialogWidth = w + 30;

    // A Yes question turns the OK button into Yes, which returns mrYes.
    const bool yes = buttons & MsgButton::Yes;
    OKButton->setText(yes ? QStringLiteral("はい(&Y)") : QStringLiteral("OK"));
    OKButton->setProperty("modalResult", yes ? ModalResult::mrYes : ModalResult::mrOk);
    CancelButton->setText(QStringLiteral("キャンセル"));

    // The height of one line sets both the line pitch and the button height. It is measured on the
    // widest line, or on a placeholder word when the text is empty.
    const int textHeight =
        fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text.isEmpty() ? QStringLiteral("メッセージ") : widthLine)
            .height();
    const int buttonHeight = textHeight + 10;
    for (QPushButton* b : {OKButton, NoButton, CancelButton, AllButton})
        b->resize(fm.horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 20, buttonHeight);
    OKButton->resize(std::max(OKButton->width(), 78), buttonHeight);

    const TypeLook look = lookOf(type);
    setWindowTitle(QString::fromUtf16(look.caption));
    m_image->setPixmap(style()->standardIcon(look.icon, nullptr, this).pixmap(32, 32));

    // Panel: as high as the broken lines need.
    const int textArea = dialogWidth - kImageWidth - kBevelWidth - 12;
    // Each text line adds its width divided by the text area, rounded up; an empty line adds
    // nothing. At width 400 the area is 324, so two 200-pixel lines give 1+1+1 = 3 and a panel
    // three lines high plus 20. Only a sum of 1 keeps the panel at 110.
    int lineCount = 1;
    for (const QString& line : lines)
        lineCount += (fm.horizontalAdvance(line) + textArea - 1) / textArea;
    const int panelHeight = lineCount > 1 ? lineCount * textHeight + 20 : kDesignPanelHeight;
    m_panel->setGeometry(0, 0, dialogWidth, panelHeight);
    m_image->setGeometry(kPanelBorder, kPanelBorder, kImageWidth, panelHeight - 2 * kPanelBorder);
    const int labelLeft = kPanelBorder + kImageWidth + kBevelWidth;
    Label1->setGeometry(labelLeft, kPanelBorder, dialogWidth - labelLeft - kPanelBorder,
                        panelHeight - 2 * kPanelBorder);

    QString shown = text;
    // For this font family the text starts one line lower.
    if (font().family() == QStringLiteral("メイリオ"))
        shown.prepend(QLatin1Char('\r'));
    // Broken to fit the text area less 12, measured with the dialog font's pixel widths.
    m_labelText = BreakLabelLines(shown, textArea - 12, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    Label1->setText(forLabel(m_labelText));

    // The buttons sit 12 below the panel, and the dialog ends 20 below them.
    const int top = panelHeight + 12;
    for (QPushButton* b : {OKButton, NoButton, CancelButton, AllButton})
        b->move(b->x(), top);
    setFixedSize(dialogWidth, top + buttonHeight + 20);
    placeButtons(buttons, buttonHeight);
}

void TOKCancelDlg::placeButtons(int buttons, int buttonHeight) {
    // n counts the set bits among the low 13 of buttons. With at most one, the OK button is
    // centred. With 2 to 4, it starts at width / n less its own width and 5, e.g. 400 / 2 - 78 - 5
    // = 117. No, Cancel and All then follow, each 5 to the right of the previous one shown.
    const int n = std::popcount(unsigned(buttons) & 0x1FFFu);
    const int width = this->width();
    const int top = OKButton->y();
    if (n <= 1)
        OKButton->move(width / 2 - OKButton->width() / 2, top);
    else if (n <= 4)
        OKButton->move(width / n - OKButton->width() - 5, top);
    QPushButton* previous = OKButton;
    const std::pair<int, QPushButton*> others[] = {
        {MsgButton::No, NoButton}, {MsgButton::Cancel, CancelButton}, {MsgButton::All, AllButton}};
    for (const auto& [bit, button] : others) {
        if (!(buttons & bit))
            continue;
        button->setVisible(true);
        button->setGeometry(previous->x() + previous->width() + 5, top, button->width(), buttonHeight);
        previous = button;
    }
}

int TOKCancelDlg::visibleButtonCount() const {
    int n = 0;
    for (const QPushButton* b : {OKButton, NoButton, CancelButton, AllButton})
        n += b->isVisibleTo(this) ? 1 : 0;
    return n;
}

QPushButton* TOKCancelDlg::focusButton() const {
    // A chosen default that is hidden falls back to OK.
    if (m_default == MsgDefault::Cancel && CancelButton->isVisibleTo(this))
        return CancelButton;
    if (m_default == MsgDefault::No && NoButton->isVisibleTo(this))
        return NoButton;
    return OKButton;
}

void TOKCancelDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QPushButton* focus = focusButton();
    focus->setDefault(true);
    focus->setFocus(Qt::OtherFocusReason);
    // The pointer goes onto the default button, so a click answers the usual way.
    QPushButton* target = nullptr;
    switch (m_default) {
    case MsgDefault::Yes:
    case MsgDefault::OK:
        target = OKButton;
        break;
    case MsgDefault::Cancel:
        target = CancelButton;
        break;
    case MsgDefault::No:
        target = NoButton;
        break;
    }
    // The pointer stays put when the target is hidden or on the offscreen platform. Otherwise it
    // goes 60 right of the button's left edge and 25 above the frame's bottom.
    if (target && target->isVisibleTo(this) && QGuiApplication::platformName() != QStringLiteral("offscreen"))
        QCursor::setPos(frameGeometry().left() + target->x() + 60,
                        frameGeometry().top() + frameGeometry().height() - 25);
}

void TOKCancelDlg::keyPressEvent(QKeyEvent* event) {
    // The captions' letters answer without Alt, as in the usual message boxes.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
        QPushButton* button = nullptr;
        // Y answers only a Yes question, whose OK caption holds "&Y".
        if (event->key() == Qt::Key_Y && OKButton->text().contains(QStringLiteral("&Y")))
            button = OKButton;
        else if (event->key() == Qt::Key_N && NoButton->isVisibleTo(this))
            button = NoButton;
        else if (event->key() == Qt::Key_A && AllButton->isVisibleTo(this))
            button = AllButton;
        if (button) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void TOKCancelDlg::reject() {
    // Esc and the close box mean Cancel where Cancel is offered, or where OK is the only answer.
    // A Yes/No question has to be answered.
    if (CancelButton->isVisibleTo(this) || visibleButtonCount() == 1)
        done(ModalResult::mrCancel);
}
