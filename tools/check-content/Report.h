#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace CheckContent {

/// Prints the faults to standard output as they are found, each once, and counts them.
class Report : public Engine::Tracked {
public:
    Report();

    /// `file` is relative to the content folder.
    void Fault(std::string_view file, std::string_view what);

    /// Runs one check of that file. An exception or a logged error is a fault, and the next check still runs.
    /// True when it found none.
    bool Check(std::string_view file, const std::function<void()>& check);

    /// Loads every file with this extension in and below the folder as the asset `T`, whose path is the file's
    /// without either but with `prefix` before it.
    template <class T>
    void LoadAll(std::string_view folder, std::string_view extension, std::string_view prefix = {}) {
        CheckAll(folder, extension,
                 [prefix](const std::string& name) { Engine::Assets::Get().Load<T>(std::string(prefix) + name); });
    }

    /// One `Check` for each such file, by the name that `Content::List` gives it. True when all pass.
    bool CheckAll(std::string_view folder, std::string_view extension,
                  const std::function<void(const std::string& name)>& check);

    int CheckCount() const { return m_CheckCount; }
    int FaultCount() const { return static_cast<int>(m_Faults.size()); }

private:
    void OnMessage(const Engine::Log::Message& message);

    std::vector<std::string> m_Faults;
    std::vector<std::string> m_PendingErrors;
    int m_CheckCount = 0;
};

} // namespace CheckContent
