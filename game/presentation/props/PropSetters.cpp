/*
 * Small components whose registered methods change a layer, a rotation or a pair of sprite frames
 * when something calls them. None has an Update, so each change stays until another call or other
 * code replaces it. The sprite switches share one helper, and the rotation presets can be applied
 * singly or across the scene.
 */
#include "game/presentation/props/PropSetters.h"

#include "engine/Scripting.h"
#include "engine/scene/content/Project.h"
#include "game/frontend/widgets/UISprite.h"

namespace game {

using namespace engine;

namespace {

// An unset sprite is skipped, which lets UISpriteRefresher work with one sprite or none.
void ShowFrame(Ref<UISprite> sprite, const std::string& frame) {
    if (!sprite) return;
    sprite->FrameName = frame;
    // The frame held so far is dropped before Rebuild, so that the sprite does not keep the old
    // frame beside the new name.
    sprite->Frame.reset();
    sprite->Rebuild();
}

}  // namespace

void LayerSetter::Describe(TypeBuilder<LayerSetter>& type) {
    type.Base<Behaviour>();
    type.Field("TargetObject", &LayerSetter::TargetObject);
    type.Field("LayerName", &LayerSetter::LayerName);
    type.Method("ApplyLayer", &LayerSetter::ApplyLayer);
}

// The name is looked up at each call, so a changed LayerName takes effect the next time. An
// unknown name throws before the object is touched, and its old layer stays.
void LayerSetter::ApplyLayer() {
    const int layer = Project::Get().NameToLayer(LayerName);
    if (layer < 0) throw ArgumentError(Format("there is no layer '{}'", LayerName));
    TargetObject->SetLayer(layer);
}

void EulerAnglesPreset::Describe(TypeBuilder<EulerAnglesPreset>& type) {
    type.Base<Behaviour>();
    type.Field("PresetA", &EulerAnglesPreset::PresetA);
    type.Field("PresetB", &EulerAnglesPreset::PresetB);
    type.Method("ApplyA", &EulerAnglesPreset::ApplyA);
    type.Method("ApplyB", &EulerAnglesPreset::ApplyB);
    type.Method("ApplyAllA", &EulerAnglesPreset::ApplyAllA);
    type.Method("ApplyAllB", &EulerAnglesPreset::ApplyAllB);
}

// Static, so it does not matter which preset a cue calls it on. Each preset found applies its own
// PresetA, so the objects can end up at different angles.
void EulerAnglesPreset::ApplyAllA() {
    for (const Ref<EulerAnglesPreset>& preset : Scene::FindObjectsOfType<EulerAnglesPreset>()) preset->ApplyA();
}

void EulerAnglesPreset::ApplyAllB() {
    for (const Ref<EulerAnglesPreset>& preset : Scene::FindObjectsOfType<EulerAnglesPreset>()) preset->ApplyB();
}

void UISpriteRefresher::Describe(TypeBuilder<UISpriteRefresher>& type) {
    type.Base<Behaviour>();
    type.Field("FrameA1", &UISpriteRefresher::FrameA1);
    type.Field("FrameA2", &UISpriteRefresher::FrameA2);
    type.Field("FrameB1", &UISpriteRefresher::FrameB1);
    type.Field("FrameB2", &UISpriteRefresher::FrameB2);
    type.Field("FirstSprite", &UISpriteRefresher::FirstSprite);
    type.Field("SecondSprite", &UISpriteRefresher::SecondSprite);
    type.Method("ShowFramesA", &UISpriteRefresher::ShowFramesA);
    type.Method("ShowFramesB", &UISpriteRefresher::ShowFramesB);
}

void UISpriteRefresher::ShowFramesA() {
    ShowFrame(FirstSprite, FrameA1);
    ShowFrame(SecondSprite, FrameA2);
}

// The two sprites are independent: if FirstSprite is unset, SecondSprite still gets its frame.
void UISpriteRefresher::ShowFramesB() {
    ShowFrame(FirstSprite, FrameB1);
    ShowFrame(SecondSprite, FrameB2);
}

void EmptyMarker::Describe(TypeBuilder<EmptyMarker>& type) { type.Base<Behaviour>(); }

}  // namespace game
