/*
 * Takes sound handles from a pool and clears them on their return.
 */
#include "framework/audio/AudioTween.h"

#include "framework/pools/Pool.h"

namespace Core {

std::unique_ptr<AudioTween> AudioTween::Get(const std::string& name) {
    std::unique_ptr<AudioTween> tween = Pool<AudioTween>::Get();
    tween->m_Name = name;
    return tween;
}

void AudioTween::Release(std::unique_ptr<AudioTween> tween) {
    if (tween) {
        // Otherwise the next sound to use this handle would run the old callbacks.
        tween->m_Callbacks = {};
        tween->Renew();
        Pool<AudioTween>::Release(std::move(tween));
    }
}

} // namespace Core
