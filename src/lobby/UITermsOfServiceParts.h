#pragma once
// What the terms popup's two page buttons share.

#include <string>

#include "engine/Application.h"

namespace terms_of_service
{

inline void OpenPage(const std::string& url)
{
    if (!url.empty())
        engine::Application::OpenURL(url);
}

} // namespace terms_of_service
