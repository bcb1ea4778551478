#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Texture;
}

namespace game {

/// A pause button in the top right corner, and the panel behind it.
class PauseMenu : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PauseMenu>& type);
    /// Back to the first listed scene.
    static void Restart();
    static bool IsSoundOn();
    /// A centred row of the layout; true when the pointer is released on it.
    static bool ImageButton(engine::Ref<engine::Texture> texture);

    engine::Ref<engine::Texture> PauseIcon;
    engine::Ref<engine::Texture> PanelTexture;
    engine::Ref<engine::Texture> ResumeTexture;
    engine::Ref<engine::Texture> RestartTexture;
    engine::Ref<engine::Texture> FullscreenTexture;
    engine::Ref<engine::Texture> SoundTexture;
    engine::Ref<engine::Texture> QuitTexture;
    bool ShowFullscreen = false;
    bool ShowQuit = true;
    bool KeyShortcuts = true;

    void SetSound(bool on);
    void ApplySound();
    void ToggleFullscreen();
    void ToggleSound() { SetSound(!IsSoundOn()); }
    void TogglePause();

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void DrawPanel();
};

/// Fades in the score that `PickupScoreCounter` has earned, with a button to start again.
class ResultsScreen : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ResultsScreen>& type);
    static void Row(std::string_view label, std::string_view value);
    static bool ImageButton(engine::Ref<engine::Texture> texture) { return PauseMenu::ImageButton(texture); }

    float Delay = 3;
    float FadeSpeed = 1;
    engine::Ref<engine::Texture> PanelTexture;
    engine::Ref<engine::Texture> TitleTexture;
    engine::Ref<engine::Texture> ContinueTexture;
    engine::Ref<engine::Texture> Background;
    float BackgroundAlpha = 0;
    float PanelAlpha = 0;
    int ElapsedSeconds = 0;
    int HitCount = 0;
    int CountA = 0;
    int CountB = 0;
    int CountCD = 0;
    int Score = 0;
    bool Finished = false;

    void ComputeResults();

    void Start() override { StartCoroutine(Appear()); }
    void OnGUI() override;

private:
    engine::Routine Appear();
    engine::Routine FadeUp(float* alpha, float limit);
    engine::Routine Finish();
    void DrawRows() const;
};

/// Covers the screen with a logo until the next listed scene has loaded.
class LoadingFade : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LoadingFade>& type);

    engine::Ref<engine::Texture> Logo;
    engine::Ref<engine::Texture> Background;
    bool Visible = true;

    void Hide() { Visible = false; }

    void Start() override;
    void OnLevelWasLoaded(int) override;
    void OnGUI() override;
};

}  // namespace game
