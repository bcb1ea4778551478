/*
 * Hands the scene's table text and font sets to the shared LocalizationTable, in the language of
 * the device. Start runs in the kStartFirst phase; if texts are loaded already, they stay as they
 * are.
 */
#include "game/frontend/localization/LocalizationLoader.h"

#include "engine/Scripting.h"
#include "engine/scene/content/Asset.h"
#include "game/PhaseOrder.h"
#include "game/frontend/localization/LocalizationTable.h"

namespace game {

using namespace engine;

void LocalizationLoader::Describe(TypeBuilder<LocalizationLoader>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartFirst);
    type.Field("TableText", &LocalizationLoader::TableText);
    type.Field("FontSets", &LocalizationLoader::FontSets);
}

void LocalizationLoader::Start() { LocalizationTable::get_Instance().InitForDeviceLanguage(TableText, FontSets); }

}  // namespace game
