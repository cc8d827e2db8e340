#pragma once

#include "battle/units/parts/ActorPart.h"
#include "engine/scene/schema/ClassRegistry.h"

class ITargetFinder;

/// One way of choosing a target: a component on or below the finder's object.
class ITargetQuery {
public:
    virtual ~ITargetQuery() = default;

    virtual void Init(ITargetFinder& finder) = 0;

    /// It may be one that was found earlier.
    virtual Engine::Ref<Actor> GetTarget() = 0;

    /// Forgets what it has found, so that the next `GetTarget` searches.
    virtual void ForceUpdateTarget() = 0;

    virtual void OnUpdate() = 0;
};

/// The exact class of a query. In a template it is the class's name.
using QueryClass = Engine::ClassName<ITargetQuery>;

/// Keeps the actor that its owner attacks, by asking a query at intervals.
class ITargetFinder : public ActorPart {
public:
    /// Null before `Init`.
    virtual ITargetQuery* CurrentQuery() const = 0;

    /// A target that dies stays until the next scan.
    virtual Engine::Ref<Actor> CurrentTarget() const = 0;

    virtual bool IsUpdatingTarget() const = 0;
    virtual void SetUpdatingTarget(bool updating) = 0;

    virtual void OnUpdate() = 0;

    /// Asks the query now.
    virtual void UpdateTarget() = 0;

    /// Makes the query search anew when it is next asked.
    virtual void ForceUpdateTarget() = 0;

    /// The same, and drops the current target.
    virtual void Clear() = 0;

    /// Refuses, with a warning, the current query and one that the finder lacks.
    virtual bool ChangeQuery(QueryClass queryType) = 0;

    template <std::derived_from<ITargetQuery> T>
    bool ChangeQuery() {
        return ChangeQuery(Engine::ClassOf<T>());
    }
};
