#pragma once
// Test support for the screenshot tests of the missions folder.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "resources/testing/BuiltBundles.h"

namespace mission_testing
{

/// The built pack's bundles and pictures for the fixture tables' resource folder, while alive.
inline std::unique_ptr<boot_testing::BuiltPictures> PackPictures()
{
    return std::make_unique<boot_testing::BuiltPictures>(std::filesystem::temp_directory_path() /
                                                         ("gc_model_test_" + std::to_string(::getpid())));
}

/// A screenshot fixture over the pack's pictures that opens screen templates under its screen
/// and hands them the player model.
template <class Base> class PackScreens : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        pictures = PackPictures();
    }
    void Send(MessageID id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        this->RunFrames(3, 0.05);
    }
    /// The template "UI/<name>" under the screen, after the model reached it.
    engine::GameObject* Open(const std::string& name)
    {
        engine::GameObject* o = engine::Templates::Instantiate("UI/" + name, this->screen);
        Send(MessageID::Call_Info_EventUserData);
        return o;
    }

    std::unique_ptr<boot_testing::BuiltPictures> pictures;
};

} // namespace mission_testing
