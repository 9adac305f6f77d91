#pragma once

#include "core/prompter.h"

#include <QDialog>
#include <QFont>
#include <QPointer>

class Platform;
class QLabel;
class QPushButton;
class QWidget;

// The program's own message dialog: sized to the longest line of its text, lines broken with the
// Japanese line-start rule, one caption and icon per message type, and the buttons of the set.
class TOKCancelDlg : public QDialog {
    Q_OBJECT

public:
    explicit TOKCancelDlg(QWidget* parent = nullptr);

    // Lays the dialog out for one message.
    void exMessageDlg2(const QString& text, MsgType type, int buttons, MsgDefault defaultButton);

    QLabel* Label1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* NoButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* AllButton = nullptr;

    // The label's text with its CR line breaks, as laid out.
    QString labelText() const { return m_labelText; }
    int defaultWidth() const { return m_defaultWidth; }
    MsgDefault defaultButton() const { return m_default; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* makeButton(const QString& caption, int result);
    QPushButton* focusButton() const;
    void placeButtons(int buttons, int buttonHeight);
    int visibleButtonCount() const;

    QWidget* m_panel = nullptr;
    QLabel* m_image = nullptr;
    QString m_labelText;
    int m_defaultWidth = 550;
    MsgDefault m_default = MsgDefault::OK;
};

// The real Prompter: the message dialog and the system's file dialogs.
class DialogPrompter : public Prompter {
public:
    DialogPrompter(Platform& platform, QWidget* parent = nullptr) : m_platform(platform), m_parent(parent) {}

    int ShowMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;
    PrintDialogResult showPrintDialog(const PrintDialogRequest& request) override;

    void setParent(QWidget* parent) { m_parent = parent; }
    // The main window hands its font to the message dialog once its own fonts are settled.
    void setFont(const QFont& font);
    // The dialog of the message being shown, or of the last one (tests look at it).
    TOKCancelDlg* dialog() const { return m_dialog; }

private:
    Platform& m_platform;
    QPointer<QWidget> m_parent;
    QPointer<TOKCancelDlg> m_dialog;
    QFont m_font;
    bool m_fontSet = false;
};

// "caption(*.csv)|*.csv|…" as a Qt name filter list.
QString qtNameFilters(const QString& filter);
