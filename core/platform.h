#pragma once

#include <QString>
#include <QStringList>

// The facts of the machine the program runs on. One implementation per system; tests use their own.
class Platform {
public:
    virtual ~Platform() = default;

    // The user's documents folder.
    virtual QString documentsDir() const = 0;
    // The folder holding the installed program's data (help, samples, first-run marker).
    virtual QString programDir() const = 0;
    // Roots of the mounted removable volumes, in a stable order (they stand in for drive letters).
    virtual QStringList removableRoots() const = 0;
    // True when the path lies on a removable volume.
    virtual bool isRemovablePath(const QString& path) const;
    // The root of the removable volume holding the path (it stands for the drive), or empty.
    QString removableRootOf(const QString& path) const;
    virtual int screenPixelsPerInch() const = 0;
    // Name of the running system, as the About box and the version helpers show it.
    virtual QString osName() const = 0;
    // Major, minor and build number of the running system.
    virtual QString osVersion() const = 0;
    virtual bool is64BitBuild() const { return sizeof(void*) == 8; }
    virtual void beep() = 0;
    // Opens a document with the program registered for it; false when nothing could open it.
    virtual bool openDocument(const QString& path) = 0;
    // The system clipboard's plain text (the row commands' TAB-separated blocks).
    virtual QString clipboardText() const;
    virtual void setClipboardText(const QString& text);
    virtual bool clipboardHasText() const;
    // Opens a web page or a mail address (mailto:) with the desktop's program for it.
    virtual bool openUrl(const QString& url) = 0;
    // Moves a file to the desktop's trash; false where there is none or the move failed.
    virtual bool moveToTrash(const QString& path) = 0;

    // The data root: $CASHBOOK_DATA_DIR when set, else the documents folder + "oribel3".
    QString dataRootDir() const;
};

// The platform of the machine the program was built for.
class SystemPlatform : public Platform {
public:
    QString documentsDir() const override;
    QString programDir() const override;
    QStringList removableRoots() const override;
    int screenPixelsPerInch() const override;
    QString osName() const override;
    QString osVersion() const override;
    void beep() override;
    bool openDocument(const QString& path) override;
    bool openUrl(const QString& url) override;
    bool moveToTrash(const QString& path) override;

    // The program folder can be pinned (the command-line argument, an install layout).
    void setProgramDir(const QString& dir) { m_programDir = dir; }

private:
    QString m_programDir;
};
