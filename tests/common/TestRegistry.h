#pragma once
// Lets one test program hold several Qt Test classes, each in a file of its own:
// REGISTER_TEST(ClassName) in the class's file, and the program's main runs them all.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory> &RegisteredTests();

template <typename T> struct TestRegistration {
    TestRegistration() {
        RegisteredTests().push_back([] { return std::unique_ptr<QObject>(new T); });
    }
};

#define REGISTER_TEST(Class) static TestRegistration<Class> registration##Class
