#pragma once

#include <QString>

#include <array>

// ComList positions (1-based, one digit each), named after the option they hold. The stored
// string keeps its order; these names only spare the reader the numbers.
namespace Opt {
constexpr int Seireki = 1;          // 西暦・和暦: '0' Western dates, '1' era dates
constexpr int SaveBackup = 2;       // 保存時バックアップ: '1' keep the .cs~ copy on save
constexpr int ListPopup = 3;        // リストの表示: '0' pickers on double click, '1' on single click
constexpr int AutoBackup = 4;       // 自動バックアップ: '1' on
constexpr int BackupMethod = 5;     // バックアップ方法: '0' every bakTime minutes, '1' bakTime idle seconds
constexpr int InputMode = 6;        // 入力モード: '0' the grid's own editor, '1' 標準入力モード
constexpr int CursorSelect = 7;     // カーソル右端: '0' a cell's text selected whole on entry
constexpr int TitleWidth = 8;       // 項目幅 (printing): stored only
constexpr int CarryAmount = 9;      // 前月繰越金額: '0' shown automatically, '1' not shown
constexpr int Closing = 10;         // 合計・繰越: '0' yearly closing, '1' monthly closing
constexpr int PrintTitle = 11;      // タイトルの印刷: '0' year and note name, '1' note name only
constexpr int PrintRowNumbers = 12; // 行番号を印刷する
constexpr int PrintMonth = 13;      // 「○○月分」を印刷する
constexpr int PrintOverflow = 14;   // はみ出し合計を印刷する
constexpr int A4BottomRow = 15;     // Ａ４用紙最下行: '0' none, '1' ページ小計, '2' 次ページへ繰越
constexpr int SummaryBalance = 16;  // 科目集計表の残高が必要
constexpr int PrinterKind = 17;     // プリンタの種類: stored only
constexpr int KamokuInput = 18;     // 科目セル: '0' half-width first, '1' full-width first, '2' as last time
constexpr int GridStyle = 19;       // 表のスタイル: '0' 標準, '1' OS依存, '2' グラデーション
constexpr int HideMark = 20;        // マークを表示する, inverted: '1' hides column 7
constexpr int HideSeireki = 21;     // 西暦符号を表示する, inverted: '1' hides column 8
constexpr int MonthSkipsRow1 = 22;  // 月次計に１行目を加算しない
constexpr int FontScope = 23;       // フォントの適用範囲: '1' the whole window takes the sheet font
} // namespace Opt

// ShowList positions: what the program remembers about questions and windows it shows.
namespace ShowPos {
constexpr int PrintPosition = 1; // '1': the print position dialog is not offered after printing
constexpr int StartGuide = 2;    // '0' after hintTime idle seconds, '1' not again in this run, '2' never
constexpr int RowNumbers = 3;    // '1': no question whether the row numbers printed right
constexpr int PreviewScale = 9;  // '0' 100 %, 'S' the screen's size
} // namespace ShowPos

// The settings record of CashCom.ini, one field a line in the file's order. The defaults are those
// of a new file, except the ones that depend on the data root and the window font (settingsfile.h).
struct ComRec {
    int ymdWd = 91;
    int kamokuWd = 92;
    int tekiyouWd = 230;
    int inkinWd = 90;
    int outkinWd = 90;
    int zanWd = 90;
    int StartRow = 1;
    int xMove1 = 0;
    int yMove1 = 0;
    int xMove2 = 0;
    int yMove2 = 0;
    int gVersion = 0;
    QString dmyCur = QStringLiteral(" 0.00000000000000E+0000"); // reserved real line, written back as read
    QString ComList = QStringLiteral("11000000000000200020000000000");
    QString PathName;
    QString DataDir;
    QString PaperName = QStringLiteral("A4");
    QString reserved18;
    QString CodeDir;
    QString KamokuName;
    QString TekiyouName;
    QString dmyStr4;
    QString dmyStr5;
    std::array<QString, 4> BfileName;
    int CellPixels = 0;
    QString FoName;
    int FoSize = 0;
    int FoStyle = 0;
    int FoColor = 0;
    int bakTime = 20;
    QString dmyfont = QStringLiteral(" 0.00000000000000E+0000"); // reserved real line, written back as read
    QString ShowList = QString(29, u'0');
    int hintTime = 15;
    QString jpNengou = QStringLiteral("令和");
    int jpSeireki = 2018;
    int kmkLeft = 0, kmkTop = 0, kmkWidth = 268, kmkHeight = 487;
    int tekLeft = 0, tekTop = 0, tekWidth = 0, tekHeight = 0;
    int mainLeft = 0, mainTop = 0, mainWidth = 0, mainHeight = 0;
    int markWd = 40;
    int seirekiWd = 90;
    int jpToday = 20190501;
    int PrintFormLeft = 1, PrintFormTop = 1, PrintFormWidth = 980, PrintFormHeight = 800;

    // ComList and ShowList positions are 1-based, as the options are numbered.
    QChar option(int position) const {
        return position >= 1 && position <= ComList.size() ? ComList.at(position - 1) : QChar(u'0');
    }
    bool optionIs(int position, char16_t value) const { return option(position) == QChar(value); }
    void setOption(int position, QChar value);
    QChar show(int position) const {
        return position >= 1 && position <= ShowList.size() ? ShowList.at(position - 1) : QChar(u'0');
    }
    void setShow(int position, QChar value);

    bool operator==(const ComRec&) const = default;
};

// One note (cash book kind) of NoteCom.ini.
struct NoteRecord {
    int useNameFlg = 1;
    int dmyNote1 = 0;
    int dmyNote2 = 0;
    int dmyNote3 = 0;
    QString TitleName;
    QString NoTxt = QStringLiteral("No");
    QString ymdTxt = QStringLiteral("年月日");
    QString kamokuTxt = QStringLiteral("科目");
    QString tekiyouTxt = QStringLiteral("摘  要");
    QString inkinTxt = QStringLiteral("収入金額");
    QString outkinTxt = QStringLiteral("支出金額");
    QString zanTxt = QStringLiteral("差引残高");
    QString useKamoku;
    QString useTekiyou;
    QString dmyTxt3;

    bool operator==(const NoteRecord&) const = default;
};

// The in-memory table has room for 21 notes; the file holds the first 20.
constexpr int kNoteCount = 20;
using NoteTable = std::array<NoteRecord, kNoteCount + 1>;
