#pragma once
// Lets one test program hold several Qt Test classes, each in a file of its own:
// REGISTER_TEST(ClassName) in the class's file, and the program's main runs them all.
// REGISTER_NAMED_TEST(ClassName) registers a class that needs an environment of its own
// (a scaled screen, say): it runs only when the program is given its name.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

struct TestFactory {
    std::function<std::unique_ptr<QObject>()> create;
    bool onlyWhenNamed = false;
};

std::vector<TestFactory> &RegisteredTests();

template <typename T> struct TestRegistration {
    explicit TestRegistration(bool onlyWhenNamed = false) {
        RegisteredTests().push_back(
            {[] { return std::unique_ptr<QObject>(new T); }, onlyWhenNamed});
    }
};

#define REGISTER_TEST(Class) static TestRegistration<Class> registration##Class
#define REGISTER_NAMED_TEST(Class) static TestRegistration<Class> registration##Class(true)
