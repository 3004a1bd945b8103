#include "DisplayGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct THeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::string noDisplayLine;
std::vector<THeldMessage> heldMessages;

void HandleWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplayLine.c_str());
        std::fflush(stderr);
        std::_Exit(1); // Qt's state is half built: nothing of it is torn down
    }
    heldMessages.push_back({type, context.file ? context.file : "",
                            context.function ? context.function : "",
                            context.category ? context.category : "", context.line, text});
}

} // namespace

std::string NoDisplayMessage(const std::string &programName) {
    return programName +
           ": cannot open the display; start it from a desktop session or set DISPLAY";
}

TDisplayGuard::TDisplayGuard(const std::string &programName) {
    noDisplayLine = NoDisplayMessage(programName);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HandleWhileOpening);
}

TDisplayGuard::~TDisplayGuard() {
    Release();
}

void TDisplayGuard::Release() {
    if (!held_)
        return;
    held_ = false;
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage &m : heldMessages) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        if (previousHandler)
            previousHandler(m.type, context, m.text);
    }
    heldMessages.clear();
}
