#pragma once
// The reveal of newly obtained heroines, one after another.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_User;
class Table_Character;

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Image;
} // namespace ui
} // namespace engine

/// Reveals each heroine with her affiliation's animation: a new heroine plays her first-get
/// animation to its end, then her result view; an owned one shows her result view at once.
/// Skip steps to the next heroine (never during a first-get animation); skip-owned, offered
/// once per summon, jumps over every remaining owned heroine. The callback runs once, after
/// the last heroine. The per-affiliation arrays hold entry a − 1 for affiliation a (1 to 6).
class UICommonGachaCharacterProduction : public MessageListener
{
public:
    struct CharInfo
    {
        std::shared_ptr<const Table_Character> CharTable;
        /// The player did not own her before; false once her first-get animation has played.
        bool IsNew = false;
    };
    using IntroduceEndCallback = std::function<void()>;

    /// The result view's state of an owned heroine in a transcendence reveal.
    static constexpr const char* TranscendenceState = "fx_ui_uigacharesult_transcendence";

    std::vector<engine::Ref<engine::skeleton::Animator>> Animators_New;
    std::vector<engine::Ref<engine::skeleton::Animator>> Animators_Result;
    std::vector<engine::Ref<engine::ui::Image>> StoryBackground1;
    std::vector<engine::Ref<engine::ui::Image>> StoryBackground2;
    std::vector<std::string> StoryBackgroundNames;
    engine::Ref<engine::ui::Button> Button_SKip;
    engine::Ref<engine::ui::Button> Button_SkipOld;
    engine::Ref<engine::GameObject> SkipOld;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void Set(std::vector<CharInfo> listChar, IntroduceEndCallback callback, bool IsGacha);
    void TranscendenceSet(std::vector<CharInfo> listChar, std::shared_ptr<Data_User> userdata,
                          IntroduceEndCallback callback, bool IsGacha);
    void OnClickSkip();
    void OnClickSkipOld();

    /// The heroines still to reveal, the one shown first.
    const std::vector<CharInfo>& List() const { return _listChar; }
    int CurrentIndex() const { return _curIndex; }
    engine::skeleton::Animator* CurrentAnimation() const { return _curAni.Get(); }

    /// The index of an affiliation's entry: a − 1, or 0 (with one warning line) outside 1 to 6.
    static size_t AffiliationIndex(int affiliation);

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void HideAll();
    void ShowCharacter(size_t index);
    void PlayResult(const CharInfo& info, size_t entry);
    void FillCard(const engine::skeleton::Animator& animator, const CharInfo& info);

    engine::Ref<engine::skeleton::Animator> _curAni;
    IntroduceEndCallback _callback;
    int _curIndex = 0;
    std::vector<CharInfo> _listChar;
    bool _isGacha = false;
    bool _isInit = false;
    bool _isTrans = false;
    std::shared_ptr<Data_User> _userData;
};
