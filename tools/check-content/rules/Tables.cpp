/*
 * Checks the tables in stages that build on each other: each file alone, all of them together, the
 * rules of each family, and last the Database made from them. If either of the first two fails,
 * the rest is left out, since it would read broken rows.
 */
#include "check-content/Rules.h"
#include "check-content/rules/tables/Families.h"
#include "data/Database.h"
#include "engine/tables/TableRepository.h"

namespace CheckContent {

void CheckTables(Report& report) {
    constexpr std::string_view folder = Engine::TableRepository::Folder;
    Engine::TableRepository& tables = Engine::TableRepository::Get();
    if (!report.CheckAll(folder, ".json", [&](const std::string& name) { tables.ValidateFile(name); }) ||
        !report.Check(folder, [&] { tables.Validate(); })) {
        return;
    }
    for (const auto family : TableFamilies) {
        family(report);
    }
    // This also finds a key that two rows share.
    report.Check(folder, [] { Database::S()->Init(); });
}

} // namespace CheckContent
