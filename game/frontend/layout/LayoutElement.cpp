/*
 * Works out the sizes and positions of a tree of rectangles, then moves the objects to match.
 * BuildTree links the tree and has to run first. Layout then repeats a width pass and a height
 * pass, which set four flags on each element, until everything is settled or a round gains
 * nothing. Applying goes from parent to child, because a child's place is computed from its
 * parent's cached Position. ResetLayout clears all the flags for a fresh start, whereas
 * CheckAnimation clears only IsLaidOut, which is enough to let Layout run again.
 */
#include "game/frontend/layout/LayoutElement.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Gizmos.h"
#include "game/frontend/layout/LayoutTarget.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/widgets/TouchUIElement.h"

namespace game {

using namespace engine;

/// The members that differ between the width's steps and the height's.
struct LayoutElement::Axis {
    LayoutSizeMode LayoutElement::*mode;
    float LayoutElement::*size;
    float LayoutElement::*nearMargin;
    float LayoutElement::*farMargin;
    bool LayoutElement::*resolved;
    bool LayoutElement::*placed;
    float Vector2::*coordinate;
    // The passes and measures are virtual, and a call through a member pointer still reaches a
    // subclass's override.
    bool (LayoutElement::*pass)();
    bool (LayoutElement::*measure)(float&);
    void (LayoutElement::*place)();
};

const LayoutElement::Axis LayoutElement::kHorizontal{&LayoutElement::WidthMode,
                                                     &LayoutElement::Width,
                                                     &LayoutElement::MarginLeft,
                                                     &LayoutElement::MarginRight,
                                                     &LayoutElement::WidthResolved,
                                                     &LayoutElement::XPlaced,
                                                     &Vector2::x,
                                                     &LayoutElement::WidthPass,
                                                     &LayoutElement::MeasureWidth,
                                                     &LayoutElement::PlaceX};

// Which margin counts as near makes no difference to the result, since the shared steps use only
// the sum of the two.
const LayoutElement::Axis LayoutElement::kVertical{&LayoutElement::HeightMode,
                                                   &LayoutElement::Height,
                                                   &LayoutElement::MarginTop,
                                                   &LayoutElement::MarginBottom,
                                                   &LayoutElement::HeightResolved,
                                                   &LayoutElement::YPlaced,
                                                   &Vector2::y,
                                                   &LayoutElement::HeightPass,
                                                   &LayoutElement::MeasureHeight,
                                                   &LayoutElement::PlaceY};

namespace {

void DrawOutline(const LayoutElement& element, Color colour) {
    // Reads the transform and not the cached Position, which is not filled in before Awake.
    const Vector3 centre = element.GetTransform().Position();
    const float x = element.Width / 2;
    const float y = element.Height / 2;
    const Vector3 corners[] = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    Gizmos::SetColor(colour);
    // The remainder closes the outline by joining corner 3 to corner 0.
    for (int i = 0; i < 4; ++i) Gizmos::DrawLine(centre + corners[i], centre + corners[(i + 1) % 4]);
}

}  // namespace

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<Behaviour>();
    type.Field("WidthMode", &LayoutElement::WidthMode);
    type.Field("Width", &LayoutElement::Width);
    type.Field("HeightMode", &LayoutElement::HeightMode);
    type.Field("Height", &LayoutElement::Height);
    type.Field("MarginTop", &LayoutElement::MarginTop);
    type.Field("MarginBottom", &LayoutElement::MarginBottom);
    type.Field("MarginLeft", &LayoutElement::MarginLeft);
    type.Field("MarginRight", &LayoutElement::MarginRight);
    type.Field("HorizontalAnchor", &LayoutElement::HorizontalAnchor);
    type.Field("VerticalAnchor", &LayoutElement::VerticalAnchor);
    type.Field("Alpha", &LayoutElement::Alpha);
    type.Field("SlideFactor", &LayoutElement::SlideFactor);
    type.State("Root", &LayoutElement::Root);
    type.State("Parent", &LayoutElement::Parent);
    type.State("Children", &LayoutElement::Children);
    type.State("SortedChildren", &LayoutElement::SortedChildren);
    type.State("WidthResolved", &LayoutElement::WidthResolved);
    type.State("HeightResolved", &LayoutElement::HeightResolved);
    type.State("XPlaced", &LayoutElement::XPlaced);
    type.State("YPlaced", &LayoutElement::YPlaced);
    type.State("IsLaidOut", &LayoutElement::IsLaidOut);
    type.State("AnchorOffset", &LayoutElement::AnchorOffset);
    type.State("Target", &LayoutElement::Target);
    type.State("TouchElement", &LayoutElement::TouchElement);
    type.State("Position", &LayoutElement::Position);
    type.State("Animation", &LayoutElement::Animation);
    type.State("WasAnimating", &LayoutElement::WasAnimating);
    type.Property("EffectiveAlpha", &LayoutElement::get_EffectiveAlpha);
    type.Property("Left", &LayoutElement::get_Left);
    type.Property("Right", &LayoutElement::get_Right);
    type.Property("Top", &LayoutElement::get_Top);
    type.Property("Bottom", &LayoutElement::get_Bottom);
    type.Method("BuildTree", &LayoutElement::BuildTree);
    type.Method("Layout", &LayoutElement::Layout);
    type.Method("ApplyLayout", &LayoutElement::ApplyLayout);
    type.Method("CheckAnimation", &LayoutElement::CheckAnimation);
    type.Method("ResetLayout", &LayoutElement::ResetLayout);
    type.Method("WidthPass", &LayoutElement::WidthPass);
    type.Method("HeightPass", &LayoutElement::HeightPass);
    type.Method("PlaceX", &LayoutElement::PlaceX);
    type.Method("PlaceY", &LayoutElement::PlaceY);
    type.Method("OnDrawGizmosSelected", &LayoutElement::OnDrawGizmosSelected);
}

void LayoutElement::Awake() {
    TouchElement = GetComponent<TouchUIElement>();
    Animation = GetComponent<engine::Animation>();
    // The edges are computed from this copy, not from the transform. ResetLayout reads it again,
    // and MoveTo keeps the two equal.
    Position = GetTransform().Position();
}

void LayoutElement::OnDrawGizmos() { DrawOutline(*this, Color::Gray()); }

void LayoutElement::OnDrawGizmosSelected() { DrawOutline(*this, Color::White()); }

void LayoutElement::BuildTree() {
    const RecursionGuard guard;
    if (Parent) {
        const Ref<ScreenRoot> parentAsRoot = Parent.As<ScreenRoot>();
        // The root's own Root is unset, so its direct children take the parent itself; deeper
        // elements copy what their parent has already found.
        Root = parentAsRoot ? parentAsRoot : Parent->Root;
    }
    Target = nullptr;
    // Emptied first, so that building the tree again does not list a child twice.
    Children.clear();
    // Looks at direct children only: an element below a plain object is not linked. One child may
    // serve as both target and element.
    for (Transform& child : GetTransform().Children()) {
        if (const Ref<LayoutTarget> target = child.GetComponent<LayoutTarget>()) {
            if (Target) Log::Error(Format("{} has two layout targets: {} replaces {}", this, target, Target), this);
            Target = target;
        }
        if (const Ref<LayoutElement> element = child.GetComponent<LayoutElement>()) {
            // Set before the recursion, because the child derives its Root from its Parent.
            element->Parent = this;
            Children.push_back(element);
            element->BuildTree();
        }
    }
    SortedChildren = Children;
    // Stable, so siblings at the same depth keep their hierarchy order and touches are resolved
    // the same way each time. Children itself stays unsorted.
    std::stable_sort(SortedChildren.begin(), SortedChildren.end(),
                     [](const auto& a, const auto& b) { return CompareDepth(*a, *b) < 0; });
}

int LayoutElement::CompareDepth(const LayoutElement& a, const LayoutElement& b) {
    // Local depth is enough for siblings, which share one parent transform.
    const float depthA = a.GetTransform().LocalPosition().z;
    const float depthB = b.GetTransform().LocalPosition().z;
    return depthA > depthB ? 1 : depthA == depthB ? 0 : -1;
}

void LayoutElement::Layout() {
    if (IsLaidOut) return;

    // A round that settles no further flag has nothing to offer the next one.
    for (int settled = -1;;) {
        // Both results are stored before they are combined; joining the calls with && would skip
        // the height pass while widths are unsettled.
        const bool widths = WidthPass();
        const bool heights = HeightPass();
        IsLaidOut = widths && heights;
        if (IsLaidOut) break;

        const int settledNow = CountResolvedFlags();
        // Starting from -1, the first unfinished round always earns a second one. After that the
        // count has to rise, and as it cannot exceed four per element, the loop ends.
        if (settledNow <= settled) {
            // Marks the subtree as laid out although it is not resolved, so later calls return at
            // once instead of repeating the failed rounds until something clears the flag.
            const LayoutElement* stuck = GiveUp();
            if (!reportedUnresolved_) Log::Error(Format("The layout of {} cannot be resolved", stuck), stuck);
            reportedUnresolved_ = true;
            break;
        }
        settled = settledNow;
    }
    ApplyLayout();
}

int LayoutElement::CountResolvedFlags() const {
    // Each flag adds 0 or 1, so an element contributes at most 4.
    int count = WidthResolved + HeightResolved + XPlaced + YPlaced;
    for (const auto& child : Children) count += child->CountResolvedFlags();
    return count;
}

const LayoutElement* LayoutElement::GiveUp() {
    IsLaidOut = true;
    const LayoutElement* stuck = IsResolved() ? nullptr : this;
    // Goes through all the children even after a stuck one is found, since each has to be marked.
    // A parent is named before its descendants.
    for (const auto& child : Children) {
        const LayoutElement* stuckBelow = child->GiveUp();
        if (!stuck) stuck = stuckBelow;
    }
    return stuck;
}

bool LayoutElement::WidthPass() { return Pass(kHorizontal); }

bool LayoutElement::HeightPass() { return Pass(kVertical); }

bool LayoutElement::MeasureWidth(float& width) { return Measure(kHorizontal, width); }

bool LayoutElement::MeasureHeight(float& height) { return Measure(kVertical, height); }

// Settles this element's size, then its place, then passes on to the children. In that order a
// stretched child can use its parent's size in the same round, and a centred element can see that
// its own size is known.
bool LayoutElement::Pass(const Axis& axis) {
    float& size = this->*axis.size;
    bool& resolved = this->*axis.resolved;
    switch (this->*axis.mode) {
        case LayoutSizeMode::Fixed: resolved = true; break;
        case LayoutSizeMode::FitContent: resolved = (this->*axis.measure)(size); break;
        case LayoutSizeMode::Stretch:
            // Without a parent there is nothing to stretch to, so size and flag stay as they are.
            if (!Parent) break;
            // A parent of 400 with margins of 20 and 30 gives 350. The number is written even
            // while the parent is unresolved; only the flag tells whether it can be relied on.
            size = (*Parent).*axis.size - (this->*axis.nearMargin + this->*axis.farMargin);
            resolved = (*Parent).*axis.resolved;
            break;
    }
    (this->*axis.place)();

    bool done = this->*axis.placed && resolved;
    // Uses &= and not &&, so that every child gets its pass even after one has answered false.
    for (const auto& child : Children) done &= ((*child).*axis.pass)();
    // Covers both axes but only this element; the return value speaks for the subtree on one axis.
    IsLaidOut = IsResolved();
    return done;
}

bool LayoutElement::Measure(const Axis& axis, float& size) {
    // Takes the largest extent and not a sum, so children overlap instead of lining up. A target
    // of 100 and a child of 80 with margins of 15 and 15 give 110. With neither target nor
    // children the size is 0.
    float largest = Target ? Target->GetPreferredSize().*axis.coordinate : 0;
    for (const auto& element : Children) {
        LayoutElement& child = *element;
        if (!(child.*axis.resolved)) (child.*axis.pass)();
        // A stretched child waits for this element's size while this element waits for the
        // child's, so with these default steps the pair never resolves and Layout gives up.
        if (!(child.*axis.resolved)) return false;
        largest = Mathf::Max(largest, child.*axis.size + child.*axis.nearMargin + child.*axis.farMargin);
    }
    size = largest;
    return true;
}

// An edge anchor settles at once, because its offset is just a margin. The centre has to wait for
// both widths; in a parent 400 wide its offset is 200, counted from the left edge. An element
// without a parent stays where its transform is.
void LayoutElement::PlaceX() {
    if (!Parent) {
        XPlaced = true;
    } else if (HorizontalAnchor == LayoutAnchorX::Left || HorizontalAnchor == LayoutAnchorX::Right) {
        AnchorOffset.x = HorizontalAnchor == LayoutAnchorX::Left ? MarginLeft : MarginRight;
        XPlaced = true;
    } else if (HorizontalAnchor == LayoutAnchorX::Center && WidthResolved && Parent->WidthResolved) {
        AnchorOffset.x = Parent->Width * 0.5f;
        XPlaced = true;
    }
}

void LayoutElement::PlaceY() {
    if (!Parent) {
        YPlaced = true;
    } else if (VerticalAnchor == LayoutAnchorY::Top || VerticalAnchor == LayoutAnchorY::Bottom) {
        // Top and centre offsets count downward from the parent's top, bottom ones upward from its
        // bottom.
        AnchorOffset.y = VerticalAnchor == LayoutAnchorY::Top ? MarginTop : MarginBottom;
        YPlaced = true;
    } else if (VerticalAnchor == LayoutAnchorY::Center && HeightResolved && Parent->HeightResolved) {
        AnchorOffset.y = Parent->Height * 0.5f;
        YPlaced = true;
    }
}

void LayoutElement::Apply(bool carried) {
    // Comes before the placement check, so an element that could not be placed still gets its
    // opacity.
    if (Target) Target->SetAlpha(get_EffectiveAlpha());
    // Ends the walk for this branch: the elements below have no settled parent to be placed
    // against and are left untouched.
    if (!XPlaced || !YPlaced) return;

    if (Parent) {
        const Vector2 position = AnchoredPosition();
        // When an ancestor moves, this transform shifts while the cached Position does not.
        // Comparing with the cache alone could miss that, so the flag forces the move and is
        // handed on to the children.
        carried |= position.x != Position.x || position.y != Position.y;
        if (carried) MoveTo(position);
    }
    if (Target) {
        const Vector2 size = Target->GetSize();
        if (size.x != Width || size.y != Height) Target->SetSize(Width, Height);
    }
    // Follows the move, so the element passed here already has its new Position.
    if (TouchElement) TouchElement->UpdateRect(this);
    for (const auto& child : Children) child->Apply(carried);
}

// Gives the world position of the element's centre and needs a Parent. In a parent centred on 0
// and 400 wide, an element 100 wide with a margin of 20 lands at -200 + 20 + 50 = -130 when
// anchored left, and at 200 - 20 - 50 = 130 when anchored right.
Vector2 LayoutElement::AnchoredPosition() const {
    Vector2 position = Position.XY();
    switch (HorizontalAnchor) {
        case LayoutAnchorX::Left: position.x = AnchorOffset.x + Parent->get_Left() + Width * 0.5f; break;
        case LayoutAnchorX::Center: position.x = AnchorOffset.x + Parent->get_Left(); break;
        case LayoutAnchorX::Right: position.x = Parent->get_Right() - AnchorOffset.x - Width * 0.5f; break;
    }
    switch (VerticalAnchor) {
        case LayoutAnchorY::Top: position.y = Parent->get_Top() - AnchorOffset.y - Height * 0.5f; break;
        case LayoutAnchorY::Center: position.y = Parent->get_Top() - AnchorOffset.y; break;
        case LayoutAnchorY::Bottom: position.y = AnchorOffset.y + Parent->get_Bottom() + Height * 0.5f; break;
    }
    return position;
}

void LayoutElement::SetPosition(float x, float y, float /*z*/) {
    // Moves this element alone: the cached positions below it stay as they are until the next
    // apply, which also returns a placed element to its anchor.
    if (x != Position.x || y != Position.y) MoveTo({x, y});
}

void LayoutElement::MoveTo(Vector2 position) {
    Position = Vector3::From(position, GetTransform().Position().z);
    GetTransform().SetPosition(Position);
}

bool LayoutElement::CheckAnimation() {
    const bool playing = Animation && Animation->IsPlaying();
    // One more layout after the clip has stopped picks up the values it left behind.
    if (playing || WasAnimating) IsLaidOut = false;
    WasAnimating = playing;
    // A child's false answer spreads upward, so that Layout on an ancestor does not return early.
    // Every child is asked, which keeps each WasAnimating current.
    for (const auto& child : Children) IsLaidOut &= child->CheckAnimation();
    return IsLaidOut;
}

void LayoutElement::ResetLayout() {
    IsLaidOut = WidthResolved = HeightResolved = XPlaced = YPlaced = false;
    // Picks up moves made directly on the transform.
    Position = GetTransform().Position();
    for (const auto& child : Children) child->ResetLayout();
}

// Multiplies up the tree: 0.5 inside a parent of 0.5 gives 0.25.
float LayoutElement::get_EffectiveAlpha() const { return Parent ? Alpha * Parent->get_EffectiveAlpha() : Alpha; }

Ref<TouchUIElement> LayoutElement::FindTouchTarget(const TouchRecord& touch, float x, float y) const {
    if (TouchElement && TouchElement->AcceptsTouchAt(touch, x, y)) return TouchElement;
    // The children are searched even when the point lies outside this element's rectangle.
    for (const auto& child : SortedChildren) {
        if (const Ref<TouchUIElement> found = child->FindTouchTarget(touch, x, y)) return found;
    }
    return nullptr;
}

}  // namespace game
