#include "report/reportmessages.h"
#include "report/wqbase.h"
#include "tests/support/testregistry.h"

#include <QTest>

class TestReportEngine : public QObject {
    Q_OBJECT

private slots:
    void versionText() { QCOMPARE(TWqRBase::GetVersionText(), QStringLiteral("2.4.2")); }
};

CASHBOOK_TEST(TestReportEngine)
#include "tst_reportengine.moc"
