#pragma once
// The battle's opening banner.

#include <map>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
class GameObject;
namespace ui
{
class Graphic;
class Text;
} // namespace ui
} // namespace engine

/// Fades the opening banner in two game seconds after the scene starts; a picture designed
/// fully transparent stays so.
class UIBattleStageStartAction : public MessageListener
{
public:
    static constexpr float StartDelay = 2.0f;
    static constexpr float FadeDuration = 0.3f;

    engine::Ref<engine::GameObject> Block;
    std::vector<engine::Ref<engine::GameObject>> ActionObjectList;

protected:
    void Start() override;

private:
    engine::Routine ShowBanner();

    std::vector<engine::Ref<engine::ui::Graphic>> _imageList;
    std::vector<engine::Ref<engine::ui::Text>> _textList;
    std::map<const engine::ui::Graphic*, float> _saveAlpha;
};
