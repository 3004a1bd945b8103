#pragma once
// The platform's exception classes: every error the program reports carries a message text.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Raised when a text is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
