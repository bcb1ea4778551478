#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/level/LevelId.h"

namespace game {

class LevelTitleCard;

/// A menu's way into the chosen level. Once one has started, the next launch opens in a menu, not at a checkpoint.
class LevelPortal : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelPortal>& type);

    LevelId Target = LevelId::None;
    engine::Ref<LevelTitleCard> TitleCard;

    void Enter();
    void LoadTarget();
    void SetLevel(LevelId id);

    void Start() override;
};

}  // namespace game
