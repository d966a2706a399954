#pragma once
// The workshop's transcendence tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Table_Transcendence;
class UICommonCharacterSlot;
class UICommonGachaCharacterProduction;
class UICommonSDImage;
class UIWorkshop_Trans_Stat_Slot;

namespace Network
{
struct HeroInfo;
}

namespace engine::skeleton
{
class SkeletonGraphic;
}

namespace engine::ui
{
class Text;
}

/// Shows the chosen candidate (stats, figure, item counts against her step's cost), asks for
/// the confirmation, and after the server's answer plays the transcendence: the tab's two
/// figures, the grade change popup of the new grade and the heroine reveal.
///
/// Input and the back key are locked while the figures play. The back key is force-locked at
/// the end of the figures only when a grade change popup was pushed (the popup gives it
/// back); otherwise it is released there. When the figures never report their end (a missing
/// event or clip), input and both back-key locks are released after `CompletionGuardSeconds`
/// of real time, and the tab returns to no heroine chosen.
class UIWorkshop_Trans : public UIBase
{
public:
    static constexpr const char* AnimationName_Idle = "Idle_transcendence";
    static constexpr const char* AnimationName_Start = "Idle_transcendence_start";
    static constexpr const char* AnimationEvent_End = "end";
    static constexpr const char* ChooseTextKey = "trans_expl_choice";

    std::vector<engine::Ref<UIWorkshop_Trans_Stat_Slot>> Stat_Slots;
    engine::Ref<UICommonCharacterSlot> CharacterSlot;
    engine::Ref<UICommonSDImage> SDImage;
    engine::Ref<engine::ui::Text> ValkyrieName;
    engine::Ref<engine::ui::Text> Advancement_Gemstone_Count;
    engine::Ref<engine::ui::Text> Normal_Makekit_Count;
    engine::Ref<UICommonGachaCharacterProduction> CharacterProduction;
    engine::Ref<engine::skeleton::SkeletonGraphic> Back;
    engine::Ref<engine::skeleton::SkeletonGraphic> Front;
    /// Real seconds after the start of the figures at which the locks are given back when the
    /// figures have not ended by then (a setting of the template).
    float CompletionGuardSeconds = 8.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The heroine's step: the first row from her own grade to her current grade; null
    /// without one.
    static std::shared_ptr<const Table_Transcendence> CostRow(const Data_Character_Valkyrie& valkyrie);

    int32_t SelectedID() const { return _selectedID; }
    bool IsUpdate() const { return _isUpdate; }
    bool IsPlaying() const { return _playing; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Choose(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
    void ShowCountsWithoutHeroine();
    void Confirm();
    void StartAnimation(const std::shared_ptr<Network::HeroInfo>& hero);
    void OnFrontEvent();
    void Complete(bool guard);
    void Reveal();
    void ResetSelection();
    void DrawSlot(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);

    engine::Color _originColor = engine::Color::White();
    int32_t _selectedID = 0;
    bool _isUpdate = false;
    std::shared_ptr<Network::HeroInfo> _valkyrie;
    bool _playing = false;
    bool _eventHeard = false;
    bool _gradePopupPushed = false;
    engine::tween::Tween _slotRedraw;
    engine::tween::Tween _guard;
};
