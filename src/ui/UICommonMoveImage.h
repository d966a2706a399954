#pragma once
// One character slot of the story player: a still body and face shown by key.

#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Story_Position.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

/// A heroine's or NPC's still body with the face of an emotion over it, which story steps
/// show by key, re-emote, mirror, dim and move. A character set while the widget is
/// inactive loads when the widget is next enabled, with the emotion and flip of that call.
class UICommonMoveImage : public UIBase
{
public:
    static constexpr float FadeInDuration = 0.1f;
    static constexpr int FadeInEase = 1; // linear

    engine::Ref<engine::GameObject> Window;

    /// Installs the story positions' lookup (the story player does, when it starts).
    static void SetStoryPositionLookup(StoryPositionLookup lookup);

    /// Shows `imageKey`; the key already shown changes nothing, not even the flip.
    void SetIllustration(const std::string& imageKey, bool isFlip, const std::string& emotion);
    void SetEmotion(const std::string& emotion);
    void SetFlip(bool flip);
    /// Full colour for the speaker, dimmed for the others.
    void SetColorActive(bool isActive);
    void RemoveTarget();
    void InitPosition();
    /// The body image (or null) and the face image, which story fades and colour steps
    /// act on.
    std::pair<engine::ui::Image*, engine::ui::Image*> GetTargetObject() const;
    bool EmptyCheck() const;
    void ModifyStoryPosition(const Story_Position& pos);

    const std::string& ImageKey() const { return _imageKey; }
    const std::string& EmotionKey() const { return _emotionKey; }
    bool SpriteExist() const;

protected:
    void AwakeImpl() override;
    void OnEnable() override;

private:
    void Load(const std::string& name, const std::string& emotion);

    engine::Ref<engine::GameObject> _normalImageCharacter;
    engine::Ref<engine::ui::Image> _normalIllustration;
    engine::Ref<engine::ui::Image> _normalIllustrationFace;
    std::string _characterResourceName;
    bool _loadDelay = false;
    std::string _delayEmotion;
    bool _delayFlip = false;
    std::string _imageKey;
    std::string _emotionKey;
    engine::Vector2 _oriPos;
};
