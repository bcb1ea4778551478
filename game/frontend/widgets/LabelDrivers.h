#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class ActionListComponent;
class LocalizedTextLabel;
class LookAtPlayer;

/// Gives a label the game's name at start.
class StartLocalizedText : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<StartLocalizedText>& type);

    engine::Ref<LocalizedTextLabel> Label;

    void Start() override;
};

/// Shows the build tag on its object's label.
class BuildTagLabel : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<BuildTagLabel>& type);

    std::string Prefix;

    void Start() override;
};

/// Shows a list of texts one after another, as scripted steps ask for them.
class TextCycler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TextCycler>& type);

    std::vector<std::string> Keys;
    engine::Ref<LocalizedTextLabel> Label;
    int Index = 0;
    bool ResetOnStart = false;
    engine::Ref<ActionListComponent> NextActions;    ///< run while keys remain; calls `ShowNext`
    engine::Ref<ActionListComponent> FinishActions;  ///< run after the last key
    engine::Ref<LookAtPlayer> Head;

    void Start() override;
    void ResetToFirst();
    void Restart() { ResetToFirst(); }
    /// After the last key, that one stays.
    void ShowNext();
    void Advance();

private:
    bool HasNext() const { return Index < engine::Count(Keys) - 1; }
};

}  // namespace game
