/*
 * Adds the frontend's types to a type registry supplied by the caller, in a single function
 * grouped by area. It keeps no state of its own and does nothing until it is called.
 */
#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/frontend/analytics/AnalyticsComponents.h"
#include "game/frontend/analytics/AnalyticsService.h"
#include "game/frontend/analytics/TriggerHook.h"
#include "game/frontend/layout/LayoutElement.h"
#include "game/frontend/layout/LayoutSupport.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/localization/LanguageVariants.h"
#include "game/frontend/localization/LocalizationLoader.h"
#include "game/frontend/menus/HubLevelEntry.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/frontend/menus/IdleHint.h"
#include "game/frontend/menus/LevelSelectEntry.h"
#include "game/frontend/menus/MenuLinks.h"
#include "game/frontend/menus/NewContentNotice.h"
#include "game/frontend/menus/SecondChapterPanel.h"
#include "game/frontend/photo/PhotoModeController.h"
#include "game/frontend/photo/ScreenshotService.h"
#include "game/frontend/photo/ShareFailureActionList.h"
#include "game/frontend/photo/ShareManager.h"
#include "game/frontend/widgets/LabelDrivers.h"
#include "game/frontend/widgets/LevelTitleCard.h"
#include "game/frontend/widgets/LocalizedTextLabel.h"
#include "game/frontend/widgets/SpriteAtlas.h"
#include "game/frontend/widgets/ToggleButton.h"
#include "game/frontend/widgets/TouchButton.h"
#include "game/frontend/widgets/TouchUIElement.h"
#include "game/frontend/widgets/UIHitTester.h"
#include "game/frontend/widgets/UISprite.h"

namespace game {

// The type is given as a template argument, so a new component needs both its header above and a
// line here. Nothing in this function finds types by itself: a component left out still compiles
// but is not added by this call. The headings only sort the lines for the reader.
void RegisterFrontendTypes(engine::TypeRegistry& types) {
    // Localization
    types.Add<LanguageVariantSelector>();
    // Not every type has a header of its own name; some share one with related types, so search
    // the included headers for the declaration.
    types.Add<AnimationBlendController>();
    types.Add<LocalizationLoader>();

    // Analytics
    types.Add<CrashReporterStarter>();
    // AnalyticsComponents.h declares this type together with CrashReporterStarter and
    // NamedEventLogger. Each still needs its own line, as including a header registers nothing.
    types.Add<ConversionTracker>();
    types.Add<NamedEventLogger>();
    // The AnalyticsBackend classes do not appear here: they are plain C++ classes without a
    // Describe method, not components.
    types.Add<AnalyticsService>();
    types.Add<TriggerHook>();

    // Layout
    types.Add<LayoutElement>();
    types.Add<EdgeAnchor>();
    types.Add<RowLayout>();
    types.Add<ButtonBinding>();
    types.Add<LayoutMarker>();
    types.Add<ScreenRoot>();

    // Widgets
    types.Add<SpriteAtlas>();
    types.Add<UISprite>();
    types.Add<LocalizedTextLabel>();
    types.Add<StartLocalizedText>();
    types.Add<BuildTagLabel>();
    types.Add<TextCycler>();
    types.Add<LevelTitleCard>();
    types.Add<TouchUIElement>();
    types.Add<TouchButton>();
    types.Add<ToggleButton>();
    types.Add<UIHitTester>();

    // Photo mode
    types.Add<PhotoModeController>();
    types.Add<ScreenshotService>();
    types.Add<ShareManager>();
    types.Add<ShareFailureActionList>();

    // Menus
    types.Add<AngleSetting>();
    types.Add<HubMenuController>();
    types.Add<HubLevelEntry>();
    types.Add<SecondChapterPanel>();
    types.Add<LevelSelectEntry>();
    // LevelLoadButton is added separately from LevelSelectEntry; adding one type does not add
    // another that is used beside it.
    types.Add<LevelLoadButton>();
    types.Add<UrlLink>();
    types.Add<NewContentNotice>();
    types.Add<IdleHint>();
}

}  // namespace game
