/*
 * Gives a file's last-write time, or a null date-time when none.
 */
#include "core/filestamp.h"

#include <QFileInfo>

QDateTime FileStampOf(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    return info.lastModified();
}
