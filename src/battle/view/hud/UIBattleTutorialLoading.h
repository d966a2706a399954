#pragma once
// The tutorial battle scene's loading screen.

#include <array>
#include <cstdint>
#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Data_Team_Valkyrie;
class Table_Tutorial;

namespace engine
{
class GameObject;
namespace ui
{
class Graphic;
}
} // namespace engine

/// Starts the tutorial battle of the current tutorial group: group 5 hands on a real stage
/// start, groups 1 and 2 fight a scripted team on the stages 90000 and 90001. The cover stays
/// (hidden) when the loading ends; input stays locked for the tutorial's guide in group 5.
/// Until it has loaded, every unlock of input is answered with a lock on the next frame.
class UIBattleTutorialLoading : public MessageListener
{
public:
    static constexpr int LoadingImageCount = 6;
    static constexpr const char* LoadingImageName = "loading_00";
    static constexpr float FadeDuration = 0.1f;

    /// A scripted team: the heroine ids by slot (0 for an empty slot), their values, the
    /// formation row, the leader at construction and after it, and the stage.
    struct ScriptedTeam
    {
        std::array<int32_t, 4> slots;
        int32_t level;
        int32_t rebirth;
        int32_t awaken;
        int32_t skillLevel;
        int32_t formationID;
        int32_t leader;
        int32_t leaderAfter;
        int32_t stageID;
    };
    static const ScriptedTeam& TutorialTeam(int32_t group);
    static std::shared_ptr<Data_Team_Valkyrie> BuildTeam(const ScriptedTeam& team);

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Graphic> Background;
    engine::Ref<engine::ui::Graphic> LoadingImage;
    engine::Ref<engine::ui::Graphic> LoadingText;

    bool Loaded() const { return _loaded; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine ShowLoading(engine::Payload data);
    void Finish(int32_t group);

    bool _loaded = false;
    std::shared_ptr<const Table_Tutorial> _currentTutorial;
};
