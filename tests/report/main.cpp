/*
 * Runs the report tests inside a QGuiApplication, which QFont and QPainter need.
 */
#include "tests/support/testregistry.h"

#include <QGuiApplication>

CASHBOOK_TEST_MAIN(QGuiApplication)
