#pragma once

#include <string>

namespace zel {

// A label that is never shown: its caption carries a text between handlers
// (the main form's Label1 carries the final score to the result dialog).
struct THiddenLabel {
    std::string Caption;
};

}  // namespace zel
