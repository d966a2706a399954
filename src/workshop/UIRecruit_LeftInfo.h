#pragma once
// Part of the recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIRecruitParts.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The left panel: the empty hint, the production hint, the start effect and the note that
/// a production is under way.
class UIRecruit_LeftInfo : public UIRecruitModelDrawn<UIBase>
{
public:
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Production;
    engine::Ref<engine::GameObject> Notice;
    engine::Ref<engine::GameObject> StartFx;
    engine::Ref<engine::GameObject> EmptyNorne;
    /// The hint inside `Empty` that asks for a tap on an empty slot: shown only while one is.
    engine::Ref<engine::GameObject> EmptyHint;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;
    /// The note that a production is under way, and the empty-slot hint.
    void DrawModel() override;

private:

    float _startFxLeft = 0.0f;
};
