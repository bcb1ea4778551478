#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class ActionListComponent;
class SecondChapterPanel;
class Switchable;

/// One level's place in the chapter-two menu: a first tap selects it, a second enters it. A `LevelLoadButton` on the
/// same object names the level.
class LevelSelectEntry : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelSelectEntry>& type);

    ActionSequence FirstSequence;   ///< on being selected
    ActionSequence SecondSequence;  ///< on being deselected
    ActionSequence ThirdSequence;   ///< on being entered
    engine::Ref<ActionListComponent> Actions;
    engine::Ref<engine::ParticleSystem> Particles;  ///< played on being entered
    engine::Ref<engine::Material> FirstMaterial;    ///< of a completed level
    engine::Ref<engine::Material> SecondMaterial;   ///< of any other
    engine::Ref<engine::GameObject> Visual;
    engine::Ref<engine::Renderer> TargetRenderer;
    engine::Ref<Switchable> Switch;  ///< on for a completed level
    engine::Ref<SecondChapterPanel> Panel;
    bool IsSelected = false;
    engine::Ref<engine::Component> ToggledBehaviour;

    void SwitchOn();
    void SwitchOff();
    void ApplyFirstMaterial();
    void ApplySecondMaterial();
    void ShowObject();
    void HideObject();
    void SetBehaviourEnabled(bool enabled);

    void Select();
    void RunFirstSequence();
    /// Does nothing unless the entry is selected.
    void RunSecondSequence();
    void RunActionList();
};

}  // namespace game
