/*
 * Decides at the start whether the new-content notice is hidden, and from then on lets its
 * particles and badge act only while it is not. Start compares the stored dismissal with the
 * current version and checks the chapter-one requirement. Dismiss hides the notice at once and
 * stores the build tag for later starts to compare.
 */
#include "game/frontend/menus/NewContentNotice.h"

#include <optional>
#include <vector>

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/storage/StorageFacade.h"
#include "game/flow/support/ResourceText.h"
#include "game/frontend/layout/LayoutElement.h"

namespace game {

using namespace engine;

namespace {

/// A marker that is this number instead of a version says nothing about the current one.
constexpr int kFlagMarker = 1;
constexpr int kFewestVersionParts = 2;
constexpr int kMostVersionParts = 4;

/// The numbers compare one by one; so 1.2 is lower than 1.2.0.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> version;
    for (const std::string& part : Text::Split(text, '.')) {
        const std::optional<int> number = Text::ParseInt(Text::Trim(part));
        // One bad part rejects the whole text: both "1.x" and "1.-2" give no version.
        if (!number || *number < 0) return std::nullopt;
        version.push_back(*number);
    }
    if (Count(version) < kFewestVersionParts || Count(version) > kMostVersionParts) return std::nullopt;
    return version;
}

}  // namespace

void NewContentNotice::Describe(TypeBuilder<NewContentNotice>& type) {
    type.Base<Behaviour>();
    type.Field("Particles", &NewContentNotice::Particles);
    type.State("IsHidden", &NewContentNotice::IsHidden);
    type.Field("PreferenceKey", &NewContentNotice::PreferenceKey);
    type.Field("Badge", &NewContentNotice::Badge);
    type.Field("RequireChapterOne", &NewContentNotice::RequireChapterOne);
    type.Field("CurrentVersion", &NewContentNotice::CurrentVersion);
    type.Method("ShowParticles", &NewContentNotice::ShowParticles);
    type.Method("StopParticles", &NewContentNotice::StopParticles);
    type.Method("ShowBadge", &NewContentNotice::ShowBadge);
    type.Method("Dismiss", &NewContentNotice::Dismiss);
}

void NewContentNotice::Start() {
    const bool tooEarly = RequireChapterOne && !LevelRegistry::get_Instance().IsChapterOneCompleted();
    // WasDismissed is called first, so a malformed CurrentVersion is logged even when chapter one
    // is still unfinished.
    IsHidden = WasDismissed() || tooEarly;
}

bool NewContentNotice::WasDismissed() const {
    const auto current = ParseVersion(CurrentVersion);
    if (!current) Log::Error(Format("CurrentVersion \"{}\" is not a version", CurrentVersion), this);
    if (PreferenceKey.empty() || !StorageFacade::HasKey(PreferenceKey)) return false;
    if (StorageFacade::GetInt(PreferenceKey) == kFlagMarker) return false;

    const auto dismissed = ParseVersion(StorageFacade::GetString(PreferenceKey));
    // A dismissal at 1.3.0 covers 1.2.5 but not 1.4.0. An empty optional ranks below a filled one,
    // so if CurrentVersion cannot be parsed, a readable dismissal still hides the notice.
    return dismissed && dismissed >= current;
}

void NewContentNotice::ShowParticles() {
    if (!IsHidden) Particles->Play();
}

void NewContentNotice::StopParticles() {
    if (!IsHidden) Particles->Stop();
}

void NewContentNotice::ShowBadge() {
    if (!IsHidden) SetBadgeAlpha(1);
}

void NewContentNotice::Dismiss() {
    if (IsHidden) return;
    IsHidden = true;
    // Stops the particles directly, because StopParticles does nothing once IsHidden is set.
    Particles->Stop();
    // The tag has to parse as a version no lower than CurrentVersion for the notice to stay hidden
    // at the next start.
    if (!PreferenceKey.empty()) StorageFacade::SetString(PreferenceKey, ResourceText::get_BuildTag());
    SetBadgeAlpha(0);
}

void NewContentNotice::SetBadgeAlpha(float alpha) {
    if (!Badge) return;
    Badge->Alpha = alpha;
    Badge->IsLaidOut = false;  // or it would not show until some clip plays
}

}  // namespace game
