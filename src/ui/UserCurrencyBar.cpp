#include "ui/UserCurrencyBar.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace
{
engine::Payload Self(engine::GameObject& object)
{
    return engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&object));
}
} // namespace

void UserCurrencyBar::OnEnable()
{
    MessageListener::OnEnable();
    if (_showed)
        return;
    _showed = true;
    SendMessage(MessageID::Event_UserCurrency_Showed, Self(GameObject()));
}

void UserCurrencyBar::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    SendMessage(MessageID::Event_UserCurrency_Hidden, Self(GameObject()));
}
