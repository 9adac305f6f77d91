#pragma once

#include "core/codec.h"
#include "lists/listeditor.h"

#include "tests/support/statefixture.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QTest>

#include <functional>

// The Settings menu's dialogs answered by the test: the note registry runs `titleDlg` on the
// state, the column titles dialog returns `koumoku`.
class DialogScript : public ScriptedPrompter {
public:
    std::function<int(MainState&)> titleDlg;
    std::optional<std::array<QString, 7>> koumoku;
    std::array<QString, 7> koumokuShown;

    int execTitleDlg(MainState& s) override { return titleDlg ? titleDlg(s) : ModalResult::mrCancel; }
    std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>& titles) override {
        koumokuShown = titles;
        return koumoku;
    }
};

// A state on an empty data root with a CashCode folder and one note, 現金出納帳, whose lists are
// the settings' Kamoku.kmd and Tekiyou.tkd.
struct ListDesk : StateFixtureOf<DialogScript> {
    ListDesk() : StateFixtureOf(QDateTime(QDate(2026, 5, 3), QTime(10, 0))) {
        useCashCode();
        s.com.CodeDir = code(QString());
        s.com.KamokuName = code(QStringLiteral("Kamoku.kmd"));
        s.com.TekiyouName = code(QStringLiteral("Tekiyou.tkd"));
        s.NoteRec[0].TitleName = QStringLiteral("現金出納帳");
        s.NoteRec[0].useKamoku = s.com.KamokuName;
        s.NoteRec[0].useTekiyou = s.com.TekiyouName;
    }
    QString code(const QString& name) const { return QDir::cleanPath(dataPath(QStringLiteral("CashCode/") + name)); }
    void writeList(const QString& name, const QStringList& lines) const {
        QVERIFY(codec::writeLines(code(name), lines).ok());
    }
    QStringList readList(const QString& path) const { return codec::readLines(path).lines; }
};

// The rows of an editor as "name|third", row by row.
inline QStringList rowsOf(const ListEditor& e) {
    QStringList rows;
    for (int r = 1; r <= e.rows(); ++r)
        rows << e.grid().at(r, listedit::kNameCol) + u'|' + e.grid().at(r, listedit::kThirdCol);
    return rows;
}

// Rows given as "name|third" into the editor, numbered as the editor numbers them.
inline void setRows(ListEditor& e, const QStringList& rows) {
    e.grid().setRowCount(int(rows.size()) + 1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        const QStringList cells = rows.at(r - 1).split(u'|');
        e.grid().row(r) = Sheet::Row{listfiles::rowNumberText(r), cells.value(0), cells.value(1)};
    }
}

// Japanese text as the input method hands it over: one committed composition.
inline void commitText(QWidget* widget, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(widget, &commit);
}

inline QStringList fiveKamoku() {
    return {QStringLiteral("現金|1"), QStringLiteral("預金|0"), QStringLiteral("交通費|1"), QStringLiteral("会費|1"),
            QStringLiteral("雑費|1")};
}
