/*
 * Stores a chosen card widget in a handle for graphs.
 */
#include "battle/cards/graph/BoltMacro_Data_Card.h"

#include "battle/cards/UISkillCard.h"

BoltMacro_Data_Card::BoltMacro_Data_Card(UISkillCard* skillCard) : _skillCard(skillCard) {}
