/*
 * Looks up UI objects by name through three ResourceLoad functions and checks which names lead to
 * a template and which are refused. The fixture fills the static template registry with four
 * paths. A table-driven test then runs twelve names against it, comparing the template found and
 * the number of error lines logged.
 */
#include "resources/ResourceLoad.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"

namespace
{

class ResourceLoadUITest : public engine::testing::EngineTest
{
protected:
    ResourceLoadUITest()
    {
        // The registry is static, so it is emptied before and after to keep templates of other
        // tests out of these lookups.
        engine::Templates::Clear();
        for (const char* name :
             {"UI/UIWorld", "UI/UIAbnormal state", "UI/SubUI/UIPopDialog", "UI/CommonUI/UIRewardSlot"})
            engine::Templates::Register(name, [](engine::GameObject&) {});
    }
    ~ResourceLoadUITest() override { engine::Templates::Clear(); }
};

TEST_F(ResourceLoadUITest, NamesAreCheckedBeforeTheyReachATemplatePath)
{
    using Lookup = std::function<ResourceLoad::ObjectPtr(std::string_view)>;
    struct Case
    {
        const char* what;
        Lookup lookup;
        std::string name;
        std::optional<std::string> found;
    };
    const Lookup ui = ResourceLoad::GetUI;
    const Lookup sub = ResourceLoad::GetSubUI;
    const Lookup common = ResourceLoad::GetCommonUI;
    // Joined to "UI/", the name "SubUI/UIPopDialog" would spell a registered path, so its miss has
    // to come from the check of the name.
    const std::vector<Case> cases = {
        {"window", ui, "UIWorld", "UI/UIWorld"},
        {"a blank in the name", ui, "UIAbnormal state", "UI/UIAbnormal state"},
        {"dialog", sub, "UIPopDialog", "UI/SubUI/UIPopDialog"},
        {"widget", common, "UIRewardSlot", "UI/CommonUI/UIRewardSlot"},
        {"missing", ui, "UIShop_01", std::nullopt},
        {"a dialog is no window", ui, "UIPopDialog", std::nullopt},
        {"empty", ui, "", std::nullopt},
        {"a folder", ui, "SubUI/UIPopDialog", std::nullopt},
        {"climbing out", sub, "../UIWorld", std::nullopt},
        {"back slashes", common, "..\\UIWorld", std::nullopt},
        {"dots", ui, "..", std::nullopt},
        {"a line break", ui, "UIWorld\n", std::nullopt},
    };
    for (const Case& c : cases)
    {
        // Restricts the error count below to this one lookup.
        log.Clear();
        const ResourceLoad::ObjectPtr object = c.lookup(c.name);
        EXPECT_EQ(object ? std::optional<std::string>(object->TemplateName()) : std::nullopt, c.found) << c.what;
        EXPECT_EQ(log.Count("ResourceLoad:", engine::LogType::Error), c.found ? 0u : 1u) << c.what;
    }
}

} // namespace
