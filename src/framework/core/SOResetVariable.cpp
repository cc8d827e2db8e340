/*
 * Hooks the reset into the scene's end through a small module: `OnStart` gets it from `ModuleMgr`
 * and points it at this component, and `ShutDown` reaches `Clear` through its `OnClose`.
 */
#include "framework/core/SOResetVariable.h"

#include "framework/core/ModuleMgr.h"

namespace Core {
namespace {

template <class T>
void ResetIfExactly(Engine::VariableBase* variable) {
    // Compares the exact type, which the cast relies on; null entries are skipped.
    if (variable && typeid(*variable) == typeid(Engine::Variable<T>)) {
        static_cast<Engine::Variable<T>*>(variable)->SetValue(T{});
    }
}

} // namespace

void SOResetVariable::ResetVariable::OnClose() {
    // Empty if the component has gone before the modules close.
    if (SO) {
        SO->Clear();
    }
}

void SOResetVariable::Describe(Engine::Schema<SOResetVariable>& schema) {
    schema.Field("variables", &SOResetVariable::Variables);
}

void SOResetVariable::Clear() {
    for (Engine::VariableBase* variable : Variables) {
        ResetIfExactly<bool>(variable);
        ResetIfExactly<int>(variable);
        ResetIfExactly<float>(variable);
    }
}

void SOResetVariable::OnStart() {
    m_Module = ModuleMgr::GetModule<ResetVariable>().get();
    m_Module->OnInit();
    m_Module->SO = this;
}

} // namespace Core
