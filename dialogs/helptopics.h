#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program's help: pages of our own (HTML, in the program's resources), opened at numbered
// topics. Topic numbers are what the windows ask for; this file turns them into pages.
namespace help {

// Topics the help menu opens.
namespace Topic {
constexpr int Support = 10001;
constexpr int Contents = 10004;
constexpr int Uninstall = 10084;
} // namespace Topic

// The page a topic opens, with the place in it: "print.html#preview". Empty for a topic that has
// no page.
QString pageOfTopic(int topic);
// Every topic that has a page, in ascending order.
QList<int> topics();

// The folder of the pages in the resources, for the viewer's search paths.
QString resourceFolder();
// A page's HTML ("print.html" or "print.html#preview"); empty when there is no such page.
QString pageHtml(const QString& target);

struct Page {
    QString file;
    QString title;
};
struct Chapter {
    QString title;
    QList<Page> pages;
};
// The table of contents, in reading order.
QList<Chapter> contents();

// One entry of the keyword search: the keyword (or, for a hit in a page's text, the word
// searched for), the place it leads to and that page's title.
struct Hit {
    QString keyword;
    QString target;
    QString title;
    bool inText = false; // found in the page's text rather than among its keywords
};
// The keywords containing word (letter case and width ignored), sorted, then the pages whose
// text holds the word and that no keyword hit names. An empty word lists every keyword.
QList<Hit> search(const QString& word);

} // namespace help
