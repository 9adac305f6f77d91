#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#endif

// A file system of 64 KB mounted for one test, so that a disk runs full for real. Mounting needs
// root (the tests run as root in CI); where it is refused, mounted() is false and the test skips.
class SmallDisk {
public:
    SmallDisk() {
#if defined(Q_OS_LINUX)
        m_mounted = m_dir.isValid() &&
                    ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=64k") == 0;
#endif
    }
    ~SmallDisk() {
#if defined(Q_OS_LINUX)
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const {
        return m_mounted;
    }
    QString path() const {
        return m_dir.path();
    }
    QString filePath(const QString& name) const {
        return m_dir.filePath(name);
    }

    // Fills the disk with the file "filler" until only `room` bytes are left.
    bool fill(qint64 room) {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        return filler.resize(filler.size() - room);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// The note a test leaves where the small disk cannot be mounted.
#define SKIP_WITHOUT_SMALL_DISK(disk)                                                                                  \
    do {                                                                                                               \
        if (!(disk).mounted())                                                                                         \
            QSKIP("mounting a 64 KB tmpfs was refused (needs root): the full-disk case is not tested here");           \
    } while (false)
