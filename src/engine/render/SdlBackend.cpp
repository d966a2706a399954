#include "engine/render/SdlBackend.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ImageStore.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlCalls.h"

namespace engine
{

namespace
{

// A font shipped with the game's resources wins over the system's, so that a build can fix
// its look; the system font is Debian's Noto CJK, which covers Hangul, kana and Han.
constexpr std::string_view ResourceFont = "Fonts/NotoSansCJK-Regular";
constexpr const char* SystemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

uint8_t ToByte(float channel)
{
    return static_cast<uint8_t>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
}

void SetDrawColor(SDL_Renderer* renderer, Color c)
{
    SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

struct Decoded
{
    char32_t code;
    size_t length;
};

// One code point of UTF-8 at `pos`; a malformed byte reads as U+FFFD, one byte long.
Decoded DecodeUtf8(std::string_view s, size_t pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return {lead, 1};
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || pos + length > s.size())
        return {U'\uFFFD', 1};
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
    {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return {U'\uFFFD', 1};
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    return {code, length};
}

// Turns RGBA32 pixels into their luminance, keeping alpha.
void ToGray(SDL_Surface& surface)
{
    if (SDL_MUSTLOCK(&surface))
        SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y)
    {
        auto* p = static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x, p += 4)
        {
            const int l = (299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000;
            p[0] = p[1] = p[2] = static_cast<uint8_t>(l);
        }
    }
    if (SDL_MUSTLOCK(&surface))
        SDL_UnlockSurface(&surface);
}

std::optional<Key> MapKey(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_t: return Key::T;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_a: return Key::A;
    case SDLK_q: return Key::Q;
    case SDLK_w: return Key::W;
    case SDLK_e: return Key::E;
    case SDLK_r: return Key::R;
    default:
        // The digit row; the keypad's digits stay unmapped, as developer keys use the row.
        if (code >= SDLK_0 && code <= SDLK_9)
            return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
        return std::nullopt;
    }
}

} // namespace

size_t SdlBackend::TextKeyHash::operator()(const TextKey& key) const
{
    size_t h = std::hash<std::string>()(key.text);
    for (size_t part : {std::hash<std::string>()(key.font), static_cast<size_t>(key.size), static_cast<size_t>(key.bold),
                        static_cast<size_t>(key.wrapWidth), static_cast<size_t>(key.align)})
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options)
{
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Open(options))
        return nullptr;
    return backend;
}

bool SdlBackend::Open(const SdlBackendOptions& options)
{
    // SDL and its image and font libraries are loaded now, by the first run that draws.
    std::string missing;
    for (const sdl::SdlLibrary library : {sdl::SdlLibrary::Sdl, sdl::SdlLibrary::Image, sdl::SdlLibrary::Ttf})
        if (!sdl::SdlLibraries::Load(library, missing))
        {
            Log::Warning("SDL backend: " + missing);
            return false;
        }
    _picturesOnly = options.picturesOnly;
    // Touches are read as finger events; the mouse events SDL synthesises from them are
    // skipped in PollEvents, and mouse clicks must not come back as touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A normal-priority hint yields to an SDL_VIDEODRIVER environment variable, so CI can
    // still pick "offscreen". The driver is chosen at initialisation; the hint is dropped right
    // after so that a later windowed backend in the same process is not affected.
    if (options.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const int videoStatus = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (options.offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (videoStatus != 0)
    {
        Log::Warning(std::string("SDL video could not start: ") + SDL_GetError());
        return false;
    }
    _videoInitialised = true;

    const Uint32 windowFlags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, windowFlags);
    if (_window == nullptr)
    {
        Log::Warning(std::string("SDL could not open a window: ") + SDL_GetError());
        return false;
    }

    // Offscreen frames use the software renderer so that screenshots are the same on every
    // machine; a window tries the accelerated renderer first. No vsync: the client paces
    // its frames itself.
    std::vector<Uint32> attempts;
    if (!options.offscreen)
        attempts.push_back(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    attempts.push_back(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    attempts.push_back(SDL_RENDERER_SOFTWARE);
    for (Uint32 flags : attempts)
        if ((_renderer = SDL_CreateRenderer(_window, -1, flags)) != nullptr)
            break;
    if (_renderer == nullptr)
    {
        Log::Warning(std::string("SDL could not create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (SDL_GetRendererOutputSize(_renderer, &_width, &_height) != 0)
    {
        _width = options.width;
        _height = options.height;
    }
    _outputWidth = _width;
    _outputHeight = _height;

    if (SDL_RenderTargetSupported(_renderer))
    {
        _drawTarget = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
        _finishedTarget =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    }
    if (_drawTarget == nullptr || _finishedTarget == nullptr)
    {
        // Without targets frames go straight to the window and are read back before present.
        SDL_DestroyTexture(_drawTarget);
        SDL_DestroyTexture(_finishedTarget);
        _drawTarget = _finishedTarget = nullptr;
        Log::Info("SDL renderer has no render targets; screenshots read the window back each frame");
    }
    else
    {
        // The finished frame replaces the window's content; it must not blend with it.
        SDL_SetTextureBlendMode(_drawTarget, SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(_finishedTarget, SDL_BLENDMODE_NONE);
    }

    _ttfInitialised = TTF_Init() == 0;
    if (!_ttfInitialised)
        Log::Warning(std::string("SDL_ttf could not start, text will not be drawn: ") + TTF_GetError());
    _imgInitialised = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    if (!_imgInitialised)
        Log::Warning(std::string("SDL_image has no PNG support: ") + IMG_GetError());

    if (std::error_code error; std::filesystem::is_regular_file(SystemFont, error))
        _fallbackFontPath = SystemFont;
    if (std::optional<std::filesystem::path> own = Resources::Resolve(ResourceFont))
        _fontPath = *own;
    else if (!_fallbackFontPath.empty())
        _fontPath = _fallbackFontPath;
    else
        Log::Warning("no CJK font found (install fonts-noto-cjk); text will not be drawn");
    return true;
}

SdlBackend::~SdlBackend()
{
    EvictText(true);
    for (auto* images : {&_images, &_grayImages})
        for (auto& [name, texture] : *images)
            if (texture != nullptr)
                SDL_DestroyTexture(texture);
    for (auto& [key, font] : _fonts)
        if (font != nullptr)
            TTF_CloseFont(font);
    for (auto& [name, video] : _videoFrames)
        SDL_DestroyTexture(video.texture);
    SDL_FreeSurface(_finishedCopy);
    if (_drawTarget != nullptr)
        SDL_DestroyTexture(_drawTarget);
    if (_finishedTarget != nullptr)
        SDL_DestroyTexture(_finishedTarget);
    if (_renderer != nullptr)
        SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    if (_ttfInitialised)
        TTF_Quit();
    if (_imgInitialised)
        IMG_Quit();
    if (_videoInitialised)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Release SDL's remaining global state once nothing of it is in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

Vector2 SdlBackend::ScreenSize() const
{
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

Vector2 SdlBackend::NativeScreenSize() const
{
    return {static_cast<float>(_outputWidth), static_cast<float>(_outputHeight)};
}

void SdlBackend::SetRenderSize(int width, int height, bool fullScreen)
{
    (void)fullScreen; // a desktop window stays a window
    if (width <= 0 || height <= 0 || (width == _width && height == _height))
        return;
    if (_drawTarget == nullptr || _inFrame)
    {
        Log::Warning("SDL render size stays " + std::to_string(_width) + "x" + std::to_string(_height) +
                     (_inFrame ? ": asked for during a frame" : ": the renderer has no render targets"));
        return;
    }
    SDL_Texture* draw = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* finished =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (draw == nullptr || finished == nullptr)
    {
        Log::Warning(std::string("SDL render size could not change: ") + SDL_GetError());
        SDL_DestroyTexture(draw);
        SDL_DestroyTexture(finished);
        return;
    }
    SDL_SetTextureBlendMode(draw, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(finished, SDL_BLENDMODE_NONE);
    SDL_DestroyTexture(_drawTarget);
    SDL_DestroyTexture(_finishedTarget);
    _drawTarget = draw;
    _finishedTarget = finished;
    _width = width;
    _height = height;
    // The old frame had the old size; there is no finished frame of the new one yet.
    _hasFinishedFrame = false;
}

void SdlBackend::SetKeepAwake(bool keepAwake)
{
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string SdlBackend::RendererName() const
{
    SDL_RendererInfo info{};
    if (_renderer == nullptr || SDL_GetRendererInfo(_renderer, &info) != 0)
        return {};
    return info.name;
}

// The engine's screen has its origin at the lower left and y up; SDL's at the upper left
// and y down. Edges are rounded rather than position and size, so that rectangles which
// touch in engine space also touch on screen.
SdlBackend::SdlRect SdlBackend::ToSdl(const Rect& rect) const
{
    const long left = std::lround(rect.x);
    const long right = std::lround(rect.x + rect.width);
    const long top = std::lround(static_cast<float>(_height) - (rect.y + rect.height));
    const long bottom = std::lround(static_cast<float>(_height) - rect.y);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// SDL reports the pixel a pointer is on; the engine gets that pixel's centre.
// Window pixels are scaled to frame pixels when the frames are drawn smaller than the window.
Vector2 SdlBackend::ToScreen(float sdlX, float sdlY) const
{
    const float sx = _outputWidth > 0 ? static_cast<float>(_width) / static_cast<float>(_outputWidth) : 1.0f;
    const float sy = _outputHeight > 0 ? static_cast<float>(_height) / static_cast<float>(_outputHeight) : 1.0f;
    return {(sdlX + 0.5f) * sx, static_cast<float>(_height) - (sdlY + 0.5f) * sy};
}

bool SdlBackend::PollEvents(Engine& engine)
{
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                open = false;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine.SetApplicationFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine.SetApplicationFocus(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Input::PushPointerDown(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            else
                Input::PushPointerUp(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::PushPointerMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Every finger is a touch; the first finger down also drives the engine's one
            // pointer until it lifts.
            const int64_t finger = static_cast<int64_t>(event.tfinger.fingerId);
            // Finger positions are fractions of the window.
            const Vector2 p = ToScreen(event.tfinger.x * static_cast<float>(_outputWidth) - 0.5f,
                                       event.tfinger.y * static_cast<float>(_outputHeight) - 0.5f);
            if (event.type == SDL_FINGERDOWN)
                Input::PushTouchDown(finger, p);
            else if (event.type == SDL_FINGERMOTION)
                Input::PushTouchMove(finger, p);
            else
                Input::PushTouchUp(finger, p);
            if (event.type == SDL_FINGERDOWN && _activeFinger < 0)
                _activeFinger = finger;
            if (finger != _activeFinger)
                break;
            if (event.type == SDL_FINGERDOWN)
                Input::PushPointerDown(p);
            else if (event.type == SDL_FINGERMOTION)
                Input::PushPointerMove(p);
            else
            {
                Input::PushPointerUp(p);
                _activeFinger = -1;
            }
            break;
        }
        case SDL_MULTIGESTURE:
            // Pinching and turning with two fingers, summed for the lobby; the fingers
            // themselves are touches above.
            Input::PushMultiGesture(event.mgesture.dDist, event.mgesture.dTheta);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat in text fields through SDL_TEXTINPUT; game keys act once.
            if (event.key.repeat != 0)
                break;
            if (std::optional<Key> key = MapKey(event.key.keysym.sym))
            {
                if (event.type == SDL_KEYDOWN)
                    Input::PushKeyDown(*key);
                else
                    Input::PushKeyUp(*key);
            }
            break;
        case SDL_TEXTINPUT:
            Input::PushText(event.text.text);
            break;
        default:
            break;
        }
    }
    return open;
}

void SdlBackend::BeginFrame(Color clear)
{
    // A frame nobody sees is neither cleared nor presented: the last drawn one stays the
    // finished frame.
    _drawing = DrawsFrames();
    if (!_drawing)
        return;
    ++_frame;
    _inFrame = true;
    _clips.clear();
    if (_drawTarget != nullptr)
        SDL_SetRenderTarget(_renderer, _drawTarget);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SetDrawColor(_renderer, clear);
    SDL_RenderClear(_renderer);
}

void SdlBackend::FillRect(const Rect& rect, Color color)
{
    const SdlRect r = ToSdl(rect);
    const SDL_Rect sdl{r.x, r.y, r.w, r.h};
    if (IsEmpty(sdl) || (!_clips.empty() && (_clips.back().w <= 0 || _clips.back().h <= 0)))
        return;
    SetDrawColor(_renderer, color);
    SDL_RenderFillRect(_renderer, &sdl);
}

SDL_Texture* SdlBackend::Image(std::string_view image, bool grayscale)
{
    const std::string name(image);
    auto& cache = grayscale ? _grayImages : _images;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    // The coloured lookup reports a missing or broken image; its gray copy is made only
    // when that succeeded, so nothing is reported twice.
    if (grayscale && Image(image, false) == nullptr)
    {
        cache.emplace(name, nullptr);
        return nullptr;
    }
    SDL_Texture* texture = nullptr;
    std::optional<std::filesystem::path> file = Resources::Resolve(name);
    // A bundle's sprite is no file of the resource folder: its data is in the image store.
    const ImageStore::Bytes stored = file ? nullptr : ImageStore::Find(name);
    if (file || stored)
    {
        SDL_Surface* surface =
            file ? IMG_Load(file->c_str())
                 : IMG_Load_RW(SDL_RWFromConstMem(stored->data(), static_cast<int>(stored->size())), 1);
        if (surface != nullptr && grayscale)
        {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface);
            surface = rgba;
            if (surface != nullptr)
                ToGray(*surface);
        }
        if (surface != nullptr)
        {
            texture = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
            if (texture != nullptr)
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        if (texture == nullptr)
            Log::Warning("image " + name + " could not be loaded (" + IMG_GetError() + "); drawing a placeholder");
    }
    else
    {
        Log::Warning("image " + name + " not found; drawing a placeholder");
    }
    // A missing image is remembered too, so that it is looked for and reported once.
    cache.emplace(name, texture);
    return texture;
}

void SdlBackend::DrawImage(const Rect& rect, std::string_view image, Color tint, bool grayscale)
{
    CopyImage(rect, image, tint, grayscale, SDL_FLIP_NONE);
}

void SdlBackend::DrawImageFlipped(const Rect& rect, std::string_view image, Color tint, bool flipX, bool flipY)
{
    CopyImage(rect, image, tint, false, (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
}

void SdlBackend::DrawImageRotated(const Rect& rect, float degrees, std::string_view image, Color tint, bool flipX)
{
    // SDL turns clockwise on its y-down screen: the same turn as counter-clockwise here.
    CopyImage(rect, image, tint, false, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, -static_cast<double>(degrees));
}

void SdlBackend::CopyImage(const Rect& rect, std::string_view image, Color tint, bool grayscale, int flip,
                           double degrees)
{
    const SdlRect r = ToSdl(rect);
    if (r.w <= 0 || r.h <= 0 || (!_clips.empty() && (_clips.back().w <= 0 || _clips.back().h <= 0)))
        return;
    SDL_Texture* texture = nullptr;
    if (image.substr(0, VideoFramePrefix.size()) == VideoFramePrefix)
    {
        // A video's latest picture; before its first one, a box named after its clip.
        const auto video = _videoFrames.find(std::string(image));
        if (video == _videoFrames.end())
        {
            DrawPlaceholder(r, image.substr(VideoFramePrefix.size()));
            return;
        }
        texture = video->second.texture;
    }
    else
        texture = Image(image, grayscale);
    if (texture == nullptr)
    {
        DrawPlaceholder(r, image);
        return;
    }
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    if (degrees != 0.0)
    {
        // Turned parts keep their sub-pixel place, so joints do not jitter as they move.
        const SDL_FRect fdst{rect.x, static_cast<float>(_height) - (rect.y + rect.height), rect.width, rect.height};
        SDL_RenderCopyExF(_renderer, texture, nullptr, &fdst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    else if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(_renderer, texture, nullptr, &dst);
    else
        SDL_RenderCopyEx(_renderer, texture, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::SetVideoFrame(std::string_view texture, int width, int height, const uint8_t* rgba)
{
    if (_renderer == nullptr || width <= 0 || height <= 0 || rgba == nullptr)
        return;
    VideoTexture& video = _videoFrames[std::string(texture)];
    if (video.texture == nullptr || video.width != width || video.height != height)
    {
        if (video.texture != nullptr)
            SDL_DestroyTexture(video.texture);
        video.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        video.width = width;
        video.height = height;
        if (video.texture == nullptr)
        {
            _videoFrames.erase(std::string(texture));
            return;
        }
    }
    SDL_UpdateTexture(video.texture, nullptr, rgba, width * 4);
}

void SdlBackend::ClearVideoFrame(std::string_view texture)
{
    const auto video = _videoFrames.find(std::string(texture));
    if (video == _videoFrames.end())
        return;
    SDL_DestroyTexture(video->second.texture);
    _videoFrames.erase(video);
}

// A missing image shows as a framed box with its name, so that a screen without its art
// still shows what belongs where.
void SdlBackend::DrawPlaceholder(const SdlRect& r, std::string_view label)
{
    const SDL_Rect box{r.x, r.y, r.w, r.h};
    SetDrawColor(_renderer, Color::FromBytes(90, 60, 100, 220));
    SDL_RenderFillRect(_renderer, &box);
    SetDrawColor(_renderer, Color::FromBytes(220, 160, 240));
    SDL_RenderDrawRect(_renderer, &box);
    SDL_RenderDrawLine(_renderer, box.x, box.y, box.x + box.w - 1, box.y + box.h - 1);
    SDL_RenderDrawLine(_renderer, box.x, box.y + box.h - 1, box.x + box.w - 1, box.y);

    const int size = std::clamp(r.h / 3, 8, 14);
    if (r.h < size)
        return;
    const Rect inEngine{static_cast<float>(r.x), static_cast<float>(_height - r.y - r.h), static_cast<float>(r.w),
                        static_cast<float>(r.h)};
    PushClip(inEngine);
    DrawText(inEngine, label, size, Color::White(), TextAlign::Center);
    PopClip();
}

const std::filesystem::path& SdlBackend::FontFile(std::string_view name) const
{
    if (name.empty())
        return _fontPath;
    const std::string key(name);
    if (auto it = _fontFiles.find(key); it != _fontFiles.end())
        return it->second.empty() ? _fontPath : it->second;
    std::filesystem::path file;
    if (std::optional<std::filesystem::path> found = Resources::Resolve("Fonts/" + key))
        file = *found;
    else
        Log::Info("font Fonts/" + key + " not found; drawing its text in the default font");
    // A name not found is remembered too, so it is looked for and reported once.
    const auto stored = _fontFiles.emplace(key, std::move(file)).first;
    return stored->second.empty() ? _fontPath : stored->second;
}

TTF_Font* SdlBackend::OpenFont(const std::filesystem::path& file, int size, bool bold) const
{
    if (file.empty() || size <= 0)
        return nullptr;
    auto key = std::make_tuple(file.string(), size, bold);
    if (auto it = _fonts.find(key); it != _fonts.end())
        return it->second;
    TTF_Font* font = nullptr;
    if (_ttfInitialised)
    {
        // Font sizes are pixels: SDL_ttf's points are at 72 dpi, one point a pixel.
        font = TTF_OpenFontIndex(file.c_str(), size, 0);
        if (font == nullptr)
            Log::Warning("font " + file.string() + " could not be opened: " + TTF_GetError());
        else if (bold)
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    _fonts.emplace(std::move(key), font);
    return font;
}

SdlBackend::FontPair SdlBackend::Fonts(const TextStyle& style) const
{
    const std::filesystem::path& file = FontFile(style.font);
    FontPair pair;
    pair.primary = OpenFont(file, style.size, style.bold);
    if (!_fallbackFontPath.empty() && file != _fallbackFontPath)
        pair.fallback = OpenFont(_fallbackFontPath, style.size, style.bold);
    if (pair.primary == nullptr)
        std::swap(pair.primary, pair.fallback);
    return pair;
}

// Lines at '\n', each split into runs of one font: a character goes to the fallback font
// when the primary one has no glyph for it and the fallback has. With a wrap width, a line
// too wide breaks after its last space that fits, or between characters in a word longer
// than the line; spaces at a break vanish.
std::vector<SdlBackend::TextLine> SdlBackend::LayOut(std::string_view text, const FontPair& fonts,
                                                     int wrapWidth) const
{
    struct Glyph
    {
        std::string_view bytes;
        char32_t code = 0;
        TTF_Font* font = nullptr;
        int advance = 0;
    };
    auto advanceOf = [](TTF_Font* font, char32_t code) {
        int advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
            return 0;
        return advance;
    };
    std::vector<std::vector<Glyph>> lines(1);
    for (size_t pos = 0; pos < text.size();)
    {
        const auto [code, length] = DecodeUtf8(text, pos);
        const std::string_view bytes = text.substr(pos, length);
        pos += length;
        if (code == U'\n')
        {
            lines.emplace_back();
            continue;
        }
        TTF_Font* font = fonts.primary;
        if (fonts.fallback != nullptr && TTF_GlyphIsProvided32(fonts.primary, static_cast<Uint32>(code)) == 0 &&
            TTF_GlyphIsProvided32(fonts.fallback, static_cast<Uint32>(code)) != 0)
            font = fonts.fallback;
        lines.back().push_back({bytes, code, font, 0});
    }

    auto build = [](const std::vector<Glyph>& glyphs, size_t begin, size_t end, TTF_Font* primary) {
        TextLine line;
        for (size_t i = begin; i < end; ++i)
        {
            if (line.segments.empty() || line.segments.back().font != glyphs[i].font)
                line.segments.push_back({glyphs[i].font, {}, 0, 0});
            line.segments.back().text.append(glyphs[i].bytes);
        }
        line.ascent = TTF_FontAscent(primary);
        int descent = TTF_FontDescent(primary);
        line.skip = TTF_FontLineSkip(primary);
        for (Segment& segment : line.segments)
        {
            int h = 0;
            TTF_SizeUTF8(segment.font, segment.text.c_str(), &segment.width, &h);
            segment.x = line.width;
            line.width += segment.width;
            line.ascent = std::max(line.ascent, TTF_FontAscent(segment.font));
            descent = std::min(descent, TTF_FontDescent(segment.font));
            line.skip = std::max(line.skip, TTF_FontLineSkip(segment.font));
        }
        line.height = std::max(line.ascent - descent, TTF_FontHeight(primary));
        line.skip = std::max(line.skip, line.height);
        return line;
    };

    std::vector<TextLine> out;
    for (std::vector<Glyph>& glyphs : lines)
    {
        TextLine whole = build(glyphs, 0, glyphs.size(), fonts.primary);
        if (wrapWidth <= 0 || whole.width <= wrapWidth)
        {
            out.push_back(std::move(whole));
            continue;
        }
        // Breaks are chosen by glyph advances; each part is measured again as it is built.
        for (Glyph& g : glyphs)
            g.advance = advanceOf(g.font, g.code);
        size_t begin = 0;
        while (begin < glyphs.size())
        {
            int width = 0;
            size_t end = begin;
            size_t afterSpace = begin;   // the end of the part that stops after its last space
            while (end < glyphs.size() && (end == begin || width + glyphs[end].advance <= wrapWidth))
            {
                width += glyphs[end].advance;
                ++end;
                if (glyphs[end - 1].code == U' ')
                    afterSpace = end;
            }
            if (end < glyphs.size() && glyphs[end].code != U' ' && afterSpace > begin)
                end = afterSpace;
            size_t shown = end;
            while (shown > begin && glyphs[shown - 1].code == U' ')
                --shown;
            out.push_back(build(glyphs, begin, shown, fonts.primary));
            while (end < glyphs.size() && glyphs[end].code == U' ')
                ++end;
            begin = end;
        }
    }
    return out;
}

const SdlBackend::TextEntry* SdlBackend::Text(const TextKey& key)
{
    if (auto it = _texts.find(key); it != _texts.end())
    {
        it->second.lastFrame = _frame;
        return &it->second;
    }
    const FontPair fonts = Fonts(TextStyle{key.font, key.size, key.bold});
    if (fonts.primary == nullptr)
        return nullptr;
    const std::vector<TextLine> lines = LayOut(key.text, fonts, key.wrapWidth);
    int width = 0;
    int height = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        width = std::max(width, lines[i].width);
        height += i + 1 < lines.size() ? lines[i].skip : lines[i].height;
    }
    if (width <= 0 || height <= 0)
        return nullptr;
    // Rendered white and tinted when drawn, so one texture serves every colour. Runs are
    // copied, not blended, into the transparent block: blending would darken their edges.
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr)
        return nullptr;
    int top = 0;
    for (const TextLine& line : lines)
    {
        int left = 0;
        if (key.align == TextAlign::Center)
            left = (width - line.width) / 2;
        else if (key.align == TextAlign::Right)
            left = width - line.width;
        for (const Segment& segment : line.segments)
        {
            SDL_Surface* run = TTF_RenderUTF8_Blended(segment.font, segment.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (run == nullptr)
                continue;
            SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
            // Runs of different fonts share the line's baseline.
            SDL_Rect at{left + segment.x, top + line.ascent - TTF_FontAscent(segment.font), run->w, run->h};
            SDL_BlitSurface(run, nullptr, block, &at);
            SDL_FreeSurface(run);
        }
        top += line.skip;
    }
    TextEntry entry;
    entry.texture = SDL_CreateTextureFromSurface(_renderer, block);
    entry.width = block->w;
    entry.height = block->h;
    entry.lastFrame = _frame;
    SDL_FreeSurface(block);
    if (entry.texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &_texts.emplace(key, entry).first->second;
}

void SdlBackend::DrawText(const Rect& rect, std::string_view text, const TextStyle& style, Color color,
                          TextAlign align)
{
    if (text.empty() || style.size <= 0 || (!_clips.empty() && (_clips.back().w <= 0 || _clips.back().h <= 0)))
        return;
    const SdlRect r = ToSdl(rect);
    // Text wraps at the rectangle's width and at line breaks; the block is centred
    // vertically and placed horizontally by the alignment.
    const TextKey key{std::string(text), std::string(style.font), style.size, style.bold, std::max(r.w, 0), align};
    const TextEntry* entry = Text(key);
    if (entry == nullptr)
        return;
    int x = r.x;
    if (align == TextAlign::Center)
        x = r.x + (r.w - entry->width) / 2;
    else if (align == TextAlign::Right)
        x = r.x + r.w - entry->width;
    const int y = r.y + (r.h - entry->height) / 2;
    SDL_SetTextureColorMod(entry->texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(entry->texture, ToByte(color.a));
    const SDL_Rect dst{x, y, entry->width, entry->height};
    SDL_RenderCopy(_renderer, entry->texture, nullptr, &dst);
}

Vector2 SdlBackend::MeasureText(std::string_view text, const TextStyle& style) const
{
    TextKey key{std::string(text), std::string(style.font), style.size, style.bold, 0, TextAlign::Left};
    if (auto it = _measured.find(key); it != _measured.end())
        return it->second;
    const FontPair fonts = Fonts(style);
    if (fonts.primary == nullptr)
        return HeadlessBackend().MeasureText(text, style);
    const std::vector<TextLine> lines = LayOut(text, fonts, 0);
    int width = 0;
    int height = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        width = std::max(width, lines[i].width);
        height += i + 1 < lines.size() ? lines[i].skip : lines[i].height;
    }
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    // A bound, for screens that show ever-new texts (counters, chat): start over when full.
    constexpr size_t MaxMeasured = 16384;
    if (_measured.size() >= MaxMeasured)
        _measured.clear();
    _measured.emplace(std::move(key), size);
    return size;
}

void SdlBackend::PushClip(const Rect& rect)
{
    const SdlRect r = ToSdl(rect);
    SDL_Rect next{r.x, r.y, std::max(r.w, 0), std::max(r.h, 0)};
    if (!_clips.empty())
    {
        // Nested clips narrow each other; disjoint ones leave an empty clip that draws nothing.
        const SDL_Rect outer{_clips.back().x, _clips.back().y, _clips.back().w, _clips.back().h};
        SDL_Rect both{};
        if (SDL_IntersectRect(&outer, &next, &both) == SDL_TRUE)
            next = both;
        else
            next = {0, 0, 0, 0};
    }
    _clips.push_back({next.x, next.y, next.w, next.h});
    ApplyClip();
}

void SdlBackend::PopClip()
{
    if (!_clips.empty())
        _clips.pop_back();
    ApplyClip();
}

void SdlBackend::ApplyClip()
{
    if (_clips.empty() || _clips.back().w <= 0 || _clips.back().h <= 0)
    {
        // An empty clip is enforced by the draw calls themselves: SDL would read an empty
        // rectangle as no clipping at all.
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect r{_clips.back().x, _clips.back().y, _clips.back().w, _clips.back().h};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlBackend::EndFrame()
{
    _lastFrameDrawn = _drawing;
    _drawNext = false;
    if (!_inFrame)
        return;
    _inFrame = false;
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_drawTarget != nullptr)
    {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _drawTarget, nullptr, nullptr);
        std::swap(_drawTarget, _finishedTarget);
    }
    else
    {
        // The window's back buffer is undefined after present: keep a copy now.
        if (_finishedCopy == nullptr)
            _finishedCopy = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
        if (_finishedCopy != nullptr)
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, _finishedCopy->pixels,
                                 _finishedCopy->pitch);
    }
    SDL_RenderPresent(_renderer);
    _hasFinishedFrame = true;
    EvictText(false);
}

// Text textures live while consecutive frames draw them: a static screen renders its
// labels once, and a changing counter does not pile up textures.
void SdlBackend::EvictText(bool all)
{
    for (auto it = _texts.begin(); it != _texts.end();)
    {
        if (all || it->second.lastFrame < _frame)
        {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& path)
{
    if (!_hasFinishedFrame)
    {
        Log::Warning("screenshot " + path.string() + ": no frame has been drawn yet");
        return false;
    }
    SDL_Surface* pixels = nullptr;
    if (_finishedTarget != nullptr)
    {
        pixels = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
        if (pixels == nullptr)
            return false;
        // Reading from the finished target is possible in the middle of a frame as well;
        // switching targets resets SDL's clip, so it is applied again afterwards.
        SDL_Texture* current = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, _finishedTarget);
        const int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch);
        SDL_SetRenderTarget(_renderer, current);
        if (_inFrame)
            ApplyClip();
        if (read != 0)
        {
            Log::Warning(std::string("screenshot: the frame could not be read back: ") + SDL_GetError());
            SDL_FreeSurface(pixels);
            return false;
        }
    }
    else if (_finishedCopy != nullptr)
    {
        pixels = SDL_DuplicateSurface(_finishedCopy);
    }
    if (pixels == nullptr)
        return false;

    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    const bool saved = IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!saved)
        Log::Warning("screenshot " + path.string() + " could not be written: " + IMG_GetError());
    SDL_FreeSurface(pixels);
    return saved;
}

} // namespace engine
