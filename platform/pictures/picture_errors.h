#pragma once

#include <stdexcept>

namespace platform {

// The errors of the picture list and of picture loading. Each what() is the
// message as the standard error box shows it (the box adds the full stop).

// A picture name that the image list does not hold: "Image '<name>' not found".
class EPictureCollectionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A picture file that cannot be opened or read; the message names the path.
class EFOpenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A JPEG picture that libjpeg cannot decode, with libjpeg's own message.
class EJPEG : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A bitmap that cannot be decoded, or a picture file of an unknown kind.
class EInvalidGraphic : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
