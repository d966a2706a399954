#pragma once
// The user info window "UIUserInfo": the profile and history tabs and their buttons.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Switches the window's panels: panel i of `TapWindowList` belongs to tab i + 1.
class UIUserInfoTab : public UIBase
{
public:
    static constexpr const char* WindowName = "UIUserInfo";

    enum class Tap : int32_t
    {
        None = 0,
        Profile = 1,
        History = 2,
    };

    engine::Ref<engine::GameObject> HistoryWindow;
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;
    /// The tab buttons' images, in the order of the panels.
    std::vector<engine::Ref<engine::ui::Image>> Button;
    /// The selected tab's sprite, then an unselected tab's.
    std::vector<std::string> ButtonImage;
    std::vector<engine::Ref<engine::ui::Text>> ButtonText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    /// Shows the panel of `tap` and records it (nothing when it is already open).
    void ChangeTap(Tap tap);
    Tap CurrentTap() const { return _currentTap; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    Tap _currentTap = Tap::None;
};

/// The profile panel: portrait heroine, name, level and experience, guild, power, game id and
/// greeting.
class UIUserInfo_Profile : public UIBase
{
public:
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Image> Illustration;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Guild;
    engine::Ref<engine::ui::Text> AccoutPower;
    engine::Ref<engine::ui::Text> GameID;
    engine::Ref<engine::ui::Text> ExpRatio;
    engine::Ref<engine::ui::Text> GreetingText;
    /// The experience gauge: its fill is experience over the level's maximum.
    engine::Ref<engine::ui::Image> ExpProgress;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void SetProfile();

protected:
    void AddMessageListener() override;
    void Start() override;
};

/// The history panel: creation date, best grades and ranks, lifetime counters and the
/// collection. It asks for the arena record on its first redraw and holds one request out at
/// a time until the record has come (a failed request lets the next redraw ask again).
class UIUserInfo_History : public UIBase
{
public:
    engine::Ref<engine::ui::Text> AccountBestGrade;
    engine::Ref<engine::ui::Text> ArenaBestGrade;
    engine::Ref<engine::ui::Text> RankBestGrade;
    engine::Ref<engine::ui::Text> AccountBestRanking;
    engine::Ref<engine::ui::Text> ArenaBestRanking;
    engine::Ref<engine::ui::Text> RankBestRanking;
    engine::Ref<engine::ui::Text> CreateCount;
    engine::Ref<engine::ui::Text> RegretCount;
    engine::Ref<engine::ui::Text> ResearchCount;
    engine::Ref<engine::ui::Text> ReinforceCount;
    engine::Ref<engine::ui::Text> TrainingCount;
    engine::Ref<engine::ui::Text> AccountCreateDate;
    engine::Ref<engine::ui::Text> SearchCount;
    engine::Ref<engine::ui::Text> HaveTavrin;
    engine::Ref<engine::ui::Image> HaveTavrinRatio;
    std::vector<engine::Ref<engine::ui::Image>> AccountGradeMark;
    /// One sprite per group of three power-ranking grades.
    std::vector<std::string> AccountMark;
    engine::Ref<engine::GameObject> statistics;
    bool isPvpInit = false;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetHistory();

    /// The creation time the user id carries: its first eight characters read as hexadecimal
    /// seconds since 1970-01-01 UTC; none for an id shorter than that or not hexadecimal there.
    static std::optional<int64_t> CreationSeconds(std::string_view userId);
    /// `seconds` since 1970 in local time, as the year-month-day text followed by " HH : mm".
    static std::string CreationText(int64_t seconds);

protected:
    void AddMessageListener() override;

private:
    void SetArenaRecord();
    bool _arenaRequested = false;
    bool _markWarned = false;
};

/// Posts Event_UserInfo_ChangedTap with its tab.
class UIUserInfo_Button_Tab : public UIButtonBase
{
public:
    UIUserInfoTab::Tap Index = UIUserInfoTab::Tap::Profile;

protected:
    void OnClickAudio() override;
    void OnClickImpl() override;
};

/// Opens the greeting dialog with the current greeting.
class UIUserInfo_Button_ChangeGreeting : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the heroine collection.
class UIUserInfo_Button_Collection : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Copies the game id to the clipboard, when its game id text is there.
class UIUserInfo_Button_CopyGameID : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> gameId;

protected:
    void OnClickImpl() override;
};

/// Opens the power ranking board and asks for the achievements behind it.
class UIUserInfo_Button_RewardPower : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the name change popup.
class UIUserProfile_Botton_ChangeUserName : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the profile heroine chooser.
class UIUserProfile_Button_ChangePortrait : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the account level rewards.
class UIUserProfile_Button_RewardLevel : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

