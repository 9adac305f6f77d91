/*
 * Picks the first-run dialog's sizes from the screen's pixels per inch and the machine's own text
 * size. There are three cases, and each one fills in the choices, the start size, whether the
 * choices can change and the sample text.
 */
#include "dialogs/installrules.h"

#include <algorithm>

namespace {

const QString kSampleLine = QStringLiteral("サンプル文字　５月分電気料　8,930\r");
const QString kFixedSample =
    kSampleLine + QStringLiteral("「文字の大きさ」はサンプルの文字サイズで表示され、ここでの変更はできません。");
const QString kChoiceSample =
    kSampleLine +
    QStringLiteral("「文字の大きさ」を変更してみて下さい。現金出納帳Sarnで使用するフォントサイズが変わります。"
                   "他の大きさを希望する方は後で変更して下さい。");
constexpr int kStandardPpi = 96;
constexpr int kLargest = 12; // the dialog's texts are at least this size on a standard screen

QString current(int size) {
    return QStringLiteral("現在のサイズ(%1P)").arg(size);
}

// Only called with 9 to 12, and the first entry is always the current size. For example, 10 gives
// 10, 11 and 12 points, and 12 falls to the default case.
QList<SizeChoice> choicesFrom(int size) {
    const SizeChoice smaller{QStringLiteral("小さめ(9P)"), 9};
    const SizeChoice larger{QStringLiteral("大きめ(12P)"), 12};
    switch (size) {
    case 9:
        return {{current(9), 9}, {QStringLiteral("少し大きめ(10P)"), 10}, larger};
    case 10:
        return {{current(10), 10}, {QStringLiteral("少し大きめ(11P)"), 11}, larger};
    case 11:
        return {{current(11), 11}, smaller, larger};
    default:
        return {{current(12), 12}, smaller, {QStringLiteral("少し大きめ(10P)"), 10}};
    }
}

} // namespace

InstallSetup installSetupFor(int screenPpi, int machineSize) {
    InstallSetup setup;
    if (screenPpi == kStandardPpi) {
        // For example, a machine size of 9 starts at 12, with the third choice (12 points)
        // selected and the group disabled.
        setup.startSize = std::max(kLargest, machineSize);
        setup.choices = {{QStringLiteral("現在のサイズ"), machineSize},
                         {QStringLiteral("標準(9P)"), 9},
                         {QStringLiteral("大きめ(12P)"), 12}};
        setup.selected = 2;
        setup.sample = kFixedSample;
        return setup;
    }
    // A machine size above 12 is kept as the only, fixed choice.
    if (machineSize > kLargest) {
        setup.startSize = machineSize;
        setup.choices = {{current(machineSize), machineSize}};
        setup.sample = kFixedSample;
        return setup;
    }
    // Smaller sizes count as 9: a machine size of 8 gives 9, 10 and 12 points and starts at 9.
    setup.choices = choicesFrom(std::max(9, machineSize));
    setup.startSize = setup.choices.first().size;
    setup.choicesEnabled = true;
    setup.sample = kChoiceSample;
    return setup;
}
