/*
 * Adds up the gold of killed monsters and counts their drop boxes by grade, redrawing the figures
 * at each kill. The stage ready message only decides whether the window shows; the totals grow
 * even while it is hidden. The first box of a grade claims a slot from BoxList and stores its
 * label in _rewardBoxInfoDic, so later boxes of that grade go straight to the count.
 */
#include "battle/view/hud/UIBattleRewardInfo.h"

#include <fmt/format.h>
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;
using kit::SetText;
using kit::Show;

void UIBattleRewardInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetText(GoldValue, "0");
}

void UIBattleRewardInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
    AddListener(ID::Event_Battle_DeadMonster);
}

void UIBattleRewardInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_Battle_Stage_Ready)
    {
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->StageData)
            Show(Window, ready->StageData->StageType != Type_Stage::Tower &&
                                  ready->StageData->StageType != Type_Stage::GuildRaid);
        return;
    }
    if (msgID != ID::Event_Battle_DeadMonster)
        return;
    // The payload may hold a character that is not a monster; the cast then gives null and the
    // death is ignored.
    const auto* monster = dynamic_cast<const BattleCharacterMonster*>(BattleCharacter::FromPayload(data));
    if (monster == nullptr)
        return;
    _gold += monster->RewardGold;
    SetText(GoldValue, GameUtil::ToGoldText(_gold));
    const int32_t grade = monster->RewardBoxGrade;
    // The gold is already counted here, so a monster without a box (grade 0) still pays.
    if (grade < 1)
        return;
    auto found = _rewardBoxInfoDic.find(grade);
    if (found == _rewardBoxInfoDic.end())
    {
        for (const auto& slot : BoxList)
        {
            engine::ui::Image* box = slot.Get();
            // The active state is the only mark of a used slot, so a slot that is active from the
            // start is never filled.
            if (box == nullptr || box->GameObject().ActiveSelf())
                continue;
            box->GameObject().SetActive(true);
            const std::optional<std::string> icon = GameUtil::GetContentIconName(Type_ContentResources::DropBox, grade);
            ui_sprite::Apply(*box, ResourceLoad::GetIcon(icon.value_or(std::string())));
            engine::ui::Text* label = nullptr;
            for (engine::ui::Text* text : box->GameObject().GetComponentsInChildren<engine::ui::Text>(true))
            {
                label = text;
                break;
            }
            // The count starts at 0 because the increment below serves new and known grades alike:
            // two grade 3 boxes show 1, then 2. If the slot has no text, the entry is still made,
            // with an empty label reference.
            found = _rewardBoxInfoDic.emplace(grade, RewardBoxInfo{engine::Ref<engine::ui::Text>(label), 0}).first;
            break;
        }
        if (found == _rewardBoxInfoDic.end())
            return; // no free slot: the grade is not counted
    }
    ++found->second.Count;
    SetText(found->second.CountText, GameUtil::NumberToText(found->second.Count));
}
