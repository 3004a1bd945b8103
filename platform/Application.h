#pragma once
// The application object: the title taken from the executable's name, the modal message
// boxes, and the standard error box for errors that no event handler caught.
#include "Exceptions.h"
#include "MessageBox.h"

#include <QApplication>
#include <exception>
#include <memory>
#include <string>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // The executable's file name without folder, cut at its first '.', every character after
    // the first in lower case.
    const std::string &Title() const { return title_; }

    int MessageBox(const std::string &text, const std::string &caption, int flags);
    // The standard error box: the message with a closing full stop, OK, the error icon.
    void ShowException(const Exception &error);

    // Replaces the presenter of message boxes; gives back the previous one.
    std::unique_ptr<TMessagePresenter> SetMessagePresenter(std::unique_ptr<TMessagePresenter> p);

    // Shows an error that no handler dealt with in the standard error box: the platform's
    // exceptions with their message, anything else with an empty one.
    void HandleException(std::exception_ptr error);

    // Errors thrown by an event handler end here: shown, and the loop goes on.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::string title_;
    std::unique_ptr<TMessagePresenter> presenter_;
};

// The one application object, while it exists.
extern TApplication *Application;

// The application title rule applied to a path.
std::string ApplicationTitleFromPath(const std::string &executablePath);
// The error box text: a full stop is added when the message does not end in one (or in a
// character that sorts before it).
std::string ErrorBoxText(const std::string &message);

// Connects a signal to a handler called without arguments, while the context object lives.
// An error the handler throws is shown with the standard error box right there, so that it
// never unwinds through Qt's own frames.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(Sender *sender, Signal signal, QObject *context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, [handler] {
        try {
            handler();
        } catch (...) {
            if (Application)
                Application->HandleException(std::current_exception());
        }
    });
}

// The same for a handler of the receiver.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)()) {
    return ConnectHandler(sender, signal, receiver, [receiver, handler] { (receiver->*handler)(); });
}
