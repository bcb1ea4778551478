#pragma once

#include <cstddef>

namespace bench {

/// How often `operator new` has been called so far.
std::size_t AllocationCount();

}  // namespace bench
