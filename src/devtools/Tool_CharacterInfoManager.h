#pragma once

#include <vector>

#include "engine/Ref.h"

class BattleCharacterMonster;
class BattleCharacterValkyrie;

/// Three unit lists held for the process; nothing in the client fills or reads them.
class Tool_CharacterInfoManager
{
public:
    static Tool_CharacterInfoManager& Instance();

    std::vector<engine::Ref<BattleCharacterValkyrie>> ValkyrieList;
    std::vector<engine::Ref<BattleCharacterValkyrie>> EnemyList;
    std::vector<engine::Ref<BattleCharacterMonster>> MonsterList;
};
