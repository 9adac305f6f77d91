#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons, one above the other, that tells which one is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items, QWidget* parent = nullptr);

    // The chosen item, -1 when none.
    int index() const;
    // Chooses an item without telling anyone.
    void setIndex(int index);
    QRadioButton* button(int index) const;
    int count() const;
    // Replaces the items; none is chosen afterwards.
    void setItems(const QStringList& items);

signals:
    // The user chose an item.
    void chosen(int index);

private:
    QButtonGroup* m_group;
};
