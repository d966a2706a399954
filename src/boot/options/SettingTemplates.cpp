/*
 * Builds the setting window out of game objects in code and registers that builder as a UI
 * template. The window builder makes the frame, the tab buttons and one content area, then has one
 * function per tab fill that area with rows. Row helpers place the caption and controls, put a
 * widget component on each control and write into it the option or value it stands for. A single
 * option setter sits on the content object; the general, alarm and language tabs append their
 * widgets to its lists, while the account tab fills its own component instead. Captions are looked
 * up during building, so the text manager must have its texts by then.
 */
#include "boot/options/SettingTemplates.h"

#include <string>
#include <vector>

#include "boot/UIOptionAccount.h"
#include "boot/UIOptionAccount_Button_GoogleBind.h"
#include "boot/UIOptionAccount_Button_AppleBind.h"
#include "boot/UIOptionAccount_Button_FacebookBind.h"
#include "boot/options/UIOptionTab.h"
#include "boot/options/UIOption_Button_Tab.h"
#include "boot/options/UIOption_Button_Logout.h"
#include "boot/options/UIOption_OptionSetter.h"
#include "boot/options/UIOption_Button_Hidden.h"
#include "boot/options/UIOption_ScrollBar_Volume.h"
#include "boot/options/UIOption_ToggleButton_AI.h"
#include "boot/options/UIOption_ToggleButton_Language.h"
#include "boot/options/UIOption_ToggleButton_ProduceSkip.h"
#include "boot/options/UIOption_ToggleButton_SavingPower.h"
#include "boot/options/UIOption_ToggleButton_OnOff.h"
#include "boot/options/UIOption_ToggleButton_LowHigh.h"
#include "boot/options/UIOption_ToggleButton_Single.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Label;
using ui_template::Panel;
using ui_template::Placed;
using ui_template::Stretched;
using Id = Data_Option::OptionID;
using LowHigh = Data_Option::Value_LowHigh;

// Size of the whole dialog. Row width and the content area are derived from it, but the column
// offsets inside a row are fixed numbers, so a narrower frame needs those checked too.
constexpr Vector2 FrameSize{1040, 640};
// Distance from one row to the next, not the height of a row: rows are made 6 shorter, 44, which
// leaves a gap between neighbours.
constexpr float RowHeight = 50.0f;
constexpr float RowTop = -20.0f;
constexpr float ChoiceWidth = 150.0f;
constexpr engine::Color ChoiceColor = Theme::Slate;
const std::vector<engine::Color> ChoiceTextColors = {engine::Color::White(), Theme::Muted};

// The text is fetched once, while the window is being built. Nothing here sets these labels again,
// so a later change of language does not reach them through this code.
std::string Text(const char* key) { return TextManager::Instance().GetText(key); }

// One row of a tab: its caption at the left; the row's controls go to the returned object.
GameObject* Row(GameObject* tab, const char* name, int index, const char* captionKey)
{
    // Offsets count down from the top centre of the tab: index 0 sits at -20, index 8 at -20 - 50
    // * 8 = -420. Nothing checks the index, so two rows given the same one land on top of each
    // other.
    GameObject* row = Placed(name, tab, {0.5f, 1.0f}, {0, RowTop - RowHeight * static_cast<float>(index)},
                             {FrameSize.x - 80, RowHeight - 6});
    Panel(row, Theme::Row)->SetRaycastTarget(false);
    // The caption starts at 16 and is 260 wide, ending at 276, so it stays clear of the controls,
    // which start at 300.
    GameObject* caption = Placed("Caption", row, {0.0f, 0.5f}, {16, 0}, {260, RowHeight - 6});
    Label(caption, "Text", 22, TextAnchor::MiddleLeft)->SetText(Text(captionKey));
    return row;
}

// The choices of a row: one parent holding a group of toggles, left to right.
GameObject* Choices(GameObject* row)
{
    // The group is 640 wide. Four toggles of the default width take 3 * 158 + 150 = 624 and fit; a
    // fifth would run past the end unless a smaller width is passed to Choice.
    GameObject* choices = Placed("Choices", row, {0.0f, 0.5f}, {300, 0}, {640, RowHeight - 6});
    choices->AddComponent<engine::ui::ToggleGroup>();
    return choices;
}

// A toggle of a choice group, labelled with `key`, whose widget component is `T`.
template <class T> T* Choice(GameObject* choices, int index, const char* key, float width = ChoiceWidth)
{
    // Toggles step by their width plus a gap of 8, so at the default width index 2 starts at 2 *
    // 158 = 316. The step uses this call's own width, so toggles of one row should share the same
    // width to line up.
    GameObject* o = Placed(("Toggle" + std::to_string(index)).c_str(), choices, {0.0f, 0.5f},
                           {(width + 8.0f) * static_cast<float>(index), 0}, {width, RowHeight - 14});
    Panel(o, ChoiceColor);
    GameObject* check = Stretched("Check", o);
    auto* checkImage = Panel(check, Theme::Blue);
    // The check mark covers the whole toggle, so it is taken out of raycasts and presses go to the
    // panel beneath it.
    checkImage->SetRaycastTarget(false);
    auto* toggle = o->AddComponent<engine::ui::Toggle>();
    toggle->SetCheckGraphic(checkImage);
    // The parent may have no group. Choices always adds one, which ties the toggles of a row
    // together; the mute toggle of a volume row hangs under a plain object and so stays
    // independent.
    if (auto* group = choices->GetComponent<engine::ui::ToggleGroup>())
        toggle->SetGroup(group);
    auto* label = Label(o, "Text", 20, TextAnchor::MiddleCenter);
    label->SetText(Text(key));
    auto* widget = o->AddComponent<T>();
    widget->Text = label;
    widget->TextColor = ChoiceTextColors;
    return widget;
}

// Adds a row of low/high style choices, one toggle per entry of `values` in the given order. The
// same widget type serves several options, so each toggle carries the option's ID beside its
// value; without the ID, toggles of different rows in the shared list could not be told apart.
void LowHighRow(GameObject* tab, UIOption_OptionSetter& setter, int index, const char* name, const char* caption,
                Id id, const std::vector<std::pair<LowHigh, const char*>>& values)
{
    GameObject* choices = Choices(Row(tab, name, index, caption));
    int i = 0;
    for (const auto& [value, key] : values)
    {
        auto* toggle = Choice<UIOption_ToggleButton_LowHigh>(choices, i++, key);
        toggle->ID = static_cast<int32_t>(id);
        toggle->LowHigh_Value = value;
        setter.LowHighs.emplace_back(toggle);
    }
}

// Like LowHighRow, but for widget types that each serve a single option, so no ID is written.
// `field` says which member of T receives the value, and V is deduced from both `field` and
// `values`, so the two must agree on the type. `into` is the setter's list for that widget type.
template <class T, class V>
void ValueRow(GameObject* tab, std::vector<engine::Ref<T>>& into, int index, const char* name, const char* caption,
              V T::*field, const std::vector<std::pair<V, const char*>>& values)
{
    GameObject* choices = Choices(Row(tab, name, index, caption));
    int i = 0;
    for (const auto& [value, key] : values)
    {
        auto* toggle = Choice<T>(choices, i++, key);
        toggle->*field = value;
        into.emplace_back(toggle);
    }
}

// Adds a row with a volume bar, a sound icon and a mute toggle. From the left, the bar covers 300
// to 740, the icon 760 to 796 and the toggle 810 to 950, within the row's width of 960. Volume and
// mute are separate options with separate IDs, so both must be passed as a matching pair.
void VolumeRow(GameObject* tab, UIOption_OptionSetter& setter, int index, const char* name, const char* caption,
               Id volume, Id mute)
{
    GameObject* row = Row(tab, name, index, caption);
    GameObject* bar = Placed("Volume", row, {0.0f, 0.5f}, {300, 0}, {440, 24});
    Panel(bar, ChoiceColor);
    // The gauge starts at full bar size and is anchored to the left edge. It ignores raycasts so
    // that presses reach the bar.
    GameObject* gauge = Placed("Gauge", bar, {0.0f, 0.5f}, {0, 0}, {440, 24});
    auto* gaugeImage = Panel(gauge, Theme::Gold);
    gaugeImage->SetRaycastTarget(false);
    GameObject* handle = Stretched("Handle", bar);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*handle));
    GameObject* off = Placed("VolumeOff", row, {0.0f, 0.5f}, {760, 0}, {36, 36});
    auto* offImage = off->AddComponent<engine::ui::Image>();
    offImage->SetSprite("Sprites/ui_option_sound");
    offImage->SetRaycastTarget(false);

    GameObject* muteParent = Placed("Mute", row, {0.0f, 0.5f}, {810, 0}, {140, RowHeight - 14});
    // The explicit width of 140 matches the parent object; the default of 150 would stick out of
    // it.
    auto* muteToggle = Choice<UIOption_ToggleButton_Single>(muteParent, 0, "option_mute", 140);
    muteToggle->ID = static_cast<int32_t>(mute);
    setter.Mutes.emplace_back(muteToggle);

    // Comes last because the slider widget points at the mute toggle, the gauge and the icon,
    // which must exist by now.
    auto* slider = bar->AddComponent<UIOption_ScrollBar_Volume>();
    slider->ID = static_cast<int32_t>(volume);
    slider->TargetToggleButton = muteToggle;
    slider->Gauge = gaugeImage;
    slider->VolumeOff = offImage;
    setter.Volume.emplace_back(slider);
}

// Fills rows 0 to 8 of the general tab. Indexes are written by hand, so inserting a row means
// renumbering those below it.
GameObject* BuildGeneral(GameObject* content, UIOption_OptionSetter& setter)
{
    GameObject* tab = Stretched("General", content);
    LowHighRow(tab, setter, 0, "PlaySpeed", "option_playspeed", Id::PlaySpeed,
               {{LowHigh::Low, "option_low"}, {LowHigh::Middle, "option_middle"}, {LowHigh::High, "option_high"}});
    LowHighRow(tab, setter, 1, "Resolution", "option_resolution", Id::ResoulutionQuality,
               {{LowHigh::Low, "option_low"}, {LowHigh::Middle, "option_middle"}, {LowHigh::High, "option_high"}});
    // Asset quality offers just two steps, so its row has no middle toggle.
    LowHighRow(tab, setter, 2, "AssetQuality", "option_assetquality", Id::AssetQuality,
               {{LowHigh::Low, "option_low"}, {LowHigh::High, "option_high"}});
    using Saving = Data_Option::Value_SavingPower;
    ValueRow(tab, setter.SavingPowers, 3, "SavingPower", "option_savingpower",
             &UIOption_ToggleButton_SavingPower::Saving,
             std::vector<std::pair<Saving, const char*>>{{Saving::Off, "option_off"},
                                                         {Saving::Sec30, "option_sec30"},
                                                         {Saving::Min1, "option_min1"},
                                                         {Saving::Min3, "option_min3"}});
    using Produce = Data_Option::Value_Produce;
    ValueRow(tab, setter.ProduceSkips, 4, "ProduceSkip", "option_produceskip", &UIOption_ToggleButton_ProduceSkip::Skip,
             std::vector<std::pair<Produce, const char*>>{
                 {Produce::Off, "option_off"}, {Produce::On, "option_on"}, {Produce::Once, "option_once"}});
    using AI = Data_Option::Value_AI;
    ValueRow(tab, setter.AI, 5, "AI", "option_ai", &UIOption_ToggleButton_AI::AI,
             std::vector<std::pair<AI, const char*>>{{AI::Attack, "option_ai_attack"},
                                                     {AI::Balance, "option_ai_balance"},
                                                     {AI::Defence, "option_ai_defence"}});
    VolumeRow(tab, setter, 6, "BGM", "option_bgm", Id::Volume_BGM, Id::Mute_BGM);
    VolumeRow(tab, setter, 7, "EffectSE", "option_effect", Id::Volume_EffectSE, Id::Mute_EffectSE);
    VolumeRow(tab, setter, 8, "Voice", "option_voice", Id::Volume_Voice, Id::Mute_Voice);
    return tab;
}

// Builds one on/off row for each alarm option in the table. Row order is table order, so an option
// is added or moved by editing the table alone; seven entries give fourteen toggles in the
// setter's list.
GameObject* BuildAlarm(GameObject* content, UIOption_OptionSetter& setter)
{
    GameObject* tab = Stretched("Alarm", content);
    const std::pair<Id, const char*> rows[] = {
        {Id::Notice, "option_notice"},           {Id::ValkyrieRecruit, "option_recruit"},
        {Id::MovePower, "option_movepower"},     {Id::FinishRepeat, "option_finishrepeat"},
        {Id::SearchComplete, "option_searchcomplete"}, {Id::RandomShop, "option_randomshop"},
        {Id::SystemAlarm, "option_systemalarm"},
    };
    int index = 0;
    for (const auto& [id, caption] : rows)
    {
        // The enum's own text becomes the object name. Row takes a plain C string, so that text
        // must end in a zero, as data() passes no length.
        GameObject* choices = Choices(Row(tab, EnumToString(id).data(), index++, caption));
        int i = 0;
        // Both pairs deduce to the same type because std::pair turns the string literals into
        // const char*, whatever their length; the braced list needs that to compile.
        for (const auto& [value, key] :
             {std::pair{Data_Option::Value_OnOff::On, "option_on"}, std::pair{Data_Option::Value_OnOff::Off, "option_off"}})
        {
            auto* toggle = Choice<UIOption_ToggleButton_OnOff>(choices, i++, key);
            toggle->ID = static_cast<int32_t>(id);
            toggle->OnOff_Value = value;
            setter.OnOffs.emplace_back(toggle);
        }
    }
    return tab;
}

// Adds a row for binding one account type; T is the button component that handles it. The row and
// its check mark are handed back through the two references, which point into the account
// component, so that component must be created before this is called.
template <class T> void BindRow(GameObject* tab, int index, const char* name, const char* caption,
                                engine::Ref<GameObject>& rowRef, engine::Ref<GameObject>& checkRef)
{
    GameObject* row = Row(tab, name, index, caption);
    const ui_template::ButtonParts bind = ui_template::PushButton("Bind", row, {0, 0}, ui_template::YesColor);
    RectTransform& rt = RectTransform::Of(bind.button->GameObject());
    // PushButton places the button by its own layout. Anchors and pivot are moved to the left
    // middle here, and the position is then given from that edge: 300, the same column where other
    // rows start their controls.
    rt.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetAnchoredPosition({300, 0});
    bind.label->SetText(Text("option_account_bind"));
    bind.button->GameObject().AddComponent<T>()->Button = bind.button;
    GameObject* check = Placed("Check", row, {0.0f, 0.5f}, {520, 0}, {36, 36});
    Panel(check, Theme::Blue)->SetRaycastTarget(false);
    rowRef = row;
    checkRef = check;
}

// Takes no setter, since nothing on this tab is a stored choice in the setter's lists.
GameObject* BuildAccount(GameObject* content)
{
    GameObject* tab = Stretched("Account", content);
    auto* account = tab->AddComponent<UIOptionAccount>();
    BindRow<UIOptionAccount_Button_GoogleBind>(tab, 0, "Google", "option_account_google", account->GoogleObjBend,
                                               account->GoogleObjBendCheck);
    BindRow<UIOptionAccount_Button_AppleBind>(tab, 1, "Apple", "option_account_apple", account->AppleObjBend,
                                              account->AppleObjBendCheck);
    BindRow<UIOptionAccount_Button_FacebookBind>(tab, 2, "Facebook", "option_account_facebook",
                                                 account->FacebookObjBend, account->FacebookObjBendCheck);
    const ui_template::ButtonParts logout = ui_template::PushButton("Logout", tab, {0, 40}, ui_template::NoColor);
    logout.label->SetText(Text("option_logout"));
    logout.button->GameObject().AddComponent<UIOption_Button_Logout>()->Button = logout.button;
    return tab;
}

// The single row reuses the tab's own title as its caption. Its four toggles just fit the width of
// a choice group.
GameObject* BuildLanguage(GameObject* content, UIOption_OptionSetter& setter)
{
    GameObject* tab = Stretched("Language", content);
    using Language = TextManager::Language;
    ValueRow(tab, setter.Languages, 0, "Languages", "option_tab_language", &UIOption_ToggleButton_Language::Language,
             std::vector<std::pair<Language, const char*>>{{Language::KO, "option_language_ko"},
                                                           {Language::EN, "option_language_en"},
                                                           {Language::JA, "option_language_ja"},
                                                           {Language::TW, "option_language_tw"}});
    return tab;
}

// Fills `root` with the complete window. The steps depend on each other: the frame comes first,
// the sprites are set before the tab buttons read them, and the setter exists before the tabs that
// append to it.
void BuildSetting(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, FrameSize);
    title->SetText(Text("option_title"));
    // The dialog frame comes with a body text that this window has no use for, so it is switched
    // off rather than left over the tabs.
    text->GameObject().SetActive(false);
    ui_template::CloseButton(frame)->GameObject().AddComponent<UIWindowBackButton>();

    auto* tabs = root.AddComponent<UIOptionTab>();
    tabs->TapButtonSprite = {"Sprites/ui_option_tab", "Sprites/ui_option_tab_on", "Sprites/ui_option_tab2",
                             "Sprites/ui_option_tab2_on"};
    // The order here must match the order in which the tab windows are appended below, so that a
    // given position in the image list and in the window list means the same tab.
    const char* tabKeys[] = {"option_tab_general", "option_tab_alarm", "option_tab_account", "option_tab_language"};
    for (int i = 0; i < 4; ++i)
    {
        // Buttons are 160 wide at steps of 170: they start at 40, 210, 380 and 550.
        GameObject* button = Placed(("Tab" + std::to_string(i + 1)).c_str(), frame, {0.0f, 1.0f},
                                    {40.0f + 170.0f * static_cast<float>(i), -76}, {160, 44});
        auto* image = button->AddComponent<engine::ui::Image>();
        // The second button, alarm, starts with the sprite at position 2; the others share the one
        // at position 0.
        image->SetSprite(tabs->TapButtonSprite[i == 1 ? 2 : 0]);
        auto* tabButton = button->AddComponent<engine::ui::Button>();
        Label(button, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text(tabKeys[i]));
        auto* select = button->AddComponent<UIOption_Button_Tab>();
        select->Button = tabButton;
        // Tab indexes count from 1 while the lists count from 0: the general tab has index 1 but
        // is entry 0.
        select->Index = i + 1;
        tabs->TapButtonImage.emplace_back(image);
    }

    // Starts 124 below the top, just under the tab buttons, which end at 76 + 44 = 120. Its height
    // of 640 - 180 = 460 leaves 56 at the bottom, enough for the version label, whose top is at 16
    // + 32 = 48.
    GameObject* content = Placed("Content", frame, {0.5f, 1.0f}, {0, -124}, {FrameSize.x, FrameSize.y - 180});
    auto* setter = content->AddComponent<UIOption_OptionSetter>();
    tabs->TapWindowList.emplace_back(BuildGeneral(content, *setter));
    tabs->TapWindowList.emplace_back(BuildAlarm(content, *setter));
    tabs->TapWindowList.emplace_back(BuildAccount(content));
    tabs->TapWindowList.emplace_back(BuildLanguage(content, *setter));

    GameObject* version = Placed("Version", frame, {0.0f, 0.0f}, {24, 16}, {300, 32});
    // Only the label is created here; its text is left unset and the tab component gets the
    // reference.
    tabs->Version = Label(version, "Text", 18, TextAnchor::MiddleLeft);
    // The hidden press area lies over the version label: invisible, but a raycast target.
    GameObject* hidden = Stretched("Hidden", version);
    Panel(hidden, engine::Color::Clear());
    hidden->AddComponent<UIOption_Button_Hidden>();
}

} // namespace

// The template's key is "UI/" followed by the window name, so a lookup has to use that same path.
void RegisterSettingTemplates() { engine::Templates::Register("UI/" + std::string(SettingWindowName), BuildSetting); }
