#pragma once

#include "core/amounttext.h"
#include "print/pagelayout.h"
#include "report/wqbase.h"
#include "report/wqtext.h"
#include "report/wqvhline.h"
#include "tests/support/statefixture.h"

#include <QDate>

#include <algorithm>

// A book to print: the sheet font "ＭＳ ゴシック" 12 points on a 96-dpi screen (30 rows per A4 page),
// Western dates, the note "現金出納帳", and a page component with its one layer.
//
// makeRows(n) gives rows 1..n: row 1 the carry-over from last year (balance 10,000), then 1,000 of
// income on every even row and 300 of expense on every odd row, and row n the grand total row.
// Worked out by hand for 30 rows per page:
//   page 1 = rows 1-30:  income 15,000 (15 even rows), expense 4,200 (14 odd rows), balance 20,800
//   page 2 = rows 31-59: income 14,000, expense 4,500; running 29,000 / 8,700, balance 30,300
//   page 3 = rows 60-88: income 14,000, expense 4,200 (row 88 the grand total row); running
//                        43,000 / 12,900, balance 40,100
struct PrintBook : StateFixture {
    struct Item {
        QString text;
        QRect frame; // page coordinates
        bool number = false;
        double pitch = 0;
        bool painted = false;
        int fontSize = 0;
    };
    struct Page {
        std::vector<Item> texts;
        std::vector<QLine> lines; // page coordinates
        std::vector<QRect> boxes;
        // The first text item with this text; a default item when there is none.
        Item text(const QString& t) const {
            for (const Item& i : texts)
                if (i.text == t)
                    return i;
            return {};
        }
        // The texts whose frames start on this top, left to right.
        QStringList row(int top) const {
            std::vector<const Item*> hits;
            for (const Item& i : texts)
                if (i.frame.top() == top)
                    hits.push_back(&i);
            std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->frame.left() < b->frame.left(); });
            QStringList out;
            for (const Item* i : hits)
                out << i->text;
            return out;
        }
    };

    TWqRBase page;
    TWqRLayer* layer = nullptr;

    explicit PrintBook(int rows = 88) : StateFixture(makeRows(rows)) {
        s.com.FoName = QStringLiteral("ＭＳ ゴシック");
        s.com.FoSize = 12;
        s.com.setOption(1, u'0');
        s.pageRows = 30;
        s.screenPpi = 96;
        s.noteIndex = 0;
        s.NoteRec[0].TitleName = QStringLiteral("現金出納帳");
        layer = placeOn(&page, std::make_unique<TWqRLayer>());
    }

    static QStringList makeRows(int n) {
        QStringList rows{QStringLiteral("2024.04.01||前年度繰越|||10,000|NKR|20240401")};
        int balance = 10000;
        for (int r = 2; r < n; ++r) {
            const QDate d = QDate(2024, 4, 1).addDays(r / 3);
            const bool income = r % 2 == 0;
            balance += income ? 1000 : -300;
            rows << QStringLiteral("%1|食費|スーパー|%2|%3|%4| |%5")
                        .arg(d.toString(QStringLiteral("yyyy.MM.dd")), income ? QStringLiteral("1,000") : QString(),
                             income ? QString() : QStringLiteral("300"), amountText(balance),
                             d.toString(QStringLiteral("yyyyMMdd")));
        }
        rows << QStringLiteral("96||***** 合   計 *****||||NGK|");
        return rows;
    }

    // Lays page p out as the printer gets it (scale 1), or as the preview shows it at 100 %.
    Page layOut(CashBookLayout& l, int p, bool printing = true) {
        l.printing = printing;
        l.ApplyGeometry(page, *layer);
        layer->deleteChildren();
        Page out;
        if (!l.LayOutPage(p, *layer))
            return out;
        const QPoint origin(l.Lmrg, l.Tmrg);
        for (TWqControl* c : layer->children()) {
            const QRect frame = c->boundsRect().translated(origin);
            if (auto* line = dynamic_cast<TWqRvhLine*>(c)) {
                out.lines.push_back(QLine(frame.topLeft() + line->Points[0], frame.topLeft() + line->Points[1]));
            } else if (auto* t = dynamic_cast<TWqRText*>(c)) {
                if (t->Text.isEmpty()) {
                    out.boxes.push_back(frame);
                    continue;
                }
                out.texts.push_back({t->Text.chopped(1), frame, t->cProportionalNumber, t->CharPich, !t->gTransParent,
                                     t->Font.pointSize()});
            }
        }
        return out;
    }
    Page layOut(int p) {
        CashBookLayout l(s);
        return layOut(l, p);
    }
};
