/*
 * Both behaviours work out a position from other transforms anew in each Update and carry nothing
 * over between frames.
 */
#include "game/mechanisms/followers/HeightFollowers.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWeightRestHeight = 2;

}  // namespace

void GroundPointUnderParent::Describe(TypeBuilder<GroundPointUnderParent>& type) { type.Base<Behaviour>(); }

// Takes x and z from the parent's world position as well, so a parent is required.
void GroundPointUnderParent::Update() { GetTransform().SetPosition(GetTransform().Parent()->Position().WithY(0)); }

void CounterweightLift::Describe(TypeBuilder<CounterweightLift>& type) {
    type.Base<Behaviour>();
    type.Field("Objects", &CounterweightLift::Objects);
}

void CounterweightLift::Update() {
    float height = 0;
    // Objects at local heights 0.5 and 1 add 1.5 + 1 = 2.5; one above 2 takes its excess off the
    // sum again.
    for (const Ref<Transform>& object : Objects) height += kWeightRestHeight - object->LocalPosition().y;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition().WithY(height));
}

}  // namespace game
