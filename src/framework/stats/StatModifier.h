#pragma once

#include "engine/core/Ref.h"
#include "framework/stats/StatModType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Core {

class Stat;

/// Whoever added a modifier, so that all of theirs can be removed together. It may be none.
using ModifierSource = Engine::Ref<const Engine::Tracked>;

/// Raises or lowers a `Stat`, which shares it with its maker:
/// `stat.AddModifier(std::make_shared<StatModifier>(0.25f, StatModType::PercentAdd, this))`.
class StatModifier {
public:
    StatModifier(float value, StatModType type, int order, ModifierSource source)
        : m_Value(value), m_Type(type), m_Order(order), m_Source(source) {}

    StatModifier(float value, StatModType type, ModifierSource source = nullptr)
        : StatModifier(value, type, static_cast<int>(type), source) {}

    /// Knows "PercentAdd" and "PercentMult", with its final t; any other text is `Flat`.
    static StatModType StringToType(std::string_view text);

    /// An amount, or a fraction for the percentages. Setting it recalculates the stat at once.
    float Value() const { return m_Value; }
    void SetValue(float value);

    StatModType Type() const { return m_Type; }
    int Order() const { return m_Order; }

    ModifierSource Source() const { return m_Source; }
    void SetSource(ModifierSource source) { m_Source = source; }

    /// A source that is gone is still itself, and is not mistaken for no source.
    bool IsFrom(const ModifierSource& source) const { return m_Source.UntilDestroyed() == source.UntilDestroyed(); }

    /// None without a source, or when it is gone.
    std::optional<std::string> SourceString() const;

    /// The stat that it was last added to. Setting it adds it to nothing.
    Engine::Ref<Core::Stat> Stat() const { return m_Stat; }
    void SetStat(Engine::Ref<Core::Stat> stat) { m_Stat = stat; }

    /// The same value and type in the default order, on no stat, with this one's stat as its source.
    std::shared_ptr<StatModifier> Clone() const;

    std::string ToString() const;

private:
    float m_Value;
    StatModType m_Type;
    int m_Order;
    ModifierSource m_Source;
    Engine::Ref<Core::Stat> m_Stat;
};

} // namespace Core
