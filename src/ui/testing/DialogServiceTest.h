#pragma once
// Test support: the UI framework fixture with the dialog service and the server stand-in.

#include <string>

#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/PopupController.h"
#include "ui/PopupTemplates.h"
#include "ui/testing/StandInServer.h"
#include "ui/testing/UIFrameworkTest.h"

namespace ui_testing
{

/// UIFrameworkTest with the dialog service of the UI root (its templates, pool, controller
/// and dim background) on an object "PopupController" of the canvas, and the server's bus
/// stand-in among the controllers.
class DialogServiceTest : public UIFrameworkTest
{
protected:
    DialogServiceTest()
    {
        RegisterPopupTemplates();
        popupHolder = engine::GameObject::Create("PopupController", canvasObject);
        engine->BeginBuild();
        BuildPopupController(*popupHolder);
        engine->EndBuild();
        popups = popupHolder->GetComponent<PopupController>();
        server = controllers->AddComponent<StandInServer>();
    }

    /// Sends `id` at once, from no sender.
    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f) + 1); }

    engine::GameObject* popupHolder = nullptr;
    PopupController* popups = nullptr;
    StandInServer* server = nullptr;
};

} // namespace ui_testing
