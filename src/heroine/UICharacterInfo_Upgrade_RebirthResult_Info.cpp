/*
 * Shows the bonus of the rebirth just reached, driven by the same message that fills the heroine
 * part of the result screen. Nothing is stored, so each message draws from its own heroine.
 */
#include "heroine/UICharacterInfo_Upgrade_RebirthResult_Info.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Breaking_limits.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::TakeHeroine;

} // namespace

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
    // Uses the reached Rebirth as it is, whereas the rebirth tab looks one step ahead through its
    // _next row.
    const auto row = upgrade_tab::FirstRebirthRowOf(static_cast<int32_t>(valkyrie->Grade()), valkyrie->Rebirth);
    if (!row)
    {
        // Clears the label, so no text from the template or an earlier result remains.
        if (engine::ui::Text* notice = Notice1.Get())
            notice->SetText("");
        return;
    }
    // An attribution of 0 means there is no bonus to name.
    kit::Show(NoticeBox, row->attribution != 0);
    if (engine::ui::Text* notice = Notice1.Get())
        notice->SetText(upgrade_tab::RebirthNotice(*row));
}
