/*
 * Plays the number at `Index` as a note of the instrument in `Prefix`, then moves on by one and
 * wraps at the end.
 */
#include "game/presentation/sound/NumberedSoundEvent.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/presentation/sound/NoteTableRegistry.h"

namespace game {

using namespace engine;

void NumberedSoundEvent::Describe(TypeBuilder<NumberedSoundEvent>& type) {
    type.Base<Behaviour>();
    type.Field("Prefix", &NumberedSoundEvent::Prefix);
    type.Field("Numbers", &NumberedSoundEvent::Numbers);
    type.State("Index", &NumberedSoundEvent::Index);
    type.Method("Post", &NumberedSoundEvent::Post);
}

void NumberedSoundEvent::Post() {
    // A negative `Index` mutes the melody. Without audio the position does not move either, so no
    // note is lost.
    if (Index < 0 || !Audio::IsAvailable()) return;
    Audio::Play(NoteTableRegistry::NoteEvent(Prefix, At(Numbers, Index)), GetGameObject());
    // With three numbers, index 2 is followed by (2 + 1) % 3 = 0.
    Index = (Index + 1) % Count(Numbers);
}

}  // namespace game
