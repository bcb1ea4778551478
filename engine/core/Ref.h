#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Errors.h"

namespace engine {

class Object;

/// Cells are reused but never freed, so a handle can always be asked, even after its engine has gone.
struct RefCell {
    Object* object = nullptr;
    std::uint64_t generation = 0;
};

/// The part of `Ref` that does not need the target's type.
class UntypedRef {
public:
    UntypedRef() = default;
    inline explicit UntypedRef(const Object* object);

    Object* GetObject() const { return cell_ && cell_->generation == generation_ ? cell_->object : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    /// True when it was given a target that has since been destroyed.
    bool IsStale() const { return cell_ && cell_->generation != generation_; }

private:
    const RefCell* cell_ = nullptr;
    std::uint64_t generation_ = 0;
};

/// The one way to hold a scene object, a component or an asset. It reads as null once the target is destroyed, and
/// `->` or `*` on a null one throws `NullReferenceError`. A forward declaration of `T` is enough to hold one.
template <class T>
class Ref : public UntypedRef {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : UntypedRef(target) {}
    Ref(T& target) : UntypedRef(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : UntypedRef(other) {}

    /// Null when there is no target. Good until the end of the frame: do not keep it.
    T* Get() const { return static_cast<T*>(GetObject()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullReference(typeid(T*));
        return target;
    }

    /// Null when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return GetObject() == other.GetObject();
    }
    bool operator==(const Object* other) const { return GetObject() == other; }
    bool operator==(const Object& other) const { return GetObject() == &other; }
};

}  // namespace engine
