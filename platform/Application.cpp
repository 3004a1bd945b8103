/*
 * Turns exceptions that escape event handling into error boxes, so the event loop goes on. The
 * notify override catches them, HandleException sorts them by type, and ShowException completes
 * the text and passes it to the replaceable presenter. The global pointer is valid from the
 * constructor's body until destruction begins.
 */
#include "Application.h"

#include "VectorState.h"

#include <QFileInfo>
#include <cctype>

TApplication *Application = nullptr;

std::string ApplicationTitleFromPath(const std::string &executablePath) {
    std::string name = QFileInfo(QString::fromStdString(executablePath)).baseName().toStdString();
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

std::string ErrorBoxText(const std::string &message) {
    // "Failed" gains a full stop, while "Failed!" stays, as '!' sorts before '.'. The unsigned
    // cast makes bytes above 127, as in UTF-8 letters, count as larger.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), title_(ApplicationTitleFromPath(argc > 0 ? argv[0] : "")),
      presenter_(std::make_unique<TQtMessagePresenter>()) {
    Application = this;
}

TApplication::~TApplication() {
    Application = nullptr;
}

int TApplication::MessageBox(const std::string &text, const std::string &caption, int flags) {
    return presenter_->Show(TMessageBoxCall{text, caption, flags});
}

void TApplication::ShowException(const Exception &error) {
    MessageBox(ErrorBoxText(error.Message()), title_, MB_OK | MB_ICONERROR);
}

std::unique_ptr<TMessagePresenter>
TApplication::SetMessagePresenter(std::unique_ptr<TMessagePresenter> presenter) {
    // After the swap the parameter holds the previous presenter. The new one must not be null,
    // because MessageBox calls it unchecked.
    std::swap(presenter, presenter_);
    return presenter;
}

void TApplication::HandleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception &platformError) {
        ShowException(platformError);
    } catch (...) {
        ShowException(Exception(""));
    }
}

// Every event begins with the upper halves of the vector registers clear, whatever Qt or a
// library ran before it (see VectorState.h).
bool TApplication::notify(QObject *receiver, QEvent *event) {
    ClearUpperVectorState();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    // After an error the event counts as not handled.
    return false;
}
