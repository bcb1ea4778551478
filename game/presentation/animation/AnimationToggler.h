#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class Renderer;
}  // namespace engine

namespace game {

enum class ToggleState { Idle = 0, Looping = 1, Opening = 2, ClosingFirst = 3, ClosingSecond = 4 };

/// Opens with one clip, loops a second, and closes with two more. What it shows is hidden until it first opens.
class AnimationToggler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AnimationToggler>& type);

    static constexpr std::string_view kOpeningClip = "Open";
    static constexpr std::string_view kLoopClip = "Loop";
    static constexpr std::string_view kFirstClosingClip = "CloseFirst";
    static constexpr std::string_view kSecondClosingClip = "CloseSecond";

    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Renderer> ChildRenderer;
    ToggleState PlayedState = ToggleState::Idle;  ///< the state whose clip was started last
    ToggleState State = ToggleState::Idle;

    void Open() { State = ToggleState::Opening; }
    void Close() { State = ToggleState::ClosingFirst; }

    void Start() override;
    void Update() override;

private:
    void PlayIfChanged(std::string_view clip);
    void PlayThen(std::string_view clip, ToggleState next);
};

}  // namespace game
