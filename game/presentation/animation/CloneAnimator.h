#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class Renderer;
}  // namespace engine

namespace game {

class PlayerCharacter;
class PlayerPlacementMarker;
class RegionMarker;

/// A double of the player, which stands in its region where the player stands in another, and copies every move. When
/// the two meet on screen, the double disappears into the player.
class CloneAnimator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CloneAnimator>& type);

    engine::Ref<engine::Transform> RegionOfPlayer;
    engine::Ref<engine::Transform> RegionOfTarget;
    engine::Ref<engine::Animation> Source;  ///< the player's; its parent is what walks
    engine::Ref<engine::Animation> Target;  ///< the double's; its parent is moved
    engine::Ref<PlayerPlacementMarker> Marker;
    std::vector<engine::Ref<RegionMarker>> Regions;
    engine::Ref<PlayerCharacter> Player;
    engine::Ref<engine::GameObject> Clone;  ///< a copy of the strip under the player
    engine::Vector3 CameraForward;
    std::vector<engine::Ref<engine::Renderer>> TargetRenderers;

    void BeginMerge();
    /// In the next frame, merges the two if the player has stopped on the brush that the double is seen on.
    engine::Routine Begin();

    void Start() override;
    /// Late, since that is when the player takes its pose.
    void LateUpdate() override;

private:
    void CopyStrip();
    void FindRegions(const engine::Transform& brush);
    void CopyClips();
};

}  // namespace game
