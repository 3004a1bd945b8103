// Runs every registered test class; the exit code counts the classes that failed.
#include "TestRegistry.h"

#include "Application.h"

#include <QTest>

std::vector<TestFactory> &RegisteredTests() {
    static std::vector<TestFactory> tests;
    return tests;
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    int failedClasses = 0;
    for (const TestFactory &create : RegisteredTests()) {
        std::unique_ptr<QObject> test = create();
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failedClasses;
    }
    return failedClasses;
}
