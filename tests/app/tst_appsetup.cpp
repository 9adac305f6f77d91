#include "app/apptranslation.h"
#include "app/desktopplatform.h"
#include "app/frameplacer.h"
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

    // The stored placement includes the frame. Under a window manager the frame becomes known a
    // moment after the window was shown: the placement waits for it, so the window does not grow
    // by its frame at every start.
    void placementWaitsForTheFrame() {
        const QRect screen(0, 0, 1366, 900);
        FramePlacer placer;
        placer.request(QRect(0, 0, 1366, 860), screen);
        QCOMPARE(placer.settle(QMargins(), false), QRect(0, 0, 1366, 860));
        QVERIFY(placer.pending());
        // an openbox frame: one pixel around, a title bar of 24
        QCOMPARE(placer.settle(QMargins(1, 24, 1, 1), false), QRect(0, 0, 1364, 835));
        QVERIFY(!placer.pending());
        QCOMPARE(placer.settle(QMargins(1, 24, 1, 1), false), QRect());
        // without a window manager no frame ever comes; the active window is final
        placer.request(QRect(10, 20, 800, 600), screen);
        QCOMPARE(placer.settle(QMargins(), true), QRect(10, 20, 800, 600));
        QVERIFY(!placer.pending());
        // a placement that grew beyond the screen comes back onto it
        placer.request(QRect(1, 20, 1372, 935), screen);
        QCOMPARE(placer.settle(QMargins(), true), QRect(0, 0, 1366, 900));
        placer.request(QRect(900, 700, 800, 600), screen);
        QCOMPARE(placer.settle(QMargins(), true), QRect(566, 300, 800, 600));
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
