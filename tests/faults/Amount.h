#pragma once

#include <cstdlib>

#include "engine/core/text/Text.h"

namespace test {

/// These tests are short in an ordinary run. An environment variable of that name makes one as long as is wanted.
inline int Amount(const char* variable, int ordinary) {
    const char* text = std::getenv(variable);
    return engine::Text::ParseInt(text ? text : "").value_or(ordinary);
}

}  // namespace test
