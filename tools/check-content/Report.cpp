/*
 * Runs checks on content files and prints each distinct fault once. A check can fail by throwing
 * or by logging an error, and both gather in `m_PendingErrors`. `Check` empties that list after
 * each run and puts what it held down to the file just checked, so an error logged between two
 * checks counts against the later one.
 */
#include "check-content/Report.h"

#include "engine/assets/Content.h"

#include <algorithm>
#include <utility>

namespace CheckContent {

Report::Report() {
    Engine::Log::OnMessage().Add({this, &Report::OnMessage});
}

void Report::Fault(std::string_view file, std::string_view what) {
    // A text that already names the file does not get the name again.
    std::string fault =
        what.find(file) == std::string_view::npos ? fmt::format("{}: {}", file, what) : std::string(what);
    if (std::ranges::find(m_Faults, fault) == m_Faults.end()) {
        fmt::print("{}\n", fault);
        m_Faults.push_back(std::move(fault));
    }
}

bool Report::Check(std::string_view file, const std::function<void()>& check) {
    ++m_CheckCount;
    try {
        check();
    } catch (const std::exception& exception) {
        m_PendingErrors.emplace_back(exception.what());
    }
    const std::vector<std::string> errors = std::exchange(m_PendingErrors, {});
    for (const std::string& error : errors) {
        Fault(file, error);
    }
    // A fault that was printed before is not printed again, but it still fails this check.
    return errors.empty();
}

bool Report::CheckAll(std::string_view folder, std::string_view extension,
                      const std::function<void(const std::string& name)>& check) {
    bool allPass = true;
    for (const std::string& name : Engine::Content::Get().List(folder, extension)) {
        // `&=` runs the check even after a failure, where `&&` would skip the rest of the folder.
        allPass &= Check(fmt::format("{}/{}{}", folder, name, extension), [&] { check(name); });
    }
    return allPass;
}

void Report::OnMessage(const Engine::Log::Message& message) {
    if (message.IsError()) {
        m_PendingErrors.push_back(message.text);
    }
}

} // namespace CheckContent
