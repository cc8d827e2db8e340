#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <string>
#include <vector>

/// The template for the rows of one `Type`. `T` is the family's class of quest.
template <class T>
class QuestLoader {
public:
    static void Describe(Engine::Schema<QuestLoader>& schema) {
        schema.Required("type", &QuestLoader::m_Type);
        schema.Required("template", &QuestLoader::m_Template);
    }

    const std::string& Type() const { return m_Type; }
    const Engine::Template<T>& Template() const { return m_Template; }

private:
    std::string m_Type;
    Engine::Template<T> m_Template;
};

/// Turns a table's rows into quests.
template <class T>
class QuestSet {
public:
    static void Describe(Engine::Schema<QuestSet>& schema) { schema.Field("loaders", &QuestSet::m_Loaders); }

    /// The first of exactly that type, or null.
    const QuestLoader<T>* GetLoader(std::string_view type) const {
        const auto found = std::ranges::find(m_Loaders, type, &QuestLoader<T>::Type);
        return found == m_Loaders.end() ? nullptr : &*found;
    }

    bool HasAtlasLoader(std::string_view type) const { return GetLoader(type) != nullptr; }

    /// One running quest under `parent` for each active row that has a loader, in the order of the ids. A gap in the
    /// ids, or a quest that cannot start, is logged and skipped.
    template <class Table>
    std::vector<Engine::Ref<T>> Build(const Table& table, Engine::Object& parent) const {
        std::vector<Engine::Ref<T>> quests;
        for (int id = 0; id < table.Count(); ++id) {
            const auto* row = table.GetData(id);
            if (!row) {
                Engine::Log::Error("{} {} has no row", Engine::TypeName<T>(), id);
            } else if (const QuestLoader<T>* loader = GetLoader(row->Type); loader && row->Active) {
                T& quest = Engine::Instantiate(loader->Template(), {.parent = &parent});
                quest.SetId(id);
                if (quest.TryInit()) {
                    quests.emplace_back(quest);
                }
            }
        }
        return quests;
    }

private:
    std::vector<QuestLoader<T>> m_Loaders;
};
