#include "ui/UIWorkshopValkyriePieceSlot.h"

#include "core/ID_Currency.h"
#include "engine/ui/Text.h"
#include "ui/UICommonRewardSlot.h"

void UIWorkshopValkyriePieceSlot::Set(const SlotInfo& info)
{
    if (auto* slot = CharacterSlot.Get())
        slot->Set(static_cast<int>(info.New ? ID_Currency::Valkyrie : ID_Currency::ValkyrieAvatar), info.ValkyrieID, 0,
                  false, true);
    if (auto* text = Value.Get())
        text->SetText(info.ValkyrieName + " " + std::to_string(info.ProducedAvaterCount));
}
