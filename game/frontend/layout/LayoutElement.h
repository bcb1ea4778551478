#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
}

namespace game {

class LayoutTarget;
class ScreenRoot;
class TouchRecord;
class TouchUIElement;

enum class LayoutSizeMode {
    Stretch = 0,     ///< the parent's size less the two margins
    FitContent = 1,  ///< as large as the target and the children with their margins
    Fixed = 2,
};

/// An edge is put on the parent's same edge, inset by that side's margin; the centre ignores the margins.
enum class LayoutAnchorX { Left = 0, Center = 1, Right = 2 };
enum class LayoutAnchorY { Top = 0, Center = 1, Bottom = 2 };

/// A rectangle of the UI tree, measured in reference pixels, which are the UI camera's world units.
class LayoutElement : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LayoutElement>& type);

    LayoutSizeMode WidthMode = LayoutSizeMode::Fixed;
    float Width = 0;
    LayoutSizeMode HeightMode = LayoutSizeMode::Fixed;
    float Height = 0;
    float MarginTop = 0;
    float MarginBottom = 0;
    float MarginLeft = 0;
    float MarginRight = 0;
    LayoutAnchorX HorizontalAnchor = LayoutAnchorX::Left;
    LayoutAnchorY VerticalAnchor = LayoutAnchorY::Top;
    float Alpha = 1;
    float SlideFactor = 1;  ///< for clips to drive and others to read; the layout ignores it

    engine::Ref<ScreenRoot> Root;  ///< the root's own stays unset
    engine::Ref<LayoutElement> Parent;
    std::vector<engine::Ref<LayoutElement>> Children;
    std::vector<engine::Ref<LayoutElement>> SortedChildren;  ///< nearest to the camera first
    bool WidthResolved = false;
    bool HeightResolved = false;
    bool XPlaced = false;
    bool YPlaced = false;
    bool IsLaidOut = false;
    engine::Vector2 AnchorOffset;
    engine::Ref<LayoutTarget> Target;
    engine::Ref<TouchUIElement> TouchElement;
    engine::Vector3 Position;  ///< the world position, cached
    engine::Ref<engine::Animation> Animation;
    bool WasAnimating = false;

    void Awake() override;
    void OnDrawGizmos() override;
    void OnDrawGizmosSelected();

    void BuildTree();
    /// Resolves and applies the subtree, unless it is laid out. One that cannot resolve is logged once and applied as
    /// far as it goes.
    void Layout();
    void ApplyLayout() { Apply(false); }
    /// Asks for another layout while a clip plays anywhere in the subtree, and for one more after it. Answers
    /// `IsLaidOut`.
    bool CheckAnimation();
    void ResetLayout();

    /// A pass answers whether the whole subtree is resolved on its axis.
    virtual bool WidthPass();
    virtual bool HeightPass();
    /// False, leaving the argument alone, while a child's size is unknown.
    virtual bool MeasureWidth(float& width);
    virtual bool MeasureHeight(float& height);
    void PlaceX();
    void PlaceY();

    /// An element's own touch element wins over those below it, and among siblings the nearer one.
    engine::Ref<TouchUIElement> FindTouchTarget(const TouchRecord& touch, float x, float y) const;

    float get_EffectiveAlpha() const;
    engine::Ref<ScreenRoot> get_Root() const { return Root; }
    engine::Ref<LayoutElement> get_Parent() const { return Parent; }
    float get_Left() const { return Position.x - Width / 2; }
    float get_Right() const { return Position.x + Width / 2; }
    float get_Top() const { return Position.y + Height / 2; }
    float get_Bottom() const { return Position.y - Height / 2; }
    engine::Vector3 get_Position() const { return Position; }

    void SetX(float x) { SetPosition(x, Position.y, 0); }
    void SetY(float y) { SetPosition(Position.x, y, 0); }
    /// The layout never changes an object's depth, so `z` is ignored.
    void SetPosition(float x, float y, float z);

    /// 1 when `a` is farther from the camera than `b`, 0 when level with it, else -1.
    static int CompareDepth(const LayoutElement& a, const LayoutElement& b);

private:
    struct Axis;
    static const Axis kHorizontal;
    static const Axis kVertical;

    bool Pass(const Axis& axis);
    bool Measure(const Axis& axis, float& size);
    bool IsResolved() const { return WidthResolved && HeightResolved && XPlaced && YPlaced; }
    int CountResolvedFlags() const;
    /// Marks the subtree as laid out, and answers its first element that is not resolved.
    const LayoutElement* GiveUp();
    /// `carried`: an ancestor has just moved and taken this transform along.
    void Apply(bool carried);
    engine::Vector2 AnchoredPosition() const;
    void MoveTo(engine::Vector2 position);

    bool reportedUnresolved_ = false;
};

}  // namespace game
