#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIPVP3vs3Loading_Portrait;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// One side's panel: name, grade emblem, power, the first- or second-strike marker, the
/// leader in her own frame and the other heroines in slot order from the first frame on.
class UIPVP3vs3Loading_Team : public UIBase
{
public:
    bool Ally = true;
    std::vector<engine::Ref<UIPVP3vs3Loading_Portrait>> Portraits;
    engine::Ref<UIPVP3vs3Loading_Portrait> LeaderPortraits;
    engine::Ref<engine::GameObject> Offence;
    engine::Ref<engine::GameObject> Deffence;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Image> RankGradeIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
};
