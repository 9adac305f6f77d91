#include "app/toolicons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace {

struct Look {
    QString symbol;
    QColor colour;
};

Look lookOf(const QString& name) {
    static const std::map<QString, Look> looks = {
        {QStringLiteral("newButton"), {QStringLiteral("新"), QColor(0x2e, 0x7d, 0x32)}},
        {QStringLiteral("OpenButton"), {QStringLiteral("開"), QColor(0xb2, 0x6a, 0x00)}},
        {QStringLiteral("SaveAsBtn"), {QStringLiteral("保"), QColor(0x15, 0x65, 0xc0)}},
        {QStringLiteral("PrintBtn"), {QStringLiteral("印"), QColor(0x45, 0x5a, 0x64)}},
        {QStringLiteral("PrintPrvBtn"), {QStringLiteral("プ"), QColor(0x45, 0x5a, 0x64)}},
        {QStringLiteral("Cut1Button"), {QStringLiteral("切"), QColor(0xc6, 0x28, 0x28)}},
        {QStringLiteral("Copy1Button"), {QStringLiteral("写"), QColor(0x6a, 0x1b, 0x9a)}},
        {QStringLiteral("Pastt1Button"), {QStringLiteral("貼"), QColor(0x6a, 0x1b, 0x9a)}},
        {QStringLiteral("UndoButton"), {QStringLiteral("戻"), QColor(0x37, 0x47, 0x4f)}},
        {QStringLiteral("TopBtn"), {QStringLiteral("▲"), QColor(0x00, 0x69, 0x5c)}},
        {QStringLiteral("BottomBtn"), {QStringLiteral("▼"), QColor(0x00, 0x69, 0x5c)}},
        {QStringLiteral("InitButton"), {QStringLiteral("初"), QColor(0x37, 0x47, 0x4f)}},
        {QStringLiteral("EnterRightBtn"), {QStringLiteral("→"), QColor(0x15, 0x65, 0xc0)}},
        {QStringLiteral("EnterDownBtn"), {QStringLiteral("↓"), QColor(0x15, 0x65, 0xc0)}},
        {QStringLiteral("EnterStopBtn"), {QStringLiteral("■"), QColor(0x15, 0x65, 0xc0)}},
    };
    const auto it = looks.find(name);
    return it == looks.end() ? Look{QStringLiteral("・"), Qt::black} : it->second;
}

} // namespace

QIcon toolIcon(const QString& buttonName) {
    const Look look = lookOf(buttonName);
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look.colour, 2));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawRoundedRect(QRectF(2, 2, 36, 36), 6, 6);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, look.symbol);
    return QIcon(pixmap);
}
