/*
 * Describes a touch record's fields to the engine by name and stamps a new touch with its start
 * time.
 */
#include "game/mechanisms/touch/TouchRecord.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void TouchRecord::Describe(TypeBuilder<TouchRecord>& type) {
    type.Field("FingerId", &TouchRecord::FingerId);
    type.Field("Phase", &TouchRecord::Phase);
    type.Field("Position", &TouchRecord::Position);
    type.Field("PreviousPosition", &TouchRecord::PreviousPosition);
    type.Field("StartPosition", &TouchRecord::StartPosition);
    type.Field("StartTime", &TouchRecord::StartTime);
    type.Field("EndTime", &TouchRecord::EndTime);
    type.Field("TapCount", &TouchRecord::TapCount);
    type.Field("Target", &TouchRecord::Target);
    type.Property("IsTap", &TouchRecord::get_IsTap);
}

// Positions, `TapCount` and `Target` keep their defaults here, so the creator fills them in.
// `EndTime` stays 0, which marks the finger as down.
TouchRecord::TouchRecord(int fingerId) : FingerId(fingerId), StartTime(Time::Now()) {}

}  // namespace game
