/*
 * Builds the About dialog and its clickable link labels. The dialog lays out fixed widgets once in
 * its constructor. setRequest then fills them with the version, date, system line and addresses
 * before each showing. The link labels emit clicked, which the dialog turns into an openUrl call
 * using the addresses of the current request. The Download button closes the box like OK but
 * leaves downloadChosen true for the caller to read. showEvent puts the focus and the pointer on
 * OK.
 */
#include "dialogs/aboutbox.h"

#include "core/platform.h"
#include "dialogs/helpmessages.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    // The label starts in the normal look: no underline and the parent's colours.
    setHover(false);
}

void TLinkLabel::setHover(bool hover) {
    QFont f = font();
    f.setUnderline(hover);
    setFont(f);
    // The palette is taken fresh from the parent each time, so leaving the label drops the blue
    // and restores the parent's text colour.
    QPalette p = parentWidget() ? parentWidget()->palette() : QPalette();
    if (hover) {
        // Both the Active and the Inactive groups are set, so the hover colour shows even when the
        // window is not focused.
        p.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
        p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
    }
    setPalette(p);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
    setHover(true);
    QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
    setHover(false);
    QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The click counts only when the button is released inside the label, so dragging off cancels
    // it. A disabled label, one with no address, never emits.
    if (isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

QPixmap ProgramPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing uses a 64 by 64 grid, scaled to any requested size.
    p.scale(size / 64.0, size / 64.0);
    // The book: a green cover with white ruled pages.
    p.setPen(QPen(QColor(0x1e, 0x5c, 0x3a), 2));
    p.setBrush(QColor(0x2e, 0x8b, 0x57));
    p.drawRoundedRect(QRectF(8, 6, 46, 54), 4, 4);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x9a, 0xa5, 0xb1), 1));
    p.drawRect(QRectF(14, 10, 36, 46));
    for (int y = 20; y <= 50; y += 6)
        p.drawLine(QPointF(17, y), QPointF(47, y));
    // The yen sign on a gold coin.
    p.setPen(QPen(QColor(0xb8, 0x86, 0x0b), 2));
    p.setBrush(QColor(0xff, 0xd7, 0x00));
    // The coin is drawn after the pages, so it covers their lower right corner.
    p.drawEllipse(QPointF(44, 46), 14, 14);
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x7a, 0x4a, 0x00));
    p.drawText(QRectF(30, 32, 28, 28), Qt::AlignCenter, QStringLiteral("¥"));
    return picture;
}

TAboutBox::TAboutBox(Platform& platform, QWidget* parent) : QDialog(parent), m_platform(platform) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(helpmsg::kAboutCaption);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    // Without auto fill, the white palette would not paint the panel's background.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(ProgramPicture(64));
    ProductName = new QLabel(helpmsg::kProductName, panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = new QLabel(panel);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setFont(bold);
    Comments = new QLabel(panel);
    Comments->setObjectName(QStringLiteral("Comments"));
    osLabel = new QLabel(panel);
    osLabel->setObjectName(QStringLiteral("osLabel"));
    MailLabel = new TLinkLabel(QStringLiteral("E-Mail"), panel);
    MailLabel->setObjectName(QStringLiteral("MailLabel"));
    HomeLabel = new TLinkLabel(QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞ"), panel);
    HomeLabel->setObjectName(QStringLiteral("HomeLabel"));

    // Version stands right beside ProductName, as one line.
    auto* title = new QHBoxLayout;
    title->setSpacing(2);
    title->addWidget(ProductName);
    title->addWidget(Version);
    title->addStretch(1);
    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(16);
    facts->addWidget(new QLabel(QStringLiteral("作成日"), panel), 0, 0);
    facts->addWidget(Comments, 0, 1);
    facts->addWidget(new QLabel(QStringLiteral("対応ＯＳ"), panel), 1, 0);
    facts->addWidget(new QLabel(helpmsg::kSupportedOs, panel), 1, 1);
    facts->addWidget(new QLabel(QStringLiteral("使用OS"), panel), 2, 0);
    facts->addWidget(osLabel, 2, 1);
    auto* links = new QHBoxLayout;
    links->setSpacing(24);
    links->addWidget(MailLabel);
    links->addWidget(HomeLabel);
    links->addStretch(1);
    auto* text = new QVBoxLayout;
    text->addLayout(title);
    text->addSpacing(8);
    text->addLayout(facts);
    text->addSpacing(8);
    text->addLayout(links);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(16, 12, 12, 12);
    panelLayout->addLayout(text, 1);
    panelLayout->addWidget(ProgramIcon, 0, Qt::AlignTop | Qt::AlignRight);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    Download = new QPushButton(QStringLiteral("ダウンロード"), this);
    Download->setObjectName(QStringLiteral("Download"));
    // Turning off auto default keeps Enter from pressing Download when it has the focus. Enter is
    // left to the default OK button.
    Download->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Download);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Download, &QPushButton::clicked, this, [this] {
        // The flag is set before accept, so the caller can tell a download from OK after exec
        // returns.
        m_download = true;
        accept();
    });
    connect(MailLabel, &TLinkLabel::clicked, this,
            [this] { m_platform.openUrl(QStringLiteral("mailto:") + m_request.mailAddress); });
    connect(HomeLabel, &TLinkLabel::clicked, this, [this] { m_platform.openUrl(m_request.homePage); });
}

void TAboutBox::setRequest(const AboutRequest& request) {
    m_request = request;
    // The flag is cleared on each fill, so a download chosen in an earlier showing does not carry
    // over.
    m_download = false;
    Version->setText(request.version);
    Comments->setText(request.date);
    osLabel->setText(request.osLine);
    // An empty address disables its link, and a disabled TLinkLabel never emits clicked.
    MailLabel->setEnabled(!request.mailAddress.isEmpty());
    MailLabel->setToolTip(request.mailAddress);
    HomeLabel->setEnabled(!request.homePage.isEmpty());
    HomeLabel->setToolTip(request.homePage);
    Download->setEnabled(request.downloadEnabled);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The focus is set after the base showEvent, once the dialog is visible.
    OKButton->setFocus();
    // The pointer goes onto OK, so Enter or a click closes the box.
    QCursor::setPos(OKButton->mapToGlobal(OKButton->rect().center()));
}
