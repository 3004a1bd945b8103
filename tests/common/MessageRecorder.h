/*
 * The constructor installs a presenter that stores each call in calls_ and answers IDOK, so code
 * under test goes on without a user. The destructor hands the previous presenter back, which lets
 * recorders nest if they end in reverse order.
 */
#pragma once
// Replaces the application's message boxes with a recorder for the lifetime of the object.
#include "Application.h"

#include <memory>
#include <vector>

class MessageRecorder {
public:
    MessageRecorder() {
        auto presenter = std::make_unique<Presenter>(calls_);
        previous_ = Application->SetMessagePresenter(std::move(presenter));
    }
    ~MessageRecorder() { Application->SetMessagePresenter(std::move(previous_)); }
    // Not copyable: the installed presenter refers to this object's own calls_, and previous_ may
    // be restored only once.
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const std::vector<TMessageBoxCall> &Calls() const { return calls_; }
    void Forget() { calls_.clear(); }

private:
    class Presenter : public TMessagePresenter {
    public:
        explicit Presenter(std::vector<TMessageBoxCall> &calls) : calls_(calls) {}
        int Show(const TMessageBoxCall &call) override {
            calls_.push_back(call);
            return IDOK;
        }

    private:
        std::vector<TMessageBoxCall> &calls_;
    };

    std::vector<TMessageBoxCall> calls_;
    std::unique_ptr<TMessagePresenter> previous_;
};
