#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

struct Type;
template <class T>
class TypeBuilder;

/// Hints for tools. The engine only stores them.
enum class HideFlags {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSave = 4,
    NotEditable = 8,
    HideAndDontSave = 13
};

/// Anything a `Ref` can point at: a scene object, a component or an asset.
class Object {
public:
    static void Describe(TypeBuilder<Object>& type);

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A component answers with its object's name.
    virtual const std::string& GetName() const = 0;
    /// What the log shows as context: "Parent/Child" for whatever is in the scene.
    virtual std::string GetPath() const { return GetName(); }
    /// Not available inside a constructor.
    const Type& GetType() const { return *type_; }

    /// False from the moment of destruction until the memory is freed at the end of the frame.
    bool IsAlive() const { return cell_ != nullptr; }
    /// Unique within an engine's life, and the same in every run.
    int GetInstanceId() const { return instanceId_; }

    HideFlags GetHideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    /// Called once the fields have been read from content or copied, active or not, before any `Awake`.
    /// What it throws fails the load, with the file and line.
    virtual void OnValidate() {}

protected:
    /// Makes every `Ref` to this object read as null.
    void Expire();

private:
    friend class UntypedRef;
    friend struct Type;

    RefCell* cell_;
    const Type* type_ = nullptr;
    int instanceId_;
    HideFlags hideFlags_ = HideFlags::None;
};

inline UntypedRef::UntypedRef(const Object* object)
    : cell_(object ? object->cell_ : nullptr), generation_(cell_ ? cell_->generation : 0) {}

}  // namespace engine
