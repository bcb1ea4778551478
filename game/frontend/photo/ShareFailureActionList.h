#pragma once

#include <string>

#include "game/flow/sequences/ActionListComponent.h"

namespace game {

/// Runs when the share sheet is cancelled or a photo cannot be saved, either of which leaves time stopped. It hears of
/// that by sitting beside the `ShareManager`.
class ShareFailureActionList : public ActionListComponent {
public:
    static void Describe(engine::TypeBuilder<ShareFailureActionList>& type);

    void OnShareFailed(const std::string& /*text*/) { Run(); }
};

}  // namespace game
