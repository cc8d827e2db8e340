/*
 * Makes affixes through creators that are registered by kind. Creating and loading follow the same
 * route: check that the parameters name a kind, find its creator, and put the shared NullAffix in
 * place of a null answer, so callers get an object in every case. The two differ in which
 * operation of the creator they call. Creators have to be added before the first affix of their
 * kind is asked for.
 */
#include "battle/affixes/AffixFactory.h"

#include "battle/affixes/StatAffix.h"
#include "data/tables/ChapterAffixTable.h"
#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/text/Parse.h"

using namespace AffixParams;

namespace {

// One object stands for every failure, so callers share it and can recognise it by its id of -1.
struct Fallback : Engine::Facility<Fallback> {
    std::shared_ptr<BaseAffix> affix = std::make_shared<NullAffix>();
};

std::shared_ptr<BaseAffix> OrNullAffix(const std::shared_ptr<BaseAffix>& affix) {
    return affix ? affix : Fallback::Get().affix;
}

// Needs the places up to NormalValue, which is four entries; SpecialValue is not read. The last
// argument decides about an unreadable modifier type: a value replaces it, and none makes the
// whole affix null.
std::shared_ptr<BaseAffix> MakeStatAffix(int id, List params, std::optional<Core::StatModType> typeIfUnreadable) {
    if (!Reaches(id, params, NormalValue)) {
        return nullptr;
    }
    const std::optional<Core::StatModType> read = ReadModifierType(id, params[ModifierType]);
    const std::optional<Core::StatModType> type = read ? read : typeIfUnreadable;
    if (!type) {
        return nullptr;
    }
    // Unlike the type, an unreadable value does not refuse the affix. It is logged and counts as
    // 0.
    const std::optional<float> value = Engine::ParseFloat(params[NormalValue]);
    if (!value) {
        Engine::Log::Error("Error parsing stat affix modifier value {0}: {1}", id, params[NormalValue]);
    }
    return std::make_shared<StatAffix>(id, StatChange{params[StatName], *type, value.value_or(0.0f)}, NormalStack);
}

} // namespace

std::shared_ptr<BaseAffix> StatAffixCreator::Create(int id, List params) const {
    return MakeStatAffix(id, params, Core::StatModType::Flat);
}

std::shared_ptr<BaseAffix> StatAffixCreator::Load(int id, List params) const {
    return MakeStatAffix(id, params, std::nullopt);
}

void AffixFactory::AddAffixCreator(std::unique_ptr<IAffixCreator> creator) {
    // Copied before the creator is moved into the map, as the name is needed as the key and again
    // for the message. When the kind is taken, try_emplace leaves the existing creator in place.
    const std::string kind(creator->Id());
    if (!m_Creators.try_emplace(kind, std::move(creator)).second) {
        Engine::Fail(R"(there is already an affix creator of the kind "{}")", kind);
    }
}

std::shared_ptr<BaseAffix> AffixFactory::CreateAffixInstance(const AffixData& data) const {
    return CreateAffixInstance(data.Id, data.Params);
}

std::shared_ptr<BaseAffix> AffixFactory::CreateAffixInstance(int id, List params) const {
    // The length is checked before the kind is read. Reaches and FindCreator log their own
    // failures, so nothing is logged here.
    const IAffixCreator* creator = Reaches(id, params, Kind) ? FindCreator(params[Kind]) : nullptr;
    return OrNullAffix(creator ? creator->Create(id, params) : nullptr);
}

std::shared_ptr<BaseAffix> AffixFactory::LoadAffixInstance(const AffixData& data) const {
    return Reaches(data.Id, data.Params, Kind) ? LoadAffixInstance(data.AffixType(), data.Id, data.Params)
                                               : Fallback::Get().affix;
}

std::shared_ptr<BaseAffix> AffixFactory::LoadAffixInstance(std::string_view kind, int id, List params) const {
    const IAffixCreator* creator = FindCreator(kind);
    return OrNullAffix(creator ? creator->Load(id, params) : nullptr);
}

const IAffixCreator* AffixFactory::FindCreator(std::string_view kind) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = m_Creators.find(kind);
    if (found == m_Creators.end()) {
        Engine::Log::Error("There is no Affix Creator for Affix Type {}", kind);
        return nullptr;
    }
    return found->second.get();
}
