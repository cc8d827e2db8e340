#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Facility.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The content folder. Paths are relative to it, `\` means `/`, and a path that would leave it is an `Error`.
class Content : public Facility<Content> {
public:
    /// A file is taken from the first of `folders` that has it, so that a test can lay a few files over the game's.
    Content(std::vector<std::string> folders, std::string atlasFolder);

    /// The one spelling of a path: forward slashes, none at the start and none doubled.
    static std::string Normalize(std::string_view path);

    /// Where the file lies on the disk, or none when there is no such file.
    std::optional<std::string> Locate(std::string_view path) const;

    /// None when there is no such file; an `Error` when it cannot be read or parsed.
    std::optional<std::string> Read(std::string_view path) const;
    std::optional<Json> ReadJson(std::string_view path) const;

    /// The files with this extension in and below a folder: sorted, relative to that folder, without the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    const std::vector<std::string>& Folders() const { return m_Folders; }

    /// Where the build has packed the art.
    const std::string& AtlasFolder() const { return m_AtlasFolder; }

private:
    std::vector<std::string> m_Folders;
    std::string m_AtlasFolder;
};

/// The bytes of any file on the disk; an `Error` that names it when it cannot be read.
std::string ReadFile(const std::string& file);

/// The folder above the running program's own, which holds `content` and `atlases`.
std::string InstallFolder();

} // namespace Engine
