#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

/// The developer's menu behind the top right corner of a debug run: it places the player and loads any scene. Scenes
/// are loaded by name, so progress is not touched.
class DebugLevelMenu : public TouchTarget {
public:
    static constexpr float HotCornerRadius = 80;  ///< pixels

    static void Describe(engine::TypeBuilder<DebugLevelMenu>& type);
    static engine::Vector2 HotCorner();
    static bool IsInHotCorner(const TouchRecord& touch);

    float PanelWidth = 400;
    engine::Rect PanelRect;
    bool IsOpen = false;
    bool PlaceArmed = false;  ///< the next touch places the player
    bool ShowLevelList = false;
    int FrameCount = 0;
    float Fps = 0;
    float FrameTime = 0;
    std::vector<std::string> LevelNames;
    engine::Vector2 ScrollPosition;

    void Setup();
    void HandleTouch();

    bool CanAcceptTouch(const TouchRecord& touch) override { return PlaceArmed || IsInHotCorner(touch); }
    /// Ahead of everything that a ray can hit.
    float GetPickDistance(const TouchRecord&, const engine::Ray&) override { return -1; }
    void OnTouchBegan(const TouchRecord&) override { HandleTouch(); }

    void Start() override { Setup(); }
    void Update() override;
    void OnGUI() override;

private:
    void DrawPanel();
    void DrawLevelList();

    bool openedByThisPress_ = false;
};

}  // namespace game
