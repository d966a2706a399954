/*
 * Draws one box from the state the board hands it and runs its flip and highlight effects. SetBox
 * chooses the visible faces and stores the state, which SetBingoButtonEnable later reads to decide
 * whether the box can be chosen. A press sends the box's index out as a message, so the box itself
 * never opens anything. The single tween handle `_flip` is shared by InitTween, PlayResetAnimation
 * and OnDestroyImpl.
 */
#include "events/UIEventPanel_Bingo_BoxList_Item.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/ID_Item.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/BingoInfo.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Bingo.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

// Box -----------------------------------------------------------------------------------------

void UIEventPanel_Bingo_BoxList_Item::SetBox(const BingoBoxInfo& info)
{
    // The faces are first put back to closed, so nothing of the previous state remains. A positive
    // state is a row id of Table_Bingo: state 12 with hasReward false shows the open and clear
    // faces in ClearColor, with the reward of row 12. State 0 shows the bomb.
    ItemInfo = info;
    kit::Show(BasicButton, true);
    kit::Show(OpenButton, false);
    kit::Show(ClearButton, false);
    kit::Show(BombButton, false);
    state = info.state;
    if (info.state < 0)
        return;
    kit::Show(BasicButton, false);
    if (info.state > 0)
    {
        kit::Show(OpenButton, true);
        if (!info.hasReward)
            kit::Show(ClearButton, true);
        if (OpenImage)
            OpenImage->SetColor(info.hasReward ? OpenColor : ClearColor);
        const auto row = Table_Manager::Instance().GetData<Table_Bingo>(info.state);
        if (RewardImg)
            RewardImg->GameObject().SetActive(row != nullptr);
        if (!row)
        {
            engine::Log::Warning("UIEventPanel_Bingo_BoxList_Item: box " + std::to_string(ButtonIndex) +
                                 " names Bingo row " + std::to_string(info.state) +
                                 ", which does not exist; drawn open without a reward");
            return;
        }
        if (RewardImg)
            RewardImg->Set(row->goods_type, row->goods_id, row->goods_count, false, true);
        return;
    }
    kit::Show(BombButton, true);
    if (info.isBombClear)
        kit::Show(ClearButton, true);
}

void UIEventPanel_Bingo_BoxList_Item::ClearData()
{
    // Resets ItemInfo alone; `state` and the faces stay as SetBox left them.
    ItemInfo = BingoBoxInfo{};
}

void UIEventPanel_Bingo_BoxList_Item::SetBingoButtonEnable(bool isEnable)
{
    // Switching on affects closed boxes only, while switching off works in any state.
    const bool on = isEnable && state < 0;
    SetButtonEnable(on);
    kit::Show(SelectAbleImage, on);
}

void UIEventPanel_Bingo_BoxList_Item::RandomAnimation(bool isActive)
{
    kit::Show(RandomSelectImage, isActive);
}

void UIEventPanel_Bingo_BoxList_Item::InitTween()
{
    // The running flip is finished before the scale is written, so it cannot change the face
    // afterwards.
    if (_flip)
        _flip.Complete();
    if (FlipFace)
        FlipFace->Transform().SetLocalScale({1, 1, 1});
}

void UIEventPanel_Bingo_BoxList_Item::PlayResetAnimation()
{
    if (!FlipFace)
        return;
    // A flip still running is stopped first, or two tweens would write the same scale.
    if (_flip)
        _flip.Kill();
    engine::Transform& face = FlipFace->Transform();
    face.SetLocalScale({0, 1, 1});
    // The lambdas capture this reference instead of `this` and test it on each use, so the tween
    // copes with a face that has gone.
    engine::Ref<engine::GameObject> target = FlipFace;
    _flip = engine::tween::To([target] { return target ? target->Transform().LocalScale().x : 1.0f; },
                              [target](float x)
                              {
                                  if (target)
                                      target->Transform().SetLocalScale({x, 1, 1});
                              },
                              1.0f, FlipTime);
}

void UIEventPanel_Bingo_BoxList_Item::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    SendMessage(MessageID::Evnet_Bingo_OnClick_SelectBox, ButtonIndex);
}

void UIEventPanel_Bingo_BoxList_Item::OnDestroyImpl()
{
    // Stopped before the base class tears the box down, so no tween outlives its box.
    if (_flip)
        _flip.Kill();
    UIListItemBase::OnDestroyImpl();
}
