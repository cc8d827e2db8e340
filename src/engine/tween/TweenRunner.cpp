#include "engine/tween/TweenRunner.h"

#include "engine/tween/Playback.h"

#include <algorithm>

namespace Engine {
namespace {

bool RunsByItself(const std::shared_ptr<Detail::Playback>& playback) {
    return !playback->IsNested() && playback->IsActive();
}

} // namespace

int TweenRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(m_Playbacks, RunsByItself));
}

void TweenRunner::Update() {
    // A step may add tweens, so no iterator is held.
    for (std::size_t index = 0; index < m_Playbacks.size(); ++index) {
        m_Playbacks[index]->Step();
    }
    std::erase_if(m_Playbacks, std::not_fn(RunsByItself));
}

} // namespace Engine
