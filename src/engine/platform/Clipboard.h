#pragma once

#include "engine/core/Facility.h"

#include <string>

namespace Engine {

/// Holds a copied text. This one keeps it to itself; a window provides the system's.
class Clipboard : public Facility<Clipboard> {
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const { return m_Text; }
    virtual void SetText(const std::string& text) { m_Text = text; }

private:
    std::string m_Text;
};

} // namespace Engine
