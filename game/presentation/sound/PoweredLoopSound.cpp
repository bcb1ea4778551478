/*
 * Each link asks up its chain of parents every frame whether it has power, so nothing has to be
 * pushed down when a switch changes. `Level` then climbs to 1 or falls to 0 at its own rate, and
 * feeds both the hum's parameter and the materials.
 */
#include "game/presentation/sound/PoweredLoopSound.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/assets/Material.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view PowerParameter = "Power";
constexpr std::string_view PowerLevelProperty = EffectAmountProperty;
constexpr float kLiveLevel = 0.5f;  // a driven link gives power above this

}  // namespace

void PoweredLoopSound::Describe(TypeBuilder<PoweredLoopSound>& type) {
    type.Base<Behaviour>();
    type.Field("RiseRate", &PoweredLoopSound::RiseRate);
    type.Field("FallRate", &PoweredLoopSound::FallRate);
    type.Field("On", &PoweredLoopSound::On);
    type.Field("Level", &PoweredLoopSound::Level);
    type.Field("Parent", &PoweredLoopSound::Parent);
    type.Field("Materials", &PoweredLoopSound::Materials);
    type.Field("Silent", &PoweredLoopSound::Silent);
    type.Field("Volume", &PoweredLoopSound::Volume);
    type.Field("Driven", &PoweredLoopSound::Driven);
    type.Property("IsPowered", &PoweredLoopSound::IsPowered);
    type.Property("IsActive", &PoweredLoopSound::IsActive);
    type.Method("SwitchOn", &PoweredLoopSound::SwitchOn);
    type.Method("SwitchOff", &PoweredLoopSound::SwitchOff);
    type.Method("Unlink", &PoweredLoopSound::Unlink);
    type.Method("Silence", &PoweredLoopSound::Silence);
    type.Method("Unsilence", &PoweredLoopSound::Unsilence);
}

// Climbs the chain by calling `IsActive` on the parent, which comes back here for a link that is
// not driven. The guard turns a ring of parents into an exception instead of endless recursion.
bool PoweredLoopSound::IsPowered() const {
    const RecursionGuard guard;
    return On && (!Parent || Parent->IsActive());
}

// A driven link answers from its level, so its children follow with a delay. Falling from 1 at 8
// per second, it cuts them off after about 0.06 seconds, when the level has come down to 0.5.
bool PoweredLoopSound::IsActive() const { return Driven ? Level > kLiveLevel : IsPowered(); }

// The flag keeps `Update` from starting the loop again after the stop.
void PoweredLoopSound::Silence() {
    Silent = true;
    if (Audio::IsActive(LoopEvent, GetGameObject())) Audio::Stop(LoopEvent, GetGameObject());
}

void PoweredLoopSound::Update() {
    if (!IsPowered()) {
        // The limits here and below keep the level within 0 to 1 however long a frame is. At the
        // default rate of 8, a full swing takes 0.125 seconds.
        if (Level > 0) Level = Mathf::Max(Level - Time::Delta() * FallRate, 0.0f);
    } else if (Level < 1) {
        Level = Mathf::Min(Level + Time::Delta() * RiseRate, 1.0f);
    }

    if (!Silent) {
        // The link's own switch starts the loop, even while a parent is off; the hum then runs
        // with a parameter that falls to 0. Switching off does not stop the loop, which just
        // follows the level down.
        if (On && !Audio::IsActive(LoopEvent, GetGameObject())) Audio::Play(LoopEvent, GetGameObject());
        Audio::SetParameter(LoopEvent, PowerParameter, Level * Volume, GetGameObject());
    }
    // The glow follows the level even while the link is silent.
    for (const Ref<MaterialInstance>& instance : Materials) {
        instance->get_Material()->SetFloat(PowerLevelProperty, Level);
    }
}

}  // namespace game
