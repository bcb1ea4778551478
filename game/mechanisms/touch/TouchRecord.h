#pragma once

#include <memory>

#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace game {

/// One tracked finger. Live records are shared: a target that follows the finger keeps `shared_from_this()`, which
/// stays good after the input manager has let the record go. Positions are screen pixels, times are game time.
class TouchRecord : public std::enable_shared_from_this<TouchRecord> {
public:
    static void Describe(engine::TypeBuilder<TouchRecord>& type);

    TouchRecord() = default;
    /// A touch that starts now.
    explicit TouchRecord(int fingerId);

    int FingerId = 0;
    engine::TouchPhase Phase = engine::TouchPhase::Began;
    engine::Vector2 Position;
    engine::Vector2 PreviousPosition;
    engine::Vector2 StartPosition;
    float StartTime = 0;
    float EndTime = 0;  ///< 0 while the finger is down
    int TapCount = 0;   ///< 2 for the second tap of a double tap; 0 once the touch has become a drag
    engine::Ref<engine::GameObject> Target;

    int get_FingerId() const { return FingerId; }
    void set_FingerId(int fingerId) { FingerId = fingerId; }
    engine::TouchPhase get_Phase() const { return Phase; }
    void set_Phase(engine::TouchPhase phase) { Phase = phase; }
    engine::Vector2 get_Position() const { return Position; }
    void set_Position(engine::Vector2 position) { Position = position; }
    engine::Vector2 get_PreviousPosition() const { return PreviousPosition; }
    void set_PreviousPosition(engine::Vector2 position) { PreviousPosition = position; }
    engine::Vector2 get_StartPosition() const { return StartPosition; }
    void set_StartPosition(engine::Vector2 position) { StartPosition = position; }
    float get_StartTime() const { return StartTime; }
    int get_TapCount() const { return TapCount; }
    void set_TapCount(int tapCount) { TapCount = tapCount; }
    engine::Ref<engine::GameObject> get_Target() const { return Target; }
    void set_Target(engine::Ref<engine::GameObject> target) { Target = target; }
    bool get_IsTap() const { return TapCount > 0; }

    std::shared_ptr<TouchRecord> Clone() const { return std::make_shared<TouchRecord>(*this); }
    /// Copies `Target` too.
    void CopyFrom(const TouchRecord& other) { *this = other; }
};

}  // namespace game
