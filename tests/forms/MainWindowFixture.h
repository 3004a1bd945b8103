#pragma once
// A shown main window with its message boxes recorded and the decimal comma in force.
#include "FormatSettings.h"
#include "MessageRecorder.h"
#include "zakladni1.h"

#include <QTest>
#include <memory>

struct MainWindowFixture {
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Tzakladni> window;

    bool Start() {
        FormatSettings.DecimalSeparator = ',';
        messages = std::make_unique<MessageRecorder>();
        window = std::make_unique<Tzakladni>();
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    void Stop() {
        window.reset();
        messages.reset();
        FormatSettings.DecimalSeparator = '.';
    }
};
