/*
 * Backs the engine's clipboard and link services with SDL and its sound output with the mixer,
 * registering each implementation under its interface. A copy or an open that fails is logged and
 * goes no further.
 */
#include "engine/platform/DesktopServices.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/platform/Clipboard.h"
#include "engine/services/LinkOpener.h"

#include <SDL.h>

namespace Engine {
namespace {

class DesktopClipboard final : public Clipboard {
public:
    std::string Text() const override {
        // SDL allocates the text, so it is given back with SDL_free once it has been copied into
        // the result.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
        return text ? text.get() : "";
    }

    void SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            Log::Warning("cannot copy to the clipboard: {}", SDL_GetError());
        }
    }
};

class DesktopLinkOpener final : public LinkOpener {
public:
    void Open(std::string_view address) override {
        // A view need not end in a null, which SDL_OpenURL relies on.
        if (SDL_OpenURL(std::string(address).c_str()) != 0) {
            Log::Warning("cannot open {}: {}", Quote(address), SDL_GetError());
        }
    }
};

} // namespace

void InstallDesktopServices() {
    Clipboard::Provide<DesktopClipboard>();
    LinkOpener::Provide<DesktopLinkOpener>();
    AudioOutput::Provide<Mixer>();
}

} // namespace Engine
