/*
 * Serves the help pages from the ":/help" resource folder. Topic numbers map to a page and an
 * optional anchor, and kChapters lists which files exist and in what order. The first call to
 * contents or search loads every listed page once, keeping its title, its keywords and its folded
 * text. contents groups those pages by chapter. search returns keyword hits sorted by keyword,
 * followed by full-text hits on pages that no keyword named.
 */
#include "dialogs/helptopics.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace help {

namespace {

// Topic number → page. Several topics share a page where one page answers them.
const std::map<int, const char*>& topicTable() {
    // Built once on first use. std::map keeps the numbers ascending, so topics returns them in
    // ascending order.
    static const std::map<int, const char*> table{
        {10001, "support.html"},
        {10004, "index.html"},
        {10005, "dates.html#easy"},
        {10009, "lists.html#kamoku-editor"},
        {10010, "lists.html#tekiyou-editor"},
        {10011, "entry.html#width"},
        {10022, "books.html#new"},
        {10023, "books.html#open"},
        {10025, "books.html#save"},
        {10026, "print.html#preview"},
        {10036, "rows.html#copy"},
        {10039, "rows.html#add"},
        {10040, "rows.html#delete"},
        {10041, "totals.html#subtotal"},
        {10059, "replace.html#kamoku"},
        {10060, "replace.html#tekiyou"},
        {10061, "replace.html#all"},
        {10064, "notes.html#lists"},
        {10065, "notes.html#titles"},
        {10066, "entry.html#enter"},
        {10067, "options.html#settei1"},
        {10068, "options.html#font"},
        {10069, "options.html#backup"},
        {10070, "options.html#input"},
        {10071, "options.html#print"},
        {10072, "printtrouble.html"},
        {10084, "uninstall.html"},
        {10085, "about.html#family"},
        {10086, "entry.html#calc"},
        {10087, "dates.html#calendar"},
        {10088, "entry.html#scroll"},
        {10089, "print.html#position"},
    };
    return table;
}

struct ChapterFiles {
    const char16_t* title;
    std::initializer_list<const char*> files;
};

// This order is the order of contents and of loading; a file not listed here is never loaded or
// searched.
const ChapterFiles kChapters[] = {
    {u"はじめに", {"index.html", "about.html", "support.html"}},
    {u"出納帳をつける", {"books.html", "entry.html", "dates.html", "lists.html", "notes.html"}},
    {u"行と計算", {"rows.html", "totals.html"}},
    {u"データの整理", {"sorting.html", "replace.html"}},
    {u"印刷", {"print.html", "printtrouble.html"}},
    {u"設定と保守", {"options.html", "backup.html", "uninstall.html"}},
};

QString fileOf(const QString& target) {
    // "dates.html#easy" gives "dates.html", and a target without '#' is returned whole.
    return target.section(QLatin1Char('#'), 0, 0);
}

QString firstMatch(const QString& html, const QRegularExpression& pattern) {
    const QRegularExpressionMatch m = pattern.match(html);
    // Group 1 is trimmed, and no match gives an empty string.
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString titleOf(const QString& html) {
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return firstMatch(html, title);
}

// "word, word#anchor, …" of the page's keywords meta line.
QStringList keywordsOf(const QString& html) {
    // Only the first keywords meta line is read. Its content "a, b#x" gives "a" and "b#x", and
    // empty pieces are skipped.
    static const QRegularExpression meta(QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\""));
    QStringList keywords;
    for (const QString& k : firstMatch(html, meta).split(QLatin1Char(','), Qt::SkipEmptyParts))
        keywords << k.trimmed();
    return keywords;
}

// The readable text of a page: its body without tags.
QString textOf(const QString& html) {
    // The head block is removed first so that the title and meta text stay out of the searchable
    // text; all tags are then stripped and the text between them is kept.
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(html).remove(head).remove(tags);
}

// Full-width letters and digits match their half-width forms; letter case is ignored.
QString folded(const QString& text) {
    // NFKC turns full-width "Ａ１" into "A1", and case folding then makes "A" into "a".
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

struct LoadedPage {
    QString file;
    QString title;
    QStringList keywords;
    QString text;
};

const QList<LoadedPage>& loadedPages() {
    // The lambda runs only on the first call. A page that cannot be read still gets an entry, with
    // an empty title, no keywords and no text.
    static const QList<LoadedPage> pages = [] {
        QList<LoadedPage> all;
        for (const ChapterFiles& chapter : kChapters) {
            for (const char* file : chapter.files) {
                const QString name = QString::fromLatin1(file);
                const QString html = pageHtml(name);
                all.push_back({name, titleOf(html), keywordsOf(html), folded(textOf(html))});
            }
        }
        return all;
    }();
    return pages;
}

} // namespace

QString pageOfTopic(int topic) {
    const auto it = topicTable().find(topic);
    // An unknown topic number gives an empty string.
    return it == topicTable().end() ? QString() : QString::fromLatin1(it->second);
}

QList<int> topics() {
    QList<int> all;
    for (const auto& [topic, page] : topicTable())
        all << topic;
    return all;
}

QString resourceFolder() {
    return QStringLiteral(":/help");
}

QString pageHtml(const QString& target) {
    const QString file = fileOf(target);
    // A target that is only "#anchor" has no file and yields an empty page.
    if (file.isEmpty())
        return {};
    QFile page(resourceFolder() + QLatin1Char('/') + file);
    // An unreadable resource also yields empty text; a page that opens is decoded as UTF-8.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

QList<Chapter> contents() {
    QList<Chapter> chapters;
    for (const ChapterFiles& files : kChapters) {
        Chapter chapter{QString::fromUtf16(files.title), {}};
        // Pages are matched to a chapter by file name and keep their loading order within it.
        for (const LoadedPage& page : loadedPages()) {
            const auto& names = files.files;
            if (std::any_of(names.begin(), names.end(), [&](const char* f) { return page.file == QLatin1String(f); }))
                chapter.pages.push_back({page.file, page.title});
        }
        chapters.push_back(chapter);
    }
    return chapters;
}

QList<Hit> search(const QString& word) {
    const QString needle = folded(word.trimmed());
    QList<Hit> hits;
    QHash<QString, bool> named; // pages a keyword hit leads to
    for (const LoadedPage& page : loadedPages()) {
        for (const QString& entry : page.keywords) {
            // The keyword is the part before the first '#', and the anchor is everything after it.
            const QString keyword = entry.section(QLatin1Char('#'), 0, 0);
            // An empty needle is contained in every keyword, so every keyword entry becomes a hit.
            if (!folded(keyword).contains(needle))
                continue;
            const QString anchor = entry.section(QLatin1Char('#'), 1);
            hits.push_back({keyword, anchor.isEmpty() ? page.file : page.file + QLatin1Char('#') + anchor, page.title});
            named.insert(page.file, true);
        }
    }
    // stable_sort keeps page order among equal keywords; QString's operator< compares UTF-16 code
    // units.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.keyword < b.keyword; });
    // With an empty needle the full-text pass is skipped, since every text would match.
    if (needle.isEmpty())
        return hits;
    for (const LoadedPage& page : loadedPages()) {
        // Full-text hits go after the sorted keyword hits, only for pages no keyword hit named,
        // and carry the trimmed word with the last field set to true.
        if (!named.contains(page.file) && page.text.contains(needle))
            hits.push_back({word.trimmed(), page.file, page.title, true});
    }
    return hits;
}

} // namespace help
