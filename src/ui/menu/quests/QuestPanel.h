#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

#include <map>

/// A scroll list of quest rows, one for each quest of a board, kept for the life of the scene and sorted anew at each
/// showing. `Row` is the row's class and `Board` the manager's.
template <class Row, class Board>
class QuestPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<QuestPanel>& schema) {
        schema.Required("scrollRect", &QuestPanel::m_ScrollRect);
        schema.Required("questRoot", &QuestPanel::m_QuestRoot);
        schema.Required("questRow", &QuestPanel::m_QuestRow);
    }

    /// Null for a quest without a row, as before the panel was first shown.
    Row* RowOf(int questId) const {
        const auto found = m_QuestMap.find(questId);
        return found == m_QuestMap.end() ? nullptr : found->second.Get();
    }

protected:
    /// From the top, in the board's order, with `subscribe` called on each row before it is filled.
    template <class Subscribe>
    void BuildRows(Board& board, Subscribe subscribe) {
        m_ScrollRect->SetNormalizedPosition(1.0f);
        board.SortQuests();
        for (int index = 0; const auto& quest : board.ActiveQuests()) {
            Engine::Ref<Row>& row = m_QuestMap[quest->Id()];
            if (!row) {
                row = Engine::Instantiate(m_QuestRow, {.parent = &*m_QuestRoot});
            }
            subscribe(*row);
            row->SetView(*quest);
            row->GetObject().SetSiblingIndex(index++);
            row->GetObject().SetActive(true);
        }
        m_ScrollRect->SetNormalizedPosition(1.0f);
    }

    /// Sorts the board again and the rows with it.
    void Resort(Board& board) const {
        board.SortQuests();
        for (int index = 0; const auto& quest : board.ActiveQuests()) {
            if (Row* row = RowOf(quest->Id())) {
                row->GetObject().SetSiblingIndex(index);
            }
            ++index;
        }
    }

    /// Calls `unsubscribe` on each row, and hides every child of the list.
    template <class Unsubscribe>
    void HideRows(Unsubscribe unsubscribe) const {
        for (const auto& [id, row] : m_QuestMap) {
            if (row) {
                unsubscribe(*row);
            }
        }
        for (const auto& child : m_QuestRoot->Children()) {
            child->SetActive(false);
        }
    }

private:
    Engine::Ref<Engine::ScrollView> m_ScrollRect;
    Engine::Ref<Engine::Object> m_QuestRoot;
    Engine::Template<Row> m_QuestRow;
    std::map<int, Engine::Ref<Row>> m_QuestMap;
};
