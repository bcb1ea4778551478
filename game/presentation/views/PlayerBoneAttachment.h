#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

/// Something that the player wears on the head for a while.
class PlayerBoneAttachment : public engine::Behaviour {
public:
    static constexpr std::string_view kBonePath = "Model/Figure/Body/Head";

    static void Describe(engine::TypeBuilder<PlayerBoneAttachment>& type);

    engine::Ref<engine::Transform> OriginalParent;

    void AttachToPlayer();
    /// Leaves it where it is in the world.
    void Detach() { GetTransform().SetParent(OriginalParent); }
};

}  // namespace game
