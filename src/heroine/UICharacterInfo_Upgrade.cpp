/*
 * Runs the awakening tab from the request to the unlock notice. A click sends the awakening packet
 * for the held heroine, its reply opens the result screen and plays her voice, and the hiding of
 * that screen triggers the content-unlock check. Draw shows either the normal panel or the one for
 * a fully awakened heroine, and runs on Start, on a new heroine and on a player update. Everything
 * but storing the player model needs a heroine first.
 */
#include "heroine/UICharacterInfo_Upgrade.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/EnumName.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/PacketID.h"
#include "net/Packet_Base.h"
#include "net/Packet_HeroAwake.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/kit/Helpers.h"
#include "tables/Table_Advancement.h"

namespace
{

using upgrade_tab::ListenHeroine;
using upgrade_tab::TakeHeroine;
using upgrade_tab::TakeUser;

} // namespace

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
    // Counterpart of the voice message PlayExceedVoice sends, so that her line is not left playing
    // once the tab is disabled.
    SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
}

void UICharacterInfo_Upgrade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The player model is taken before the heroine check below, so it is kept even if it arrives
    // first.
    if (TakeUser(msgID, data, _userData))
        return;
    if (TakeHeroine(msgID, data, _valkyrie))
        return Draw();
    // The cases below and OpenContentUnlock dereference the heroine without a check of their own,
    // so this must stay ahead of them.
    if (!_valkyrie)
        return;
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Updage_Click_Awaken:
        // The packet is cast to its base type before it goes into the payload, the same type
        // IsReply reads replies as.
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
    // The payload is the name of the hidden screen; other screens are ignored, so the notice waits
    // for the awakening result to go away.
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
    // Both panels are hidden first, so the early return for a fully awakened heroine cannot leave
    // the normal panel showing.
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
    // Awakening 1 uses sprite entry 0. At 0 the badge is hidden and the lookup skipped, since the
    // index would be -1.
    kit::Show(AwakenBadge, _valkyrie->Awaken >= 1);
    if (_valkyrie->Awaken >= 1)
        kit::SetSpriteEntry(AwakenBadge, AwakenSprites, _valkyrie->Awaken - 1, "AwakenSprites",
                                     "UICharacterInfo_Upgrade");
}

void UICharacterInfo_Upgrade::OpenContentUnlock()
{
    // Looks up the step of her present awakening level; no row, or tooltip 0, means there is
    // nothing to announce.
    const auto step = upgrade_tab::StepOf(_valkyrie->Awaken);
    const int32_t tooltip = step ? step->tooltip_id : 0;
    if (tooltip == 0)
        return;
    // One flag per tooltip: tooltip 7 gives the enum name followed by "7". Two steps with the same
    // tooltip thus share a single notice.
    const std::string key =
        std::string(EnumToString(SaveManager::Key::CheckOpenContents_Awaken)) + std::to_string(tooltip);
    if (SaveManager::GetInt(key, 0) != 0)
        return;
    // The popup is pushed first, because the wrapped message that follows is meant for it.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIContentsUnlock"));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Call_ContentUnlock_SetTooltip,
                                                                            engine::Payload(tooltip))));
    SaveManager::SetInt(key, 1);
}
