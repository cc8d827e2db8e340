/*
 * Records the owner before calling OnInit, so overrides can rely on Owner.
 */
#include "battle/units/parts/ActorPart.h"

#include "battle/units/actors/Actor.h"

void ActorPart::Init(Actor& actor) {
    m_Owner = actor;
    OnInit(actor);
}
