#pragma once
// The heroine portrait cell of team, formation, recruit, arena, result and reward screens.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Portrait, level, grade frame and mark, awakening badge, rebirth pips, leader mark and
/// the selection and dead overlays of one heroine. A plain component of the templates (no
/// bus, no button). The sprite arrays are resource names set by the template; grades past
/// an array show its last entry and awakening steps without one hide the badge, each with
/// one warning line.
class UICommonCharacterSlot : public engine::Component
{
public:
    engine::Ref<engine::GameObject> LevelWindow;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Image> CharacterImage;
    engine::Ref<engine::ui::Image> GradeFrame;
    engine::Ref<engine::ui::Image> GradeMark;
    engine::Ref<engine::ui::Image> AwakenMark;
    /// Its children are the rebirth pips, one per step.
    engine::Ref<engine::GameObject> RebirthWindow;
    engine::Ref<engine::GameObject> LeaderMark;
    engine::Ref<engine::GameObject> Selection; // may be absent
    engine::Ref<engine::GameObject> Dead;
    /// By displayed grade − 1; entry 0 of the frames is also the blank frame.
    std::vector<std::string> GradeFrameSprites;
    std::vector<std::string> GradeMarkSprites;
    /// By awakening step − 1.
    std::vector<std::string> AwakenSprites;

    void Set(int level, int grade, int awaken, int rebirth, const std::string& resourceKey, int skin, bool leader,
             int upgrade);
    /// The portrait-only form.
    void Set(int grade, const std::string& resourceKey, int skin, int upgrade);
    void SetBlank();
    void SetDead(bool dead);
    void SetSelection(bool selection);

    bool IsInit() const { return _isInit; }

protected:
    void Awake() override;

private:
    void SetBlankFrame();

    bool _isInit = false;
};
