#pragma once

// What the tests of the game include most, compiled once for all of them at the tests'
// optimisation: the settled engine headers that the game's own sources have precompiled, and the
// test library. The tests of the engine and of the services keep to `precompiled_tests.h`.
#include "precompiled_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
