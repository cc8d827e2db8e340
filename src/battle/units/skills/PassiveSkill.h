#pragma once

#include "battle/units/skills/Skill.h"

/// Casts itself when its actor starts, and again after each cooldown if its execution has been ended by then.
class PassiveSkill final : public Skill {
    void OnInit() override {
        SetLockOtherSkill(false);
        SetPassive(true);
        SetAutoCast(true);
        Cast();
    }

    void OnCooldownComplete() override {
        if (Cooldown() > 0.0f) {
            Cast();
        }
    }
};
