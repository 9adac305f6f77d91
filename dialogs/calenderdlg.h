#pragma once

#include <QCalendarWidget>
#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;
struct MainState;

// The month view of the date picker: Sunday first, only the days of the month shown, Saturdays
// blue, Sundays and national holidays red.
class TMonthlyCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TMonthlyCalendar(QWidget* parent = nullptr);
    // Colours the holidays of the year shown.
    void markHolidays(int year);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    int m_markedYear = 0;
};

// The date picker: a click on a day writes MainState::Calymd and CalSeireki and closes with OK.
// Created once at start-up; it keeps the month last viewed between showings.
class TCalenderDlg : public QDialog {
    Q_OBJECT

public:
    explicit TCalenderDlg(MainState& s, QWidget* parent = nullptr);

    // The next showing goes to today (set at creation and at the first showing of a run).
    void setJumpToToday() { m_jumpToday = true; }
    int showPicker() { return exec(); }

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goToMonth(const QDate& date);
    void renewLabel();
    void monthTyped(const QString& text);
    void dayPicked(QDate date);
    void applyFonts();
    void placeAtPointer();

    MainState& m_state;
    QToolButton* OldButton;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QToolButton* NewButton;
    TMonthlyCalendar* MonthlyCalendar1;
    int clickCount = 0;
    bool m_jumpToday = true;
    QDate m_pressed; // the selection when a mouse press began in the month view
};
