/*
 * Fills the awakening information popup from the heroine sent with Event_CharacterInfo_AwakenInfo.
 * She is not kept, so changing what the popup shows takes another message.
 */
#include "heroine/UICharacterInfo_Upgrade_AwakenInfo.h"

#include <charconv>

#include "core/EnumName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::TakeHeroine;

} // namespace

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
    // The grade is turned into a zero-based index: a grade value of 3 takes sprite entry 2.
    kit::SetSpriteEntry(GradeIcon, GradeMarkSprites, static_cast<int>(valkyrie->Grade()) - 1,
                                 "GradeMarkSprites", "UICharacterInfo_Upgrade_AwakenInfo");
    kit::Show(AwakeMark, valkyrie->Awaken >= 1);
    // Awakening 0 has no mark, so the image is hidden and the lookup skipped, which would
    // otherwise ask for entry -1. Awakening 1 takes entry 0.
    if (valkyrie->Awaken >= 1)
        kit::SetSpriteEntry(AwakeMark, AwakenSprites, valkyrie->Awaken - 1, "AwakenSprites",
                                     "UICharacterInfo_Upgrade_AwakenInfo");
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(valkyrie->Name());
    upgrade_tab::ShowReached(Enables, Disables, valkyrie->Awaken);
    upgrade_tab::FillAwakenInfos(AwakeInfos1, AwakeInfos2);
}
