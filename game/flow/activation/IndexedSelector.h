#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// Parts that are hidden by moving them out of sight, so that they stay active and keep their place in navigation.
class SelectorItem : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SelectorItem>& type);

    std::vector<engine::Ref<engine::Transform>> Parts;
    engine::Vector3 HiddenPosition{};  ///< local; a shown part is at its parent's origin

    void Show();
    void Hide();
    void ActivateParts();
};

/// Shows one of several items.
class IndexedSelector : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<IndexedSelector>& type);

    std::vector<engine::Ref<SelectorItem>> Items;

    /// An index that no item has throws `IndexError`, with all of them hidden.
    void Show(int index);
    void HideAll();
    void ShowAll();
    // Scripted steps pass no arguments.
    void Show0() { Show(0); }
    void Show1() { Show(1); }
    void Show2() { Show(2); }
    void Show3() { Show(3); }
};

}  // namespace game
