#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LayoutElement;

/// Points at new content with particles and a badge, until the player dismisses it for this version.
class NewContentNotice : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NewContentNotice>& type);

    engine::Ref<engine::ParticleSystem> Particles;
    bool IsHidden = false;             ///< while it is, the operations below do nothing
    std::string PreferenceKey;         ///< where the dismissed version is kept; empty for nowhere
    engine::Ref<LayoutElement> Badge;  ///< optional
    bool RequireChapterOne = true;
    std::string CurrentVersion = "1.0.0";  ///< major.minor[.build[.revision]]

    void Start() override;
    void ShowParticles();
    void StopParticles();
    void ShowBadge();
    void Dismiss();

private:
    bool WasDismissed() const;
    void SetBadgeAlpha(float alpha);
};

}  // namespace game
