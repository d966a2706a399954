/*
 * Fills the account line when the net result arrives and ignores a record without a current user.
 * The bar is animated from the saved user's rate to the current one, with a stop at full when the
 * level has changed.
 */
#include "stage/UIBattleResultUserInfo.h"

#include <string>

#include "records/Msg_BattleResultInfo.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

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
    
    kit::SetText(AddedExp, "+" + GameUtil::NumberToText(info->AcquiredUserExp));
    kit::SetText(Gold1, std::to_string(info->AcquiredGold));
    kit::SetText(Gold2, std::to_string(info->AcquiredGold));
    kit::SetText(AddedGold, "+" + std::to_string(info->AddGold));
    // Both windows are hidden first so that exactly one ends up shown: AddGold 0 selects
    // GoldWindow, 1 or more selects AddGoldWindow.
    kit::Show(GoldWindow, false);
    kit::Show(AddGoldWindow, false);
    kit::Show(info->AddGold >= 1 ? AddGoldWindow : GoldWindow, true);

    // Without a saved user the current one stands for both, so the levels match and the bar starts
    // at its final rate.
    const Data_User& saved = info->SavedUserData ? *info->SavedUserData : current;
    if (saved.Level() == current.Level())
    {
        kit::SetText(UserLevel, std::to_string(current.Level()));
        if (ExpBar)
        {
            ExpBar->SetValue(saved.ExpRate());
            ExpBar->SetValue_Animation(current.ExpRate(), {});
        }
        return;
    }
    kit::SetText(UserLevel, std::to_string(saved.Level()));
    if (!ExpBar)
        return;
    ExpBar->SetValue(saved.ExpRate());
    const int32_t level = current.Level();
    const float rate = current.ExpRate();
    engine::Ref<UIBattleResultUserInfo> self(this);
    // From level 5 at 0.8 to level 7 at 0.3, the bar runs from 0.8 to 1, the text jumps to 7, and
    // the bar runs from 0 to 0.3. Several levels still give one full run. The Ref covers a line
    // destroyed during the animation.
    ExpBar->SetValue_Animation(1.0f, [self, level, rate] {
        if (!self)
            return;
        kit::SetText(self->UserLevel, std::to_string(level));
        if (self->ExpBar)
        {
            self->ExpBar->SetValue(0.0f);
            self->ExpBar->SetValue_Animation(rate, {});
        }
    });
}
