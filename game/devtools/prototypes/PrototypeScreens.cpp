/*
 * Draws three screens whose `OnGUI` both paints and reacts to the pointer. `PauseMenu` holds no
 * paused flag: a time scale of 0 is the pause, and the panel shows while it lasts. `ResultsScreen`
 * takes its numbers from `PickupScoreCounter` once, fades in through a coroutine and, after its
 * button is released, ends in `PauseMenu::Restart`. `LoadingFade` outlives its own scene and
 * covers the screen until the load it started is announced.
 */
#include "game/devtools/prototypes/PrototypeScreens.h"

#include "engine/Scripting.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/storage/Preferences.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "game/devtools/prototypes/PickupScoreCounter.h"

namespace game {

using namespace engine;

namespace {

// The sound setting is stored under this key as 1 or 0. With another key `IsSoundOn` would not
// find the stored value and would answer its default, on.
constexpr std::string_view kSoundKey = "PrototypeSound";

// Pixels.
constexpr Vector2 kPanelSize{200, 241};
constexpr Vector2 kButtonSize{175, 30};
constexpr float kPauseButtonSide = 48;
constexpr float kTitleHeight = 26;
constexpr float kGroupGap = 10;

// The pickups by their objects' names, and what they are worth.
constexpr const char* kPickupA = "Pearl";
constexpr const char* kPickupB = "Shell";
constexpr const char* kPickupC = "Lantern";
constexpr const char* kPickupD = "Bell";
constexpr float kPointsA = 100;
constexpr float kPointsB = 50;
constexpr float kPointsCD = 500;
// Wider than `int`, so that multiplying it by `HitCount` in `ComputeResults` cannot overflow.
constexpr long long kDivisorPerHit = 100;

constexpr float kDimmedAlpha = 0.5f;

Rect WholeScreen() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Rect Centred(Vector2 size) {
    const Vector2 corner = (WholeScreen().Size() - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 SizeOf(const Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

Ref<Texture> MakeBlackTexture(Object& owner) {
    const Ref<Texture> texture = Texture::Create(owner, 2, 2);
    texture->Fill(Color::Black());
    return texture;
}

bool Happened(GUIEventType type, const Rect& rect) {
    return GUI::Event().Type == type && rect.Contains(GUI::Event().MousePosition);
}

}  // namespace

void PauseMenu::Describe(TypeBuilder<PauseMenu>& type) {
    type.Base<Behaviour>();
    type.Field("PauseIcon", &PauseMenu::PauseIcon);
    type.Field("PanelTexture", &PauseMenu::PanelTexture);
    type.Field("ResumeTexture", &PauseMenu::ResumeTexture);
    type.Field("RestartTexture", &PauseMenu::RestartTexture);
    type.Field("FullscreenTexture", &PauseMenu::FullscreenTexture);
    type.Field("SoundTexture", &PauseMenu::SoundTexture);
    type.Field("QuitTexture", &PauseMenu::QuitTexture);
    type.Field("ShowFullscreen", &PauseMenu::ShowFullscreen);
    type.Field("ShowQuit", &PauseMenu::ShowQuit);
    type.Field("KeyShortcuts", &PauseMenu::KeyShortcuts);
    type.Method("Restart", &PauseMenu::Restart);
    type.Method("SetSound", &PauseMenu::SetSound);
    type.Method("ApplySound", &PauseMenu::ApplySound);
    type.Method("ToggleFullscreen", &PauseMenu::ToggleFullscreen);
    type.Method("ToggleSound", &PauseMenu::ToggleSound);
    type.Method("TogglePause", &PauseMenu::TogglePause);
}

// `ResultsScreen` calls this too, so there may be no menu to destroy. The time scale has to be
// reset, or a restart from the pause panel would leave it at 0 and the new scene paused.
void PauseMenu::Restart() {
    if (const auto menu = Scene::FindObjectOfType<PauseMenu>()) Scene::Destroy(menu->GetGameObject());
    Time::SetScale(1);
    Scene::Load(0);
}

bool PauseMenu::IsSoundOn() { return Preferences::GetInt(kSoundKey, 1) != 0; }

void PauseMenu::SetSound(bool on) {
    Preferences::SetInt(kSoundKey, on ? 1 : 0);
    ApplySound();
}

void PauseMenu::ApplySound() { AudioListener::SetVolume(IsSoundOn() ? 1 : 0); }
void PauseMenu::ToggleFullscreen() { Device::Get().FullScreen = !Device::Get().FullScreen; }
void PauseMenu::TogglePause() { Time::SetScale(Time::Scale() == 0 ? 1 : 0); }

bool PauseMenu::ImageButton(Ref<Texture> texture) {
    GUILayout::BeginHorizontal();
    GUILayout::FlexibleSpace();
    const Rect rect = GUILayout::GetRect(kButtonSize.x, kButtonSize.y);
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    GUI::DrawTexture(rect, texture);
    return Happened(GUIEventType::MouseUp, rect);
}

void PauseMenu::Start() {
    using enum RuntimePlatform;
    ApplySound();
    const RuntimePlatform platform = Application::Platform();
    const bool inBrowser = platform == OSXWebPlayer || platform == WindowsWebPlayer || platform == NaCl;
    if (inBrowser) ShowQuit = false;
    // Browser and desktop players get the fullscreen button and lose the key shortcuts, whatever
    // the fields said; other platforms keep the values set.
    if (inBrowser || platform == OSXPlayer || platform == WindowsPlayer) {
        ShowFullscreen = true;
        KeyShortcuts = false;
    }
}

void PauseMenu::Update() {
    if (!KeyShortcuts) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Application::Quit();
    } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Menu)) {
        // Only pauses: pressing the key again sets 0 once more, and resuming takes the panel or
        // the pause button.
        Time::SetScale(0);
    }
}

void PauseMenu::OnGUI() {
    const Rect button{WholeScreen().width - kPauseButtonSide, 0, kPauseButtonSide, kPauseButtonSide};
    // Handled before the drawing below, so that the panel appears or goes in the same pass. `Use`
    // marks the press as spent for controls that come later.
    if (Happened(GUIEventType::MouseDown, button)) {
        TogglePause();
        GUI::Event().Use();
    }
    GUI::DrawTexture(button, PauseIcon);
    if (Time::Scale() == 0) DrawPanel();
}

void PauseMenu::DrawPanel() {
    // Each button brings the flexible space above it, and one more follows the last, so a hidden
    // button leaves no gap. With all five, 241 - 26 - 5 * 30 leaves about 65 pixels for six
    // spaces.
    const auto spacedButton = [](Ref<Texture> texture) {
        GUILayout::FlexibleSpace();
        return ImageButton(texture);
    };
    GUI::DrawTexture(Centred(kPanelSize), PanelTexture);
    GUILayout::BeginArea(Centred(kPanelSize));
    GUILayout::Space(kTitleHeight);
    if (spacedButton(ResumeTexture)) Time::SetScale(1);
    if (ShowFullscreen && spacedButton(FullscreenTexture)) ToggleFullscreen();
    if (spacedButton(SoundTexture)) ToggleSound();
    if (spacedButton(RestartTexture)) Restart();
    if (ShowQuit && spacedButton(QuitTexture)) Application::Quit();
    GUILayout::FlexibleSpace();
    GUILayout::EndArea();
}

void ResultsScreen::Describe(TypeBuilder<ResultsScreen>& type) {
    type.Base<Behaviour>();
    type.Field("Delay", &ResultsScreen::Delay);
    type.Field("FadeSpeed", &ResultsScreen::FadeSpeed);
    type.Field("PanelTexture", &ResultsScreen::PanelTexture);
    type.Field("TitleTexture", &ResultsScreen::TitleTexture);
    type.Field("ContinueTexture", &ResultsScreen::ContinueTexture);
    type.State("Background", &ResultsScreen::Background);
    type.State("BackgroundAlpha", &ResultsScreen::BackgroundAlpha);
    type.State("PanelAlpha", &ResultsScreen::PanelAlpha);
    type.State("ElapsedSeconds", &ResultsScreen::ElapsedSeconds);
    type.State("HitCount", &ResultsScreen::HitCount);
    type.State("CountA", &ResultsScreen::CountA);
    type.State("CountB", &ResultsScreen::CountB);
    type.State("CountCD", &ResultsScreen::CountCD);
    type.State("Score", &ResultsScreen::Score);
    type.State("Finished", &ResultsScreen::Finished);
    type.Method("ComputeResults", &ResultsScreen::ComputeResults);
}

// Only the four names above earn points; other pickups are counted by `PickupScoreCounter` but add
// nothing here.
void ResultsScreen::ComputeResults() {
    const auto count = [](const char* name) { return PickupScoreCounter::GetCount(name); };
    const auto points = [](float each, int times) { return each * static_cast<float>(times); };
    ElapsedSeconds = Mathf::ToInt(PickupScoreCounter::GetElapsed());
    HitCount = PickupScoreCounter::GetHitCount();
    CountA = count(kPickupA);
    CountB = count(kPickupB);
    CountCD = static_cast<int>(std::int64_t{count(kPickupC)} + count(kPickupD));
    // Three pearls, two shells and two treasures make 300 + 100 + 1000 = 1400.
    Score = Mathf::ToInt(points(kPointsCD, CountCD) + points(kPointsA, CountA) + points(kPointsB, CountB));
    // Two hits turn 1400 into 1400 / 200 = 7, and the division drops any fraction. Without hits
    // the points stay as they are, which also avoids dividing by zero.
    if (HitCount != 0) Score = static_cast<int>(Score / (HitCount * kDivisorPerHit));
}

Routine ResultsScreen::Appear() {
    // Taken before the delay, so the time and the score are those of the moment the screen
    // started, not of when it becomes visible.
    ComputeResults();
    Background = MakeBlackTexture(*this);
    co_yield WaitForSeconds(Delay);
    co_yield FadeUp(&BackgroundAlpha, kDimmedAlpha);
    co_yield FadeUp(&PanelAlpha, 1);
    Device::Get().CursorShown = true;
    Device::Get().CursorLocked = false;
}

// Takes at least one step, and the clamp makes the last one land exactly on the limit, which ends
// the loop. From 0 to 0.5 at speed 1, frames of 0.25 seconds need two steps. `FadeSpeed` must be
// above zero or the loop never ends, and `alpha` must point to something that outlives the
// routine, such as a field of this object.
Routine ResultsScreen::FadeUp(float* alpha, float limit) {
    do {
        *alpha = Mathf::Clamp(*alpha + Time::Delta() * FadeSpeed, 0.0f, limit);
        co_yield NextFrame;
    } while (*alpha < limit);
}

// The first wait lets the pass that saw the release finish with the button still in its layout;
// the second leaves a frame without the button before the scene goes.
Routine ResultsScreen::Finish() {
    co_yield NextFrame;
    Finished = true;
    co_yield NextFrame;
    PauseMenu::Restart();
}

void ResultsScreen::Row(std::string_view label, std::string_view value) {
    GUILayout::BeginHorizontal();
    GUILayout::Label(label);
    GUILayout::FlexibleSpace();
    GUILayout::Label(value);
    GUILayout::EndHorizontal();
}

void ResultsScreen::DrawRows() const {
    GUILayout::Space(kTitleHeight);
    Row("Pearls", std::to_string(CountA));
    Row("Shells", std::to_string(CountB));
    Row("Treasures", std::to_string(CountCD));
    GUILayout::Space(kGroupGap);
    Row("Hits", std::to_string(HitCount));
    // 125 seconds read as 2:05.
    Row("Time", Format("{}:{:02}", ElapsedSeconds / 60, ElapsedSeconds % 60));
    GUILayout::Space(kGroupGap);
    Row("Score", std::to_string(Score));
}

void ResultsScreen::OnGUI() {
    const Color tint = GUI::Tint();
    GUI::SetTint(tint.WithAlpha(BackgroundAlpha));
    GUI::DrawTexture(WholeScreen(), Background);

    GUI::SetTint(tint.WithAlpha(PanelAlpha));
    const Rect panel = Centred(kPanelSize);
    GUI::DrawTexture(panel, PanelTexture);
    const Vector2 titleSize = SizeOf(*TitleTexture);
    GUI::DrawTexture({panel.x, panel.y, titleSize.x, titleSize.y}, TitleTexture);

    GUILayout::BeginArea(panel);
    DrawRows();
    GUILayout::FlexibleSpace();
    if (Finished) {
        // `ImageButton` opens one horizontal group, so an empty one takes its place and the area
        // keeps the same sequence of groups.
        GUILayout::BeginHorizontal();
        GUILayout::EndHorizontal();
    } else if (ImageButton(ContinueTexture)) {
        StartCoroutine(Finish());
    }
    GUILayout::FlexibleSpace();
    GUILayout::EndArea();
    // Put back, or what is drawn after this screen would take on its alpha.
    GUI::SetTint(tint);
}

void LoadingFade::Describe(TypeBuilder<LoadingFade>& type) {
    type.Base<Behaviour>();
    type.Field("Logo", &LoadingFade::Logo);
    type.State("Background", &LoadingFade::Background);
    type.Field("Visible", &LoadingFade::Visible);
    type.Method("Hide", &LoadingFade::Hide);
}

void LoadingFade::Start() {
    // The order matters: `OnLevelWasLoaded` tests `Background`, and `DontDestroyOnLoad` has to
    // come before the load that would remove this object. Another scene must follow this one in
    // the list.
    Background = MakeBlackTexture(*this);
    Scene::DontDestroyOnLoad(GetGameObject());
    Scene::Load(Scene::LoadedIndex() + 1);
}

// Its own scene's load is announced too, but before it has started.
void LoadingFade::OnLevelWasLoaded(int) {
    if (Background) Hide();
}

void LoadingFade::OnGUI() {
    if (!Visible) return;
    const Vector2 size = SizeOf(*Logo);
    GUI::DrawTexture(WholeScreen(), Background);
    // A logo 800 wide is halved on a screen 400 wide, and one 200 wide keeps its size; the height
    // sets no limit.
    GUI::DrawTexture(Centred(size * Mathf::Min(1.0f, WholeScreen().width / size.x)), Logo);
}

}  // namespace game
