#pragma once
// The skill tab of the heroine info window: the trainable skill slots, the value lines of the
// selected skill, the cost of its next level with the training request, and the leader and
// passive skills that her awakening opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Image;
class ScrollRect;
class Text;
} // namespace engine::ui
class Data_Character_Valkyrie;
class Data_Skill;
class Data_Skill_Valkyrie;
class UIMaterialImage;
class UIMaterialString;
class UICommonRewardSlot;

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

} // namespace skill_tab

/// Keeps the heroine of the tab.
class UICharacterInfo_Skill : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Data_Character_Valkyrie>& Valkyrie() const { return _valkyrie; }

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// Scroll state of the selected skill's value lines: scrolling only beyond four lines.
class UICharacterInfo_Skill_Active : public UIBase
{
public:
    static constexpr int ScrollEnableCount = 4;
    engine::Ref<engine::ui::ScrollRect> StatScroll;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};

/// One selectable slot of the heroine's skill `SkillIndex` (0, 1 active, 2 awakening). The
/// first heroine it hears draws it and makes slot 0 announce its skill; a heroine change
/// redraws it and the selected slot announces its new skill, so the selection survives.
class UICharacterInfo_Skill_ActiveSkillSlot : public UIButtonBase
{
public:
    int32_t SkillIndex = 0;
    engine::Ref<engine::ui::Image> SkillIcon;
    engine::Ref<engine::ui::Text> SkillLevel;
    engine::Ref<engine::GameObject> Selection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::shared_ptr<Data_Skill>& Skill() const { return _skill; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnEnable() override;

private:
    void Take(const engine::Payload& data);
    void Draw();
    bool Selected() const;

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Skill> _skill;
    bool _firstMessage = true;
};

/// Value line `StatIndex` of the selected skill's level-up text at the current and the next
/// level. It refreshes one frame after the selection or a model broadcast, while active.
class UICharacterInfo_Skill_ActiveStat : public UIBase
{
public:
    int32_t StatIndex = 0;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> PreStatValue;
    engine::Ref<engine::ui::Text> NextStatValue;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::GameObject> NextStat;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void StartRefresh();
    void Refresh();
    void Clear();

    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};

/// The selected skill's name; a click opens its detail dialog.
class UICharacterInfo_Skill_Button_ActiveSkill : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> SkillName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};

/// The leader or the passive skill's detail button; before her awakening opens the skill, the
/// dialog still opens and the lock toast follows half a game second later.
class UICharacterInfo_Skill_Button_LockedSkill : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UICharacterInfo_Skill_Button_LockedSkill(bool leader) : _leader(leader) {}
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    const bool _leader;
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};

class UICharacterInfo_Skill_Button_LeaderSkill : public UICharacterInfo_Skill_Button_LockedSkill
{
public:
    UICharacterInfo_Skill_Button_LeaderSkill() : UICharacterInfo_Skill_Button_LockedSkill(true) {}
};

class UICharacterInfo_Skill_Button_PassiveSkill : public UICharacterInfo_Skill_Button_LockedSkill
{
public:
    UICharacterInfo_Skill_Button_PassiveSkill() : UICharacterInfo_Skill_Button_LockedSkill(false) {}
};

/// The leader or passive skill panel: `Normal` when her awakening has opened the skill, else
/// `Lock`.
class UICharacterInfo_Skill_LockedPanel : public UIBase
{
public:
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Lock;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    explicit UICharacterInfo_Skill_LockedPanel(bool leader) : _leader(leader) {}
    void AwakeImpl() override;
    void AddMessageListener() override;
    virtual void DrawOpen(const Data_Skill_Valkyrie* skill) = 0;
    virtual void DrawLocked() {}

private:
    void Draw();

    const bool _leader;
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    bool _firstMessage = true;
};

class UICharacterInfo_Skill_Leader : public UICharacterInfo_Skill_LockedPanel
{
public:
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillExplanation;
    engine::Ref<engine::ui::Text> SkillLockNotice;

    UICharacterInfo_Skill_Leader() : UICharacterInfo_Skill_LockedPanel(true) {}

protected:
    void DrawOpen(const Data_Skill_Valkyrie* skill) override;
    void DrawLocked() override;
};

class UICharacterInfo_Skill_Passive : public UICharacterInfo_Skill_LockedPanel
{
public:
    engine::Ref<engine::ui::Image> SkillIcon;

    UICharacterInfo_Skill_Passive() : UICharacterInfo_Skill_LockedPanel(false) {}

protected:
    void DrawOpen(const Data_Skill_Valkyrie* skill) override;
};

/// The material and kits that the selected skill's next level costs, against those owned.
class UICharacterInfo_Skill_NeedMaterial : public UIBase
{
public:
    engine::Ref<engine::GameObject> Ready;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<UICommonRewardSlot> NeedMaterial1_Icon;
    engine::Ref<UIMaterialString> NeedMaterial1_Amount;
    engine::Ref<engine::GameObject> NeedMaterial2Window;
    engine::Ref<UICommonRewardSlot> NeedMaterial2_Icon;
    engine::Ref<UIMaterialString> NeedMaterial2_Amount;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};

/// The gold of the next level and the training request, after the material, kit and gold
/// checks in this order; hidden at the maximum level.
class UICharacterInfo_Skill_Button_SkillTraining : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldButtonBack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
