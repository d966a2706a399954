#pragma once
// The rules and helpers that the awakening and rebirth tabs, their information popups and
// their result screens share.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "core/Type_Attribution.h"
#include "engine/Ref.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthStat.h"
#include "model/Data_User.h"
#include "net/PacketID.h"
#include "tables/HeroineGrowthCost.h"
#include "tables/Table_Advancement_cost.h"

class Data_Character_Valkyrie;
class Table_Advancement;
class Table_Breaking_limits;
class UICommonCharacterSlot;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
} // namespace engine::ui

namespace upgrade_tab
{

using growth_cost::AwakenCost;

/// The cost of her next awakening, at her current grade and awakening, for her faction
/// (growth_cost::AwakenCostOf, the rule the server's awakening takes).
std::optional<AwakenCost> CostOf(const Data_Character_Valkyrie& valkyrie, std::string* problem = nullptr);
/// The first awakening row of `advancementID`, or none.
std::shared_ptr<const Table_Advancement> StepOf(int32_t advancementID);
/// The last rebirth row of grade `grade` and rebirth level `rebirth` (the last match counts),
/// or none.
std::shared_ptr<const Table_Breaking_limits> RebirthRowOf(int32_t grade, int32_t rebirth);
/// The first rebirth row of grade `grade` and rebirth level `rebirth` (the one whose bonus
/// the notices name), or none.
std::shared_ptr<const Table_Breaking_limits> FirstRebirthRowOf(int32_t grade, int32_t rebirth);
/// The five stats the rebirth raises, in display order.
const std::vector<Type_Attribution>& RebirthStats();
/// A stat's value at rebirth row `row` (the base alone without a row): the fixed bonuses of
/// her grade up to the row's level, the base, and the base raised by the row's percentage,
/// rounded up, in single precision.
int32_t RebirthStatValue(const Data_Character_Valkyrie& valkyrie, const Table_Breaking_limits* row,
                         Type_Attribution stat);
/// The text of "ui_rebirth_open_ability_" + the row's rebirth level with its bonus.
std::string RebirthNotice(const Table_Breaking_limits& row);
/// Fills `first` and `second` entry k - 1 with the ability text of awakening row k, for the
/// rows from the second on.
void FillAwakenInfos(const std::vector<engine::Ref<engine::ui::Text>>& first,
                     const std::vector<engine::Ref<engine::ui::Text>>& second);
/// Entry i of `enables` shown and of `disables` hidden when i < `reached`, the reverse
/// otherwise.
void ShowReached(const std::vector<engine::Ref<engine::GameObject>>& enables,
                 const std::vector<engine::Ref<engine::GameObject>>& disables, int32_t reached);
/// Her card on `slot`: level, grade, awakening, rebirth `rebirth`, portrait and skin.
void SetCard(const engine::Ref<UICommonCharacterSlot>& slot, const Data_Character_Valkyrie& valkyrie,
             int32_t rebirth);

/// Plays one line of the heroine's "ui_exceed" voices, when she has any.
void PlayExceedVoice(MessageListener& sender, int32_t valkyrieID);
/// Pushes `screen` and delivers `message` with the heroine once it exists.
void OpenWith(MessageListener& sender, const char* screen, MessageID message,
              const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
/// Keeps the heroine of Event_CharacterInfo_ValkyrieData and _SetValkyrieData; true when the
/// message was one of them.
bool TakeHeroine(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
/// The reply of call `id` reaching a listener of Response_Net_Packet.
bool IsReply(const engine::Payload& data, Network::PacketID id);


inline void ListenHeroine(MessageListener& listener)
{
    listener.AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    listener.AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    listener.AddListener(MessageID::Event_CharacterInfo_UserData);
}

/// Keeps the player model of Event_CharacterInfo_UserData; true when the message was it.
inline bool TakeUser(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_User>& user)
{
    if (msgID != MessageID::Event_CharacterInfo_UserData)
        return false;
    if (auto model = data.As<Data_User>())
        user = std::move(model);
    return true;
}

/// The four awakening materials of `cost`.
inline std::vector<growth_cost::Material> Materials(const upgrade_tab::AwakenCost& cost)
{
    return growth_cost::AwakenMaterials(cost);
}

inline void FillStats(const std::vector<engine::Ref<UICharacterInfo_Upgrade_RebirthStat>>& lines,
                      const Data_Character_Valkyrie& valkyrie, const Table_Breaking_limits* before,
                      const Table_Breaking_limits* after)
{
    const auto& stats = upgrade_tab::RebirthStats();
    for (size_t i = 0; i < stats.size() && i < lines.size(); ++i)
        if (UICharacterInfo_Upgrade_RebirthStat* line = lines[i].Get())
            line->Set(stats[i], upgrade_tab::RebirthStatValue(valkyrie, before, stats[i]),
                      upgrade_tab::RebirthStatValue(valkyrie, after, stats[i]));
}

} // namespace upgrade_tab
