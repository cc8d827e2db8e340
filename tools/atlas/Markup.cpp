/*
 * Turns the text of an SVG into the `Markup` that the packer works from, and throws at the first
 * fault. GLib parses the XML into a flat list of elements in document order, so the root is at the
 * front and depth alone tells where an element sits. Attribute names and links are checked on that
 * list first. The readers then go through `Attributes`, which turns text into typed values and
 * words the errors. The canvas has to be read before the pivots and the border, which are measured
 * against it.
 */
#include "atlas/Markup.h"

#include "atlas/Error.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

namespace Atlas {
namespace {

namespace fs = std::filesystem;

constexpr double MaxScale = 2;
constexpr double MaxCloseUpScale = 6;
// `CheckAttributeNames` rejects any other `data-` name on the root, so a new attribute has to be
// added here as well as read in `ReadMarkup`.
constexpr std::array RootAttributes{"data-pivot", "data-border", "data-scale",     "data-close-up",
                                    "data-flash", "data-layers", "data-silhouette"};

struct Element {
    std::string name;
    /// 1 for the root.
    unsigned depth = 0;
    std::map<std::string, std::string> attributes;
};

std::vector<Element> ParseElements(const fs::path& file, std::string_view svg) {
    const auto onElement = [](GMarkupParseContext* context, const char* name, const char** keys, const char** values,
                              void* list, GError**) {
        // The parser's stack already holds the element that is starting, so the root gets 1 and
        // its children get 2.
        Element element{name, g_slist_length(const_cast<GSList*>(g_markup_parse_context_get_element_stack(context)))};
        for (; *keys; ++keys, ++values) {
            element.attributes[*keys] = *values;
        }
        static_cast<std::vector<Element>*>(list)->push_back(std::move(element));
    };

    // GMarkup wants a document to begin with an element, and would report the mark as an error.
    if (constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF"; svg.starts_with(ByteOrderMark)) {
        svg.remove_prefix(ByteOrderMark.size());
    }
    std::vector<Element> elements;
    const GMarkupParser parser{.start_element = onElement};
    // The context keeps pointers to `parser` and `elements`, so both are declared before it and
    // outlive it.
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &elements, nullptr);
    g_autoptr(GError) error = nullptr;
    const char* text = svg.data();
    // The second call finds what only the end of the text can show, such as an element left open.
    if (!g_markup_parse_context_parse(context, text, std::ssize(svg), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw Error(file, "{}", error->message);
    }
    if (elements.empty() || elements.front().name != "svg") {
        throw Error(file, "the root element is not <svg>");
    }
    return elements;
}

/// The link in `href="#id"` or in `fill="url(#id)"`.
std::optional<std::string> LinkIn(const std::string& key, const std::string& value) {
    // An `href` comes back whole, so one that names another file matches no id and `CheckLinks`
    // rejects it. Embedded `data:` needs no target.
    if (key == "href" || key == "xlink:href") {
        return value.starts_with("data:") ? std::nullopt : std::optional(value);
    }
    constexpr std::string_view Opening = "url(";
    if (value.starts_with("url(#")) {
        // The `#` stays in, as the targets have it too: in `url(#a)` the bracket closes at 6, so
        // two characters are taken from 4, which gives `#a`.
        return value.substr(Opening.size(), value.find(')') - Opening.size());
    }
    return std::nullopt;
}

// The rasteriser passes over a dead link in silence, and the shape would simply be missing from the game.
void CheckLinks(const fs::path& file, const std::vector<Element>& elements) {
    // The ids are gathered in a pass of their own, because a link may point to an element further
    // down.
    std::set<std::string> targets;
    for (const Element& element : elements) {
        const auto id = element.attributes.find("id");
        if (id != element.attributes.end() && !targets.insert("#" + id->second).second) {
            throw Error(file, "the id \"{}\" is used twice", id->second);
        }
    }
    for (const Element& element : elements) {
        for (const auto& [key, value] : element.attributes) {
            if (const auto link = LinkIn(key, value); link && !targets.contains(*link)) {
                throw Error(file, "<{}> links to \"{}\", which is not in this file", element.name, *link);
            }
        }
    }
}

/// Typed access to one element's attributes.
class Attributes {
public:
    // Both are kept as references, so the path and the element must outlive this object.
    Attributes(const fs::path& file, const Element& element) : m_File(file), m_Element(element) {}

    [[noreturn]] void Reject(const std::string& key, std::string_view expected) const {
        // The attribute must be present, since its value is quoted in the message and `at` throws
        // for a missing key.
        throw Error(m_File, "{}=\"{}\" must be {}", key, m_Element.attributes.at(key), expected);
    }

    std::optional<std::string> Text(const std::string& key) const {
        const auto found = m_Element.attributes.find(key);
        return found == m_Element.attributes.end() ? std::nullopt : std::optional(found->second);
    }

    bool Flag(const std::string& key) const {
        // A missing attribute counts as false, but an empty one is rejected like any other word.
        const std::string text = Text(key).value_or("false");
        if (text != "true" && text != "false") {
            Reject(key, "true or false");
        }
        return text == "true";
    }

    // Reads exactly `Count` numbers, parted by spaces or commas. A missing attribute gives
    // nothing, which leaves the default to the caller, while a malformed one is rejected.
    template <std::size_t Count>
    std::optional<std::array<double, Count>> Numbers(const std::string& key, std::string_view expected) const {
        std::optional<std::string> text = Text(key);
        if (!text) {
            return std::nullopt;
        }
        std::ranges::replace(*text, ',', ' ');
        std::istringstream stream(*text);
        std::array<double, Count> numbers{};
        for (double& number : numbers) {
            if (!(stream >> number)) {
                Reject(key, expected);
            }
        }
        // One word may follow the last number, and only if it is `px`. With a `Count` of 4, the 5
        // in `1 2 3 4 5` is read as such a word and rejected.
        if (std::string unit; stream >> unit && (unit != "px" || stream >> unit)) {
            Reject(key, expected);
        }
        return numbers;
    }

private:
    const fs::path& m_File;
    const Element& m_Element;
};

struct Canvas {
    glm::dvec2 origin{0};
    glm::dvec2 size{0};
};

// The viewBox gives the origin and the size. A width or height stands in where there is no
// viewBox, and may otherwise only repeat it: `viewBox="0 0 64 32"` with `width="128"` is rejected.
Canvas ReadCanvas(const fs::path& file, const Attributes& root) {
    Canvas canvas;
    const auto box = root.Numbers<4>("viewBox", "four numbers: x y width height");
    if (box) {
        canvas = {{(*box)[0], (*box)[1]}, {(*box)[2], (*box)[3]}};
    }
    for (const auto& [key, length] : {std::pair{"width", &canvas.size.x}, std::pair{"height", &canvas.size.y}}) {
        if (const auto stated = root.Numbers<1>(key, "a number of pixels")) {
            if (box && stated->front() != *length) {
                root.Reject(key, "the same as the viewBox's, since one unit is one pixel");
            }
            *length = stated->front();
        }
    }
    // This also catches a file without a viewBox that states only one of the two lengths, as the
    // other is still 0.
    if (canvas.size.x <= 0 || canvas.size.y <= 0) {
        throw Error(file, "<svg> needs a viewBox, or a width and a height, above zero");
    }
    return canvas;
}

glm::dvec2 ReadPivot(const Attributes& element, const Canvas& canvas, glm::dvec2 fallback) {
    const auto pivot = element.Numbers<2>("data-pivot", "two numbers: x y");
    // The attribute is in the SVG's own coordinates, so the origin is taken off: with
    // `viewBox="-32 -32 64 64"`, a pivot of `0 0` becomes 32, 32. The fallback must already count
    // from the top left.
    return pivot ? glm::dvec2((*pivot)[0], (*pivot)[1]) - canvas.origin : fallback;
}

std::optional<Border> ReadBorder(const Attributes& root, glm::dvec2 size) {
    const auto numbers = root.Numbers<4>("data-border", "four numbers: left top right bottom");
    if (!numbers) {
        return std::nullopt;
    }
    const auto [left, top, right, bottom] = *numbers;
    // The middle must be wider than nothing: on a canvas 64 wide, margins of 32 and 31 pass, but
    // 32 and 32 do not.
    if (std::ranges::min(*numbers) < 0 || left + right >= size.x || top + bottom >= size.y) {
        root.Reject("data-border", "margins of zero or more that leave a middle to stretch");
    }
    // The margins are measured on the whole canvas, while each layer is cropped to its own ink,
    // where they would no longer fit.
    if (root.Flag("data-layers")) {
        root.Reject("data-border", "left out of a layered picture");
    }
    return Border{left, top, right, bottom};
}

std::optional<double> ReadScale(const Attributes& root, const char* key, double most) {
    const std::string expected = fmt::format("a number above 0 and at most {}", most);
    const auto scale = root.Numbers<1>(key, expected);
    // The upper limit itself is allowed and zero is not: with `most` at 2, a scale of 2 passes and
    // 2.5 is rejected.
    if (scale && (scale->front() <= 0 || scale->front() > most)) {
        root.Reject(key, expected);
    }
    return scale ? std::optional(scale->front()) : std::nullopt;
}

std::optional<std::string> ReadSpritePath(const Attributes& root, const char* key) {
    const std::optional<std::string> path = root.Text(key);
    // Only the form is checked: there must be a slash, and none at either end. Whether such an
    // atlas exists is not looked into here.
    if (path && (path->find('/') == std::string::npos || path->starts_with('/') || path->ends_with('/'))) {
        root.Reject(key, "a sprite's path: Atlas/name");
    }
    return path;
}

std::vector<Layer> ReadLayers(const fs::path& file, const std::vector<Element>& elements, const Canvas& canvas,
                              glm::dvec2 rootPivot) {
    std::vector<Layer> layers;
    for (const Element& element : elements) {
        // Depth 2 is a direct child of the root. Groups further down are part of their layer, and
        // top-level elements other than `<g>` make no layer.
        if (element.depth == 2 && element.name == "g") {
            const Attributes group(file, element);
            const auto id = group.Text("id");
            if (!id) {
                throw Error(file, "every top-level <g> of a layered picture needs an id");
            }
            layers.push_back({*id, ReadPivot(group, canvas, rootPivot)});
        }
    }
    if (layers.empty()) {
        throw Error(file, "data-layers is set, but there is no top-level <g id>");
    }
    return layers;
}

void CheckAttributeNames(const fs::path& file, const Element& root) {
    for (const auto& [key, value] : root.attributes) {
        // A misspelt name would otherwise be passed over, and the picture packed as if the
        // attribute were not there.
        if (key.starts_with("data-") && std::ranges::find(RootAttributes, key) == RootAttributes.end()) {
            throw Error(file, "{} is not one of {}", key, fmt::join(RootAttributes, ", "));
        }
    }
}

} // namespace

Markup ReadMarkup(const fs::path& file, std::string_view svg) {
    const std::vector<Element> elements = ParseElements(file, svg);
    CheckAttributeNames(file, elements.front());
    CheckLinks(file, elements);

    const Attributes root(file, elements.front());
    const Canvas canvas = ReadCanvas(file, root);
    Markup markup{.size = canvas.size,
                  .pivot = ReadPivot(root, canvas, canvas.size / 2.0),
                  .border = ReadBorder(root, canvas.size),
                  .scale = ReadScale(root, "data-scale", MaxScale).value_or(1),
                  .closeUpScale = ReadScale(root, "data-close-up", MaxCloseUpScale),
                  .silhouette = ReadSpritePath(root, "data-silhouette"),
                  .flash = root.Flag("data-flash")};
    // Layers are read last, because one without a `data-pivot` of its own takes the picture's.
    if (root.Flag("data-layers")) {
        markup.layers = ReadLayers(file, elements, canvas, markup.pivot);
    }
    return markup;
}

} // namespace Atlas
