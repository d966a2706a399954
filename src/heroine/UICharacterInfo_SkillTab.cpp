#include "heroine/UICharacterInfo_SkillTab.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "records/Msg_BattleSkill.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup_DetailView.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_ResearchSkill.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"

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
    return std::dynamic_pointer_cast<Data_Skill_Valkyrie>(data.As<Data_Skill>());
}

bool TakeSelection(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_User>& user,
                   std::shared_ptr<Data_Skill_Valkyrie>& skill)
{
    if (msgID == MessageID::Event_CharacterInfo_UserData)
    {
        if (auto model = data.As<Data_User>())
            user = std::move(model);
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

std::vector<std::string> ValueTexts(MessageListener& sender, const Data_Skill_Valkyrie& skill,
                                    const std::vector<std::string>& line)
{
    std::vector<std::string> texts;
    texts.push_back(line.empty() ? std::string() : line[0]);
    bool warned = false;
    for (int32_t offset : {0, 1})
    {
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
            rank += static_cast<int32_t>(std::count(part.begin(), part.end(), '-'));
            if (part.find('@') == std::string::npos)
                continue;
            ++rank;
            std::string number = part;
            std::erase(number, '@');
            int32_t valueID = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), valueID);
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
            std::string* slot = &part;
            request->Callback = [slot](const std::string& result) { *slot = result; };
            sender.SendMessageImmediate(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
            // The service answers inside the call; a late answer must not write into a gone list.
            request->Callback = nullptr;
        }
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

namespace
{

/// Owned and needed counts in the material label, red when short.
std::string ItemName(int32_t itemID)
{
    const auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    return row ? TextManager::Instance().GetText(row->item_name) : std::string();
}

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

} // namespace

} // namespace skill_tab

// Heroine of the tab ------------------------------------------------------------------------------

void UICharacterInfo_Skill::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Skill::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_ValkyrieData || msgID == MessageID::Event_CharacterInfo_SetValkyrieData)
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrie = std::move(valkyrie);
}

// Value-line list -------------------------------------------------------------------------------

void UICharacterInfo_Skill_Active::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_Active::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
        return;
    auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    _skill = std::move(skill);
    if (engine::ui::ScrollRect* scroll = StatScroll.Get())
    {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
        scroll->SetVertical(static_cast<int>(_skill->GetExplanation_LevelUpText().size()) > ScrollEnableCount);
    }
}

// Skill slot ------------------------------------------------------------------------------------

void UICharacterInfo_Skill_ActiveSkillSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

bool UICharacterInfo_Skill_ActiveSkillSlot::Selected() const
{
    const engine::GameObject* mark = Selection.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void UICharacterInfo_Skill_ActiveSkillSlot::Take(const engine::Payload& data)
{
    if (auto valkyrie = data.As<Data_Character_Valkyrie>())
    {
        _valkyrie = std::move(valkyrie);
        _skill = _valkyrie->GetSkillDataByIndex(SkillIndex);
    }
}

void UICharacterInfo_Skill_ActiveSkillSlot::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (!data.As<Data_Character_Valkyrie>())
            break;
        Take(data);
        if (_firstMessage)
        {
            _firstMessage = false;
            Draw();
            if (SkillIndex == 0 && _skill)
                SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
        }
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
        if (!data.As<Data_Character_Valkyrie>())
            break;
        Take(data);
        Draw();
        if (Selected() && _skill)
            SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
        break;
    case MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill:
    {
        const auto picked = data.As<Data_Skill>();
        kit::Show(Selection, _skill && picked && picked == _skill);
        break;
    }
    default:
        break;
    }
}

void UICharacterInfo_Skill_ActiveSkillSlot::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_ActiveSkillSlot::OnEnable()
{
    UIButtonBase::OnEnable();
    if (Selected() && _skill)
        SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
}

void UICharacterInfo_Skill_ActiveSkillSlot::Draw()
{
    if (!_skill)
        return;
    skill_tab::ShowIcon(SkillIcon, _skill.get());
    if (engine::ui::Text* level = SkillLevel.Get())
    {
        // Our own text: its size markup is read.
        level->SetText(_skill->IsMaxLevel() ? std::string("MAX") : "<size=14>Lv.</size>" + std::to_string(_skill->Level));
    }
}

void UICharacterInfo_Skill_ActiveSkillSlot::OnClickImpl()
{
    if (_skill)
        SendMessage(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill, engine::Payload(_skill));
}

// Value line ------------------------------------------------------------------------------------

void UICharacterInfo_Skill_ActiveStat::AwakeImpl()
{
    UIBase::AwakeImpl();
    Clear();
    kit::Show(Window, false);
}

void UICharacterInfo_Skill_ActiveStat::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_ActiveStat::Clear()
{
    for (const auto* text : {&StatName, &PreStatValue, &NextStatValue})
        if (engine::ui::Text* target = text->Get())
            target->SetText("");
}

void UICharacterInfo_Skill_ActiveStat::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
        return;
    auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    _skill = std::move(skill);
    SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue_ID, _skill->CharacterID);
    StartRefresh();
}

void UICharacterInfo_Skill_ActiveStat::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    if (!GameObject().ActiveInHierarchy())
        return;
    if (_skill)
        SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue_ID, _skill->CharacterID);
    StartRefresh();
}

void UICharacterInfo_Skill_ActiveStat::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    StartRefresh();
}

void UICharacterInfo_Skill_ActiveStat::StartRefresh()
{
    if (!IsActiveAndEnabled())
        return;
    StartRoutine([](UICharacterInfo_Skill_ActiveStat* self) -> engine::Routine {
        co_await engine::WaitFrames(1);
        self->Refresh();
    }(this));
}

void UICharacterInfo_Skill_ActiveStat::Refresh()
{
    if (!_skill)
        return;
    Clear();
    const auto lines = _skill->GetExplanation_LevelUpText();
    if (StatIndex < 0 || static_cast<size_t>(StatIndex) >= lines.size())
    {
        kit::Show(Window, false);
        return;
    }
    kit::Show(Window, true);
    const auto texts = skill_tab::ValueTexts(*this, *_skill, lines[static_cast<size_t>(StatIndex)]);
    if (StatName)
        StatName->SetText(texts[0]);
    if (PreStatValue)
        PreStatValue->SetText(texts[1]);
    const bool max = _skill->IsMaxLevel();
    if (!max && NextStatValue)
        NextStatValue->SetText(texts[2]);
    kit::Show(Next, !max);
    kit::Show(NextStat, !max);
}

// Selected skill's name ---------------------------------------------------------------------------

void UICharacterInfo_Skill_Button_ActiveSkill::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_Button_ActiveSkill::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill)
        return;
    if (auto skill = skill_tab::SkillOf(data))
    {
        _skill = std::move(skill);
        if (SkillName)
            SkillName->SetText(_skill->Name().value_or(""));
    }
}

void UICharacterInfo_Skill_Button_ActiveSkill::OnClickImpl()
{
    if (_skill)
        skill_tab::OpenDetail(*this, _skill, _skill->IsMaxLevel(), true);
}

// Leader and passive skills -----------------------------------------------------------------------

void UICharacterInfo_Skill_Button_LockedSkill::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Skill_Button_LockedSkill::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_ValkyrieData || msgID == MessageID::Event_CharacterInfo_SetValkyrieData)
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _valkyrie = std::move(valkyrie);
            _skill = skill_tab::LockedSkillOf(*_valkyrie, _leader);
        }
}

void UICharacterInfo_Skill_Button_LockedSkill::OnClickImpl()
{
    if (!_valkyrie || !_skill)
        return;
    skill_tab::OpenDetail(*this, _skill, _skill->IsMaxLevel(), true);
    if (!skill_tab::IsOpen(*_valkyrie, _leader))
        SendMessageDelay(MessageID::Call_Popup_ShowToast, skill_tab::LockText(_leader), 0.5f);
}

void UICharacterInfo_Skill_LockedPanel::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Normal, false);
    kit::Show(Lock, false);
}

void UICharacterInfo_Skill_LockedPanel::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Skill_LockedPanel::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const bool set = msgID == MessageID::Event_CharacterInfo_SetValkyrieData;
    if (!set && msgID != MessageID::Event_CharacterInfo_ValkyrieData)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (!valkyrie)
        return;
    _valkyrie = std::move(valkyrie);
    if (set && !_firstMessage)
        return;
    _firstMessage = false;
    Draw();
}

void UICharacterInfo_Skill_LockedPanel::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_LockedPanel::Draw()
{
    if (!_valkyrie)
        return;
    const auto skill = skill_tab::LockedSkillOf(*_valkyrie, _leader);
    kit::Show(Normal, false);
    kit::Show(Lock, false);
    if (skill_tab::IsOpen(*_valkyrie, _leader))
    {
        kit::Show(Normal, true);
        DrawOpen(skill.get());
    }
    else
    {
        kit::Show(Lock, true);
        DrawLocked();
    }
}

void UICharacterInfo_Skill_Leader::DrawOpen(const Data_Skill_Valkyrie* skill)
{
    if (SkillName)
        SkillName->SetText(skill ? skill->Name().value_or("") : std::string());
    if (SkillExplanation)
        SkillExplanation->SetText(skill ? skill->Explication().value_or("") : std::string());
}

void UICharacterInfo_Skill_Leader::DrawLocked()
{
    if (SkillLockNotice)
        SkillLockNotice->SetText(skill_tab::LockText(true));
}

void UICharacterInfo_Skill_Passive::DrawOpen(const Data_Skill_Valkyrie* skill)
{
    skill_tab::ShowIcon(SkillIcon, skill);
}

// Cost of the next level --------------------------------------------------------------------------

void UICharacterInfo_Skill_NeedMaterial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_NeedMaterial::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (skill_tab::TakeSelection(msgID, data, _userData, _skill))
        Draw();
}

void UICharacterInfo_Skill_NeedMaterial::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_NeedMaterial::Draw()
{
    kit::Show(Ready, false);
    kit::Show(MaxLevel, false);
    if (!_skill || !_userData)
        return;
    const bool max = _skill->IsMaxLevel();
    kit::Show(MaxLevel, max);
    kit::Show(Ready, !max);
    const int32_t item = _skill->NextLevel_RequiredItemID();
    if (_skill->HasLevelCost())
        skill_tab::ShowItem(NeedMaterial1_Icon, item);
    skill_tab::ShowCount(NeedMaterial1_Amount, _skill->NextLevel_RequiredItemCount(),
                         item != 0 ? _userData->GetItemCount(item) : 0);
    const int32_t kits = _skill->NextLevel_RequiredKitCount();
    kit::Show(NeedMaterial2Window, kits >= 1);
    if (kits >= 1)
    {
        skill_tab::ShowItem(NeedMaterial2_Icon, ID_Item::Skill_Max_Kit);
        skill_tab::ShowCount(NeedMaterial2_Amount, kits, _userData->GetItemCount(ID_Item::Skill_Max_Kit));
    }
}

// Training button -------------------------------------------------------------------------------

void UICharacterInfo_Skill_Button_SkillTraining::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_CharacterInfo_Skill_Click_SelectionSkill);
}

void UICharacterInfo_Skill_Button_SkillTraining::OnMessage(MessageID msgID, MessageListener* sender,
                                                           const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (skill_tab::TakeSelection(msgID, data, _userData, _skill))
        Draw();
}

void UICharacterInfo_Skill_Button_SkillTraining::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_Button_SkillTraining::Draw()
{
    if (!_skill || !_userData)
        return;
    if (_skill->IsMaxLevel())
    {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    const int32_t gold = _skill->NextLevel_RequiredGold();
    if (UIMaterialString* value = GoldValue.Get())
        value->SetCost(gold, _userData->Gold());
    if (UIMaterialImage* back = GoldButtonBack.Get())
        back->Set(gold, _userData->Gold());
}

void UICharacterInfo_Skill_Button_SkillTraining::OnClickImpl()
{
    if (!_skill || !_userData)
        return;
    const int32_t item = _skill->NextLevel_RequiredItemID();
    const auto lack = [this](int32_t itemID) {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                             kit::FillPlaces(TextManager::Instance().GetText("ui_popup_lackmaterial"),
                                                      {skill_tab::ItemName(itemID)}));
    };
    if ((item != 0 ? _userData->GetItemCount(item) : 0) < _skill->NextLevel_RequiredItemCount())
        return lack(item);
    const int32_t kits = _skill->NextLevel_RequiredKitCount();
    if (kits >= 1 && _userData->GetItemCount(ID_Item::Skill_Max_Kit) < kits)
        return lack(ID_Item::Skill_Max_Kit);
    if (_userData->Gold() < _skill->NextLevel_RequiredGold())
        return SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
    auto packet = std::make_shared<Network::Packet_ResearchSkill>(_skill->CharacterID);
    packet->RequestData()->skill_index = _skill->SkillIndex();
    SendMessageImmediate(MessageID::Request_Net_Packet,
                         engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}
