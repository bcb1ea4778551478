/*
 * Draws an on-screen menu that shows the frame rate, loads scenes by name and moves the player to
 * a touched point. `Setup` registers the menu for touches and reads the level list; a touch in the
 * hot corner then sets `IsOpen`, and `OnGUI` draws the panel while it is set. Choosing to place
 * the player closes the panel and sets `PlaceArmed`, which makes the menu accept the next touch
 * anywhere and hand the pointer's position to the player.
 */
#include "game/devtools/debugging/DebugLevelMenu.h"

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/content/Resources.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/support/ResourceText.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kLevelListPath = "text/DebugLevels";
constexpr std::string_view kFirstScene = "Harbour";
constexpr std::string_view kSecondScene = "Start";
constexpr GUISize kButtonSize{.height = 60};
constexpr float kBottomMargin = 50;
constexpr float kScrollBarWidth = 70;

}  // namespace

void DebugLevelMenu::Describe(TypeBuilder<DebugLevelMenu>& type) {
    type.Base<TouchTarget>();
    type.Field("PanelWidth", &DebugLevelMenu::PanelWidth);
    type.State("PanelRect", &DebugLevelMenu::PanelRect);
    type.State("IsOpen", &DebugLevelMenu::IsOpen);
    type.State("PlaceArmed", &DebugLevelMenu::PlaceArmed);
    type.State("ShowLevelList", &DebugLevelMenu::ShowLevelList);
    type.State("FrameCount", &DebugLevelMenu::FrameCount);
    type.State("Fps", &DebugLevelMenu::Fps);
    type.State("FrameTime", &DebugLevelMenu::FrameTime);
    type.State("LevelNames", &DebugLevelMenu::LevelNames);
    type.State("ScrollPosition", &DebugLevelMenu::ScrollPosition);
    type.Method("HandleTouch", &DebugLevelMenu::HandleTouch);
}

// In touch coordinates y grows upwards, so the full width and height give the top right corner;
// the GUI rectangles below count y from the top.
Vector2 DebugLevelMenu::HotCorner() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool DebugLevelMenu::IsInHotCorner(const TouchRecord& touch) {
    // The area is a quarter disc: on a 1280 by 720 screen a touch at (1240, 680) is about 57
    // pixels away and counts, while one at (1220, 660) is about 85 away and does not.
    return (HotCorner() - touch.get_Position()).Magnitude() <= HotCornerRadius;
}

void DebugLevelMenu::Setup() {
    const Vector2 screen = HotCorner();
    PanelRect = {(screen.x - PanelWidth) * 0.5f, 0, PanelWidth, screen.y - kBottomMargin};
    Camera::Main()->GetComponent<TouchInputManager>()->RegisterScreenTarget(this);
    if (const Ref<TextAsset> list = Resources::Load<TextAsset>(kLevelListPath)) {
        LevelNames = Text::Split(list->Text, '\n');
        // An empty line, such as one after a final line break, would become a button without a
        // name.
        std::erase(LevelNames, "");
    }
}

void DebugLevelMenu::HandleTouch() {
    // Tested first, because while armed the menu takes touches in the hot corner too, and those
    // must place the player rather than open the panel.
    if (PlaceArmed) {
        const Vector2 pointer = Input::MousePosition();
        LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>()->PlaceAtScreenPoint(pointer.x, pointer.y);
        PlaceArmed = false;
    } else if (!IsOpen) {
        IsOpen = openedByThisPress_ = true;
    }
}

void DebugLevelMenu::Update() {
    if (!IsOpen) return;
    FrameTime += Time::Delta();
    ++FrameCount;
    // `Fps` is the number of frames in a window of at least one second: four frames of 0.25 s give
    // 4.
    if (FrameTime < 1) return;
    Fps = static_cast<float>(std::exchange(FrameCount, 0));
    FrameTime = 0;
}

void DebugLevelMenu::OnGUI() {
    if (PlaceArmed) {
        GUILayout::BeginArea(PanelRect);
        GUILayout::Box("Touch a walkable face to put the player there");
        GUILayout::EndArea();
        return;
    }
    if (!IsOpen) return;

    // The close button lies under the finger that opened the menu, and must not take that press as its own.
    if (GUI::Event().Type == GUIEventType::MouseDown && openedByThisPress_) GUI::Event().Use();
    // The guard ends with the first repaint after opening, so later presses reach the button.
    if (GUI::Event().Type == GUIEventType::Repaint) openedByThisPress_ = false;
    if (GUI::Button({HotCorner().x - HotCornerRadius, 0, HotCornerRadius, HotCornerRadius}, "Close"))
        IsOpen = PlaceArmed = false;

    GUILayout::BeginArea(PanelRect);
    DrawPanel();
    GUILayout::EndArea();
}

void DebugLevelMenu::DrawPanel() {
    GUILayout::BeginHorizontal();
    GUILayout::Box("Build " + ResourceText::get_BuildTag());
    GUILayout::Box(Format("{:g} fps", Fps));
    GUILayout::EndHorizontal();
    GUILayout::Box(ResourceText::get_SecondaryText());

    if (GUILayout::Button("Place the player", kButtonSize)) {
        IsOpen = false;
        PlaceArmed = true;
    }
    if (GUILayout::Button("To the harbour", kButtonSize)) Scene::Load(kFirstScene);
    if (LevelNames.empty()) return;
    if (GUILayout::Button("Levels", kButtonSize)) ShowLevelList = !ShowLevelList;
    if (ShowLevelList) DrawLevelList();
}

void DebugLevelMenu::DrawLevelList() {
    ScrollPosition = GUILayout::BeginScrollView(ScrollPosition, kScrollBarWidth);
    GUILayout::BeginVertical();
    if (GUILayout::Button("Start again", kButtonSize)) Scene::Load(kSecondScene);
    for (const std::string& name : LevelNames) {
        // Goes on instead of leaving the method, so the `End` calls below are still reached.
        if (!GUILayout::Button(name, kButtonSize)) continue;
        IsOpen = false;
        Scene::Load(name);
    }
    GUILayout::EndVertical();
    GUILayout::EndScrollView();
}

}  // namespace game
