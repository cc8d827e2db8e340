/*
 * Fills the base's references: OnCreate finds the pool component, Init takes the mode and its
 * factory.
 */
#include "battle/waves/BaseSpawner.h"

#include "battle/ChapterMode.h"
#include "battle/pooling/PoolSpawner.h"
#include "battle/units/factory/ActorFactory.h"

void BaseSpawner::Init(::ChapterMode& mode) {
    m_ChapterMode = mode;
    m_ActorFactory = mode.ActorFactory();
}

void BaseSpawner::OnCreate() {
    m_Pool = GetComponent<PoolSpawner>();
}
