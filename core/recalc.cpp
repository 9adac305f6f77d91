#include "core/recalc.h"

#include "core/amounttext.h"
#include "core/prompter.h"
#include "core/recalcmessages.h"
#include "core/rows.h"
#include "core/sheetmodel.h"
#include "core/wrapint.h"

#include <cstdint>

using std::int32_t;

namespace {

// The amount of a cell, as amountOf reads it. Plain "-1,234" texts are read in place: the
// recalculation reads every amount of the book, and most cells are of that form.
int32_t cellAmount(const QString& text) {
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    const QChar* c = text.constData();
    qsizetype i = 0;
    const bool negative = c[0] == u'-';
    if (negative)
        i = 1;
    std::int64_t value = 0;
    bool digits = false;
    for (; i < n; ++i) {
        const char16_t ch = c[i].unicode();
        if (ch >= u'0' && ch <= u'9') {
            value = value * 10 + (ch - u'0');
            digits = true;
            if (value > 2147483648LL)
                return amountOf(text);
        } else if (ch != u',') {
            return amountOf(text);
        }
    }
    if (!digits)
        return amountOf(text);
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return 0; // out of range reads as 0, as amountOf does
    return static_cast<int32_t>(value);
}

int32_t amountAt(const MainState& s, int row, int col) {
    return cellAmount(s.sheet.at(row, col));
}

// Writes the display text of an amount ("-1,234,567"; nothing for 0) backwards, ending just before
// end, and returns where it starts.
char16_t* writeAmountText(int32_t value, char16_t* end) {
    char16_t* at = end;
    std::int64_t v = value;
    const bool negative = v < 0;
    if (negative)
        v = -v;
    int group = 0;
    while (v > 0) {
        if (group == 3) {
            *--at = u',';
            group = 0;
        }
        *--at = char16_t(u'0' + v % 10);
        v /= 10;
        ++group;
    }
    if (negative)
        *--at = u'-';
    return at;
}

// Writes the display text of an amount into a cell (empty for 0), leaving the cell alone when it
// already shows it: a recalculation mostly rewrites the figures that are there. A changed text is
// written into the cell's own buffer digit by digit: copying it over from the text just built
// stalls the processor on every cell, which made rewriting the balances of a long book cost three
// times as much.
void setAmount(MainState& s, int row, int col, int32_t value) {
    char16_t buf[16];
    const char16_t* start = writeAmountText(value, buf + 16);
    const QStringView text(start, buf + 16);
    QString& cell = s.sheet.row(row)[std::size_t(col)];
    if (cell == text)
        return;
    if (cell.isDetached() && cell.capacity() >= text.size()) {
        cell.resize(text.size()); // the cell's own buffer is large enough
        writeAmountText(value, reinterpret_cast<char16_t*>(cell.data()) + cell.size());
        return;
    }
    cell = text.toString(); // a buffer of its size: a grown one would be rounded up
}

void clearCell(MainState& s, int row, int col) {
    QString& cell = s.sheet.row(row)[std::size_t(col)];
    if (!cell.isEmpty())
        cell.clear();
}

// Income and expense of the rows of one run. Month totals and subtotals read again the rows the
// run has just read, so what was read once is kept (rows are never moved while it is in use).
class Amounts {
public:
    Amounts(MainState& s, bool keep) : m_s(s) {
        if (!keep)
            return;
        const auto rows = std::size_t(s.sheet.rowCount());
        m_known.assign(rows, 0);
        m_in.resize(rows);
        m_out.resize(rows);
    }
    int32_t in(int row) { return known(row) ? m_in[std::size_t(row)] : amountAt(m_s, row, Col::Inkin); }
    int32_t out(int row) { return known(row) ? m_out[std::size_t(row)] : amountAt(m_s, row, Col::Outkin); }
    // Reads a row's income and expense and keeps them.
    void read(int row, int32_t& in, int32_t& out) {
        if (known(row)) {
            in = m_in[std::size_t(row)];
            out = m_out[std::size_t(row)];
            return;
        }
        in = amountAt(m_s, row, Col::Inkin);
        out = amountAt(m_s, row, Col::Outkin);
        keep(row, in, out);
    }
    void set(int row, int col, int32_t value) {
        setAmount(m_s, row, col, value);
        if (std::size_t(row) < m_known.size() && (col == Col::Inkin || col == Col::Outkin))
            m_known[std::size_t(row)] = 0;
    }

private:
    bool known(int row) const { return std::size_t(row) < m_known.size() && m_known[std::size_t(row)]; }
    void keep(int row, int32_t in, int32_t out) {
        if (std::size_t(row) >= m_known.size())
            return;
        m_in[std::size_t(row)] = in;
        m_out[std::size_t(row)] = out;
        m_known[std::size_t(row)] = 1;
    }

    MainState& m_s;
    std::vector<int32_t> m_in, m_out;
    std::vector<std::uint8_t> m_known;
};

// ---- computed rows

// Working values of one computed row.
struct Period {
    const MainState* s = nullptr;
    int target = 0;
    int trg = 1;
    bool goukei = false;
    bool leaveRow1Out = false; // ComList position 22 "1"
    bool autoCarry = false;    // ComList position 9 "0"
    bool carried = false;      // a row was carried into a month carry row
    bool targetTouched = false;
    bool stopAtTarget = false; // a cumulative total leaves the rows below it to their own calls
    int32_t sumIn = 0, sumOut = 0;
    int32_t cumIn = 0, cumOut = 0, cumBal = 0;
    int32_t carryIn = 0, carryOut = 0;
    int32_t row1In = 0, row1Out = 0;

    // The last non-empty balance met. Most rows only pass it on, so it is read from its row when
    // needed, and before that row's balance is rewritten.
    int32_t lastBal() {
        if (m_lastBalRow >= 0) {
            m_lastBal = amountAt(*s, m_lastBalRow, Col::Zan);
            m_lastBalRow = -1;
        }
        return m_lastBal;
    }
    void lastBalFrom(int row) { m_lastBalRow = row; }
    void resolveLastBal() { lastBal(); }

private:
    int m_lastBalRow = -1;
    int32_t m_lastBal = 0;
};

// Goes up from the target to the boundary of its period and returns the boundary row.
int upwardPass(MainState& s, Period& v) {
    int p = v.target;
    for (;;) {
        --p;
        if (p <= 0)
            return 0;
        const QString& code = s.sheet.at(p, Col::Code);
        switch (v.trg) {
        case 1:
            if (code == RowCode::SK || code == RowCode::TRK || code == RowCode::TGK)
                return p;
            break;
        case 2:
            if (v.goukei) {
                if (!s.sheet.at(p, Col::Zan).isEmpty() && code.size() < 3) {
                    s.prompter.information(recalcmsg::noMonthTotal(p));
                    return p;
                }
                if (code == RowCode::TGK)
                    return p;
            } else if (code == RowCode::TKR) {
                return p - 1;
            }
            break;
        case 3:
            if (code == RowCode::TGK || code == RowCode::TRK)
                return p;
            break;
        default:
            if (code == RowCode::TRK) {
                v.cumIn = amountAt(s, p, Col::Inkin);
                v.cumOut = amountAt(s, p, Col::Outkin);
                return p;
            }
            break;
        }
    }
}

// What the downward pass does with row p.
enum class Step { Handle, Skip, Finish };

Step downwardRule(const MainState& s, Period& v, int p) {
    const QString& code = s.sheet.at(p, Col::Code);
    if (v.trg == 2 && code != RowCode::SK && code != RowCode::TGK &&
        (v.goukei ? code == RowCode::TKR : p == v.target)) {
        // The carry row's balance: what the pass has written into the target, or the row's own.
        // This holds for a carry row that is the last row of the sheet too (a book of its opening
        // row alone), which would otherwise lose its opening balance.
        if (!(p == v.target && v.targetTouched))
            v.lastBalFrom(p);
        return Step::Finish;
    }
    // The last row ends every pass before anything else, so no pass runs past the sheet.
    if (p >= s.maxl)
        return Step::Finish;
    switch (v.trg) {
    case 1:
        return code == RowCode::SK ? Step::Finish : Step::Handle;
    case 2:
        return code == RowCode::SK || code == RowCode::TGK ? Step::Skip : Step::Handle;
    case 3:
        if (code == RowCode::SK)
            return Step::Skip;
        return code == RowCode::TGK ? Step::Finish : Step::Handle;
    default:
        if (v.stopAtTarget && p > v.target)
            return Step::Finish;
        return code == RowCode::SK ? Step::Skip : Step::Handle;
    }
}

void handleRow(MainState& s, Amounts& a, Period& v, int p) {
    const QString& code = s.sheet.at(p, Col::Code);
    const bool isTKR = code == RowCode::TKR, isTRK = code == RowCode::TRK, isTGK = code == RowCode::TGK;
    if (!s.sheet.at(p, Col::Zan).isEmpty())
        v.lastBalFrom(p);
    const bool row1Kept = p == 1 && v.leaveRow1Out;
    bool counts = !(isTKR || isTRK || isTGK) || p == 1;
    if (p == 1 && v.leaveRow1Out && v.trg == 3)
        counts = false;
    const bool sums = counts && (v.trg == 1 || v.trg == 3); // only these write their sums
    const bool carry = v.trg == 2 && p < v.target && v.autoCarry && (isTRK || !v.goukei);
    const bool cumulate = v.trg == 4 && isTGK;

    int32_t in = 0, out = 0;
    if (row1Kept || sums || carry || cumulate) {
        in = a.in(p);
        out = a.out(p);
    }
    if (row1Kept) {
        v.row1In = in;
        v.row1Out = out;
    }
    if (sums) {
        v.sumIn = wrap::add(v.sumIn, in);
        v.sumOut = wrap::add(v.sumOut, out);
    }
    if (cumulate) {
        v.cumIn = wrap::add(v.cumIn, in);
        v.cumOut = wrap::add(v.cumOut, out);
        v.cumBal = wrap::add(v.cumBal, v.lastBal());
    } else if (v.trg == 4 && isTRK) {
        v.resolveLastBal();
        a.set(p, Col::Inkin, wrap::add(v.cumIn, v.row1In));
        a.set(p, Col::Outkin, wrap::add(v.cumOut, v.row1Out));
        setAmount(s, p, Col::Zan, v.cumBal);
    }
    if (carry) {
        v.carryIn = wrap::add(v.carryIn, in);
        v.carryOut = wrap::add(v.carryOut, out);
        v.carried = true;
    }
    // A month carry row below row 1 shows the balance of the last row handled; it is written once
    // the pass ends.
    if (v.trg == 2 && v.target > 1)
        v.targetTouched = true;
}

void shoukei(MainState& s, Amounts& a, int row, int trg, bool inWalk) {
    if (row < 1 || row >= s.sheet.rowCount())
        return;
    Period v;
    v.s = &s;
    v.target = row;
    // The description search view sums every computed row like a subtotal.
    v.trg = s.aggregateView == AggregateView::TSerch ? 1 : trg;
    v.goukei = s.useGoukei;
    v.leaveRow1Out = s.com.optionIs(Opt::MonthSkipsRow1, u'1');
    v.autoCarry = s.com.optionIs(Opt::CarryAmount, u'0');
    // A cumulative total rewrites every cumulative total below it. Within a walk down the sheet
    // each of those gets its own call later and ends with the same figures, so the pass can stop
    // at its own row; this keeps a full run linear in the number of rows.
    v.stopAtTarget = inWalk;

    const int last = std::min(s.maxl, s.sheet.rowCount() - 1);
    for (int p = upwardPass(s, v) + 1; p <= last; ++p) {
        const Step step = downwardRule(s, v, p);
        if (step == Step::Finish)
            break;
        if (step == Step::Handle)
            handleRow(s, a, v, p);
    }
    if (v.carried) {
        a.set(row, Col::Inkin, v.carryIn);
        a.set(row, Col::Outkin, v.carryOut);
    }
    if (v.trg == 1 || v.trg == 3) {
        a.set(row, Col::Inkin, v.sumIn);
        a.set(row, Col::Outkin, v.sumOut);
    }
    if (v.trg != 4)
        setAmount(s, row, Col::Zan, v.lastBal());
}

} // namespace

void ShoukeiKeisan(MainState& s, int row, int trg) {
    Amounts a(s, false);
    shoukei(s, a, row, trg, false);
}

namespace {

// Working values of one run of the recalculation.
struct Run {
    bool kamoku = false;
    bool partial = false;
    bool seenTotal = false;
    bool haveBal = false; // a balance has been computed (the grand total shows the last one)
    int32_t bal = 0;
    int32_t totIn = 0, totOut = 0;
    int32_t groupIn = 0, groupOut = 0;
    QString groupKamoku;
};

// Rows whose balance cell is not the running balance after them: the computed rows show the
// balance of their period (the last one shown above them, or a sum of month-end balances), and the
// opening row shows the opening balance before its own amounts.
bool balanceIsRunning(const MainState& s, int r) {
    if (r <= 1)
        return false;
    const QString& code = s.sheet.at(r, Col::Code);
    return code != RowCode::SK && code != RowCode::TKR && code != RowCode::TGK && code != RowCode::TRK &&
           code != RowCode::KSK && code != RowCode::NGK;
}

// Where a partial run starts: just above the edited row, or higher up while the balance there is
// zero, empty or not the running balance (then from row 1 at the highest). Returns the row after
// which the run goes on, with its balance in run.bal.
int partialStart(const MainState& s, Run& run) {
    int r = std::min(s.lno - 1, s.sheet.rowCount() - 1);
    for (; r >= 1; --r) {
        if (!balanceIsRunning(s, r))
            continue;
        run.bal = amountAt(s, r, Col::Zan);
        if (run.bal != 0)
            return r;
    }
    run.bal = 0;
    return 0;
}

// A month carry row repeats figures counted above it; only an opening row 1 may count them.
bool carryFiguresIgnored(const MainState& s, int r) {
    return s.com.optionIs(Opt::CarryAmount, u'1') || (s.com.optionIs(Opt::CarryAmount, u'0') && r > 1);
}

// Whether the amounts of row r count in the grand totals of a full run.
bool countsInTotals(const MainState& s, int r) {
    if (r < 1 || r >= s.maxl || r >= s.sheet.rowCount())
        return false;
    const QString& code = s.sheet.at(r, Col::Code);
    if (code == RowCode::SK || code == RowCode::TGK || code == RowCode::TRK || code == RowCode::KSK ||
        code == RowCode::NGK)
        return false;
    return code != RowCode::TKR || !carryFiguresIgnored(s, r);
}

bool noBalanceShown(const MainState& s, const Run& run) {
    return run.kamoku || (s.aggregateView == AggregateView::KamokuAll && s.com.optionIs(Opt::SummaryBalance, u'0'));
}

// Closes a kamoku group: a subtotal row with the group's sums goes in before row r.
bool insertKamokuSubtotal(MainState& s, Run& run, int r) {
    s.lno = r;
    if (!insertSheetRow(s, r)) {
        s.prompter.information(QString::fromUtf16(rowmsg::MaxRows));
        return false;
    }
    s.sheet.set(r, Col::Tekiyou, QString::fromUtf16(recalcmsg::SubtotalText));
    s.sheet.set(r, Col::Code, RowCode::KSK);
    setAmount(s, r, Col::Inkin, run.groupIn);
    setAmount(s, r, Col::Outkin, run.groupOut);
    clearCell(s, r, Col::Zan);
    run.groupIn = run.groupOut = 0;
    run.groupKamoku = s.sheet.at(r + 1, Col::Kamoku);
    return true;
}

// The balance and the sums of one entry row.
// openingRow: row 1 whose balance cell supplied the opening balance. That cell is the input of
// every run, so it keeps its figure; writing the balance after the row's expense into it would make
// each run start lower than the one before.
void entryRow(MainState& s, Amounts& a, Run& run, int r, const QString& code, bool openingRow) {
    const bool isTKR = code == RowCode::TKR;
    int32_t in = 0, out = 0;
    a.read(r, in, out);
    if (isTKR && carryFiguresIgnored(s, r))
        in = out = 0;
    run.bal = wrap::sub(wrap::add(run.bal, in), out);
    run.haveBal = true;

    if (noBalanceShown(s, run)) {
        clearCell(s, r, Col::Zan);
    } else if (!openingRow) {
        if (!isTKR)
            setAmount(s, r, Col::Zan, run.bal);
        if (!isCarryCode(code) && s.sheet.at(r, Col::Inkin).isEmpty() && s.sheet.at(r, Col::Outkin).isEmpty())
            clearCell(s, r, Col::Zan);
    }
    run.groupIn = wrap::add(run.groupIn, in);
    run.totIn = wrap::add(run.totIn, in);
    run.groupOut = wrap::add(run.groupOut, out);
    run.totOut = wrap::add(run.totOut, out);
}

bool openingBalanceIgnored(const MainState& s) {
    return s.aggregateView == AggregateView::KamokuSerch || s.aggregateView == AggregateView::TekiyouSerch ||
           s.aggregateView == AggregateView::ymdSerch;
}

// Each cell's text lives in its own block of memory, so a walk over a large book waits mostly for
// memory; asking for the texts of a row a few rows ahead lets those waits overlap.
constexpr int kPrefetchAhead = 8;
void prefetchRow(const MainState& s, int r) {
#if defined(__GNUC__)
    if (r >= s.sheet.rowCount())
        return;
    const Sheet::Row& row = s.sheet.row(r);
    for (int c : {Col::Inkin, Col::Outkin, Col::Zan, Col::Code})
        __builtin_prefetch(row[std::size_t(c)].constData());
#else
    Q_UNUSED(s);
    Q_UNUSED(r);
#endif
}

// Walks the rows from `from` down. Returns false when a row could not be calculated.
bool walkRows(MainState& s, Run& run, int from) {
    // Kamoku subtotal rows move the rows below them, so that run keeps no amounts.
    Amounts a(s, !run.kamoku);
    for (int r = from; r <= s.maxl; ++r) {
        if (r >= s.sheet.rowCount()) {
            s.prompter.information(recalcmsg::rowFailed(r));
            return false;
        }
        prefetchRow(s, r + kPrefetchAhead);
        // Kamoku subtotal rows move the rows, but the code is not read after an insert.
        const QString& code = s.sheet.at(r, Col::Code);
        if (code == RowCode::NGK) {
            run.seenTotal = true;
            if (!run.kamoku)
                break;
        } else if (code == RowCode::SK) {
            shoukei(s, a, r, 1, true);
            continue;
        } else if (code == RowCode::TKR) {
            shoukei(s, a, r, 2, true);
        } else if (code == RowCode::TGK) {
            shoukei(s, a, r, 3, true);
            continue;
        } else if (code == RowCode::TRK) {
            shoukei(s, a, r, 4, true);
            continue;
        }
        bool openingRow = false;
        if (r == 1 && s.sheet.at(1, Col::Inkin).isEmpty()) {
            openingRow = !openingBalanceIgnored(s);
            run.bal = openingRow ? amountAt(s, 1, Col::Zan) : 0;
        }
        if (run.kamoku && s.sheet.at(r, Col::Kamoku) != run.groupKamoku) {
            if (!insertKamokuSubtotal(s, run, r))
                return false;
            continue; // the moved row is handled next
        }
        if (run.seenTotal || code == RowCode::KSK)
            continue;
        entryRow(s, a, run, r, code, openingRow);
    }
    return true;
}

void appendGrandTotalRow(MainState& s) {
    ++s.maxl;
    s.sheet.setRowCount(s.maxl + 1);
    s.statusMax = StatusText::maxText(s.maxl);
    SpaceLine(s, s.maxl);
    // Numbered like every row, as the row commands number the rows they add.
    s.sheet.set(s.maxl, Col::No, QString::number(s.maxl));
    s.sheet.set(s.maxl, Col::Tekiyou, QString::fromUtf16(recalcmsg::GrandTotalText));
    s.sheet.set(s.maxl, Col::Code, RowCode::NGK);
}

void writeGrandTotals(MainState& s, Run& run) {
    const int m = s.maxl;
    if (run.partial) {
        // An amount edit moves the grand totals by the change instead of summing the book again;
        // an amount in a row that the totals leave out (a computed row, a carry row) moves nothing.
        const bool counts = countsInTotals(s, s.lno);
        run.totIn = wrap::add(amountAt(s, m, Col::Inkin), counts ? s.nyukin : 0);
        run.totOut = wrap::add(amountAt(s, m, Col::Outkin), counts ? s.syukin : 0);
    }
    setAmount(s, m, Col::Inkin, run.totIn);
    setAmount(s, m, Col::Outkin, run.totOut);
    if (run.haveBal)
        setAmount(s, m, Col::Zan, run.bal);
    else
        clearCell(s, m, Col::Zan);
    if (noBalanceShown(s, run))
        clearCell(s, m, Col::Zan);
    for (int c = Col::Inkin; c <= Col::Zan; ++c)
        s.totals.set(0, c, s.sheet.at(m, c));
}

} // namespace

namespace {

bool keisan(MainState& s, bool kmkflg, bool downk) {
    Run run;
    run.kamoku = kmkflg;
    // The partial run moves the grand totals that stand in the last row; without them it sums
    // the whole book.
    run.partial = downk && !kmkflg && s.maxl < s.sheet.rowCount() && s.sheet.at(s.maxl, Col::Code) == RowCode::NGK;
    if (s.sheet.rowCount() > 1)
        run.groupKamoku = s.sheet.at(1, Col::Kamoku);
    const int start = run.partial ? partialStart(s, run) : 0;
    if (!walkRows(s, run, start + 1))
        return true;
    if (!run.kamoku && !run.seenTotal)
        appendGrandTotalRow(s);
    if (s.maxl >= s.sheet.rowCount()) {
        // A total row above the last one ended the walk before it reached the missing last row.
        s.prompter.information(recalcmsg::rowFailed(s.maxl));
        return true;
    }
    writeGrandTotals(s, run);
    if (!run.partial)
        noteAmountAtCursor(s);

    constexpr int32_t kLimit = 2000000000;
    if (run.totIn > kLimit || run.totOut > kLimit || run.bal > kLimit)
        s.prompter.information(QString::fromUtf16(recalcmsg::OverTwoBillion));
    return false;
}

} // namespace

// A full run counts every amount as it stands, the one being typed included: that amount is
// committed, and leaving its cell hands no change to a partial run a second time.
void noteAmountAtCursor(MainState& s) {
    if (s.lno < 1 || s.lno >= s.sheet.rowCount())
        return;
    if (s.kno == Col::Inkin)
        s.ffNyukin = amountAt(s, s.lno, Col::Inkin);
    else if (s.kno == Col::Outkin)
        s.ffSyukin = amountAt(s, s.lno, Col::Outkin);
}

bool NoteKeisan(MainState& s, Sender, bool kmkflg, bool downk) {
    if (s.maxl == 0 || (s.maxl >= 2 && s.lno == s.maxl) || s.sortedView())
        return false;
    return keisan(s, kmkflg, downk);
}

bool RecalcLoadedBook(MainState& s) {
    if (s.maxl == 0 || s.sortedView())
        return false;
    return keisan(s, false, false);
}

QString StrRightK(const QString& oldstr, int ct, int kflag, int) {
    if (oldstr == QLatin1String("-"))
        return oldstr;
    if (oldstr.isEmpty() || oldstr == QLatin1String("0"))
        return {};
    QString text = oldstr;
    if (kflag == 1 && !oldstr.contains(u',')) {
        bool err = false;
        const QString grouped = ShowNumGrid(oldstr, true, &err);
        if (!err)
            text = grouped;
        if (text.size() > ct)
            return text; // a number wider than the field is shown whole
    }
    if (ct <= 0)
        return text;
    if (text.size() > ct)
        return text.right(ct);
    return QString(ct - text.size(), u' ') + text;
}
