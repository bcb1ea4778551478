/*
 * Shows the lettered art that suits the device's language. Both components ask DeviceUtilsBridge
 * for the language in Start and turn it into an object name through VariantFor. One then switches
 * the direct children of its roots, while the other searches whole subtrees for animations, keeps
 * the matching ones and freezes them until Play sets their speed to 1.
 */
#include "game/frontend/localization/LanguageVariants.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/frontend/device/DeviceUtilsBridge.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kDefaultVariant = "Default";

// The enum name doubles as the object name, so renaming either Chinese value would break the match
// with the content. French, for example, gives "Default".
std::string VariantFor(Language language) {
    const bool hasOwnArt = language == Language::ChineseSimplified || language == Language::ChineseTraditional;
    return hasOwnArt ? EnumName(language) : kDefaultVariant;
}

}  // namespace

void LanguageVariantSelector::Describe(TypeBuilder<LanguageVariantSelector>& type) {
    type.Base<Behaviour>();
    type.Field("Roots", &LanguageVariantSelector::Roots);
    type.State("Language", &LanguageVariantSelector::Language);
    type.State("VariantName", &LanguageVariantSelector::VariantName);
}

void LanguageVariantSelector::Start() {
    Language = DeviceUtilsBridge::GetDeviceLanguage();
    VariantName = VariantFor(Language);
    for (const Ref<Transform>& root : Roots) {
        if (!root) continue;
        for (Transform& child : root->Children()) {
            GameObject& variant = child.GetGameObject();
            // Children that are already inactive stay so, even the matching one; this only
            // switches off the variants that do not fit.
            if (variant.IsActiveInHierarchy()) variant.SetActive(variant.GetName() == VariantName);
        }
    }
}

void AnimationBlendController::Describe(TypeBuilder<AnimationBlendController>& type) {
    type.Base<Behaviour>();
    type.Field("StateName", &AnimationBlendController::StateName);
    type.Field("Roots", &AnimationBlendController::Roots);
    type.State("Animations", &AnimationBlendController::Animations);
    type.Method("Play", &AnimationBlendController::Play);
}

void AnimationBlendController::Start() {
    Animations.clear();
    const std::string variantName = VariantFor(DeviceUtilsBridge::GetDeviceLanguage());
    for (const Ref<GameObject>& root : Roots) {
        for (const Ref<Animation>& animation : root->GetComponentsInChildren<Animation>()) {
            const bool isChosen = animation->GetName() == variantName;
            animation->GetGameObject().SetActive(isChosen);
            if (isChosen) Animations.push_back(animation);
        }
    }
    // Rewinding comes first; SetSpeed(0) then enables the state at full weight, so the first frame
    // shows but does not advance. Each chosen animation must have a state called StateName.
    for (const Ref<Animation>& animation : Animations) animation->GetState(StateName)->Time = 0;
    SetSpeed(0);
}

// Before Start the list is empty, so Play has no effect then.
void AnimationBlendController::SetSpeed(float speed) {
    for (const Ref<Animation>& animation : Animations) {
        AnimationState& state = *animation->GetState(StateName);
        state.Enabled = true;
        state.Weight = 1;
        state.Speed = speed;
    }
}

}  // namespace game
