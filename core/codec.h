#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Every text file of the program: code page 932 (Shift_JIS as Windows extends it), lines ending
// CR LF, no byte order mark. Writing never drops a character silently and replaces the file
// atomically, so a failed save leaves the old file as it was.
namespace codec {

// Replaces characters that Linux input methods and other programs produce, and that code page 932
// lacks, by the look-alikes it holds (WAVE DASH by FULLWIDTH TILDE, MINUS SIGN by FULLWIDTH
// HYPHEN-MINUS, YEN SIGN by the backslash that Japanese fonts show as ¥, …).
QString mapLookalikes(const QString& text);

// Index of the first character code page 932 cannot hold after mapping, or -1.
qsizetype firstUnencodable(const QString& mappedText);

struct Decoded {
    QString text;
    bool ok = true;         // false when the bytes are not code page 932
    qsizetype badByte = -1; // offset of the first byte that is not
};
Decoded decode(const QByteArray& bytes);

struct Encoded {
    QByteArray bytes;
    bool ok = true;
    qsizetype badChar = -1; // index (after mapping) of the first character that has no place
    QChar badCharacter;     // first UTF-16 unit of that character
};
Encoded encode(const QString& text);

// Splits text into lines at CR LF (a lone LF or CR also ends a line); a final line end adds no line.
QStringList splitLines(const QString& text);

enum class Status { Ok, Missing, ReadFailed, BadBytes, Unencodable, WriteFailed };

struct ReadResult {
    Status status = Status::Ok;
    QStringList lines;
    qsizetype badByte = -1;
    QString errorString;
    bool ok() const { return status == Status::Ok; }
};
ReadResult readLines(const QString& path);

// Reads the file one line at a time: each line is decoded on its own and handed to take as
// splitLines would cut the decoded text, so the whole text never stands in memory at once. Before
// the first line, expect gets the number of lines at most (to reserve room). The result's lines
// stay empty; when its status is not Ok, the lines handed over are to be dropped.
using LineTaker = std::function<void(QStringView line)>;
ReadResult readEachLine(const QString& path, const std::function<void(qsizetype lines)>& expect, const LineTaker& take);

struct WriteResult {
    Status status = Status::Ok;
    int badLine = -1;   // 0-based line of the character that has no place in code page 932
    int badColumn = -1; // 0-based position of that character in its line
    QString badText;    // the character itself
    QString errorString;
    bool ok() const { return status == Status::Ok; }
};
// Writes every line followed by CR LF, replacing the file atomically.
WriteResult writeLines(const QString& path, const QStringList& lines);

// Writes `count` lines made one at a time, each followed by CR LF, replacing the file atomically as
// writeLines does. make(i, buffer) returns line i: built in buffer (handed over empty) or standing
// elsewhere. Neither the file's text nor its bytes are ever held whole: the encoded lines go to the
// temporary file a piece at a time.
using LineMaker = std::function<QStringView(int i, QString& buffer)>;
WriteResult writeEachLine(const QString& path, int count, const LineMaker& make);

// Replaces the file with bytes atomically: they go to a temporary file beside it, which takes the
// file's place only once every byte was written and the disk has confirmed it. On any failure the
// old file stays exactly as it was and errorString holds the system's text of the failed call.
WriteResult writeBytes(const QString& path, const QByteArray& bytes);

// A Japanese explanation of a failed write, naming the file and, for a character that code page
// 932 cannot hold, the line and the character. firstLine is the number given to the first line:
// a book counts its rows from the title line, row 0, as its row numbers show them.
QString describeWriteError(const QString& path, const WriteResult& result, int firstLine = 1);

// Asks the disk to keep what was written to an open file; returns 0 or the error number.
using SyncCall = int (*)(int fd);
// Puts another sync call in place for its lifetime, so a test can make the disk refuse.
class ScopedSyncCall {
public:
    explicit ScopedSyncCall(SyncCall call);
    ~ScopedSyncCall();
    ScopedSyncCall(const ScopedSyncCall&) = delete;
    ScopedSyncCall& operator=(const ScopedSyncCall&) = delete;

private:
    SyncCall m_previous;
};

} // namespace codec
