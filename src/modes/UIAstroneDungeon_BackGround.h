#pragma once
// The daily dungeon's background: the lobby's picture or the shown dungeon's.

#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
}

/// Entry 0 of `Sprits_Astrone` is the lobby's background (set in the template); the
/// dungeons' pictures "mine", "gold_room" and "fountain" are appended at creation, so that
/// entry t is dungeon t's.
class UIAstroneDungeon_BackGround : public MessageListener
{
public:
    static constexpr const char* StoryBackgrounds[] = {"mine", "gold_room", "fountain"};
    static constexpr const char* StoryBackgroundFolder = "StoryImages/Backgrounds/";

    std::vector<std::string> Sprits_Astrone;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const engine::Ref<engine::ui::Image>& Image() const { return _image_Back; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowEntry(int32_t entry);

    engine::Ref<engine::ui::Image> _image_Back;
};
