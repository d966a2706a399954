/*
 * Builds the widgets and components of a test run in code. RegisterTemplates puts the two builder
 * functions into the engine's template registry, and Build attaches the components of one kind to
 * the root; only the battle kind instantiates the screen template, so registration has to come
 * first. The builders create a window or slot component, hand it to the buttons as the owner of
 * their clicks, and store the objects it works with in its fields.
 */
#include "devtools/BattleTestScene.h"

#include <string>
#include <utility>

#include "devtools/Test_UI.h"
#include "devtools/Test_GameInit.h"
#include "devtools/Test_Controller.h"
#include "devtools/Test_UITest.h"
#include "devtools/Test_UI_SkillTest_Window.h"
#include "devtools/Test_UI_SkillTest_Slot.h"
#include "devtools/Test_UI_AITest_Window.h"
#include "devtools/Tool_GameBackgroundTest.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/kit/UITemplateParts.h"
#include "user/UserController.h"

namespace
{

constexpr const char* ScreenTemplate = "Test_UI";
// Above the battle's HUD, below the overlay of urgent messages.
constexpr int SortingOrder = 900;

using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;

// Makes a filled, captioned button whose click calls `click` with the owner. T follows from the
// owner pointer, so the callable takes that component by reference. The caption object is named
// "Text", and BuildScreen finds it again by that name.
template <class T, class F> engine::ui::Button* Button(engine::GameObject* parent, const char* name,
                                                        engine::Vector2 anchor, engine::Vector2 position,
                                                        engine::Vector2 size, const char* caption, T* owner, F click)
{
    engine::GameObject* o = Placed(name, parent, anchor, position, size);
    Fill(o, {0.16f, 0.22f, 0.34f, 0.92f}, true);
    Label(o, "Text", 22, engine::ui::TextAnchor::MiddleCenter)->SetText(caption);
    auto* button = o->AddComponent<engine::ui::Button>();
    // The listener keeps a Ref and tests it on each click, so a click that finds no owner does
    // nothing.
    button->OnClick().AddListener([self = engine::Ref<T>(owner), click] {
        if (self)
            click(*self.Get());
    });
    return button;
}

// A caption and an input box in one row of 200: the caption takes 90 at the left, the box 100 at
// the right, which leaves 10 between them. The field starts with "1", so it holds a number before
// anything is typed.
engine::ui::InputField* NumberField(engine::GameObject* parent, const char* name, engine::Vector2 position,
                                     const char* caption)
{
    engine::GameObject* row = Placed(name, parent, {0, 1}, position, {200, 40});
    Label(Placed("Caption", row, {0, 0.5f}, {0, 0}, {90, 40}), "Text", 20, engine::ui::TextAnchor::MiddleLeft)
        ->SetText(caption);
    engine::GameObject* box = Placed("Input", row, {1, 0.5f}, {0, 0}, {100, 36});
    Fill(box, {0.05f, 0.07f, 0.12f, 1.0f}, true);
    auto* text = Label(box, "Text", 22, engine::ui::TextAnchor::MiddleCenter);
    auto* field = box->AddComponent<engine::ui::InputField>();
    field->SetTextComponent(text);
    field->SetText("1");
    return field;
}

// Template builder of one slot row. Its width of 270 equals that of the lists made in BuildScreen,
// so the two sizes have to change together.
void BuildSlot(engine::GameObject& root)
{
    auto& rect = engine::ui::RectTransform::Of(root);
    rect.SetSizeDelta({270, 50});
    Fill(&root, {0.0f, 0.0f, 0.0f, 0.55f});
    auto* slot = root.AddComponent<Test_UI_SkillTest_Slot>();
    slot->CharacterName =
        Label(Placed("CharacterName", &root, {0, 0.5f}, {6, 0}, {112, 44}), "Text", 16, engine::ui::TextAnchor::MiddleLeft);
    // Indexed by the loop below, so MaxSkill must not exceed the two names here.
    const char* names[] = {"Skill1", "Skill2"};
    // The buttons sit at -100 and -52 from the right edge; with a width of 44 that leaves a gap of
    // 4. Each lambda copies its own i and passes i + 1, so the skill numbers start at 1.
    for (int i = 0; i < Test_UI_SkillTest_Slot::MaxSkill; ++i)
        slot->SkillButtonList.emplace_back(&Button(&root, names[i], {1, 0.5f}, {-100.0f + 48.0f * i, 0}, {44, 40},
                                                   i == 0 ? "S1" : "S2", slot,
                                                   [i](Test_UI_SkillTest_Slot& s) { s.OnClickSkill(i + 1); })
                                                ->GameObject());
    // The 46 wide button at -2 begins at -48, again 4 to the right of the second skill button,
    // which ends at -52.
    slot->AwakenSkillButtonList.emplace_back(&Button(&root, "Awaken1", {1, 0.5f}, {-2, 0}, {46, 40}, "각성", slot,
                                                     [](Test_UI_SkillTest_Slot& s) { s.OnClickAwakenSkill(1); })
                                                  ->GameObject());
}

// Template builder of the whole test screen: first the skill test window, then the AI test window,
// and last the Test_UI component that refers to both. Its UserControllerRef is not set here; Build
// does that after instantiating.
void BuildScreen(engine::GameObject& root)
{
    auto& rect = engine::ui::RectTransform::Of(root);
    // Anchors at opposite corners with a zero size delta make the root as large as its parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root.AddComponent<engine::ui::Canvas>()->SetSortingOrder(SortingOrder);

    // The skill test window: the inputs and the turn button under the battle's top row, the
    // enemies' slots down the right below the buff button, the allies' at the lower left,
    // clear of the heroines and the card hand.
    engine::GameObject* skill = ui_template::Stretched("SkillTestWindow", &root);
    // Added before the child widgets, because the turn button needs it as its owner and the fields
    // below are stored in it.
    auto* skillWindow = skill->AddComponent<Test_UI_SkillTest_Window>();
    // Below the battle's top row (phase, turn banner, auto, speed and pause).
    engine::GameObject* top = Placed("Top", skill, {0.5f, 1}, {0, -72}, {720, 56});
    Fill(top, {0.0f, 0.0f, 0.0f, 0.6f});
    // The fields start 220 apart, a row of 200 plus a gap of 20.
    skillWindow->SkillLevel = NumberField(top, "SkillLevel", {12, -8}, "스킬 레벨");
    skillWindow->CardRank = NumberField(top, "CardRank", {232, -8}, "카드 등급");
    auto* turn = Button(top, "TurnButton", {1, 0.5f}, {-8, 0}, {220, 44}, Test_UI_SkillTest_Window::AllyTurnLabel,
                        skillWindow, [](Test_UI_SkillTest_Window& w) { w.UpdateTurn(); });
    // The name has to match the label made in Button, since the result of Find is used at once.
    skillWindow->TurnButtonText = turn->GameObject().Find("Text")->GetComponent<engine::ui::Text>();
    // One pass per side: the allies' list hangs 8 from the left edge and 380 down, the monsters' 8
    // from the right edge and 160 down. The conditional at the end of the body picks the field
    // that receives the list.
    for (const bool ally : {true, false})
    {
        engine::GameObject* list = Placed(ally ? "AllyTransform" : "MonsterTransform", skill, {ally ? 0.0f : 1.0f, 1},
                                          {ally ? 8.0f : -8.0f, ally ? -380.0f : -160.0f}, {270, 230});
        // The layout leaves the children's sizes alone, so a slot keeps the 270 by 50 set in
        // BuildSlot. Four slots with three gaps of 6 take 218 of the list's 230.
        auto* layout = list->AddComponent<engine::ui::VerticalLayoutGroup>();
        layout->SetSpacing(6);
        layout->SetChildControlHeight(false);
        layout->SetChildControlWidth(false);
        (ally ? skillWindow->AllyTransform : skillWindow->MonsterTransform) = list;
    }
    // Created after the top bar and the lists, which makes it the window's last child, stretched
    // over the whole window.
    engine::GameObject* cover = ui_template::Stretched("Disable", skill);
    Fill(cover, {0.0f, 0.0f, 0.0f, 0.25f}, true);
    skillWindow->Disable = cover;

    // The AI test window: its step buttons and the auto play switch in a column on the left.
    engine::GameObject* ai = Placed("AITestWindow", &root, {0, 1}, {8, -160}, {240, 320});
    Fill(ai, {0.0f, 0.0f, 0.0f, 0.55f});
    auto* aiWindow = ai->AddComponent<Test_UI_AITest_Window>();
    // One row per step button: object name, caption and the window method it calls. A new step
    // needs a row here and 62 more height in the window.
    const struct
    {
        const char* name;
        const char* caption;
        void (Test_UI_AITest_Window::*click)();
    } steps[] = {
        {"OneButton", "슬롯 채우기", &Test_UI_AITest_Window::OnClickOne},
        {"UseButton", "카드 사용", &Test_UI_AITest_Window::OnClickUse},
        {"NextTurnButton", "다음 턴", &Test_UI_AITest_Window::OnClickNextTurn},
        {"ShowCardsButton", "적 카드 보기", &Test_UI_AITest_Window::OnClickShowEnemyCards},
    };
    // Offsets go down by 62, a button of 52 plus a gap of 10: -10, -72, -134 and -196. The auto
    // play button then gets -258 and ends at -310, inside the window's 320.
    float y = -10;
    for (const auto& step : steps)
    {
        // The method pointer is copied into the lambda, because `step` refers to a local table
        // that is gone by the time a click arrives.
        aiWindow->Buttons.emplace_back(Button(ai, step.name, {0.5f, 1}, {0, y}, {216, 52}, step.caption, aiWindow,
                                              [click = step.click](Test_UI_AITest_Window& w) { (w.*click)(); }));
        y -= 62;
    }
    // Kept out of Buttons, which receives just the step buttons of the table.
    auto* autoPlay = Button(ai, "AutoPlayButton", {0.5f, 1}, {0, y}, {216, 52}, Test_UI_AITest_Window::AutoPlayOnLabel,
                            aiWindow, [](Test_UI_AITest_Window& w) { w.OnClickAutoPlay(); });
    aiWindow->AutoPlayText = autoPlay->GameObject().Find("Text")->GetComponent<engine::ui::Text>();

    auto* screen = root.AddComponent<Test_UI>();
    screen->SkillTestWindow = skill;
    screen->AITestWindow = ai;
}

// The UI test scene's screen: once the static data is loaded, the developer page, which the
// built-in model fills.
class UiTestScreenOpener : public MessageListener
{
protected:
    // The base class registers its own messages first; the id added here must be the one OnMessage
    // tests.
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Event_Init_LoadedStaticData);
    }
    // The id is tested because the base class may have subscribed to other messages, which must
    // not open the page.
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Event_Init_LoadedStaticData)
            SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload("UIOnlyDevPage"));
    }
};

} // namespace

// The names used here are the keys for instantiating: ScreenTemplate is the one Build asks for.
void BattleTestScene::RegisterTemplates()
{
    engine::Templates::Register(ScreenTemplate, &BuildScreen);
    engine::Templates::Register(Test_UI_SkillTest_Window::SkillSlotObject, &BuildSlot);
}

// Test_GameInit is added for every kind. Background and Ui then return early, so neither gets the
// Test_Controller or the test screen; any other kind falls through to the battle set-up.
void BattleTestScene::Build(engine::GameObject& root, Kind kind)
{
    root.AddComponent<Test_GameInit>();
    if (kind == Kind::Background)
    {
        root.AddComponent<Tool_GameBackgroundTestLoader>();
        return;
    }
    if (kind == Kind::Ui)
    {
        // No server and no sign-in: the built-in model is the only one the screens are given.
        if (auto* users = root.GetComponent<UserController>())
            engine::Component::Destroy(users);
        root.AddComponent<Test_UITest>();
        root.AddComponent<UiTestScreenOpener>();
        return;
    }
    // The same UserController of the root goes to the controller here and to the screen below;
    // both references are empty if the root has none.
    root.AddComponent<Test_Controller>()->UserControllerRef = root.GetComponent<UserController>();
    // The screen becomes a child of the root. If no object or no Test_UI comes back, the rest of
    // the harness stays in place without it.
    if (engine::GameObject* screen = engine::Templates::Instantiate(ScreenTemplate, &root))
        if (auto* ui = screen->GetComponent<Test_UI>())
            ui->UserControllerRef = root.GetComponent<UserController>();
}
