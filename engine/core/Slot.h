#pragma once

#include <cstddef>

namespace engine {

namespace detail {
std::size_t NewSlotIndex();
void* FindOrFillSlot(std::size_t index, void* (*create)(), void (*destroy)(void*));
}  // namespace detail

/// The running engine's one `T`, made on first use and destroyed with the engine, after its scene. This is where
/// singletons and class-wide variables live: gather a class's in a small struct and keep that here.
template <class T>
T& Slot() {
    static const std::size_t index = detail::NewSlotIndex();
    return *static_cast<T*>(detail::FindOrFillSlot(
        index, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
}

}  // namespace engine
