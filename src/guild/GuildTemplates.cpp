#include "guild/GuildTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "guild/UIGuild_Create.h"
#include "guild/UIGuild_GuildInfo_Setting.h"
#include "guild/UIGuild_InfoWindow.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "guild/UIGuild_ListSearch.h"
#include "guild/UIGuild_Popup_Change.h"
#include "guild/UIGuild_UnJoinedWindow.h"
#include "guild/UIGuild_Window.h"
#include "ui/ListTemplateParts.h"
#include "ui/PopupTemplateParts.h"
#include "ui/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using guild_rules::Text;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

constexpr engine::Color BackColor = engine::Color::FromBytes(22, 27, 40);
constexpr engine::Color InnerColor = engine::Color::FromBytes(48, 58, 80);
constexpr engine::Color FieldColor = engine::Color::FromBytes(16, 20, 30);
constexpr engine::Color SlateColor = engine::Color::FromBytes(70, 82, 106);
constexpr engine::Color GoldColor = engine::Color::FromBytes(196, 150, 60);
constexpr engine::Color DangerColor = engine::Color::FromBytes(176, 64, 58);
constexpr engine::Color TrackColor = engine::Color::FromBytes(18, 22, 32);
constexpr engine::Color BarColor = engine::Color::FromBytes(110, 190, 120);
constexpr engine::Color WaitColor = engine::Color::FromBytes(90, 90, 100);
constexpr const char* RowTemplate = UIGuild_ListSearch::SlotTemplate;

engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

/// Text from other players: never read as markup.
engine::ui::Text* PlayerTextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    engine::ui::Text* text = TextAt(name, parent, anchor, position, size, fontSize, align);
    text->SetRichText(false);
    return text;
}

/// A button object `name` with a centred label of the text of `key` (or `label` as it is).
engine::ui::Button* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             engine::Color color, const std::string& label, int fontSize = 22)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Fill(o, color, true);
    Label(o, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(label);
    return o->AddComponent<engine::ui::Button>();
}

engine::ui::InputField* InputAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                int limit)
{
    GameObject* field = Placed(name, parent, anchor, position, size);
    Fill(field, FieldColor, true);
    auto* input = field->AddComponent<engine::ui::InputField>();
    GameObject* textArea = Placed("TextArea", field, {0, 0.5f}, {12, 0}, {size.x - 24, size.y});
    engine::ui::Text* text = Label(textArea, "Text", 22, TextAnchor::MiddleLeft);
    text->SetRichText(false);
    input->SetTextComponent(text);
    if (limit > 0)
        input->SetCharacterLimit(limit);
    return input;
}

/// The exp bar: a track with a fill stretched from the left, and its text over it.
RectTransform* ExpBar(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, engine::ui::Text** text)
{
    GameObject* track = Placed("ExpBar", parent, anchor, position, size);
    Fill(track, TrackColor);
    GameObject* fill = Stretched("ExpProgress", track);
    Fill(fill, BarColor);
    *text = Label(Stretched("ExpText", track), "Text", 16, TextAnchor::MiddleCenter);
    return &RectTransform::Of(*fill);
}

struct ChooserParts
{
    engine::ui::Text* label;
    engine::ui::Button* previous;
    engine::ui::Button* next;
};

/// "<" label ">" in a row `name`.
ChooserParts ChooserAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, const char* previousName,
                       const char* nextName)
{
    GameObject* row = Placed(name, parent, anchor, position, {330, 48});
    ChooserParts parts{};
    parts.previous = ButtonAt(previousName, row, {0, 0.5f}, {0, 0}, {48, 48}, SlateColor, "<");
    parts.next = ButtonAt(nextName, row, {1, 0.5f}, {0, 0}, {48, 48}, SlateColor, ">");
    GameObject* labelBox = Placed("Value", row, {0.5f, 0.5f}, {0, 0}, {222, 48});
    Fill(labelBox, FieldColor);
    parts.label = Label(labelBox, "Label", 20, TextAnchor::MiddleCenter);
    return parts;
}

// The search row -------------------------------------------------------------------------------

void BuildSearchRow(GameObject& root)
{
    // Placed by its centre from the list's upper left corner.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetPivot({0.5f, 0.5f});
    RectTransform::Of(root).SetSizeDelta({700, 96});
    Fill(&root, InnerColor);
    auto* row = root.AddComponent<UIGuild_List_ItemSearch>();
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {10, 0}, {80, 80});
    Fill(portrait, FieldColor);
    row->Portrait = ui_template::Picture(Stretched("Image", portrait), "");
    row->OwnerLevel = TextAt("OwnerLevel", portrait, {0.5f, 0}, {0, -2}, {80, 22}, 16, TextAnchor::MiddleCenter);
    row->Level = TextAt("Level", &root, {0, 1}, {100, -6}, {110, 32}, 18);
    row->Name = PlayerTextAt("Name", &root, {0, 1}, {210, -6}, {300, 32}, 22);
    row->Notice = PlayerTextAt("Notice", &root, {0, 0}, {100, 8}, {410, 40}, 16);
    row->Condition = TextAt("Condition", &root, {1, 1}, {-200, -6}, {100, 30}, 16, TextAnchor::MiddleRight);
    row->MemberStatus = TextAt("MemberStatus", &root, {1, 0}, {-200, 8}, {100, 30}, 16, TextAnchor::MiddleRight);
    GameObject* state = Placed("State", &root, {1, 0.5f}, {-12, 0}, {160, 64});
    row->ButtonJoint = ButtonAt("ButtonJoint", state, {0.5f, 0.5f}, {0, 0}, {160, 64}, GoldColor, "");
    row->Button = row->ButtonJoint;
    GameObject* joinAble = Stretched("JoinAble", &row->ButtonJoint->GameObject());
    Label(joinAble, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_info"));
    row->JoinAble = joinAble;
    GameObject* waiting = Stretched("Waiting", &row->ButtonJoint->GameObject());
    Fill(waiting, WaitColor);
    Label(waiting, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_waiting"));
    row->Waiting = waiting;
}

// The guild screen -----------------------------------------------------------------------------

void BuildJoined(GameObject& tab, UIGuild_JoinedWIndow& joined)
{
    GameObject* panel = Frame("GuildPanel", &tab, {0.5f, 0.5f}, {0, -10}, {900, 480});
    joined.GuildLevel = TextAt("GuildLevel", panel, {0, 1}, {30, -24}, {160, 50}, 26);
    joined.GuildName = PlayerTextAt("GuildName", panel, {0, 1}, {190, -24}, {520, 50}, 32);
    engine::ui::Text* expText = nullptr;
    joined.ExpProgress = ExpBar(panel, {0, 1}, {30, -90}, {840, 28}, &expText);
    joined.GuildExp = expText;
    TextAt("NoticeTitle", panel, {0, 1}, {30, -140}, {300, 30}, 20)->SetText(Text("ui_guild_notice"));
    GameObject* noticeBox = Placed("NoticeBox", panel, {0, 1}, {30, -176}, {840, 150});
    Fill(noticeBox, FieldColor);
    joined.GuildNotice = PlayerTextAt("GuildNotice", noticeBox, {0.5f, 0.5f}, {0, 0}, {810, 130}, 22, TextAnchor::UpperLeft);
    joined.ButtonGuildInfo = ButtonAt("ButtonGuildInfo", panel, {0, 0}, {30, 30}, {260, 64}, GoldColor, Text("ui_guild_info"));
    engine::ui::Button* shop =
        ButtonAt("ButtonGuildShop", panel, {1, 0}, {-30, 30}, {260, 64}, SlateColor, Text("ui_guild_shop"));
    shop->GameObject().AddComponent<UIGuild_Button_GuildShop>()->Button = shop;
}

void BuildUnJoined(GameObject& tab, UIGuild_UnJoinedWindow& window)
{
    GameObject* form = Frame("UnJoindWindow", &tab, {0.5f, 0.5f}, {0, 0}, {760, 470});
    // The page is the whole frame, its trim included.
    window.UnJoindWindow = form->Parent();
    TextAt("Title", form, {0.5f, 1}, {0, -16}, {700, 40}, 26, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_search"));
    window.GuildName = InputAt("GuildName", form, {0, 1}, {40, -76}, {480, 56}, 0);
    window.NameSearchButton =
        ButtonAt("NameSearchButton", form, {1, 1}, {-40, -76}, {180, 56}, GoldColor, Text("ui_guild_name_search"));
    window.SearchExplanation = TextAt("SearchExplanation", form, {0, 1}, {40, -138}, {680, 30}, 16);
    const ChooserParts shape = ChooserAt("ShapeChooser", form, {0, 1}, {40, -190}, "PreShapeButton", "NextShapeButton");
    window.Shape = shape.label;
    window.PreShapeButton = shape.previous;
    window.NextShapeButton = shape.next;
    const ChooserParts limit = ChooserAt("LimitChooser", form, {0, 1}, {40, -250}, "PreLimitButton", "NextLimitButton");
    window.Limit = limit.label;
    window.PreLimitButton = limit.previous;
    window.NextLimitButton = limit.next;
    window.ConditionSearchButton = ButtonAt("ConditionSearchButton", form, {1, 1}, {-40, -220}, {260, 56}, GoldColor,
                                            Text("ui_guild_condition_search"));
    window.ButtonConfirmWaiting = ButtonAt("ButtonConfirmWaiting", form, {0.5f, 0}, {0, 30}, {320, 56}, SlateColor,
                                           Text("ui_guild_my_request"));

    GameObject* results = Placed("SearchWindow", &tab, {0.5f, 0.5f}, {0, 0}, {740, 520});
    Fill(results, BackColor);
    window.SearchWindow = results;
    window.ListSearch = ui_template::VerticalListView<UIGuild_ListSearch>("ListSearch", results, {0.5f, 0.5f}, {0, 0},
                                                                          {720, 500}, RowTemplate, 5);
}

void BuildGuildWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, BackColor, true);
    TextAt("Title", &root, {0.5f, 1}, {0, -16}, {600, 50}, 32, TextAnchor::MiddleCenter)->SetText(Text("ui_lobby_guild"));

    GameObject* joinedTab = Stretched("JoinedTab", &root);
    auto* joined = joinedTab->AddComponent<UIGuild_JoinedWIndow>();
    BuildJoined(*joinedTab, *joined);

    GameObject* unJoinedTab = Stretched("UnJoinedTab", &root);
    auto* unJoined = unJoinedTab->AddComponent<UIGuild_UnJoinedWindow>();
    BuildUnJoined(*unJoinedTab, *unJoined);
    engine::ui::Button* create =
        ButtonAt("ButtonCreate", unJoinedTab, {1, 0}, {-20, 20}, {240, 56}, GoldColor, Text("ui_guild_create"));
    create->GameObject().AddComponent<UIGuild_Button_UnJoinedTab>()->Button = create;

    auto* window = root.AddComponent<UIGuild_Window>();
    window->JoinedTab = joinedTab;
    window->UnJoinedTab = unJoinedTab;
    window->JoinedWindow = joined;
    window->UnJoinedWindow = unJoined;

    GameObject* back = Placed("Button_Back", &root, {0, 0}, {20, 20}, {120, 56});
    Fill(back, SlateColor, true);
    Label(back, "Text", 22, TextAnchor::MiddleCenter)->SetText("<");
    back->AddComponent<engine::ui::Button>();
    back->AddComponent<UIWindowBackButton>();
}

// The create popup -----------------------------------------------------------------------------

void BuildCreate(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {800, 640});
    title->SetText(Text("ui_guild_create"));
    text->GameObject().Parent()->SetActive(false);
    auto* popup = root.AddComponent<UIGuild_Create>();
    popup->CloseButton = ui_template::CloseButton(frame);
    float y = -84;
    auto field = [&](const char* name, const char* hint, engine::Ref<engine::ui::InputField>& input,
                     engine::Ref<engine::ui::Text>& expl, int limit) {
        input = InputAt(name, frame, {0, 1}, {40, y}, {720, 52}, limit);
        expl = TextAt(hint, frame, {0, 1}, {40, y - 54}, {720, 26}, 15);
        y -= 96;
    };
    field("GuildName", "GuildNameNoticeExpl", popup->GuildName, popup->GuildNameNoticeExpl, 8);
    field("GuildIntroduction", "GuildIntroductionExpl", popup->GuildIntroduction, popup->GuildIntroductionExpl, 20);
    field("GuildNotice", "GuildNoticeExpl", popup->GuildNotice, popup->GuildNoticeExpl, 30);
    const ChooserParts shape = ChooserAt("ShapeChooser", frame, {0, 1}, {40, y}, "PreShapeButton", "NextShapeButton");
    popup->Shape = shape.label;
    popup->PreShapeButton = shape.previous;
    popup->NextShapeButton = shape.next;
    const ChooserParts limit = ChooserAt("LimitChooser", frame, {1, 1}, {-40, y}, "PreLimitButton", "NextLimitButton");
    popup->Limit = limit.label;
    popup->PreLimitButton = limit.previous;
    popup->NextLimitButton = limit.next;

    GameObject* create = Placed("CreateButton", frame, {0.5f, 0}, {0, 28}, {360, 64});
    popup->CreateButtonBack = Fill(create, GoldColor, true);
    popup->CreateButton = create->AddComponent<engine::ui::Button>();
    TextAt("Label", create, {0, 0.5f}, {20, 0}, {210, 64}, 22)->SetText(Text("ui_guild_create"));
    GameObject* cost = Placed("Cost", create, {1, 0.5f}, {-16, 0}, {110, 44});
    Fill(cost, FieldColor);
    popup->CreateGoldCost = TextAt("CreateGoldCost", cost, {0.5f, 0.5f}, {0, 0}, {100, 44}, 22, TextAnchor::MiddleCenter);
}

// The info popup -------------------------------------------------------------------------------

void BuildSetting(GameObject* parent, UIGuild_InfoWindow& info)
{
    GameObject* editor = Frame("InfoSetting", parent, {1, 0}, {-30, 110}, {420, 250});
    // The editor hides itself, trim and all.
    auto* setting = editor->Parent()->AddComponent<UIGuild_GuildInfo_Setting>();
    TextAt("Title", editor, {0.5f, 1}, {0, -10}, {380, 36}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_setting"));
    const ChooserParts shape = ChooserAt("ShapeChooser", editor, {0.5f, 1}, {0, -56}, "PreShapeButton", "NextShapeButton");
    setting->SettingJoinShape = shape.label;
    setting->PreShapeButton = shape.previous;
    setting->NextShapeButton = shape.next;
    const ChooserParts limit = ChooserAt("LimitChooser", editor, {0.5f, 1}, {0, -116}, "PreLimitButton", "NextLimitButton");
    setting->SettingJoinLimit = limit.label;
    setting->PreLimitButton = limit.previous;
    setting->NextLimitButton = limit.next;
    setting->ButtonSaveSetting =
        ButtonAt("ButtonSaveSetting", editor, {0.5f, 0}, {0, 16}, {200, 52}, GoldColor, Text("ui_save"));
    setting->ModifySetting = info.ModifySetting;
    info.InfoSetting = setting;
}

void BuildInfo(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {1180, 660});
    title->SetText(Text("ui_guild_info"));
    text->GameObject().Parent()->SetActive(false);
    auto* info = root.AddComponent<UIGuild_InfoWindow>();
    info->ButtonClose = ui_template::CloseButton(frame);
    GameObject* main = Stretched("MainWindow", frame);
    info->MainWindow = main;

    // The guild, on the left.
    GameObject* left = Placed("GuildInfo", main, {0, 1}, {24, -80}, {560, 560});
    Fill(left, InnerColor);
    GameObject* portrait = Placed("OwnerPortrait", left, {0, 1}, {16, -16}, {112, 112});
    Fill(portrait, FieldColor);
    info->OwnerPortrait = ui_template::Picture(Stretched("Image", portrait), "");
    info->OwnerName = PlayerTextAt("OwnerName", left, {0, 1}, {144, -16}, {400, 34}, 22);
    info->OwnerLevel = TextAt("OwnerLevel", left, {0, 1}, {144, -54}, {180, 30}, 18);
    info->OwnerPower = TextAt("OwnerPower", left, {0, 1}, {330, -54}, {210, 30}, 18);
    info->GuildLevel = TextAt("GuildLevel", left, {0, 1}, {144, -92}, {100, 30}, 20);
    info->GuildName = PlayerTextAt("GuildName", left, {0, 1}, {244, -92}, {300, 30}, 22);
    engine::ui::Text* expText = nullptr;
    info->ExpProgress = ExpBar(left, {0, 1}, {16, -146}, {528, 26}, &expText);
    info->GuildExt = expText;
    info->GuildMemberStatus = TextAt("GuildMemberStatus", left, {0, 1}, {16, -184}, {160, 30}, 18);
    info->JoinShape = TextAt("JoinShape", left, {0, 1}, {180, -184}, {170, 30}, 18);
    info->JoinLimit = TextAt("JoinLimit", left, {0, 1}, {360, -184}, {190, 30}, 18);
    TextAt("IntroductionTitle", left, {0, 1}, {16, -226}, {300, 28}, 16)->SetText(Text("ui_guild_introduction"));
    GameObject* introBox = Placed("IntroductionBox", left, {0, 1}, {16, -256}, {528, 80});
    Fill(introBox, FieldColor);
    info->GuildIntroduction =
        PlayerTextAt("GuildIntroduction", introBox, {0.5f, 0.5f}, {0, 0}, {508, 70}, 18, TextAnchor::UpperLeft);
    TextAt("NoticeTitle", left, {0, 1}, {16, -346}, {300, 28}, 16)->SetText(Text("ui_guild_notice"));
    GameObject* noticeBox = Placed("NoticeBox", left, {0, 1}, {16, -376}, {528, 80});
    Fill(noticeBox, FieldColor);
    info->GuildNotice = PlayerTextAt("GuildNotice", noticeBox, {0.5f, 0.5f}, {0, 0}, {508, 70}, 18, TextAnchor::UpperLeft);
    // The owner's text buttons.
    GameObject* ownerTools = Placed("ModifyGuildSetting", left, {0.5f, 0}, {0, 16}, {528, 52});
    info->ModifyGuildSetting = ownerTools;
    info->ModifyMessage = &ButtonAt("ModifyMessage", ownerTools, {0, 0.5f}, {0, 0}, {260, 52}, SlateColor,
                                    Text("ui_change_guild_message"), 18)
                               ->GameObject();
    info->ButtonModifyMessage = info->ModifyMessage->GetComponent<engine::ui::Button>();
    info->ModifyNotice = &ButtonAt("ModifyNotice", ownerTools, {1, 0.5f}, {0, 0}, {260, 52}, SlateColor,
                                   Text("ui_change_guild_notice"), 18)
                              ->GameObject();
    info->ButtonModifyNotice = info->ModifyNotice->GetComponent<engine::ui::Button>();

    // The members or the applicants, on the right.
    GameObject* right = Placed("Lists", main, {1, 1}, {-24, -80}, {560, 380});
    Fill(right, InnerColor);
    GameObject* members = Stretched("GuildMember", right);
    TextAt("Title", members, {0.5f, 1}, {0, -10}, {520, 36}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_member"));
    info->GuildMember = members;
    // The member page's tab, over both pages.
    info->ButtonGuildMember =
        ButtonAt("ButtonGuildMember", right, {1, 1}, {-10, -10}, {140, 40}, SlateColor, Text("ui_guild_member"), 18);
    GameObject* waiting = Stretched("WaitingConfirm", right);
    TextAt("Title", waiting, {0.5f, 1}, {0, -10}, {520, 36}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_waiting_list"));
    info->ButtonAllReject =
        ButtonAt("ButtonAllReject", waiting, {0.5f, 0}, {0, 16}, {240, 52}, DangerColor, Text("ui_guild_all_reject"), 18);
    info->WaitingConfirm = waiting;
    GameObject* waitingBack = Placed("WaitingConfirmCancel", right, {0, 1}, {10, -10}, {60, 40});
    info->ButtonWaitingConfirmCancel = ButtonAt("ButtonWaitingConfirmCancel", waitingBack, {0.5f, 0.5f}, {0, 0}, {60, 40},
                                                SlateColor, "<");
    info->WaitingConfirmCancel = waitingBack;

    // The rank's buttons, under the lists.
    GameObject* bar = Placed("Buttons", main, {1, 0}, {-24, 24}, {560, 160});
    auto holder = [&](const char* name, Vector2 anchor, Vector2 position, engine::Color color, const char* key,
                      engine::Ref<engine::GameObject>& slot, engine::Ref<engine::ui::Button>& button,
                      const char* buttonName) {
        GameObject* o = Placed(name, bar, anchor, position, {270, 56});
        button = ButtonAt(buttonName, o, {0.5f, 0.5f}, {0, 0}, {270, 56}, color, Text(key), 20);
        slot = o;
    };
    holder("ConfirmWaiting", {0, 1}, {0, 0}, SlateColor, "ui_guild_waiting_list", info->ConfirmWaiting,
           info->ButtonWaitingConfirm, "ButtonWaitingConfirm");
    holder("ModifySetting", {0, 0}, {0, 0}, SlateColor, "ui_guild_setting", info->ModifySetting,
           info->ButtonModiySetting, "ButtonModiySetting");
    holder("DeleteGuild", {1, 0}, {0, 0}, DangerColor, "ui_guild_dissolution", info->DeleteGuild,
           info->ButtonDeleteGuild, "ButtonDeleteGuild");
    holder("SecessionGuild", {1, 0}, {0, 0}, DangerColor, "ui_guild_secession", info->SecessionGuild,
           info->ButtonSecessionGuild, "ButtonSecessionGuild");
    holder("ApplyJoin", {1, 0}, {0, 0}, GoldColor, "ui_request_join", info->ApplyJoin, info->ButtonApplyJoin,
           "ButtonApplyJoin");
    holder("CancelJoin", {1, 0}, {0, 0}, SlateColor, "ui_cancel_guild", info->CancelJoin, info->ButtonCancelJoin,
           "ButtonCancelJoin");
    BuildSetting(main, *info);
}

// The notice and introduction popup ------------------------------------------------------------

void BuildChange(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {680, 400});
    auto* popup = root.AddComponent<UIGuild_Popup_Change>();
    popup->Title = title;
    RectTransform& guide = RectTransform::Of(*text->GameObject().Parent());
    guide.SetAnchors({0.5f, 1}, {0.5f, 1});
    guide.SetAnchoredPosition({0, -110});
    guide.SetSizeDelta({600, 60});
    text->SetFontSize(20);
    popup->Text = text;
    popup->Input = InputAt("Input", frame, {0.5f, 0.5f}, {0, -30}, {600, 56}, UIGuild_Popup_Change::MessageLimit);
    popup->ButtonCancel = ButtonAt("ButtonCancel", frame, {0.5f, 0}, {-130, 28}, {220, 56}, SlateColor, Text("ui_cancel"));
    popup->ButtonChange = ButtonAt("ButtonChange", frame, {0.5f, 0}, {130, 28}, {220, 56}, GoldColor, Text("ui_ok"));
}

} // namespace

void RegisterGuildTemplates()
{
    engine::Templates::Register(RowTemplate, BuildSearchRow);
    engine::Templates::Register("UI/" + std::string(UIGuild_Window::WindowName), BuildGuildWindow);
    engine::Templates::Register("UI/" + std::string(UIGuild_Create::PopupName), BuildCreate);
    engine::Templates::Register("UI/" + std::string(UIGuild_InfoWindow::PopupName), BuildInfo);
    engine::Templates::Register("UI/" + std::string(UIGuild_Popup_Change::PopupName), BuildChange);
}
