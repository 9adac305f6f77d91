/*
 * Implements the date picker and its month view. TMonthlyCalendar is a QCalendarWidget that
 * colours weekdays and the holidays of the year on show, and paints the neighbouring months' cells
 * blank. TCalenderDlg puts arrow buttons, a year label and a two-digit month field above the view;
 * goToMonth, renewLabel and monthTyped keep the label, the field and MainState::pickerDate in step
 * with the selected date. A click or activation on a day writes Calymd and CalSeireki through
 * calender::pick and accepts, while an event filter records the selection at each mouse press so a
 * click on a blank cell can be undone. setVisible repeats placement, font and the jump to today on
 * a fresh showing.
 */
#include "dialogs/calenderdlg.h"

#include "core/holidays.h"
#include "core/mainstate.h"
#include "dialogs/calenderrules.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QTextCharFormat colourFormat(const QColor& colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

} // namespace

TMonthlyCalendar::TMonthlyCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setObjectName(QStringLiteral("MonthlyCalendar1"));
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setFirstDayOfWeek(Qt::Sunday);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(true);
    // Monday to Friday are 1 to 5 in Qt::DayOfWeek, so the loop runs over ints and casts back.
    for (int day = Qt::Monday; day <= Qt::Friday; ++day)
        setWeekdayTextFormat(Qt::DayOfWeek(day), colourFormat(Qt::black));
    setWeekdayTextFormat(Qt::Saturday, colourFormat(Qt::blue));
    setWeekdayTextFormat(Qt::Sunday, colourFormat(Qt::red));
    // The weekday colours also paint the day-name header, so it needs a light ground to stay readable.
    QTextCharFormat header;
    header.setBackground(QColor(228, 232, 242));
    setHeaderTextFormat(header);
    // The month is ignored: markHolidays returns at once for a year already marked, so paging
    // within a year does no work.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int year, int) { markHolidays(year); });
    // No page change has fired yet, so the starting year is marked here.
    markHolidays(selectedDate().year());
}

void TMonthlyCalendar::markHolidays(int year) {
    // m_markedYear starts at 0, so the first call always marks.
    if (year == m_markedYear)
        return;
    m_markedYear = year;
    setDateTextFormat(QDate(), QTextCharFormat()); // clears the previous year's days
    for (const auto& [date, name] : holidays::ofYear(year)) {
        QTextCharFormat format = colourFormat(Qt::red);
        format.setToolTip(name);
        setDateTextFormat(date, format);
    }
}

void TMonthlyCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    // The grid also holds days of the previous and next months; only days of the month and year on
    // show get the normal painting with their holiday formats.
    if (date.month() == monthShown() && date.year() == yearShown()) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    painter->fillRect(rect, palette().color(QPalette::Base)); // the neighbouring months stay blank
}

TCalenderDlg::TCalenderDlg(MainState& s, QWidget* parent)
    : QDialog(parent), m_state(s), OldButton(new QToolButton(this)), Label1(new QLabel(this)),
      Edit1(new QLineEdit(this)), Label2(new QLabel(QStringLiteral("月"), this)), NewButton(new QToolButton(this)),
      MonthlyCalendar1(new TMonthlyCalendar(this)) {
    setObjectName(QStringLiteral("CalenderDlg"));
    setWindowTitle(QStringLiteral("カレンダー"));
    setModal(true);
    OldButton->setObjectName(QStringLiteral("OldButton"));
    NewButton->setObjectName(QStringLiteral("NewButton"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OldButton->setArrowType(Qt::LeftArrow);
    NewButton->setArrowType(Qt::RightArrow);
    OldButton->setToolTip(QStringLiteral("前月"));
    NewButton->setToolTip(QStringLiteral("翌月"));
    // The validator with at most two characters still lets partial input such as "0" stand while
    // typing; monthTyped ignores anything outside 1 to 12.
    Edit1->setValidator(new QIntValidator(0, 99, Edit1));
    Edit1->setMaxLength(2);
    // Wide enough for three digits plus room for the frame.
    Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);

    auto* bar = new QHBoxLayout;
    bar->addWidget(OldButton);
    bar->addStretch();
    bar->addWidget(Label1);
    bar->addWidget(Edit1);
    bar->addWidget(Label2);
    bar->addStretch();
    bar->addWidget(NewButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(MonthlyCalendar1);

    // stepMonth keeps the day where the month allows: 31 January steps to 28 February in a
    // non-leap year.
    connect(NewButton, &QToolButton::clicked, this,
            [this] { goToMonth(calender::stepMonth(MonthlyCalendar1->selectedDate(), 1)); });
    connect(OldButton, &QToolButton::clicked, this,
            [this] { goToMonth(calender::stepMonth(MonthlyCalendar1->selectedDate(), -1)); });
    connect(Edit1, &QLineEdit::textEdited, this, &TCalenderDlg::monthTyped);
    connect(MonthlyCalendar1, &QCalendarWidget::clicked, this, &TCalenderDlg::dayPicked);
    connect(MonthlyCalendar1, &QCalendarWidget::activated, this, &TCalenderDlg::dayPicked);
    connect(MonthlyCalendar1, &QCalendarWidget::selectionChanged, this, &TCalenderDlg::renewLabel);
    // The month field's filter catches Escape; the view's viewport filter catches the mouse
    // presses that set m_pressed.
    Edit1->installEventFilter(this);
    if (auto* view = MonthlyCalendar1->findChild<QAbstractItemView*>())
        view->viewport()->installEventFilter(this);

    // x is fixed at 150; y is the grid line's row times the row height, kept low enough for the
    // dialog to fit the parent (600 without one) and not above 0. GridLine 10 and row height 20
    // give 200; a parent 500 high with a 350-high dialog lowers it to 150.
    move(150, std::max(0, std::min(s.GridLine * s.sheet.rowHeight(),
                                   (parent ? parent->height() : 600) - sizeHint().height())));
    // Selects today before any showing, which also sets pickerDate and the label.
    goToMonth(s.clock.today());
    // Creation counts as the first placing at the pointer: only the first showing follows the
    // pointer again, later ones open where the user left the picker.
    if (!s.instError) {
        placeAtPointer();
        ++clickCount;
    }
}

void TCalenderDlg::setVisible(bool visible) {
    // Hiding, or showing while already visible, passes straight through; only a fresh showing runs
    // the steps below.
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    // With instError set, the dialog is shown as it is, with no font, placement or jump.
    if (m_state.instError) {
        QDialog::setVisible(true);
        return;
    }
    applyFonts();
    // clickCount is 1 after creation, so only the first showing places at the pointer and moves it
    // to 2.
    if (clickCount < 2) {
        placeAtPointer();
        ++clickCount;
    }
    // Either request jumps; both flags are cleared so later showings keep the month last viewed.
    if (m_jumpToday || m_state.calenderJumpToday) {
        const QDate today = m_state.clock.today();
        goToMonth(today);
        m_jumpToday = false;
        m_state.calenderJumpToday = false;
    }
    QDialog::setVisible(true);
    MonthlyCalendar1->setFocus();
}

void TCalenderDlg::applyFonts() {
    if (parentWidget())
        setFont(parentWidget()->font());
}

void TCalenderDlg::placeAtPointer() {
    // Puts the dialog's bottom at the pointer; if that would start above 0, it opens at y = 10.
    const int top = QCursor::pos().y() - sizeHint().height();
    move(150, top < 0 ? 10 : top);
}

void TCalenderDlg::goToMonth(const QDate& date) {
    MonthlyCalendar1->setSelectedDate(date);
    MonthlyCalendar1->setCurrentPage(date.year(), date.month());
    renewLabel();
}

void TCalenderDlg::renewLabel() {
    const QDate date = MonthlyCalendar1->selectedDate();
    m_state.pickerDate = date; // a day typed alone in the sheet takes this month
    Label1->setText(calender::yearLabel(m_state.com, date));
    // setText does not emit textEdited, so this does not run monthTyped again.
    Edit1->setText(QString::number(date.month()));
}

void TCalenderDlg::monthTyped(const QString& text) {
    bool ok = false;
    // Runs on every edit; empty or non-numeric text, or a value such as "0" or "13", leaves the
    // calendar as it is.
    const int month = text.toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return;
    // withMonth keeps the day in range: 31 March with 2 typed becomes the last day of February.
    const QDate date = calender::withMonth(MonthlyCalendar1->selectedDate(), month);
    MonthlyCalendar1->setSelectedDate(date);
    MonthlyCalendar1->setCurrentPage(date.year(), date.month());
    Label1->setText(calender::yearLabel(m_state.com, date));
    m_state.pickerDate = date;
}

void TCalenderDlg::dayPicked(QDate date) {
    if (!date.isValid())
        return;
    // m_pressed is the selection from before the press; a date in another month means the click
    // landed on a neighbouring month's cell, which paintCell leaves blank.
    if (m_pressed.isValid() && (date.month() != m_pressed.month() || date.year() != m_pressed.year())) {
        goToMonth(m_pressed); // a blank cell of a neighbouring month picks nothing
        m_pressed = QDate();
        return;
    }
    m_pressed = QDate();
    // Set first because pick reads the year digits back from the label's text.
    Label1->setText(calender::yearLabel(m_state.com, date));
    const calender::Picked picked = calender::pick(m_state.com, Label1->text(), date);
    m_state.Calymd = picked.Calymd;
    m_state.CalSeireki = picked.CalSeireki;
    m_state.sheetModified = true;
    accept();
}

bool TCalenderDlg::eventFilter(QObject* watched, QEvent* event) {
    // Presses on the month field are left out; only those in the month view record the selection.
    if (event->type() == QEvent::MouseButtonPress && watched != Edit1)
        m_pressed = MonthlyCalendar1->selectedDate();
    // Escape in the month field cancels the dialog; returning true keeps the key from the field.
    if (watched == Edit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
