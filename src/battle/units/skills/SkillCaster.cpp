/*
 * Collects the skills at or below its object, updates them, and casts requested ones from a queue.
 * OnInit fills the lists and the id dictionary that every request goes through. A request only
 * enters m_SkillQueue; OnUpdate later moves the front entry to m_CurrentSkill, casts it and holds
 * it until it stops executing. m_IsLocked halts that queue, but not the updates of the skills
 * themselves.
 */
#include "battle/units/skills/SkillCaster.h"

#include "battle/units/skills/MultiTaskSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace {

// A skill's runner may destroy its object, so any entry can be none.
using SkillRef = Engine::Ref<ISkill>;

bool Holds(ISkillCaster::Skills skills, const ISkill* skill) {
    return std::ranges::find(skills, skill, &SkillRef::Get) != skills.end();
}

bool IsAvailable(const SkillRef& skill) {
    return skill && skill->CanCast() && !skill->Ignore();
}

// A smaller number is the more urgent priority: a current MultiTaskSkill of priority 5 gives way
// to a request of 3, but not to one of 5 or 7. The typeid comparison matches that exact class, so
// a class derived from it would not give way by priority.
bool GivesWay(const ISkill& current, const ISkill& requested) {
    if (current.Id() == SkillCaster::YieldingSkillId && requested.Id() != SkillCaster::YieldingSkillId) {
        return true;
    }
    return requested.Priority() < current.Priority() && typeid(current) == typeid(MultiTaskSkill);
}

} // namespace

void SkillCaster::OnInit(Actor& actor) {
    const std::vector<ISkill*> skills = GetObject().GetComponentsInChildren<ISkill>();
    m_AllSkills.assign(skills.begin(), skills.end());
    for (ISkill* skill : DirectSkills()) {
        // Decided once, at the start: locking or unlocking a skill later leaves m_ActiveSkills as
        // it is. Skills left out here can still be cast by id, but are not picked at random.
        if (!skill->AutoCast() && !skill->IsLocked()) {
            m_ActiveSkills.emplace_back(skill);
        }
        m_AllSkillDict.emplace(skill->Id(), skill);
    }
    // Runs after the lists and the dictionary are filled, so a skill that looks up another one
    // during its Init finds it. Nested skills are initialised too, though they have no id entry.
    for (ISkill* skill : skills) {
        skill->Init(actor);
    }
}

std::vector<ISkill*> SkillCaster::DirectSkills() const {
    std::vector<ISkill*> skills;
    for (const std::unique_ptr<Engine::Object>& child : GetObject().Children()) {
        ISkill* skill = child->IsActive() ? child->GetComponent<ISkill>() : nullptr;
        if (!skill) {
            continue;
        }
        // The dictionary keeps the first entry for an id, so a second skill with the same one
        // could never be found.
        if (std::ranges::count(skills, skill->Id(), &ISkill::Id) > 0) {
            Engine::Fail("{} is the second skill with the id {}", child->Name(), skill->Id());
        }
        skills.push_back(skill);
    }
    return skills;
}

bool SkillCaster::IsSkillQueued(int id) const {
    const ISkill* skill = GetSkillById(id);
    return skill && Holds(m_SkillQueue, skill);
}

bool SkillCaster::IsBusy() const {
    // A waiting request alone makes the caster busy, so CastSkillById adds to an empty queue only.
    // Longer queues come from ForceCastSkillById.
    return HasWaitingSkills() || std::ranges::any_of(m_AllSkills, [](const SkillRef& skill) {
               return skill && skill->IsExecuting() && skill->LockOtherSkill() && !skill->Interruptible();
           });
}

bool SkillCaster::IsExecuting() const {
    return std::ranges::any_of(m_AllSkills, [](const SkillRef& skill) { return skill && skill->IsExecuting(); });
}

void SkillCaster::OnUpdate() {
    for (const SkillRef& skill : m_AllSkills) {
        if (skill) {
            skill->OnUpdate();
        }
    }
    // While locked, a current skill that has ended also stays in m_CurrentSkill until the first
    // update after unlocking.
    if (m_IsLocked) {
        return;
    }
    UpdateAvailableSkills();
    if (!m_CurrentSkill) {
        CastNextInQueue();
    } else if (!m_CurrentSkill->IsExecuting()) {
        m_CurrentSkill = nullptr;
    }
}

void SkillCaster::CastNextInQueue() {
    if (m_SkillQueue.empty()) {
        return;
    }
    // The entry leaves the queue before Cast, so code that runs inside Cast no longer finds it
    // waiting and may queue it again. An entry whose skill is gone uses up this update without a
    // cast.
    m_CurrentSkill = m_SkillQueue.front();
    m_SkillQueue.erase(m_SkillQueue.begin());
    if (m_CurrentSkill) {
        m_CurrentSkill->Cast();
    }
}

ISkill* SkillCaster::GetSkillById(int id) const {
    const auto entry = m_AllSkillDict.find(id);
    return entry == m_AllSkillDict.end() ? nullptr : entry->second.Get();
}

void SkillCaster::UpdateAvailableSkills() {
    // Entries that remain available keep their places and newly available ones go to the end, so
    // the order is not that of the children.
    std::erase_if(m_AvailableSkills, [](const SkillRef& skill) { return !IsAvailable(skill); });
    for (const SkillRef& skill : m_ActiveSkills) {
        if (!Holds(m_AvailableSkills, skill.Get()) && IsAvailable(skill)) {
            m_AvailableSkills.push_back(skill);
        }
    }
}

// True means that the skill was queued, not that it was cast. This works while the caster is
// locked as well; the cast then waits for the unlocking.
bool SkillCaster::CastSkillById(int id) {
    const auto entry = m_AllSkillDict.find(id);
    if (entry == m_AllSkillDict.end()) {
        return false;
    }
    const SkillRef& skill = entry->second;
    if (!skill || !skill->CanCast() || Holds(m_SkillQueue, skill.Get())) {
        return false;
    }
    // A skill that cannot be interrupted keeps running here. If it also locks the others, IsBusy
    // refuses the request; if not, the request is queued and waits for it to end.
    if (m_CurrentSkill && GivesWay(*m_CurrentSkill, *skill)) {
        InterruptCurrentSkill();
    }
    if (IsBusy()) {
        return false;
    }
    m_SkillQueue.push_back(skill);
    return true;
}

// Skips the CanCast, duplicate and busy checks, so one skill can be queued several times. It
// interrupts nothing: the skill waits its turn behind the current one.
void SkillCaster::ForceCastSkillById(int id) {
    if (ISkill* skill = GetSkillById(id); skill && !skill->IsLocked()) {
        m_SkillQueue.emplace_back(skill);
    }
}

bool SkillCaster::CastRandomAvailableSkill() {
    if (m_IsLocked || !HasAvailableSkill() || IsBusy()) {
        return false;
    }
    const int count = static_cast<int>(m_AvailableSkills.size());
    const SkillRef& skill = m_AvailableSkills[count == 1 ? 0 : Engine::Random::Get().Range(0, count)];
    // The list is only as fresh as the last UpdateAvailableSkills, so CastSkillById asks CanCast
    // again and may still refuse.
    return skill && CastSkillById(skill->Id());
}

void SkillCaster::SetLockSkill(int id, bool isLocked) {
    if (ISkill* skill = GetSkillById(id)) {
        skill->SetLocked(isLocked);
    } else {
        Engine::Log::Warning("{} SetLockSkill id does not exists {}", GetObject().Name(), id);
    }
}

void SkillCaster::InterruptCurrentSkill() {
    if (m_CurrentSkill && m_CurrentSkill->Interruptible()) {
        // Let go of first, since what the skill does on its way out may interrupt again.
        std::exchange(m_CurrentSkill, nullptr)->Stop();
    }
}

void SkillCaster::InterruptAllSkills() {
    // Emptied before the interruption, so that anything queued while the skill stops is kept.
    m_SkillQueue.clear();
    InterruptCurrentSkill();
}

void SkillCaster::ResetAllSkills() {
    for (const SkillRef& skill : m_AllSkills) {
        if (skill) {
            skill->Reset();
        }
    }
}
