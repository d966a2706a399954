#pragma once
// What the skill tab's widgets and the skill upgrade popup share: the skill of a message, the
// material counts and icons, the detail dialog, the value texts of a level-up line and the
// lock of the leader and passive skills.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Character_Valkyrie;
class Data_Skill;
class Data_Skill_Valkyrie;
class Data_User;
class UICommonRewardSlot;
class UIMaterialString;
namespace engine::ui
{
class Image;
} // namespace engine::ui

namespace skill_tab
{

/// The trainable skill of the payload (a heroine's skill), or null for another payload.
std::shared_ptr<Data_Skill_Valkyrie> SkillOf(const engine::Payload& data);
/// Keeps the player model (Event_CharacterInfo_UserData) or the selected skill
/// (Event_CharacterInfo_Skill_Click_SelectionSkill) that a message carries; true when the
/// message was one of the two, so the caller redraws.
bool TakeSelection(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_User>& user,
                   std::shared_ptr<Data_Skill_Valkyrie>& skill);
/// `label` shows `owned`, "/" and `need`, red when short.
void ShowCount(const engine::Ref<UIMaterialString>& label, int32_t need, int32_t owned);
/// `slot` shows the icon of item `itemID` without a count.
void ShowItem(const engine::Ref<UICommonRewardSlot>& slot, int32_t itemID);
/// The skill's icon on `image`, the image hidden when there is none.
void ShowIcon(const engine::Ref<engine::ui::Image>& image, const Data_Skill* skill);
/// Opens the skill detail dialog of `skill` at once.
void OpenDetail(MessageListener& sender, const std::shared_ptr<Data_Skill>& skill, bool onlyMaxLevel,
                bool levelUpInfo);
/// The texts of level-up line `line` of `skill`: its name, then the value text at the current
/// level and at the next one (empty above the maximum level). Each placeholder of the value
/// template asks the skill-value service at once, with the card rank counted over the "-"
/// before it; a placeholder whose number does not read gives an empty value text, with one
/// warning line for the line.
std::vector<std::string> ValueTexts(MessageListener& sender, const Data_Skill_Valkyrie& skill,
                                    const std::vector<std::string>& line);
/// The name of item `itemID`, empty when the item is unknown.
std::string ItemName(int32_t itemID);
/// The lock text of the leader (`leader`) or passive skill: the awakening that opens it.
std::string LockText(bool leader);
/// Whether the heroine's awakening has opened her leader (`leader`) or passive skill.
bool IsOpen(const Data_Character_Valkyrie& valkyrie, bool leader);
/// The heroine's leader (`leader`) or passive skill.
std::shared_ptr<Data_Skill_Valkyrie> LockedSkillOf(const Data_Character_Valkyrie& valkyrie, bool leader);

} // namespace skill_tab
