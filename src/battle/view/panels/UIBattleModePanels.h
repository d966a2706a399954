#pragma once
// The battle HUD's pieces of one content mode: the guild raid's buff list, the season-end
// warnings of guild raid, tower and maze, and the maze's survivor and won-buff buttons.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"

class Data_Character_Valkyrie;
class Data_Maze;
class Table_Guild_buff_info;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// A text of the game with its places "{0}", "{1}"... filled in order; places it lacks are
/// left out, braces of other kinds stay as they are.
std::string FillTextPlaces(std::string text, const std::vector<std::string>& values);

/// A value in ten-thousandths as a percentage with exactly one decimal (1500 gives "15.0").
std::string ToPercentOneDecimal(int32_t tenThousandValue);

/// A mode button that works only while the player picks cards by hand: after each change of
/// automatic play or of the group in turn, `Dim` shows while automatic play is on or the
/// group in turn is not the player's (0 while the chosen cards play); a click while it shows
/// does nothing.
class UIBattleModeButton : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void UpdateButton();
    bool IsDimmed() const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() final;
    /// The click of an available button.
    virtual void OnAvailableClick() {}

    bool _autoPlay = false;
    int32_t _currentTurnGroupID = 0;
};

/// Opens the guild raid's buff list; shown only in a guild raid stage.
class UIBattleGuildRaid_Button_BuffInfo : public UIBattleModeButton
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnAvailableClick() override;
};

/// One line of the raid buff list.
class UIBattleGuildRaidBuffItem : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Info;

    /// The row's icon, and its explanation with both values as percentages of one decimal.
    void Set(const Table_Guild_buff_info& table);
};

/// The popup "UIGuildRaidBuff": the guild's raid buffs at their current levels, asked of the
/// lobby client when it starts.
class UIBattleGuildRaidBuff : public UIBase
{
public:
    static constexpr int32_t BuffCount = 3;

    std::array<engine::Ref<UIBattleGuildRaidBuffItem>, BuffCount> BuffItems;

protected:
    void AwakeImpl() override;
    void Start() override;
};

/// A season-end warning: `Window` with the minutes left once they are at most `CheckMin`;
/// a shown warning stays shown.
class UIBattleSeasonTimeInfo : public MessageListener
{
public:
    static constexpr int32_t CheckMin = 30;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Value;

    void UpdateMin(int32_t minutes);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UIBattleSeasonTimeInfo(MessageID response, MessageID update, const char* textKey);
    void AddMessageListener() override;
    /// The minutes left of the mode's date record; none for another payload.
    virtual std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const = 0;

private:
    MessageID _response;
    MessageID _update;
    const char* _textKey;
};

/// A season-end warning shown in one kind of stage only, which asks for its dates when the
/// stage is readied.
class UIBattleStageSeasonTimeInfo : public UIBattleSeasonTimeInfo
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UIBattleStageSeasonTimeInfo(MessageID response, MessageID update, MessageID request, const char* textKey,
                                int32_t stageType);
    void AddMessageListener() override;

private:
    MessageID _request;
    int32_t _stageType;
};

class UIBattleGuildRaidTimeInfo : public UIBattleStageSeasonTimeInfo
{
public:
    UIBattleGuildRaidTimeInfo();

protected:
    std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const override;
};

class UIBattleTowerSeasonTimeInfo : public UIBattleStageSeasonTimeInfo
{
public:
    UIBattleTowerSeasonTimeInfo();

protected:
    std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const override;
};

/// The maze's warning: hidden when created, it asks nothing and takes the answers to other
/// screens' requests and the checker's minutes.
class UIBattleMazeSeasonTimeInfo : public UIBattleSeasonTimeInfo
{
public:
    UIBattleMazeSeasonTimeInfo();

protected:
    void AwakeImpl() override;
    std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const override;
};

/// Opens the list of the maze buffs the run has won.
class UIBattleMaze_Button_BuffInfo : public UIBattleModeButton
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnAvailableClick() override;

    std::shared_ptr<Data_Maze> _mazeData;
};

/// The survivors of this battle out of the heroines it began with ("3/4"); opens their list.
class UIBattleMaze_Button_ValkyrieInfo : public UIBattleModeButton
{
public:
    engine::Ref<engine::ui::Text> Count;

    void UpdateCount();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnAvailableClick() override;

    std::shared_ptr<Data_Maze> _mazeData;
    int32_t _playCount = 0;
    int32_t _deadCount = 0;
};

/// A maze team slot as the survivor popup fills it. The maze lobby's heroine slot is one; the
/// popup's template builds it by its template name, so the battle does not link the lobby.
class UIBattleMazeSurvivalSlot
{
public:
    virtual ~UIBattleMazeSurvivalSlot() = default;
    /// Team slot `index` holds `valkyrie`, dimmed when `dead` in the run.
    virtual void ShowTeamSlot(int32_t index, bool dead, std::shared_ptr<Data_Character_Valkyrie> valkyrie) = 0;
    /// Team slot `index` is empty: only its number shows.
    virtual void ShowEmptyTeamSlot(int32_t index) = 0;
};

/// The popup "UIBattleMazeSurvivalTavrin": the revival potions held and, per maze team slot,
/// its heroine (dimmed when dead in the run) or its number when empty, for viewing only.
class UIBattleMazeSurvivalValkyrie : public UIBase
{
public:
    engine::Ref<engine::ui::Text> ItemCount;
    /// One per maze team slot, each carrying a UIBattleMazeSurvivalSlot.
    std::vector<engine::Ref<UIListItemBase>> CharacterSlots;

    void UpdateInfo(const Data_Maze& mazeData);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
