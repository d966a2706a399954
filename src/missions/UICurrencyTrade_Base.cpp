/*
 * Holds what the trade kinds share: the request, the player model, the popup's widgets, and the
 * helpers that write slots, names and the notice. Set and SetUI store their arguments and then
 * call a hook that a derived trade overrides. The two listeners registered here bring the OK press
 * and the server's replies to the derived OnMessage.
 */
#include "missions/UICurrencyTrade_Base.h"

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

void UICurrencyTrade_Base::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_CurrencyTrade_Ok);
    AddListener(MessageID::Response_Net_Packet);
}

void UICurrencyTrade_Base::Set(std::shared_ptr<Msg_CurrencyTradeInfo> info, int32_t needCount,
                               std::shared_ptr<Data_User> userData)
{
    _info = std::move(info);
    _needCount = needCount;
    _userData = std::move(userData);
    // The hook runs last, so SetImpl finds all three fields filled.
    SetImpl();
}

void UICurrencyTrade_Base::SetUI(UICommonRewardSlot* fromItem, engine::ui::Text* fromItemName,
                                 UICommonRewardSlot* toItem, engine::ui::Text* toItemName, engine::ui::Text* notice)
{
    _fromItem = fromItem;
    _fromItemName = fromItemName;
    _toItem = toItem;
    _toItemName = toItemName;
    _notice = notice;
    SetUIImpl();
}

void UICurrencyTrade_Base::SetUserModel(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // A model that arrives before any request is only stored, as there is nothing to draw yet.
    if (_info)
        SetUIImpl();
}

void UICurrencyTrade_Base::SetFromInfo(int32_t currency, int32_t id, int32_t count)
{
    // Slot and label are checked separately, so a popup lacking one still fills the other.
    if (_fromItem)
        _fromItem->Set(currency, id, count, false, true);
    if (_fromItemName)
        _fromItemName->SetText(GameUtil::GetRewardName(currency, id));
}

void UICurrencyTrade_Base::SetToInfo(int32_t currency, int32_t id, int32_t count)
{
    if (_toItem)
        _toItem->Set(currency, id, count, false, true);
    if (_toItemName)
        _toItemName->SetText(GameUtil::GetRewardName(currency, id));
}

void UICurrencyTrade_Base::SetToInfo(Type_ContentResources contentsResource, int32_t key, int32_t count)
{
    if (_toItem)
        _toItem->Set(contentsResource, key, count, false, true);
    // Content without a name clears the label instead of leaving the previous name there.
    if (_toItemName)
        _toItemName->SetText(GameUtil::GetContentName(contentsResource, key).value_or(std::string()));
}

void UICurrencyTrade_Base::SetNotice(const std::string& text)
{
    if (_notice)
        _notice->SetText(text);
}

void UICurrencyTrade_Base::Close()
{
    SendMessageImmediate(MessageID::Call_UI_Pop);
}
