// Runs every registered test class but those that run only when named; the exit code counts
// the classes that failed. A first argument that names a class runs only that class, with the
// remaining arguments.
#include "Application.h"

#include "TestRegistry.h"

#include <QTest>
#include <cstdio>
#include <cstring>

std::vector<TestFactory> &RegisteredTests() {
    static std::vector<TestFactory> tests;
    return tests;
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    const char *onlyClass = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int failedClasses = 0;
    bool foundClass = false;
    for (const TestFactory &factory : RegisteredTests()) {
        std::unique_ptr<QObject> test = factory.create();
        if (!onlyClass) {
            if (factory.onlyWhenNamed)
                continue;
            failedClasses += QTest::qExec(test.get(), argc, argv) != 0;
        } else if (std::strcmp(test->metaObject()->className(), onlyClass) == 0) {
            foundClass = true;
            argv[1] = argv[0];
            failedClasses += QTest::qExec(test.get(), argc - 1, argv + 1) != 0;
        }
    }
    if (onlyClass && !foundClass) {
        std::fprintf(stderr, "no test class named %s\n", onlyClass);
        return 1;
    }
    return failedClasses;
}
