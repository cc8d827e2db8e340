#include "check-content/Rules.h"
#include "engine/tables/TableRepository.h"

namespace CheckContent {

void CheckTables(Report& report) {
    constexpr std::string_view folder = Engine::TableRepository::Folder;
    Engine::TableRepository& tables = Engine::TableRepository::Get();
    if (report.CheckAll(folder, ".json", [&](const std::string& name) { tables.ValidateFile(name); })) {
        report.Check(folder, [&] { tables.Validate(); });
    }
}

} // namespace CheckContent
