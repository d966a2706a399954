#pragma once

#include "modes/UIPhantomTower_Stage.h"
#include "modes/UIPhantomTower_TowerBody.h"

/// A section of the ladder: the floors from `TowerIndex` on go to its body, the first time
/// only.
class UIPhantomTower_Sector : public MessageListener
{
public:
    int32_t TowerIndex = 0;
    engine::Ref<UIPhantomTower_TowerBody> Body;

    void SetSector(const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& floors);
    bool IsSet() const { return _set; }

private:
    bool _set = false;
};
