#pragma once
// The unjoined window of the guild screen: the name and condition searches, the player's own
// applications, the results and the way to the create popup. Its tab buttons live in their own
// file.

#include <memory>

#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class InputField;
class Text;
} // namespace ui
} // namespace engine

class UIGuild_ListSearch;

/// Two pages, the search form and the results; showing the window always returns to the
/// form with a cleared name, both choosers at their first entry and no results.
class UIGuild_UnJoinedWindow : public UIBase
{
public:
    /// Name searches accept 2 to 8 characters, counted as typed.
    static constexpr size_t SearchNameMin = 2;
    static constexpr size_t SearchNameMax = 8;

    engine::Ref<engine::GameObject> UnJoindWindow;
    engine::Ref<engine::GameObject> SearchWindow;
    engine::Ref<engine::ui::InputField> GuildName;
    engine::Ref<engine::ui::Text> Shape;
    engine::Ref<engine::ui::Text> Limit;
    engine::Ref<engine::ui::Button> NextShapeButton;
    engine::Ref<engine::ui::Button> PreShapeButton;
    engine::Ref<engine::ui::Button> NextLimitButton;
    engine::Ref<engine::ui::Button> PreLimitButton;
    engine::Ref<engine::ui::Text> SearchExplanation;
    engine::Ref<engine::ui::Button> NameSearchButton;
    engine::Ref<engine::ui::Button> ConditionSearchButton;
    engine::Ref<engine::ui::Button> ButtonConfirmWaiting;
    engine::Ref<UIGuild_ListSearch> ListSearch;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    void OnClickNameSearch();
    void OnClickConditionSearch();
    void OnClickWaiting();
    guild_rules::Chooser& ShapeChooser() { return _shape; }
    guild_rules::Chooser& LimitChooser() { return _limit; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;

private:
    void ShowForm();

    guild_rules::Chooser _shape;
    guild_rules::Chooser _limit;
};
