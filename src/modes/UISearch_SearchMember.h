#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "modes/UISearch_Button_SearchMember.h"
#include "modes/UISearch_Portrait_ListItem.h"
#include "modes/UISearch_SearchInfo.h"

namespace engine::ui
{
class Button;
} // namespace engine::ui
class Data_World;
class Table_World;

/// The party: the slots, the total power, the start rules and the start request.
class UISearch_SearchMember : public UIBase
{
public:
    static constexpr int32_t SearchEnablePercent = 100;

    std::vector<engine::Ref<UISearch_Button_SearchMember>> Member;
    engine::Ref<UISearch_SearchInfo> SearchInfo;
    engine::Ref<engine::ui::Button> StartSearchButton;

    /// The ids of the party in slot order, empty slots left out.
    std::vector<int32_t> PartyIDs() const;
    int32_t TotalPower() const { return _totalPower; }
    bool IsSearchStart() const { return _isSearchStart; }
    /// The start button's rule: the day's limit, then the income; sends the start.
    void StartSearch();
    /// What a slot reports when it lets a heroine of `power` go.
    void OnDropped(int32_t power);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Offer(const std::shared_ptr<UISearch_Portrait_ListItem::Info>& info);
    void SetStartInteractable(bool interactable);

    std::shared_ptr<const Table_World> _tableWorld;
    std::shared_ptr<Data_World> _dataWorld;
    int32_t _totalPower = 0;
    int32_t _searchPercent = 0;
    bool _isSearchStart = false;
};
