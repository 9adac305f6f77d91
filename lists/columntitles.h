#pragma once

struct MainState;

// The Settings menu's 項目の設定: the open book's seven column titles (fileTitles) as the column
// titles dialog leaves them, taken as typed. On OK the title row is drawn again from them and the
// book counts as changed, so they are saved with it; the note's own titles stay as they are.
void SetKoumokuClick(MainState& s);
