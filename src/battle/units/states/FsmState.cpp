/*
 * Gives a state its machine's owner and passes requests for a change on to the machine, throwing
 * first if no class is given.
 */
#include "battle/units/states/FsmState.h"

#include "battle/units/parts/IFsm.h"
#include "framework/core/CoreException.h"

void FsmState::OnInit(IFsm& fsm) {
    m_Owner = fsm.Owner();
}

bool FsmState::ChangeState(IFsm& fsm, StateClass stateType) {
    if (!stateType) {
        throw Core::CoreException("State type is invalid.");
    }
    return fsm.ChangeState(stateType);
}
