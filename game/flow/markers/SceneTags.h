#pragma once

#include <vector>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// A component that only marks its object, so that it can be found by type.
template <class Self>
class SceneTag : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Self>& type) { type.template Base<engine::Behaviour>(); }
};

class BackdropTag : public SceneTag<BackdropTag> {};
class BeaconTag : public SceneTag<BeaconTag> {};
class BridgeTag : public SceneTag<BridgeTag> {};
class DeckTag : public SceneTag<DeckTag> {};
class DoorTag : public SceneTag<DoorTag> {};
class EntranceTag : public SceneTag<EntranceTag> {};
class ExitTag : public SceneTag<ExitTag> {};
class HandleTag : public SceneTag<HandleTag> {};
class HintTag : public SceneTag<HintTag> {};
class LampTag : public SceneTag<LampTag> {};
class MachineTag : public SceneTag<MachineTag> {};
class PierTag : public SceneTag<PierTag> {};
class PivotTag : public SceneTag<PivotTag> {};
class RoofTag : public SceneTag<RoofTag> {};
class SceneryTag : public SceneTag<SceneryTag> {};
class TowerTag : public SceneTag<TowerTag> {};
class WaterTag : public SceneTag<WaterTag> {};

// Plain records for authoring tools; the game reads none of them.
struct BrushRecord {};
struct CameraRecord {};
struct ClipRecord {};
struct HandleRecord {};
struct LightRecord {};
struct LinkRecord {};
struct MoverRecord {};
struct RegionRecord {};
struct SoundRecord {};
struct WalkerRecord {};
struct PointListRecord {
    std::vector<engine::Vector3> Points;
};

}  // namespace game
