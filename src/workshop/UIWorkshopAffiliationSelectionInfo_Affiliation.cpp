/*
 * Remembers the faction chosen last and draws its icon and name, and draws them again on a
 * language change, since the name is looked up at each draw rather than kept.
 */
#include "workshop/UIWorkshopAffiliationSelectionInfo_Affiliation.h"

#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

void UIWorkshopAffiliationSelectionInfo_Affiliation::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Tap);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIWorkshopAffiliationSelectionInfo_Affiliation::OnMessage(MessageID msgID, MessageListener* sender,
                                                               const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Workshop_Affiliation_Click_Tap)
    {
        const auto* faction = data.As<Type_Affiliation>();
        if (faction == nullptr)
            return;
        currentAffiliation = *faction;
        Redraw();
    }
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        Redraw();
}

// Also runs on a language change before any faction was chosen, with currentAffiliation still
// None. The two parts treat a missing entry differently: without an icon name the sprite already
// shown stays, while a missing name empties the text.
void UIWorkshopAffiliationSelectionInfo_Affiliation::Redraw()
{
    const auto key = static_cast<int32_t>(currentAffiliation);
    if (auto* icon = AffiliationIcon.Get())
        if (const auto name = GameUtil::GetContentIconName(Type_ContentResources::Affiliation, key))
            ui_sprite::Apply(*icon, ResourceLoad::GetIcon(*name));
    if (auto* text = AffiliationName.Get())
        text->SetText(GameUtil::GetContentName(Type_ContentResources::Affiliation, key).value_or(""));
}
