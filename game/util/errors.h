#pragma once
// Error types that the story engine raises to its callers. They are not caught
// inside the engine: a broken story line ends the operation in progress.
#include <stdexcept>
#include <string>

namespace Larkspur::Utils {

// An argument that the operation cannot work with; names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          Message(message),
          ParamName(std::move(paramName)) {}
    std::string Message;
    std::string ParamName;
};

// A text that should have been a decimal integer but is not one.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Larkspur::Utils

namespace Larkspur::Utils {

// A story value of the wrong type where the game needs a number.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Larkspur::Utils
