/*
 * Runs the statistics popup from messages: a record fills the headers and opens the window, and a
 * category message re-sorts the members and rebuilds the list. ShowRecord and the category message
 * both end in SwitchTab, which sorts the record held in _staisticsInfo before the list turns
 * positions into ranks. StepPvP3vs3Staistics works outside the popup, on the battles and index
 * kept in UIStateInfoManager, and reaches it by sending a record message.
 */
#include "stage/UIBattleStistics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "stage/StageWidgets.h"
#include "stage/UIBattleStaistics_List.h"
#include "stage/UIBattleStaistics_TeamInfo.h"
#include "stage/UIBattleStisticsParts.h"
#include "ui/RankText.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

using namespace battle_statistics;

using Key = UIStateInfoManager::Key;

// Popup ------------------------------------------------------------------------------------------

void UIBattleStistics::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The window stays hidden until ShowRecord has a record to fill it with, and the two buttons
    // until the 3v3 message.
    kit::Show(MainWindow, false);
    kit::Show(PvP3vs3_NextButton, false);
    kit::Show(PvP3vs3_PrevButton, false);
    kit::SetText(Title, TextManager::Instance().GetText("ui_battle_staistics"));
}

void UIBattleStistics::AddMessageListener()
{
    UIBase::AddMessageListener();
    // These ids match the cases in OnMessage; a new case needs its id here too.
    for (const MessageID id : {MessageID::Event_BattleStaistics_PvP3vs3, MessageID::Response_BattleStaistics_Info,
                               MessageID::Event_BattleStaistics_Info, MessageID::Event_BattleStaistics_CategoryChange})
        AddListener(id);
}

void UIBattleStistics::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_BattleStaistics_PvP3vs3:
        // ShowRecord reads this flag when a record arrives, so this message must come first for
        // the title to carry the team number. Nothing sets it back to false.
        _pvp3vs3 = true;
        kit::Show(PvP3vs3_NextButton, true);
        kit::Show(PvP3vs3_PrevButton, true);
        break;
    case MessageID::Response_BattleStaistics_Info:
    case MessageID::Event_BattleStaistics_Info:
        if (auto record = data.As<Msg_BattleStaistics>())
            ShowRecord(std::move(record));
        break;
    case MessageID::Event_BattleStaistics_CategoryChange:
        // A message for the tab already shown, or one without an int32_t, is ignored.
        if (const auto* tab = data.As<int32_t>(); tab && *tab != _curTab)
            SwitchTab(*tab);
        break;
    default: break;
    }
}

void UIBattleStistics::ShowRecord(std::shared_ptr<Msg_BattleStaistics> record)
{
    _staisticsInfo = std::move(record);
    if (AllyTeamInfo)
        AllyTeamInfo->SetTeamInfo(_staisticsInfo->AllyTeam, _staisticsInfo->IsWin, true);
    if (EnermyTeamInfo)
        EnermyTeamInfo->SetTeamInfo(_staisticsInfo->EnermyTeam, !_staisticsInfo->IsWin);
    TextManager& texts = TextManager::Instance();
    kit::SetText(BattleTime, texts.GetText("ui_total_battletime") + " : " + GameUtil::ToTimeString_Type1(_staisticsInfo->Time));
    kit::Show(MainWindow, true);
    // Each record starts on tab 0. The direct call skips the check in OnMessage, which would drop
    // tab 0 while _curTab is already 0, and the list would not be filled.
    SwitchTab(0);
    const engine::Payload stored = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics_Index);
    // The stored index counts from 0 and the title from 1, so index 0 is shown as team 1. Without
    // a stored index the title stays as it was.
    if (_pvp3vs3)
        if (const auto* index = stored.As<int32_t>())
            kit::SetText(Title, kit::FillPlaces(texts.GetText("ui_team_number"), {std::to_string(*index + 1)}) + " " +
                               texts.GetText("ui_battle_staistics"));
}

void UIBattleStistics::SwitchTab(int32_t tab)
{
    // Every tab is first drawn as unselected, then the chosen one is switched over. A tab outside
    // the image lists leaves none highlighted but still becomes _curTab.
    for (const auto& image : TapButtnoEnableBack)
        if (image)
            image->SetEnabled(false);
    for (const auto& image : TapButtnoDisableBack)
        if (image)
            image->SetEnabled(true);
    const auto at = static_cast<size_t>(tab);
    if (tab >= 0 && at < TapButtnoEnableBack.size() && TapButtnoEnableBack[at])
        TapButtnoEnableBack[at]->SetEnabled(true);
    if (tab >= 0 && at < TapButtnoDisableBack.size() && TapButtnoDisableBack[at])
        TapButtnoDisableBack[at]->SetEnabled(false);
    _curTab = tab;
    if (!_staisticsInfo)
        return;
    auto& ally = _staisticsInfo->AllyTeam.MemberList;
    auto& enemy = _staisticsInfo->EnermyTeam.MemberList;
    if (!ally.empty() && !enemy.empty())
    {
        // The record's own lists are reordered, highest value first.
        auto byValue = [tab](const StaisticsMember& a, const StaisticsMember& b) {
            // The comparison must stay strict, as stable_sort requires: equal values may not each
            // come before the other.
            return ValueOf(a, tab) > ValueOf(b, tab);
        };
        // Ties keep the order the previous tab left, because the lists are sorted in place. The
        // record is shared, so its other holders see the new order too.
        std::stable_sort(ally.begin(), ally.end(), byValue);
        std::stable_sort(enemy.begin(), enemy.end(), byValue);
    }
    if (List)
        List->SetListInfo(_staisticsInfo->AllyTeam, _staisticsInfo->EnermyTeam, tab);
}

void StepPvP3vs3Staistics(MessageListener& sender, int32_t step)
{
    auto& store = UIStateInfoManager::Instance();
    // The payload is kept while its value is read.
    const engine::Payload stored = store.GetInfo(Key::PvP3vs3_Staistics_Index);
    const auto* index = stored.As<int32_t>();
    const auto list = store.GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    // The empty check also keeps the modulo below from dividing by zero.
    if (!index || !list || list->empty())
        return;
    const auto count = static_cast<int32_t>(list->size());
    // In C++ the remainder of a negative number is negative, hence the added count: from index 0
    // with step -1 and 3 battles, -1 becomes 2. From index 2 a step of 1 gives 0.
    const int32_t next = ((*index + step) % count + count) % count;
    // The index is stored before the message goes out, because ShowRecord reads it for the title.
    store.SetInfo(Key::PvP3vs3_Staistics_Index, next);
    sender.SendMessage(MessageID::Event_BattleStaistics_Info, engine::Payload((*list)[static_cast<size_t>(next)]));
}
