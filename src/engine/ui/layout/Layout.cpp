/*
 * Gives the concrete layouts the list of children that they measure and arrange. The list is kept
 * between calls and gathered again only when the object's revision differs from the one it was
 * gathered at.
 */
#include "engine/ui/layout/Layout.h"

namespace Engine {

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("flexibleWidth", &LayoutElement::m_FlexibleWidth);
    schema.Field("flexibleHeight", &LayoutElement::m_FlexibleHeight);
    schema.Field("ignoresLayout", &LayoutElement::m_IgnoresLayout);
}

void Layout::Describe(Schema<Layout>& schema) {
    schema.Extends<Component>();
    schema.Field("padding", &Layout::m_Padding);
    schema.Field("align", &Layout::m_Align);
}

// The span points into m_Children, so it must not be held across a change of the revision: the
// next call then refills the vector.
std::span<const Layout::Child> Layout::Children() const {
    if (m_Revision != GetObject().Revision()) {
        m_Children.clear();
        for (const auto& child : GetObject().Children()) {
            const auto* element = child->GetComponent<LayoutElement>();
            Widget* widget = child->IsActive() ? Widget::Find(*child) : nullptr;
            // A child that is left out here takes no room and gets no slot from the layout.
            if (widget && !(element && element->IgnoresLayout())) {
                m_Children.push_back({widget, element});
            }
        }
        m_Revision = GetObject().Revision();
    }
    return m_Children;
}

} // namespace Engine
