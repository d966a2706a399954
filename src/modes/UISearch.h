#pragma once
// The party popup "UISearch" of a world search: the world's data with the income gauges, the
// party slots with the start button, the free heroines with sorting, auto forming and exit.
// The parts talk over the bus only; the popup is created fresh for every push and receives
// the world's row with `Event_Search_Enter` after the push.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

class Data_Character_Valkyrie;
class Data_World;
class Table_World;
class UICommonCharacterSlot;
class UICommonSDImage;

/// The world's name, background, recommended power and search time, and the income gauges.
class UISearch_SearchInfo : public UIBase
{
public:
    /// The income percent is shown up to this value.
    static constexpr int32_t MaxPercent = 300;
    static constexpr float GaugeStepSeconds = 0.5f;

    engine::Ref<engine::ui::Text> ReconmmanPower, IncomePercent, WorldName, SearchTime;
    engine::Ref<engine::ui::Image> Image_Background;
    /// 0-100 %, 100-200 % and 200-300 %.
    engine::Ref<engine::ui::Image> ImageUnder100, ImageUnder200, ImageUnder300;

    /// The party's income as a percent of `recommended`: the ceiling of the single-precision
    /// ratio, at most 300; no party gives 0, and a world without a recommended power counts
    /// any party as full.
    static int32_t Percent(int32_t power, int32_t recommended);
    /// One gauge move of the gauge animation: gauge 0, 1 or 2 to a fill.
    using GaugeStep = std::pair<int, float>;
    /// The gauge moves from `previous` to `percent` in order, given the gauges' fills now;
    /// a move that would leave a gauge where it is is left out.
    static std::vector<GaugeStep> GaugeSteps(int32_t previous, int32_t percent, const std::array<float, 3>& fills);
    /// The search length text of `minutes` ("ui_searchtime" and hours and minutes).
    static std::string SearchTimeText(int32_t minutes);

    /// Shows the income of a party of `power` and announces the percent at once.
    void SetIcomePercent(int32_t power);
    int32_t CurrentPercent() const { return _prePercent; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    engine::ui::Image* Gauge(int index) const;
    void DrawWorld(const Table_World& world);

    std::shared_ptr<const Table_World> _world;
    int32_t _prePercent = 0;
    std::optional<engine::tween::Tween> _gauges;
};

/// A free heroine's portrait in the list.
class UISearch_Portrait_ListItem : public UIListItemBase
{
public:
    /// One free heroine; travels as a std::shared_ptr shared by the list, its item and the
    /// slot that holds her.
    struct Info
    {
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
        /// Her place in the free list when the popup was built.
        int32_t Index = 0;
        bool Enrolled = false;
    };

    engine::Ref<UICommonCharacterSlot> CharacterSlot;
    engine::Ref<engine::GameObject> EnrolledMark;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};

/// A party slot: empty, or one heroine with her figure, name and level; a tap on a filled
/// slot lets her go.
class UISearch_Button_SearchMember : public UIButtonBase
{
public:
    /// The slot's state, reused for every message of the slot.
    struct MemberState
    {
        bool Enrolled = false;
        /// The `Index` of the heroine it holds or last held.
        int32_t Index = 0;
    };

    /// The figure index of the slot.
    int32_t Index = 0;
    engine::Ref<engine::GameObject> MemberGroup;
    engine::Ref<engine::GameObject> EmptySlot, EnrolledSlot;
    engine::Ref<UICommonSDImage> UICharacter;
    engine::Ref<engine::ui::Text> Level, Name;

    /// Takes the heroine when the slot is empty; false when it holds one already.
    bool Take(const std::shared_ptr<UISearch_Portrait_ListItem::Info>& info);
    /// Lets the heroine go; nothing when empty.
    void Drop();
    const std::shared_ptr<UISearch_Portrait_ListItem::Info>& Held() const { return _info; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowFaces();

    std::shared_ptr<UISearch_Portrait_ListItem::Info> _info;
    std::shared_ptr<MemberState> _state = std::make_shared<MemberState>();
};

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

/// Empties the party, then sends the strongest free heroines to it.
class UISearch_Button_AutoForming : public UIButtonBase
{
public:
    engine::Ref<UISearch_Portrait_List> List;

protected:
    void OnClickImpl() override;
};

class UISearch_Button_Exit : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
