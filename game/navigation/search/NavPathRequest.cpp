/*
 * Holds one path question and its answer: Init sets the two ends and the link mask and marks it
 * pending, and ToString prints the route.
 */
#include "game/navigation/search/NavPathRequest.h"

#include "engine/Scripting.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

void NavPathRequest::Describe(TypeBuilder<NavPathRequest>& type) {
    type.State("State", &NavPathRequest::State);
    type.State("From", &NavPathRequest::From);
    type.State("To", &NavPathRequest::To);
    type.State("Mask", &NavPathRequest::Mask);
    type.State("Path", &NavPathRequest::Path);
}

// Clears the old path too, so a reused request does not show its previous route.
void NavPathRequest::Init(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to, LinkFlags mask) {
    From = from;
    To = to;
    Mask = mask;
    State = NavPathRequestState::Pending;
    Path.clear();
}

// Two brushes give "Path [a > b]", no route gives "Path []".
std::string NavPathRequest::ToString() const {
    std::string names;
    for (const auto& brush : Path) names += Format("{}{}", names.empty() ? "" : " > ", brush);
    return Format("Path [{}]", names);
}

}  // namespace game
