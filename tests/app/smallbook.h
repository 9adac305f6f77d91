#pragma once

#include "core/codec.h"
#include "core/settingsfile.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

// The data folder the window tests start on: CashBox with one small book (an opening balance of
// 10,000 and one expense of 1,200), CashCode with the given kamoku list, and the settings that
// name the book. The program folder and CASHBOOK_DATA_DIR point into the test's own folder.
struct SmallBook {
    QString root;
    QString book;

    SmallBook(const QString& testDir, const QStringList& kamokuLines) {
        root = QDir(testDir).filePath(QStringLiteral("data"));
        qputenv("CASHBOOK_DATA_DIR", root.toUtf8());
        QDir().mkpath(root + QStringLiteral("/CashBox"));
        QDir().mkpath(root + QStringLiteral("/CashCode"));
        codec::writeLines(root + QStringLiteral("/CashCode/Kamoku.kmd"), kamokuLines);
        book = root + QStringLiteral("/CashBox/会計.csv");
        codec::writeLines(book, {QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,"),
                                 QStringLiteral("1,08.04.01,,前年度繰越,,,10000,NKR,20260401,"),
                                 QStringLiteral("2,08.05.01,食費,スーパー,,1200,8800, ,20260501,"),
                                 QStringLiteral("3.33,96,現金出納帳,***** 合   計 *****,,1200,8800,NGK,,")});
    }

    // Settings of a program that has run before on this book; the start guide never shows.
    ComRec settings(bool withBook = true) const {
        ComRec com = DefaultComRec(root, QApplication::font());
        com.gVersion = 333;
        com.CellPixels = 21;
        com.PathName = withBook ? book : QString();
        com.DataDir = root + QStringLiteral("/CashBox");
        com.setShow(2, u'2');
        return com;
    }
    bool writeSettings(const ComRec& com) const { return codec::writeLines(CashComPath(root), CashComLines(com)).ok(); }
};
