#pragma once

#include "battle/affixes/AffixParams.h"
#include "battle/affixes/BaseAffix.h"

#include <map>
#include <memory>

struct AffixData;

/// Makes the affixes of one kind. Either operation answers null for parameters that it cannot use.
class IAffixCreator {
public:
    virtual ~IAffixCreator() = default;

    /// The kind, as the first of an ability's `Params` names it.
    virtual std::string_view Id() const = 0;

    virtual std::shared_ptr<BaseAffix> Create(int id, AffixParams::List params) const = 0;
    virtual std::shared_ptr<BaseAffix> Load(int id, AffixParams::List params) const = 0;
};

/// Makes a `StatAffix` as for a normal pick. An unreadable modifier type is `Flat` to `Create` and unusable to `Load`.
class StatAffixCreator final : public IAffixCreator {
public:
    std::string_view Id() const override { return "Stat"; }
    std::shared_ptr<BaseAffix> Create(int id, AffixParams::List params) const override;
    std::shared_ptr<BaseAffix> Load(int id, AffixParams::List params) const override;
};

/// Makes affixes of any kind that has a creator, and answers the one shared `NullAffix` where it cannot. While every
/// ability is of the kind "Stat", the battle does without it: see `ChapterAffixFactory`.
class AffixFactory {
public:
    /// A second creator of a kind is an `Error`.
    void AddAffixCreator(std::unique_ptr<IAffixCreator> creator);

    std::shared_ptr<BaseAffix> CreateAffixInstance(const AffixData& data) const;
    std::shared_ptr<BaseAffix> CreateAffixInstance(int id, AffixParams::List params) const;

    std::shared_ptr<BaseAffix> LoadAffixInstance(const AffixData& data) const;
    std::shared_ptr<BaseAffix> LoadAffixInstance(std::string_view kind, int id, AffixParams::List params) const;

private:
    /// Null, with a logged error, when the kind has none.
    const IAffixCreator* FindCreator(std::string_view kind) const;

    std::map<std::string, std::unique_ptr<IAffixCreator>, std::less<>> m_Creators;
};
