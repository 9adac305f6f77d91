#pragma once

class QTextStream;
struct MainState;

// One page turn in the print preview at 100 %: the next page laid out, drawn and shown, on the
// loaded book of `s` in the sheet font ＭＳ ゴシック 12 points.
void benchPageTurn(QTextStream& out, MainState& s, int runs);
