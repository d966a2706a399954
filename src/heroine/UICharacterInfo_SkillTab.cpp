/*
 * Stateless helpers that the skill widgets share. A widget hands its message to TakeSelection or
 * SkillOf, keeps the model or skill it gets, then draws it with the Show functions or asks
 * ValueTexts for level-up values. ValueTexts and OpenDetail take the calling widget as sender,
 * because both work through immediate messages. One flag tells the two awakening skills apart:
 * true is the leader skill, false the passive one.
 */
#include "heroine/UICharacterInfo_SkillTab.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/ID_Currency.h"
#include "core/Msg_Popup_DetailView.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace skill_tab
{

void ShowCount(const engine::Ref<UIMaterialString>& label, int32_t need, int32_t owned)
{
    if (UIMaterialString* target = label.Get())
        target->Set(need, owned);
}

void ShowItem(const engine::Ref<UICommonRewardSlot>& slot, int32_t itemID)
{
    if (UICommonRewardSlot* target = slot.Get())
        target->Set(ID_Currency::Item, itemID, 0, false, false);
}

std::shared_ptr<Data_Skill_Valkyrie> SkillOf(const engine::Payload& data)
{
    if (auto skill = data.As<Data_Skill_Valkyrie>())
        return skill;
    // The skill slots announce their skill as a Data_Skill pointer, so the payload is also read as
    // that base type and cast down. A payload of neither type, or a skill of another class, ends
    // as null.
    return std::dynamic_pointer_cast<Data_Skill_Valkyrie>(data.As<Data_Skill>());
}

bool TakeSelection(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_User>& user,
                   std::shared_ptr<Data_Skill_Valkyrie>& skill)
{
    if (msgID == MessageID::Event_CharacterInfo_UserData)
    {
        if (auto model = data.As<Data_User>())
            user = std::move(model);
        // True even when the payload held no model: the caller then redraws with what it kept
        // before, so its drawing must cope with a null user or skill.
        return true;
    }
    if (msgID == MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
    {
        if (auto selected = SkillOf(data))
            skill = std::move(selected);
        return true;
    }
    return false;
}

void ShowIcon(const engine::Ref<engine::ui::Image>& image, const Data_Skill* skill)
{
    engine::ui::Image* target = image.Get();
    if (target == nullptr)
        return;
    const auto sprite = skill ? ResourceLoad::GetSkillImage(skill->Image_IconName().value_or("")) : nullptr;
    ui_sprite::Apply(*target, sprite);
    target->GameObject().SetActive(sprite != nullptr);
}

void OpenDetail(MessageListener& sender, const std::shared_ptr<Data_Skill>& skill, bool onlyMaxLevel,
                bool levelUpInfo)
{
    auto detail = std::make_shared<Msg_Popup_DetailView>();
    detail->OnlyMaxLevelInfo = onlyMaxLevel;
    detail->LevelUpInfo = levelUpInfo;
    detail->SkillData = skill;
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_SkillDetailView, engine::Payload(detail));
}

// Returns three texts whatever the line holds. UICharacterInfo_Skill_ActiveStat::Refresh reads
// entries 0 to 2 without a size check, so each pass of the loop must add exactly one entry, also
// when it gives up early.
std::vector<std::string> ValueTexts(MessageListener& sender, const Data_Skill_Valkyrie& skill,
                                    const std::vector<std::string>& line)
{
    std::vector<std::string> texts;
    texts.push_back(line.empty() ? std::string() : line[0]);
    bool warned = false;
    for (int32_t offset : {0, 1})
    {
        // At level 9 of 10 both passes go on, the second because 10 < 10 is false. At level 10 the
        // second compares 10 < 11 and leaves the next value empty.
        if (line.size() < 2 || skill.MaxLevel() < skill.Level + offset)
        {
            texts.emplace_back();
            continue;
        }
        std::vector<std::string> parts = GameUtil::SplitByKey("@", line[1]);
        int32_t rank = 0;
        bool readable = true;
        for (std::string& part : parts)
        {
            // Counted before the request below overwrites this part with its answer, so a minus
            // sign in an answered value never enters the rank. The rank runs on across the parts
            // and starts again at 0 for the other level.
            rank += static_cast<int32_t>(std::count(part.begin(), part.end(), '-'));
            if (part.find('@') == std::string::npos)
                continue;
            ++rank;
            std::string number = part;
            std::erase(number, '@');
            int32_t valueID = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), valueID);
            // What is left without the "@" signs must be one whole number: "@12@" gives 12, while
            // "@12x@" stops at the x, short of the end, and is rejected.
            if (error != std::errc() || end != number.data() + number.size() || number.empty())
            {
                readable = false;
                break;
            }
            auto request = std::make_shared<Msg_BattleGetSkillValue>();
            request->SkillExplicationInfo.Text = part;
            request->SkillExplicationInfo.ChangeValueList.push_back({valueID, part});
            request->CharacterID = skill.CharacterID;
            request->SkillID = skill.ID();
            request->SkillLevel = skill.Level + offset;
            request->SkillRank = rank;
            // Points into parts, which keeps its size while the loop runs, so the answer replaces
            // the placeholder in place and the join below picks it up.
            std::string* slot = &part;
            request->Callback = [slot](const std::string& result) { *slot = result; };
            sender.SendMessageImmediate(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
            // The service answers inside the call; a late answer must not write into a gone list.
            request->Callback = nullptr;
        }
        // One bad placeholder drops the whole value text of this level, even parts already
        // answered. The warned flag spans both levels, so a bad template logs once and not twice.
        if (!readable)
        {
            if (!std::exchange(warned, true))
                engine::Log::Warning("UICharacterInfo_Skill_ActiveStat: no value number in \"" + line[1] + "\"");
            texts.emplace_back();
            continue;
        }
        std::string joined;
        for (const std::string& part : parts)
            joined += part;
        texts.push_back(std::move(joined));
    }
    return texts;
}

/// Owned and needed counts in the material label, red when short.
std::string ItemName(int32_t itemID)
{
    const auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    return row ? TextManager::Instance().GetText(row->item_name) : std::string();
}

// Picks the ability by the same rule as IsOpen. The two must stay in step, or the toast would name
// the awakening of the other skill.
std::string LockText(bool leader)
{
    const auto ability = leader ? Type_OpenAbility_Awake::LeaderSkill : Type_OpenAbility_Awake::PassiveSkill;
    return kit::FillPlaces(
        TextManager::Instance().GetText(leader ? "ui_awken_limit_leaderskill" : "ui_awken_limit_passiveskill"),
        {std::to_string(GameUtil_Rules::GetAwakeFromEnableAbility(ability))});
}

bool IsOpen(const Data_Character_Valkyrie& valkyrie, bool leader)
{
    return valkyrie.IsEnableAbility(leader ? Type_OpenAbility_Awake::LeaderSkill
                                           : Type_OpenAbility_Awake::PassiveSkill);
}

std::shared_ptr<Data_Skill_Valkyrie> LockedSkillOf(const Data_Character_Valkyrie& valkyrie, bool leader)
{
    return leader ? valkyrie.LeaderSkill : valkyrie.PassiveSkill;
}

} // namespace skill_tab
