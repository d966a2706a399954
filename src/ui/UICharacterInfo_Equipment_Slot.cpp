#include "ui/UICharacterInfo_Equipment_Slot.h"

#include <string>

#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Equipment.h"
#include "tables/Table_Equipment.h"
#include "ui/UISprite.h"

void UICharacterInfo_Equipment_Slot::SetInfo(const std::shared_ptr<Data_Equipment>& equipment)
{
    const auto& table = equipment ? equipment->TableData() : nullptr;
    if (Icon)
        Icon->GameObject().SetActive(
            table && ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(table->equip_image_name)));
    if (Level)
    {
        const int level = equipment ? equipment->Level : 0;
        Level->SetText(level > 0 ? "+" + std::to_string(level) : std::string());
        Level->GameObject().SetActive(level > 0);
    }
}
