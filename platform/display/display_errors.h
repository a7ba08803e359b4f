#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A colour depth the display does not know.
class EDirectDrawError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A display mode that cannot be set.
class EDXDrawError : public std::runtime_error {
  public:
    EDXDrawError(int width, int height, int bits)
        : std::runtime_error("Display mode cannot be changed (" + std::to_string(width) + "x" +
                             std::to_string(height) + " " + std::to_string(bits) + "bit)") {}
};

// The program was started where it cannot show a window.
class ENoDisplay : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
