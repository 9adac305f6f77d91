/*
 * Builds the options dialog: a shared OptionsContext made from the request, five pages in tabs,
 * and OK, キャンセル and ヘルプ. Every page loads from one OptionForm made from the context's ComRec and
 * the current year; on OK each page stores into a fresh form, which is written back to ComRec, and
 * optionsResult returns it with whether OK was taken. The print page's paper signal drives the
 * font page for the GB607 form.
 */
#include "dialogs/cashinitdlg.h"

#include "dialogs/backuppage.h"
#include "dialogs/fontpage.h"
#include "dialogs/inputpage.h"
#include "dialogs/optionsmessages.h"
#include "dialogs/printpage.h"
#include "dialogs/settei1page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TCashInitDlg::TCashInitDlg(const OptionsRequest& request, QWidget* parent)
    : QDialog(parent), m_ctx(std::make_unique<OptionsContext>(request)), PageControl1(new QTabWidget(this)),
      m_settei1(new TSettei1Page(*m_ctx)), m_input(new TInputPage(*m_ctx)), m_print(new TPrintPage(*m_ctx)),
      m_font(new TFontPage(*m_ctx)), m_backup(new TBackupPage(*m_ctx)) {
    setObjectName(QStringLiteral("CashInitDlg"));
    setWindowTitle(QStringLiteral("オプション"));
    // The dialog is in the main window's font, and follows it while a font for the whole window is tried.
    setAttribute(Qt::WA_WindowPropagation);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(m_settei1, QStringLiteral("設定１"));
    PageControl1->addTab(m_input, QStringLiteral("入力"));
    PageControl1->addTab(m_print, QStringLiteral("印刷"));
    PageControl1->addTab(m_font, QStringLiteral("フォント"));
    PageControl1->addTab(m_backup, QStringLiteral("バックアップ"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("ヘルプ(&H)"), QDialogButtonBox::HelpRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    help->setObjectName(QStringLiteral("HelpBtn"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TCashInitDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TCashInitDlg::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TCashInitDlg::openHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(buttons);

    connect(m_print, &TPrintPage::paperChosen, this, &TCashInitDlg::paperChosen);
    // One form feeds every page, built from the settings as they stand.
    const OptionForm form = optionFormOf(m_ctx->com, request.currentYear);
    for (OptionPageBase* page : allPages())
        page->load(form);
    // Clearing iniStart only after every page has loaded lets paperChosen tell a paper set by
    // loading from one the user picks.
    m_ctx->iniStart = false;
    // The tab that opens first follows the request's sender.
    PageControl1->setCurrentIndex(int(frontPageOf(request.senderStr)));
}

TCashInitDlg::~TCashInitDlg() = default;

std::array<OptionPageBase*, 5> TCashInitDlg::allPages() const {
    return {m_settei1, m_input, m_print, m_font, m_backup};
}

OptionsResult TCashInitDlg::optionsResult() const {
    return {m_ok, m_ctx->com};
}

void TCashInitDlg::accept() {
    // An unaccepted new-era date keeps the dialog open on the first page with the date focused,
    // and nothing is stored.
    if (!m_settei1->newEraDateAccepted()) {
        PageControl1->setCurrentWidget(m_settei1);
        m_settei1->focusNewEraDate();
        return;
    }
    // A fresh form from the current settings, so fields no page stores keep their values.
    OptionForm form = optionFormOf(m_ctx->com, m_ctx->request.currentYear);
    for (OptionPageBase* page : allPages())
        page->store(form);
    writeOptionForm(form, m_ctx->com, m_ctx->request.currentYear);
    // Set only here; a closing by キャンセル leaves m_ok false.
    m_ok = true;
    QDialog::accept();
}

// The GB607 form prints 12-point text in a fixed-pitch font.
void TCashInitDlg::paperChosen(bool gb607) {
    // Other papers change nothing on the font page.
    if (!gb607)
        return;
    if (!m_ctx->iniStart) {
        m_font->checkFixedPitch();
        m_ctx->inform(optmsg::kGb607Size);
    }
    // The size is shown during loading too; only the check and the message wait for a choice by
    // the user.
    m_font->showSize(kGb607FontSize);
}

void TCashInitDlg::openHelp() {
    // Without a help callback the button does nothing. The tab index is cast to OptionPage, so the
    // tab order has to match that enum's.
    if (m_ctx->request.help)
        m_ctx->request.help(helpTopicOf(OptionPage(PageControl1->currentIndex())));
}
