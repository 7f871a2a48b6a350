/*
 * Registers the three skill tables and the Skill component, which refuses to name an entity type.
 */
#include "shooter/enemies/SkillData.h"

namespace kelp {

KELP_TABLE(FixedSkillDataConfig);
KELP_TABLE(RingBulletDataConfig);
KELP_TABLE(SkillDataConfig);
KELP_COMPONENT(Skill);

EntityType Skill::GetEntityType() const {
    throw std::logic_error("a skill has no entity type");
}

} // namespace kelp
