#include "core/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QUrl>

#include <cstdio>

bool Platform::isRemovablePath(const QString& path) const {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& root : removableRoots()) {
        const QString r = QDir::cleanPath(root);
        if (clean == r || clean.startsWith(r + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString Platform::dataRootDir() const {
    const QString env = qEnvironmentVariable("CASHBOOK_DATA_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QDir(documentsDir()).filePath(QStringLiteral("oribel3"));
}

QString SystemPlatform::documentsDir() const {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString SystemPlatform::programDir() const {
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
    if (device.isEmpty())
        return false;
    const QString blockPath = QStringLiteral("/sys/class/block/") + device;
    QFileInfo block(blockPath);
    if (!block.exists())
        return false;
    QString diskPath = block.canonicalFilePath();
    if (QFile::exists(diskPath + QStringLiteral("/partition")))
        diskPath = QFileInfo(diskPath).path();
    QFile flag(diskPath + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1")
        return true;
    return diskPath.contains(QStringLiteral("/usb"));
}

} // namespace

QStringList SystemPlatform::removableRoots() const {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.isRoot())
            continue;
        if (isRemovableDevice(deviceName(volume)))
            roots << volume.rootPath();
    }
    roots.sort();
    return roots;
}

int SystemPlatform::screenPixelsPerInch() const {
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = gui->primaryScreen())
            return qRound(screen->logicalDotsPerInch());
    }
    return 96;
}

QString SystemPlatform::osName() const { return QSysInfo::prettyProductName(); }

QString SystemPlatform::osVersion() const { return QSysInfo::kernelVersion(); }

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
    return QFile::moveToTrash(path);
}
