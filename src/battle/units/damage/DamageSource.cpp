/*
 * Ties the names in the data to the fields of a blow; a name left out keeps the default from the
 * class.
 */
#include "battle/units/damage/DamageSource.h"

void DamageSource::Describe(Engine::Schema<DamageSource>& schema) {
    schema.Field("damage", &DamageSource::m_Damage);
    schema.Field("damageHealthPercentage", &DamageSource::m_DamageHealthPercentage);
    schema.Field("type", &DamageSource::m_Type);
    schema.Field("method", &DamageSource::m_Method);
    schema.Field("cannotEvade", &DamageSource::m_CannotEvade);
    schema.Field("cannotHurt", &DamageSource::m_CannotHurt);
}
