/*
 * Holds the steps that the victory and defeat screens have in common, as free functions without
 * state of their own. Rewards are first split into special and ordinary ones; the split feeds the
 * reward cells, the special reward popup and the choice of a heroine to reveal. Other functions
 * build the completion request for the kind of stage, fill the team row, light the icons of
 * running events and decide which popups hide the result text. Whatever they need, including the
 * sender of the messages, is passed in by the caller.
 */
#include "stage/BattleResultShared.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/ID_Currency.h"
#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "records/Msg_BattleResultInfo.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_TowerStageComplete.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "model/Data_User.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonRewardSlot.h"

namespace battle_result
{

namespace
{

bool IsHeroineReward(int32_t type)
{
    return type == ID_Currency::ValkyriePiece || type == ID_Currency::ValkyrieAvatar;
}

bool IsMainRewardItem(const Reward& reward)
{
    if (reward.Type != ID_Currency::Item)
        return false;
    // An id without a table row counts as an ordinary reward, so unknown items are still shown,
    // only without the special treatment.
    const auto row = Table_Manager::Instance().GetData<Table_Item>(reward.ID);
    return row && row->main_reward >= 1;
}

} // namespace

// Two passes put the heroine rewards ahead of the main items in `Special`, with the incoming order
// kept inside each group. Gold, a main item and a heroine piece give `Special` as piece then item,
// and `Ordinary` as gold.
SplitRewards Split(const std::vector<Reward>& rewards)
{
    SplitRewards split;
    for (const Reward& reward : rewards)
        if (IsHeroineReward(reward.Type))
            split.Special.push_back(reward);
    for (const Reward& reward : rewards)
    {
        if (IsHeroineReward(reward.Type))
            continue;
        (IsMainRewardItem(reward) ? split.Special : split.Ordinary).push_back(reward);
    }
    return split;
}

// Uses the children already under `content` and creates none. Rewards beyond the last child are
// dropped, and children beyond the last reward are left as they were, so the caller has to hide
// them beforehand if they may be visible.
void FillRewardCells(engine::GameObject* content, const SplitRewards& rewards)
{
    if (!content)
        return;
    size_t cell = 0;
    const auto fill = [&](const Reward& reward, bool back, UICommonRewardSlot::Type_FxGrade grade) {
        // False means that the cells have run out and ends the whole filling; special rewards come
        // first, so they are the last to be cut.
        if (cell >= content->ChildCount())
            return false;
        engine::GameObject* child = content->GetChild(cell);
        child->SetActive(true);
        if (auto* slot = child->GetComponentInChildren<UICommonRewardSlot>(true))
        {
            slot->Set(reward.Type, reward.ID, reward.Amount, false, false);
            slot->SetEnableBack(back);
            slot->PlayAnimation(static_cast<int>(cell), grade);
        }
        ++cell;
        return true;
    };
    for (const Reward& reward : rewards.Special)
        if (!fill(reward, !IsHeroineReward(reward.Type), UICommonRewardSlot::Type_FxGrade::Epic))
            return;
    for (const Reward& reward : rewards.Ordinary)
        if (reward.Type != ID_Currency::Box && !fill(reward, true, UICommonRewardSlot::Type_FxGrade::None))
            return;
}

void ShowSpecialRewardPopup(MessageListener& sender, const std::vector<Reward>& special)
{
    // The push must come first and be handled at once, because the message below is meant for the
    // popup that has just been pushed. The rewards travel wrapped in a delivery that names the
    // event to raise there.
    sender.SendMessageImmediate(MessageID::Call_UI_Push_Popup, engine::Payload("UISpecialReward"));
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const Reward& reward : special)
        popup->AddRewardInfo(reward.Type, reward.ID, reward.Amount, true);
    sender.SendMessageImmediate(
        MessageID::Call_UI_MessageAfterPush,
        engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_SpecialReward_Infos,
                                                           engine::Payload(std::move(popup)))));
}

// Only the first avatar token is considered. Null means no reveal: no token, no user, a heroine
// that is unknown or not enabled, one whose `Avatar` is already 1 or more, or one without table
// data, which `PlayReveal` dereferences the heroine for.
std::shared_ptr<Data_Character_Valkyrie> RevealHeroine(const std::vector<Reward>& special, const Data_User* user)
{
    const auto token = std::find_if(special.begin(), special.end(),
                                    [](const Reward& r) { return r.Type == ID_Currency::ValkyrieAvatar; });
    if (token == special.end() || !user)
        return nullptr;
    auto heroine = user->GetValkyrie(token->ID);
    if (!heroine || !heroine->IsEnable() || heroine->Avatar >= 1 || !heroine->TableData())
        return nullptr;
    return heroine;
}

// `onEnd` runs in either case: at once when the template or its production is missing, otherwise
// when the production reports its end. Callers can therefore put their next step there without
// checking whether anything was played.
void PlayReveal(MessageListener& sender, engine::GameObject& screen, std::string_view gachaDirection,
                const Data_Character_Valkyrie& heroine, std::function<void()> onEnd)
{
    engine::GameObject* reveal = engine::Templates::Instantiate(gachaDirection, screen.Parent());
    auto* production = reveal ? reveal->GetComponentInChildren<UICommonGachaCharacterProduction>(true) : nullptr;
    if (!production)
    {
        if (reveal)
            engine::GameObject::Destroy(reveal);
        onEnd();
        return;
    }
    // Locked only after the production was found, so the early return above never leaves the back
    // key locked.
    sender.SendMessage(MessageID::Call_InputEvent_BackKey_Lock);
    // The reveal may be destroyed with its screen before the production ends; the callback tests
    // this reference instead of using a stale pointer.
    engine::Ref<engine::GameObject> held(reveal);
    production->Set({{heroine.TableData(), true}},
                    [held, onEnd = std::move(onEnd)] {
                        if (held)
                            engine::GameObject::Destroy(held.Get());
                        onEnd();
                    },
                    false);
}

// Picks the packet by stage type. Null means there is nothing to send, which happens for a lost
// guild raid, so callers must check the result. Skill use goes only into the general packet;
// without it the skill fields stay at their defaults.
std::shared_ptr<Network::Packet_Base> StageCompletion(const Data_Stage& stage, int32_t playSecond, bool win,
                                                      const Msg_BattleStageSkillUseInfo* skillUse)
{
    const int32_t star = win ? 1 : 0;
    if (stage.StageType == Type_Stage::Tower)
    {
        auto tower = std::make_shared<Network::Packet_TowerStageComplete>(stage.StageID);
        tower->RequestData()->star = star;
        tower->RequestData()->playtime = playSecond;
        return tower;
    }
    if (stage.StageType == Type_Stage::GuildRaid)
    {
        if (!win)
            return nullptr;
        auto raid = std::make_shared<Network::Packet_GuildRaidStagecomplete>(stage.StageID);
        raid->RequestData()->playtime = playSecond;
        return raid;
    }
    auto complete = std::make_shared<Network::Packet_StageComplete>(stage.StageID);
    auto& request = *complete->RequestData();
    request.star = star;
    request.playtime = playSecond;
    if (skillUse)
    {
        for (const auto& [skillID, count] : skillUse->SkillCountInfos)
        {
            Network::Packet_StageComplete::Skills skill;
            skill.skill_id = skillID;
            skill.count = count;
            request.skills.push_back(skill);
        }
        request.final_skill_id = skillUse->FinalSkillID;
    }
    return complete;
}

// Goes through all four places of the row. A missing team, an empty place or a character that is
// not a valkyrie gives a blank, so nothing from an earlier fill remains.
void FillCharacterRow(UICommonBattleResultCharacterInfos* row, const Data_Team_Valkyrie* team, int32_t exp, bool win)
{
    if (!row)
        return;
    for (int32_t slot = 0; slot < 4; ++slot)
    {
        const auto heroine =
            team ? std::dynamic_pointer_cast<Data_Character_Valkyrie>(team->GetCharacterDataByIndex(slot)) : nullptr;
        if (!heroine)
        {
            row->SetBlank(slot);
            continue;
        }
        row->Set(slot, heroine->ID(), heroine->Level, exp, heroine->SDResourceName().value_or(""),
                 heroine->SDSubResourceName1().value_or(""), heroine->SDSubResourceName2().value_or(""),
                 heroine->ExpRate(), heroine->Skin, win);
    }
}

// Maps event types to positions in the screen's icon list. Position 3 belongs to no type, and 5
// and 7 are used on defeat only, so the numbers must not be closed up: they have to match the
// order of the icons.
EventIconIndex EventIcons(bool victory)
{
    EventIconIndex index;
    index.Set(Type_GameEvent::HeartReduce, 0);
    index.Set(Type_GameEvent::StageGold, 1);
    index.Set(Type_GameEvent::StageItem, 2);
    index.Set(Type_GameEvent::HeartReduceTower, 4);
    if (!victory)
        index.Set(Type_GameEvent::DiscountGacha, 5);
    index.Set(Type_GameEvent::NormalExp, 6);
    if (!victory)
        index.Set(Type_GameEvent::AffiliationResearch, 7);
    return index;
}

// Stage types not named here concern no event, so their icons stay dark. The tower has its own
// stamina event, and the ordinary stamina reduction does not light there.
bool EventConcernsStage(Type_Stage stageType, Type_GameEvent eventType)
{
    using E = Type_GameEvent;
    switch (stageType)
    {
    case Type_Stage::Beginner:
    case Type_Stage::Expert:
    case Type_Stage::Veteran:
        return eventType == E::HeartReduce || eventType == E::StageGold || eventType == E::StageItem ||
               eventType == E::NormalExp;
    case Type_Stage::GuildRequest: return eventType == E::StageItem;
    case Type_Stage::Astron:
        return eventType == E::HeartReduce || eventType == E::StageItem || eventType == E::NormalExp;
    case Type_Stage::Tower: return eventType == E::HeartReduceTower || eventType == E::NormalExp;
    default: return false;
    }
}

// Switches every icon off first, so the result depends on the given events alone and repeated
// calls are harmless. An event then needs to be active, to concern the screen and to have a
// position.
void LightEventIcons(const std::vector<engine::Ref<engine::GameObject>>& icons, const EventIconIndex& index,
                     const std::vector<EventController::GameEventInfo>& events,
                     const std::function<bool(Type_GameEvent)>& concerns)
{
    for (const auto& icon : icons)
        if (icon)
            icon->SetActive(false);
    for (const EventController::GameEventInfo& event : events)
    {
        if (!event.IsActive())
            continue;
        const auto type = static_cast<Type_GameEvent>(event.EventInfo.type);
        if (!concerns(type))
            continue;
        const int32_t* at = index.Find(type);
        // A position beyond the list is skipped: with four icons, the tower's stamina event at 4
        // lights nothing.
        if (at && *at >= 0 && static_cast<size_t>(*at) < icons.size() && icons[static_cast<size_t>(*at)])
            icons[static_cast<size_t>(*at)]->SetActive(true);
    }
}

// Compares whole names, case included, so the spelling here has to stay equal to the names under
// which the popups are pushed.
bool HidesVictoryText(std::string_view popup)
{
    static constexpr std::array<std::string_view, 9> Popups = {
        "UIBattleStaistics", "UIBattleResult_AutoNextResult", "UIAstrone_Dungeon_PopUp",
        "UIContentsUnlock",  "UIItemInfo",                    "UIHelp",
        "UILobby_Trade",     "UIPopup_FirstPurchase",         "UISpecialReward"};
    return std::find(Popups.begin(), Popups.end(), popup) != Popups.end();
}

// Three of the nine popups that hide the victory text; the others leave the defeat text visible.
bool HidesDefeatText(std::string_view popup)
{
    return popup == "UIBattleStaistics" || popup == "UIBattleResult_AutoNextResult" || popup == "UILobby_Trade";
}

} // namespace battle_result
