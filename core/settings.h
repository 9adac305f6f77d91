#pragma once

#include <QString>

#include <array>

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
    QChar option(int position) const { return position >= 1 && position <= ComList.size() ? ComList.at(position - 1) : QChar(u'0'); }
    bool optionIs(int position, char16_t value) const { return option(position) == QChar(value); }
    void setOption(int position, QChar value);
    QChar show(int position) const { return position >= 1 && position <= ShowList.size() ? ShowList.at(position - 1) : QChar(u'0'); }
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
