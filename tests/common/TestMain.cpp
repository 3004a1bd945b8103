// Runs every registered test class; the exit code counts the classes that failed.
// A first argument that names a class runs only that class, with the remaining arguments.
#include "Application.h"

#include "TestRegistry.h"

#include <QTest>
#include <cstring>

std::vector<TestFactory> &RegisteredTests() {
    static std::vector<TestFactory> tests;
    return tests;
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    const char *onlyClass = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int failedClasses = 0;
    for (const TestFactory &create : RegisteredTests()) {
        std::unique_ptr<QObject> test = create();
        if (!onlyClass) {
            failedClasses += QTest::qExec(test.get(), argc, argv) != 0;
        } else if (std::strcmp(test->metaObject()->className(), onlyClass) == 0) {
            argv[1] = argv[0];
            failedClasses += QTest::qExec(test.get(), argc - 1, argv + 1) != 0;
        }
    }
    return failedClasses;
}
