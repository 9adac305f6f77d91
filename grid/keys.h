#pragma once

#include <Qt>

// Keys as the grid and the sheet's entry rules read them.
namespace keys {

// Return and the keypad's Enter are one key to the user.
constexpr bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

constexpr bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The keys on which the sheet's entry rules leave or may leave the cell: Enter, Tab and the arrows.
constexpr bool isEntryStep(int key) {
    return isEnter(key) || key == Qt::Key_Tab || isArrow(key);
}

// The keys for which the grid moves its own cursor. Enter is not one: where it goes is the owner's
// choice.
constexpr bool isGridMove(int key) {
    return isArrow(key) || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
           key == Qt::Key_End || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace keys
