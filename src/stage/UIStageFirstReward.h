#pragma once
// Lists a stage's first-clear rewards (a tower stage's as its clear bonus), or a tower floor's

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_SearchBuilding.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Stage;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// Lists a stage's first-clear rewards (a tower stage's as its clear bonus), or a tower floor's
/// ordinary rewards; the list scrolls only past `ScrollLockCount` rows.
class UIStageFirstReward : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStageFirstReward";
    static constexpr int ScrollLockCount = 18;

    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::GameObject> Items;
    engine::Ref<engine::ui::Text> TMP_Title;
    /// The template of a row's cell (it carries a UICommonRewardSlot).
    std::string Slot = "UI/CommonUI/UICommonRewardSlot";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Show(const Data_Stage& data);
    void ShowTowerInfo(const Data_Stage& towerdata);

    int RowCount() const { return _rows; }

protected:
    void AddMessageListener() override;

private:
    void Fill(int32_t rewardTableID, const std::string& titleKey);

    int _rows = 0;
};
