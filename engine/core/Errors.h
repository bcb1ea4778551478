#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Base of what the engine and the game throw. A callback that lets one out is abandoned and the error is logged.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct NullReferenceError : Error {
    using Error::Error;
};
struct IndexError : Error {
    using Error::Error;
};
struct ArgumentError : Error {
    using Error::Error;
};
struct InvalidOperationError : Error {
    using Error::Error;
};
struct RecursionError : Error {
    using Error::Error;
};
struct FileError : Error {
    using Error::Error;
};
/// Something wrong in a content file. The message starts with "file:line: ".
struct ContentError : Error {
    using Error::Error;
};

/// The name of a C++ type without its namespaces.
std::string SimpleName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);
[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);

/// Checked indexing, for any index that content or state decides.
template <class List, class Index>
decltype(auto) At(List&& list, Index index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, list.size())) {
        ThrowBadIndex(static_cast<long long>(index), list.size());
    }
    return list[static_cast<std::size_t>(index)];
}

/// The size of a list as the `int` that the game counts in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

/// Put one on the stack of any call that content can make re-enter itself: a ring then ends in a `RecursionError`
/// instead of an overflowed stack.
class RecursionGuard {
public:
    RecursionGuard();
    ~RecursionGuard();
    RecursionGuard(const RecursionGuard&) = delete;
    RecursionGuard& operator=(const RecursionGuard&) = delete;
};

}  // namespace engine
