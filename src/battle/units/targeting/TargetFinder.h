#pragma once

#include "battle/units/parts/ITargetFinder.h"
#include "engine/scene/Component.h"

/// Asks one of the queries on and below its object for a target, every `scanTargetPeriod` seconds of game time.
class TargetFinder final : public Engine::Component, public ITargetFinder {
public:
    static void Describe(Engine::Schema<TargetFinder>& schema);

    float ScanTargetPeriod() const { return m_ScanTargetPeriod; }

    ITargetQuery* CurrentQuery() const override { return m_CurrentQuery.Get(); }
    Engine::Ref<Actor> CurrentTarget() const override { return m_CurrentTarget; }

    bool IsUpdatingTarget() const override { return m_IsUpdatingTarget; }
    void SetUpdatingTarget(bool updating) override { m_IsUpdatingTarget = updating; }

    void OnUpdate() override;
    void UpdateTarget() override;
    void ForceUpdateTarget() override;
    void Clear() override;

    /// The target and the time to the next scan stay as they are.
    bool ChangeQuery(QueryClass queryType) override;
    using ITargetFinder::ChangeQuery;

private:
    struct Entry {
        QueryClass type;
        Engine::Ref<ITargetQuery> query;
    };

    void OnValidate() const override;
    void OnInit(Actor& actor) override;

    std::vector<Entry> CollectQueries() const;
    ITargetQuery* FindQuery(QueryClass queryType) const;

    Engine::Ref<ITargetQuery> m_CurrentQuery;
    Engine::Ref<Actor> m_CurrentTarget;
    float m_ScanTargetPeriod = 0.2f;
    float m_ScanTargetTimer = 0.0f;
    bool m_IsUpdatingTarget = false;

    /// Without one it never finds a target.
    QueryClass m_StartQuery;
    std::vector<Entry> m_Queries;
};
