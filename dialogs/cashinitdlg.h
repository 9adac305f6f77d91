#pragma once

#include "core/prompter.h"

#include <QDialog>

#include <array>
#include <memory>

class OptionPageBase;
class QTabWidget;
class TBackupPage;
class TFontPage;
class TInputPage;
class TPrintPage;
class TSettei1Page;
struct OptionsContext;

// The options dialog: five pages over the settings, OK, キャンセル and ヘルプ. It fills its
// controls from the request, shows font choices on the sheet at once through the request's
// preview, and hands the settings back.
class TCashInitDlg : public QDialog {
    Q_OBJECT

public:
    explicit TCashInitDlg(const OptionsRequest& request, QWidget* parent = nullptr);
    ~TCashInitDlg() override;

    // The settings after OK, or after closing otherwise with only what the dialog stores at once.
    OptionsResult optionsResult() const;
    QTabWidget* pages() const { return PageControl1; }

public slots:
    void accept() override;

private:
    void paperChosen(bool gb607);
    void openHelp();
    // In the order of the tabs.
    std::array<OptionPageBase*, 5> allPages() const;

    std::unique_ptr<OptionsContext> m_ctx;
    QTabWidget* PageControl1;
    TSettei1Page* m_settei1;
    TInputPage* m_input;
    TPrintPage* m_print;
    TFontPage* m_font;
    TBackupPage* m_backup;
    bool m_ok = false;
};
