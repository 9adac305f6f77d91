/*
 * Builds the backup options page: an on-save backup choice, an automatic backup on/off choice, the
 * backup method, and an interval spin box (1 to 120) with a unit label. Each radio group is tied
 * to its option through addRadio, and the base class's load and store run before the page handles
 * the interval through OptionForm::bakTime. followChoices enables the method, interval and label
 * only while automatic backup is on, and picks the label's unit from the method; it runs after
 * every load and on each change of either group.
 */
#include "dialogs/backuppage.h"

#include "dialogs/radiogroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {
const QStringList kOffOn{QStringLiteral("しない"), QStringLiteral("する")};
const QString kMinutes = QStringLiteral("分後にバックアップします。");
const QString kSeconds = QStringLiteral("秒後にバックアップします。");
} // namespace

TBackupPage::TBackupPage(OptionsContext& ctx, QWidget* parent)
    : OptionPageBase(ctx, QStringLiteral("BackupSheet"), parent),
      RadioGroup5(addRadio(QStringLiteral("RadioGroup5"), QStringLiteral("自動バックアップ"), kOffOn, Opt::AutoBackup)),
      RadioGroup6(
          addRadio(QStringLiteral("RadioGroup6"), QStringLiteral("バックアップ方法"),
                   {QStringLiteral("？分おきにバックアップ"), QStringLiteral("操作を止めてから？秒後にバックアップ")},
                   Opt::BackupMethod)),
      Edit1(spinBox(QStringLiteral("Edit1"), 1, 120, this)), Label1(new QLabel(kMinutes, this)) {
    // Kept only as a local, since nothing else on the page reads or enables this group.
    auto* onSave =
        addRadio(QStringLiteral("RadioGroup4"), QStringLiteral("保存時バックアップ"), kOffOn, Opt::SaveBackup);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* intervalRow = new QWidget(this);
    auto* interval = new QHBoxLayout(intervalRow);
    interval->setContentsMargins(0, 0, 0, 0);
    interval->addWidget(Edit1);
    interval->addWidget(Label1);
    interval->addStretch();

    // Three columns: the on-save choice, the automatic on/off choice, and the method with the
    // interval row under it.
    layOutColumns(this, {onSave}, {RadioGroup5}, {RadioGroup6, intervalRow});
    connect(RadioGroup5, &RadioGroup::chosen, this, &TBackupPage::followChoices);
    connect(RadioGroup6, &RadioGroup::chosen, this, &TBackupPage::followChoices);
}

void TBackupPage::load(const OptionForm& form) {
    OptionPageBase::load(form);
    Edit1->setValue(form.bakTime);
    // Run here too so the enabled states and the unit match the loaded choices, not the controls'
    // starting state.
    followChoices();
}

void TBackupPage::store(OptionForm& form) const {
    OptionPageBase::store(form);
    form.bakTime = Edit1->value();
}

// The method and the interval belong to the automatic backup; the label names the interval's unit.
void TBackupPage::followChoices() {
    // Index 1 of kOffOn is "する".
    const bool automatic = RadioGroup5->index() == 1;
    RadioGroup6->setEnabled(automatic);
    Edit1->setEnabled(automatic);
    Label1->setEnabled(automatic);
    // Index 1 is the "stop working, then back up after ？ seconds" method, so the same spin box
    // value means seconds there and minutes otherwise: 5 reads as 5 seconds or 5 minutes.
    Label1->setText(RadioGroup6->index() == 1 ? kSeconds : kMinutes);
}
