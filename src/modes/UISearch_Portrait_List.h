#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListVertical.h"
#include "modes/UISearch_Portrait_ListItem.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui
class Table_World;

/// The free heroines, four to a line, sorted by grade, power or level.
class UISearch_Portrait_List : public UIListVertical
{
public:
    // clang-format off
#define GC_LIST_UISearch_Portrait_List_SortType(X) \
    X(Grade, 0) \
    X(Power, 1) \
    X(Level, 2)
    // clang-format on
    GC_NESTED_ENUM(SortType, GC_LIST_UISearch_Portrait_List_SortType);

    static constexpr float SlotStart_X = 58.0f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 105.5f;
    static constexpr float SlotSpace_Y = 100.0f;
    static constexpr int ListLine = 4;

    using InfoList = std::vector<std::shared_ptr<UISearch_Portrait_ListItem::Info>>;

    /// One label per sort kind, in the kinds' order.
    std::vector<engine::Ref<engine::GameObject>> SortTexts;
    engine::Ref<engine::GameObject> Less, Greater;
    engine::Ref<engine::ui::Button> Button_Sort, Button_Order;
    engine::Ref<engine::ui::Text> TMP_SearchCount;

    /// Sorts by the kind's value, ascending when `greater`, descending otherwise; equal
    /// values by the heroine's id.
    static void Sort(InfoList& list, SortType type, bool greater);
    /// Auto forming's pick: the three strongest, stopping once their sum reaches three times
    /// `recommended`.
    static InfoList AutoPick(const InfoList& list, int32_t recommended);

    const InfoList& Infos() const { return _listInfo; }
    const std::shared_ptr<const Table_World>& World() const { return _tableWorld; }
    SortType CurrentSort() const { return _sorttype; }
    bool IsGreater() const { return _isGreater; }
    void StepSort();
    void FlipOrder();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Build();
    void Lay();
    void ShowSortMarks();
    void ShowCount();
    /// The tutorial's tap on the portrait of the heroine with that `Index`.
    void Tap(int32_t index);

    InfoList _listInfo;
    std::shared_ptr<const Table_World> _tableWorld;
    SortType _sorttype = SortType::Power;
    bool _isGreater = false;
    bool _built = false;
};
