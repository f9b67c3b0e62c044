/*
 * Gives SkillLevel an empty body, so a call to it returns without touching any state.
 */
#include "evaluation/StandIns.h"

void SkillLevel() {}
