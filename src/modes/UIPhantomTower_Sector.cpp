/*
 * Cuts the section's share out of the full floor list and gives it to the tower body, once.
 */
#include "modes/UIPhantomTower_Sector.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "modes/TowerWidgets.h"
#include "modes/UIPhantomTower_Stage.h"

using tower_ui::SetText;
using tower_ui::Show;

void UIPhantomTower_Sector::SetSector(const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& floors)
{
    // The exchange raises the flag and returns its old value in one step, so later calls stop
    // here.
    if (std::exchange(_set, true) || !Body)
        return;
    // A negative TowerIndex counts as 0. With 10 floors and TowerIndex 4, floors 4 to 9 go on;
    // with TowerIndex 10 the body gets an empty list and hides its widgets.
    const size_t from = static_cast<size_t>(std::max(0, TowerIndex));
    Body->SetStages(from < floors.size()
                        ? std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>(floors.begin() + from, floors.end())
                        : std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>{});
}
