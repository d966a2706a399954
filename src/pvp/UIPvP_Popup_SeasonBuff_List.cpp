/*
 * Shows the dates and buff rows of one PvP season, picked by a message from the season tabs. A
 * message naming a season other than the current one stores it and rebuilds the page from the
 * season model in the user data. If the choice comes before the model, the page is built without
 * dates or rows, and SetUserData builds it again later.
 */
#include "pvp/UIPvP_Popup_SeasonBuff_List.h"

#include "game/GameUtil.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "tables/Table_Skill_info_pvp.h"
#include "ui/kit/Helpers.h"

namespace
{

using SeasonType = UIPvP_Popup_SeasonBuff_Tap::SeasonType;

} // namespace

void UIPvP_Popup_SeasonBuff_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Evnet_PvP_Click_SeasonBuff_Type);
}

void UIPvP_Popup_SeasonBuff_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Evnet_PvP_Click_SeasonBuff_Type)
        return;
    const auto* season = data.As<SeasonType>();
    // A payload of another type gives null and is dropped. None means nothing was chosen yet, so
    // None to Now builds, Now to Now returns, and Now to Next builds.
    if (season == nullptr || (_seasonType != SeasonType::None && _seasonType == *season))
        return;
    _seasonType = *season;
    Build(*season);
}

void UIPvP_Popup_SeasonBuff_List::Build(SeasonType season)
{
    ++_builds;
    kit::Show(BuffEmpty, false);
    kit::Show(SeasonTimeObject, false);
    const auto info = _userData ? _userData->PvPSeasonInfo() : nullptr;
    // Tells SetUserData whether this page still waits for a model, so later user data does not
    // rebuild a finished page.
    _builtWithModel = info != nullptr;
    const bool next = season == SeasonType::Next;
    // The model always holds both lists; the mark is for a season without any.
    const auto* buffs = info ? (next ? &info->NextPvPBuffTables : &info->PvPBuffTables) : nullptr;
    if (info)
    {
        kit::Show(SeasonTimeObject, true);
        kit::SetText(SeasonTimeText,
                         GameUtil::ToShortDateText(next ? info->NextSeasonStartDate : info->SeasonStartDate) + " ~ " +
                             GameUtil::ToShortDateText(next ? info->NextSeasonEndDate : info->SeasonEndDate));
    }
    if (buffs == nullptr)
        kit::Show(BuffEmpty, true);
    // Null entries get no row.
    DataList rows;
    if (buffs != nullptr)
        for (const auto& buff : *buffs)
            if (buff)
                rows.emplace_back(buff);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
}

void UIPvP_Popup_SeasonBuff_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    // A page chosen before the model arrived is drawn once it is there.
    if (_seasonType != SeasonType::None && !_builtWithModel)
        Build(_seasonType);
}
