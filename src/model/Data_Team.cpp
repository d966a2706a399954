/*
 * Supplies a team's display name and the base defaults for teams that do not override them.
 */
#include "model/Data_Team.h"

#include "game/TextManager.h"
#include "model/Data_Character.h"
#include "model/Data_Formation.h"

std::string Data_Team::Name() const
{
    if (!_name.empty())
        return _name;
    // Widened to 64 bits so that adding 1 cannot overflow; index 0 gives ui_common_1.
    return TextManager::Instance().GetText("ui_common_" + std::to_string(static_cast<int64_t>(Index) + 1));
}

std::shared_ptr<Data_Character> Data_Team::GetCharacterDataByIndex(int32_t) const
{
    return nullptr;
}

void Data_Team::SetEnemyFormationDebuff(const std::shared_ptr<Data_Formation>&) {}
