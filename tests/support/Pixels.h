/*
 * Draws the engine's screen offscreen into an image and checks single pixels of it by colour.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/text/Format.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Texture.h"
#include "host/gl/Offscreen.h"

namespace test {

/// The running engine's screen, drawn now.
inline engine::Image Screenshot() {
    host::EnableOffscreenDrawing();
    return engine::Graphics::ReadScreen();
}

/// `EXPECT_TRUE(Shows(picture, {10, 20}, Color::Red()))`; opacity is not compared.
inline testing::AssertionResult Shows(const engine::Image& picture, engine::Vector2 point, engine::Color expected,
                                      float tolerance = 0.02f) {
    // Rounds down, so {10.9, 20.2} reads the pixel at (10, 20).
    const engine::Color found = picture.At(engine::Mathf::FloorToInt(point.x), engine::Mathf::FloorToInt(point.y));
    // The tolerance bounds all three channels together: 0.015 off in each is about 0.026, which
    // fails at 0.02.
    if ((found - expected).ToVector4().XYZ().Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << engine::Format("the pixel at ({}, {}) is ({}, {}, {})", point.x, point.y,
                                                         found.r, found.g, found.b);
}

}  // namespace test
