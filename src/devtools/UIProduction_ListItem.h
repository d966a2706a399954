#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// An entry of the row list: the row's cells, its kind's background, its skip mark.
class UIProduction_ListItem : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> IDNumber;
    engine::Ref<engine::ui::Text> TargetObjectName;
    engine::Ref<engine::ui::Text> Tag;
    engine::Ref<engine::ui::Text> ProductionKey;
    engine::Ref<engine::GameObject> SkipPoint;
    engine::Ref<engine::ui::Image> BackGround;
    engine::Ref<engine::GameObject> Disable;
    std::array<std::string, 5> BackGroundImage;
    engine::Ref<engine::ui::Button> Button;

    void SetInfo(const Conversation_Sequence& row, size_t position);
    /// A press picks the row; a release at another position would store the new order (the
    /// entries are not dragged, so the position stays).
    void OnDown();
    void OnRelease();

private:
    const Conversation_Sequence* _row = nullptr;
    size_t _position = 0;
    size_t _downPosition = 0;
    bool _isHeld = false;
};
