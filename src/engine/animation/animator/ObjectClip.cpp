/*
 * Reads a clip whose tracks name scene objects. The reader turns each name into an index into the
 * target list, and the keys hold only that index. A copied clip can therefore share its keys and
 * needs only its target list relinked.
 */
#include "engine/animation/animator/ObjectClip.h"

#include "engine/animation/ClipReader.h"
#include "engine/scene/schema/References.h"

#include <algorithm>

namespace Engine {
namespace {

class ObjectClipReader final : public ClipReader {
public:
    ObjectClipReader(Object& from, std::vector<Ref<Object>>& targets) : m_From(from), m_Targets(targets) {}

private:
    int FindTarget(std::string_view name, Channel channel, const Json& place) override {
        if (channel == Channel::Opacity || channel == Channel::Flash || channel == Channel::Sprite) {
            place.Fail("an object has only a position, rotation, scale, color, alpha and active");
        }
        const Ref<Object> target = ResolveObject(m_From, name, place);
        // Covers the objects around the animator too, since switching one of those off would stop
        // it as well.
        if (channel == Channel::Active && m_From.IsInside(*target)) {
            place.Fail("an animator that deactivates its own object would never run again");
        }
        // Each object is listed once, so tracks on the same object share an index: with two
        // targets listed, a third object gets 2.
        if (std::ranges::find(m_Targets, target) == m_Targets.end()) {
            m_Targets.push_back(target);
        }
        return static_cast<int>(std::ranges::find(m_Targets, target) - m_Targets.begin());
    }

    Object& m_From;
    std::vector<Ref<Object>>& m_Targets;
};

} // namespace

void ObjectClip::Read(const Json& json, const FieldContext& context) {
    if (!context.object) {
        json.Fail("only a template can animate objects");
    }
    // A fresh clip is filled instead of the old one, which other copies may share.
    auto clip = std::make_shared<KeyedClip>();
    m_Targets.clear();
    ObjectClipReader(*context.object, m_Targets).Read(json, *clip);
    m_Clip = std::move(clip);
}

void ObjectClip::Relink(const CloneMap& copies) {
    FieldCodec<std::vector<Ref<Object>>>::Relink(m_Targets, copies);
}

} // namespace Engine
