/*
 * Fills one season buff row from its skill table record; item data of any other type leaves the
 * widgets as they were.
 */
#include "pvp/UIPvP_Popup_SeasonBuff_ListItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/TextManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Skill_info_pvp.h"
#include "ui/kit/Helpers.h"
#include "ui/UISprite.h"

void UIPvP_Popup_SeasonBuff_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto buff = _data.As<Table_Skill_info_pvp>();
    if (!buff)
        return;
    // The pack keeps the season buff icons with the skill images, not in the icon bundle.
    if (engine::ui::Image* icon = Icon.Get())
    {
        // The result drives SetActive both ways: a failed lookup hides the icon, and a later
        // successful one on the same row shows it again.
        const bool found = ui_sprite::Apply(*icon, ResourceLoad::GetSkillImage(buff->skill_icon));
        icon->GameObject().SetActive(found);
    }
    TextManager& texts = TextManager::Instance();
    kit::SetText(BuffName, texts.GetText(buff->skill_name));
    kit::SetText(BuffExpl, texts.GetText(buff->skill_expl));
}
