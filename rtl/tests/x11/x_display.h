#pragma once

#include <memory>
#include <string>

struct _XDisplay;

namespace rtl::testing {

// A connection to an X server of a client of the tests' own, closed when it
// goes.
struct XDisplayCloser {
    void operator()(_XDisplay* display) const;
};
using XDisplayPtr = std::unique_ptr<_XDisplay, XDisplayCloser>;

// Throws std::runtime_error when the display cannot be opened.
XDisplayPtr OpenXDisplay(const std::string& display_name);

}  // namespace rtl::testing
