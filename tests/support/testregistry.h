#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Each test folder builds one program; every test class in it registers itself here, and the
// program's main runs them all (or only those named on the command line).
namespace testregistry {

using Factory = std::function<std::unique_ptr<QObject>()>;
void add(const char* name, Factory factory);
// Runs the registered classes; arguments naming a class select it, the rest go to Qt Test.
int runAll(int argc, char** argv);

template <typename T> struct Registrar {
    explicit Registrar(const char* name) {
        add(name, [] { return std::unique_ptr<QObject>(new T); });
    }
};

} // namespace testregistry

#define CASHBOOK_TEST(Class) static const testregistry::Registrar<Class> registrar_##Class(#Class);

// A test folder whose tests need widgets defines CASHBOOK_TEST_WIDGETS in exactly one file and
// uses CASHBOOK_TEST_MAIN_WIDGETS() there; all others use CASHBOOK_TEST_MAIN_GUI().
#define CASHBOOK_TEST_MAIN(AppClass)                                                                                   \
    int main(int argc, char** argv) {                                                                                  \
        AppClass app(argc, argv);                                                                                      \
        return testregistry::runAll(argc, argv);                                                                       \
    }
