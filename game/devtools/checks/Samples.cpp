/*
 * Registers two sample behaviours by name: one gives a check a plain field and a property backed
 * by accessors, the other a method that throws.
 */
#include "game/devtools/checks/Samples.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void SampleCheckTarget::Describe(TypeBuilder<SampleCheckTarget>& type) {
    type.Base<Behaviour>();
    type.Field("Value", &SampleCheckTarget::Value);
    type.Property("Amount", &SampleCheckTarget::get_Amount, &SampleCheckTarget::set_Amount);
}

void SampleThrower::Describe(TypeBuilder<SampleThrower>& type) {
    type.Base<Behaviour>();
    type.Method("Throw", &SampleThrower::Throw);
}

}  // namespace game
