/*
 * Turns a level into localization keys and hands them to labels, which look up the texts
 * themselves. Start derives the level from the loaded scene's name and passes it to ShowLevel,
 * which asks LevelRegistry for the chapter number and fills one of two sets of labels.
 */
#include "game/frontend/widgets/LevelTitleCard.h"

#include <cctype>

#include "engine/Scripting.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/frontend/widgets/LocalizedTextLabel.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kChapterKey = "<harbour.{}>";
constexpr const char* kSecondChapterKey = "<reach.{}>";
constexpr const char* kTitleKey = "<level.{}.title>";
constexpr const char* kSubtitleKey = "<level.{}.subtitle>";

// Title and subtitle keys spell the level in lower case, so an enum name Pier would become pier in
// them.
std::string LowerCaseName(LevelId level) {
    std::string name = EnumName(level);
    // tolower is undefined for negative values other than EOF, and char may be signed, hence the
    // detour through unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

void ShowIfActive(LocalizedTextLabel& label, const std::string& key) {
    // A label on an inactive object keeps its old key, and activating it later does not bring the
    // new one.
    if (label.GetGameObject().IsActiveInHierarchy()) label.SetKey(key);
}

}  // namespace

void LevelTitleCard::Describe(TypeBuilder<LevelTitleCard>& type) {
    type.Base<Behaviour>();
    type.Field("ChapterLabel", &LevelTitleCard::ChapterLabel);
    type.Field("TitleLabel", &LevelTitleCard::TitleLabel);
    type.Field("SubtitleLabel", &LevelTitleCard::SubtitleLabel);
    type.Field("SecondChapterLabel", &LevelTitleCard::SecondChapterLabel);
    type.Field("SecondTitleLabel", &LevelTitleCard::SecondTitleLabel);
}

void LevelTitleCard::Start() {
    const LevelId level = LevelRegistry::LevelIdFromSceneName(Scene::LoadedName());
    if (level != LevelId::None) ShowLevel(level);
}

void LevelTitleCard::ShowLevel(LevelId level) {
    const LevelRegistry& registry = LevelRegistry::get_Instance();
    const int number = registry.GetChapterNumber(level);
    const std::string name = LowerCaseName(level);
    // The second chapter has no subtitle, and its labels take their keys even while their objects
    // are inactive.
    if (registry.IsSecondChapter(level)) {
        SecondChapterLabel->SetKey(Format(kSecondChapterKey, number));
        SecondTitleLabel->SetKey(Format(kTitleKey, name));
        return;
    }
    ShowIfActive(*ChapterLabel, Format(kChapterKey, number));
    ShowIfActive(*TitleLabel, Format(kTitleKey, name));
    ShowIfActive(*SubtitleLabel, Format(kSubtitleKey, name));
}

}  // namespace game
