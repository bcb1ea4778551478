#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Something for a state check to look at: one field and one property.
class SampleCheckTarget : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SampleCheckTarget>& type);

    float Value = 3;

    float get_Amount() const { return amount_; }
    void set_Amount(float amount) { amount_ = amount; }

private:
    float amount_ = 0;
};

struct SampleTestException : engine::Error {
    SampleTestException() : Error("thrown on purpose") {}
};

/// Throws when it starts.
class SampleThrower : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SampleThrower>& type);

    void Throw() { throw SampleTestException(); }

    void Start() override { Throw(); }
};

}  // namespace game
