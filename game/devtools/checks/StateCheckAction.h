#pragma once

#include <string>

#include "engine/core/types/Type.h"
#include "engine/scene/GameObject.h"

namespace game {

/// A condition on the value at a member path.
class StateCheckAction {
public:
    static void Describe(engine::TypeBuilder<StateCheckAction>& type);
    virtual ~StateCheckAction() = default;

    engine::Ref<engine::GameObject> Target;  ///< default: the state check's object
    std::string ThisPath;

    /// Throws when a path leads nowhere or to a value of another type.
    virtual bool Evaluate() const = 0;
    virtual std::string FailureMessage() const;
    virtual void ClearPaths() { ThisPath.clear(); }
    /// How deep a tool lists the paths that it offers.
    virtual int ListingDepth() const { return 2; }

protected:
    engine::Value ThisValue() const;
};

/// Whether the renderer at the path, or else on the target, is seen by a camera.
class RendererVisibility : public StateCheckAction {
public:
    static void Describe(engine::TypeBuilder<RendererVisibility>& type);

    bool Visible = true;

    bool Evaluate() const override;
    std::string FailureMessage() const override;
};

}  // namespace game
