/*
 * Passes one heroine's data to her card and her standing figure; either widget may be unset and is
 * then skipped.
 */
#include "stage/UIPhantomTower_CharacterInfo.h"

#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonSDImage.h"

void UIPhantomTower_CharacterInfo::SetCharacterInfo(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie,
                                                    int32_t index, bool isLeader)
{
    // Stored before the null check, so Index() is right for an empty place too, whose card and
    // figure are left as they were.
    _index = index;
    if (!valkyrie)
        return;
    if (Slot)
    {
        // Must come before the level text below, which replaces the number this call writes.
        Slot->Set(valkyrie->Level, static_cast<int>(valkyrie->Grade()), valkyrie->Awaken, valkyrie->Rebirth,
                  valkyrie->ResourceKey().value_or(""), valkyrie->Skin, isLeader, 0);
        // The ready panel writes the level as level text ("Lv" and the number), not the bare
        // number the common card shows.
        if (Slot->Level && valkyrie->Level >= 1)
            Slot->Level->SetText(GameUtil::ToLevelText(valkyrie->Level));
    }
    if (SD)
    {
        SD->SetSDCharacter(index, valkyrie->SDResourceName().value_or(""), valkyrie->SDSubResourceName1().value_or(""),
                           valkyrie->SDSubResourceName2().value_or(""), valkyrie->Skin);
        SD->SetAnimation("Stand", true);
    }
}
