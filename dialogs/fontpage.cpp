/*
 * Builds the options dialog's font page and keeps its choices in the shared OptionsContext. The
 * size and colour go into m_ctx as soon as they are chosen, while the font name stays in its box
 * until store reads it. load fills the name list and shows the stored size and colour. Each user
 * choice runs a handler that may correct it under the GB607 rules and then calls preview, which
 * hands name, size, scope and colour to the request's callback.
 */
#include "dialogs/fontpage.h"

#include "dialogs/optionsmessages.h"
#include "dialogs/radiogroup.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The size of the size box's text; 11 when it is not a number.
int sizeOf(const QString& text) {
    // toInt fails on empty text and on text such as "10.5" or "abc", and each of these gives 11.
    bool ok = false;
    const int size = text.toInt(&ok);
    return ok ? size : 11;
}

// A square of the given side filled with the colour; callers pass the font's line height, so the
// icon is as tall as the button's text.
QIcon swatch(const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

TFontPage::TFontPage(OptionsContext& ctx, QWidget* parent)
    : OptionPageBase(ctx, QStringLiteral("FontSheet"), parent), FoNameBox(new QComboBox(this)),
      FoSizeBox(new QComboBox(this)), ColorComboBox1(new QPushButton(QStringLiteral("色の選択…"), this)),
      FontEriaGroup(addRadio(QStringLiteral("FontEriaGroup"), QStringLiteral("フォントの適用範囲"),
                             {QStringLiteral("出納帳（表）だけを変更"), QStringLiteral("現金出納帳Lumo全体を変更")},
                             Opt::FontScope)) {
    FoNameBox->setObjectName(QStringLiteral("FoNameBox"));
    FoSizeBox->setObjectName(QStringLiteral("FoSizeBox"));
    ColorComboBox1->setObjectName(QStringLiteral("ColorComboBox1"));
    FoNameBox->setMaxVisibleItems(16);
    FoNameBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FoSizeBox->addItems(fontSizes());
    // The filter lets eventFilter catch the pointer entering the size box.
    FoSizeBox->installEventFilter(this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("フォント名"), FoNameBox);
    form->addRow(QStringLiteral("文字サイズ"), FoSizeBox);
    form->addRow(QStringLiteral("文字色"), ColorComboBox1);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FontEriaGroup);
    layout->addStretch();

    // activated is emitted only for a choice the user makes, so the setCurrentIndex calls in load,
    // selectName and showSize never run these handlers.
    connect(FoNameBox, &QComboBox::activated, this, &TFontPage::nameChosen);
    connect(FoSizeBox, &QComboBox::activated, this, &TFontPage::sizeChosen);
    connect(FontEriaGroup, &RadioGroup::chosen, this, &TFontPage::scopeChosen);
    connect(ColorComboBox1, &QPushButton::clicked, this, &TFontPage::pickColour);
}

void TFontPage::load(const OptionForm& form) {
    OptionPageBase::load(form);
    QStringList names = japaneseFontNames();
    // The stored font and the GB607 fallback can always be chosen, installed or not.
    for (const QString& name : {form.foName, kFixedSheetFont})
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    // Sorting after the extra names are appended puts them in alphabetical place among the
    // installed ones.
    names.sort();
    FoNameBox->clear();
    FoNameBox->addItems(names);
    // findText gives -1 for an empty foName, which leaves the box with no current item.
    selectName(form.foName);
    // showSize also writes m_ctx.showFoSize, so the context and the box start out agreeing.
    showSize(m_ctx.showFoSize);
    ColorComboBox1->setIcon(swatch(colorOf(m_ctx.com.FoColor), fontMetrics().height()));
}

void TFontPage::store(OptionForm& form) const {
    OptionPageBase::store(form);
    // The name comes from the box, but the size comes from m_ctx.showFoSize rather than from the
    // box's text.
    form.foName = FoNameBox->currentText();
    form.foSize = m_ctx.showFoSize;
}

void TFontPage::selectName(const QString& name) {
    FoNameBox->setCurrentIndex(FoNameBox->findText(name));
}

void TFontPage::showSize(int size) {
    m_ctx.showFoSize = size;
    const QString text = QString::number(size);
    // A size missing from fontSizes, say 13, is appended once at the end so that it can be shown;
    // the findText check keeps it from being added twice.
    if (FoSizeBox->findText(text) < 0)
        FoSizeBox->addItem(text);
    FoSizeBox->setCurrentIndex(FoSizeBox->findText(text));
}

void TFontPage::checkFixedPitch() {
    if (!m_ctx.gb607)
        return;
    QFont font(FoNameBox->currentText());
    font.setPointSize(m_ctx.showFoSize);
    if (isFixedPitch(font))
        return;
    m_ctx.inform(optmsg::kProportionalOnGb607);
    // kFixedSheetFont can be selected here because load always adds it to the list.
    selectName(kFixedSheetFont);
}

void TFontPage::nameChosen() {
    // The check runs first so that preview shows the replacement font rather than the rejected
    // one.
    checkFixedPitch();
    preview();
}

void TFontPage::sizeChosen() {
    m_ctx.showFoSize = sizeOf(FoSizeBox->currentText());
    sizeHandling();
}

// The GB607 form prints at 12 points; other sizes show on the sheet at once.
void TFontPage::sizeHandling() {
    // With gb607 set and 10 chosen, the user is told, showSize resets box and context to
    // kGb607FontSize, and the early return skips preview.
    if (m_ctx.gb607 && m_ctx.showFoSize != kGb607FontSize) {
        m_ctx.inform(optmsg::kGb607Size);
        showSize(kGb607FontSize);
        return;
    }
    preview();
}

void TFontPage::scopeChosen() {
    // While m_ctx.iniStart is set, a scope choice does nothing here.
    if (!m_ctx.iniStart)
        sizeHandling();
}

void TFontPage::pickColour() {
    const QColor colour = QColorDialog::getColor(colorOf(m_ctx.com.FoColor), this, QStringLiteral("文字色"));
    // getColor returns an invalid colour when the dialog is cancelled, which leaves the stored
    // colour as it was.
    if (!colour.isValid())
        return;
    // The colour counts as soon as it is picked, whatever becomes of the dialog.
    m_ctx.com.FoColor = colorValueOf(colour);
    ColorComboBox1->setIcon(swatch(colour, fontMetrics().height()));
    preview();
}

void TFontPage::preview() {
    // The scope flag is true when the second radio button, index 1, is chosen.
    if (m_ctx.request.preview)
        m_ctx.request.preview(
            {FoNameBox->currentText(), m_ctx.showFoSize, FontEriaGroup->index() == 1, m_ctx.com.FoColor});
}

// Once the screen scale has changed, the sizes wait for a restart.
bool TFontPage::eventFilter(QObject* watched, QEvent* event) {
    // The size box is disabled on the first entry, so isEnabled turns false and the message shows
    // only once; the event itself still passes on.
    if (watched == FoSizeBox && event->type() == QEvent::Enter && m_ctx.request.scaleChanged &&
        FoSizeBox->isEnabled()) {
        FoSizeBox->setEnabled(false);
        m_ctx.inform(optmsg::kScaleChanged);
    }
    return OptionPageBase::eventFilter(watched, event);
}
