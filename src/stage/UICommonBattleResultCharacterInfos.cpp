/*
 * Passes a heroine's result, or the order to go blank, to the slot with the given index, and
 * leaves all drawing to that slot.
 */
#include "stage/UICommonBattleResultCharacterInfos.h"

#include <algorithm>

#include "records/Msg_BattleResultInfo.h"
#include "core/LogManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "stage/StageWidgets.h"
#include "ui/UICommonSDImage.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

void UICommonBattleResultCharacterInfos::Set(int32_t index, int32_t id, int32_t level, int32_t exp,
                                             const std::string& sdName, const std::string& sdSubName1,
                                             const std::string& sdSubName2, float expRate, int32_t skin, bool win)
{
    if (index < 0 || index >= static_cast<int32_t>(CharacterInfos.size()))
    {
        LogManager::LogError("UICommonBattleResultCharacterInfos: no slot " + std::to_string(index));
        return;
    }
    // An unset slot is skipped without a log line. The slot's Set takes skin before expRate, the
    // reverse of this method; both are numbers that convert silently, so a mix-up would still
    // compile.
    if (auto& slot = CharacterInfos[static_cast<size_t>(index)])
        slot->Set(id, level, exp, sdName, sdSubName1, sdSubName2, skin, expRate, win);
}

void UICommonBattleResultCharacterInfos::SetBlank(int32_t index)
{
    // A bad index is ignored without the error line that Set writes.
    if (index < 0 || index >= static_cast<int32_t>(CharacterInfos.size()))
        return;
    if (auto& slot = CharacterInfos[static_cast<size_t>(index)])
        slot->SetBlank();
}
