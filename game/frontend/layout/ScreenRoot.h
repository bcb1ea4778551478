#pragma once

#include <string>
#include <vector>

#include "game/frontend/layout/LayoutElement.h"

namespace engine {
class Camera;
}

namespace game {

/// The top of the UI tree: fits a reference resolution to the screen, keeps the tree laid out, and sets how far from a
/// tile a tap may land.
class ScreenRoot : public LayoutElement {
public:
    struct ReferenceResolution {
        static void Describe(engine::TypeBuilder<ReferenceResolution>& type);

        int Width = 0;
        int Height = 0;
        std::string Name;

        float get_Aspect() const { return static_cast<float>(Width) / static_cast<float>(Height); }
    };

    /// The object that carries the root and the `UIHitTester`.
    static constexpr const char* kObjectName = "UIRoot";
    /// A child whose camera only serves to preview the UI; the root's own takes over from it.
    static constexpr const char* kPreviewCameraName = "PreviewCamera";

    static void Describe(engine::TypeBuilder<ScreenRoot>& type);

    std::vector<engine::Ref<engine::Transform>> ReparentObjects;
    std::vector<engine::Ref<engine::Transform>> ReparentTargets;  ///< the new parents, by index
    std::vector<ReferenceResolution> ReferenceResolutions;        ///< empty until the root has fitted itself
    int Scale = 1;                                                ///< whole screen pixels to a reference pixel
    engine::Ref<engine::Camera> UICamera;

    /// The root on the object named `kObjectName`; null in a scene without one.
    static engine::Ref<ScreenRoot> Find();
    /// The screen is wider than three inches.
    static bool IsTablet();
    static int get_ScreenWidth();
    static int get_ScreenHeight();

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Fits the root to the screen. Only the first call counts, so anyone may make it before reading `Width` or
    /// `Scale`.
    void Resize();
    void ApplyScreenSize(float width, float height);
    /// Fits and lays out the whole tree anew, for a screen of that size.
    void Relayout(float width, float height);

    engine::Ref<engine::Camera> GetUICamera();
    engine::Vector2 ScreenToWorld(const engine::Vector3& screenPoint);
    int get_Scale() const { return Scale; }

private:
    const ReferenceResolution& NearestResolution(float aspect) const;
    void FollowZoomWithPickRadius();
};

}  // namespace game
