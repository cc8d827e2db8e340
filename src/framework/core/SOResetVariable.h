#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Variable.h"
#include "framework/core/Module.h"

namespace Core {

/// Resets the listed shared variables when the scene ends, after the host's own modules have closed.
class SOResetVariable final : public Engine::Component {
public:
    class ResetVariable final : public Module {
    public:
        void OnClose() override;

        /// Of several in one scene, the one that started last.
        Engine::Ref<SOResetVariable> SO;
    };

    static void Describe(Engine::Schema<SOResetVariable>& schema);

    /// Flags become false and numbers 0. Any other kind of variable keeps its value.
    void Clear();

    std::vector<Engine::VariableBase*> Variables;

private:
    void OnStart() override;

    Engine::Ref<ResetVariable> m_Module;
};

} // namespace Core
