/*
 * Fills the difficulty-opened notice from a stage and holds it back while taps are blocked.
 * OnMessage decides once whether to wait and fills in the pictures and name straight away; Update
 * then checks each frame until the notice may appear. ShowNotice switches the visible parts for
 * both, and the waiting flag and timer carry the state between them.
 */
#include "stage/UIStageOpen.h"

#include <string>

#include "resources/ResourceLoad.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "stage/UIStage_Background.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "engine/Engine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/UIChangeAction.h"
#include "ui/UISceneChangeAction.h"
#include "ui/UISprite.h"

namespace
{

// A curtain counts only if it is assigned and its object and all parents are active.
bool Showing(const engine::Ref<engine::skeleton::SkeletonGraphic>& curtain)
{
    return curtain && curtain->GameObject().ActiveInHierarchy();
}

// Taps reach nothing while input is locked or a screen curtain lies over everything (it takes
// the taps until it has lifted off, after input is unlocked).
bool TapsBlocked()
{
    if (engine::Input::Locked())
        return true;
    engine::Engine* engine = engine::Engine::Current();
    // With no engine running there are no curtains to search for, so the input lock alone decides.
    if (engine == nullptr)
        return false;
    for (const UIChangeAction* curtain : engine->FindObjectsOfType<UIChangeAction>())
        if (Showing(curtain->ScreenFx1))
            return true;
    for (const UISceneChangeAction* curtain : engine->FindObjectsOfType<UISceneChangeAction>())
        if (Showing(curtain->ScreenFx))
            return true;
    return false;
}

} // namespace

void UIStageOpen::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageOpen_Info);
}

void UIStageOpen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_StageOpen_Info)
        return;
    const auto stage = data.As<Data_Stage>();
    if (!stage)
        return;
    // Waiting is settled before the world lookup, so the early return for an unknown world still
    // leaves the notice shown or scheduled to show.
    _waiting = TapsBlocked();
    // The timer restarts with each stage received, giving every notice its full waiting time.
    _waited = 0.0f;
    ShowNotice(!_waiting);
    const auto world = Table_Manager::Instance().GetData<Table_World>(stage->WorldID);
    if (!world)
        return;
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(world->local_image));
    // The same picture as the stage screen's, whose names carry the world in two digits.
    if (Backgroud)
        ui_sprite::Apply(*Backgroud, ResourceLoad::GetUIResourceImage(UIStage_Background::BackgroundName(stage->WorldID)));
    const char* mode = stage->StageType == Type_Stage::Veteran  ? "unlock_string_mod_master"
                       : stage->StageType == Type_Stage::Expert ? "unlock_string_mod_expert"
                       : stage->StageType == Type_Stage::Beginner ? "unlock_string_mod_beginner"
                                                                  : nullptr;
    TextManager& texts = TextManager::Instance();
    // The world name stands in brackets, followed by the difficulty text. A stage type outside the
    // three above has no such text, and the name ends after the bracket and a space.
    if (Name)
        Name->SetText("[" + texts.GetText(world->local_name) + "] " + (mode ? texts.GetText(mode) : std::string()));
}

void UIStageOpen::Update()
{
    UIBase::Update();
    if (!_waiting)
        return;
    // Unscaled time keeps the limit in real seconds even if the game's time scale is slowed or
    // stopped.
    _waited += engine::Time::UnscaledDeltaTime();
    // Either condition ends the wait: taps get through, or 3 seconds have passed although they are
    // still blocked.
    if (TapsBlocked() && _waited < MaxWaitSeconds)
        return;
    _waiting = false;
    ShowNotice(true);
}

void UIStageOpen::ShowNotice(bool shown)
{
    // The whole notice, its frame around the window's body included.
    for (size_t i = 0; i < GameObject().ChildCount(); ++i)
        GameObject().GetChild(i)->SetActive(shown);
    if (Window)
        Window->SetActive(shown);
    // The shade sits on the notice's own object, so the image component is disabled instead of the
    // object.
    if (auto* shade = GameObject().GetComponent<engine::ui::Image>())
        shade->SetEnabled(shown);
}
