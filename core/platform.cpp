/*
 * Holds the platform facts common to every implementation (data root, removable-volume lookup,
 * clipboard) and the system implementation. The system implementation asks Qt for folders, screen
 * and system names, and reads /sys/class/block to decide which mounted volumes are removable.
 * removableRootOf and isRemovablePath go through the virtual removableRoots, so a test platform's
 * roots are matched the same way. The clipboard calls do nothing, or give empty text and false,
 * when the application has no GUI.
 */
#include "core/platform.h"

#include "core/folders.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QUrl>

#include <cstdio>

bool Platform::isRemovablePath(const QString& path) const {
    return !removableRootOf(path).isEmpty();
}

// The path is made absolute first so that a relative path can be compared with the absolute roots.
// The first root in removableRoots order that holds it wins.
QString Platform::removableRootOf(const QString& path) const {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const QString& root : removableRoots()) {
        if (isSameOrInsideFolder(absolute, root))
            return root;
    }
    return {};
}

namespace {

// The clipboard exists only in a program with a GUI.
QClipboard* systemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

QString Platform::clipboardText() const {
    const QClipboard* clipboard = systemClipboard();
    return clipboard ? clipboard->text() : QString();
}

void Platform::setClipboardText(const QString& text) {
    if (QClipboard* clipboard = systemClipboard())
        clipboard->setText(text);
}

bool Platform::clipboardHasText() const {
    const QClipboard* clipboard = systemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

QString Platform::dataRootDir() const {
    // A set variable is only cleaned (e.g. "/mnt/data/" becomes "/mnt/data"), not checked for
    // existence.
    const QString env = qEnvironmentVariable("CASHBOOK_DATA_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QDir(documentsDir()).filePath(QStringLiteral("oribel3"));
}

QString SystemPlatform::documentsDir() const {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt gives an empty text where it knows no documents location, so the home folder stands in.
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString SystemPlatform::programDir() const {
    // A pinned folder wins over the executable's folder.
    if (!m_programDir.isEmpty())
        return m_programDir;
    return QCoreApplication::applicationDirPath();
}

namespace {

// The block device behind a mount, e.g. "/dev/sdb1" -> "sdb1".
QString deviceName(const QStorageInfo& volume) {
    return QFileInfo(QString::fromLocal8Bit(volume.device())).fileName();
}

// A partition's "removable" flag lives on its disk; USB disks may say 0 but sit under a usb path.
bool isRemovableDevice(const QString& device) {
    // For example, "sdb1" names /sys/class/block/sdb1, which resolves to …/block/sdb/sdb1. That
    // folder holds a "partition" file, so the flag is read from the disk folder …/sdb.
    if (device.isEmpty())
        return false;
    QFileInfo block(QDir(QStringLiteral("/sys/class/block")).filePath(device));
    if (!block.exists())
        return false;
    QString diskPath = block.canonicalFilePath();
    if (QFileInfo::exists(QDir(diskPath).filePath(QStringLiteral("partition"))))
        diskPath = QFileInfo(diskPath).path();
    QFile flag(QDir(diskPath).filePath(QStringLiteral("removable")));
    if (flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1")
        return true;
    // Walks up the resolved path one parent at a time. The loop stops at the filesystem root, or
    // where a path no longer shortens.
    for (QFileInfo at(diskPath); !at.isRoot() && at.path() != at.filePath(); at = QFileInfo(at.path())) {
        if (at.fileName().startsWith(QLatin1String("usb"))) // a device on a USB bus: usb1, usb2 …
            return true;
    }
    return false;
}

} // namespace

QStringList SystemPlatform::removableRoots() const {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The system's root volume is never offered, even on a removable disk.
        if (!volume.isValid() || !volume.isReady() || volume.isRoot())
            continue;
        if (isRemovableDevice(deviceName(volume)))
            roots << volume.rootPath();
    }
    // Sorted so that repeated calls give the same order, which callers use like drive letters.
    roots.sort();
    return roots;
}

int SystemPlatform::screenPixelsPerInch() const {
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = gui->primaryScreen())
            return qRound(screen->logicalDotsPerInch());
    }
    // Without a GUI application or a primary screen, 96 is assumed.
    return 96;
}

QString SystemPlatform::osName() const {
    return QSysInfo::prettyProductName();
}

QString SystemPlatform::osVersion() const {
    return QSysInfo::kernelVersion();
}

void SystemPlatform::beep() {
    // The widget layer rings the desktop bell; without a window the terminal bell will do.
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

bool SystemPlatform::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemPlatform::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

bool SystemPlatform::moveToTrash(const QString& path) {
    // QFile::moveToTrash returns false where the system has no trash or the move fails.
    return QFile::moveToTrash(path);
}
