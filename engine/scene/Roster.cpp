#include "engine/scene/Roster.h"

#include "engine/scene/SceneGraph.h"

namespace engine {

UntypedRoster::Walk::Walk(UntypedRoster& walked) : roster(walked) {
    if (roster.walks_ == 0) roster.Tidy();
    ++roster.walks_;
}

void UntypedRoster::AddComponent(Component& component) {
    // A roster that is seldom walked must still let go of the dead.
    if (walks_ == 0 && refs_.size() == refs_.capacity()) {
        std::erase_if(refs_, [](const Ref<Component>& ref) { return !ref; });
        refs_.reserve(2 * refs_.size());
    }
    refs_.emplace_back(component);
    tidyAt_ = 0;
}

void UntypedRoster::Tidy() {
    SceneGraph& scene = SceneGraph::Get();
    if (tidyAt_ == scene.Version()) return;
    tidyAt_ = scene.Version();

    components_.clear();
    for (const Ref<Component>& ref : refs_) {
        if (ref) components_.push_back(ref.Get());
    }
    scene.Sort(components_, phase_);
    refs_.assign(components_.begin(), components_.end());
}

}  // namespace engine
