/*
 * Fills one heroine frame from her record, or hides the whole frame when there is none.
 * `FullIllust` picks which body picture is loaded and whether the face is handled at all; outside
 * that mode the face image is left untouched.
 */
#include "pvp/UIPVP3vs3Loading_Portrait.h"

#include <string>

#include "core/MessageID.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

using ID = MessageID;

void UIPVP3vs3Loading_Portrait::Set(const std::shared_ptr<Data_Character_Valkyrie>& heroine)
{
    _shownID = heroine ? heroine->ID() : 0;
    if (!heroine)
    {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    const std::string key = heroine->ResourceKey().value_or(std::string());
    // A missing picture hides its image rather than showing an empty one.
    if (engine::ui::Image* body = Body.Get())
        body->GameObject().SetActive(
            ui_sprite::Apply(*body, FullIllust ? ResourceLoad::GetCharacterFullIllustImage(key, heroine->Skin)
                                               : ResourceLoad::GetCharacterIllustImage(key, heroine->Skin)));
    if (!FullIllust)
        return;
    if (engine::ui::Image* face = Face.Get())
    {
        // The emotion picture is looked up by character key alone, without the skin, so it is
        // tried for skin 0 only; any other skin hides the face without a lookup.
        const bool defaultOutfit = heroine->Skin == 0;
        const bool shown = defaultOutfit && ui_sprite::Apply(*face, ResourceLoad::GetCharacterEmotionImage(key, ""));
        face->GameObject().SetActive(shown);
    }
}
