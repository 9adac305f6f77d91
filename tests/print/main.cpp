/*
 * Defines the test program's entry point through CASHBOOK_TEST_MAIN, with QApplication as the
 * application type.
 */
#include "tests/support/testregistry.h"

#include <QApplication>

CASHBOOK_TEST_MAIN(QApplication)
