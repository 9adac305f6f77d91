#pragma once

#include <QDateTime>
#include <QString>

// Last write time of the file; a null date-time when the file does not exist.
QDateTime FileStampOf(const QString& path);
