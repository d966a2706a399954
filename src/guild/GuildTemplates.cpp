/*
 * Builds the object trees of the guild screens, popups and list rows, and registers their builders
 * under template names. A builder receives a root object, attaches the components that run the
 * screen, creates the children and stores references to them in the components' fields; those
 * fields tie the layout to the behaviour. Order inside a builder matters wherever one part copies
 * a reference that another has filled, as the guild window does with its feed and the info popup
 * with its setting button. Small helpers build the repeated pieces: inputs, exp bars, choosers,
 * badges, bubbles and markers.
 */
#include "guild/GuildTemplates.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "guild/GuildRaidSeasonChecker.h"
#include "guild/GuildRaidTemplates.h"
#include "guild/GuildRules.h"
#include "guild/GuildTemplateParts.h"
#include "guild/RaidRewardTemplates.h"
#include "guild/UIGuild_Create.h"
#include "guild/UIGuildRequest_List.h"
#include "guild/UIGuildRequest_List_Item.h"
#include "guild/UIGuild_Button_Request.h"
#include "guild/UIUseGuildCoin_Popup.h"
#include "guild/UIGuild_Button_Donation.h"
#include "guild/UIGuild_Donation.h"
#include "guild/UIGuild_Donation_Item.h"
#include "guild/UIGuild_GuildInfo_Setting.h"
#include "guild/UIGuild_InfoWindow.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "guild/UIGuild_HistoryInfo.h"
#include "guild/UIGuild_ListHistory.h"
#include "guild/UIGuild_List_ItemHistory.h"
#include "guild/UIGuild_ListMember.h"
#include "guild/UIGuild_ListWaiting.h"
#include "guild/UIGuild_List_ItemMember.h"
#include "guild/UIGuild_List_ItemWaiting.h"
#include "guild/UIGuild_MemberSetting.h"
#include "guild/UIGuild_Button_AttendanceRewardInfo.h"
#include "guild/UIGuild_ListMission.h"
#include "guild/UIGuild_List_ItemMission.h"
#include "guild/UIGuild_PublicMission.h"
#include "guild/UIGuild_ListSearch.h"
#include "guild/UIGuild_Popup_Change.h"
#include "guild/UIGuild_Button_UnJoinedTab.h"
#include "guild/UIGuild_UnJoinedWindow.h"
#include "guild/UIGuild_Window.h"
#include "guild/UI_Guild_Button_Cooperative.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "stage/StageTemplates.h"
#include "stage/UICommonSDReadyBattle.h"
#include "ui/UICommonRewardSlot.h"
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
using guild_rules::Text;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;
using namespace guild_template;

// Used both for the registration and for the search list, so the list asks for the very name its
// row is registered under.
constexpr const char* RowTemplate = UIGuild_ListSearch::SlotTemplate;

// Builds a text input with its background and text. A limit of 0 sets no character limit here,
// which is how the guild name search uses it. What is typed is not read as markup.
engine::ui::InputField* InputAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                int limit)
{
    GameObject* field = Placed(name, parent, anchor, position, size);
    Fill(field, Theme::Field, true);
    auto* input = field->AddComponent<engine::ui::InputField>();
    // Keeps 12 units free on each side: a field 480 wide gets a text area 456 wide that starts 12
    // from the left.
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
    Fill(track, Theme::Track);
    // The fill covers the whole track at first, so the bar looks full until the returned rect is
    // changed.
    GameObject* fill = Stretched("ExpProgress", track);
    Fill(fill, BarColor);
    *text = Label(Stretched("ExpText", track), "Text", 16, TextAnchor::MiddleCenter);
    return &RectTransform::Of(*fill);
}

// The pieces of a chooser row that the caller copies into its own component. The pointers own
// nothing; the objects belong to the row's tree.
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
    // The 330 holds two 48 wide buttons and the 222 wide value box: 330 - 96 - 222 = 12, a gap of
    // 6 on each side. Change one width and this sum has to be kept.
    GameObject* row = Placed(name, parent, anchor, position, {330, 48});
    ChooserParts parts{};
    parts.previous = ButtonAt(previousName, row, {0, 0.5f}, {0, 0}, {48, 48}, Theme::Slate, "<");
    parts.next = ButtonAt(nextName, row, {1, 0.5f}, {0, 0}, {48, 48}, Theme::Slate, ">");
    GameObject* labelBox = Placed("Value", row, {0.5f, 0.5f}, {0, 0}, {222, 48});
    Fill(labelBox, Theme::Field);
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
    Fill(&root, Theme::InnerPanel);
    // The component sits on the root itself, so GetComponent on the instantiated row finds it
    // directly.
    auto* row = root.AddComponent<UIGuild_List_ItemSearch>();
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {10, 0}, {80, 80});
    Fill(portrait, Theme::Field);
    row->Portrait = ui_template::Picture(Stretched("Image", portrait), "");
    row->OwnerLevel = TextAt("OwnerLevel", portrait, {0.5f, 0}, {0, -2}, {80, 22}, 16, TextAnchor::MiddleCenter);
    row->Level = TextAt("Level", &root, {0, 1}, {100, -6}, {110, 32}, 18);
    // The name and the notice are written by players and go through PlayerTextAt, which turns
    // markup off.
    row->Name = PlayerTextAt("Name", &root, {0, 1}, {210, -6}, {300, 32}, 22);
    // Without wrapping, a long name stays on its single line and can't spill down into the notice.
    row->Name->SetWrap(false);
    // The bottom line: the notice, the member count and the join condition ("Approval
    // needed"), each on one line clear of the others and of the join button.
    row->Notice = PlayerTextAt("Notice", &root, {0, 0}, {100, 8}, {216, 40}, 16);
    // Across the 700 wide row the notice ends at 316, the member count takes 316 to 380, the
    // condition 384 to 520, and the join button starts at 528. Widening one of them means moving
    // its neighbours.
    row->MemberStatus = TextAt("MemberStatus", &root, {1, 0}, {-320, 8}, {64, 30}, 16, TextAnchor::MiddleRight);
    row->Condition = TextAt("Condition", &root, {1, 0}, {-180, 8}, {136, 30}, 16, TextAnchor::MiddleRight);
    GameObject* state = Placed("State", &root, {1, 0.5f}, {-12, 0}, {160, 64});
    // The words the player reads come from the two overlays below, which are children of this
    // button and cover it.
    row->ButtonJoint = ButtonAt("ButtonJoint", state, {0.5f, 0.5f}, {0, 0}, {160, 64}, Theme::PrimaryButton, "");
    // Two fields, one button: a handler added through either of them sits on the same object.
    row->Button = row->ButtonJoint;
    // JoinAble and Waiting fill the same area, so showing both at once would lay one text over the
    // other.
    GameObject* joinAble = Stretched("JoinAble", &row->ButtonJoint->GameObject());
    Label(joinAble, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_info"));
    row->JoinAble = joinAble;
    GameObject* waiting = Stretched("Waiting", &row->ButtonJoint->GameObject());
    ui_template::ButtonFace(waiting, WaitColor, false);
    Label(waiting, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_waiting"));
    row->Waiting = waiting;
}

// The member and applicant rows and the member setting panel ------------------------------------

constexpr engine::Color ManagerColor = Theme::GuildManager;

/// A row placed by its centre from the list's upper left corner.
void RowRoot(GameObject& root, Vector2 size)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // With the pivot in the middle, an anchored position means the row's centre: a row 92 high
    // whose top edge touches the list's top lies at y = -46.
    RectTransform::Of(root).SetPivot({0.5f, 0.5f});
    RectTransform::Of(root).SetSizeDelta(size);
    Fill(&root, Theme::InnerPanel);
}

/// A small rank badge with the text of `key`.
GameObject* Badge(const char* name, GameObject* parent, Vector2 position, engine::Color color, const char* key)
{
    // The fixed 86 by 24 size lets two ranks share one place on a row, and a translated rank name
    // has to fit it.
    GameObject* badge = Placed(name, parent, {0, 1}, position, {86, 24});
    Fill(badge, color);
    Label(badge, "Text", 14, TextAnchor::MiddleCenter)->SetText(Text(key));
    return badge;
}

// Builds a row of the member list. The captions for level, power and contribution are written once
// here, while the value texts beside them are kept in the component's fields, since they differ
// from member to member.
void BuildMemberRow(GameObject& root)
{
    RowRoot(root, {440, 92});
    auto* row = root.AddComponent<UIGuild_List_ItemMember>();
    row->TextColor = {Theme::GoldText, engine::Color::White()};
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {8, 0}, {76, 76});
    Fill(portrait, Theme::Field);
    row->Portrait = ui_template::Picture(Stretched("Image", portrait), "");
    // A child of the portrait, as wide as it is, so the level strip moves along with the picture.
    // The caption takes 4 to 30 and the number 30 to 74 of its 76 units.
    GameObject* level = Placed("LevelBox", portrait, {0.5f, 0}, {0, 0}, {76, 22});
    Fill(level, Theme::Dim);
    TextAt("LevelLabel", level, {0, 0.5f}, {4, 0}, {26, 22}, 14)->SetText("Lv");
    row->Level = TextAt("Level", level, {0, 0.5f}, {30, 0}, {44, 22}, 14);
    // Both badges lie at the same spot because a member holds one rank; GradeOf tests for the
    // owner before the managers for the same reason.
    row->OwnerMark = Badge("OwnerMark", &root, {94, -8}, Theme::Gold, "ui_guild_owner");
    row->SubOwnerMark = Badge("SubOwnerMark", &root, {94, -8}, ManagerColor, "ui_guild_subowner");
    row->Name = PlayerTextAt("Name", &root, {0, 1}, {186, -4}, {180, 32}, 20);
    // The two value lines are counted from the bottom edge: contribution from 6 to 30, power from
    // 30 to 54. The badge and the name hang from the top edge, and the name ends at 36 of the 92
    // units, just clear of them.
    TextAt("PowerLabel", &root, {0, 0}, {94, 30}, {96, 24}, 13)->SetText(Text("ui_power"));
    row->Power = TextAt("Power", &root, {0, 0}, {192, 30}, {80, 24}, 15);
    TextAt("ContributionLabel", &root, {0, 0}, {94, 6}, {96, 24}, 13)->SetText(Text("ui_guild_contribution"));
    row->Contribution = TextAt("Contribution", &root, {0, 0}, {192, 6}, {80, 24}, 15);
    row->LastTime = TextAt("LastTime", &root, {1, 0}, {-10, 6}, {170, 24}, 14, TextAnchor::MiddleRight);
    // A holder of the button's own size. The component gets both references, so the button can be
    // taken away as a whole through Modify.
    GameObject* modify = Placed("Modify", &root, {1, 1}, {-10, -8}, {74, 40});
    row->ButtonModify = ButtonAt("ButtonModify", modify, {0.5f, 0.5f}, {0, 0}, {74, 40}, Theme::Slate,
                                 Text("ui_guild_manage"), 15);
    row->Modify = modify;
}

// Builds a row of the applicant list: portrait on the left, name, level and power in the middle,
// and the two answers on the right.
void BuildWaitingRow(GameObject& root)
{
    RowRoot(root, {440, 140});
    auto* row = root.AddComponent<UIGuild_List_ItemWaiting>();
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {10, 0}, {110, 110});
    Fill(portrait, Theme::Field);
    row->Portrait = ui_template::Picture(Stretched("Image", portrait), "");
    // The name ends at 134 + 170 = 304 and the buttons begin at 440 - 12 - 120 = 308, so there are
    // only 4 units to spare before it runs under Accept.
    row->Name = PlayerTextAt("Name", &root, {0, 1}, {134, -12}, {170, 34}, 20);
    TextAt("LevelLabel", &root, {0, 1}, {134, -52}, {40, 28}, 16)->SetText("Lv");
    row->Level = TextAt("Level", &root, {0, 1}, {174, -52}, {120, 28}, 16);
    TextAt("PowerLabel", &root, {0, 1}, {134, -86}, {70, 28}, 15)->SetText(Text("ui_power"));
    row->Power = TextAt("Power", &root, {0, 1}, {204, -86}, {100, 28}, 16);
    // Accept hangs from the top edge and Reject stands on the bottom edge, each 16 away and 48
    // high, which leaves 140 - 32 - 96 = 12 between them. A lower row would close this gap first.
    row->ButtonAccept =
        ButtonAt("ButtonAccept", &root, {1, 1}, {-12, -16}, {120, 48}, Theme::Accept, Text("ui_guild_accept"), 18);
    row->ButtonReject =
        ButtonAt("ButtonReject", &root, {1, 0}, {-12, 16}, {120, 48}, Theme::DangerButton, Text("ui_guild_reject"), 18);
}

/// The owner's member panel over the info popup, hidden until a manage button opens it.
UIGuild_MemberSetting* BuildMemberSetting(GameObject* parent)
{
    GameObject* frame = Frame("MemberSetting", parent, {0.5f, 0.5f}, {0, 0}, {560, 380});
    // The component goes on the frame's parent, which includes the trim, so hiding its object
    // removes the whole panel. On `frame` itself the trim would stay visible.
    auto* panel = frame->Parent()->AddComponent<UIGuild_MemberSetting>();
    TextAt("Title", frame, {0.5f, 1}, {0, -12}, {400, 36}, 24, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_manage"));
    panel->ButtonExit = ButtonAt("ButtonExit", frame, {1, 1}, {-10, -10}, {48, 48}, Theme::Slate, "X");
    panel->Name = PlayerTextAt("Name", frame, {0, 1}, {40, -66}, {480, 36}, 24);
    panel->Position = TextAt("Position", frame, {0, 1}, {40, -108}, {240, 30}, 18);
    TextAt("ContributionLabel", frame, {0, 1}, {280, -108}, {130, 30}, 18)->SetText(Text("ui_guild_contribution"));
    panel->Contribution = TextAt("Contribution", frame, {0, 1}, {410, -108}, {110, 30}, 18);
    // Builds one action as a holder with a button of the same size. The button leaves through the
    // reference parameter and the holder as the result, so one call fills two fields of the panel.
    auto holder = [&](const char* name, Vector2 position, engine::Color color, const char* key,
                      engine::Ref<engine::ui::Button>& button, const char* buttonName) {
        GameObject* o = Placed(name, frame, {0.5f, 1}, position, {230, 56});
        button = ButtonAt(buttonName, o, {0.5f, 0.5f}, {0, 0}, {230, 56}, color, Text(key), 18);
        return o;
    };
    // MendateOwner and MendateSubOwner share one place. Each has its own colour, text and button,
    // so a tap can't be mistaken for the other action, but they can't be shown side by side.
    panel->MendateOwner = holder("MendateOwner", {-122, -164}, Theme::Gold, "ui_guild_mendate_owner",
                                 panel->ButtonMendateOwner, "ButtonMendateOwner");
    panel->MendateSubOwner = holder("MendateSubOwner", {-122, -164}, ManagerColor, "ui_guild_mendate_subowner",
                                    panel->ButtonMendateSubOwner, "ButtonMendateSubOwner");
    panel->Demote =
        holder("Demote", {122, -164}, Theme::Slate, "ui_guild_demote", panel->ButtonDemote, "ButtonDemote");
    // Exile and Back have no holder; the panel knows them by their buttons alone. Their line
    // starts at -236, 16 below the line above, which ends at -164 - 56 = -220.
    panel->ButtonExile =
        ButtonAt("ButtonExile", frame, {0.5f, 1}, {-122, -236}, {230, 56}, Theme::DangerButton, Text("ui_exile"), 18);
    panel->ButtonBack = ButtonAt("ButtonBack", frame, {0.5f, 1}, {122, -236}, {230, 56}, Theme::Slate, Text("ui_back"), 18);
    return panel;
}

// The feed row ---------------------------------------------------------------------------------

constexpr engine::Color PositiveColor = Theme::GuildPositive;
constexpr engine::Color NegativeColor = Theme::GuildNegative;
constexpr engine::Color PlayerBubbleColor = Theme::ChatBubbleOwn;
constexpr engine::Color FriendBubbleColor = Theme::ChatBubbleOther;

/// One bubble of width `width` hung from the row's top at `anchor`, its text growing downwards.
UIGuild_HistoryInfo* Bubble(const char* name, GameObject& row, Vector2 anchor, Vector2 position, float width,
                            engine::Color color, engine::Ref<engine::GameObject>& holder)
{
    // The height of 60 is only a starting value, since the text inside can grow past it. That is
    // why the rect is passed on below as TargetTransform, next to the fitter.
    GameObject* bubble = Placed(name, &row, anchor, position, {width, 60});
    Fill(bubble, color);
    auto* info = bubble->AddComponent<UIGuild_HistoryInfo>();
    engine::ui::Text* text = PlayerTextAt("Text_History", bubble, {0, 1}, {12, -8}, {width - 24, 24}, 17, TextAnchor::UpperLeft);
    // The width stays fixed, for example at 516 in a bubble of 540, so a long message has to break
    // into lines. The fitter then takes its height from those lines.
    text->SetWrap(true);
    auto* fitter = text->GameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ui::FitMode::PreferredSize);
    info->Text_History = text;
    info->SizeFilter = fitter;
    // Anchored to the bottom edge, so the time moves down with the bubble as it gets taller
    // instead of being covered by the message.
    info->TMP_LastTime = TextAt("TMP_LastTime", bubble, {1, 0}, {-10, 4}, {200, 20}, 13, TextAnchor::MiddleRight);
    info->TargetTransform = &RectTransform::Of(*bubble);
    // The text starts 8 below the top, and the time line reaches 4 + 20 = 24 up from the bottom.
    // Together they take 32 of these 38 units; move either one and this number has to be looked at
    // again.
    info->Padding = 38;
    // The caller gets the bubble twice: its object through `holder`, its component as the result.
    holder = bubble;
    return info;
}

// Builds the four looks of a feed row together: two notices across the row, and chat bubbles from
// a friend on the left and from the player on the right. They hang from the same top edge and
// overlap, so just one of them can be read at a time.
void BuildHistoryRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // The pivot lies on the top edge, unlike the other list rows, so a change of height moves only
    // the bottom edge.
    RectTransform::Of(root).SetPivot({0.5f, 1});
    // The 552 is the feed view's 568 less the 8 of padding on its left and right; BuildFeed sets
    // both numbers.
    RectTransform::Of(root).SetSizeDelta({552, 60});
    auto* row = root.AddComponent<UIGuild_List_ItemHistory>();
    using Type = UIGuild_List_ItemHistory::HistoryType;
    // The slot is chosen by the enum value, so the component can go from a history type straight
    // to its bubble, and the order of these four statements doesn't matter.
    row->HistoryInfos[static_cast<size_t>(Type::Positive)] =
        Bubble("Positive", root, {0.5f, 1}, {0, 0}, 540, PositiveColor, row->Positive);
    row->HistoryInfos[static_cast<size_t>(Type::Negative)] =
        Bubble("Negative", root, {0.5f, 1}, {0, 0}, 540, NegativeColor, row->Negative);
    row->HistoryInfos[static_cast<size_t>(Type::ChatFriend)] =
        Bubble("Friend", root, {0, 1}, {70, 0}, 400, FriendBubbleColor, row->Friend);
    row->HistoryInfos[static_cast<size_t>(Type::ChatPlayer)] =
        Bubble("Player", root, {1, 1}, {-70, 0}, 400, PlayerBubbleColor, row->Player);
    // Each chat bubble has its writer's portrait beside it.
    for (auto [holder, anchor, x] : {std::tuple{&row->Friend, Vector2{0, 1}, -66.0f}, std::tuple{&row->Player, Vector2{1, 1}, 66.0f}})
    {
        // A child of its bubble, so it comes and goes with it. The friend's bubble starts at 70
        // and its portrait 66 to the left of that: it covers 4 to 64 of the row and leaves 6
        // before the bubble. The player's side mirrors this. The loop has to follow the Bubble
        // calls, which set the holders read here.
        GameObject* frame = Placed("Portrait", holder->Get(), anchor, {x, 0}, {60, 60});
        Fill(frame, Theme::Field);
        // These are appended, so the loop order fixes the indices: 0 is the friend's portrait and
        // 1 the player's. They are separate from the HistoryType values that index the bubbles.
        row->Image_Portrait.emplace_back(ui_template::Picture(Stretched("Image", frame), ""));
    }
}

// The donation popup ---------------------------------------------------------------------------

void BuildDonation(GameObject& root)
{
    // Without a guide key GuildDialog hides the guide text's box, which leaves the middle of the
    // frame to the cards.
    GameObject* frame = GuildDialog(root, {900, 480}, "ui_guild_donation").first;
    auto* popup = root.AddComponent<UIGuild_Donation>();
    // The popup gets no field for this button; the back component on the same object is what ties
    // it to the window.
    ui_template::CloseButton(frame)->GameObject().AddComponent<UIWindowBackButton>();
    popup->TMP_Count = TextAt("TMP_Count", frame, {0.5f, 1}, {0, -70}, {600, 34}, 20, TextAnchor::MiddleCenter);
    for (int i = 0; i < 3; ++i)
    {
        // The cards lie at x = -280, 0 and 280. At 260 wide they leave gaps of 20 and span 820 of
        // the frame's 900. The temporary name string lives until this whole statement ends, so its
        // c_str() is valid during the call.
        GameObject* card = Placed(("Item" + std::to_string(i + 1)).c_str(), frame, {0.5f, 0.5f},
                                  {-280.0f + 280.0f * i, -30}, {260, 300});
        Fill(card, Theme::InnerPanel);
        auto* item = card->AddComponent<UIGuild_Donation_Item>();
        // The slot is a template of its own that this file doesn't register. When no object comes
        // back, the card is still built, only without a slot, and Slot_CostItem stays unset.
        if (GameObject* slot = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", card))
        {
            // Replaces the placement that the slot's own template gave it: centred at the card's
            // top, 14 down and 96 high. It ends at 110, just above the cost text at 116.
            RectTransform& rect = RectTransform::Of(*slot);
            rect.SetAnchors({0.5f, 1}, {0.5f, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetAnchoredPosition({0, -14});
            rect.SetSizeDelta({96, 96});
            item->Slot_CostItem = slot->GetComponent<UICommonRewardSlot>();
        }
        item->TMP_Cost = TextAt("TMP_Cost", card, {0.5f, 1}, {0, -116}, {220, 32}, 22, TextAnchor::MiddleCenter);
        TextAt("ExpLabel", card, {0, 1}, {20, -156}, {120, 28}, 16)->SetText(Text("ui_guild_exp"));
        item->TMP_GuildExp = TextAt("TMP_GuildExp", card, {1, 1}, {-20, -156}, {100, 28}, 16, TextAnchor::MiddleRight);
        TextAt("CoinLabel", card, {0, 1}, {20, -188}, {120, 28}, 16)->SetText(Text("ui_guild_coin"));
        item->TMP_GuildCoin = TextAt("TMP_GuildCoin", card, {1, 1}, {-20, -188}, {100, 28}, 16, TextAnchor::MiddleRight);
        item->Button_Donation =
            ButtonAt("Button_Donation", card, {0.5f, 0}, {0, 16}, {200, 52}, Theme::PrimaryButton, Text("ui_guild_donate"), 20);
        // Stretched over the whole card, its button included, so a single object greys everything
        // out.
        GameObject* dim = Stretched("Dim", card);
        Fill(dim, Theme::Shade(0.55f));
        item->Dim = dim;
        // Items follows the cards from left to right: index 0 is "Item1".
        popup->Items.emplace_back(item);
    }
}

// The request stages and the coin popup -------------------------------------------------------

void BuildRequestItem(GameObject& root)
{
    // Lists place this row by its centre too, so it goes through RowRoot and needs no anchors of
    // its own.
    RowRoot(root, {360, 100});
    auto* item = root.AddComponent<UIGuildRequest_List_Item>();
    // The button is on the root, so a tap anywhere on the row selects the stage, not just one on a
    // small part of it.
    item->Button = root.AddComponent<engine::ui::Button>();
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {8, 0}, {84, 84});
    Fill(portrait, Theme::Field);
    item->Image_Portrait = ui_template::Picture(Stretched("Image_Portrait", portrait), "");
    item->TMP_StageName = TextAt("TMP_StageName", &root, {0, 1}, {102, -8}, {250, 32}, 19);
    item->TMP_OpenCondition = TextAt("TMP_OpenCondition", &root, {0, 1}, {102, -40}, {250, 24}, 14);
    // Free and Cost start at the same point because a stage shows one or the other; the wider Cost
    // box would cover Free completely.
    GameObject* free = Placed("Free", &root, {0, 0}, {102, 10}, {90, 28});
    Fill(free, Theme::Accept);
    Label(free, "Text", 15, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_free"));
    item->Free = free;
    GameObject* cost = Placed("Cost", &root, {0, 0}, {102, 10}, {120, 28});
    Fill(cost, Theme::Field);
    item->TMP_Cost = Label(cost, "TMP_Cost", 15, TextAnchor::MiddleCenter);
    item->Cost = cost;
    GameObject* selected = Placed("Selected", &root, {1, 0.5f}, {-8, 0}, {14, 84});
    Fill(selected, Theme::PrimaryButton);
    item->Selected = selected;
    // Covers the whole row, so the name and the condition show through the dimming while the lock
    // text stands at the lower right.
    GameObject* lock = Stretched("Lock", &root);
    Fill(lock, Theme::Dim);
    Label(Placed("LockText", lock, {1, 0}, {-30, 10}, {200, 28}), "Text", 16, TextAnchor::MiddleRight)
        ->SetText(Text("ui_guild_request_locked"));
    item->Lock = lock;
}

// Builds the request screen: the stage list on the left, the shared ready panel on the right, and
// the list connected to the panel.
void BuildRequest(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // The last argument makes the background take taps, as the coin popup's backdrop does, so they
    // don't reach a window underneath.
    Fill(&root, BackColor, true);
    TextAt("Title", &root, {0.5f, 1}, {0, -16}, {600, 50}, 32, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_request"));
    GameObject* left = Frame("RequestPanel", &root, {0, 0.5f}, {20, -30}, {620, 640});
    auto* ready = StageReadyPanel(&root);
    // The ready panel is shared with the stage screens; its sweep part is switched off for this
    // one.
    ready->Sweep->SetActive(false);
    // Below the title, as the list is.
    RectTransform::Of(*ready->GameObject().Parent()).SetAnchoredPosition({-20, -30});
    auto* list = ui_template::VerticalListView<UIGuildRequest_List>("RequestList", left, {0.5f, 1}, {0, -60}, {384, 560},
                                                                    UIGuildRequest_List_Item::SlotTemplate, 6);
    // The panel has to exist before this line, which is why it is created ahead of the list that
    // refers to it.
    list->ReadyBattle = ready;
    list->TMP_Count = TextAt("TMP_Count", left, {0.5f, 1}, {0, -12}, {560, 40}, 20, TextAnchor::MiddleCenter);
    BackButton(root);
}

void BuildUseGuildCoin(GameObject& root)
{
    // This dialog passes a guide key, so the guide text stays visible and asks the question above
    // the cost.
    GameObject* frame = GuildDialog(root, {560, 320}, "ui_guild_request", "ui_use_guildcoin").first;
    // Smaller than the request screen that pushes it: a dimmed backdrop over that screen takes
    // the taps meant for it (its start, its list) and sets the popup apart.
    Fill(&root, Theme::Dim, true);
    auto* popup = root.AddComponent<UIUseGuildCoin_Popup>();
    // Here the close button goes into a field of the popup, unlike in the donation popup, where a
    // back component is added to it.
    popup->Button_Close = ui_template::CloseButton(frame);
    GameObject* cost = Placed("Cost", frame, {0.5f, 0}, {0, 100}, {220, 44});
    Fill(cost, Theme::Field);
    TextAt("CoinLabel", cost, {0, 0.5f}, {12, 0}, {100, 44}, 18)->SetText(Text("ui_guild_coin"));
    popup->TMP_Count = TextAt("TMP_Count", cost, {1, 0.5f}, {-12, 0}, {100, 44}, 22, TextAnchor::MiddleRight);
    popup->Button_OK = ButtonAt("Button_OK", frame, {0.5f, 0}, {0, 24}, {220, 56}, Theme::PrimaryButton, Text("ui_ok"));
}

// The guild screen -----------------------------------------------------------------------------

/// A marker over a claim button: `name`, a button face of `color` with a centred text of `key`.
GameObject* Marker(const char* name, GameObject* parent, engine::Color color, const char* key, int fontSize = 16)
{
    // Stretched over its parent, so a marker needs no size or position and follows the button when
    // that is resized.
    GameObject* marker = Stretched(name, parent);
    ui_template::ButtonFace(marker, color, false);
    Label(marker, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(Text(key));
    return marker;
}

/// The attendance claim, the completion bar and its claim, the countdown and the rows.
void BuildMissions(GameObject* panel, UIGuild_JoinedWIndow& joined)
{
    // Both components sit on the same panel: one for attendance and completion, the other for the
    // countdown and the mission rows. The joined window receives both at the end.
    auto* publicMission = panel->AddComponent<UIGuild_PublicMission>();
    auto* missions = panel->AddComponent<UIGuild_ListMission>();
    TextAt("Title", panel, {0, 1}, {16, -8}, {240, 34}, 22)->SetText(Text("ui_guild_daily_mission"));
    missions->TMP_DeadLine = TextAt("TMP_DeadLine", panel, {1, 1}, {-16, -8}, {330, 34}, 17, TextAnchor::MiddleRight);

    // Attendance: the claim button with its two markers, and the reward information button.
    GameObject* attendance = Placed("Attendance", panel, {0, 1}, {16, -48}, {190, 56});
    // As with the join button in the search rows, the readable texts are on the markers, here one
    // for the open claim and one for the claim already made.
    publicMission->Button_RewardAttendance = ButtonAt("Button_RewardAttendance", attendance, {0.5f, 0.5f}, {0, 0},
                                                      {190, 56}, Theme::PrimaryButton, "");
    GameObject* attendButton = &publicMission->Button_RewardAttendance->GameObject();
    publicMission->RewardAttendance = Marker("RewardAttendance", attendButton, Theme::PrimaryButton, "ui_guild_attendance", 18);
    publicMission->CompleteAttendance =
        Marker("CompleteAttendance", attendButton, WaitColor, "ui_guild_attendance_done", 18);
    // A strip 6 high directly below the button. It belongs to the holder and not to the button, so
    // it is independent of the two markers.
    GameObject* attendBar = Placed("ProgressAttendance", attendance, {0.5f, 0}, {0, -6}, {190, 6});
    Fill(attendBar, BarColor);
    publicMission->ProgressAttendance = attendBar;
    engine::ui::Button* info = ButtonAt("Button_AttendanceRewardInfo", panel, {0, 1}, {214, -56}, {40, 40}, Theme::Slate, "?");
    // The component goes on the button's own object and still needs the reference in its Button
    // field. The navigation buttons in BuildJoined are wired the same way.
    info->GameObject().AddComponent<UIGuild_Button_AttendanceRewardInfo>()->Button = info;

    // Completion: the bar of the exp claimed today, then its claim.
    GameObject* completion = Placed("Completion", panel, {1, 1}, {-16, -48}, {330, 56});
    // The bar's 200 and the claim button's 120 leave 10 between them in the 330 wide holder.
    GameObject* track = Placed("ProgressBar", completion, {0, 0.5f}, {0, 0}, {200, 30});
    Fill(track, Theme::Track);
    GameObject* fill = Stretched("ProgressPrivate", track);
    Fill(fill, BarColor);
    // The rect is kept, not the object, because the bar shows its progress by the width of this
    // fill.
    publicMission->ProgressPrivate = &RectTransform::Of(*fill);
    publicMission->TMP_RatioPrivate =
        Label(Stretched("TMP_RatioPrivate", track), "Text", 16, TextAnchor::MiddleCenter);
    GameObject* claim = Placed("CompleteClaim", completion, {1, 0.5f}, {0, 0}, {120, 56});
    // This button has a text of its own for the time before the claim opens; the two markers below
    // cover it when they are shown.
    publicMission->Button_RewardPrivate =
        ButtonAt("Button_RewardPrivate", claim, {0.5f, 0.5f}, {0, 0}, {120, 56}, Theme::Slate, Text("ui_guild_complete_reward"), 15);
    GameObject* claimButton = &publicMission->Button_RewardPrivate->GameObject();
    publicMission->RewardPrivete = Marker("RewardPrivete", claimButton, Theme::PrimaryButton, "ui_achievement_receive");
    publicMission->CompletePrivate = Marker("CompletePrivate", claimButton, WaitColor, "ui_achievement_complete");

    // The rows.
    for (int i = 0; i < 5; ++i)
    {
        // Rows are 42 high and 46 apart, so 4 lie between them. The first starts at -116, below
        // the 56 high claims that end at -104; the fifth starts at -116 - 184 = -300 and ends at
        // -342, inside the panel's 364. A sixth would not fit.
        GameObject* row = Placed(("Mission" + std::to_string(i + 1)).c_str(), panel, {0.5f, 1}, {0, -116.0f - 46.0f * i},
                                 {588, 42});
        Fill(row, Theme::InnerPanel);
        auto* item = row->AddComponent<UIGuild_List_ItemMission>();
        item->MissionName = TextAt("MissionName", row, {0, 0.5f}, {12, 0}, {222, 40}, 15);
        TextAt("ExpLabel", row, {0, 0.5f}, {236, 0}, {80, 40}, 13)->SetText(Text("ui_guild_exp"));
        item->Exp = TextAt("Exp", row, {0, 0.5f}, {318, 0}, {44, 40}, 16);
        TextAt("GoldLabel", row, {0, 0.5f}, {366, 0}, {50, 40}, 13)->SetText(Text("ui_guild_coin"));
        item->Gold = TextAt("Gold", row, {0, 0.5f}, {418, 0}, {50, 40}, 16);
        // Count, the reward button and Complete fill this one box: progress, claim and done are
        // three states of the same place.
        GameObject* state = Placed("State", row, {1, 0.5f}, {-6, 0}, {104, 34});
        GameObject* count = Stretched("Count", state);
        Fill(count, Theme::Field);
        item->ClearCount = Label(count, "ClearCount", 16, TextAnchor::MiddleCenter);
        item->Count = count;
        item->Button_Reward = ButtonAt("Button_Reward", state, {0.5f, 0.5f}, {0, 0}, {104, 34}, Theme::PrimaryButton, "");
        // Reward is the button's own object, so hiding it hides the claim and also stops its taps.
        item->Reward = &item->Button_Reward->GameObject();
        Label(item->Reward.Get(), "RewardText", 15, TextAnchor::MiddleCenter)->SetText(Text("ui_achievement_receive"));
        item->Complete = Marker("Complete", state, WaitColor, "ui_achievement_complete", 15);
        // Appended in row order, so index 0 is "Mission1".
        missions->Items.emplace_back(item);
    }
    joined.MissionList = missions;
    joined.PublicMission = publicMission;
}

/// The feed: a scroll view whose content stacks the rows, and the chat input with its send button.
UIGuild_ListHistory* BuildFeed(GameObject* panel)
{
    // Builds the feed panel and returns its component, which the joined window and then the guild
    // window keep.
    auto* feed = panel->AddComponent<UIGuild_ListHistory>();
    TextAt("Title", panel, {0, 1}, {16, -8}, {300, 34}, 22)->SetText(Text("ui_guild_history"));
    // This one object is the visible area, the mask that cuts off rows outside it, and the scroll
    // view's viewport.
    GameObject* view = Placed("Feed", panel, {0.5f, 1}, {0, -48}, {568, 500});
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.25f));
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = engine::GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Anchored along the whole top edge with a size of 0, the content is as wide as the view. With
    // its pivot at the top it grows downwards, so the first row keeps its place.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto* group = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->SetSpacing(6);
    group->SetPadding({8, 8, 8, 8});
    // The group sets the width of the rows but not their height, because each row's height depends
    // on how long its message is.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(false);
    // Makes the content as tall as all its rows with their spacing. Without it the height would
    // stay 0 and there would be nothing to scroll.
    content->AddComponent<engine::ui::ContentSizeFitter>()->SetVerticalFit(engine::ui::FitMode::PreferredSize);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // The same rect that the scroll view moves, so rows put under it take part in the layout
    // above.
    feed->TargetContent = &contentRect;

    // The limit comes from the feed component's own constant, so the field and the code around it
    // can't drift apart.
    feed->Input_Chat = InputAt("Input_Chat", panel, {0, 0}, {16, 14}, {440, 52}, UIGuild_ListHistory::ChatLimit);
    GameObject* field = &feed->Input_Chat->GameObject();
    // Placed like the text area that InputAt makes: 12 from the left and 440 - 24 = 416 wide. If
    // the field's width changes, this number has to change too.
    engine::ui::Text* placeholder =
        Label(Placed("Placeholder", field, {0, 0.5f}, {12, 0}, {416, 52}), "Text", 18, TextAnchor::MiddleLeft);
    placeholder->SetColor(Theme::WithAlpha(engine::Color::White(), 0.4f));
    feed->Input_Chat->SetPlaceholder(placeholder);
    feed->Button_Send = ButtonAt("Button_Send", panel, {1, 0}, {-16, 14}, {110, 52}, Theme::PrimaryButton, Text("ui_send"));
    return feed;
}

// Builds the page of a player who is in a guild: guild panel and missions on the left, feed on the
// right. The components of the two lower panels are handed to `joined`.
void BuildJoined(GameObject& tab, UIGuild_JoinedWIndow& joined)
{
    GameObject* panel = Frame("GuildPanel", &tab, {0, 1}, {20, -76}, {640, 250});
    joined.GuildLevel = TextAt("GuildLevel", panel, {0, 1}, {20, -12}, {130, 44}, 24);
    joined.GuildName = PlayerTextAt("GuildName", panel, {0, 1}, {150, -12}, {300, 44}, 28);
    engine::ui::Button* raid =
        ButtonAt("ButtonCooperative", panel, {1, 1}, {-20, -12}, {160, 44}, Theme::PrimaryButton, Text("ui_guildraid"), 18);
    raid->GameObject().AddComponent<UI_Guild_Button_Cooperative>()->Button = raid;
    // ExpBar writes the text through a plain pointer to a pointer, so a local takes it first and
    // the field is set from that.
    engine::ui::Text* expText = nullptr;
    joined.ExpProgress = ExpBar(panel, {0, 1}, {20, -62}, {596, 24}, &expText);
    joined.GuildExp = expText;
    TextAt("NoticeTitle", panel, {0, 1}, {20, -94}, {300, 24}, 16)->SetText(Text("ui_guild_notice"));
    GameObject* noticeBox = Placed("NoticeBox", panel, {0, 1}, {20, -120}, {596, 54});
    Fill(noticeBox, Theme::Field);
    joined.GuildNotice = PlayerTextAt("GuildNotice", noticeBox, {0.5f, 0.5f}, {0, 0}, {576, 48}, 18, TextAnchor::UpperLeft);
    // The four buttons cover 20 to 160, 170 to 310, 320 to 460 and 470 to 616. The last is 6 wider
    // than the rest, so that the line ends where the exp bar does.
    joined.ButtonGuildInfo =
        ButtonAt("ButtonGuildInfo", panel, {0, 0}, {20, 14}, {140, 52}, Theme::PrimaryButton, Text("ui_guild_info"), 18);
    engine::ui::Button* shop =
        ButtonAt("ButtonGuildShop", panel, {0, 0}, {170, 14}, {140, 52}, Theme::Slate, Text("ui_guild_shop"), 18);
    shop->GameObject().AddComponent<UIGuild_Button_GuildShop>()->Button = shop;
    engine::ui::Button* donation =
        ButtonAt("ButtonDonation", panel, {0, 0}, {320, 14}, {140, 52}, Theme::Slate, Text("ui_guild_donation"), 18);
    donation->GameObject().AddComponent<UIGuild_Button_Donation>()->Button = donation;
    engine::ui::Button* request =
        ButtonAt("ButtonRequest", panel, {0, 0}, {470, 14}, {146, 52}, Theme::Slate, Text("ui_guild_request"), 18);
    request->GameObject().AddComponent<UIGuild_Button_Request>()->Button = request;

    // The guild panel ends at 76 + 250 = 326, the missions start 10 lower and end at 336 + 364 =
    // 700. The feed ends there as well, at 76 + 624, so the heights of the two columns have to be
    // changed together.
    GameObject* missions = Frame("MissionPanel", &tab, {0, 1}, {20, -336}, {640, 364});
    BuildMissions(missions, joined);
    GameObject* feed = Frame("HistoryPanel", &tab, {1, 1}, {-20, -76}, {600, 624});
    joined.HistoryList = BuildFeed(feed);
}

// Builds the page of a player without a guild: the search form, and the result list that takes its
// place.
void BuildUnJoined(GameObject& tab, UIGuild_UnJoinedWindow& window)
{
    GameObject* form = Frame("UnJoindWindow", &tab, {0.5f, 0.5f}, {0, 0}, {760, 470});
    // The page is the whole frame, its trim included.
    window.UnJoindWindow = form->Parent();
    TextAt("Title", form, {0.5f, 1}, {0, -16}, {700, 40}, 26, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_search"));
    // A limit of 0 leaves the length of the search text open, while the create popup limits the
    // guild name to 8.
    window.GuildName = InputAt("GuildName", form, {0, 1}, {40, -76}, {480, 56}, 0);
    window.NameSearchButton =
        ButtonAt("NameSearchButton", form, {1, 1}, {-40, -76}, {180, 56}, Theme::PrimaryButton, Text("ui_guild_name_search"));
    window.SearchExplanation = TextAt("SearchExplanation", form, {0, 1}, {40, -138}, {680, 30}, 16);
    // The chooser's parts are only layout; the window gets the label and both arrows and has to
    // connect them itself.
    const ChooserParts shape = ChooserAt("ShapeChooser", form, {0, 1}, {40, -190}, "PreShapeButton", "NextShapeButton");
    window.Shape = shape.label;
    window.PreShapeButton = shape.previous;
    window.NextShapeButton = shape.next;
    const ChooserParts limit = ChooserAt("LimitChooser", form, {0, 1}, {40, -250}, "PreLimitButton", "NextLimitButton");
    window.Limit = limit.label;
    window.PreLimitButton = limit.previous;
    window.NextLimitButton = limit.next;
    window.ConditionSearchButton = ButtonAt("ConditionSearchButton", form, {1, 1}, {-40, -220}, {260, 56}, Theme::PrimaryButton,
                                            Text("ui_guild_condition_search"));
    window.ButtonConfirmWaiting = ButtonAt("ButtonConfirmWaiting", form, {0.5f, 0}, {0, 30}, {320, 56}, Theme::Slate,
                                           Text("ui_guild_my_request"));

    // The results are a sibling of the form, not a child, so either can be hidden without the
    // other. Both are centred on the tab.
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

    // Both tabs are built with the window and fill the same area, so switching between them is a
    // matter of showing one and hiding the other.
    GameObject* joinedTab = Stretched("JoinedTab", &root);
    auto* joined = joinedTab->AddComponent<UIGuild_JoinedWIndow>();
    BuildJoined(*joinedTab, *joined);

    GameObject* unJoinedTab = Stretched("UnJoinedTab", &root);
    auto* unJoined = unJoinedTab->AddComponent<UIGuild_UnJoinedWindow>();
    BuildUnJoined(*unJoinedTab, *unJoined);
    // A child of the unjoined tab, so it disappears with that tab, yet it lies outside the search
    // form and stays when only the form is hidden.
    engine::ui::Button* create =
        ButtonAt("ButtonCreate", unJoinedTab, {1, 0}, {-20, 20}, {240, 56}, Theme::PrimaryButton, Text("ui_guild_create"));
    create->GameObject().AddComponent<UIGuild_Button_UnJoinedTab>()->Button = create;

    // Answers the raid screens pushed over this window.
    root.AddComponent<GuildRaidSeasonChecker>();
    auto* window = root.AddComponent<UIGuild_Window>();
    window->JoinedTab = joinedTab;
    window->UnJoinedTab = unJoinedTab;
    window->JoinedWindow = joined;
    window->UnJoinedWindow = unJoined;
    // Copied from the joined window, which gets it in BuildJoined. Moved above that call, this
    // line would copy an empty reference.
    window->HistoryList = joined->HistoryList;

    BackButton(root);
}

// The create popup -----------------------------------------------------------------------------

void BuildCreate(GameObject& root)
{
    // Builds the popup that founds a guild: three text fields with hints, the two join conditions,
    // and a button that carries the gold cost.
    GameObject* frame = GuildDialog(root, {800, 640}, "ui_guild_create").first;
    auto* popup = root.AddComponent<UIGuild_Create>();
    popup->CloseButton = ui_template::CloseButton(frame);
    // The running height of the next line. The field helper below captures it by reference and
    // lowers it on each call, so the order of the calls is the order on screen.
    float y = -84;
    auto field = [&](const char* name, const char* hint, engine::Ref<engine::ui::InputField>& input,
                     engine::Ref<engine::ui::Text>& expl, int limit) {
        input = InputAt(name, frame, {0, 1}, {40, y}, {720, 52}, limit);
        // The hint starts 54 below the field's top, 2 under its 52 high box, and ends at 80. With
        // a step of 96 that leaves 16 before the next field.
        expl = TextAt(hint, frame, {0, 1}, {40, y - 54}, {720, 26}, 15);
        y -= 96;
    };
    // The three fields start at -84, -180 and -276, which leaves `y` at -372 for the choosers. A
    // fourth field would push the choosers down without further changes.
    field("GuildName", "GuildNameNoticeExpl", popup->GuildName, popup->GuildNameNoticeExpl, 8);
    field("GuildIntroduction", "GuildIntroductionExpl", popup->GuildIntroduction, popup->GuildIntroductionExpl, 20);
    field("GuildNotice", "GuildNoticeExpl", popup->GuildNotice, popup->GuildNoticeExpl, 30);
    const ChooserParts shape = ChooserAt("ShapeChooser", frame, {0, 1}, {40, y}, "PreShapeButton", "NextShapeButton");
    popup->Shape = shape.label;
    popup->PreShapeButton = shape.previous;
    popup->NextShapeButton = shape.next;
    // Anchored to the right edge, on the same height as the shape chooser. In the 800 wide frame
    // they cover 40 to 370 and 430 to 760.
    const ChooserParts limit = ChooserAt("LimitChooser", frame, {1, 1}, {-40, y}, "PreLimitButton", "NextLimitButton");
    popup->Limit = limit.label;
    popup->PreLimitButton = limit.previous;
    popup->NextLimitButton = limit.next;

    GameObject* create = Placed("CreateButton", frame, {0.5f, 0}, {0, 28}, {360, 64});
    // Built by hand instead of with ButtonAt, which returns only the button: the popup also keeps
    // the face, and the label has to leave room for the cost box. The label ends at 230, the box
    // starts at 360 - 16 - 110 = 234.
    popup->CreateButtonBack = ui_template::ButtonFace(create, Theme::PrimaryButton);
    popup->CreateButton = create->AddComponent<engine::ui::Button>();
    TextAt("Label", create, {0, 0.5f}, {20, 0}, {210, 64}, 22)->SetText(Text("ui_guild_create"));
    GameObject* cost = Placed("Cost", create, {1, 0.5f}, {-16, 0}, {110, 44});
    Fill(cost, Theme::Field);
    popup->CreateGoldCost = TextAt("CreateGoldCost", cost, {0.5f, 0.5f}, {0, 0}, {100, 44}, 22, TextAnchor::MiddleCenter);
}

// The info popup -------------------------------------------------------------------------------

void BuildSetting(GameObject* parent, UIGuild_InfoWindow& info)
{
    // Stands 110 above the bottom, so it leaves the lower line of rank buttons free, which ends at
    // 24 + 56 = 80. The button that opens the setting is in that line.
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
        ButtonAt("ButtonSaveSetting", editor, {0.5f, 0}, {0, 16}, {200, 52}, Theme::PrimaryButton, Text("ui_save"));
    // Takes over the holder that BuildInfo has already stored in `info`, so this function must run
    // after the rank buttons are made.
    setting->ModifySetting = info.ModifySetting;
    info.InfoSetting = setting;
}

// Builds the popup for one guild: its details on the left, members or applicants on the right,
// rank buttons below the lists. The parts for every rank are built, and they overlap where they
// exclude each other.
void BuildInfo(GameObject& root)
{
    GameObject* frame = GuildDialog(root, {1180, 660}, "ui_guild_info").first;
    auto* info = root.AddComponent<UIGuild_InfoWindow>();
    info->ButtonClose = ui_template::CloseButton(frame);
    // Everything except the title and the close button is under this object, so hiding it still
    // leaves a frame that can be closed.
    GameObject* main = Stretched("MainWindow", frame);
    info->MainWindow = main;

    // The guild, on the left.
    GameObject* left = Placed("GuildInfo", main, {0, 1}, {24, -80}, {560, 560});
    Fill(left, Theme::InnerPanel);
    GameObject* portrait = Placed("OwnerPortrait", left, {0, 1}, {16, -16}, {112, 112});
    Fill(portrait, Theme::Field);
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
    Fill(introBox, Theme::Field);
    info->GuildIntroduction =
        PlayerTextAt("GuildIntroduction", introBox, {0.5f, 0.5f}, {0, 0}, {508, 70}, 18, TextAnchor::UpperLeft);
    TextAt("NoticeTitle", left, {0, 1}, {16, -346}, {300, 28}, 16)->SetText(Text("ui_guild_notice"));
    GameObject* noticeBox = Placed("NoticeBox", left, {0, 1}, {16, -376}, {528, 80});
    Fill(noticeBox, Theme::Field);
    info->GuildNotice = PlayerTextAt("GuildNotice", noticeBox, {0.5f, 0.5f}, {0, 0}, {508, 70}, 18, TextAnchor::UpperLeft);
    // The owner's text buttons.
    GameObject* ownerTools = Placed("ModifyGuildSetting", left, {0.5f, 0}, {0, 16}, {528, 52});
    info->ModifyGuildSetting = ownerTools;
    // The arrows bind before the ampersand, so this is the address of the button's object. The
    // button itself is fetched back from that object below, because the popup keeps both.
    info->ModifyMessage = &ButtonAt("ModifyMessage", ownerTools, {0, 0.5f}, {0, 0}, {260, 52}, Theme::Slate,
                                    Text("ui_change_guild_message"), 18)
                               ->GameObject();
    info->ButtonModifyMessage = info->ModifyMessage->GetComponent<engine::ui::Button>();
    info->ModifyNotice = &ButtonAt("ModifyNotice", ownerTools, {1, 0.5f}, {0, 0}, {260, 52}, Theme::Slate,
                                   Text("ui_change_guild_notice"), 18)
                              ->GameObject();
    info->ButtonModifyNotice = info->ModifyNotice->GetComponent<engine::ui::Button>();

    // The members or the applicants, on the right.
    GameObject* right = Placed("Lists", main, {1, 1}, {-24, -80}, {560, 380});
    Fill(right, Theme::InnerPanel);
    // The member page and the applicant page both fill the right panel. What belongs to one page
    // is its child; what must outlast a page change is a child of `right`.
    GameObject* members = Stretched("GuildMember", right);
    TextAt("Title", members, {0.5f, 1}, {0, -10}, {520, 36}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_member"));
    info->GuildMember = members;
    info->MemberList = ui_template::VerticalListView<UIGuild_ListMember>(
        "MemberList", members, {0.5f, 1}, {0, -52}, {450, 318}, UIGuild_List_ItemMember::SlotTemplate, 4);
    // The member page's tab, over both pages.
    info->ButtonGuildMember =
        ButtonAt("ButtonGuildMember", right, {1, 1}, {-10, -10}, {140, 40}, Theme::Slate, Text("ui_guild_member"), 18);
    GameObject* waiting = Stretched("WaitingConfirm", right);
    TextAt("Title", waiting, {0.5f, 1}, {0, -10}, {520, 36}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_waiting_list"));
    // Takes 16 to 68 from the bottom. The applicant list above is therefore 250 high and ends at
    // 302 of 380, while the member list, with no button below it, can use 318.
    info->ButtonAllReject =
        ButtonAt("ButtonAllReject", waiting, {0.5f, 0}, {0, 16}, {240, 52}, Theme::DangerButton, Text("ui_guild_all_reject"), 18);
    info->WaitingList = ui_template::VerticalListView<UIGuild_ListWaiting>(
        "WaitingList", waiting, {0.5f, 1}, {0, -52}, {450, 250}, UIGuild_List_ItemWaiting::SlotTemplate, 3);
    // The count belongs to the list component, not to the popup, so the list has to be created
    // first.
    info->WaitingList->WaitingCount = TextAt("WaitingCount", waiting, {0, 0}, {16, 26}, {140, 32}, 18);
    info->WaitingConfirm = waiting;
    // A child of `right` with a holder of its own, so it is shown and hidden separately from the
    // applicant page it leads back from.
    GameObject* waitingBack = Placed("WaitingConfirmCancel", right, {0, 1}, {10, -10}, {60, 40});
    info->ButtonWaitingConfirmCancel = ButtonAt("ButtonWaitingConfirmCancel", waitingBack, {0.5f, 0.5f}, {0, 0}, {60, 40},
                                                Theme::Slate, "<");
    info->WaitingConfirmCancel = waitingBack;

    // The rank's buttons, under the lists.
    GameObject* bar = Placed("Buttons", main, {1, 0}, {-24, 24}, {560, 160});
    // Like the helper in BuildMemberSetting, but the holder too leaves through a reference, so a
    // single call sets both of the popup's fields.
    auto holder = [&](const char* name, Vector2 anchor, Vector2 position, engine::Color color, const char* key,
                      engine::Ref<engine::GameObject>& slot, engine::Ref<engine::ui::Button>& button,
                      const char* buttonName) {
        GameObject* o = Placed(name, bar, anchor, position, {270, 56});
        button = ButtonAt(buttonName, o, {0.5f, 0.5f}, {0, 0}, {270, 56}, color, Text(key), 20);
        slot = o;
    };
    holder("ConfirmWaiting", {0, 1}, {0, 0}, Theme::Slate, "ui_guild_waiting_list", info->ConfirmWaiting,
           info->ButtonWaitingConfirm, "ButtonWaitingConfirm");
    holder("ModifySetting", {0, 0}, {0, 0}, Theme::Slate, "ui_guild_setting", info->ModifySetting,
           info->ButtonModiySetting, "ButtonModiySetting");
    // DeleteGuild, SecessionGuild, ApplyJoin and CancelJoin share the lower right corner. They
    // suit different viewers: an owner, a member, a stranger and an applicant, so one at a time is
    // enough.
    holder("DeleteGuild", {1, 0}, {0, 0}, Theme::DangerButton, "ui_guild_dissolution", info->DeleteGuild,
           info->ButtonDeleteGuild, "ButtonDeleteGuild");
    holder("SecessionGuild", {1, 0}, {0, 0}, Theme::DangerButton, "ui_guild_secession", info->SecessionGuild,
           info->ButtonSecessionGuild, "ButtonSecessionGuild");
    holder("ApplyJoin", {1, 0}, {0, 0}, Theme::PrimaryButton, "ui_request_join", info->ApplyJoin, info->ButtonApplyJoin,
           "ButtonApplyJoin");
    holder("CancelJoin", {1, 0}, {0, 0}, Theme::Slate, "ui_cancel_guild", info->CancelJoin, info->ButtonCancelJoin,
           "ButtonCancelJoin");
    BuildSetting(main, *info);
    // The panel is built last and handed to the member list, whose rows hold the manage buttons.
    // As a child of `main` it also disappears with the main window.
    info->MemberList->MemberSetting = BuildMemberSetting(main);
}

// The notice and introduction popup ------------------------------------------------------------

void BuildChange(GameObject& root)
{
    // Calls DialogFrame directly, since GuildDialog sets a fixed title and doesn't return it. This
    // popup keeps the title and the guide text because it serves both the notice and the
    // introduction.
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {680, 400});
    auto* popup = root.AddComponent<UIGuild_Popup_Change>();
    popup->Title = title;
    // The guide's box is the text's parent, so that is what gets moved: up to the top of the
    // frame, which clears the middle for the input.
    RectTransform& guide = RectTransform::Of(*text->GameObject().Parent());
    guide.SetAnchors({0.5f, 1}, {0.5f, 1});
    guide.SetAnchoredPosition({0, -110});
    guide.SetSizeDelta({600, 60});
    text->SetFontSize(20);
    popup->Text = text;
    popup->Input = InputAt("Input", frame, {0.5f, 0.5f}, {0, -30}, {600, 56}, UIGuild_Popup_Change::MessageLimit);
    popup->ButtonCancel = ButtonAt("ButtonCancel", frame, {0.5f, 0}, {-130, 28}, {220, 56}, Theme::Slate, Text("ui_cancel"));
    popup->ButtonChange = ButtonAt("ButtonChange", frame, {0.5f, 0}, {130, 28}, {220, 56}, Theme::PrimaryButton, Text("ui_ok"));
}

} // namespace

// Hands over the builders as functions, paired with their names. A template has to be registered
// before it is first instantiated, so this belongs in the start-up, ahead of the first guild
// screen.
void RegisterGuildTemplates()
{
    RegisterGuildRaidTemplates();
    engine::Templates::Register(RowTemplate, BuildSearchRow);
    engine::Templates::Register(UIGuild_List_ItemMember::SlotTemplate, BuildMemberRow);
    engine::Templates::Register(UIGuild_List_ItemWaiting::SlotTemplate, BuildWaitingRow);
    engine::Templates::Register(UIGuild_List_ItemHistory::SlotTemplate, BuildHistoryRow);
    // Screens and popups are registered under "UI/" plus their name, rows under their SlotTemplate
    // as it stands. The std::string is needed because two character pointers can't be joined with
    // a plus.
    engine::Templates::Register("UI/" + std::string(UIGuild_Donation::PopupName), BuildDonation);
    engine::Templates::Register(UIGuildRequest_List_Item::SlotTemplate, BuildRequestItem);
    engine::Templates::Register("UI/" + std::string(UIGuild_Window::RequestWindowName), BuildRequest);
    engine::Templates::Register("UI/" + std::string(UIUseGuildCoin_Popup::PopupName), BuildUseGuildCoin);
    engine::Templates::Register("UI/" + std::string(UIGuild_Window::WindowName), BuildGuildWindow);
    engine::Templates::Register("UI/" + std::string(UIGuild_Create::PopupName), BuildCreate);
    engine::Templates::Register("UI/" + std::string(UIGuild_InfoWindow::PopupName), BuildInfo);
    engine::Templates::Register("UI/" + std::string(UIGuild_Popup_Change::PopupName), BuildChange);
    RegisterRaidRewardTemplates();
}
