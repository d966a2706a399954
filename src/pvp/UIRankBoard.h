#pragma once
// The account ranking board "UIRankBoard": the grade tab (the player's place, the grade
// ladder, the grade rows and the reward box) and the attack-power ranking tab.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Table_Account_rank_reward;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The tab switch: one window per tab, the grade tab first.
class UIRankTab : public MessageListener
{
public:
    enum class Tap : int32_t
    {
        None = 0,
        Grade = 1,
        Rank = 2,
    };

    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickTap(int32_t index);
    Tap Current() const { return _current; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    Tap _current = Tap::None;
};

class UIRank_Button_Tap : public UIButtonBase
{
public:
    UIRankTab::Tap Tap = UIRankTab::Tap::Grade;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The player's place: name, guild, level, power, grade mark, rank and best rank.
class UIRank_RankInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Name, GuildName, Level, Power, CurrentRank, BestRank;
    std::vector<std::string> RankMarks;
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();
};

/// One grade row of the ladder.
class UIRank_Grade : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Number, Grade, Standard, Income, RewardBox;
    engine::Ref<engine::GameObject> Back1, Back2;

    /// Fills the row at position `index` from `data`, whose band starts at `minStandard` percent.
    void SetGradeData(int32_t index, std::shared_ptr<const Table_Account_rank_reward> data, float minStandard);
    /// The band text: "a% - b%", one decimal unless the grade is the last (index 11).
    static std::string StandardText(int32_t grade, float minStandard, float maxStandard);
    /// `gold` with at least four digits and a thousands separator: 500 reads "0,500".
    static std::string IncomeText(int32_t gold);

private:
    std::shared_ptr<const Table_Account_rank_reward> _data;
};

/// The ladder picture with the player's grade highlighted, and the grade rows, filled in table
/// order, each band starting where the row before ended.
class UIRank_GradeTable : public UIBase
{
public:
    std::vector<engine::Ref<engine::ui::Image>> Icon_Mark;
    std::vector<std::string> MarkImages;
    std::vector<engine::Ref<engine::ui::Image>> Tiers;
    std::vector<std::string> OnImages;
    std::vector<engine::Ref<UIRank_Grade>> GradeRows;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;

private:
    void Highlight();
};

/// The claim: the box of the player's tier, usable while the server says the reward waits.
class UIRank_Button_Reward : public UIButtonBase
{
public:
    engine::Ref<UICommonRewardSlot> BoxIcon;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();
    bool _claiming = false;
};

/// The overview of every reward the listed grades can give.
class UIRank_Button_RewardInfo : public UIButtonBase
{
public:
    std::vector<int32_t> Grades;

protected:
    void OnClickImpl() override;
};

/// The attack-power ranking, asked for once per opening when the tab first shows.
class UIRank_List_RankTable : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 313.0f;
    static constexpr float SlotStart_Y = -54.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 94.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnEnable() override;

private:
    bool _requested = false;
};

class UIRank_ListItem_RankInfo : public UIListItemBase
{
public:
    class Info : public engine::PayloadObject
    {
    public:
        int32_t Rank = 0;
        int32_t RankGrade = 0;
        int32_t Level = 0;
        int32_t Power = 0;
        std::string Name;
        std::string GuildName;
        int32_t ProfileValkyrieID = 0;
        int32_t ProfileValkyrieSkin = 0;
    };

    engine::Ref<engine::ui::Text> Name, GuildName, Level, Power;
    engine::Ref<engine::GameObject> Rank1, Rank2, Rank3, Rank;
    engine::Ref<engine::ui::Text> NormalRank;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    std::vector<std::string> Icons;

    void UpdateInfo() override;
};

class UIRank_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
