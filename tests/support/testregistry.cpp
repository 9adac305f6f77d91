/*
 * Keeps a name-to-factory map that Registrar objects fill during static initialization; runAll
 * then builds and runs each selected test class under Qt Test, in the map's name order.
 */
#include "tests/support/testregistry.h"

#include <QStringList>
#include <QTest>

#include <map>
#include <string>

namespace testregistry {

namespace {
std::map<std::string, Factory>& registry() {
    // A function-local static is built on first use, so registrars in any file can add to it
    // whatever their initialization order.
    static std::map<std::string, Factory> classes;
    return classes;
}
} // namespace

void add(const char* name, Factory factory) {
    // A name registered twice keeps the last factory.
    registry()[name] = std::move(factory);
}

int runAll(int argc, char** argv) {
    QStringList qtArgs{QString::fromLocal8Bit(argv[0])};
    QStringList chosen;
    // With no class names given, every class runs.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (registry().count(arg.toStdString()))
            chosen << arg;
        else
            qtArgs << arg;
    }
    int failures = 0;
    for (auto& [name, factory] : registry()) {
        if (!chosen.isEmpty() && !chosen.contains(QString::fromStdString(name)))
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), qtArgs);
    }
    // Failure counts are summed and collapsed to an exit code of 0 or 1.
    return failures == 0 ? 0 : 1;
}

} // namespace testregistry
