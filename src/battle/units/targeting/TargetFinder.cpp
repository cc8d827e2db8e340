/*
 * Gathers the target queries of its object and lets one at a time supply the current target.
 * OnInit collects and starts them; after that OnUpdate drives only the current one and copies its
 * answer at each scan. The target held here is separate from what a query caches:
 * ForceUpdateTarget addresses the query alone, while Clear also empties the one held here.
 */
#include "battle/units/targeting/TargetFinder.h"

#include "battle/units/actors/Actor.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {

std::string_view NameOf(QueryClass queryType) {
    return queryType ? queryType.Get()->name : "";
}

} // namespace

void TargetFinder::Describe(Engine::Schema<TargetFinder>& schema) {
    schema.Field("scanTargetPeriod", &TargetFinder::m_ScanTargetPeriod);
    schema.Field("startQuery", &TargetFinder::m_StartQuery);
}

void TargetFinder::OnValidate() const {
    const std::vector<Entry> queries = CollectQueries();
    const auto count = [&](QueryClass type) { return std::ranges::count(queries, type, &Entry::type); };
    for (const Entry& entry : queries) {
        // FindQuery returns the first entry of a type, so a second one of the same class could
        // never be selected.
        if (count(entry.type) > 1) {
            Engine::Fail("there is more than one {}", NameOf(entry.type));
        }
    }
    if (m_StartQuery && count(m_StartQuery) == 0) {
        Engine::Fail("the start query {} is not on or below this object", NameOf(m_StartQuery));
    }
}

void TargetFinder::OnInit(Actor&) {
    m_IsUpdatingTarget = true;
    // The first update scans at once.
    m_ScanTargetTimer = m_ScanTargetPeriod;
    if (!m_StartQuery) {
        m_StartQuery = GetObject().AddComponent<NullTargetQuery>().GetClass();
    }
    m_Queries = CollectQueries();
    // All of them are started, not just the first in use, so that ChangeQuery can switch without a
    // further Init.
    for (const Entry& entry : m_Queries) {
        entry.query->Init(*this);
    }
    m_CurrentQuery = FindQuery(m_StartQuery);
}

void TargetFinder::OnUpdate() {
    if (!m_IsUpdatingTarget || !m_CurrentQuery) {
        return;
    }
    m_CurrentQuery->OnUpdate();
    m_ScanTargetTimer += Engine::Time::Delta();
    if (m_ScanTargetTimer >= m_ScanTargetPeriod) {
        // The rest is dropped: with a period of 0.2 s, a frame of 0.5 s makes one scan, not two.
        m_ScanTargetTimer = 0.0f;
        UpdateTarget();
    }
    // The dead target stays current until the next scan. Forcing the query makes sure that this
    // scan does not get the same actor from its cache.
    if (m_CurrentTarget && m_CurrentTarget->IsDead()) {
        ForceUpdateTarget();
    }
}

void TargetFinder::UpdateTarget() {
    m_CurrentTarget = m_CurrentQuery ? m_CurrentQuery->GetTarget() : nullptr;
}

void TargetFinder::ForceUpdateTarget() {
    if (m_CurrentQuery) {
        m_CurrentQuery->ForceUpdateTarget();
    }
}

void TargetFinder::Clear() {
    m_CurrentTarget = nullptr;
    ForceUpdateTarget();
}

bool TargetFinder::ChangeQuery(QueryClass queryType) {
    ITargetQuery* query = FindQuery(queryType);
    if (!query) {
        Engine::Log::Warning("@TargetFinder: Can't find QueryQuery of type: {}", NameOf(queryType));
        return false;
    }
    if (query == CurrentQuery()) {
        Engine::Log::Warning("@TargetFinder: Trying to change to Query of type: {} but it's already the active Query.",
                             NameOf(queryType));
        return false;
    }
    m_CurrentQuery = query;
    return true;
}

std::vector<TargetFinder::Entry> TargetFinder::CollectQueries() const {
    std::vector<Entry> queries;
    for (ITargetQuery* query : GetObject().GetComponentsInChildren<ITargetQuery>()) {
        // The cast crosses from the interface to the component that knows its class; it throws if
        // a query is not a component.
        queries.push_back({dynamic_cast<Component&>(*query).GetClass(), query});
    }
    return queries;
}

ITargetQuery* TargetFinder::FindQuery(QueryClass queryType) const {
    const auto found = std::ranges::find(m_Queries, queryType, &Entry::type);
    return found == m_Queries.end() ? nullptr : found->query.Get();
}
