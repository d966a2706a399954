#pragma once
// The search buildings: their panels in the reward lobby "UISearchRewardLobby" and on the
// status page, each with its level, experience and once-a-day reward, and the lobby's box
// panel with the keys held.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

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
namespace Network
{
class Packet_Base;
}
class UIProgressBarBase;

namespace search_building
{

/// What a building's level row says of its experience.
struct Progress
{
    /// The bar's fill, 0 to 1.
    float Ratio = 0.0f;
    /// The lobby panel's text: the whole percent of the level's maximum.
    std::string Percent;
    /// The status panel's text: experience " / " the level's maximum.
    std::string Ratio_Text;
    /// The building stands at the last row's level.
    bool IsMax = false;
};

/// The building's experience against the row of its level; a level without a row gives an
/// empty bar, "0%" and "0 / 0".
Progress Of(int32_t level, int32_t exp);

} // namespace search_building

/// A building's panel in the reward lobby.
class UISearchReward_Lobby_Building : public UIBase
{
public:
    /// The building index (Type_SearchBuilding).
    int32_t Type_ = 0;
    engine::Ref<engine::GameObject> ActiveButton, InActiveButton;
    engine::Ref<engine::ui::Text> TMP_Level, TMP_Name, TMP_Exp, TMP_Explain;
    engine::Ref<engine::ui::Image> Image_Building;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::ui::Button> Button_Reward;

    bool IsTarget() const { return _isTarget; }
    void OnClickReward();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();

    bool _isTarget = false;
};

/// A building's panel on the status page, with its gain button.
class UISearchStatus_Building : public UIBase
{
public:
    int32_t BuildingIndex = 0;
    engine::Ref<engine::ui::Text> Name, Level, Explain, ExpRatio, ButtonText;
    engine::Ref<engine::ui::Image> BuildingImage, ButtonBack, Dim;
    engine::Ref<UIProgressBarBase> Ratio;
    /// Entry 0 for a taken reward, entry 1 for an available one.
    std::vector<std::string> Buttonsprite;
    engine::Ref<engine::ui::Button> ButtonGain;

    bool IsClicked() const { return _isClicked; }
    void OnClickGain();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();

    bool _isClicked = false;
};
