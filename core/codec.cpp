#include "core/codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace codec {

namespace {

constexpr const char* kCodecName = "windows-31j";
// Each conversion gets the whole text at once: a stateless converter reports a character cut off
// at the end (a lone first byte, a lone surrogate) instead of keeping it back without a word.
constexpr QStringConverter::Flag kWhole = QStringConverter::Flag::Stateless;
// The converter turns this private-use character into the numero sign, which reads back as itself.
constexpr char16_t kOneWayCharacter = 0xF86F;

// The lowest character lookalike() replaces.
constexpr char16_t kFirstLookalike = 0x00A2;

QChar lookalike(char16_t c) {
    switch (c) {
    case 0x301C:
        return QChar(0xFF5E); // WAVE DASH -> FULLWIDTH TILDE
    case 0x2212:
        return QChar(0xFF0D); // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS
    case 0x2016:
        return QChar(0x2225); // DOUBLE VERTICAL LINE -> PARALLEL TO
    case 0x2014:
        return QChar(0x2015); // EM DASH -> HORIZONTAL BAR
    case 0x00A2:
        return QChar(0xFFE0); // CENT SIGN
    case 0x00A3:
        return QChar(0xFFE1); // POUND SIGN
    case 0x00AC:
        return QChar(0xFFE2); // NOT SIGN
    case 0x00A5:
        return QChar(u'\\'); // YEN SIGN -> 5C, shown as ¥ by Japanese fonts
    default:
        return QChar(c);
    }
}

bool encodesCleanly(QStringView chunk) {
    QStringEncoder encoder(kCodecName, kWhole); // the error flag is sticky: one encoder per check
    const QByteArray bytes = encoder(chunk);
    return !encoder.hasError() && !chunk.contains(QChar(kOneWayCharacter));
}

} // namespace

QString mapLookalikes(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = lookalike(c.unicode());
    return out;
}

qsizetype firstUnencodable(const QString& mappedText) {
    if (encodesCleanly(mappedText))
        return -1;
    // Narrow down by halves; the whole text failed, so some character does.
    qsizetype lo = 0;
    qsizetype hi = mappedText.size();
    while (hi - lo > 1) {
        qsizetype mid = lo + (hi - lo) / 2;
        if (mid < mappedText.size() && mappedText.at(mid).isLowSurrogate())
            ++mid; // never split a surrogate pair
        if (mid >= hi)
            break;
        if (!encodesCleanly(QStringView(mappedText).mid(lo, mid - lo)))
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

Decoded decode(const QByteArray& bytes) {
    Decoded result;
    QStringDecoder decoder(kCodecName, kWhole);
    result.text = decoder(bytes);
    if (decoder.hasError()) {
        result.ok = false;
        // Find the first offending byte by decoding growing prefixes of whole lines.
        qsizetype good = 0;
        while (good < bytes.size()) {
            qsizetype next = bytes.indexOf('\n', good);
            next = next < 0 ? bytes.size() : next + 1;
            QStringDecoder probe(kCodecName, kWhole);
            const QString part = probe(bytes.mid(good, next - good));
            if (probe.hasError()) {
                const qsizetype sub = part.indexOf(QChar(0x1A));
                result.badByte = good + qMax<qsizetype>(0, sub);
                break;
            }
            good = next;
        }
    }
    return result;
}

Encoded encode(const QString& text) {
    Encoded result;
    const QString mapped = mapLookalikes(text);
    QStringEncoder encoder(kCodecName, kWhole);
    result.bytes = encoder(mapped);
    if (encoder.hasError() || mapped.contains(QChar(kOneWayCharacter))) {
        result.ok = false;
        result.badChar = firstUnencodable(mapped);
        if (result.badChar >= 0)
            result.badCharacter = mapped.at(result.badChar);
        result.bytes.clear();
    }
    return result;
}

namespace {

// Hands the lines of text to take: cut at CR LF, a lone LF or a lone CR; a final line end adds no
// line.
template <typename Take> void forEachLine(QStringView text, Take&& take) {
    const qsizetype n = text.size();
    qsizetype lf = -1; // the next LF at or after start, n when there is none
    for (qsizetype start = 0; start < n;) {
        if (lf < start) {
            lf = text.indexOf(QChar(u'\n'), start);
            lf = lf < 0 ? n : lf;
        }
        const qsizetype cr = text.sliced(start, lf - start).indexOf(QChar(u'\r'));
        const qsizetype end = cr < 0 ? lf : start + cr;
        take(text.sliced(start, end - start));
        const bool crlf = end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n';
        start = end + (crlf ? 2 : 1);
    }
}

} // namespace

QStringList splitLines(const QString& text) {
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

namespace {

// Opens the file and reads it whole; false with the result's status set when that fails.
bool readBytes(const QString& path, ReadResult& result, QByteArray& bytes) {
    QFile file(path);
    if (!file.exists()) {
        result.status = Status::Missing;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::ReadFailed;
        result.errorString = file.errorString();
        return false;
    }
    bytes = file.readAll();
    return true;
}

// About the number of lines: exact for line ends of one kind.
qsizetype lineCount(const QByteArray& bytes) {
    return std::max(std::count(bytes.cbegin(), bytes.cend(), '\n'), std::count(bytes.cbegin(), bytes.cend(), '\r')) + 1;
}

// The end of the run of whole lines that starts at `start` and holds about kChunkBytes.
qsizetype chunkEnd(const QByteArray& bytes, qsizetype start) {
    constexpr qsizetype kChunkBytes = 64 * 1024;
    const qsizetype newline = start + kChunkBytes < bytes.size() ? bytes.indexOf('\n', start + kChunkBytes) : -1;
    return newline < 0 ? bytes.size() : newline + 1;
}

} // namespace

ReadResult readLines(const QString& path) {
    ReadResult result;
    QByteArray bytes;
    if (!readBytes(path, result, bytes))
        return result;
    const Decoded decoded = decode(bytes);
    if (!decoded.ok) {
        result.status = Status::BadBytes;
        result.badByte = decoded.badByte;
        return result;
    }
    result.lines = splitLines(decoded.text);
    return result;
}

ReadResult readEachLine(const QString& path, const std::function<void(qsizetype lines)>& expect,
                        const LineTaker& take) {
    ReadResult result;
    QByteArray bytes;
    if (!readBytes(path, result, bytes))
        return result;
    expect(lineCount(bytes));
    // The bytes are decoded a run of whole lines at a time: a line end byte is never part of a
    // two-byte character of code page 932, so each run decodes as it would within the whole text.
    QStringDecoder decoder(kCodecName, kWhole);
    QString text;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = chunkEnd(bytes, start);
        text.resize(decoder.requiredSpace(end - start));
        const QChar* last = decoder.appendToBuffer(text.data(), QByteArrayView(bytes).sliced(start, end - start));
        if (decoder.hasError())
            break;
        forEachLine(QStringView(text.constData(), last), take);
        start = end;
    }
    if (decoder.hasError()) {
        result.status = Status::BadBytes;
        result.badByte = decode(bytes).badByte;
    }
    return result;
}

namespace {

// The line without the characters mapLookalikes replaces: the line itself when it has none,
// otherwise its mapped copy in `mapped`. oneWay tells whether it holds kOneWayCharacter.
QStringView mappedLine(QStringView line, QString& mapped, bool& oneWay) {
    bool differs = false;
    oneWay = false;
    for (const QChar c : line) {
        if (c.unicode() < kFirstLookalike)
            continue; // the common case: no character below has a look-alike or goes one way
        differs = differs || lookalike(c.unicode()) != c;
        oneWay = oneWay || c.unicode() == kOneWayCharacter;
    }
    if (!differs)
        return line;
    mapped = mapLookalikes(line.toString());
    return mapped;
}

// Names the first character of line i that code page 932 cannot hold.
WriteResult unencodableLine(int i, QStringView mappedText) {
    WriteResult result;
    result.status = Status::Unencodable;
    const QString mapped = mappedText.toString();
    result.badLine = i;
    result.badColumn = int(std::max<qsizetype>(0, firstUnencodable(mapped)));
    const int len = (result.badColumn + 1 < mapped.size() && mapped.at(result.badColumn).isHighSurrogate()) ? 2 : 1;
    result.badText = mapped.mid(result.badColumn, len);
    return result;
}

} // namespace

namespace {

int syncToDisk(int fd) {
#if defined(Q_OS_WIN)
    return _commit(fd) == 0 ? 0 : errno;
#elif defined(Q_OS_DARWIN)
    return ::fsync(fd) == 0 ? 0 : errno;
#else
    return ::fdatasync(fd) == 0 ? 0 : errno;
#endif
}

SyncCall currentSync = syncToDisk;

// A file replaced atomically: the bytes go to a temporary file beside it (opened with the first of
// them), which takes the file's place only once every byte was written and the disk has confirmed
// it. Left unfinished, or on any failure, the temporary file goes and the old file stays as it was.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path) : m_file(path) {}
    // False when the bytes could not be written; failure() then says why.
    bool append(const char* data, qsizetype size) {
        // Unbuffered, so a write the disk refuses fails here: QSaveFile::commit() does not notice a
        // failure of the buffer flush it makes itself, and would put a cut file in the old one's place.
        if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(m_file.errorString());
        for (qsizetype done = 0; done < size;) {
            // A full disk first takes part of the bytes; writing the rest then reports why.
            const qint64 written = m_file.write(data + done, size - done);
            if (written <= 0)
                return fail(m_file.errorString());
            done += written;
        }
        return true;
    }
    WriteResult finish() {
        if (!append(nullptr, 0))
            return m_failure;
        // commit() ignores a failed sync too; a disk that cannot keep the bytes must not get the file.
        if (const int error = m_file.handle() >= 0 ? currentSync(m_file.handle()) : 0) {
            fail(qt_error_string(error));
            return m_failure;
        }
        if (!m_file.commit()) {
            fail(m_file.errorString());
            return m_failure;
        }
        return {};
    }
    const WriteResult& failure() const { return m_failure; }

private:
    bool fail(const QString& why) {
        m_failure.status = Status::WriteFailed;
        m_failure.errorString = why;
        m_file.cancelWriting(); // the temporary file goes, the old file was never touched
        return false;
    }

    QSaveFile m_file;
    WriteResult m_failure;
};

} // namespace

WriteResult writeLines(const QString& path, const QStringList& lines) {
    return writeEachLine(path, int(lines.size()), [&lines](int i, QString&) { return QStringView(lines.at(i)); });
}

WriteResult writeEachLine(const QString& path, int count, const LineMaker& make) {
    // The encoded lines go to the file a piece at a time: the whole file is never held.
    constexpr qsizetype kPiece = 64 * 1024;
    QStringEncoder encoder(kCodecName, kWhole);
    AtomicFile file(path);
    QByteArray bytes;
    bytes.reserve(kPiece);
    QString buffer;
    QString mapped;
    for (int i = 0; i < count; ++i) {
        buffer.truncate(0); // keeps its room for the next line
        bool oneWay = false;
        const QStringView line = mappedLine(make(i, buffer), mapped, oneWay);
        const qsizetype at = bytes.size();
        bytes.resize(at + encoder.requiredSpace(line.size()) + 2);
        char* end = encoder.appendToBuffer(bytes.data() + at, line);
        if (encoder.hasError() || oneWay)
            return unencodableLine(i, line); // the unfinished file goes, the old one stays
        *end++ = '\r';
        *end++ = '\n';
        bytes.truncate(end - bytes.constData());
        if (bytes.size() >= kPiece) {
            if (!file.append(bytes.constData(), bytes.size()))
                return file.failure();
            bytes.truncate(0);
        }
    }
    if (!file.append(bytes.constData(), bytes.size()))
        return file.failure();
    return file.finish();
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (!file.append(bytes.constData(), bytes.size()))
        return file.failure();
    return file.finish();
}

ScopedSyncCall::ScopedSyncCall(SyncCall call) : m_previous(currentSync) {
    currentSync = call;
}

ScopedSyncCall::~ScopedSyncCall() {
    currentSync = m_previous;
}

QString describeWriteError(const QString& path, const WriteResult& result, int firstLine) {
    const QString name = QFileInfo(path).fileName();
    if (result.status == Status::Unencodable) {
        return QStringLiteral("「%1」を保存できません。%2行目の文字「%3」（U+%4）はファイルに書けない文字です。\r"
                              "その文字を別の文字に直してから保存して下さい。")
            .arg(name)
            .arg(result.badLine + firstLine)
            .arg(result.badText)
            .arg(QString::number(result.badText.isEmpty() ? 0u : result.badText.toUcs4().value(0), 16)
                     .toUpper()
                     .rightJustified(4, u'0'));
    }
    return QStringLiteral("「%1」を書き込めませんでした。元のファイルはそのまま残っています。\r%2")
        .arg(name, result.errorString);
}

} // namespace codec
