#pragma once
// The skill cards, the skill upgrade popup "UIPopDialog_SkillDetailView_Reinforce" and the
// skill-training-complete popup "UISkillTraining_Complete".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
class Data_Character_Valkyrie;
class Data_Skill;

/// The popup that shows a skill just trained; its close plays the hide animation when the
/// popup has one.
class UILabSkillTrainingComplete : public MessageListener
{
public:
    static constexpr const char* PopupName = "UISkillTraining_Complete";

    engine::Ref<engine::ui::Text> TMP_SkillLevel;
    engine::Ref<engine::ui::Text> TMP_SkillName;
    engine::Ref<engine::ui::Image> Image_SkillIcon;
    engine::Ref<engine::ui::Button> Button_Close;
    engine::Ref<engine::ui::Button> Button_Detail;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Close();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Skill> _skill;
    bool _detailBound = false;
};

/// One skill card of the heroine's trainable skill `SkillIndex`.
class UICharacterInfo_Skill_SkillSlot : public UIButtonBase
{
public:
    int32_t SkillIndex = 0;
    engine::Ref<engine::GameObject> SkillFrame;
    engine::Ref<engine::GameObject> AwakenFrame;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::ui::Text> Lv;
    engine::Ref<engine::ui::Image> SkillImg;
    std::vector<engine::Ref<engine::ui::Image>> SmallSkillImg;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Data_Skill>& Skill() const { return _skill; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);

    std::shared_ptr<Data_Skill> _skill;
    std::shared_ptr<Data_Skill> _picked;
    int32_t _valkyrieID = 0;
};

/// The picked card's name.
class UICharacterInfo_Skill_SkillName : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> SkillName;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The owned skill materials (items 30, 31 and 51).
class UICharacterInfo_Skill_MyMaterial : public UIBase
{
public:
    engine::Ref<engine::GameObject> Ready;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::ui::Text> Material1;
    engine::Ref<engine::ui::Text> Material2;
    engine::Ref<engine::ui::Text> Material3;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
    std::shared_ptr<Data_Skill> _skill;
};

/// Opens the upgrade popup for the picked card.
class UICharacterInfo_Skill_UpgradeButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The head of the upgrade popup; a training reply opens the complete popup and redraws the
/// popup and the cards at the new level.
class UICharacterInfo_Skill_Popup : public UIBase
{
public:
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> BeforeSkillLv;
    engine::Ref<engine::ui::Text> AfterSkillLv;
    engine::Ref<engine::GameObject> BeforeLvObj;
    engine::Ref<engine::GameObject> LvArrow;
    engine::Ref<engine::GameObject> DefaultFrame;
    engine::Ref<engine::GameObject> AwakenFrame;
    engine::Ref<engine::GameObject> DefaultSkill;
    engine::Ref<engine::GameObject> AwakenSkill;
    engine::Ref<engine::ui::Image> SkillImg;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Skill> _skill;
};

/// The explanation of one card rank at the skill's level and the next.
class UICharacterInfo_Skill_Popup_Explain : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Before;
    engine::Ref<engine::ui::Text> After;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ShowRank(int32_t rank);
    std::shared_ptr<Data_Skill> _skill;
};

/// One card-rank tab (rank index 0-2).
class UICharacterInfo_Skill_Popup_Rank : public UIButtonBase
{
public:
    int32_t SkillIndex = 0;
    engine::Ref<engine::ui::Image> SkillTypeImg;
    engine::Ref<engine::GameObject> Selected;
    int32_t SelectedIndex = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The amounts of the next level's cost: owned plain, needed with separators, "-" when not
/// needed.
class UICharacterInfo_Skill_Popup_NeedMaterial : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Gold;
    engine::Ref<engine::ui::Text> NeedMaterial1_Amount;
    engine::Ref<engine::ui::Text> NeedMaterial2_Amount;
    engine::Ref<engine::ui::Text> NeedMaterial3_Amount;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The confirm button: dimmed at the maximum level or when something is short; a press
/// sends the training request without checks of its own.
class UICharacterInfo_Skill_Popup_UpgradeButton : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Skill> _skill;
};
