#include "battle/shared/ActorSets.h"

#include <algorithm>

using Engine::Ref;

// A lifetime identifies its actor without a look at anything outside the list, and also once that actor is gone.
std::vector<Ref<Actor>>::const_iterator ActorSet::Find(const Ref<Actor>& actor) const {
    return std::ranges::find(m_Actors, actor.UntilDestroyed(), &Ref<Actor>::UntilDestroyed);
}

void ActorSet::Remove(const Ref<Actor>& actor) {
    if (const auto entry = Find(actor); entry != m_Actors.end()) {
        m_Actors.erase(entry);
    }
}
