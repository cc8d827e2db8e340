#pragma once

#include "engine/core/Facility.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Hands an address to the system, which opens it in a browser or a store. A failure is a logged warning.
class LinkOpener : public Facility<LinkOpener> {
public:
    virtual ~LinkOpener() = default;

    virtual void Open(std::string_view address) = 0;
};

/// What a `Runtime` starts with: it opens nothing and remembers what it was asked.
class RecordingLinkOpener final : public LinkOpener {
public:
    /// Oldest first. An `Error` when another opener is in use.
    static const std::vector<std::string>& Links() { return GetAs<RecordingLinkOpener>().m_Links; }

    void Open(std::string_view address) override { m_Links.emplace_back(address); }

private:
    std::vector<std::string> m_Links;
};

} // namespace Engine
