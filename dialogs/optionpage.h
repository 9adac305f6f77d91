#pragma once

#include "core/prompter.h"
#include "dialogs/options.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class RadioGroup;

// What the pages of the options dialog share while it is open.
struct OptionsContext {
    explicit OptionsContext(OptionsRequest r) : request(std::move(r)), com(request.com), showFoSize(com.FoSize) {}

    OptionsRequest request;
    ComRec com;           // the settings the dialog stores at once: print offsets, font colour, era base
    bool iniStart = true; // the controls are being filled from the settings
    bool gb607 = false;   // the paper chosen
    int showFoSize = 0;   // the sheet font size chosen

    void inform(const QString& text) const {
        if (request.inform)
            request.inform(text);
    }
};

// A page of the options dialog: its radio groups and check boxes stand for ComList positions and
// are filled from the form and written back to it; a page adds its own controls on top.
class OptionPageBase : public QWidget {
    Q_OBJECT

public:
    OptionPageBase(OptionsContext& ctx, const QString& name, QWidget* parent = nullptr);

    virtual void load(const OptionForm& form);
    virtual void store(OptionForm& form) const;

protected:
    // A radio group or check box for a ComList position (0: none, the page handles it).
    RadioGroup* addRadio(const QString& name, const QString& title, const QStringList& items, int position);
    QCheckBox* addCheck(const QString& name, const QString& caption, int position);

    OptionsContext& m_ctx;

private:
    std::vector<std::pair<RadioGroup*, int>> m_radios;
    std::vector<std::pair<QCheckBox*, int>> m_checks;
};

// Lays a page out in two columns of groups at their natural heights, and full-width rows below.
void layOutColumns(QWidget* page, const QList<QWidget*>& left, const QList<QWidget*>& right,
                   const QList<QWidget*>& below = {});
// Runs `left` when the user moves the focus away from the widget (not when a message takes it).
void whenLeft(QWidget* widget, std::function<void()> left);
// Runs `action` on Enter in the widget; the key goes no further (it does not press OK).
void onEnterKey(QWidget* widget, std::function<void()> action);
// A spin box of a range beside its caption.
QSpinBox* spinBox(const QString& name, int minimum, int maximum, QWidget* parent);
// A line edit with a hint and the input method on or off.
QLineEdit* lineEdit(const QString& name, const QString& hint, bool ime, QWidget* parent);
