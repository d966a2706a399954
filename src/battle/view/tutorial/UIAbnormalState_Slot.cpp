/*
 * Looks up a text key through the text manager and writes the result to the line's label, doing
 * nothing when no label is set.
 */
#include "battle/view/tutorial/UIAbnormalState_Slot.h"

#include <algorithm>
#include <cstddef>
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/ModelMath.h"
#include "tables/Table_Skill_info.h"

using ID = MessageID;

void UIAbnormalState_Slot::SetCondition(std::string_view textKey)
{
    if (engine::ui::Text* text = Text.Get())
        text->SetText(TextManager::Instance().GetText(textKey));
}
