#pragma once
// What the member and applicant rows and the member setting panel do alike: bind a button to
// a component's action and send a guild request about one player.

#include <memory>
#include <string>
#include <utility>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "game/Audio.h"
#include "net/GuildPacket_Base.h"

namespace guild_member_list
{

/// Runs `f` on the component behind `self` when a button is pressed, after the click sound.
template <class C> void Bind(const engine::Ref<engine::ui::Button>& button, C* component, void (*f)(C&))
{
    if (!button)
        return;
    engine::Ref<C> self = component;
    button->OnClick().AddListener(
        [self, f]
        {
            if (!self)
                return;
            self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
            f(*self);
        });
}

template <class Call> void SendWithUser(MessageListener& from, const std::string& userId)
{
    auto call = std::make_shared<Call>();
    call->SetRequestObject_String(userId);
    from.SendMessage(MessageID::Request_Net_Guild,
                     std::shared_ptr<Network::GuildPacket_Base>(std::move(call)));
}

} // namespace guild_member_list
