#pragma once

#include "core/clock.h"
#include "core/pickerlist.h"
#include "core/prompter.h"
#include "core/rowsnapshot.h"
#include "core/settings.h"
#include "core/sheet.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class Platform;

// The control that started a command; handlers behave differently by sender.
enum class Sender {
    None,
    MainWindow, // the close-time save, start-up
    FileOpen1,
    OpenBtn,
    BackupOpen,
    OldOpen1,
    OldOpen2,
    OldOpen3,
    OldOpen4,
    FileNew1,
    FileSave1,
    FileSaveAs1,
    SaveAsBtn,
    Timer1,
    ExtGrid1,
    Print1,     // 印刷, the menu item and its tool button
    PrintPrv,   // 印刷プレビュー, likewise
    EnterRight, // Enter direction: the menu items and their tool buttons
    EnterDown,
    EnterStop,
    // the row, clipboard, undo and total commands; pop-up items and tool buttons by their own names
    InsertLine,
    Insert1,
    AddLine,
    DeleteLine,
    EditCut1,
    Cut1,
    Cut1Button,
    EditCopy1,
    Copy1,
    Copy1Button,
    EditPaste1,
    EditUndo1,
    ShowStart,
    Shyoukei,
    nKurikosi,
    Mtransfer,
    tukiGoukei,
    KamokuSort,
    KamokuRep, // search and replace: the kamoku and the tekiyou command share a handler
    TekiyouRep,
    AllReplace,
};

// Data menu, group one: the sort view.
enum class SortView { Undo3, KamokuSort, ymdSort };
// Data menu, group two: the aggregation view.
enum class AggregateView { Undo4, KamokuSerch, TekiyouSerch, ymdSerch, TSerch, KamokuAll };

// What Enter does in the sheet (設定 menu, F7/F8/F9).
enum class EnterDirection { Right, Down, Stop };

// The input method in the current cell: off where only figures go, closed (available, Latin
// input preferred: the user may still switch to Japanese) or open.
enum class ImeState { Off, Closed, Open };

// Era box selection.
enum class EraBox { None = -1, Heisei = 0, NewEra = 1 };

// The main window's state without the window: the open book, the settings records, the folders
// and every flag the commands test. TForm1 owns one, forwards events to it and redraws from it.
struct MainState {
    // Every modal window the state's commands open restarts the idle count when it closes.
    MainState(Prompter& prompter, Platform& platform, const Clock& clock)
        : prompter(prompter), platform(platform), clock(clock) {
        prompter.setAfterModal([this] { TimeOver = 0; });
    }
    ~MainState() { prompter.setAfterModal({}); }
    MainState(const MainState&) = delete;
    MainState& operator=(const MainState&) = delete;

    Prompter& prompter;
    Platform& platform;
    const Clock& clock;

    // --- the sheet (ExtGrid1) and the totals bar (ExtGrid2)
    Sheet sheet;
    Sheet totals; // one row: cells 4-6 hold total income, total expense, final balance
    int maxl = 0;
    int lno = 1; // current row
    int kno = 1; // current column
    int topRow = 1;

    // --- flags
    bool Sinki = false;
    bool useGoukei = false;
    bool sortData = false;
    bool sheetModified = false;
    bool start = true;
    bool headless = false; // a conversion from the command line: no window, nothing to undo
    bool SaveError = false;
    int TimeOver = 0;

    // --- views (the two radio groups of the Data menu)
    SortView sortView = SortView::Undo3;
    AggregateView aggregateView = AggregateView::Undo4;
    bool sortedView() const { return sortView == SortView::KamokuSort; }
    bool aggregatedView() const { return aggregateView != AggregateView::Undo4; }

    // --- settings and folders
    ComRec com;
    NoteTable NoteRec;
    int noteIndex = 0;
    QString systemDir;
    QString dataRootDir;

    // --- the file being loaded or saved
    QString SaveName;
    QString tempPathName;
    QString tempDir;
    QString oldVersion;
    int pxpInch = 96;
    std::array<QString, 7> fileTitles; // trimmed titles of row 0, cells 0-6
    RowSnapshot UndoListStart;         // rows 1..maxl right after loading (初期画面に戻る)

    // --- window texts
    QString caption;
    QString statusMax;      // "Max:" + maxl (StatusText::maxText)
    QString insertModeText; // " 挿入" or " 上書"
    bool secondToolBarVisible = false;
    QString kamokuTitle;                    // the summary table's title on the second tool bar (KamokuText)
    std::array<QString, 4> historyCaptions; // OldOpen1..4
    std::array<bool, 4> historyVisible{};
    bool showMarkChecked = true;    // マークを表示する
    bool showSeirekiChecked = true; // 西暦符号を表示する

    // --- dates and eras
    EraBox gengouBox = EraBox::None;
    QString yearBox;
    QString Calymd;
    QString CalSeireki;
    QDate pickerDate;         // the date picker's current date; today while none was picked
    int newEraBase = 2018;    // Western year before year 1 of the new era, from com.jpToday
    int yearBoxMaxLength = 4; // 4 digits in Western display, 2 in era display
    bool gengouBoxEnabled = false;

    // --- amount editing and recalculation
    int nyukin = 0;
    int syukin = 0;

    // --- undo, clipboard and the selection
    RowSnapshot UndoListOld; // the one-step undo snapshot
    bool line1 = false;      // the last copy or cut took whole rows: a paste inserts rows
    // The grid's selected block in sheet positions (x the column, y the row); a null rect is the
    // current cell alone.
    QRect selection;

    // --- command enabling
    // Enabled state of the commands that depend on the sheet, the cursor and the views; kept by
    // UpdateCommandState, read by the window when it redraws its menus and tool buttons.
    struct CommandEnabling {
        bool undo = false; // 元に戻す (Edit menu)
        bool cut = false;
        bool copy = false;
        bool paste = false;       // the clipboard holds text
        bool kamokuList = false;  // kamoku picker, column 2 only
        bool tekiyouList = false; // tekiyou picker, column 3 only
        bool kamokuSort = false;
        bool ymdSort = false;
        bool aggregations = false;     // KamokuSerch, TekiyouSerch, ymdSerch, TSerch, KamokuAll
        bool searchReplace = false;    // search and replace
        bool zennenKurikosi = false;   // 前年度繰越
        bool monthTotals = false;      // 月の合計・累計
        bool zengetsuKurikosi = false; // 前月繰越
        bool undo3 = false;
        bool undo4 = false;
        bool undoButton = false;
    };
    CommandEnabling commands;

    // --- file
    QString nSamplePath;       // the installed sample books (era dates), converted on loading
    QString tSamplePath;       //   when the display is Western
    bool timerEnabled = false; // Timer1; stopped while a save runs
    bool insertMode = true;    // the grid's insert mode, shown after loading

    // --- start-up and timer
    bool instError = false; // the start failed: the first tick closes the window
    bool gSetup = false;    // first run after an installation
    QString archString = QStringLiteral("64bit");
    QString helpFile;            // the help file in the program folder
    QString senderStr;           // what opened the next dialog: "miniHelp", "PrintSheet", "InpSheet" …
    int screenPpi = 96;          // the screen's pixels per inch (vertical)
    int pageRows = 30;           // sheet rows per printed page
    bool extendedEditing = true; // the grid's own editor and the insert indicator (ComList 6 "0")
    int gridStyle = 0;           // 表のスタイル: 0 標準タイプ, 1 OS依存タイプ, 2 グラデーション
    bool windowTakesSheetFont = false; // ComList 23 "1": the whole window in the sheet font
    bool wholeCellSelect = false;      // a cell's text is selected whole on entry (ComList 7 "0")
    int setupFontSize = 0;             // a font size chosen in the first-run dialog, 0 when none

    // --- entry: sheet editing, the list pickers and the date picker
    int oldlno = 1;
    int oldkno = 1;
    bool SelectCellOk = false;
    bool selectOn = false;
    int ffNyukin = 0; // amounts of the income and expense cells when they were entered
    int ffSyukin = 0;
    bool dotMsg = false; // the decimal-point message was shown in this run
    bool colCopyOn = false;
    QString ColText;
    QString ColCopyText = QString(14, u' ');
    QString PageText;
    EnterDirection enterDirection = EnterDirection::Right;
    bool calenderStart = true;      // the date picker has not been shown in this run
    bool calenderJumpToday = false; // the date picker's next showing goes to today
    bool PopOn = false;
    ImeState ime = ImeState::Off; // the input method of the current cell
    int GridLine = 0;             // visible sheet row of the last mouse press (places the date picker)
    QString KamokuItem;           // the pickers' result
    QString mSelectStr;           // the text selected in the sheet's editor, as the command started
    // The search hit being shown: the replace command's item while its questions are on screen
    // (None otherwise), the hit's row (0 none yet) and column, the text searched.
    Sender replaceItem = Sender::None;
    int shRow = 0;
    int shCol = 0;
    QString shSelectStr;
    PickerList kamokuPicker;
    PickerList tekiyouPicker;
    ListPlace kamokuEditor; // the list editors' remembered rows
    ListPlace tekiyouEditor;

    // --- options
    bool ScaleChenge = false; // the screen scale changed during this run: font sizes and printing wait for a restart
};
