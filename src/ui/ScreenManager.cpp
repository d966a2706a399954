/*
 * Reads the application's width and height afresh on every call.
 */
#include "ui/ScreenManager.h"

#include "engine/Application.h"

ScreenManager::ScreenSize ScreenManager::CurrentScreen()
{
    return {engine::Application::ScreenWidth(), engine::Application::ScreenHeight()};
}
