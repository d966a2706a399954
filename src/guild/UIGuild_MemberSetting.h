#pragma once

#include <memory>

#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class Data_Guild;
class Data_GuildUser;

/// The owner's panel for one member: hand over the guild (a manager only), make a manager (a
/// plain member only), take the manager rank away, or remove the member; each asks first and
/// hides the panel. Nothing changes on the screen until the guild push that follows.
class UIGuild_MemberSetting : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Contribution;
    engine::Ref<engine::ui::Text> Position;
    engine::Ref<engine::GameObject> MendateOwner;
    engine::Ref<engine::GameObject> MendateSubOwner;
    engine::Ref<engine::GameObject> Demote;
    engine::Ref<engine::ui::Button> ButtonBack;
    engine::Ref<engine::ui::Button> ButtonExit;
    engine::Ref<engine::ui::Button> ButtonExile;
    engine::Ref<engine::ui::Button> ButtonMendateOwner;
    engine::Ref<engine::ui::Button> ButtonMendateSubOwner;
    engine::Ref<engine::ui::Button> ButtonDemote;

    void SetMemberInfo(std::shared_ptr<Data_GuildUser> member, const std::shared_ptr<Data_Guild>& guild);
    void OnClickMendateOwner();
    void OnClickMendateSubOwner();
    void OnClickDemote();
    void OnClickExile();
    void Hide();
    const std::shared_ptr<Data_GuildUser>& Member() const { return _info; }

protected:
    void AwakeImpl() override;

private:
    /// Hides the panel and asks; yes sends `Call` with the member's id.
    template <class Call> void Confirm(const char* titleKey, const char* warningKey);

    std::shared_ptr<Data_GuildUser> _info;
};
