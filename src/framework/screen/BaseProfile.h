#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <concepts>

namespace Zeph {

/// The values that were authored for one shape of screen.
struct Profile {
    static void Describe(Engine::Schema<Profile>& schema) {
        schema.Field("name", &Profile::name);
        schema.Field("screenSize", &Profile::screenSize);
        schema.Field("aspectRatio", &Profile::aspectRatio);
    }

    /// These two tell the author which screen is meant; only the ratio decides.
    std::string name;
    Engine::Vec2 screenSize{0.0f};

    /// The same way round as `CurrentScreenAspect`.
    float aspectRatio = 0.0f;
};

/// Applies, once before its first frame, the profile that suits the screen best.
template <std::derived_from<Profile> T>
class BaseProfile : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseProfile>& schema) {
        schema.Field("isPortrait", &BaseProfile::m_IsPortrait);
        schema.Field("profiles", &BaseProfile::m_Profiles);
    }

    /// Height over width when it is set to portrait, else width over height.
    float CurrentScreenAspect() const {
        const Engine::Vec2 size = Engine::Screen::Get().Size();
        return m_IsPortrait ? size.y / size.x : size.x / size.y;
    }

    const T& CurrentProfile() const { return FindClosestScreenSize(CurrentScreenAspect()); }

    /// The first of those that are equally close. An `Error` when there are no profiles.
    const T& FindClosestScreenSize(float aspect) const {
        if (m_Profiles.empty()) {
            Engine::Fail("{} has no aspect profiles", GetObject().Path());
        }
        return *std::ranges::min_element(
            m_Profiles, {}, [aspect](const T& profile) { return std::fabs(profile.aspectRatio - aspect); });
    }

    void Fix() { OnApplyProfile(CurrentProfile()); }

protected:
    void OnStart() override {
        if (!m_Profiles.empty()) {
            Fix();
        }
    }

    virtual void OnApplyProfile(const T& profile) = 0;

private:
    bool m_IsPortrait = false;
    std::vector<T> m_Profiles;
};

} // namespace Zeph
