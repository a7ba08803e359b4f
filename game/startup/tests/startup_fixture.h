/*
 * Runs each gtest case on a fresh StartupGame, which serves as the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include "startup_game.h"

namespace zel::testing {

class StartupTest : public ::testing::Test, public StartupGame {};

}  // namespace zel::testing
