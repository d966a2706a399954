/*
 * Fills one backlog row from its ScriptInfo, with either the portrait or the object for rows
 * without one active.
 */
#include "story/UIStoryStript_List_Item.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "story/StoryStage.h"
#include "ui/UISprite.h"

void UIStoryStript_List_Item::UpdateInfo()
{
    const auto info = _data.As<ScriptInfo>();
    if (!info)
        return;
    if (auto* talk = TMP_Talk.Get())
        talk->SetText(info->Talk);
    if (auto* talker = TMP_Talker.Get())
        talker->SetText(info->Talker);
    bool picture = false;
    if (auto* image = Image_Portrait.Get())
    {
        // An empty or disallowed key leaves the sprite null, and the result of Apply then decides
        // what is shown.
        ResourceLoad::SpritePtr sprite;
        if (!info->PortraitImangeKey.empty() && story_stage::AllowedName(info->PortraitImangeKey, "portrait"))
            sprite = ResourceLoad::GetCharacterPotraitImage(info->PortraitImangeKey, 0);
        picture = ui_sprite::Apply(*image, sprite);
    }
    // Both objects are set on each update, so nothing lingers from an earlier entry.
    if (Portrait)
        Portrait->SetActive(picture);
    if (NoImage)
        NoImage->SetActive(!picture);
}
