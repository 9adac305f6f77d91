#pragma once

#include "core/platform.h"

#include <QDir>
#include <QFileInfo>

// A platform for tests: folders and removable roots as the test sets them, beeps counted, a
// clipboard of its own.
class FakePlatform : public Platform {
public:
    QString documents;
    QString program;
    QStringList removable;
    int ppi = 96;
    int beeps = 0;
    QStringList opened;
    QStringList urls;
    QString trash; // the trash folder; empty: the desktop has no trash

    QString documentsDir() const override { return documents; }
    QString programDir() const override { return program; }
    QStringList removableRoots() const override { return removable; }
    int screenPixelsPerInch() const override { return ppi; }
    QString osName() const override { return QStringLiteral("Test OS"); }
    QString osVersion() const override { return QStringLiteral("1.0"); }
    void beep() override { ++beeps; }
    bool openDocument(const QString& path) override {
        opened << path;
        return true;
    }

    // The clipboard is a text of its own unless a test asks for the system's.
    QString clipboard;
    bool systemClipboard = false;
    QString clipboardText() const override { return systemClipboard ? Platform::clipboardText() : clipboard; }
    void setClipboardText(const QString& text) override {
        if (systemClipboard)
            Platform::setClipboardText(text);
        else
            clipboard = text;
    }
    bool clipboardHasText() const override {
        return systemClipboard ? Platform::clipboardHasText() : !clipboard.isEmpty();
    }
    bool openUrl(const QString& url) override {
        urls << url;
        return true;
    }
    bool moveToTrash(const QString& path) override {
        return !trash.isEmpty() && QDir().rename(path, QDir(trash).filePath(QFileInfo(path).fileName()));
    }
};
