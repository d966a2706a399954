#pragma once
// The battle direction of PvP battles, and the three small pieces every battle scene's HUD
// carries: the opening banner, the stage notice that starts the battle, and the finish banner.

#include <cstdint>
#include <map>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
}
namespace ui
{
class Graphic;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Shows the HUD pieces when a PvP phase begins (Event_Battle_Encounter), sends the phase start
/// notice after both sides' first deals, and plays the PvP buff announcement: the first time
/// the whole announcement and then notice 0, every later time notice 1 only.
class UIBattlePvPDirection : public MessageListener
{
public:
    /// The heroine of the buff notice's picture.
    static constexpr const char* NoticeIllustImageKey = "aster";

    engine::Ref<engine::GameObject> InGameUI;
    std::vector<engine::Ref<engine::GameObject>> DirectionUIList;
    engine::Ref<engine::GameObject> PvPBuffDirection;
    engine::Ref<engine::GameObject> PvPBuffNotice;
    std::vector<engine::Ref<engine::GameObject>> PvPBuffNoticeText;
    engine::Ref<engine::ui::Image> BuffNoticeCharacter;

    void SetEnableDirectionUI(bool enable, bool ani);
    void ShowBuffNotice(int index);
    /// Hides `element` once the animation its animator plays has run its length (at once
    /// without an animator).
    void AutoHideAnimator(engine::GameObject& element);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    static float AnimationLength(engine::GameObject& element);

    bool _waveStart = false;
    bool _buffDirection = false;
    int _checkEndedCardIssue = 0;
};
