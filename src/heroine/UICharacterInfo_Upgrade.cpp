#include "heroine/UICharacterInfo_Upgrade.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "core/ID_Item.h"
#include "core/EnumName.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "net/Packet_HeroAwake.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"

namespace upgrade_tab
{

std::optional<AwakenCost> CostOf(const Data_Character_Valkyrie& valkyrie, std::string* problem)
{
    const int32_t grade = static_cast<int32_t>(valkyrie.Grade());
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Advancement_cost>())
    {
        if (row->grade_id != grade || row->advancement_id != valkyrie.Awaken)
            continue;
        const int faction = static_cast<int>(valkyrie.AffiliationType());
        std::vector<std::string> ids;
        std::istringstream list(row->need_main_item_id);
        for (std::string id; std::getline(list, id, '#');)
            ids.push_back(id);
        int32_t item = 0;
        if (faction >= 1 && faction <= static_cast<int>(ids.size()))
        {
            const std::string& cell = ids[static_cast<size_t>(faction - 1)];
            if (std::from_chars(cell.data(), cell.data() + cell.size(), item).ec == std::errc())
                return AwakenCost{row, item};
        }
        // The list names one material per faction; a faction past its end has no cost at all.
        if (problem != nullptr)
            *problem = "Advancement_cost: grade " + std::to_string(grade) + " awakening " +
                       std::to_string(valkyrie.Awaken) + " has no main material for faction " +
                       std::to_string(faction) + " in \"" + row->need_main_item_id + "\"";
        return std::nullopt;
    }
    return std::nullopt;
}

std::shared_ptr<const Table_Advancement> StepOf(int32_t advancementID)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Advancement>())
        if (row->advancement_id == advancementID)
            return row;
    return nullptr;
}

void FillAwakenInfos(const std::vector<engine::Ref<engine::ui::Text>>& first,
                     const std::vector<engine::Ref<engine::ui::Text>>& second)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Advancement>();
    for (size_t k = 1; k < rows.size(); ++k)
    {
        const std::string text =
            TextManager::Instance().GetText("ui_awaken_open_ability_" + std::to_string(rows[k]->advancement_id));
        for (const auto* list : {&first, &second})
            if (k - 1 < list->size())
                if (engine::ui::Text* label = (*list)[k - 1].Get())
                    label->SetText(text);
    }
}

void ShowReached(const std::vector<engine::Ref<engine::GameObject>>& enables,
                 const std::vector<engine::Ref<engine::GameObject>>& disables, int32_t reached)
{
    for (size_t i = 0; i < enables.size(); ++i)
    {
        const bool on = static_cast<int32_t>(i) < reached;
        kit::Show(enables[i], on);
        if (i < disables.size())
            kit::Show(disables[i], !on);
    }
}

void SetCard(const engine::Ref<UICommonCharacterSlot>& slot, const Data_Character_Valkyrie& valkyrie,
             int32_t rebirth)
{
    if (UICommonCharacterSlot* card = slot.Get())
        card->Set(valkyrie.Level, static_cast<int>(valkyrie.Grade()), valkyrie.Awaken, rebirth,
                  valkyrie.ResourceKey().value_or(""), valkyrie.Skin, false, 0);
}

void PlayExceedVoice(MessageListener& sender, int32_t valkyrieID)
{
    if (auto voice = Table_Manager::Instance().GetData<Table_Voice>(valkyrieID))
        sender.SendMessage(MessageID::Call_Audio_Voice_LastOne,
                           GameUtil::GetRandomText(voice->ui_exceed, engine::Random::Presentation()));
}

void OpenWith(MessageListener& sender, const char* screen, MessageID message,
              const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    sender.SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(screen));
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                engine::Payload(std::make_shared<Msg_DeliveryData>(message, engine::Payload(valkyrie))));
}

bool TakeHeroine(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    if (msgID != MessageID::Event_CharacterInfo_ValkyrieData && msgID != MessageID::Event_CharacterInfo_SetValkyrieData)
        return false;
    if (auto heroine = data.As<Data_Character_Valkyrie>())
        valkyrie = std::move(heroine);
    return true;
}

bool IsReply(const engine::Payload& data, Network::PacketID id)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == id;
}

} // namespace upgrade_tab

namespace
{

using upgrade_tab::TakeHeroine;

void ListenHeroine(MessageListener& listener)
{
    listener.AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    listener.AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    listener.AddListener(MessageID::Event_CharacterInfo_UserData);
}

/// Keeps the player model of Event_CharacterInfo_UserData; true when the message was it.
bool TakeUser(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_User>& user)
{
    if (msgID != MessageID::Event_CharacterInfo_UserData)
        return false;
    if (auto model = data.As<Data_User>())
        user = std::move(model);
    return true;
}

/// The four awakening materials of `cost`: (item, needed).
std::vector<std::pair<int32_t, int32_t>> Materials(const upgrade_tab::AwakenCost& cost)
{
    return {{cost.mainItem, cost.row->need_main_item_count},
            {ID_Item::AwakeningStone, cost.row->need_item1},
            {ID_Item::GoddessTears, cost.row->need_item2},
            {ID_Item::EtherGemstone, cost.row->need_item3}};
}

} // namespace

// Star sequence of the result screens ------------------------------------------------------------

void UICharacterInfo_Upgrade_ResultDirection::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Call_InputEvent_Unlock);
}

void UICharacterInfo_Upgrade_ResultDirection::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_UI_Showed)
    {
        const auto* name = data.As<std::string>();
        if (name == nullptr || *name != ScreenName() || _running)
            return;
        _running = true;
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        PlayStars();
    }
    else if (msgID == MessageID::Call_InputEvent_Unlock && _running && !_animationEnded)
    {
        // Whoever unlocks during the sequence, the screen keeps input locked until its end.
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    }
}

void UICharacterInfo_Upgrade_ResultDirection::PlayStars()
{
    StartRoutine([](UICharacterInfo_Upgrade_ResultDirection* self) -> engine::Routine {
        co_await engine::WaitFrames(1);
        if (engine::skeleton::Animator* animator = self->StarAnimator())
            animator->SetTrigger("star" + std::to_string(self->StarLevel()));
        self->SendMessage(MessageID::Call_Audio_PlayFX, self->StarSound());
        co_await engine::WaitRealSeconds(DirectionDelay);
        self->_animationEnded = true;
        self->SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    }(this));
}

void UICharacterInfo_Upgrade_ResultDirection::Update()
{
    UIBase::Update();
    // A debugging aid: replays the stars without a new lock; its end unlocks again.
    if (_running && engine::Application::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::Key::A))
        PlayStars();
}

// Tab root ------------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade::AddMessageListener()
{
    UIBase::AddMessageListener();
    ListenHeroine(*this);
    AddListener(MessageID::Event_CharacterInfo_Updage_Click_Awaken);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_UI_Hidden);
}

void UICharacterInfo_Upgrade::Start()
{
    UIBase::Start();
    Draw();
}

void UICharacterInfo_Upgrade::OnDisable()
{
    UIBase::OnDisable();
    SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
}

void UICharacterInfo_Upgrade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (TakeUser(msgID, data, _userData))
        return;
    if (TakeHeroine(msgID, data, _valkyrie))
        return Draw();
    if (!_valkyrie)
        return;
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Updage_Click_Awaken:
        SendMessageImmediate(MessageID::Request_Net_Packet,
                             engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                 std::make_shared<Network::Packet_HeroAwake>(_valkyrie->ID()))));
        break;
    case MessageID::Response_Net_Packet:
        if (upgrade_tab::IsReply(data, Network::PacketID::HeroAwake))
        {
            upgrade_tab::OpenWith(*this, ResultName, MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo,
                                  _valkyrie);
            upgrade_tab::PlayExceedVoice(*this, _valkyrie->ID());
        }
        break;
    case MessageID::Event_UI_Hidden:
        if (const auto* name = data.As<std::string>(); name != nullptr && *name == ResultName)
            OpenContentUnlock();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Upgrade::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade::Draw()
{
    if (!_valkyrie)
        return;
    kit::Show(Awaken, false);
    kit::Show(MaxAwaken, false);
    if (_valkyrie->IsMaxAwaken())
    {
        kit::Show(MaxAwaken, true);
        upgrade_tab::SetCard(CharacterSlot2, *_valkyrie, _valkyrie->Rebirth);
        return;
    }
    kit::Show(Awaken, true);
    upgrade_tab::SetCard(CharacterSlot1, *_valkyrie, _valkyrie->Rebirth);
    kit::Show(AwakenBadge, _valkyrie->Awaken >= 1);
    if (_valkyrie->Awaken >= 1)
        kit::SetSpriteEntry(AwakenBadge, AwakenSprites, _valkyrie->Awaken - 1, "AwakenSprites",
                                     "UICharacterInfo_Upgrade");
}

void UICharacterInfo_Upgrade::OpenContentUnlock()
{
    const auto step = upgrade_tab::StepOf(_valkyrie->Awaken);
    const int32_t tooltip = step ? step->tooltip_id : 0;
    if (tooltip == 0)
        return;
    const std::string key =
        std::string(EnumToString(SaveManager::Key::CheckOpenContents_Awaken)) + std::to_string(tooltip);
    if (SaveManager::GetInt(key, 0) != 0)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIContentsUnlock"));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Call_ContentUnlock_SetTooltip,
                                                                            engine::Payload(tooltip))));
    SaveManager::SetInt(key, 1);
}

// Cost panel ----------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_Awaken::AddMessageListener()
{
    UIBase::AddMessageListener();
    ListenHeroine(*this);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Upgrade_Awaken::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (TakeUser(msgID, data, _userData) || TakeHeroine(msgID, data, _valkyrie))
        Draw();
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        DrawNotice();
}

void UICharacterInfo_Upgrade_Awaken::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Awaken::Draw()
{
    _next = nullptr;
    if (!_userData || !_valkyrie)
        return;
    const auto current = upgrade_tab::StepOf(_valkyrie->Awaken);
    const auto next = upgrade_tab::StepOf(_valkyrie->Awaken + 1);
    if (!current || !next)
        return;
    std::string problem;
    const auto cost = upgrade_tab::CostOf(*_valkyrie, &problem);
    if (!problem.empty() && problem != _reported)
        engine::Log::Error(problem);
    _reported = problem;
    if (!cost)
        return;
    _next = next;
    if (engine::ui::Text* label = PrevLevel.Get())
        label->SetText(GameUtil::ToLevelText(current->max_level));
    if (engine::ui::Text* label = NextLevel.Get())
        label->SetText(GameUtil::ToLevelText(next->max_level));
    const auto materials = Materials(*cost);
    for (size_t i = 0; i < materials.size(); ++i)
    {
        if (i < MaterialSlots.size())
            skill_tab::ShowItem(MaterialSlots[i], materials[i].first);
        if (i < MaterialValues.size())
            skill_tab::ShowCount(MaterialValues[i], materials[i].second, _userData->GetItemCount(materials[i].first));
    }
    DrawNotice();
}

void UICharacterInfo_Upgrade_Awaken::DrawNotice()
{
    if (engine::ui::Text* notice = AwakenNotice.Get(); notice != nullptr && _next)
        notice->SetText(
            TextManager::Instance().GetText("ui_awaken_open_ability_" + std::to_string(_next->advancement_id)));
}

// Awaken button ------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_Button_Awaken::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    ListenHeroine(*this);
}

void UICharacterInfo_Upgrade_Button_Awaken::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (TakeUser(msgID, data, _userData))
        return;
    if (TakeHeroine(msgID, data, _valkyrie))
        Draw();
}

void UICharacterInfo_Upgrade_Button_Awaken::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Button_Awaken::Draw()
{
    if (!_userData || !_valkyrie)
        return;
    _cost = nullptr;
    kit::Show(Normal, false);
    kit::Show(Disable, false);
    kit::Show(MaxLevelNotcie, false);
    if (!_valkyrie->IsMaxLevel())
    {
        kit::Show(MaxLevelNotcie, true);
        return;
    }
    kit::Show(Normal, true);
    const auto cost = upgrade_tab::CostOf(*_valkyrie);
    if (!cost)
        return;
    _cost = cost->row;
    bool short_ = false;
    for (const auto& [item, need] : Materials(*cost))
        short_ = short_ || _userData->GetItemCount(item) < need;
    kit::Show(Disable, short_);
    if (UIMaterialString* value = GoldValue.Get())
        value->SetCost(_cost->gold, _userData->Gold());
    if (UIMaterialImage* back = GoldBack.Get())
        back->Set(_cost->gold, _userData->Gold());
}

void UICharacterInfo_Upgrade_Button_Awaken::OnClickImpl()
{
    const auto shown = [](const engine::Ref<engine::GameObject>& o) { return o.Get() != nullptr && o->ActiveSelf(); };
    if (shown(MaxLevelNotcie) || shown(Disable) || !_cost || !_userData || !_valkyrie)
        return;
    if (_userData->Gold() < _cost->gold)
        return SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
    SendMessage(MessageID::Event_CharacterInfo_Updage_Click_Awaken, engine::Payload(_valkyrie));
}

// Information popup ---------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_Awaken_Button_Info::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    ListenHeroine(*this);
}

void UICharacterInfo_Upgrade_Awaken_Button_Info::OnMessage(MessageID msgID, MessageListener* sender,
                                                           const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    TakeHeroine(msgID, data, _valkyrie);
}

void UICharacterInfo_Upgrade_Awaken_Button_Info::OnClickImpl()
{
    if (_valkyrie)
        upgrade_tab::OpenWith(*this, UICharacterInfo_Upgrade_AwakenInfo::PopupName,
                              MessageID::Event_CharacterInfo_AwakenInfo, _valkyrie);
}

void UICharacterInfo_Upgrade_AwakenInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_AwakenInfo);
}

void UICharacterInfo_Upgrade_AwakenInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (msgID != MessageID::Event_CharacterInfo_AwakenInfo || !valkyrie)
        return;
    kit::SetSpriteEntry(GradeIcon, GradeMarkSprites, static_cast<int>(valkyrie->Grade()) - 1,
                                 "GradeMarkSprites", "UICharacterInfo_Upgrade_AwakenInfo");
    kit::Show(AwakeMark, valkyrie->Awaken >= 1);
    if (valkyrie->Awaken >= 1)
        kit::SetSpriteEntry(AwakeMark, AwakenSprites, valkyrie->Awaken - 1, "AwakenSprites",
                                     "UICharacterInfo_Upgrade_AwakenInfo");
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(valkyrie->Name());
    upgrade_tab::ShowReached(Enables, Disables, valkyrie->Awaken);
    upgrade_tab::FillAwakenInfos(AwakeInfos1, AwakeInfos2);
}

// Result screen -------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::AwakeImpl()
{
    UICharacterInfo_Upgrade_ResultDirection::AwakeImpl();
    kit::Show(Illust, false);
}

void UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::AddMessageListener()
{
    UICharacterInfo_Upgrade_ResultDirection::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                                const engine::Payload& data)
{
    UICharacterInfo_Upgrade_ResultDirection::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage && _valkyrie)
        upgrade_tab::FillAwakenInfos(AwakeInfos1, AwakeInfos2);
    if (msgID != MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (!valkyrie)
        return;
    _valkyrie = std::move(valkyrie);
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(_valkyrie->Name());
    if (UICommonIllustImage* illust = Illust.Get())
    {
        illust->GameObject().SetActive(true);
        illust->SetIllustraion(_valkyrie->ResourceKey().value_or(""), _valkyrie->Skin, false, false, true);
    }
    upgrade_tab::FillAwakenInfos(AwakeInfos1, AwakeInfos2);
    kit::SetSpriteEntry(AwakeMark, AwakeSprites, _valkyrie->Awaken - 1, "AwakeSprites",
                                 "UICharacterInfo_Upgrade_AwakeResultValkyrieInfo");
}

engine::skeleton::Animator* UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::StarAnimator() const
{
    return AwakeAnimator.Get();
}

int32_t UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::StarLevel() const
{
    return _valkyrie ? _valkyrie->Awaken : 0;
}

Audio UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::StarSound() const { return Audio::ui_effect_up_promotion; }

void UICharacterInfo_Upgrade_AwakeResult_StatInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo);
}

void UICharacterInfo_Upgrade_AwakeResult_StatInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo)
        return;
    if (const auto valkyrie = data.As<Data_Character_Valkyrie>(); valkyrie && TotalPower.Get())
        TotalPower->SetText(GameUtil::ToNumberText(valkyrie->Power));
}

void UICharacterInfo_Upgrade_Button_Close::OnClickImpl() { SendMessage(MessageID::Call_UI_Pop); }
