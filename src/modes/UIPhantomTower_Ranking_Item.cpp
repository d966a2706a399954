/*
 * Fills a row of the tower ranking from a ranker's record, or from the player model when the
 * player has no record. A row in the list gets its record as its data, and the player's own row
 * gets an optional one. Both paths meet in SetInfo whenever a record exists. Each fill lights a
 * single background by index, so the index choice decides the look of the row.
 */
#include "modes/UIPhantomTower_Ranking_Item.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"
#include "modes/TowerWidgets.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

using tower_ui::SetText;

void UIPhantomTower_Ranking_Item::UpdateInfo()
{
    if (const auto info = _data.As<Info>())
        SetInfo(*info);
}

void UIPhantomTower_Ranking_Item::ShowBackground(size_t index)
{
    for (size_t i = 0; i < Backgrounds.size(); ++i)
        tower_ui::Show(Backgrounds[i], i == index);
}

void UIPhantomTower_Ranking_Item::SetPortrait(const std::string& imageKey, int32_t skin)
{
    // With an empty key, or when no sprite is found below, the picture already on the row stays.
    if (!Image_Portrait || imageKey.empty())
        return;
    if (const auto sprite = ResourceLoad::GetIcon(ResourceLoad::GetValkyrie_PotraitImageName(imageKey, skin)))
        ui_sprite::Apply(*Image_Portrait, sprite);
}

/// Names and guild names are other players' text: shown as typed, markup not parsed.
void UIPhantomTower_Ranking_Item::ShowPlayerText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (!text)
        return;
    text->SetRichText(false);
    text->SetText(value);
}

void UIPhantomTower_Ranking_Item::SetInfo(const Info& info)
{
    // Ranks 1 to 3 map to backgrounds 0 to 2, so rank 2 lights index 1 and leaves the number
    // empty. Rank 4 lights index 3 and shows its number. The lower bound sends rank 0 to index 3
    // too, instead of casting -1 to size_t.
    const bool top = info.Rank >= 1 && info.Rank <= 3;
    ShowBackground(top ? static_cast<size_t>(info.Rank - 1) : 3);
    SetText(TMP_Rank, top ? std::string() : GameUtil::ToNumberText(info.Rank));
    ShowPlayerText(TMP_Name, info.RankerInfo.name);
    ShowPlayerText(TMP_GuildName, info.RankerInfo.guild_name);
    SetText(TMP_Floor, kit::Format("ui_floor", info.RankerInfo.tower_level));
    SetText(TMP_Power, TextManager::Instance().GetText("ui_power") + " : " +
                           GameUtil::ToNumberText(info.RankerInfo.attack_power));
    SetPortrait(info.ImageKey, info.Skin);
}

void UIPhantomTower_Ranking_Item::SetMyRankInfo(const std::optional<Info>& info)
{
    if (info)
    {
        SetInfo(*info);
        return;
    }
    // Rank and floor are blanked because the row may still hold values from an earlier fill.
    // Without a player model, name, guild and portrait stay as they were.
    ShowBackground(4);
    SetText(TMP_Rank, std::string());
    SetText(TMP_Floor, std::string());
    if (_userData)
    {
        ShowPlayerText(TMP_Name, _userData->UserName());
        ShowPlayerText(TMP_GuildName, _userData->GuildName());
        SetPortrait(_userData->ProfileValkyrieImageKey(), _userData->ProfileValkyrieSkin());
    }
    SetText(TMP_Power, "-");
}
