#pragma once

namespace game {

/// What a walker is doing. Stairs are the brushes of kind 1 and ladders those of kind 2. Up and down are as the walker
/// sees them; in the names of the handlers they are A and B.
enum class WalkerState {
    None = 0,  ///< not yet placed, or a transfer has just ended
    Standing = 1,
    StandingOnLadder = 2,
    Walking = 3,
    OntoLadderUp = 4,
    AlongLadderUp = 5,
    OffLadderUp = 6,
    OntoLadderDown = 7,
    AlongLadderDown = 8,
    OffLadderDown = 9,
    OntoStairsUp = 10,
    AlongStairsUp = 11,
    OffStairsUp = 12,
    OntoStairsDown = 13,
    AlongStairsDown = 14,
    OffStairsDown = 15,
    TransferUp = 16,    ///< from a floor onto the wall that rises from it
    TransferDown = 17,  ///< over an edge onto the face below it
    StandingOnStairs = 18,
    Halted = 19,  ///< another walker is in the way
    PlayingClip = 20,
};

constexpr bool IsStandingState(WalkerState state) {
    return state == WalkerState::Standing || state == WalkerState::StandingOnLadder ||
           state == WalkerState::StandingOnStairs;
}

/// Which way the last step on stairs or a ladder went.
enum class ClimbDirection { Down = 0, Up = 1 };

}  // namespace game
