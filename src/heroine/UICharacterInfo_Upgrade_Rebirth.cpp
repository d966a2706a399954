/*
 * Runs the rebirth tab from drawing to server reply. Draw waits for both user and heroine data,
 * then shows either the maximum card or the step to the next rebirth. The rebirth button's press
 * arrives as a message and goes out as a Packet_HeroRebirth; the reply opens the result screen
 * with the heroine held at that time. DrawNotice works from the row Draw left in _next, so it can
 * also run alone after a language change.
 */
#include "heroine/UICharacterInfo_Upgrade_Rebirth.h"

#include <charconv>
#include <utility>

#include "core/ID_Currency.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/PacketID.h"
#include "net/Packet_Base.h"
#include "net/Packet_HeroRebirth.h"
#include "tables/Table_Breaking_limits.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::FillStats;
using upgrade_tab::TakeHeroine;

} // namespace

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
    // A rebirth reply starts a voice from this tab, which could still be playing when the tab is
    // disabled.
    SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
}

void UICharacterInfo_Upgrade_Rebirth::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A heroine message that was taken ends here, so the switch does not list those messages.
    if (upgrade_tab::TakeHeroine(msgID, data, _valkyrie))
        return Draw();
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        // A payload of another type leaves the user data already held in place.
        if (auto model = data.As<Data_User>())
            _userData = std::move(model);
        Draw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        DrawNotice();
        break;
    case MessageID::Event_CharacterInfo_Updage_Click_Rebirth:
        // Only her ID is sent. The button has already held back presses while Disable is shown or
        // at the maximum rebirth.
        if (_valkyrie)
            SendMessageImmediate(MessageID::Request_Net_Packet,
                                 engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                     std::make_shared<Network::Packet_HeroRebirth>(_valkyrie->ID()))));
        break;
    case MessageID::Response_Net_Packet:
        // Response_Net_Packet is not tied to one request, so IsReply picks out the answer to the
        // rebirth.
        if (_valkyrie && upgrade_tab::IsReply(data, Network::PacketID::HeroRebirth))
        {
            // Both the heroine part and the bonus notice of the result screen listen for this
            // message and fill themselves from its payload.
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
        // There is no further rebirth to compare with, so one card is set and the method leaves
        // before the cost and the stats.
        upgrade_tab::SetCard(MaxCharacter, *_valkyrie, _valkyrie->Rebirth);
        return DrawNotice();
    }
    upgrade_tab::SetCard(PreCharacter, *_valkyrie, _valkyrie->Rebirth);
    // At Rebirth 2 the two cards get 2 and 3.
    upgrade_tab::SetCard(NextCharacter, *_valkyrie, _valkyrie->Rebirth + 1);
    kit::Show(Normal, true);
    kit::Show(Max, false);
    if (UICommonRewardSlot* material = Material.Get())
        material->Set(ID_Currency::ValkyrieAvatar, _valkyrie->ID(), 0, false, false);
    if (UIMaterialString* count = MaterialCount.Get())
        count->Set(NeedCount, _valkyrie->Avatar);
    // A missing current row is passed on to FillStats as null; only a missing next row skips the
    // stats.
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
    // The box is hidden both when no first row is found and when the row's attribution is 0,
    // meaning there is no bonus to name.
    kit::Show(RebirthNoticeBox, row && row->attribution != 0);
    if (engine::ui::Text* notice = RebirthNotice.Get(); notice != nullptr && row)
        notice->SetText(upgrade_tab::RebirthNotice(*row));
}
