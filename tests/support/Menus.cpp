/*
 * Finds its way through the menus by touch: presses buttons, turns the wheel of levels, enters a
 * level and leaves it again. EnterFromMenu ties the rest together and chooses the route by the
 * menu it starts in. Before a touch the helpers wait until the screen can take it, and a wait that
 * runs out throws with the name of the loaded scene.
 */
#include "tests/support/Menus.h"

#include "engine/animation/Animation.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/menus/HubLevelEntry.h"
#include "game/frontend/menus/LevelSelectEntry.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "system/ModalPanel.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr Vector3 kWheelRim{-4.7f, 0, -4.7f};  ///< at the front
constexpr float kDegreesPerFrame = 3;
constexpr int kRestFrames = 15;

void Await(Stage& stage, std::string_view what, const std::function<bool()>& done) {
    if (!stage.WaitUntil(done)) throw Error(Format("waited in vain for {} in {}", what, Scene::LoadedName()));
}

bool IsInputBlocked() { return Camera::Main()->GetComponent<TouchInputManager>()->get_InputBlocked(); }

void TapLandmark(Stage& stage, LevelId id) {
    for (const auto& entry : Scene::FindObjectsOfType<HubLevelEntry>()) {
        if (entry->LevelId != id) continue;
        const Transform& top = entry->GetTransform();
        // The landmark hangs either directly below the entry or below its berth.
        const Ref<Transform> landmark = top.Find("Landmark") ? top.Find("Landmark") : top.Find("Berth/Landmark");
        return stage.Tap(stage.ScreenPoint(landmark->Position() + Vector3::Up()));
    }
    throw Error(Format("{} has no entry for {}", Scene::LoadedName(), id));
}

}  // namespace

Vector2 UIPointOf(Stage& stage, std::string_view path) {
    // Interface elements are seen by a camera of their own, so the stage's usual projection would
    // miss them.
    return ScreenRoot::Find()->GetUICamera()->WorldToScreenPoint(stage.PositionOf(path)).XY();
}

void TapButton(Stage& stage, std::string_view path) {
    const LayoutElement& element = stage.Get<LayoutElement>(path);
    // A button that is still fading in, or not yet laid out, is not tapped, as its place or its
    // response could not be relied on.
    Await(stage, path, [&] { return element.IsLaidOut && element.get_EffectiveAlpha() == 1 && !IsInputBlocked(); });
    stage.Tap(UIPointOf(stage, path));
}

void TapPanelButton(Stage& stage, std::string_view label) {
    Await(stage, label, [&] { return phone::ModalPanel::Get().FindButton(label).has_value(); });
    stage.Step();
    // Looked up again after the step, as the panel may have moved the button since.
    stage.Tap(*phone::ModalPanel::Get().FindButton(label));
    stage.Step();
}

void WaitForScene(Stage& stage, LevelId id) {
    Await(stage, EnumName(id), [id] { return LevelRegistry::GetLoadedLevelId() == id; });
    stage.Step();
}

void WaitForMenu(Stage& stage) {
    Await(stage, "a menu", [] { return IsMenu(LevelRegistry::GetLoadedLevelId()); });
    const LayoutElement& curtain = stage.Get<LayoutElement>("ScreenCurtain");
    // The menu's scene is loaded well before it can be used; the curtain must be gone and the
    // input free.
    Await(stage, "the opening", [&] { return curtain.Alpha == 0 && !IsInputBlocked(); });
}

void TurnWheelTo(Stage& stage, LevelId id) {
    const Rotator& wheel = stage.Get<Rotator>("Wheel");
    // Counts the levels from Harbour on, one snap step each. Ids before Harbour are held at 0.
    const int step = Mathf::Max(0, static_cast<int>(id) - static_cast<int>(LevelId::Harbour));
    // The turn still missing from the present angle. If the snap step were 45, two steps on from
    // an angle of 30 would leave 60 degrees, which is 20 frames.
    const float turn = static_cast<float>(step) * wheel.SnapStep - wheel.get_Angle();
    const int frames = Mathf::RoundToInt(Mathf::Abs(turn) / kDegreesPerFrame);
    // Less than 1.5 degrees rounds to no frames, and the wheel is left alone. This also prevents a
    // division by zero below.
    if (frames == 0) return;

    Vector2 finger = stage.ScreenPoint(kWheelRim);
    stage.Press(finger);
    for (int frame = 1; frame <= frames; ++frame) {
        const float angle = turn * static_cast<float>(frame) / static_cast<float>(frames);
        finger = stage.ScreenPoint(Quaternion::AngleAxis(angle, Vector3::Up()) * kWheelRim);
        stage.Move(finger);
    }
    // The finger rests before it lifts, so that the wheel is not flung past the level.
    stage.Step(kRestFrames);
    stage.Release(finger);
    Await(stage, "the wheel to rest", [&] { return wheel.get_IsIdle(); });
}

void EnterFromMenu(Stage& stage, LevelId id) {
    WaitForMenu(stage);
    const LevelId menu = LevelRegistry::GetLoadedLevelId();
    const LevelId home = LevelRegistry::get_Instance().IsSecondChapter(id) ? LevelId::OuterReach : LevelId::Harbour;
    if (id == menu) return;

    if (id == LevelId::Rookery || id == LevelId::Skittles) {
        TapButton(stage, EnumName(id) + "Button");
    } else if (home != menu) {
        TapButton(stage, "FerryButton");
        WaitForScene(stage, home);
        // The ferry leads to the menu of the level's own chapter, where home equals menu, so this
        // goes one call deep.
        return EnterFromMenu(stage, id);
    } else if (menu == LevelId::Harbour) {
        TurnWheelTo(stage, id);
        TapLandmark(stage, id);
    } else {
        Await(stage, "the landmark to rise", [&] { return !stage.Get<Animation>(EnumName(id)).IsPlaying(); });
        // Taps until the input is blocked, the sign that the level is being entered. One tap may
        // merely select the landmark, so after each the entry must be selected and gets 15 frames
        // to react.
        while (!IsInputBlocked()) {
            TapLandmark(stage, id);
            const LevelSelectEntry& entry = stage.Get<LevelSelectEntry>(EnumName(id));
            Await(stage, "the landmark to answer", [&] { return entry.IsSelected; });
            stage.Step(kRestFrames);
        }
    }
    WaitForScene(stage, id);
}

void LeaveLevel(Stage& stage) {
    TapButton(stage, "MenuButton");
    TapButton(stage, "LeaveButton");
    WaitForMenu(stage);
}

}  // namespace test
