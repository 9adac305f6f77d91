#pragma once

#include <QString>

// Messages of the settings files CashCom.ini and NoteCom.ini.
namespace settingsmsg {

inline QString comReadFailed() {
    return QStringLiteral("コマンドファイルがオープンできません。");
}
inline QString comWriteFailed() {
    return QStringLiteral("コマンドファイルが書き込みできません。");
}
inline QString noteReadFailed() {
    return QStringLiteral("出納帳ファイルがオープンできません。");
}
inline QString noteWriteFailed() {
    return QStringLiteral("出納帳ファイルが書き込みできません。");
}

} // namespace settingsmsg
