// The first-purchase offer popup and its content cell.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplateParts.h"
#include "shop/ShopTemplates.h"
#include "shop/UIFirstPurchase.h"
#include "ui/PopupTemplateParts.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UITemplateParts.h"
#include "ui/UIString.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;
using namespace heroine_template;

constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";
constexpr engine::Color OfferColor = engine::Color::FromBytes(120, 40, 70);
constexpr engine::Color RibbonColor = engine::Color::FromBytes(200, 70, 90);

// One content cell: a reward cell of 104 by 104.
void BuildOfferItem(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({104, 104});
    GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, &root);
    auto* item = root.AddComponent<UIFirstPurchase_Item>();
    if (cell != nullptr)
    {
        cell->SetName("Slot");
        RectTransform::Of(*cell).SetAnchoredPosition({0, 0});
        item->Slot = cell->GetComponent<UICommonRewardSlot>();
    }
}

// The offer: a ribbon with the discount, the contents in one row, the countdown, the price on
// the buy button and the keeper's line; the opening clip brings the contents and then the line.
void BuildOffer(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, engine::Color(0, 0, 0, 0.75f), true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {960, 540});
    Fill(Placed("Banner", frame, {0.5f, 1}, {0, -70}, {920, 120}), OfferColor);
    auto* offer = root.AddComponent<UIFirstPurchase>();
    TextAt("Title", frame, {0.5f, 1}, {0, -50}, {800, 44}, 32, TextAnchor::MiddleCenter)
        ->SetText(Text("special_gift_box_title"));
    GameObject* ribbon = Placed("Ribbon", frame, {0, 1}, {130, -120}, {220, 44});
    Fill(ribbon, RibbonColor);
    offer->TMP_Discount = Label(ribbon, "TMP_Discount", 22, TextAnchor::MiddleCenter);
    GameObject* list = Placed("PareList", frame, {0.5f, 0.5f}, {0, 10}, {900, 120});
    auto* row = list->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(12.0f);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    offer->PareList = list;
    offer->TMP_Time = TextAt("TMP_Time", frame, {0.5f, 0}, {0, 150}, {600, 36}, 24, TextAnchor::MiddleCenter);
    GameObject* buy = Placed("Button_Buy", frame, {0.5f, 0}, {0, 70}, {300, 72});
    Fill(buy, GoldColor, true);
    offer->TMP_Cost = Label(buy, "TMP_Cost", 28, TextAnchor::MiddleCenter);
    offer->Button_Buy = buy->AddComponent<engine::ui::Button>();
    // The line's object is named by its text key.
    engine::ui::Text* line =
        TextAt("special_gift_box_dialog", frame, {0, 0}, {220, 150}, {380, 60}, 18, TextAnchor::MiddleLeft);
    offer->DialogText = line->GameObject().AddComponent<UIString>();
    GameObject* close = Placed("CloseButton", frame, {1, 1}, {-8, -8}, {48, 48});
    Fill(close, SlateColor, true);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
    auto* animator = frame->AddComponent<engine::skeleton::Animator>();
    animator->AddState("Open", engine::skeleton::AnimationClip{"Open", 0.6f, false,
                                                               {engine::skeleton::ClipEvent{0.2f, "ShowItems"},
                                                                engine::skeleton::ClipEvent{0.4f, "ShowDialog"}}});
    animator->SetUnscaledTime(true);
    BindUIAnimationEvents(*animator);
    offer->Animator = animator;
}

} // namespace

namespace shop_templates
{
void RegisterOfferTemplates()
{
    engine::Templates::Register("UI/UIPopup_FirstPurchase", BuildOffer);
    engine::Templates::Register(UIFirstPurchase::ItemTemplate, BuildOfferItem);
}
} // namespace shop_templates
