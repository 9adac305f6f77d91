/*
 * Shows the program's own HTML help in a text browser beside two tabs: a contents tree built once
 * from help::contents(), and a keyword list refilled from help::search() on each edit. Items in
 * both tabs keep a target such as "print.html#preview", and choosing one goes through showTarget
 * and openUrl, which turn it into a qrc URL. When the browser's source changes, pageShown clears
 * the plain-text state and selects the matching contents entry. showText lays plain text over the
 * page while the browser's source still names that page, so m_showingText tells openUrl and
 * currentTarget what is really on show. keepBeside moves the window under a dialog.
 */
#include "dialogs/helpwindow.h"

#include "core/platform.h"
#include "dialogs/helpmessages.h"
#include "dialogs/helptopics.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// followLink compares a resolved link's scheme with this one: matching links stay in the window,
// and every other link goes to the platform.
const QString kScheme = QStringLiteral("qrc");

// Drops the resource folder's first character. For a folder ":/help" and the target
// "print.html#preview" the URL is "qrc:/help/print.html#preview", and openUrl scrolls to its
// fragment.
QUrl urlOf(const QString& target) {
    return QUrl(kScheme + QLatin1Char(':') + help::resourceFolder().mid(1) + QLatin1Char('/') + target);
}

// The pages share one look: the menu paths in 《…》 stand out a little, headings in the program's blue.
const char* const kStyle = "h1 { color: #1f4e8c; font-size: x-large; }"
                           "h2 { color: #1f4e8c; font-size: large; margin-top: 14px; }"
                           "th { background-color: #e8eef7; }"
                           "a { color: #1a5fb4; }";

// Contents pages and keyword hits keep their target under this role. Chapter items have none, so
// choosing a chapter leaves the page as it is.
constexpr int kTargetRole = Qt::UserRole;

} // namespace

THelpWindow::THelpWindow(Platform& platform, QWidget* home)
    : QWidget(home, Qt::Window), m_platform(platform), m_home(home), m_owner(home) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(helpmsg::kHelpCaption);
    // Closing only hides the window, so the history stays for the next opening.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(920, 640);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("HelpToolBar"));
    auto* splitter = new QSplitter(this);
    Tabs = new QTabWidget(splitter);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    ContentsTree = new QTreeWidget(Tabs);
    ContentsTree->setObjectName(QStringLiteral("ContentsTree"));
    ContentsTree->setHeaderHidden(true);
    Tabs->addTab(ContentsTree, QStringLiteral("目次"));

    auto* keywordPage = new QWidget(Tabs);
    auto* keywordLayout = new QVBoxLayout(keywordPage);
    keywordLayout->addWidget(new QLabel(QStringLiteral("調べたい言葉を入力して下さい。"), keywordPage));
    KeywordEdit = new QLineEdit(keywordPage);
    KeywordEdit->setObjectName(QStringLiteral("KeywordEdit"));
    KeywordEdit->setClearButtonEnabled(true);
    KeywordList = new QListWidget(keywordPage);
    KeywordList->setObjectName(QStringLiteral("KeywordList"));
    KeywordList->setSpacing(1);
    keywordLayout->addWidget(KeywordEdit);
    keywordLayout->addWidget(KeywordList, 1);
    Tabs->addTab(keywordPage, QStringLiteral("キーワード"));

    Browser = new QTextBrowser(splitter);
    Browser->setObjectName(QStringLiteral("Browser"));
    // anchorClicked goes to followLink instead, which chooses between the help and the platform.
    Browser->setOpenLinks(false);
    Browser->document()->setDefaultStyleSheet(QString::fromLatin1(kStyle));
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 600});

    QAction* back = tools->addAction(QStringLiteral("戻る"), Browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("BackButton"));
    QAction* forward = tools->addAction(QStringLiteral("進む"), Browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("ForwardButton"));
    QAction* contentsButton =
        tools->addAction(QStringLiteral("目次"), this, [this] { showTopic(help::Topic::Contents); });
    contentsButton->setObjectName(QStringLiteral("HomeButton"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);

    // Both lists are filled before the selection signals are connected, so filling them opens no
    // page.
    buildContents();
    fillKeywords({});
    connect(ContentsTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !item->data(0, kTargetRole).toString().isEmpty())
            showTarget(item->data(0, kTargetRole).toString());
    });
    connect(KeywordEdit, &QLineEdit::textChanged, this, &THelpWindow::fillKeywords);
    // Enter takes the first hit, whose page then opens through the list's currentItemChanged.
    connect(KeywordEdit, &QLineEdit::returnPressed, this, [this] {
        if (KeywordList->count() > 0)
            KeywordList->setCurrentRow(0);
    });
    connect(KeywordList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            showTarget(item->data(kTargetRole).toString());
    });
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::followLink);
    connect(Browser, &QTextBrowser::sourceChanged, this, &THelpWindow::pageShown);
}

void THelpWindow::buildContents() {
    for (const help::Chapter& chapter : help::contents()) {
        auto* top = new QTreeWidgetItem(ContentsTree, {chapter.title});
        for (const help::Page& page : chapter.pages) {
            auto* item = new QTreeWidgetItem(top, {page.title});
            item->setData(0, kTargetRole, page.file);
        }
    }
    ContentsTree->expandAll();
}

void THelpWindow::fillKeywords(const QString& word) {
    // Without the blocker, clearing and refilling would change the current item and send the
    // browser to a hit's page while the user types.
    const QSignalBlocker quiet(KeywordList);
    KeywordList->clear();
    for (const help::Hit& hit : help::search(word)) {
        // The keyword, and under it the page it leads to.
        const QString text =
            (hit.inText ? QStringLiteral("「") + hit.keyword + QStringLiteral("」を含む本文") : hit.keyword) +
            QStringLiteral("\n　　") + hit.title;
        // A hit found in the text for the word 印刷 reads "「印刷」を含む本文", then a line break, two
        // full-width spaces and the page's title.
        auto* item = new QListWidgetItem(text, KeywordList);
        item->setData(kTargetRole, hit.target);
    }
}

void THelpWindow::showTopic(int topic) {
    const QString page = help::pageOfTopic(topic);
    // A topic without a page falls back to the contents topic's page.
    showTarget(page.isEmpty() ? help::pageOfTopic(help::Topic::Contents) : page);
}

void THelpWindow::showTarget(const QString& target) {
    openUrl(urlOf(target));
}

void THelpWindow::openUrl(const QUrl& url) {
    // Files are compared without their fragments. Another file is loaded with setSource, while a
    // place in the same file only scrolls. If plain text is on show, the source still names the
    // page it covers, so that page is reloaded instead.
    const bool samePage = !Browser->source().isEmpty() && Browser->source().matches(url, QUrl::RemoveFragment);
    if (!samePage)
        Browser->setSource(url);
    else if (m_showingText)
        Browser->reload(); // the browser still names the page the text took the place of
    // Reset here as well as in pageShown, because a reload or a move within the same page sets no
    // new source.
    Browser->setLineWrapMode(QTextEdit::WidgetWidth);
    m_showingText = false;
    setWindowTitle(helpmsg::kHelpCaption);
    if (url.hasFragment())
        Browser->scrollToAnchor(url.fragment());
}

void THelpWindow::showText(const QString& title, const QString& text) {
    Browser->setLineWrapMode(QTextEdit::NoWrap); // a text file keeps its own line breaks
    Browser->setPlainText(text);
    m_showingText = true;
    setWindowTitle(title + QStringLiteral(" - ") + helpmsg::kHelpCaption);
}

// For the source "qrc:/help/print.html#preview" the target is "print.html#preview". The folder is
// left out because urlOf adds it back.
QString THelpWindow::currentTarget() const {
    const QUrl url = Browser->source();
    if (url.isEmpty() || m_showingText)
        return {};
    QString target = url.fileName();
    if (url.hasFragment())
        target += QLatin1Char('#') + url.fragment();
    return target;
}

void THelpWindow::followLink(const QUrl& link) {
    // Resolving against the page shown turns a relative link such as "other.html#x" into a qrc
    // URL. Links with any other scheme go to m_platform.
    const QUrl url = Browser->source().resolved(link);
    if (url.scheme() == kScheme) {
        openUrl(url);
        return;
    }
    m_platform.openUrl(url.toString());
}

void THelpWindow::pageShown(const QUrl& url) {
    Browser->setLineWrapMode(QTextEdit::WidgetWidth);
    m_showingText = false;
    setWindowTitle(helpmsg::kHelpCaption);
    // The contents follow the page shown.
    const QSignalBlocker quiet(ContentsTree);
    // Matches by file name only, so a page reached with a fragment still selects its entry. The
    // first match wins, and with none the old selection stays. The blocker keeps the new selection
    // from opening the page again.
    for (QTreeWidgetItemIterator it(ContentsTree); *it; ++it) {
        if ((*it)->data(0, kTargetRole).toString() == url.fileName()) {
            ContentsTree->setCurrentItem(*it);
            return;
        }
    }
}

// A null owner means the home window, and nothing happens when the owner is already the parent.
// The filter comes off the former dialog; the home window never carries one. setParent hides a
// widget, so visibility and geometry are saved first and restored after.
void THelpWindow::keepBeside(QWidget* owner) {
    if (!owner)
        owner = m_home;
    if (owner == parentWidget())
        return;
    if (m_owner && m_owner != m_home)
        m_owner->removeEventFilter(this);
    const bool visible = isVisible();
    const QRect place = geometry();
    setParent(owner, Qt::Window);
    setGeometry(place);
    m_owner = owner;
    if (owner && owner != m_home)
        owner->installEventFilter(this);
    if (visible)
        show();
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // A dialog that closes takes its windows with it: the help goes back to the main window first.
    if (watched == m_owner && m_owner != m_home && event->type() == QEvent::Hide)
        keepBeside(m_home);
    // The event is passed on, never consumed, so the dialog still hides.
    return QWidget::eventFilter(watched, event);
}
