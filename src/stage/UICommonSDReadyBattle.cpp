/*
 * Fills the panel shown before a battle with a stage's enemies, rewards, cost and attack order
 * beside the player's current team. A stage comes in through SetStageInfo,
 * SetPhantomTowerStageInfo or GuildRaid_StageInfo, and each stores _curStageData before calling
 * the list and power helpers, which read it unchecked. The first two also show the costs kept by
 * SetActivePoint and SetCostCurrency, so those calls must come earlier. Team changes go through
 * SetTeamInfo, which compares the team's power with _enermyPowre. The running events arrive on
 * their own, in reply to the request made in Start.
 */
#include "stage/UICommonSDReadyBattle.h"

#include <algorithm>
#include <string>

#include "resources/ResourceLoad.h"
#include "core/ID_Currency.h"
#include "core/Type_GameEvent.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Team.h"
#include "stage/StageWidgets.h"
#include "stage/UICommonSDReadyBattle_RecommendMode.h"
#include "stage/UICommonSDReadyBattle_Start_Button.h"
#include "stage/UIPhantomTower_CharacterInfo.h"
#include "stage/UIReadyBattle_EnermySlot.h"
#include "stage/UIReadyBattle_List_ItemReward.h"
#include "stage/UIReadyBattleTower_List_ItemReward.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Tutorial.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using stage_widgets::EventStageCap;



namespace
{

constexpr int32_t BingoCoinID = 20005; // ID_Item.Event_Bingo_Coin
// Stages of this world show the daily count, with the limit taken from EventStageCap.
constexpr int32_t EventWorldID = 100;

void DestroyChildren(const engine::Ref<engine::GameObject>& parent)
{
    if (!parent)
        return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once: three children go as 2, 1, 0. Testing before the decrement also lets an empty parent
    // end the loop without the unsigned index being used.
    for (size_t i = parent->ChildCount(); i-- > 0;)
        engine::GameObject::Destroy(parent->GetChild(i));
}

// Fills {0} and then {1}, at each place they occur: "{0}/{1}" with "2" and "3" becomes "2/3". The
// search goes on behind the inserted value, so a value that contains its own key cannot loop
// forever. A {1} inside the first value would still be filled by the second pass.
std::string Format2(std::string text, const std::string& first, const std::string& second)
{
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}})
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

} // namespace

void UICommonSDReadyBattle::AwakeImpl()
{
    UIBase::AwakeImpl();
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // The store outlives this panel, so auto-play state left by an earlier one is removed before
    // this one is used.
    for (auto key : {UIStateInfoManager::Key::StageAutoNextPlay, UIStateInfoManager::Key::StageAutoNextPlayReward,
                     UIStateInfoManager::Key::StageAutoNextPlayRewardShow,
                     UIStateInfoManager::Key::StageAutoNextPlayLevelUp})
        store.Remove(key);
}

void UICommonSDReadyBattle::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_GameEvent_List);
    AddListener(MessageID::Event_ReadyBattle_PreTeam_Click);
    AddListener(MessageID::Event_ReadyBattle_NextTeam_Click);
    AddListener(MessageID::Call_SweepButton_Active);
    AddListener(MessageID::Event_Recommend_Valkyries_Click);
}

void UICommonSDReadyBattle::Start()
{
    // The reply fills _eventInfo and _eventTowerInfo; until it is here, SetMissionCost reckons
    // without a tower event.
    SendMessageImmediate(MessageID::Request_GameEvent_List);
    // One frame after the panel exists the screen-change curtain opens.
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

void UICommonSDReadyBattle::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_GameEvent_List:
        // The two event fields are only filled while empty, so a later reply neither replaces nor
        // clears an event already taken.
        if (auto events = data.As<std::vector<EventController::GameEventInfo>>())
            for (const auto& event : *events)
            {
                if (!event.IsActive())
                    continue;
                // The first running event of each kind counts, as the stage cost and the sweep
                // reckon it (GameUtil_Rules::CalculateStageEnergy).
                if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduce) && !_eventInfo)
                    _eventInfo = event.EventInfo;
                else if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduceTower) &&
                         !_eventTowerInfo)
                    _eventTowerInfo = event.EventInfo;
            }
        break;
    case MessageID::Event_ReadyBattle_PreTeam_Click: ChangeTeam(-1); break;
    case MessageID::Event_ReadyBattle_NextTeam_Click: ChangeTeam(1); break;
    case MessageID::Call_SweepButton_Active:
        // The test asks only whether the message carries a bool; a carried false still gets
        // through and switches the sweep off.
        if (const auto* active = data.As<bool>())
            SetSweepButton(*active);
        break;
    case MessageID::Event_Recommend_Valkyries_Click:
        if (const auto* index = data.As<int32_t>())
            RecommendModeChangeValkyrie(*index);
        break;
    default: break;
    }
}

void UICommonSDReadyBattle::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    _userData = std::move(userData);
    // Jumps to the team last played, whereas UpdateUserData keeps the team now chosen.
    SetTeamInfo(_userData->LastPlayedTeamIndex());
}

void UICommonSDReadyBattle::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    // Has to be read before the move below, after which _userData is set in either case.
    const bool first = !_userData;
    _userData = std::move(userData);
    SetTeamInfo(first ? _userData->LastPlayedTeamIndex() : _curTeamIndex);
    // The new user data may hold other ticket or play counts, so the daily text is written again,
    // but only once a stage is there.
    if (_curStageData)
        SetDailyCount();
}

// Only stores the costs. They reach the start button when ShowCostAndPower next runs, so call this
// before the stage is set.
void UICommonSDReadyBattle::SetActivePoint(int32_t curActivePoint, int32_t defaltActivePoint)
{
    _curActivePoint = curActivePoint;
    _defaltActivePoint = defaltActivePoint;
}

// Stored like the costs above and shown with them; the guild raid setter does not use it but gives
// the button its own currency.
void UICommonSDReadyBattle::SetCostCurrency(int32_t type, int32_t itemID)
{
    _costType = type;
    _costItemID = itemID;
}

bool UICommonSDReadyBattle::CheckSweepAttackOrder() const
{
    if (!_userData)
        return false;
    const auto team = _userData->GetTeamByIndex(_curTeamIndex);
    // Equal power counts as attacking first: 1000 against 1000 gives true. Without a team the
    // answer is false. SetTeamInfo makes the same comparison, so the two must change together.
    return team && team->Power() >= _enermyPowre;
}

// Puts the recommended heroine into one slot by sending a changed team to the server. The team
// held here stays as it is; only the request carries the new ids.
void UICommonSDReadyBattle::RecommendModeChangeValkyrie(int32_t index)
{
    auto* recommend = GameObject().GetComponent<UICommonSDReadyBattle_RecommendMode>();
    if (recommend == nullptr || !_userData)
        return;
    const int32_t id = recommend->RecommendCharacterID;
    const auto team = _userData->GetTeamByIndex(_curTeamIndex);
    // Only a heroine the player owns and the team lacks is saved into it: before a
    // recommendation the id is 0 and the save would empty the slot, a heroine not owned is
    // refused by the server, and one already in the team would stand in it twice.
    if (!team || id < 1 || !_userData->GetValkyrie(id) || team->GetCharacterSlotIndexByID(id) >= 0)
        return;
    const std::vector<int32_t>& slots = team->ValkyrieIDs();
    // The index comes from a message, so it is checked against the team's real slot count before
    // use.
    if (index < 0 || static_cast<size_t>(index) >= slots.size())
        return;
    auto packet = team->GetPacket();
    auto request = packet->RequestData();
    request->index = _curTeamIndex;
    // A copy, so that the edit below does not reach the team's own list.
    std::vector<int32_t> ids = slots;
    // Must be worked out before the next line overwrites the slot. The test for 0 keeps an empty
    // slot from passing as the leader when LeaderID is 0 too.
    const bool leaderReplaced = ids[static_cast<size_t>(index)] != 0 && ids[static_cast<size_t>(index)] == team->LeaderID();
    ids[static_cast<size_t>(index)] = id;
    if (leaderReplaced)
    {
        // The new leader is the highest-level heroine of the saved team; the earlier slot
        // wins a tie.
        int32_t leader = 0, level = 0;
        // Empty slots and ids without an owned heroine are passed over. With levels 30, 45 and 45
        // the second heroine leads, since only a higher level replaces the one found so far.
        for (const int32_t slotID : ids)
            if (const auto valkyrie = slotID > 0 ? _userData->GetValkyrie(slotID) : nullptr;
                valkyrie && (leader == 0 || valkyrie->Level > level))
            {
                leader = slotID;
                level = valkyrie->Level;
            }
        request->team->leader_hero_id = leader;
    }
    // Moved only here, after the leader search has read the list.
    request->team->hero_ids = std::move(ids);
    SendMessage(MessageID::Request_Net_Packet, packet);
    kit::Show(recommend->Fingers, false);
}

void UICommonSDReadyBattle::ChangeTeam(int32_t step)
{
    const int32_t count = _userData ? static_cast<int32_t>(_userData->ValkyrieTeamList().size()) : 0;
    int32_t index = _curTeamIndex + step;
    // Steps wrap around at both ends: with 5 teams, 4 + 1 goes to 0 and 0 - 1 goes to 4. Without a
    // user or teams the index is 0.
    if (count <= 0)
        index = 0;
    else if (index >= count)
        index = 0;
    else if (index < 0)
        index = count - 1;
    SetTeamInfo(index);
    SendMessage(MessageID::Event_Change_Team_Index, index);
}

void UICommonSDReadyBattle::SetTeamInfo(int32_t teamIndex)
{
    // Stored before the checks, so the other methods work from the new index even when there is no
    // team to draw.
    _curTeamIndex = teamIndex;
    if (!_userData)
        return;
    const auto team = _userData->GetTeamByIndex(teamIndex);
    if (!team)
        return;
    kit::SetText(TeamPower, GameUtil::ToPowerText(team->Power()));
    kit::SetText(TeamName, team->Name());
    // A team without a formation, or a formation icon the pack lacks, shows no icon.
    const auto icon = team->Formation ? ResourceLoad::GetIcon(team->Formation->IconName()) : nullptr;
    if (PoundationIcon)
    {
        PoundationIcon->GameObject().SetActive(icon != nullptr);
        if (icon)
            ui_sprite::Apply(*PoundationIcon, icon);
    }
    if (team->Formation)
        kit::SetText(PoundationLevel, GameUtil::ToLevelText(team->Formation->Level));
    const bool first = team->Power() >= _enermyPowre;
    // The two marks are touched only while Back is active. In sweep mode SetSweepButton hides
    // Back, and the message below carries the order instead.
    if (Back && Back->ActiveSelf())
    {
        kit::Show(FirstAttack, first);
        kit::Show(SecondAttack, !first);
    }
    SendMessage(MessageID::Call_SweepBack_Active, first);
    const auto& ids = team->ValkyrieIDs();
    const auto leader = team->Leader();
    for (size_t slot = 0; slot < Infos.size(); ++slot)
    {
        UIPhantomTower_CharacterInfo* info = Infos[slot].Get();
        if (info == nullptr)
            continue;
        // A slot past the end of the team's list, an empty one and one whose heroine is not found
        // all give null, and the cell is then hidden.
        const auto heroine = slot < ids.size() && ids[slot] > 0 ? _userData->GetValkyrie(ids[slot]) : nullptr;
        info->GameObject().SetActive(heroine != nullptr);
        if (heroine)
            info->SetCharacterInfo(heroine, static_cast<int32_t>(slot), leader && leader->ID() == heroine->ID());
    }
}

// Reads _enermyPowre, so ShowPower calls it only after storing the new stage's power.
void UICommonSDReadyBattle::ShowAttackOrder()
{
    const bool first = CheckSweepAttackOrder();
    kit::Show(FirstAttack, first);
    kit::Show(SecondAttack, !first);
}

void UICommonSDReadyBattle::SetStageInfo(std::shared_ptr<Data_Stage> stageData, std::shared_ptr<Data_User> user,
                                         bool enterAble)
{
    // Compares pointers, so a repeated call with the same stage object does nothing, not even with
    // another user or enterAble. ClearStageInfo drops the pointer, after which the same stage can
    // be set again.
    if (stageData && stageData == _curStageData)
        return;
    if (user)
    {
        // Only the first user brings the team last played; with later ones the player's own choice
        // of team stays.
        if (!_userData)
            _curTeamIndex = user->LastPlayedTeamIndex();
        _userData = std::move(user);
        SetTeamInfo(_curTeamIndex);
    }
    if (!stageData)
    {
        GameObject().SetActive(false);
        return;
    }
    // The stage is not stored here, so the same stage can be passed again once a user is known
    // without being stopped by the check at the top.
    if (!_userData)
    {
        _isEnterAble = enterAble;
        return;
    }
    _curStageData = std::move(stageData);
    const Data_Stage& stage = *_curStageData;
    // Needs _curStageData from just above, as do the two list calls that follow.
    ShowCostAndPower();

    SetMonsterList();
    SetRewardList();

    const bool astron = stage.StageType == Type_Stage::Astron;
    if (astron)
    {
        kit::Show(GoldReward, true);
        kit::Show(ClearBonus, !stage.IsCleared());
        kit::SetText(FirstClearBonus, Format2(TextManager::Instance().GetText("ui_first_clrear_multiple"), "2", ""));
        // Finds the smallest and largest count among this stage's reward rows, bingo coins left
        // out: counts of 500, 200 and 900 give 200 and 900. The flag lets the first row set both
        // ends, as a low that started at 0 would stay there. With no matching row both remain 0.
        int32_t low = 0, high = 0;
        bool any = false;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
        {
            if (row->id != stage.RewardTableID || (row->reward_type == ID_Currency::Item && row->reward_id == BingoCoinID))
                continue;
            low = any ? std::min(low, row->reward_count) : row->reward_count;
            high = any ? std::max(high, row->reward_count) : row->reward_count;
            any = true;
        }
        kit::SetText(GoldRange, GameUtil::ToNumberText(low) + " ~ " + GameUtil::ToNumberText(high));
    }
    else
        kit::Show(GoldReward, false);

    kit::Show(Dim, !enterAble);
    if (ButtonStartBattle)
        ButtonStartBattle->SetInteractable(enterAble);
    kit::Show(DailyCount, astron || stage.WorldID == EventWorldID);
    // The info block moves only for the two kinds of stage that show a daily count; for others it
    // keeps the position it has.
    if (AttackInfo && (astron || stage.WorldID == EventWorldID))
    {
        auto& rect = engine::ui::RectTransform::Of(*AttackInfo);
        engine::Vector2 position = rect.AnchoredPosition();
        position.x = astron ? SweepModePosX : NonSweepModePosX;
        rect.SetAnchoredPosition(position);
    }
    // Comes after DailyCount is shown above, because it hides the count again for an event stage
    // whose cap is 0.
    SetDailyCount();
    CheckTutorial();
}

void UICommonSDReadyBattle::ShowCostAndPower()
{
    if (StartButton)
    {
        // Equal costs mean no reduction, so one plain price is shown. With a default of 10 and an
        // active cost of 5 the call is SetCost(10, 5, true), which passes the usual price along
        // with the reduced one.
        if (_curActivePoint == _defaltActivePoint)
            StartButton->SetCost(_curActivePoint, 0, false);
        else
            StartButton->SetCost(_defaltActivePoint, _curActivePoint, true);
        // Only the active cost decides whether the stage is free, so a default of 10 reduced to 0
        // is marked free as well.
        StartButton->SetFreePlay(_curActivePoint == 0);
        StartButton->SetCostCurrency(_costType, _costItemID);
    }
    kit::Show(Free, _curActivePoint == 0);
    ShowPower();
}

void UICommonSDReadyBattle::ShowPower()
{
    // Has to be set before ShowAttackOrder at the end, which would otherwise judge the team
    // against the previous stage.
    _enermyPowre = _curStageData->StagePower;
    kit::SetText(EnermyPower, GameUtil::ToNumberText(_enermyPowre));
    if (Image_Background)
        stage_widgets::ApplyOrKeep(*Image_Background, ResourceLoad::GetUIResourceImage(_curStageData->UIBackgroundName));
    ShowAttackOrder();
}

void UICommonSDReadyBattle::SetPhantomTowerStageInfo(std::shared_ptr<Data_Stage_Tower> stageData,
                                                     std::shared_ptr<Data_User> userData)
{
    if (!stageData)
    {
        GameObject().SetActive(false);
        return;
    }
    // Unlike in SetStageInfo, a null user replaces the one held.
    _userData = std::move(userData);
    if (!_userData)
    {
        _isEnterAble = false;
        return;
    }
    const auto tower = _userData->GetTower(stageData->TowerID);
    // Only the tower's current level can be entered: at level 12 both 11 and 13 are covered, and
    // after an all clear nothing is open.
    const bool enterAble = tower && stageData->TowerLevel == tower->CurrentLevel() && !tower->IsAllClear();
    // The move leaves stageData null, so it has to follow the two reads above.
    _curStageData = std::move(stageData);
    ShowCostAndPower();
    SetMonsterList();
    SetPhantomRewardList();
    kit::Show(Dim, !enterAble);
    if (ButtonStartBattle)
        ButtonStartBattle->SetInteractable(enterAble);
    kit::Show(GoldReward, false);
    kit::Show(DailyCount, false);
    // OnMessage here has a case for this message too, which hides the sweep and shows Back.
    SendMessage(MessageID::Call_SweepButton_Active, false);
}

void UICommonSDReadyBattle::GuildRaid_StageInfo(std::shared_ptr<Data_Stage_GuildRaid> stageData,
                                                std::shared_ptr<Data_User> userdata, int32_t playcount,
                                                int32_t limitcount, int32_t teamindex)
{
    if (userdata)
        _userData = std::move(userdata);
    // -1 stands for keeping the current team. This follows the user assignment, so the team is
    // looked up in the new data.
    SetTeamInfo(teamindex == -1 ? _curTeamIndex : teamindex);
    if (!stageData)
        return;
    // Taken before the move below, which empties stageData. The reference stays valid because
    // _curStageData then owns the same object.
    const Data_Stage_GuildRaid& stage = *stageData;
    _curStageData = std::move(stageData);
    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    const int32_t freeTries = setting.guild_raid_stage_free_try;
    // Free while the day's free tries last; then the start shows the price of the next try,
    // in guild coins or one entry ticket, as the cost popup will ask it.
    const bool free = playcount < freeTries;
    if (StartButton)
    {
        if (!free)
        {
            // NeedEnergy decides the currency: any other value than 0 is a price in guild coins,
            // while 0 means one piece of Enter_item_id.
            const bool coins = stage.NeedEnergy != 0;
            StartButton->SetCost(coins ? stage.NeedEnergy : 1, 0, false);
            StartButton->SetCostCurrency(coins ? ID_Currency::GuildCoin : ID_Currency::Item,
                                         coins ? 0 : stage.Enter_item_id);
        }
        StartButton->SetFreePlay(free);
    }
    kit::Show(Free, free);
    ShowPower();
    SetRewardList();
    SetMonsterList();
    if (ButtonStartBattle)
        ButtonStartBattle->SetInteractable(true);

    // The start button stays pressable; the cover alone tells that no try is left.
    bool dim = false;
    if (playcount >= freeTries && _userData)
    {
        // With a price of 50, holding 40 coins shows the cover, and so does reaching the raid's
        // limit with coins enough. The ticket case looks only at whether one is held.
        if (stage.NeedEnergy != 0)
            dim = _userData->GuildCoin() < stage.NeedEnergy || limitcount >= setting.guild_raid_stage_limit;
        else
            dim = _userData->GetItemCount(stage.Enter_item_id) < 1;
    }
    kit::Show(Dim, dim);
    kit::Show(DailyCount, playcount < freeTries);
    // After 1 play with 3 free tries the text gets 2 and 3. Once none are left the line above has
    // hidden the count, so its text is not written.
    if (playcount < freeTries)
        kit::SetText(TMP_DailyCount, Format2(TextManager::Instance().GetText("ui_battleable_count"),
                                        std::to_string(freeTries - playcount), std::to_string(freeTries)));
}

// Shows the price for a whole series, with the tower event's reduction if one runs. It uses the
// event known at the time of the call and does not refresh itself when the event list comes in
// later.
void UICommonSDReadyBattle::SetMissionCost(int32_t totalCost)
{
    if (StartButton)
    {
        StartButton->SetCost(totalCost,
                             GameUtil_Rules::CalculatEventValue(totalCost, _eventTowerInfo ? &*_eventTowerInfo : nullptr),
                             _eventTowerInfo.has_value());
        // The series' total replaces the first stage's own price, its free mark included.
        StartButton->SetFreePlay(totalCost == 0);
    }
    kit::Show(Free, totalCost == 0);
}

void UICommonSDReadyBattle::ClearStageInfo()
{
    // The helpers that read the stage unchecked must not be called from here until another stage
    // is set; SetDailyCount does check for it.
    _curStageData = nullptr;
    DestroyChildren(MonsterList);
    DestroyChildren(RewardList);
    _shownMonsters.clear();
    _shownRewards.clear();
    // A count of 0 brings the content back to the width of the view and stops the scrolling.
    FitRow(MonsterScroll, MonsterList, 0);
    FitRow(RewardScroll, RewardList, 0);
    kit::SetText(EnermyPower, "0");
    if (StartButton)
        StartButton->SetCost(0, 0, false);
    kit::Show(Dim, true);
    kit::Show(FirstAttack, true);
    kit::Show(SecondAttack, false);
    kit::Show(DailyCount, false);
    if (ButtonStartBattle)
        ButtonStartBattle->SetInteractable(false);
}

// Adds one more cell behind those already shown, with a count of 0 and no check for duplicates. It
// stays until the list is next filled or cleared.
void UICommonSDReadyBattle::AddRewardInfo(int32_t type, int32_t itemID)
{
    AddRewardCell({type, itemID, 0}, RewardSlot);
    // AddRewardCell has already recorded the entry, so the size includes the new cell. The row
    // also jumps back to its start.
    FitRow(RewardScroll, RewardList, _shownRewards.size());
}

void UICommonSDReadyBattle::SetDailyCount()
{
    if (!_curStageData || !_userData)
        return;
    const std::string text = TextManager::Instance().GetText("ui_battleable_count");
    // For astron stages the first number is the tickets held and the second is fixed; with 2
    // tickets the text gets 2 and 3.
    if (_curStageData->StageType == Type_Stage::Astron)
        kit::SetText(TMP_DailyCount, Format2(text, std::to_string(_userData->AstronTicket()), "3"));
    else if (_curStageData->WorldID == EventWorldID)
    {
        // A cap of 0 hides the count. With a cap of 5 and 2 plays today the text gets 3 and 5.
        const int32_t cap = EventStageCap();
        if (cap == 0)
            kit::Show(DailyCount, false);
        else
            kit::SetText(TMP_DailyCount,
                    Format2(text, std::to_string(cap - _userData->DailyPlayEventStage()), std::to_string(cap)));
    }
}

void UICommonSDReadyBattle::CheckTutorial()
{
    const TutorialDataManager& tutorials = TutorialDataManager::Instance();
    // The order of the tests matters: CurrentTutorial must be known to be set before its
    // start_event_key is read.
    if (tutorials.IsTutorialPlay && tutorials.CurrentTutorialID > 8 && tutorials.CurrentTutorial &&
        tutorials.CurrentTutorial->start_event_key == "contentshard_ready_battle")
        SendMessageImmediate(MessageID::Call_Tutorial_Next);
}

// Sweep and Back are shown in turn, never together. On switching to the sweep the attack order is
// sent along, as it may have changed since it was last sent.
void UICommonSDReadyBattle::SetSweepButton(bool active)
{
    kit::Show(Sweep, active);
    kit::Show(Back, !active);
    if (active)
        SendMessage(MessageID::Call_SweepBack_Active, CheckSweepAttackOrder());
}

// Gathers the monsters of all phases into one list, like ones merged with a count and the stage's
// boss in front. It reads only the stage passed in and touches no cells.
std::vector<UICommonSDReadyBattle::MonsterEntry> UICommonSDReadyBattle::MonsterEntries(const Data_Stage& stage)
{
    std::vector<MonsterEntry> entries;
    for (const auto& [phase, team] : stage.MonsterTeams())
    {
        if (!team)
            continue;
        const auto boss = team->BossInfo();
        const auto bossMonster = boss ? boss->MonsterData : nullptr;
        for (const auto& monster : team->SlotCharacterList())
        {
            if (!monster)
                continue;
            // Compares pointers, so only the very monster named as this phase's boss matches. A
            // phase without a boss has null here, which no monster in the loop can equal.
            const bool phaseBoss = monster == bossMonster;
            // Monsters merge when id, passives and level all agree: three alike and one of a
            // higher level give two entries, with counts 3 and 1. A phase boss neither joins an
            // entry nor lets others join its own.
            auto same = std::find_if(entries.begin(), entries.end(), [&](const MonsterEntry& entry) {
                return !phaseBoss && !entry.PhaseBoss && entry.Monster->ID() == monster->ID() &&
                       entry.Monster->PassiveIDs == monster->PassiveIDs && entry.Monster->Level == monster->Level;
            });
            if (same != entries.end())
                ++same->Count;
            else
                entries.push_back({monster, 1, phaseBoss});
        }
    }
    const auto stageBoss = stage.BossMonsterData();
    auto boss = std::find_if(entries.begin(), entries.end(),
                             [&](const MonsterEntry& entry) { return stageBoss && entry.Monster == stageBoss; });
    // Moves the boss to the front and keeps the order of the rest: A, B, Boss, C becomes Boss, A,
    // B, C. Swapping it with the first entry would put A behind B.
    if (boss != entries.end())
        std::rotate(entries.begin(), boss, boss + 1);
    return entries;
}

std::vector<UICommonSDReadyBattle::RewardEntry> UICommonSDReadyBattle::RewardEntries(const Data_Stage& stage)
{
    std::vector<RewardEntry> entries;
    // The heroine given as a reward leads the list, and only until the stage is cleared.
    if (!stage.IsCleared() && stage.RewardCharacterID > 0)
        entries.push_back({ID_Currency::ValkyrieAvatar, stage.RewardCharacterID, 0});
    const bool astron = stage.StageType == Type_Stage::Astron;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
    {
        if (row->id != stage.RewardTableID || (astron && row->reward_id == BingoCoinID))
            continue;
        // An item listed twice is shown once, with the count of its first row: rows of 10 and 20
        // for the same type and id give one entry with 10, not 30.
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const RewardEntry& entry) {
            return entry.ItemType == row->reward_type && entry.ItemID == row->reward_id;
        });
        if (!known)
            entries.push_back({row->reward_type, row->reward_id, row->reward_count});
    }
    return entries;
}

void UICommonSDReadyBattle::SetMonsterList()
{
    DestroyChildren(MonsterList);
    // Filled before the checks, so the entries are known even when the panel has no list or cell
    // template.
    _shownMonsters = MonsterEntries(*_curStageData);
    if (!MonsterList || MonsterSlot.empty())
        return;
    const auto stageBoss = _curStageData->BossMonsterData();
    float x = 0;
    for (const MonsterEntry& entry : _shownMonsters)
    {
        engine::GameObject* cell = engine::Templates::Instantiate(MonsterSlot, MonsterList.Get());
        if (cell == nullptr)
            break;
        engine::ui::RectTransform::Of(*cell).SetAnchoredPosition({x, 0});
        // Cells stand side by side from 0 in steps of RowCellSpace, the same step by which FitRow
        // reckons the width.
        x += RowCellSpace;
        // The mark goes to the stage's boss alone; a boss of a single phase has its own entry but
        // not this mark.
        if (auto* slot = cell->GetComponent<UIReadyBattle_EnermySlot>())
            slot->SetSlot(entry.Monster, entry.Count, stageBoss && entry.Monster == stageBoss);
    }
    FitRow(MonsterScroll, MonsterList, _shownMonsters.size());
}

void UICommonSDReadyBattle::FitRow(const engine::Ref<engine::ui::ScrollRect>& scroll,
                                   const engine::Ref<engine::GameObject>& content, size_t count)
{
    if (!scroll || !content)
        return;
    auto& rect = engine::ui::RectTransform::Of(*content);
    const float view = engine::ui::RectTransform::Of(scroll->GameObject()).SizeDelta().x;
    // The content is never narrower than the view. If a cell took 100 and the view 450, 3 cells
    // would leave 450 and 6 would make 600. The height stays as it was.
    rect.SetSizeDelta({std::max(view, static_cast<float>(count) * RowCellSpace), rect.SizeDelta().y});
    // Exactly ScrollCellCount cells still stand fixed; one more lets the row scroll.
    scroll->SetHorizontal(count > static_cast<size_t>(ScrollCellCount));
    scroll->SetHorizontalNormalizedPosition(0);
}

void UICommonSDReadyBattle::SetRewardList()
{
    DestroyChildren(RewardList);
    // Must come before the loop, since AddRewardCell places each cell by the number of entries
    // already recorded.
    _shownRewards.clear();
    for (const RewardEntry& entry : RewardEntries(*_curStageData))
        AddRewardCell(entry, RewardSlot);
    FitRow(RewardScroll, RewardList, _shownRewards.size());
}

// Works like SetRewardList but with the tower's cell template, and it also makes the list visible.
void UICommonSDReadyBattle::SetPhantomRewardList()
{
    DestroyChildren(RewardList);
    _shownRewards.clear();
    kit::Show(RewardList, true);
    for (const RewardEntry& entry : RewardEntries(*_curStageData))
        AddRewardCell(entry, TowerRewardSlot);
    FitRow(RewardScroll, RewardList, _shownRewards.size());
}

void UICommonSDReadyBattle::AddRewardCell(const RewardEntry& entry, const std::string& slotTemplate)
{
    // Read before the entry is added, so the first cell stands at 0 and the third at two steps.
    const size_t index = _shownRewards.size();
    // Recorded even if no cell can be made, so _shownRewards tells what the stage gives, not what
    // was drawn.
    _shownRewards.push_back(entry);
    if (!RewardList || slotTemplate.empty())
        return;
    engine::GameObject* cell = engine::Templates::Instantiate(slotTemplate, RewardList.Get());
    if (cell == nullptr)
        return;
    auto& rect = engine::ui::RectTransform::Of(*cell);
    rect.SetAnchoredPosition({static_cast<float>(index) * RowCellSpace, 0});
    // The template decides which component the cell has, and only the tower's kind takes the
    // count. A cell with neither stays as the template made it.
    if (auto* item = cell->GetComponent<UIReadyBattle_List_ItemReward>())
        item->SetInfo({entry.ItemID, entry.ItemType});
    else if (auto* tower = cell->GetComponent<UIReadyBattleTower_List_ItemReward>())
        tower->SetInfo({entry.ItemID, entry.ItemType, entry.ItemCount});
}
