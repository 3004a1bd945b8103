/*
 * Queues Qt's messages while a guard is held, and turns a fatal one into a single stderr line and
 * exit status 1. The constructor swaps the message handler in; Release puts the former one back
 * and replays the queue through it. The handler is a plain function, so its state is file-wide and
 * serves one guard at a time.
 */
#include "DisplayGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct THeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::string programName;
std::string noDisplayLine;
std::vector<THeldMessage> heldMessages;

// The line alone on stderr and status 1; Qt's state is left as it is.
[[noreturn]] void ExitWithLine(const std::string &line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // std::_Exit runs no destructors or atexit handlers and need not flush streams, so the flush
    // comes first.
    std::fflush(stderr);
    std::_Exit(1);
}

void HandleWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg)
        ExitWithLine(noDisplayLine); // Qt's state is half built: nothing of it is torn down
    // The context only lends its pointers, so their texts are copied; a null one becomes an empty
    // string.
    heldMessages.push_back({type, context.file ? context.file : "",
                            context.function ? context.function : "",
                            context.category ? context.category : "", context.line, text});
}

} // namespace

std::string NoDisplayMessage(const std::string &programName) {
    return programName +
           ": cannot open the display; start it from a desktop session or set DISPLAY";
}

std::string UnusableDisplayMessage(const std::string &name, int depth) {
    return name + ": the display has " + std::to_string(depth) +
           "-bit colour; start it on a display of " + std::to_string(MinimumDisplayDepth) +
           " bits or more";
}

TDisplayGuard::TDisplayGuard(const std::string &name) {
    programName = name;
    noDisplayLine = NoDisplayMessage(name);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HandleWhileOpening);
}

TDisplayGuard::~TDisplayGuard() {
    Release();
}

void TDisplayGuard::RefuseUnusable(int depth) {
    if (held_ && depth < MinimumDisplayDepth)
        ExitWithLine(UnusableDisplayMessage(programName, depth));
}

void TDisplayGuard::Release() {
    if (!held_)
        return;
    // Cleared first, so the destructor's call after an explicit Release does nothing.
    held_ = false;
    // Restored before the replay: a message raised during it would otherwise be appended to the
    // vector being iterated.
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage &m : heldMessages) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        if (previousHandler)
            previousHandler(m.type, context, m.text);
    }
    heldMessages.clear();
}
