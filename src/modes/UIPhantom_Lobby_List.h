#pragma once
// The tower lobby "UIIllusion_Tower": the towers side by side.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListGridLayout.h"

namespace engine::ui
{
class Text;
}
class UIMaterialString;

/// The tower row: one item per tower of the model, in model order, in a grid of one row;
/// the free unlocks left and the time left in the tower season. The row is built once per
/// visit (on the model hand-over) and never rebuilt; an unlock redraws the free count only.
/// Building it asks the tower clock for its dates and switches its automatic check on.
class UIPhantom_Lobby_List : public UIListGridLayout
{
public:
    static constexpr const char* WindowName = "UIIllusion_Tower";

    engine::Ref<UIMaterialString> FreeCount;
    engine::Ref<engine::ui::Text> TMP_RestTime;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<std::shared_ptr<UIPhantomTowerInfo>>& Towers() const { return _towers; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void DrawFreeCount();

    std::vector<std::shared_ptr<UIPhantomTowerInfo>> _towers;
};
