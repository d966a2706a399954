/*
 * Builds the stage rows of one dungeon, picks the stage to play and announces it, so that the
 * screen can fill its ready panel. The tab on show and the index of the picked stage are
 * remembered between visits. A tab asked for before the player model exists is parked and built
 * when the model comes.
 */
#include "modes/UIAstroneDungeon_List.h"

#include <utility>

#include "model/Data_User.h"
#include "tables/Table_Stage.h"

void UIAstroneDungeon_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIAstroneDungeon_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    // Forced, because an unforced call for the same tab would only scroll and keep the rows as
    // they are.
    if (msgID == MessageID::Event_TextManager_ChangedLanguage && _curTap != TapAstrone::None)
        SetTab(_curTap, true);
}

void UIAstroneDungeon_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    // The parked tab is taken out before the build, so a later model arrival does not build it
    // again.
    if (_userData && _pendingTab)
        SetTab(*std::exchange(_pendingTab, std::nullopt), true);
}

void UIAstroneDungeon_List::SetTab(TapAstrone tab, bool force)
{
    if (!force && tab == _curTap)
    {
        MoveToItem(_curItemIndex);
        return;
    }
    if (!_userData)
    {
        // Only the latest request is kept; _curTap stays as it was, since nothing has been built
        // yet.
        _pendingTab = tab;
        return;
    }
    const auto rows = astrone_dungeon::StagesOf(tab);
    _listInfo.clear();
    for (const auto& row : rows)
    {
        auto info = std::make_shared<UIAstroneDungeon_List_Item::Info>();
        info->TableStage = row;
        info->DataUser = _userData;
        info->Tab = tab;
        _listInfo.push_back(std::move(info));
    }
    const auto chosen = astrone_dungeon::ChooseStage(rows, *_userData);
    _curTap = tab;
    Fill();
    // An empty dungeon has no first row: the selection goes out without one, which empties
    // the ready panel.
    SendMessageImmediate(MessageID::Event_AstroneDungeon_SelectStage,
                         chosen ? engine::Payload(rows[*chosen]) : engine::Payload());
    // Rows and slots share one order, so the chosen row's index is also the slot to scroll to.
    _curItemIndex = chosen ? static_cast<int>(*chosen) : 0;
    MoveToItem(_curItemIndex);
}

void UIAstroneDungeon_List::CreateSlots(std::vector<std::shared_ptr<UIAstroneDungeon_List_Item::Info>> list)
{
    _listInfo = std::move(list);
    Fill();
}

void UIAstroneDungeon_List::Fill()
{
    DataList data;
    for (const auto& info : _listInfo)
        data.emplace_back(info);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}
