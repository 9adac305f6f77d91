#include "dialogs/optionpage.h"

#include "dialogs/radiogroup.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QWidget* widget, std::function<void()> left) : QObject(widget), m_left(std::move(left)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            // A message or a pop-up taking the focus is no leaving; the box keeps it afterwards.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_left();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_left;
};

} // namespace

void layOutColumns(QWidget* page, const QList<QWidget*>& left, const QList<QWidget*>& right,
                   const QList<QWidget*>& below) {
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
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
    layout->addStretch();
}

void whenLeft(QWidget* widget, std::function<void()> left) {
    new LeaveWatcher(widget, std::move(left));
}

QSpinBox* spinBox(const QString& name, int minimum, int maximum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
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
    for (const auto& [group, position] : m_radios)
        if (position > 0)
            group->setIndex(form.choice[std::size_t(position)]);
    for (const auto& [box, position] : m_checks)
        box->setChecked(form.choice[std::size_t(position)] == 1);
}

void OptionPageBase::store(OptionForm& form) const {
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
