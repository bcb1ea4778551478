#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class LocalizedTextLabel;
enum class LevelId;

/// Shows a level's number and title; each chapter has labels of its own.
class LevelTitleCard : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelTitleCard>& type);

    engine::Ref<LocalizedTextLabel> ChapterLabel;
    engine::Ref<LocalizedTextLabel> TitleLabel;
    engine::Ref<LocalizedTextLabel> SubtitleLabel;
    engine::Ref<LocalizedTextLabel> SecondChapterLabel;
    engine::Ref<LocalizedTextLabel> SecondTitleLabel;

    /// Shows the loaded scene, when that is a level.
    void Start() override;
    void ShowLevel(LevelId level);
};

}  // namespace game
