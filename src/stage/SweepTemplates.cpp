// The sweep's templates: the stage window's sweep button, the count popup and the run screen.

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/StageTemplates.h"
#include "stage/UIClearTicket.h"
#include "stage/UIClearTicket_TradePopup.h"
#include "stage/UICommonSweepButton.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonFace;
using ui_template::CoverFace;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

// The stage screens' slate and gold, with a teal for the sweep's own buttons.
constexpr const char* SweepRewardSlot = "UI/CommonUI/UICommonRewardSlot";

// The text is looked up while a window is being built, so the texts must be loaded before the
// template is instantiated. The labels then hold plain strings, which nothing here refreshes.
std::string SweepText(const char* key)
{
    return TextManager::Instance().GetText(key);
}

/// A count popup button doing `kind`.
UIClearTicket_TradeButton* TradeButton(const char* name, GameObject* parent, Vector2 position, Vector2 size,
                                       UIClearTicket_TradeButton::Kind kind, const std::string& label,
                                       engine::Color color = Theme::Slate)
{
    // Positions are offsets from the parent's centre, so -232 and 232 put two buttons at mirrored
    // places.
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, size);
    ButtonFace(o, color);
    auto* button = o->AddComponent<engine::ui::Button>();
    Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(label);
    auto* component = o->AddComponent<UIClearTicket_TradeButton>();
    component->Button = button;
    component->Action = kind;
    return component;
}

// Returns null when the slot template cannot be instantiated, so callers have to allow for a cell
// that stays empty. The slot is resized to a square of `size`, whatever size its own template gave
// it.
UICommonRewardSlot* RewardSlotIn(GameObject* cell, float size)
{
    GameObject* slot = engine::Templates::Instantiate(SweepRewardSlot, cell);
    if (!slot)
        return nullptr;
    RectTransform::Of(*slot).SetSizeDelta({size, size});
    return slot->GetComponent<UICommonRewardSlot>();
}

// Builds the popup and hands it the parts it changes later: the ticket slot, the count, the
// stamina text and the start button. The step buttons are not handed over; each carries its
// `Kind`, which tells what a click does.
void BuildTradePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.55f), true);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {620, 440});
    // Takes the window as well as the root, so it has to come after the frame is made.
    ui_template::ShowHideClips(root, window);
    auto* popup = root.AddComponent<UIClearTicket_TradePopup>();
    StageLabel("Title", window, {0.5f, 1}, {0, -14}, {560, 44}, 30)->SetText(SweepText("ui_clearticket_popup_title"));
    GameObject* ticket = Placed("TicketCount", window, {0.5f, 1}, {0, -70}, {100, 100});
    popup->TicketCount = RewardSlotIn(ticket, 100);
    // The chosen count between its four steps, and the number pad over it.
    GameObject* count = Placed("Count", window, {0.5f, 0.5f}, {0, -20}, {200, 56});
    ButtonFace(count, Theme::Slate);
    // The count's own label sits on the number pad's button, so this button is put together by
    // hand: `TradeButton` would give it a fixed text and keep no label for the popup.
    popup->UseNumber = Label(count, "UseNumber", 30, TextAnchor::MiddleCenter);
    auto* pad = count->AddComponent<UIClearTicket_TradeButton>();
    pad->Button = count->AddComponent<engine::ui::Button>();
    pad->Action = UIClearTicket_TradeButton::Kind::NumberPad;
    using Kind = UIClearTicket_TradeButton::Kind;
    // The row is laid out around the 200 wide count, which reaches from -100 to 100. The 64 wide
    // step buttons at 140 take 108 to 172 on either side, and the 84 wide ones at 232 take 190 to
    // 274, inside the window's half width of 310. A wider count would run into the step buttons
    // after 8 units.
    TradeButton("MinBtn", window, {-232, -20}, {84, 56}, Kind::Min, "MIN");
    TradeButton("MinusBtn", window, {-140, -20}, {64, 56}, Kind::Minus, "-");
    TradeButton("PlusBtn", window, {140, -20}, {64, 56}, Kind::Plus, "+");
    TradeButton("MaxBtn", window, {232, -20}, {84, 56}, Kind::Max, "MAX");
    GameObject* heart = Placed("Heart", window, {0.5f, 0.5f}, {0, -90}, {360, 44});
    Fill(heart, Theme::InfoPanel);
    StageLabel("HeartIcon", heart, {0, 0.5f}, {10, 0}, {140, 40}, 20, TextAnchor::MiddleLeft)
        ->SetText(SweepText("currency_name_heart"));
    // Filled by the popup with the cost of the chosen runs and the stamina owned, such as "20 /
    // 25" for two runs at 10. It is bound to the right edge, so longer numbers grow towards the
    // icon's text.
    popup->HeartPoint = StageLabel("HeartPoint", heart, {1, 0.5f}, {-10, 0}, {200, 40}, 22, TextAnchor::MiddleRight);
    auto* start = TradeButton("StartButton", window, {0, -170}, {240, 60}, Kind::Start, SweepText("ui_sweep_start"),
                              Theme::PrimaryButton);
    // Kept because the popup turns this button off when the count falls to 0.
    popup->StartButton = start;
    GameObject* close = Placed("CloseButton", window, {1, 1}, {-8, -8}, {44, 44});
    ButtonFace(close, Theme::Slate);
    Label(close, "Text", 24, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    // Closing goes through the common back button and not through a trade button's `Kind`.
    close->AddComponent<UIWindowBackButton>();
}

/// The run clip: the box bursts half-way and the next run is asked for near its end.
engine::skeleton::AnimationClip RunClip()
{
    // The clip plays once. Both events lie inside its 1.2 seconds, and their order matters: the
    // box bursts at 0.6 with the rewards of the current run, and 0.4 seconds later the count moves
    // on and may start the next run.
    engine::skeleton::AnimationClip clip{"Run", 1.2f, false, {}};
    clip.events.push_back({0.6f, "SetBombFx"});
    clip.events.push_back({1.0f, "TicketCountUP"});
    return clip;
}

// Builds the run screen with all its parts under one root. The root also carries the animator
// whose run clip drives the series, so the clip's events arise on the same object as
// `UIClearTicket`.
void BuildRunScreen(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::SweepRunBack, true);
    auto* screen = root.AddComponent<UIClearTicket>();
    // The background is wider than the screen so that its drift shows no edge.
    GameObject* back = Placed("BackGround", &root, {0.5f, 0.5f}, {20, 0}, {1360, 760});
    // At 1360 wide and shifted by 20, the field reaches from -660 to 700 while the ground below
    // spans -640 to 640. That leaves 60 units of drift to the left and 20 to the right before an
    // edge comes into view.
    screen->BackGround = Fill(back, Theme::SweepRunField);
    screen->Sprites_Astrone = {"stage_lobby_bg_world_01", "stage_lobby_bg_world_02", "stage_lobby_bg_world_03"};
    GameObject* ground = Placed("Ground", &root, {0.5f, 0}, {0, 0}, {1280, 150});
    Fill(ground, Theme::Shade(0.35f));
    GameObject* top = Placed("Top", &root, {0.5f, 1}, {0, -16}, {360, 64});
    Fill(top, Theme::Shade(0.5f));
    screen->ClearCount = Label(top, "ClearCount", 34, TextAnchor::MiddleCenter);
    // Makes a standing figure bound to the bottom centre. The image component gets its own object
    // as `Window`, so showing or hiding the figure acts on the whole of it.
    auto figure = [&](const char* name, Vector2 position) {
        GameObject* o = Placed(name, &root, {0.5f, 0}, position, {240, 300});
        auto* sd = o->AddComponent<UICommonSDImage>();
        sd->Window = o;
        return sd;
    };
    screen->SDImage = figure("SDImage", {-330, 110});
    screen->EnemySdImage = figure("EnemySdImage", {330, 110});
    // The enemy stands on the right, at the mirrored place, and is flipped to face the other
    // figure.
    screen->EnemySdImage->SetFlip(true);
    // The reward box between them, its burst and the strip of the run's rewards.
    GameObject* box = Placed("Box", &root, {0.5f, 0.5f}, {0, -40}, {120, 100});
    box->AddComponent<UIClearTicket_Box>()->BoxImage = ui_template::Picture(box, "UIResource/stage_box_reward");
    // Has the same anchor and offset as the box, so the burst comes out of it. If one is moved,
    // the other must follow.
    GameObject* bomb = Placed("BombFx", &root, {0.5f, 0.5f}, {0, -40}, {10, 10});
    auto* burst = GameObject::Create("Burst", bomb)->AddComponent<engine::ParticleSystem>();
    burst->SetDuration(0.5f);
    // One burst of 0.5 seconds: set off at 0.6 in the run clip, it is over at 1.1, before the clip
    // ends. A looping burst would run on into the next run.
    burst->SetLoop(false);
    burst->SetSize({0.4f, 0.4f});
    screen->BombFx = bomb;
    GameObject* strip = Placed("ClearItem", &root, {0.5f, 0.5f}, {0, 130}, {760, 120});
    auto* items = strip->AddComponent<UIClearTicket_ClearItem>();
    GameObject* copy = Placed("CopyObject", strip, {0.5f, 0.5f}, {0, 0}, {760, 110});
    items->CopyObject = copy;
    auto* list = copy->AddComponent<UIClearTicket_ClearItem_ListItem>();
    items->ListItem = list;
    // Six cells of 100 at steps of 124 leave gaps of 24. The last starts at 20 + 124 * 5 = 640 and
    // ends at 740, which leaves the same 20 at the right of the 760 wide strip as at the left. A
    // seventh would not fit.
    for (int i = 0; i < 6; ++i)
    {
        GameObject* cell = Placed(("RewardSlot_" + std::to_string(i)).c_str(), copy, {0, 0.5f},
                                  {20.0f + 124.0f * static_cast<float>(i), 0}, {100, 100});
        // A slot that could not be made is skipped, so the list may hold fewer than six but has no
        // null entries.
        if (auto* slot = RewardSlotIn(cell, 100))
        {
            list->RewardSlots.emplace_back(slot);
            // Slots start hidden, so a run with fewer rewards than slots shows no empty frames.
            slot->GameObject().SetActive(false);
        }
    }
    GameObject* stop = Placed("StopButton", &root, {0.5f, 0}, {0, 30}, {220, 60});
    ButtonFace(stop, Theme::SweepTicket);
    Label(stop, "Text", 24, TextAnchor::MiddleCenter)->SetText(SweepText("ui_sweep_stop"));
    auto* stopButton = stop->AddComponent<UIClearTicket_StopButton>();
    stopButton->Button = stop->AddComponent<engine::ui::Button>();
    // Added after the label, so that it covers both the face and the text.
    GameObject* dim = Stretched("Dim", stop);
    CoverFace(dim, Theme::Shade(0.55f));
    stopButton->Dim = dim;
    // The screen gets the whole object, while the component on it keeps the button and the dim.
    screen->StopButton = stop;
    auto* animator = root.AddComponent<engine::skeleton::Animator>();
    // The idle clip loops and has no events, so nothing is requested until the trigger starts a
    // run.
    animator->AddState("Idle", engine::skeleton::AnimationClip{"Idle", 1.0f, true, {}});
    animator->AddState("Run", RunClip());
    animator->AddTrigger(UIClearTicket::RunTrigger, "Run");
    screen->Animator = animator;
}

} // namespace

// Fills an area that the caller has already placed, so it sets no size or position for the button
// as a whole. Unlike the two windows it is not registered as a template, being a part of the
// window that calls it.
void BuildSweepButton(GameObject* area)
{
    ButtonFace(area, Theme::SweepTicket);
    auto* button = area->AddComponent<UICommonSweepButton>();
    button->Button = area->AddComponent<engine::ui::Button>();
    GameObject* icon = Placed("Icon", area, {0, 0.5f}, {4, 0}, {44, 44});
    button->TicketIcon = Fill(icon, engine::Color::White());
    StageLabel("Label", area, {0, 0.5f}, {52, 8}, {70, 26}, 18, TextAnchor::MiddleLeft)->SetText(SweepText("ui_sweep"));
    // Despite its name this label shows the tickets owned, not a price; large numbers are cut to
    // "9,999+", which keeps them within its 70 units.
    button->Cost = StageLabel("Cost", area, {0, 0.5f}, {52, -13}, {70, 24}, 18, TextAnchor::MiddleLeft);
    GameObject* first = Placed("FirstAttack", area, {1, 0.5f}, {-4, 0}, {36, 36});
    Fill(first, Theme::FirstAttack);
    Label(first, "Text", 14, TextAnchor::MiddleCenter)->SetText("1st");
    // Lies on the same spot as the first badge, so the two must not be shown together; this one
    // starts hidden.
    GameObject* second = Placed("SecondAttack", area, {1, 0.5f}, {-4, 0}, {36, 36});
    Fill(second, Theme::SecondAttack);
    Label(second, "Text", 14, TextAnchor::MiddleCenter)->SetText("2nd");
    second->SetActive(false);
    button->FirstAttack = first;
    button->SecondAttack = second;
    // Covers the whole button, badges included, and is shown while a sweep is not possible, for
    // example on a stage not yet cleared.
    GameObject* dim = Stretched("Dim", area);
    CoverFace(dim, Theme::Dim);
    button->Dim = dim;
}

// The paths are made from the same constants by which the windows are pushed, so a window's name
// and its template cannot drift apart. This has to run before either window is pushed or
// instantiated.
void RegisterSweepTemplates()
{
    engine::Templates::Register("UI/" + std::string(UICommonSweepButton::TradePopupName), BuildTradePopup);
    engine::Templates::Register("UI/" + std::string(UIClearTicket::WindowName), BuildRunScreen);
}
