/*
 * Fills a popup from two inputs that may arrive in either order: the requested item, from a bus
 * message, and the player model. Each arrival tries to draw, and drawing waits until both are
 * there. It picks the held amount by currency type, builds the explanation and both place lists,
 * then asks for the popup to be moved to the popup canvas. Closing is a Call_UI_Pop message, sent
 * at once or queued depending on the trigger.
 */
#include "ui/UIItemInfo.h"

#include <memory>

#include "core/ID_Currency.h"
#include "core/Msg_ItemInfo.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonItemNavigationList.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Helpers.h"

void UIItemInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_ItemInfo_Info);
    AddListener(MessageID::Call_Navigation_Goto);
    AddListener(MessageID::Event_Navigation_SamePlace);
}

void UIItemInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_ItemInfo_Info:
        _itemInfo = data.As<Msg_ItemInfo>();
        if (_itemInfo && _userData)
            Show();
        break;
    case MessageID::Call_Navigation_Goto:
        SendMessageImmediate(MessageID::Call_UI_Pop);
        break;
    case MessageID::Event_Navigation_SamePlace:
        // Queued, unlike the pop above, so the popup is still open when this handler returns.
        SendMessage(MessageID::Call_UI_Pop);
        break;
    default:
        break;
    }
}

void UIItemInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    // The last requested item is kept, so a fresh model redraws it with the new held amount.
    Show();
}

void UIItemInfo::Show()
{
    if (_itemInfo && _userData)
        Show(*_itemInfo, *_userData);
}

std::string UIItemInfo::GetStatString(Type_Attribution attribution, int value)
{
    // The plus sign is added here, while the minus comes with the value text: 30 gives "+30" and
    // -5 gives "-5". Zero takes the falling colour and no plus.
    return GameUtil::GetStatName(attribution) + (value >= 1 ? kit::ColorMark(Theme::StatRise) + "+" : kit::ColorMark(Theme::StatFall)) +
           GameUtil::ToStatValueString(attribution, value, true) + "</color>";
}

void UIItemInfo::Show(const Msg_ItemInfo& infoData, const Data_User& userData)
{
    const int type = infoData.CurrentcyID;
    const int id = infoData.ItemID;
    if (ItemCount)
        ItemCount->SetText({});

    bool countShown = true;
    // Stays 0 for items, whose amount goes to the label alone: 1234 held gives the label "1,234"
    // and a cell count of 0.
    int cellCount = 0;
    std::string held;
    switch (type)
    {
    case ID_Currency::Diamond:
        cellCount = userData.Diamond();
        held = GameUtil::ToNumberText(cellCount);
        break;
    case ID_Currency::Item:
        held = GameUtil::ToNumberText(userData.GetItemCount(id));
        break;
    case ID_Currency::PvPCoin:
        cellCount = userData.PvPCoin();
        held = GameUtil::ToNumberText(cellCount);
        break;
    case ID_Currency::Arena3Coin:
        cellCount = userData.PvP3vs3Coin();
        held = GameUtil::ToNumberText(cellCount);
        break;
    default:
        // The held text stays empty too, so the amount of the item shown before is wiped, not just
        // hidden.
        countShown = false;
        break;
    }
    if (ItemCountText)
        ItemCountText->SetActive(countShown);
    if (ItemCount)
        ItemCount->SetText(held);
    if (ItemSlot)
        ItemSlot->Set(type, id, cellCount, false, true);
    if (ItemName)
        ItemName->SetText(GameUtil::GetRewardName(type, id));

    std::string explanation;
    if (type == ID_Currency::Enchant)
    {
        // An id without a row leaves the explanation empty.
        if (auto row = Table_Manager::Instance().GetData<Table_Enchant>(id))
        {
            explanation = TextManager::Instance().GetText(row->enchant_explain);
            const std::pair<int32_t, int32_t> stats[] = {{row->attribution1, row->attribution1_value},
                                                         {row->attribution2, row->attribution2_value},
                                                         {row->attribution3, row->attribution3_value},
                                                         {row->attribution4, row->attribution4_value}};
            // An attribution of 0 marks an unused pair. A row with 1:30, 2:-5 and two zero pairs
            // adds two stat lines after the text.
            for (const auto& [attribution, value] : stats)
                if (attribution > 0)
                    explanation += " " + GetStatString(static_cast<Type_Attribution>(attribution), value);
        }
    }
    else
        explanation = GameUtil::GetRewardExplanation(type, id);
    if (ItemExplanation)
        ItemExplanation->SetText(explanation);

    if (NavigationList)
        NavigationList->CreateNaviList(UICommonItemNavigationList::ParseNaviList(GameUtil::GetNavigation(type, id)),
                                       type, id);
    if (UseNavigationList)
        UseNavigationList->CreateNaviList(
            UICommonItemNavigationList::ParseNaviList(GameUtil::GetUseNavigation(type, id)), type, id);

    // Sent on every drawing, not just the first. The payload is a shared Ref to the popup's own
    // object.
    SendMessage(MessageID::Call_Popup_ToPopuppCanvas,
                std::make_shared<engine::Ref<engine::GameObject>>(engine::Ref<engine::GameObject>(&GameObject())));
}

void UIItemInfo_Button_Close::OnClickImpl() { SendMessage(MessageID::Call_UI_Pop); }
