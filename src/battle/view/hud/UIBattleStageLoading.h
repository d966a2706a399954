#pragma once
// The loading screens of the stage and maze battle scenes.

#include <functional>
#include <optional>

#include "core/MessageListener.h"
#include "game/Audio.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Data_Stage;

namespace engine
{
class GameObject;
namespace ui
{
class Graphic;
}
} // namespace engine

/// The stage battle's loading screen, the component that starts the battle: on
/// Call_Battle_LoadingStart it locks input, pauses game time (one pause count), covers the
/// screen, hands the ready record on with Call_Battle_Stage_Ready, picks the battle music,
/// uncovers the screen over real-time fades, resumes time and removes itself. Until it has
/// finished, every unlock of input is answered with a lock at once. It also turns a story
/// episode (Call_StoryBattle_LoadingStart) into the ready record of its fixed team.
class UIBattleStageLoading : public MessageListener
{
public:
    static constexpr int LoadingImageCount = 6; // exclusive upper bound of the picture number
    static constexpr const char* LoadingImageName = "loading_00";
    static constexpr float FadeDuration = 0.1f;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Graphic> Background;
    engine::Ref<engine::ui::Graphic> LoadingImage;
    engine::Ref<engine::ui::Graphic> LoadingText;

    bool Loaded() const { return _loaded; }

    /// The battle music of a stage; none for astron stages up to 20000.
    static std::optional<Audio> StageMusic(const Data_Stage& stage);
    /// Hides the picture and gives it one of the five loading pictures, drawn at random.
    static void SetLoadingPicture(engine::ui::Graphic* picture);
    /// Fades a graphic over FadeDuration of real time, then calls `done` (at once without one).
    static void FadeTo(const engine::Ref<engine::ui::Graphic>& graphic, float alpha, std::function<void()> done = {});

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

    /// The mode's ready call (immediate) and the music chosen from the record.
    virtual void SendReady(const engine::Payload& data);
    virtual std::optional<Audio> Music(const engine::Payload& data) const;

private:
    engine::Routine ShowLoading(engine::Payload data);
    void FinishLoading();
    void StoryBattleLoadingStart(const engine::Payload& data);

    bool _loaded = false;
};
