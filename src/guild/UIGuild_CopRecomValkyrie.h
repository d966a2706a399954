/*
 * Declares the lobby panel that turns a stage's id list into character slots, driven by bus
 * messages that set the model and the index.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_GuildRaid;
class UICommonCharacterSlot;

/// The recommended heroines of the shown stage, portraits only.
class UIGuild_CopRecomValkyrie : public UIBase
{
public:
    // Filled in list order; its size caps the ids shown.
    std::vector<engine::Ref<UICommonCharacterSlot>> RecommandSlot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t CurIndex() const { return _curIndex; }

protected:
    void AddMessageListener() override;

private:
    void SetRecommand();

    std::shared_ptr<Data_GuildRaid> _raidData;
    // Counts from 0 into the model's RaidInfo.
    int32_t _curIndex = 0;
};
