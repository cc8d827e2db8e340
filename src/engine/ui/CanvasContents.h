#pragma once

#include "engine/ui/Graphic.h"

#include <span>

namespace Engine {

/// The widgets of one canvas as flat lists in drawing order, so that a steady frame walks no tree and searches for no
/// component. The pointers are good until the revision of the canvas's object changes.
class CanvasContents {
public:
    struct Item {
        const WidgetPart* part = nullptr;
        /// The same component, if it is one.
        Graphic* graphic = nullptr;
        const Widget* widget = nullptr;
        std::size_t look = 0;
    };

    /// Lists what is active on and below `root`, but for the canvases there that are hidden or draw themselves.
    /// Looks are inherited from as far up as `outermost`.
    void Collect(Object& root, const Object& outermost);

    /// Works out what each item inherits at this moment.
    void UpdateLooks();

    void RunLayouts() const;

    std::span<const Item> Items() const { return m_Items; }
    const Look& LookOf(const Item& item) const { return m_Scopes[item.look].look; }

private:
    /// A modifier, with the look inside it. The first scope has none, nor has the one in which the canvas
    /// leaves the clips above it behind.
    struct Scope {
        const ILookModifier* modifier = nullptr;
        std::size_t outer = 0;
        Look look;
    };

    std::size_t EnterAncestors(const Object& object, const Object& outermost);
    std::size_t Enter(const Object& object, std::size_t scope);
    void Walk(Object& object, std::size_t scope);

    std::vector<Item> m_Items;
    std::vector<Scope> m_Scopes;
    std::vector<Widget*> m_LaidOut;
};

} // namespace Engine
