#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class Material;
}  // namespace engine

namespace game {

/// Transforms a set piece from one stage to the other and back, with clips and a fade, and then relinks the level.
class ScriptedSequenceController : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScriptedSequenceController>& type);

    static constexpr int kTransformedStage = 1;
    static constexpr std::string_view kExtraAClip = "ExtraA";
    static constexpr std::string_view kExtraBClip = "ExtraB";
    static constexpr std::string_view kMainClip = "Main";
    static constexpr std::string_view kMovingClip = "Moving";

    int Stage = 0;
    std::vector<engine::Ref<engine::Material>> FadeMaterials;  ///< swapped for private copies at the start
    float Fade = 0;
    engine::Ref<engine::Animation> MainAnimation;
    engine::Ref<engine::GameObject> IdleObject;    ///< shown in stage 0
    engine::Ref<engine::GameObject> MovingObject;  ///< shown in stage 1
    bool Busy = false;
    engine::Ref<engine::GameObject> FadedOutObject;
    engine::Ref<engine::Component> ConditionA;  ///< its first state flag brings in ExtraA
    engine::Ref<engine::Component> ConditionB;  ///< and this one's then brings in ExtraB
    engine::Ref<engine::GameObject> ExtraA;
    engine::Ref<engine::GameObject> ExtraB;
    engine::Ref<engine::GameObject> ExtraBAlternative;  ///< shown whenever ExtraB is not
    engine::Ref<engine::Animation> ExtraAAnimation;
    engine::Ref<engine::Animation> ExtraBAnimation;
    engine::Ref<engine::GameObject> FinishObject;  ///< shown after a forward run with ExtraB

    /// Does not wait for a run in progress: the two then go on side by side.
    void ToggleStage();
    engine::Routine RunStage(int stage);
    /// Ends once no run is in progress, so that a sequence can hold for as long as the set piece moves.
    engine::Routine WaitWhileBusy();

    void Start() override;

private:
    engine::Routine RunForward();
    engine::Routine RunBackward();
    void BringInExtras();
    engine::Routine PutAwayExtras();
    engine::Routine FadeTo(bool shown);
    engine::Ref<engine::Animation> MovingAnimation() const;
};

}  // namespace game
