#pragma once

#include "data/Database.h"
#include "data/RegisterData.h"
#include "support/GameTest.h"

/// The game with every table emptied, so that no test depends on how the game is balanced.
class TablesTest : public GameTest {
protected:
    TablesTest() {
        for (const Engine::TableSchema& schema : GameTableSchemas()) {
            WriteRows(schema.name, "");
        }
    }

    /// Call it before the first table is read, or reload afterwards.
    void WriteRows(std::string_view table, std::string_view rows) const {
        WriteContent(fmt::format("tables/{}.json", table), fmt::format(R"({{"rows": [{}]}})", rows));
    }

    static const Database& BuiltDatabase() {
        Database::S()->Init();
        return *Database::S();
    }
};
