#pragma once

#include "lists/listfiles.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
struct MainState;

// A modal read-only list of the current note's kamoku or tekiyou list. Created once at start-up
// and only shown and hidden afterwards; it loads the list again each time it is shown. Enter, a
// press on a row or OK picks the row into MainState::KamokuItem; Esc or キャンセル leaves it.
class TListPickerForm : public QDialog {
    Q_OBJECT

public:
    TListPickerForm(MainState& s, listfiles::ListKind kind, QWidget* parent = nullptr);

    // Loads the list into the grid; false (with the message shown) when it could not be read.
    bool FileOpen();
    // Shows the picker modally and returns the modal result.
    int showPicker();

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFonts();
    void layOut();
    void fillGrid();
    void writeTitles();
    void placeWindow();
    void storePlace();
    int selectedRow() const; // 1-based, 0 when the list is empty

    MainState& m_state;
    listfiles::ListKind m_kind;
    QTableWidget* StringGrid1;
    QLabel* StaticText1;
    QPushButton* OkButton1;
    QPushButton* Button2;
    bool m_settingUp = false;
    bool m_shown = false;
};

class TKamokuForm : public TListPickerForm {
    Q_OBJECT
public:
    explicit TKamokuForm(MainState& s, QWidget* parent = nullptr);
};

class TTekiyouForm : public TListPickerForm {
    Q_OBJECT
public:
    explicit TTekiyouForm(MainState& s, QWidget* parent = nullptr);
};
