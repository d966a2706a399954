// The rebirth tab, its information popup and its result screen.

#include <cmath>
#include <utility>

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Upgrade.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "net/Packet_HeroRebirth.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"

namespace upgrade_tab
{

std::shared_ptr<const Table_Breaking_limits> RebirthRowOf(int32_t grade, int32_t rebirth)
{
    std::shared_ptr<const Table_Breaking_limits> found;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
        if (row->char_grade == grade && row->rebirth_grade == rebirth)
            found = row;
    return found;
}

const std::vector<Type_Attribution>& RebirthStats()
{
    static const std::vector<Type_Attribution> stats = {Type_Attribution::Attack, Type_Attribution::Physics_Defence,
                                                        Type_Attribution::Magic_Defence, Type_Attribution::HP,
                                                        Type_Attribution::Critical};
    return stats;
}

namespace
{

/// (base column, raise column) of a rebirth stat.
std::pair<int32_t, int32_t> BaseAndRaise(const Table_Character_stat& stats, const Table_Breaking_limits* row,
                                         Type_Attribution stat)
{
    switch (stat)
    {
    case Type_Attribution::Attack: return {stats.attack, row ? row->attack_up : 0};
    case Type_Attribution::Physics_Defence: return {stats.defence, row ? row->defence_up : 0};
    case Type_Attribution::Magic_Defence: return {stats.magic_defence, row ? row->magic_defence_up : 0};
    case Type_Attribution::HP: return {stats.hp, row ? row->hp_up : 0};
    case Type_Attribution::Critical: return {stats.critical, row ? row->critical_up : 0};
    default: return {0, 0};
    }
}

} // namespace

std::shared_ptr<const Table_Breaking_limits> FirstRebirthRowOf(int32_t grade, int32_t rebirth)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
        if (row->char_grade == grade && row->rebirth_grade == rebirth)
            return row;
    return nullptr;
}

int32_t RebirthStatValue(const Data_Character_Valkyrie& valkyrie, const Table_Breaking_limits* row,
                         Type_Attribution stat)
{
    const auto stats = valkyrie.GetCurrentStatTable();
    if (!stats)
        return 0;
    const auto [base, raise] = BaseAndRaise(*stats, row, stat);
    if (row == nullptr)
        return base;
    int32_t bonus = 0;
    for (const auto& other : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
        if (other->char_grade == row->char_grade && other->rebirth_grade <= row->rebirth_grade &&
            other->attribution == static_cast<int32_t>(stat))
            bonus += other->attribution_value;
    const float rate = GameUtil::ToRate(raise);
    const float raised = rate * static_cast<float>(base);
    return bonus + base + static_cast<int32_t>(std::ceil(raised));
}

std::string RebirthNotice(const Table_Breaking_limits& row)
{
    return kit::FillPlaces(
        TextManager::Instance().GetText("ui_rebirth_open_ability_" + std::to_string(row.rebirth_grade)),
        {GameUtil::ToStatValueString(static_cast<Type_Attribution>(row.attribution), row.attribution_value, false)});
}

} // namespace upgrade_tab

namespace
{

void FillStats(const std::vector<engine::Ref<UICharacterInfo_Upgrade_RebirthStat>>& lines,
               const Data_Character_Valkyrie& valkyrie, const Table_Breaking_limits* before,
               const Table_Breaking_limits* after)
{
    const auto& stats = upgrade_tab::RebirthStats();
    for (size_t i = 0; i < stats.size() && i < lines.size(); ++i)
        if (UICharacterInfo_Upgrade_RebirthStat* line = lines[i].Get())
            line->Set(stats[i], upgrade_tab::RebirthStatValue(valkyrie, before, stats[i]),
                      upgrade_tab::RebirthStatValue(valkyrie, after, stats[i]));
}

} // namespace

// Stat line -------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_RebirthStat::Set(Type_Attribution attribution, int32_t before, int32_t after)
{
    kit::SetSpriteEntry(StatIcon, StatIcons, static_cast<int>(attribution) - 1, "StatIcons",
                                 "UICharacterInfo_Upgrade_RebirthStat");
    if (engine::ui::Text* name = StatName.Get())
        name->SetText(GameUtil::GetStatName(attribution));
    if (engine::ui::Text* value = PrevStatValue.Get())
        value->SetText(GameUtil::ToStatValueString(attribution, before, true));
    if (engine::ui::Text* value = NextStatValue.Get())
        value->SetText(GameUtil::ToStatValueString(attribution, after, true));
}

// Tab -------------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_Rebirth::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
    AddListener(MessageID::Event_CharacterInfo_Updage_Click_Rebirth);
    AddListener(MessageID::Response_Net_Packet);
}

void UICharacterInfo_Upgrade_Rebirth::OnDisable()
{
    UIBase::OnDisable();
    SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
}

void UICharacterInfo_Upgrade_Rebirth::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (upgrade_tab::TakeHeroine(msgID, data, _valkyrie))
        return Draw();
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        if (auto model = data.As<Data_User>())
            _userData = std::move(model);
        Draw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        DrawNotice();
        break;
    case MessageID::Event_CharacterInfo_Updage_Click_Rebirth:
        if (_valkyrie)
            SendMessageImmediate(MessageID::Request_Net_Packet,
                                 engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                     std::make_shared<Network::Packet_HeroRebirth>(_valkyrie->ID()))));
        break;
    case MessageID::Response_Net_Packet:
        if (_valkyrie && upgrade_tab::IsReply(data, Network::PacketID::HeroRebirth))
        {
            upgrade_tab::OpenWith(*this, ResultName, MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo,
                                  _valkyrie);
            upgrade_tab::PlayExceedVoice(*this, _valkyrie->ID());
        }
        break;
    default:
        break;
    }
}

void UICharacterInfo_Upgrade_Rebirth::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Rebirth::Draw()
{
    if (!_userData || !_valkyrie)
        return;
    const int32_t grade = static_cast<int32_t>(_valkyrie->Grade());
    if (_valkyrie->IsMaxRebirth())
    {
        kit::Show(Normal, false);
        kit::Show(Max, true);
        upgrade_tab::SetCard(MaxCharacter, *_valkyrie, _valkyrie->Rebirth);
        return DrawNotice();
    }
    upgrade_tab::SetCard(PreCharacter, *_valkyrie, _valkyrie->Rebirth);
    upgrade_tab::SetCard(NextCharacter, *_valkyrie, _valkyrie->Rebirth + 1);
    kit::Show(Normal, true);
    kit::Show(Max, false);
    if (UICommonRewardSlot* material = Material.Get())
        material->Set(ID_Currency::ValkyrieAvatar, _valkyrie->ID(), 0, false, false);
    if (UIMaterialString* count = MaterialCount.Get())
        count->Set(NeedCount, _valkyrie->Avatar);
    const auto current = upgrade_tab::RebirthRowOf(grade, _valkyrie->Rebirth);
    _next = upgrade_tab::RebirthRowOf(grade, _valkyrie->Rebirth + 1);
    if (_next)
        FillStats(Stats, *_valkyrie, current.get(), _next.get());
    DrawNotice();
}

void UICharacterInfo_Upgrade_Rebirth::DrawNotice()
{
    if (!_next)
        return kit::Show(RebirthNoticeBox, false);
    // The notice names the bonus of the first row of the next grade.
    const auto row = upgrade_tab::FirstRebirthRowOf(_next->char_grade, _next->rebirth_grade);
    kit::Show(RebirthNoticeBox, row && row->attribution != 0);
    if (engine::ui::Text* notice = RebirthNotice.Get(); notice != nullptr && row)
        notice->SetText(upgrade_tab::RebirthNotice(*row));
}

// Button ----------------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_Button_Rebirth::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth);
}

void UICharacterInfo_Upgrade_Button_Rebirth::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (upgrade_tab::TakeHeroine(msgID, data, _valkyrie))
        Draw();
    else if (msgID == MessageID::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth)
        OnClickImpl();
}

void UICharacterInfo_Upgrade_Button_Rebirth::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Button_Rebirth::Draw()
{
    if (_valkyrie)
        kit::Show(Disable, _valkyrie->Avatar < 1);
}

void UICharacterInfo_Upgrade_Button_Rebirth::OnClickImpl()
{
    if (!_valkyrie || (Disable.Get() != nullptr && Disable->ActiveSelf()))
        return;
    // Wherever the template puts the button, a heroine at the last rebirth asks for none.
    if (_valkyrie->IsMaxRebirth())
        return;
    SendMessage(MessageID::Event_CharacterInfo_Updage_Click_Rebirth, engine::Payload(_valkyrie));
}

// Information popup -----------------------------------------------------------------------------

void UICharacterInfo_Upgrade_Rebirth_Button_Info::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Upgrade_Rebirth_Button_Info::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    upgrade_tab::TakeHeroine(msgID, data, _valkyrie);
}

void UICharacterInfo_Upgrade_Rebirth_Button_Info::OnClickImpl()
{
    if (_valkyrie)
        upgrade_tab::OpenWith(*this, UICharacterInfo_Upgrade_RebirthInfo::PopupName,
                              MessageID::Event_CharacterInfo_RebirthInfo, _valkyrie);
}

void UICharacterInfo_Upgrade_RebirthInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_RebirthInfo);
}

void UICharacterInfo_Upgrade_RebirthInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (msgID != MessageID::Event_CharacterInfo_RebirthInfo || !valkyrie)
        return;
    const int32_t grade = static_cast<int32_t>(valkyrie->Grade());
    kit::SetSpriteEntry(GradeIcon, GradeMarkSprites, grade - 1, "GradeMarkSprites",
                                 "UICharacterInfo_Upgrade_RebirthInfo");
    kit::Show(Stars, valkyrie->Rebirth >= 1);
    if (engine::GameObject* stars = Stars.Get(); stars != nullptr && valkyrie->Rebirth >= 1)
    {
        // Lit from the last star backwards.
        const size_t count = stars->ChildCount();
        for (size_t i = 0; i < count; ++i)
            stars->GetChild(count - 1 - i)->SetActive(static_cast<int32_t>(i) < valkyrie->Rebirth);
    }
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(valkyrie->Name());
    upgrade_tab::ShowReached(Enables, Disables, valkyrie->Rebirth);
    size_t j = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
    {
        if (row->char_grade != grade)
            continue;
        const std::string text = upgrade_tab::RebirthNotice(*row);
        for (const auto* list : {&AwakeInfos1, &AwakeInfos2})
            if (j < list->size())
                if (engine::ui::Text* label = (*list)[j].Get())
                    label->SetText(text);
        ++j;
    }
}

// Result screen ---------------------------------------------------------------------------------

void UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::AwakeImpl()
{
    UICharacterInfo_Upgrade_ResultDirection::AwakeImpl();
    kit::Show(Illust, false);
}

void UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::AddMessageListener()
{
    UICharacterInfo_Upgrade_ResultDirection::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo);
}

void UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                                  const engine::Payload& data)
{
    UICharacterInfo_Upgrade_ResultDirection::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (!valkyrie)
        return;
    _valkyrie = std::move(valkyrie);
    if (engine::ui::Text* power = Power.Get())
        power->SetText(GameUtil::ToPowerText(_valkyrie->Power));
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(_valkyrie->Name());
    const int32_t grade = static_cast<int32_t>(_valkyrie->Grade());
    const auto after = upgrade_tab::RebirthRowOf(grade, _valkyrie->Rebirth);
    const auto before = upgrade_tab::RebirthRowOf(grade, _valkyrie->Rebirth - 1);
    if (after && _valkyrie->GetCurrentStatTable())
        FillStats(Stats, *_valkyrie, before.get(), after.get());
    if (UICommonIllustImage* illust = Illust.Get())
    {
        illust->GameObject().SetActive(true);
        illust->SetIllustraion(_valkyrie->ResourceKey().value_or(""), _valkyrie->Skin, false, false, true);
    }
}

engine::skeleton::Animator* UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::StarAnimator() const
{
    return RebirthAnimator.Get();
}

int32_t UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::StarLevel() const
{
    return _valkyrie ? _valkyrie->Rebirth : 0;
}

Audio UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::StarSound() const { return Audio::ui_effect_up_awaken; }

void UICharacterInfo_Upgrade_RebirthResult_Info::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo);
}

void UICharacterInfo_Upgrade_RebirthResult_Info::OnMessage(MessageID msgID, MessageListener* sender,
                                                           const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const auto valkyrie = data.As<Data_Character_Valkyrie>();
    if (msgID != MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo || !valkyrie)
        return;
    const auto row = upgrade_tab::FirstRebirthRowOf(static_cast<int32_t>(valkyrie->Grade()), valkyrie->Rebirth);
    if (!row)
    {
        if (engine::ui::Text* notice = Notice1.Get())
            notice->SetText("");
        return;
    }
    kit::Show(NoticeBox, row->attribution != 0);
    if (engine::ui::Text* notice = Notice1.Get())
        notice->SetText(upgrade_tab::RebirthNotice(*row));
}

void UICharacterInfo_Upgrade_RebirthResult_PlayFxSound::PlaySound()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_up_awaken_star);
}
