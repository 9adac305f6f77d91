#include "app/apptranslation.h"
#include "app/desktopplatform.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class AppSetupTest : public QObject {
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

    // The warning beep rings the desktop's bell; nothing goes to standard error, where nobody
    // would hear it.
    void beepIsNoText() {
#ifndef Q_OS_UNIX
        QSKIP("standard error is captured on Unix only");
#else
        QTemporaryFile capture;
        QVERIFY(capture.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(capture.handle(), STDERR_FILENO);
        DesktopPlatform platform;
        platform.beep();
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QCOMPARE(capture.size(), 0);
#endif
    }
};

CASHBOOK_TEST(AppSetupTest)
#include "tst_appsetup.moc"
