/*
 * Turns content paths into files on the disk and reads them as bytes or as JSON. Paths go through
 * `Normalize` first, so a lookup cannot climb out with "..". `Locate` tries the folders in their
 * order, `Read` and `ReadJson` build on it, and `List` merges all folders.
 */
#include "engine/assets/Content.h"

#include "engine/core/Quote.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

namespace Engine {

namespace fs = std::filesystem;

Content::Content(std::vector<std::string> folders, std::string atlasFolder)
    : m_Folders(std::move(folders)), m_AtlasFolder(std::move(atlasFolder)) {}

std::string Content::Normalize(std::string_view path) {
    std::string normal;
    for (std::size_t begin = 0; begin < path.size();) {
        const std::size_t end = std::min(path.find_first_of("/\\", begin), path.size());
        const std::string_view name = path.substr(begin, end - begin);
        // Refuses ".." even where the path would stay inside, as in "a/../b". A zero byte would
        // cut the path short once it is passed on as a C string.
        if (name == ".." || name.find('\0') != std::string_view::npos) {
            Fail("the path {} leaves the content folder", Quote(path));
        }
        // Drops empty parts and ".": "/ui/./icons//a" becomes "ui/icons/a".
        if (!name.empty() && name != ".") {
            normal.append(normal.empty() ? "" : "/").append(name);
        }
        begin = end + 1;
    }
    return normal;
}

std::optional<std::string> Content::Locate(std::string_view path) const {
    const std::string normal = Normalize(path);
    for (const std::string& folder : m_Folders) {
        std::string file = folder;
        file += '/';
        file += normal;
        // With an error code given, a file that cannot be examined counts as absent here instead
        // of throwing.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Content::Read(std::string_view path) const {
    const std::optional<std::string> file = Locate(path);
    return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

std::optional<Json> Content::ReadJson(std::string_view path) const {
    const std::optional<std::string> text = Read(path);
    return text ? std::optional(Json::Parse(*text, Normalize(path))) : std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> names;
    for (const std::string& root : m_Folders) {
        const fs::path base = fs::path(root) / Normalize(folder);
        std::error_code absent;
        // A folder that is missing under this root gives an empty iteration, as the error code
        // keeps the constructor from throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, absent)) {
            // The extension is compared with its dot, as in ".json".
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                // The set sorts the names and merges a file that lies in several folders. Only the
                // last extension goes: "a.b.json" gives "a.b".
                names.insert(entry.path().lexically_relative(base).replace_extension().generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

std::string ReadFile(const std::string& file) {
    // The deleter is not called for a null stream, so a failed open is left to the check below.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string bytes;
    std::array<char, 16384> chunk;
    // The end shows only after a read that falls short, so a file of exactly 16384 bytes takes a
    // second read, which appends nothing.
    while (stream && !std::feof(stream.get()) && !std::ferror(stream.get())) {
        bytes.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), stream.get()));
    }
    if (!stream || std::ferror(stream.get())) {
        Fail("cannot read {}: {}", file, std::strerror(errno));
    }
    return bytes;
}

std::string InstallFolder() {
    // Linux gives the program's own path through this link: "/opt/game/bin/game" leads to
    // "/opt/game".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace Engine
