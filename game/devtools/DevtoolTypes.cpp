/*
 * Registers the developer tools' components and two exception types with the engine's registry, in
 * one pass of one call per concrete type. The comparers and the event probe name their fields and
 * base in their own `Describe`. A new devtool component needs its header included here and a line
 * in the function below.
 */
#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/devtools/checks/Comparers.h"
#include "game/devtools/checks/EventProbe.h"
#include "game/devtools/checks/Samples.h"
#include "game/devtools/checks/StateCheck.h"
#include "game/devtools/debugging/DebugLevelMenu.h"
#include "game/devtools/debugging/LayoutAids.h"
#include "game/devtools/debugging/Loggers.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/devtools/harness/SceneTestCase.h"
#include "game/devtools/harness/SceneTestDriver.h"
#include "game/devtools/prototypes/PickupScoreCounter.h"
#include "game/devtools/prototypes/PrototypeProps.h"
#include "game/devtools/prototypes/PrototypeScreens.h"
#include "game/devtools/recording/ReplayLevelTest.h"
#include "game/devtools/recording/TouchRecorder.h"

namespace game {

void RegisterDevtoolTypes(engine::TypeRegistry& types) {
    // Debugging
    types.Add<DebugDraw>();
    types.Add<DebugLevelMenu>();
    types.Add<DebugOnlyParent>();
    types.Add<MouseDragMover>();
    types.Add<ObjectSpreader>();
    types.Add<NameLogger>();
    types.Add<MessageLogger>();

    // Recording
    types.Add<TouchRecorder>();
    types.Add<ReplayLevelTest>();

    // Scene tests
    types.Add<SceneTestCase>();
    types.Add<SceneTestDriver>();
    types.Add<StateCheck>();
    // The abstract base `CallbackListener` is not added here; `EventProbe::Describe` names it as
    // the base.
    types.Add<EventProbe>();
    types.Add<SampleCheckTarget>();
    types.Add<SampleThrower>();
    // `TypedComparer` has a pure virtual `Compare` and cannot be created, so the concrete
    // comparers are what is added.
    types.Add<NumberComparer>();
    types.Add<TextComparer>();
    types.Add<DistanceComparer>();
    types.Add<Vector2Comparer>();
    types.Add<Vector3Comparer>();
    types.Add<Vector4Comparer>();
    types.Add<RendererVisibility>();
    // An exception names its base in the call itself, where the components above leave that out.
    types.AddException<StateCheckFailure, engine::Error>();
    types.AddException<SampleTestException, engine::Error>();

    // Prototypes
    types.Add<DelayedDeactivator>();
    types.Add<DelayedActivator>();
    types.Add<ThrowBody>();
    types.Add<FacingBillboard>();
    types.Add<PickupScoreCounter>();
    types.Add<PauseMenu>();
    types.Add<ResultsScreen>();
    types.Add<LoadingFade>();
}

}  // namespace game
