#pragma once

#include <string>
#include <vector>

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

class DraggableMechanism;
class MaterialInstance;

/// What a finger holds to move part of the level: free, held, then settling. Screen points are in pixels, with z 0.
class DragHandle : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<DragHandle>& type);

    DragHandle();

    engine::Ref<MaterialInstance> GlowTarget;
    std::vector<engine::Ref<MaterialInstance>> GlowTargets;
    std::string GlowProperty;  ///< default: `EffectAmountProperty`

    bool IsSettling = false;
    bool IsHeld = false;
    float Glow = 0;  ///< 0 to 1
    /// Taken hold of by a finger that was already on its way, and not yet up with it: see `OnTouchBegan`.
    bool IsCatchingUp = false;

    bool get_IsHeld() const { return IsHeld; }
    bool get_IsSettling() const { return IsSettling; }
    bool get_IsIdle() const { return !IsHeld && !IsSettling; }

    virtual engine::Ref<engine::GameObject> GetMovingObject() const = 0;
    /// The mechanism on the moving object, if it has one.
    virtual engine::Ref<DraggableMechanism> get_Mechanism() const;
    virtual void CancelDrag();
    virtual void BeginDrag(const engine::Vector3& screenPoint);
    virtual void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta);
    virtual void EndDrag();
    virtual void Settle();

    void GlowOn();
    /// One frame of the fade.
    void GlowFadeOut();

    bool get_ShowsTouchIndicator() override;
    void OnTouchBegan(const TouchRecord& touch) override;
    void OnTouchMoved(const TouchRecord& touch) override;
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnTouchCancelled(const TouchRecord& touch) override;

protected:
    /// False for a handle that leaves the opening of the move report to its mechanism.
    virtual bool OpensMoveReport() const { return true; }

private:
    void SetGlow(float glow);
};

}  // namespace game
