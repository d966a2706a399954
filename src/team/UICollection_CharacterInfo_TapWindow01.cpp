/*
 * Fills the profile tab from the heroine carried by a message: faction icon, name, story and a set
 * of profile facts. The handler keeps no heroine for later, so everything shown is written in that
 * one pass, and text targets that are not assigned are skipped.
 */
#include "team/UICollection_CharacterInfo_TapWindow01.h"

#include "team/UICollection_CharacterInfoParts.h"
#include <algorithm>

#include "records/Msg_BattleSkill.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"

using collection_info::ValkyrieOf;
using collection_info::SetFactionIcon;

// The profile tab.

void UICollection_CharacterInfo_TapWindow01::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_TapWindow01::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    const auto valkyrie = ValkyrieOf(data);
    if (!valkyrie)
        return;
    SetFactionIcon(AffiliationIcon, AffiliationImages, *valkyrie, "UICollection_CharacterInfo_TapWindow01");
    if (Name)
        Name->SetText(valkyrie->Name());
    if (Story)
        Story->SetText(valkyrie->CharacterStory());
    if (const auto& row = valkyrie->TableData())
    {
        // Likes, dislikes and star hold text keys and are looked up; the other columns are shown
        // as stored.
        const auto text = [](const std::string& key) { return TextManager::Instance().GetText(key); };
        // The order here must match ProfileTexts: age goes to slot 0, height to slot 2 and weight
        // to slot 9. Note that like2 and dislike2 come before like1 and dislike1.
        const std::string values[ProfileCount] = {row->age,          row->brithday,     row->height,
                                                  text(row->like2),  text(row->dislike2), text(row->like1),
                                                  text(row->dislike1), row->blood_groups, text(row->star),
                                                  row->weight};
        // Bounded by both lengths, so a shorter ProfileTexts, say of 4, gets just the first 4
        // values; null slots are passed over.
        for (size_t i = 0; i < ProfileTexts.size() && i < ProfileCount; ++i)
            if (ProfileTexts[i])
                ProfileTexts[i]->SetText(values[i]);
    }
    // Reset after the new story is set; 1.0 is the top, so the text starts at its first line and
    // not where the last one was left.
    if (StoryScroll)
        StoryScroll->SetVerticalNormalizedPosition(1.0f);
}
