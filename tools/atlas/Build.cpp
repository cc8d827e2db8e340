#include "atlas/Build.h"

#include "atlas/Files.h"
#include "atlas/Markup.h"
#include "atlas/Page.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

namespace Atlas {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Of "<Atlas>.stamp", which holds the fingerprint of the sources and then a line for each file made from them.
constexpr std::string_view StampExtension = ".stamp";

/// Large prints are seldom on show, so they keep off the pages of their own atlases.
constexpr const char* CloseUpAtlas = "CloseUps";

/// Names sets of atlases that are packed onto pages of their own together, as {"Set": ["Atlas", ...]}.
constexpr const char* PageSetsFile = "pages.json";

/// Runs `work(index)` on every core. Of several failures, the one with the lowest index is thrown.
template <class Work>
auto InParallel(std::size_t count, Work work) {
    using Result = decltype(work(0));
    std::vector<std::packaged_task<Result(std::size_t)>> tasks;
    std::vector<std::future<Result>> results;
    tasks.reserve(count);
    results.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        results.push_back(tasks.emplace_back(work).get_future());
    }

    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                tasks[index](index);
            }
        });
    }

    std::vector<Result> values;
    values.reserve(results.size());
    for (auto& result : results) {
        values.push_back(result.get());
    }
    return values;
}

/// Each atlas's sources, in the order of their names.
std::map<std::string, std::vector<Source>> ReadSources(const fs::path& art) {
    if (!fs::is_directory(art)) {
        throw Error(art, "is not a folder");
    }
    std::map<std::string, std::vector<Source>> atlases;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        // Editors keep their locks and backups in hidden files.
        if (file.extension() != ".svg" || file.filename().string().starts_with('.')) {
            continue;
        }
        const std::string path = file.lexically_relative(art).replace_extension().generic_string();
        if (path.find('/') == std::string::npos) {
            throw Error(file, "belongs to no atlas: move it into a folder");
        }
        const std::string svg = ReadFile(file);
        const auto add = [&](const std::string& sprite, Print print) {
            const std::size_t slash = sprite.find('/');
            atlases[sprite.substr(0, slash)].push_back({file, sprite.substr(slash + 1), svg, print});
        };
        add(path, Print::Plain);
        const Markup markup = ReadMarkup(file, svg);
        if (markup.closeUpScale) {
            add(fmt::format("{}/{}", CloseUpAtlas, path), Print::CloseUp);
        }
        if (markup.silhouette) {
            add(*markup.silhouette, Print::Silhouette);
        }
    }
    for (auto& [name, sources] : atlases) {
        std::ranges::sort(sources, {}, &Source::name);
    }
    return atlases;
}

/// Atlases whose pictures are drawn among each other's, such as the screens' kit and their icons, end fewer batches
/// on pages that they share. Each set packs its atlases' pictures together onto pages named after the set; every
/// other atlas is a set of its own, of the same name.
struct PageSet {
    std::string name;
    std::vector<std::string> atlases;
};

std::vector<PageSet> ReadPageSets(const fs::path& art, const std::map<std::string, std::vector<Source>>& atlases) {
    std::map<std::string, std::string> setOf;
    std::vector<PageSet> sets;
    if (const fs::path file = art / PageSetsFile; fs::exists(file)) {
        json document;
        try {
            document = json::parse(ReadFile(file));
        } catch (const json::parse_error& error) {
            // Its message begins with the library's own code, and then says where and what.
            const std::string_view what = error.what();
            throw Error(file, "is not JSON: {}", what.substr(what.find(']') + 2));
        }
        if (!document.is_object()) {
            throw Error(file, "is not an object of sets, each a list of atlases' names");
        }
        for (const auto& [name, members] : document.items()) {
            // The set's pages and stamp are named after it, beside the atlases' files.
            if (name.empty() || name.starts_with('.') || name.find_first_of("/\\") != std::string::npos) {
                throw Error(file, "the set \"{}\" needs a name that can begin a file's", name);
            }
            if (atlases.contains(name)) {
                throw Error(file, "the set \"{}\" has the name of an atlas", name);
            }
            if (!members.is_array() || members.empty()) {
                throw Error(file, "the set \"{}\" is not a list of atlases' names", name);
            }
            PageSet& set = sets.emplace_back(PageSet{name, {}});
            for (const json& member : members) {
                if (!member.is_string() || !atlases.contains(member.get<std::string>())) {
                    throw Error(file, "the set \"{}\" names {}, which is no atlas", name, member.dump());
                }
                const std::string atlas = member.get<std::string>();
                if (const auto [earlier, isNew] = setOf.emplace(atlas, name); !isNew) {
                    if (earlier->second == name) {
                        throw Error(file, "the set \"{}\" names the atlas \"{}\" twice", name, atlas);
                    }
                    throw Error(file, "the atlas \"{}\" is in both \"{}\" and \"{}\"", atlas, earlier->second, name);
                }
                set.atlases.push_back(atlas);
            }
            std::ranges::sort(set.atlases);
        }
    }
    for (const auto& [name, sources] : atlases) {
        if (!setOf.contains(name)) {
            sets.push_back({name, {name}});
        }
    }
    return sets;
}

/// Made of names and contents, not of times, so that switching branches repacks only what really differs.
std::string Fingerprint(const PageSet& set, const std::map<std::string, std::vector<Source>>& atlases) {
    std::string all;
    for (const std::string& atlas : set.atlases) {
        all += atlas + '\n';
        for (const Source& source : atlases.at(atlas)) {
            all += source.name + '\0' + source.svg + '\0';
        }
    }
    return fmt::format("{:016x}", std::hash<std::string>()(all));
}

std::vector<Sprite> DrawAll(std::span<const Source> sources) {
    std::vector<Sprite> sprites;
    for (auto& drawn : InParallel(sources.size(), [&](std::size_t index) { return DrawSprites(sources[index]); })) {
        std::ranges::move(drawn, std::back_inserter(sprites));
    }
    std::ranges::sort(sprites, {}, [](const Sprite& sprite) { return std::tie(sprite.name, sprite.file.native()); });
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, &Sprite::name); twin != sprites.end()) {
        throw Error(twin->file, "the sprite \"{}\" also comes from {}", twin->name, std::next(twin)->file.string());
    }
    return sprites;
}

template <class T>
json Pair(glm::vec<2, T> vector) {
    return {vector.x, vector.y};
}

json Describe(const Placement& placement, std::size_t page) {
    const Sprite& sprite = *placement.sprite;
    json entry{{"page", page},
               {"rect", {placement.corner.x, placement.corner.y, sprite.bitmap.Size().x, sprite.bitmap.Size().y}},
               {"size", Pair(sprite.size)},
               {"pivot", Pair(sprite.pivot)}};
    if (const auto& border = sprite.border) {
        entry["border"] = {border->left, border->bottom, border->right, border->top};
    }
    if (sprite.joint) {
        entry["joint"] = Pair(*sprite.joint);
    }
    if (placement.flashCorner) {
        entry["flash"] = Pair(*placement.flashCorner);
    }
    return entry;
}

/// An atlas of a set lists all of the set's pages, so that each page is loaded once whichever atlas names it first.
json Describe(std::span<const Page> pages, std::span<const std::string> files, const std::set<const Sprite*>& sprites) {
    json atlas{{"pages", json::array()}, {"sprites", json::object()}};
    for (std::size_t index = 0; index < pages.size(); ++index) {
        atlas["pages"].push_back(
            {{"file", files[index]}, {"size", Pair(pages[index].size)}, {"solid", Pair(SolidCentre)}});
        for (const Placement& placement : pages[index].placements) {
            if (sprites.contains(placement.sprite)) {
                atlas["sprites"][placement.sprite->name] = Describe(placement, index);
            }
        }
    }
    return atlas;
}

/// One set's files in the output folder: its pages, and an index of each of its atlases.
class Output {
public:
    Output(fs::path folder, std::string name) : m_Folder(std::move(folder)), m_Name(std::move(name)) {
        std::ifstream stamp(StampFile());
        std::getline(stamp, m_Fingerprint);
        for (std::string file; std::getline(stamp, file);) {
            m_Files.push_back(file);
        }
    }

    bool IsCurrent(std::string_view fingerprint) const {
        return m_Fingerprint == fingerprint &&
               std::ranges::all_of(m_Files, [&](const std::string& file) { return fs::exists(m_Folder / file); });
    }

    /// Leaves the files in `kept`.
    void Remove(const std::set<std::string>& kept = {}) const {
        fs::remove(StampFile());
        for (const std::string& file : m_Files) {
            if (!kept.contains(file)) {
                fs::remove(m_Folder / file);
            }
        }
    }

    /// The stamp is the first to go and the last to come, so an interrupted run is made good by the next. `made` holds
    /// the files that the run has written so far, and gains this set's: an atlas that has left this set for one that
    /// was packed before it keeps the index that the other set wrote.
    void Replace(std::span<const Page> pages, const std::map<std::string, std::set<const Sprite*>>& atlases,
                 std::string_view fingerprint, std::set<std::string>& made) const {
        Remove(made);
        const std::vector<std::string> images = InParallel(pages.size(), [&](std::size_t index) {
            std::string image = fmt::format("{}.{}.png", m_Name, index);
            pages[index].Compose().Save(m_Folder / image);
            return image;
        });
        std::vector<std::string> indices;
        for (const auto& [atlas, sprites] : atlases) {
            const std::string& index = indices.emplace_back(atlas + ".json");
            WriteFile(m_Folder / index, Describe(pages, images, sprites).dump() + '\n');
        }
        WriteFile(StampFile(),
                  fmt::format("{}\n{}\n{}\n", fingerprint, fmt::join(indices, "\n"), fmt::join(images, "\n")));
        made.insert(indices.begin(), indices.end());
        made.insert(images.begin(), images.end());
    }

private:
    fs::path StampFile() const { return m_Folder / fmt::format("{}{}", m_Name, StampExtension); }

    fs::path m_Folder;
    std::string m_Name;
    std::string m_Fingerprint;
    std::vector<std::string> m_Files;
};

} // namespace

std::vector<std::string> BuildAtlases(const fs::path& art, const fs::path& output) {
    const auto atlases = ReadSources(art);
    const std::vector<PageSet> sets = ReadPageSets(art, atlases);
    fs::create_directories(output);
    for (const fs::path& file : fs::directory_iterator(output)) {
        if (file.extension() == StampExtension &&
            std::ranges::find(sets, file.stem().string(), &PageSet::name) == sets.end()) {
            Output(output, file.stem()).Remove();
        }
    }

    std::vector<std::string> packed;
    std::set<std::string> made;
    for (const PageSet& set : sets) {
        const Output files(output, set.name);
        if (const std::string fingerprint = Fingerprint(set, atlases); !files.IsCurrent(fingerprint)) {
            // The atlases' pictures one after the other, each with the atlas that it comes from.
            std::vector<Sprite> sprites;
            std::vector<const std::string*> owners;
            for (const std::string& atlas : set.atlases) {
                std::vector<Sprite> drawn = DrawAll(atlases.at(atlas));
                owners.insert(owners.end(), drawn.size(), &atlas);
                std::ranges::move(drawn, std::back_inserter(sprites));
            }
            // Every atlas of the set gets an index, even one with no pictures.
            std::map<std::string, std::set<const Sprite*>> members;
            for (const std::string& atlas : set.atlases) {
                members[atlas];
            }
            for (std::size_t index = 0; index < sprites.size(); ++index) {
                members[*owners[index]].insert(&sprites[index]);
            }
            files.Replace(PackPages(sprites), members, fingerprint, made);
            std::ranges::copy(set.atlases, std::back_inserter(packed));
        }
    }
    std::ranges::sort(packed);
    return packed;
}

} // namespace Atlas
