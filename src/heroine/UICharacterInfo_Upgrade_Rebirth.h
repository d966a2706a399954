#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "ui/UIBase.h"

class UICharacterInfo_Upgrade_RebirthStat;
class UICommonRewardSlot;
class UIMaterialString;

/// The rebirth tab: the card now and with one more star, the avatar it costs, the five stats
/// now and after, the next grade's bonus, the request and the result screen.
class UICharacterInfo_Upgrade_Rebirth : public UIBase
{
public:
    static constexpr int32_t NeedCount = 1;
    static constexpr const char* ResultName = "UICharacterInfo_Upgrade_RebirthResult";

    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Max;
    engine::Ref<UICommonCharacterSlot> PreCharacter;
    engine::Ref<UICommonCharacterSlot> NextCharacter;
    engine::Ref<UICommonCharacterSlot> MaxCharacter;
    engine::Ref<UICommonRewardSlot> Material;
    engine::Ref<UIMaterialString> MaterialCount;
    std::vector<engine::Ref<UICharacterInfo_Upgrade_RebirthStat>> Stats;
    engine::Ref<engine::ui::Text> RebirthNotice;
    engine::Ref<engine::GameObject> RebirthNoticeBox;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnDisable() override;

private:
    void Draw();
    void DrawNotice();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<const Table_Breaking_limits> _next;
};
