#pragma once

#include <gtest/gtest.h>

#include "startup_game.h"

namespace zel_test {

class StartupTest : public ::testing::Test, public StartupGame {};

}  // namespace zel_test
