/*
 * Fills one heroine's result slot and runs her experience bar from its value before the battle to
 * the present one. Event_Battle_ResultPreInfo has to arrive before Set, which reads the stored
 * _preInfos once and otherwise shows its arguments without animation. Set also keeps the heroine's
 * id, by which a later Event_Battle_EndVoice finds the slot whose megaphone is to appear.
 */
#include "stage/UICommonBattleResultCharacterInfo.h"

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

void UICommonBattleResultCharacterInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    kit::Show(Megaphone, false);
    kit::Show(LevelUpFx1, false);
    kit::Show(LevelUpFx2, false);
}

void UICommonBattleResultCharacterInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_EndVoice);
    AddListener(MessageID::Event_Battle_ResultPreInfo);
}

void UICommonBattleResultCharacterInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Battle_ResultPreInfo)
    {
        if (auto infos = data.As<Msg_BattleResultPreInfos>())
            _preInfos = std::move(infos);
    }
    else if (msgID == MessageID::Event_Battle_EndVoice)
    {
        const auto heroine = data.As<Data_Character>();
        // The id picks out the slot the voice belongs to; 0 means no heroine has been set yet.
        if (heroine && _valkyrieID != 0 && heroine->ID() == _valkyrieID)
            StartRoutine(ShowMegaphone());
    }
}

engine::Routine UICommonBattleResultCharacterInfo::ShowMegaphone()
{
    co_await engine::WaitRealSeconds(0.5f);
    kit::Show(Megaphone, true);
}

void UICommonBattleResultCharacterInfo::Set(int32_t id, int32_t level, int32_t exp, const std::string& sdName,
                                            const std::string& sdSubName1, const std::string& sdSubName2,
                                            int32_t skin, float expRate, bool win)
{
    // Brings back a slot that SetBlank had switched off.
    GameObject().SetActive(true);
    _valkyrieID = id;
    if (ExpInfo)
        ExpInfo->SetText("+" + std::to_string(exp));
    if (CharacterImage)
    {
        CharacterImage->SetSDCharacter(Index, sdName, sdSubName1, sdSubName2, skin);
        CharacterImage->SetAnimation(win ? "Win" : "Lose", false);
    }
    const Msg_BattleResultPreInfos::ValkyrieInfo* before = nullptr;
    if (_preInfos)
    {
        const auto& list = _preInfos->ValkyrieInfos;
        // Entries without CurrentData are passed over, so the code below can read it unchecked.
        const auto it = std::find_if(list.begin(), list.end(),
                                     [id](const auto& v) { return v.CurrentData && v.CurrentData->ID() == id; });
        if (it != list.end())
            before = &*it;
    }
    // With nothing to compare against, the level and rate passed in are shown at once.
    if (!before)
    {
        kit::SetText(Level, std::to_string(level));
        if (ExpBar)
            ExpBar->SetValue(expRate);
        return;
    }
    const auto& heroine = before->CurrentData;
    // CurrentData holds the level after the battle, before->Level the one from before it. When
    // they match, one run is enough, such as from 0.3 to 0.7.
    if (heroine->Level == before->Level)
    {
        kit::SetText(Level, std::to_string(heroine->Level));
        if (ExpBar)
        {
            ExpBar->SetValue(before->ExpRate);
            ExpBar->SetValue_Animation(heroine->ExpRate(), {});
        }
        return;
    }
    kit::SetText(Level, std::to_string(before->Level));
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_up_level);
    // Without a bar no callback would ever bring up the new level, so it is written here.
    if (!ExpBar)
    {
        kit::SetText(Level, std::to_string(heroine->Level));
        return;
    }
    ExpBar->SetValue(before->ExpRate);
    // The animation may end after this slot is gone, so the callback tests the Ref first. It also
    // holds its own copy of the heroine pointer and does not depend on _preInfos.
    engine::Ref<UICommonBattleResultCharacterInfo> self(this);
    // From level 5 at 0.8 to level 6 at 0.2 the bar fills from 0.8 to 1, the label turns to 6, and
    // the bar restarts at 0 and runs to 0.2. A rise of several levels still fills it once.
    ExpBar->SetValue_Animation(1.0f, [self, heroine] {
        if (!self)
            return;
        kit::Show(self->LevelUpFx1, true);
        kit::Show(self->LevelUpFx2, true);
        kit::SetText(self->Level, std::to_string(heroine->Level));
        if (self->ExpBar)
        {
            self->ExpBar->SetValue(0.0f);
            self->ExpBar->SetValue_Animation(heroine->ExpRate(), {});
        }
    });
}

void UICommonBattleResultCharacterInfo::SetBlank()
{
    GameObject().SetActive(false);
}
