#pragma once

#include <QPointer>
#include <QWidget>

class Platform;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The program's help window: the table of contents and the keyword search (目次とキーワード) beside
// the page. It stays open beside the program's windows; opened from a modal dialog it belongs to
// that dialog so that it can be used, and comes back to the main window when the dialog closes.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    THelpWindow(Platform& platform, QWidget* home);

    // Shows the page of a topic (the contents for a topic without a page).
    void showTopic(int topic);
    // Shows a page: "print.html" or "print.html#preview".
    void showTarget(const QString& target);
    // Shows a plain text (Readme.txt) under its title.
    void showText(const QString& title, const QString& text);
    // The page shown, as a target ("print.html#preview"); empty while a text is shown.
    QString currentTarget() const;

    // Belongs to `owner` (a modal dialog, or the main window) from now on.
    void keepBeside(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildContents();
    void fillKeywords(const QString& word);
    void openUrl(const QUrl& url);
    void followLink(const QUrl& url);
    void pageShown(const QUrl& url);

    Platform& m_platform;
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_owner;
    QTabWidget* Tabs;
    QTreeWidget* ContentsTree;
    QLineEdit* KeywordEdit;
    QListWidget* KeywordList;
    QTextBrowser* Browser;
    bool m_showingText = false;
};
