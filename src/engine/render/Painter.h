#pragma once

#include "engine/render/DrawList.h"

#include <memory>

struct SDL_Renderer;

namespace Engine {

class TextureCache;

/// Hands draw lists to an SDL renderer, which must outlive it. Presenting is left to the renderer's owner.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);
    ~Painter();

    /// Draws the scene as it stands into the `Screen`'s game area. The first frame after a change of scene frees the
    /// copies of the textures that it does not draw; later ones free those drawn longest ago while the copies take
    /// more than a budget.
    void PaintFrame();

    /// Clears the window to black and draws the list into `gameArea`, given in window positions.
    void Paint(const DrawList& list, const Rect& gameArea);

    /// The whole window as painted. Ask before presenting.
    Bitmap ReadPixels() const;

    /// Of the last paint.
    int DrawCalls() const { return m_DrawCalls; }

    /// For when the graphics device was lost: everything is uploaded again as it is drawn.
    void ForgetTextures();

private:
    void Submit(const DrawList& list, const DrawList::Batch& batch);

    SDL_Renderer& m_Renderer;
    std::unique_ptr<TextureCache> m_Textures;
    DrawList m_Frame;
    int m_DrawCalls = 0;
    int m_SceneChanges = 0;
};

} // namespace Engine
