/*
 * Start does all the setup once: it copies the loaded asset under this object, hands the copy's
 * component to the window, then positions and hides it.
 */
#include "shop/UIGacha_Production.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "resources/ResourceLoad.h"
#include "shop/Gacha.h"
#include "shop/UIGacha.h"

void UIGacha_Production::Start()
{
    const auto asset = ResourceLoad::GetUIResource(ProductionName);
    if (!asset)
        return;
    engine::GameObject* copy = asset->Instantiate(&GameObject());
    if (copy == nullptr)
        return;
    auto* gacha = copy->GetComponent<Gacha>();
    if (gacha == nullptr)
        return;
    // The window is optional; without it the copy is still configured, placed and hidden.
    if (auto* window = Window.Get())
        window->SetGachaProduction(gacha);
    gacha->SetChildrenInfo(ButtonSkip.Get(), Skip.Get());
    copy->Transform().SetLocalPosition({0, 0, 0});
    copy->Transform().SetLocalScale({100, 100, 1});
    copy->SetAsFirstSibling();
    copy->SetActive(false);
}
