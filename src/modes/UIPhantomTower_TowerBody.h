#pragma once

#include "modes/UIPhantomTower_Stage.h"

/// The floor widgets of a section, in floor order; widgets past the last floor hide.
class UIPhantomTower_TowerBody : public MessageListener
{
public:
    std::vector<engine::Ref<UIPhantomTower_Stage>> Stages;

    void SetStages(const std::vector<std::shared_ptr<UIPhantomTower_Stage::StageInfo>>& floors);
};
