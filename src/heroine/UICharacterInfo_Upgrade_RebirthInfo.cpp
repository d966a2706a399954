/*
 * Fills the rebirth information popup from the heroine sent with Event_CharacterInfo_RebirthInfo
 * and does not keep her. Her own state drives the grade mark, the stars and the reached marks,
 * while the bonus texts come from a walk over the whole rebirth table.
 */
#include "heroine/UICharacterInfo_Upgrade_RebirthInfo.h"

#include <charconv>
#include <cstdint>

#include "core/EnumName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::TakeHeroine;

} // namespace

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
    // Grade value 1 takes entry 0.
    kit::SetSpriteEntry(GradeIcon, GradeMarkSprites, grade - 1, "GradeMarkSprites",
                                 "UICharacterInfo_Upgrade_RebirthInfo");
    kit::Show(Stars, valkyrie->Rebirth >= 1);
    // At Rebirth 0 the whole star object is hidden, so its children need no update.
    if (engine::GameObject* stars = Stars.Get(); stars != nullptr && valkyrie->Rebirth >= 1)
    {
        // Lit from the last star backwards.
        const size_t count = stars->ChildCount();
        // With 6 children and Rebirth 2, i = 0 and 1 light children 5 and 4, and children 3 down
        // to 0 are switched off.
        for (size_t i = 0; i < count; ++i)
            stars->GetChild(count - 1 - i)->SetActive(static_cast<int32_t>(i) < valkyrie->Rebirth);
    }
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(valkyrie->Name());
    upgrade_tab::ShowReached(Enables, Disables, valkyrie->Rebirth);
    // Counts only the rows of her grade, so the labels fill in table order without gaps for other
    // grades.
    size_t j = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
    {
        if (row->char_grade != grade)
            continue;
        const std::string text = upgrade_tab::RebirthNotice(*row);
        // Both lists get the same text at the same index. A list that is too short is passed over
        // without stopping the other.
        for (const auto* list : {&AwakeInfos1, &AwakeInfos2})
            if (j < list->size())
                if (engine::ui::Text* label = (*list)[j].Get())
                    label->SetText(text);
        // Advances even if no label took the text, which keeps later rows at their own index.
        ++j;
    }
}
