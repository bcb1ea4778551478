#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Renderer;
}

namespace game {

/// Marks a trigger volume in which a carried `GridSnapAttachment` is dropped.
class SnapAttachmentTag : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SnapAttachmentTag>& type);
};

enum class AttachmentState { Free = 0, Carried = 1, AnchorArrived = 2, Dropped = 3 };

/// A piece that a moving anchor picks up as it leaves, and that drops onto the grid in a drop zone.
class GridSnapAttachment : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<GridSnapAttachment>& type);

    engine::Ref<engine::Renderer> Renderer;  ///< enabled when the anchor first arrives
    engine::Ref<engine::Transform> Anchor;
    float Threshold = 0.1f;  ///< the anchor is at the piece when nearer than this

    AttachmentState State = AttachmentState::Free;
    bool Reported = false;

    /// Has the level relinked.
    void ReportMove();

    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
