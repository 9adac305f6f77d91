/*
 * Checks that installQtTranslation loads Qt's own Japanese catalogue by reading the captions of a
 * QDialogButtonBox's Cancel and Open buttons. The captions are read while the translator is
 * installed. It is then removed and deleted before either comparison, so the translation does not
 * stay on the application whichever compare fails.
 */
#include "app/apptranslation.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class AppTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's standard buttons and dialogs take Japanese captions.
    void qtSpeaksJapanese() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QTranslator* translator = installQtTranslation(*app);
        QVERIFY2(translator, "Qt's Japanese translation (qt6-translations-l10n) is missing");
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
        const QString open = box.button(QDialogButtonBox::Open)->text();
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QCOMPARE(cancel, QStringLiteral("キャンセル"));
        QCOMPARE(open, QStringLiteral("開く"));
    }
};

CASHBOOK_TEST(AppTranslationTest)
#include "tst_apptranslation.moc"
