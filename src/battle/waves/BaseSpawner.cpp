#include "battle/waves/BaseSpawner.h"

#include "battle/pooling/PoolSpawner.h"

void BaseSpawner::OnCreate() {
    m_Pool = GetComponent<PoolSpawner>();
}

void BaseSpawner::Init(::ChapterMode&) {
    Engine::Fail("{} cannot join a battle: this build has no ChapterMode", GetObject().Path());
}
