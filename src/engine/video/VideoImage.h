#pragma once

#include "engine/ui/Graphic.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

/// Shows a player's picture over all of its widget, cropped rather than stretched. Without a picture it draws nothing.
class VideoImage final : public Graphic {
public:
    static void Describe(Schema<VideoImage>& schema);

    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;

private:
    Ref<VideoPlayer> m_Player;
};

} // namespace Engine
