#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "modes/UIWorld_SearchSite.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// Switches between the adventure and the exploration face and keeps the searches-left
/// counter and the site cards.
class UIWorld_TabControl : public UIBase
{
public:
    static constexpr int32_t Event = 100;

    engine::Ref<engine::GameObject> Stage, Search, AdventureGroup, SearchGroup;
    engine::Ref<engine::ui::Text> TMP_SearchCount;
    std::vector<engine::Ref<UIWorld_SearchSite>> Sites;

    void ShowTab(bool adventure);
    /// Hands card k the k-th world row (event worlds above 99 get none) and hides the cards
    /// past the last row.
    void FillSites();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Refresh();
};
