#pragma once
// The account tab of the options window: binding a guest account to a platform account.

#include "core/Type_Account.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

/// Shows the Google and Facebook bind rows (the Apple row stays hidden) and a check mark on
/// the row of the stored platform. After a bind succeeded it says so and, confirmed, restarts
/// the game, which then signs in with the newly bound platform.
class UIOptionAccount : public UIBase
{
public:
    engine::Ref<engine::GameObject> GoogleObjBend;
    engine::Ref<engine::GameObject> AppleObjBend;
    engine::Ref<engine::GameObject> FacebookObjBend;
    engine::Ref<engine::GameObject> GoogleObjBendCheck;
    engine::Ref<engine::GameObject> AppleObjBendCheck;
    engine::Ref<engine::GameObject> FacebookObjBendCheck;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
};

/// A bind button: the "account_info_1" question, and on yes the bind request for its
/// platform. A real button asks only while the device plays as a guest; a test button (hidden
/// when created) always asks, with a test value that the sign-in controller ignores.
class UIOptionAccount_BindButton : public UIButtonBase
{
protected:
    UIOptionAccount_BindButton(Type_Account account, bool test) : _account(account), _test(test) {}

    void Start() override;
    void OnClickImpl() override;

private:
    Type_Account _account;
    bool _test;
};
