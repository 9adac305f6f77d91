/*
 * Builds the radio group on a QButtonGroup whose button ids are the item indexes 0..n-1. Because
 * of this, index, setIndex and button all work by id, and the group's idClicked signal becomes
 * chosen. setItems deletes the old buttons and adds new ones, each named after the group with _
 * and its index.
 */
#include "dialogs/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)) {
    setObjectName(name);
    new QVBoxLayout(this);
    setItems(items);
    // idClicked fires only on clicks, so setChecked in setIndex never emits chosen.
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::chosen);
}

int RadioGroup::index() const {
    return m_group->checkedId();
}

void RadioGroup::setIndex(int index) {
    // An index with no button, such as -1, leaves the current choice as it is.
    if (QAbstractButton* b = m_group->button(index))
        b->setChecked(true);
}

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

int RadioGroup::count() const {
    return int(m_group->buttons().size());
}

void RadioGroup::setItems(const QStringList& items) {
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        m_group->addButton(b, i);
        layout()->addWidget(b);
    }
}
