#pragma once
// The secondary pieces of the maze lobby: the buff popup, the revival button, the floor reward
// popup, and the season grade button with its popup.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "modes/UIMazeBuff_Item.h"

namespace engine::ui
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine::ui

class Data_Maze;
struct Msg_RewardInfo;
class UIMaterialString;

/// Opens a popup by name.
class UIMazeMode_PopupButton : public UIButtonBase
{
public:
    std::string Popup;

protected:
    void OnClickImpl() override;
};

/// The popup "UIMazeBuff": an item per buff kind of the maze model, the player's or the one
/// the maze battle hands over; it scrolls only with more than six.
class UIMazeBuff : public UIBase
{
public:
    static constexpr int32_t ScrollFrom = 7;

    engine::Ref<engine::ui::RectTransform> ItemParent;
    engine::Ref<engine::ui::ScrollRect> Scroll;
    std::string ItemTemplate;

    /// The text of a buff's value: value type 0 is in ten-thousandths and shows as a percent
    /// with one decimal (1250 reads 12.5), any other as a separated number (1,250).
    static std::string ValueText(int32_t valueType, int32_t value);
    void Redraw(const Data_Maze& maze);
    const std::vector<engine::Ref<UIMazeBuff_Item>>& Items() const { return _items; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    std::vector<engine::Ref<UIMazeBuff_Item>> _items;
};

/// One run of floors sharing a reward: "01~02", its rewards, and the mark of the run the
/// player is on.
class UIMazeMode_Popup_InfoList_Item : public UIListItemBase
{
public:
    struct BasicItemInfo
    {
        int32_t startFloor = 0;
        int32_t endFloor = 0;
        int32_t rewardTableID = 0;
        std::shared_ptr<Data_User> user;
    };

    engine::Ref<engine::ui::Text> TMP_Floor;
    engine::Ref<engine::GameObject> RewardParent, Current;

    static std::string FloorText(int32_t startFloor, int32_t endFloor);

protected:
    void UpdateInfo() override;
};

/// The floor reward popup "UIMaze_Info".
class UIMazeMode_Popup_InfoList : public UIListVertical
{
public:
    using RunList = std::vector<UIMazeMode_Popup_InfoList_Item::BasicItemInfo>;

    /// The longest runs of consecutive floors with the same reward, the last one included.
    static RunList Runs();

    void SetUserData(std::shared_ptr<Data_User> userData) override;
};

/// The grade reached this season and its name; opens the grade popup.
class UIMazeMode_SeasonButton : public UIMazeMode_PopupButton
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Title;

    UIMazeMode_SeasonButton() { Popup = "UIMaze_SeasonInfo"; }
    /// The row position of the grade reached with `currentLevel` - 1 floors cleared.
    static size_t GradeReached(int32_t currentLevel);
    void SetUserData(std::shared_ptr<Data_User> userData) override;
};

/// One season grade: icon, name, condition, diamonds, box and its claim state.
class UIMazeMode_Popup_SeasonInfoList_Item : public UIListItemBase
{
public:
    struct ItemInfo
    {
        int32_t TableIdx = 0;
        std::shared_ptr<Data_User> data_User;
    };
    enum class State
    {
        Claimed,
        Claimable,
        NotYet,
    };

    engine::Ref<engine::ui::Image> GradeIcon, Box;
    engine::Ref<engine::ui::Text> Name, Condition;
    engine::Ref<engine::GameObject> Complete, Receive, Shortcut, DiamondParent;
    engine::Ref<UIButtonBase> ClaimButton;

    static State StateOf(const Data_Maze& maze, int32_t tableIdx);
    /// The box's rows, each distinct reward once, in table order.
    static std::shared_ptr<Msg_RewardInfo> Preview(int32_t rewardGroup);
    void OnClickBox();
    void OnClickClaim();
    State CurrentState() const { return _state; }

protected:
    void UpdateInfo() override;

private:
    State _state = State::NotYet;
};

/// The season grade popup "UIMaze_SeasonInfo": the grades after the first; shows the rewards
/// of a claim and redraws.
class UIMazeMode_Popup_SeasonInfoList : public UIListVertical
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
};
