/*
 * Compares two vectors by the length of their difference and prints both on failure. A distance
 * equal to the tolerance passes; one that is NaN fails.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/text/Format.h"
#include "engine/math/Vector3.h"

namespace test {

/// `EXPECT_TRUE(Near(position, {1, 0, 0}))`
inline testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                     float tolerance = 1e-3f) {
    if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << engine::Format("{} is not near {}", actual, expected);
}

}  // namespace test
