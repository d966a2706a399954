/*
 * Pairs floor widgets with floors by position and switches off the widgets that have no floor.
 */
#include "modes/UIPhantomTower_TowerBody.h"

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

void UIPhantomTower_TowerBody::SetStages(const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& floors)
{
    for (size_t i = 0; i < Stages.size(); ++i)
    {
        UIPhantomTower_Stage* stage = Stages[i].Get();
        if (stage == nullptr)
            continue;
        // With 5 widgets and 3 floors, widgets 0 to 2 are on and 3 and 4 are off. The second check
        // keeps floors[i] in range; a hidden widget keeps its old info.
        stage->GameObject().SetActive(i < floors.size());
        if (i < floors.size())
            stage->SetStageInfo(floors[i]);
    }
}
