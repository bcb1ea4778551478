/*
 * Feeds text to localized labels: the game's name and a build tag are set once at the start, while
 * the cycler steps through a list of keys on request. Its Advance only picks the action list to
 * run, and ShowNext is what moves the index.
 */
#include "game/frontend/widgets/LabelDrivers.h"

#include "engine/Scripting.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/support/ResourceText.h"
#include "game/frontend/localization/LocalizationTable.h"
#include "game/frontend/widgets/LocalizedTextLabel.h"
#include "game/navigation/creatures/LookAtPlayer.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kGameNameKey = "<game.name>";

}  // namespace

void StartLocalizedText::Describe(TypeBuilder<StartLocalizedText>& type) {
    type.Base<Behaviour>();
    type.Field("Label", &StartLocalizedText::Label);
}

void StartLocalizedText::Start() {
    if (Label) Label->SetKey(LocalizationTable::get_Instance().Lookup(kGameNameKey));
}

void BuildTagLabel::Describe(TypeBuilder<BuildTagLabel>& type) {
    type.Base<Behaviour>();
    type.Field("Prefix", &BuildTagLabel::Prefix);
}

// The label must sit on the same object as this behaviour.
void BuildTagLabel::Start() { GetComponent<LocalizedTextLabel>()->SetKey(Prefix + ResourceText::get_BuildTag()); }

void TextCycler::Describe(TypeBuilder<TextCycler>& type) {
    type.Base<Behaviour>();
    type.Field("Keys", &TextCycler::Keys);
    type.Field("Label", &TextCycler::Label);
    type.Field("Index", &TextCycler::Index);
    type.Field("ResetOnStart", &TextCycler::ResetOnStart);
    type.Field("NextActions", &TextCycler::NextActions);
    type.Field("FinishActions", &TextCycler::FinishActions);
    type.State("Head", &TextCycler::Head);
    type.Method("ResetToFirst", &TextCycler::ResetToFirst);
    type.Method("Restart", &TextCycler::Restart);
    type.Method("ShowNext", &TextCycler::ShowNext);
    type.Method("Advance", &TextCycler::Advance);
}

void TextCycler::Start() {
    // Without the reset, Index keeps its configured value and the label is left alone.
    if (ResetOnStart) ResetToFirst();
    Head = Scene::FindObjectOfType<LookAtPlayer>();
}

void TextCycler::ResetToFirst() {
    Index = 0;
    Label->SetKeyAndRefresh(At(Keys, Index));
}

void TextCycler::ShowNext() {
    // The index moves before the read, so from 0 the second key is shown. With no next key, both
    // index and label stay.
    if (HasNext()) Label->SetKeyAndRefresh(At(Keys, ++Index));
}

void TextCycler::Advance() {
    if (HasNext()) {
        NextActions->Run();
        return;
    }
    // Index is not changed here, so another call at the last key runs the finish actions again.
    FinishActions->Run();
    if (Head) StartCoroutine(Head->Run());
}

}  // namespace game
