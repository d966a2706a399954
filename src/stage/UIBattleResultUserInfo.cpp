#include "stage/UIBattleResultUserInfo.h"

#include <string>

#include "records/Msg_BattleResultInfo.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "ui/UIProgressBarBase.h"

void UIBattleResultUserInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_GameResult_NetInfo);
}

void UIBattleResultUserInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Battle_GameResult_NetInfo)
        return;
    const auto info = data.As<Msg_BattleResultNetInfo>();
    if (!info || !info->CurrentUserData)
        return;
    const Data_User& current = *info->CurrentUserData;
    if (UserImage)
        stage_widgets::ApplyOrKeep(*UserImage, ResourceLoad::GetCharacterPotraitImage(current.ProfileValkyrieImageKey(),
                                                                                       current.ProfileValkyrieSkin()));
    using stage_widgets::SetText;
    SetText(AddedExp, "+" + GameUtil::NumberToText(info->AcquiredUserExp));
    SetText(Gold1, std::to_string(info->AcquiredGold));
    SetText(Gold2, std::to_string(info->AcquiredGold));
    SetText(AddedGold, "+" + std::to_string(info->AddGold));
    stage_widgets::Show(GoldWindow, false);
    stage_widgets::Show(AddGoldWindow, false);
    stage_widgets::Show(info->AddGold >= 1 ? AddGoldWindow : GoldWindow, true);

    const Data_User& saved = info->SavedUserData ? *info->SavedUserData : current;
    if (saved.Level() == current.Level())
    {
        SetText(UserLevel, std::to_string(current.Level()));
        if (ExpBar)
        {
            ExpBar->SetValue(saved.ExpRate());
            ExpBar->SetValue_Animation(current.ExpRate(), {});
        }
        return;
    }
    SetText(UserLevel, std::to_string(saved.Level()));
    if (!ExpBar)
        return;
    ExpBar->SetValue(saved.ExpRate());
    const int32_t level = current.Level();
    const float rate = current.ExpRate();
    engine::Ref<UIBattleResultUserInfo> self(this);
    ExpBar->SetValue_Animation(1.0f, [self, level, rate] {
        if (!self)
            return;
        stage_widgets::SetText(self->UserLevel, std::to_string(level));
        if (self->ExpBar)
        {
            self->ExpBar->SetValue(0.0f);
            self->ExpBar->SetValue_Animation(rate, {});
        }
    });
}
