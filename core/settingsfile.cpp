#include "core/settingsfile.h"

#include "core/codec.h"
#include "core/prompter.h"
#include "core/rows.h"
#include "core/settingsmessages.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {

constexpr int kOptionLength = 29;
constexpr int kOptionReadLength = 30;
constexpr int kNewEraFirstDay = 20190501;

// The sane range of a number in the settings files. A number outside it takes the field's
// default when it is read, so no width, place, year or interval can overflow what is computed
// from it (a title centred in a column of 2,147,483,647 pixels, an era year 2,147,483,647 years on).
struct Range {
    int min;
    int max;
};
constexpr Range kWidth{-1, 2000};         // column widths in pixels; -1 hides a column
constexpr Range kRow{0, kMaxSheetRow};    // a sheet row; 0 is read as row 1
constexpr Range kOffset{-50, 50};         // print offsets, as the options dialog sets them
constexpr Range kVersion{0, 9999};        // program version times 100
constexpr Range kFontSize{4, 96};         // points
constexpr Range kFontStyle{0, 15};        // bold, italic, underline, strike-out
constexpr Range kColour{0, 0xFFFFFF};     // red, green and blue
constexpr Range kBackupTime{1, 120};      // minutes or seconds, as the options dialog sets them
constexpr Range kGuideTime{5, 3600};      // seconds
constexpr Range kEraBase{1900, 2200};     // a Western year
constexpr Range kPosition{-10000, 10000}; // a window's place on the desktop
constexpr Range kSize{0, 10000};          // a window's size; 0 means none stored
constexpr Range kDay{0, 99991231};        // yyyymmdd; an early day is repaired after reading
constexpr Range kFlag{0, 1};

QString underRoot(const QString& dataRootDir, const QString& relative) {
    return QDir::toNativeSeparators(QDir(dataRootDir).filePath(relative));
}

int fontSizeOf(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return font.pixelSize() > 0 ? qRound(font.pixelSize() * 72.0 / 96.0) : 9;
}

bool parseInteger(const QString& line, int& value) {
    const QString text = line.trimmed();
    if (text.isEmpty()) { // an emptied line reads like a missing one
        value = 0;
        return true;
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = int(number);
    return true;
}

bool isRealText(const QString& line) {
    bool ok = false;
    const double value = line.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// Walks the lines of a settings file; a line past the end reads as 0 or empty.
class LineCursor {
public:
    explicit LineCursor(const QStringList& lines) : m_lines(lines) {}

    bool integer(int& field, Range range, int fallback) {
        int value = 0;
        if (!parseInteger(next(), value))
            return false;
        field = value < range.min || value > range.max ? fallback : value;
        return true;
    }
    bool integer(int& field) { return parseInteger(next(), field); } // reserved: kept as read
    bool byte(int& field) {
        int value = 0;
        if (!parseInteger(next(), value) || value < 0 || value > 255)
            return false;
        field = value;
        return true;
    }
    bool real(QString& field) {
        const QString line = next();
        if (line.trimmed().isEmpty()) {
            field = RealLine(0);
            return true;
        }
        if (!isRealText(line))
            return false;
        field = line; // kept exactly, so it is written back as read
        return true;
    }
    void option(QString& field) { field = next().left(kOptionReadLength); }
    void text(QString& field) { field = next(); }

private:
    QString next() { return m_at < m_lines.size() ? m_lines.at(m_at++) : QString(); }

    const QStringList& m_lines;
    qsizetype m_at = 0;
};

// The defaults of a new file, which a number out of its range falls back to.
const ComRec kDefaults;

// Lines 1-12.
bool readLayout(LineCursor& c, ComRec& com) {
    const ComRec& d = kDefaults;
    return c.integer(com.ymdWd, kWidth, d.ymdWd) && c.integer(com.kamokuWd, kWidth, d.kamokuWd) &&
           c.integer(com.tekiyouWd, kWidth, d.tekiyouWd) && c.integer(com.inkinWd, kWidth, d.inkinWd) &&
           c.integer(com.outkinWd, kWidth, d.outkinWd) && c.integer(com.zanWd, kWidth, d.zanWd) &&
           c.integer(com.StartRow, kRow, d.StartRow) && c.integer(com.xMove1, kOffset, d.xMove1) &&
           c.integer(com.yMove1, kOffset, d.yMove1) && c.integer(com.xMove2, kOffset, d.xMove2) &&
           c.integer(com.yMove2, kOffset, d.yMove2) && c.integer(com.gVersion, kVersion, d.gVersion);
}

// Lines 13-27.
bool readFiles(LineCursor& c, ComRec& com) {
    if (!c.real(com.dmyCur))
        return false;
    c.option(com.ComList);
    c.text(com.PathName);
    c.text(com.DataDir);
    c.text(com.PaperName);
    c.text(com.reserved18);
    c.text(com.CodeDir);
    c.text(com.KamokuName);
    c.text(com.TekiyouName);
    c.text(com.dmyStr4);
    c.text(com.dmyStr5);
    for (QString& slot : com.BfileName)
        c.text(slot);
    return true;
}

// Lines 28-35. A zero row height means no font was ever stored: take the window's.
bool readFont(LineCursor& c, ComRec& com, const QFont& windowFont) {
    if (!c.byte(com.CellPixels))
        return false;
    c.text(com.FoName);
    if (!(c.integer(com.FoSize, kFontSize, fontSizeOf(windowFont)) && c.integer(com.FoStyle, kFontStyle, 0) &&
          c.integer(com.FoColor, kColour, 0) && c.integer(com.bakTime, kBackupTime, kDefaults.bakTime)))
        return false;
    if (com.CellPixels == 0) {
        com.FoName = windowFont.family();
        com.FoSize = fontSizeOf(windowFont);
        com.FoStyle = 0;
        com.FoColor = 0;
        com.bakTime = 20;
    }
    if (!c.real(com.dmyfont))
        return false;
    c.option(com.ShowList);
    if (com.ShowList.isEmpty())
        com.ShowList = QString(kOptionLength, u'0');
    return true;
}

// Lines 36-46: start guide delay, era, picker windows. A 平成 base year means the era has changed since.
bool readEraAndPickers(LineCursor& c, ComRec& com) {
    const ComRec& d = kDefaults;
    if (!c.integer(com.hintTime, kGuideTime, d.hintTime)) // below 5 seconds too: 15
        return false;
    c.text(com.jpNengou);
    if (!c.integer(com.jpSeireki, kEraBase, d.jpSeireki))
        return false;
    if (com.jpSeireki == 1988) {
        com.jpSeireki = 2018;
        com.jpNengou = QStringLiteral("令和");
    }
    return c.integer(com.kmkLeft, kPosition, d.kmkLeft) && c.integer(com.kmkTop, kPosition, d.kmkTop) &&
           c.integer(com.kmkWidth, kSize, d.kmkWidth) && c.integer(com.kmkHeight, kSize, d.kmkHeight) &&
           c.integer(com.tekLeft, kPosition, d.tekLeft) && c.integer(com.tekTop, kPosition, d.tekTop) &&
           c.integer(com.tekWidth, kSize, d.tekWidth) && c.integer(com.tekHeight, kSize, d.tekHeight);
}

// Lines 47-57. Files of version 2.79 and older have no main window lines; a file of full length
// has them whatever its version says (a new file is written with version 0).
bool readWindows(LineCursor& c, ComRec& com, bool fullLength) {
    const ComRec& d = kDefaults;
    const bool hasMainWindow = com.gVersion > 279 || fullLength;
    if (hasMainWindow &&
        !(c.integer(com.mainLeft, kPosition, d.mainLeft) && c.integer(com.mainTop, kPosition, d.mainTop) &&
          c.integer(com.mainWidth, kSize, d.mainWidth) && c.integer(com.mainHeight, kSize, d.mainHeight)))
        return false;
    if (!(c.integer(com.markWd, kWidth, d.markWd) && c.integer(com.seirekiWd, kWidth, d.seirekiWd) &&
          c.integer(com.jpToday, kDay, d.jpToday) && c.integer(com.PrintFormLeft, kPosition, d.PrintFormLeft) &&
          c.integer(com.PrintFormTop, kPosition, d.PrintFormTop) &&
          c.integer(com.PrintFormWidth, kSize, d.PrintFormWidth) &&
          c.integer(com.PrintFormHeight, kSize, d.PrintFormHeight)))
        return false;
    if (com.PrintFormWidth < 100) {
        com.PrintFormLeft = 50;
        com.PrintFormTop = 50;
        com.PrintFormWidth = 980;
        com.PrintFormHeight = 800;
    }
    return true;
}

// Settings that older versions did not have or stored differently.
void upgradeOldSettings(ComRec& com) {
    if (com.gVersion < 239)
        com.setOption(Opt::A4BottomRow, u'2');
    if (com.gVersion < 246) {
        com.jpNengou = QStringLiteral("令和");
        com.jpSeireki = 2018;
    }
    if (com.gVersion < 280) {
        com.mainLeft = 0;
        com.mainTop = 0;
        com.mainWidth = 0;
        com.mainHeight = 0;
    }
    if (com.jpToday < kNewEraFirstDay) {
        com.markWd = 40;
        com.seirekiWd = 90;
        com.jpToday = kNewEraFirstDay;
    }
}

bool readNote(LineCursor& c, NoteRecord& note) {
    if (!(c.integer(note.useNameFlg, kFlag, NoteRecord{}.useNameFlg) && c.integer(note.dmyNote1) &&
          c.integer(note.dmyNote2) && c.integer(note.dmyNote3)))
        return false;
    for (QString* field :
         {&note.TitleName, &note.NoTxt, &note.ymdTxt, &note.kamokuTxt, &note.tekiyouTxt, &note.inkinTxt,
          &note.outkinTxt, &note.zanTxt, &note.useKamoku, &note.useTekiyou, &note.dmyTxt3})
        c.text(*field);
    return true;
}

// Exactly 29 characters, whatever was read (reading takes up to 30).
QString optionLine(const QString& option) {
    return option.leftJustified(kOptionLength, u'0', true);
}

// A real line read from the file goes back unchanged; anything else is written as a real of 0.
QString realLine(const QString& stored) {
    return isRealText(stored) ? stored : RealLine(0);
}

// A line break inside a value would shift every following line of the file.
QStringList oneValuePerLine(QStringList lines) {
    for (QString& line : lines) {
        for (QChar& ch : line) {
            if (ch == u'\r' || ch == u'\n')
                ch = u' ';
        }
    }
    return lines;
}

bool writeSettingsFile(const QString& path, const QStringList& lines, const QString& failure, Prompter& prompter) {
    const codec::WriteResult result = codec::writeLines(path, oneValuePerLine(lines));
    if (result.ok())
        return true;
    prompter.information(failure + u'\r' + codec::describeWriteError(path, result));
    return false;
}

// A file that is missing, or that holds not a single line, is created from the defaults.
bool needsDefaults(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.size() == 0);
}

} // namespace

QString CashComPath(const QString& dataRootDir) {
    return underRoot(dataRootDir, QStringLiteral("CashCom.ini"));
}

QString NoteComPath(const QString& dataRootDir) {
    return underRoot(dataRootDir, QStringLiteral("NoteCom.ini"));
}

ComRec DefaultComRec(const QString& dataRootDir, const QFont& windowFont) {
    ComRec com;
    com.DataDir = underRoot(dataRootDir, QStringLiteral("CashBox"));
    com.CodeDir = underRoot(dataRootDir, QStringLiteral("CashCode"));
    com.FoName = windowFont.family();
    com.FoSize = fontSizeOf(windowFont);
    return com;
}

NoteTable DefaultNoteTable(const QString& dataRootDir) {
    const QString codeDir = QDir(dataRootDir).filePath(QStringLiteral("CashCode"));
    NoteTable notes;
    for (NoteRecord& note : notes) {
        note.useKamoku = QDir::toNativeSeparators(QDir(codeDir).filePath(QStringLiteral("Kamoku.kmd")));
        note.useTekiyou = QDir::toNativeSeparators(QDir(codeDir).filePath(QStringLiteral("Tekiyou.tkd")));
    }
    notes[0].TitleName = QStringLiteral("現金出納帳");
    notes[1].TitleName = QStringLiteral("緑区子供会会計出納帳");
    notes[1].inkinTxt = QStringLiteral("収 入");
    notes[1].outkinTxt = QStringLiteral("支 出");
    notes[1].zanTxt = QStringLiteral("差 引");
    notes[2].TitleName = QStringLiteral("泉５班会計簿");
    return notes;
}

QString RealLine(double value) {
    if (!std::isfinite(value))
        value = 0;
    // Mantissa with 14 decimals, then the exponent signed and four digits wide.
    const QString number = QString::number(value, 'E', 14);
    const qsizetype e = number.indexOf(u'E');
    const int exponent = number.mid(e + 1).toInt();
    const QString text = number.left(e) + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                         QString::number(std::abs(exponent)).rightJustified(4, u'0');
    return text.rightJustified(23, u' ');
}

QStringList CashComLines(const ComRec& com) {
    const auto n = [](int value) { return QString::number(value); };
    QStringList lines{n(com.ymdWd),         n(com.kamokuWd),
                      n(com.tekiyouWd),     n(com.inkinWd),
                      n(com.outkinWd),      n(com.zanWd),
                      n(com.StartRow),      n(com.xMove1),
                      n(com.yMove1),        n(com.xMove2),
                      n(com.yMove2),        n(com.gVersion),
                      realLine(com.dmyCur), optionLine(com.ComList),
                      com.PathName,         com.DataDir,
                      com.PaperName,        com.reserved18,
                      com.CodeDir,          com.KamokuName,
                      com.TekiyouName,      com.dmyStr4,
                      com.dmyStr5};
    for (const QString& slot : com.BfileName)
        lines << slot;
    lines << n(com.CellPixels) << com.FoName << n(com.FoSize) << n(com.FoStyle) << n(com.FoColor) << n(com.bakTime)
          << realLine(com.dmyfont) << optionLine(com.ShowList) << n(com.hintTime) << com.jpNengou << n(com.jpSeireki);
    for (int value :
         {com.kmkLeft, com.kmkTop, com.kmkWidth, com.kmkHeight, com.tekLeft, com.tekTop, com.tekWidth, com.tekHeight,
          com.mainLeft, com.mainTop, com.mainWidth, com.mainHeight, com.markWd, com.seirekiWd, com.jpToday,
          com.PrintFormLeft, com.PrintFormTop, com.PrintFormWidth, com.PrintFormHeight})
        lines << n(value);
    return lines;
}

QStringList NoteComLines(const NoteTable& notes) {
    QStringList lines;
    lines.reserve(kNoteComLines);
    for (int i = 0; i < kNoteCount; ++i) {
        const NoteRecord& note = notes[std::size_t(i)];
        for (int value : {note.useNameFlg, note.dmyNote1, note.dmyNote2, note.dmyNote3})
            lines << QString::number(value);
        lines << note.TitleName << note.NoTxt << note.ymdTxt << note.kamokuTxt << note.tekiyouTxt << note.inkinTxt
              << note.outkinTxt << note.zanTxt << note.useKamoku << note.useTekiyou << note.dmyTxt3;
    }
    return lines;
}

bool ParseCashCom(ComRec& com, const QStringList& lines, const QFont& windowFont) {
    LineCursor c(lines);
    if (!(readLayout(c, com) && readFiles(c, com) && readFont(c, com, windowFont) && readEraAndPickers(c, com) &&
          readWindows(c, com, lines.size() >= kCashComLines)))
        return false;
    upgradeOldSettings(com);
    return true;
}

bool ParseNoteCom(NoteTable& notes, const QStringList& lines) {
    LineCursor c(lines);
    for (int i = 0; i < kNoteCount; ++i) {
        if (!readNote(c, notes[std::size_t(i)]))
            return false;
    }
    return true;
}

bool ReadCashCom(ComRec& com, const QString& dataRootDir, const QFont& windowFont, Prompter& prompter) {
    const QString path = CashComPath(dataRootDir);
    if (needsDefaults(path)) {
        com = DefaultComRec(dataRootDir, windowFont);
        return WriteCashCom(com, dataRootDir, prompter);
    }
    const codec::ReadResult file = codec::readLines(path);
    if (!file.ok() || !ParseCashCom(com, file.lines, windowFont)) {
        prompter.information(settingsmsg::comReadFailed());
        return false;
    }
    return true;
}

bool WriteCashCom(const ComRec& com, const QString& dataRootDir, Prompter& prompter) {
    return writeSettingsFile(CashComPath(dataRootDir), CashComLines(com), settingsmsg::comWriteFailed(), prompter);
}

bool ReadNoteCom(NoteTable& notes, const QString& dataRootDir, Prompter& prompter) {
    const QString path = NoteComPath(dataRootDir);
    if (needsDefaults(path)) {
        notes = DefaultNoteTable(dataRootDir);
        return WriteNoteCom(notes, dataRootDir, prompter);
    }
    const codec::ReadResult file = codec::readLines(path);
    if (!file.ok() || !ParseNoteCom(notes, file.lines)) {
        prompter.information(settingsmsg::noteReadFailed());
        return false;
    }
    return true;
}

bool WriteNoteCom(const NoteTable& notes, const QString& dataRootDir, Prompter& prompter) {
    return writeSettingsFile(NoteComPath(dataRootDir), NoteComLines(notes), settingsmsg::noteWriteFailed(), prompter);
}
