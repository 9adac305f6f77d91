/*
 * Shared parts of the options dialog's pages: event hooks, layout, input controls and a base page
 * that ties radio groups and check boxes to ComList positions in an OptionForm. A page registers
 * controls through addRadio and addCheck, which record each control's position. load copies
 * form.choice into those controls, and store writes them back. whenLeft and onEnterKey attach an
 * EventWatcher, owned by the widget, that runs a callback on focus-out or on Enter.
 */
#include "dialogs/optionpage.h"

#include "dialogs/radiogroup.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Runs an action on the events a test picks; the action may take the event for itself.
class EventWatcher : public QObject {
public:
    using Test = std::function<bool(QEvent*)>;
    // Parented to the watched widget, so it is deleted with it; the filter is installed here, so
    // callers need nothing more.
    EventWatcher(QWidget* widget, Test test, std::function<void()> action, bool consume)
        : QObject(widget), m_test(std::move(test)), m_action(std::move(action)), m_consume(consume) {
        widget->installEventFilter(this);
    }

protected:
    // Events the test rejects pass on unchanged; a matching event runs the action and is eaten
    // only when m_consume is true.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_test(event))
            return QObject::eventFilter(watched, event);
        m_action();
        return m_consume;
    }

private:
    Test m_test;
    std::function<void()> m_action;
    bool m_consume;
};

bool isLeaving(QEvent* event) {
    if (event->type() != QEvent::FocusOut)
        return false;
    // A message or a pop-up taking the focus is no leaving; the box keeps it afterwards.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool isEnterKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return on the main keyboard and Enter on the keypad both count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void layOutColumns(QWidget* page, const QList<QWidget*>& left, const QList<QWidget*>& right,
                   const QList<QWidget*>& below) {
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    // Each column is a stack closed by a stretch, so its groups keep their natural heights at the
    // top; stretch factor 1 gives both columns equal width.
    for (const QList<QWidget*>* column : {&left, &right}) {
        auto* stack = new QVBoxLayout;
        for (QWidget* w : *column)
            stack->addWidget(w);
        stack->addStretch();
        columns->addLayout(stack, 1);
    }
    layout->addLayout(columns);
    for (QWidget* w : below)
        layout->addWidget(w);
    // The final stretch keeps the rows below pushed up when the page is taller than its contents.
    layout->addStretch();
}

void whenLeft(QWidget* widget, std::function<void()> left) {
    // Not consuming lets the widget still receive its own focus-out; the watcher belongs to the
    // widget, so nothing is freed here.
    new EventWatcher(widget, isLeaving, std::move(left), false);
}

void onEnterKey(QWidget* widget, std::function<void()> action) {
    new EventWatcher(widget, isEnterKey, std::move(action), true);
}

QSpinBox* spinBox(const QString& name, int minimum, int maximum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    // The input method is off so typed digits reach the box directly.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    return box;
}

QLineEdit* lineEdit(const QString& name, const QString& hint, bool ime, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setAttribute(Qt::WA_InputMethodEnabled, ime);
    return edit;
}

OptionPageBase::OptionPageBase(OptionsContext& ctx, const QString& name, QWidget* parent)
    : QWidget(parent), m_ctx(ctx) {
    setObjectName(name);
}

void OptionPageBase::load(const OptionForm& form) {
    // Radios at position 0 are left to the page's own load; every check box reads its position and
    // is ticked only for the value 1.
    for (const auto& [group, position] : m_radios)
        if (position > 0)
            group->setIndex(form.choice[std::size_t(position)]);
    for (const auto& [box, position] : m_checks)
        box->setChecked(form.choice[std::size_t(position)] == 1);
}

void OptionPageBase::store(OptionForm& form) const {
    // A negative group index is stored as 0, so radios never put a negative choice into the form.
    for (const auto& [group, position] : m_radios)
        if (position > 0)
            form.choice[std::size_t(position)] = std::max(0, group->index());
    for (const auto& [box, position] : m_checks)
        form.choice[std::size_t(position)] = box->isChecked() ? 1 : 0;
}

RadioGroup* OptionPageBase::addRadio(const QString& name, const QString& title, const QStringList& items,
                                     int position) {
    auto* group = new RadioGroup(name, title, items, this);
    m_radios.emplace_back(group, position);
    return group;
}

QCheckBox* OptionPageBase::addCheck(const QString& name, const QString& caption, int position) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    m_checks.emplace_back(box, position);
    return box;
}
